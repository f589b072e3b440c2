/*
 * Checks the model behind the text viewer, the editor settings it is shown with and the parsing of
 * a scale percentage. The viewer tests drive a real model and session over real files in a scratch
 * folder, while fakes stand in for message boxes, file dialogs and the clipboard. Answers for a
 * file dialog are queued before the call that opens it, and the requests and messages recorded by
 * the fakes are inspected afterwards. The settings tests use a store in memory, and the percentage
 * tests need no state.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Session.h"
#include "files/FileIo.h"
#include "services/EditorSettings.h"
#include "services/ScalePercent.h"
#include "services/TextViewerModel.h"
#include "support/FakeServices.h"
#include "support/ScratchDir.h"

namespace korva {
namespace {

class Viewer : public testing::Test {
protected:
    Viewer() : session(fakes.Get()), model(session) {
        listing = dir.File("RUN1.out");
        // CR LF on disk lets the tests tell the file's own bytes from the shown text, which has LF
        // only.
        WriteFileAtomic(listing, "LINE ONE\r\nLINE TWO\r\n");
        session.project.ProjectDir = dir.Path().string();
    }
    // The order of these members matters: they are built from top to bottom, the session takes the
    // fakes and the model takes the session.
    test::FakeServices fakes;
    test::ScratchDir dir;
    Session session;
    TextViewerModel model;
    std::string listing;
};

TEST_F(Viewer, AFileIsShownWithLfLinesUnderItsPath) {
    std::string text;
    EXPECT_EQ(model.OpenFile(listing, true, &text), TextViewerModel::OpenResult::Read);
    EXPECT_EQ(text, "LINE ONE\nLINE TWO\n");
    EXPECT_EQ(model.Caption(), "Text Editor: [ " + listing + " ]");
    EXPECT_EQ(model.ViewedFile(), listing);
    // The name is found without regard to case.
    EXPECT_EQ(model.OpenFile(dir.File("run1.OUT"), true, &text), TextViewerModel::OpenResult::Read);
}

TEST_F(Viewer, AMissingFileIsReportedAndChangesNothing) {
    std::string text = "kept";
    model.OpenFile(listing, true, &text);
    // The last path ends in a slash, so its file name is empty; the message quotes only the name,
    // which leaves two blanks in a row.
    for (const std::string& path : {dir.File("NONE.out"), dir.File(".out"), dir.Path().string() + "/"}) {
        EXPECT_EQ(model.OpenFile(path, true, &text), TextViewerModel::OpenResult::Missing) << path;
    }
    // Stops the test here if a message is absent, since the lines below index the first three.
    ASSERT_EQ(fakes.messages.shown.size(), 3u);
    EXPECT_EQ(fakes.messages.shown[0].text, "The file NONE.out doesn't exist.");
    EXPECT_EQ(fakes.messages.shown[1].text, "The file .out doesn't exist.");
    EXPECT_EQ(fakes.messages.shown[2].text, "The file  doesn't exist.");
    EXPECT_EQ(fakes.messages.shown[0].title, kApplicationTitle);
    EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(model.ViewedFile(), listing);
}

TEST_F(Viewer, WithoutRunsTheViewerIsUntitledAndKeepsItsFile) {
    std::string text;
    model.OpenFile(listing, true, &text);
    // This file exists, so the result comes from the second argument and not from a missing file.
    const std::string other = dir.File("RUN2.out");
    WriteFileAtomic(other, "X");
    EXPECT_EQ(model.OpenFile(other, false, &text), TextViewerModel::OpenResult::NoRuns);
    EXPECT_EQ(text, "");
    EXPECT_EQ(model.Caption(), kUntitledViewerCaption);
    EXPECT_EQ(model.ViewedFile(), listing);
}

TEST_F(Viewer, AFileThatCannotBeReadLeavesCaptionAndFileAlone) {
    std::string text;
    model.OpenFile(listing, true, &text);
    std::filesystem::create_directory(dir.File("FOLDER.out"));
    // A folder is no file to show.
    EXPECT_EQ(model.OpenFile(dir.File("FOLDER.out"), true, &text), TextViewerModel::OpenResult::Missing);
    const std::string locked = dir.File("LOCKED.out");
    WriteFileAtomic(locked, "secret");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // Removing the permissions does not stop a privileged user from reading, so the checks run
    // only where the read really fails.
    if (!ReadFileBytes(locked)) {
        EXPECT_EQ(model.OpenFile(locked, true, &text), TextViewerModel::OpenResult::Unreadable);
        EXPECT_EQ(fakes.messages.shown.back().text, "The file " + locked + " cannot be read.");
        EXPECT_EQ(model.Caption(), "Text Editor: [ " + listing + " ]");
        EXPECT_EQ(model.ViewedFile(), listing);
    }
}

TEST_F(Viewer, SaveAsCopiesTheFileOnDiskByteForByte) {
    // The single answer must survive the first SaveAs, which opens no dialog; the second uses it,
    // and the third finds none left, which counts as cancelled.
    fakes.files.answers = {dir.File("COPY.out")};
    EXPECT_FALSE(model.SaveAs());  // nothing loaded: nothing to copy, no dialog
    EXPECT_TRUE(fakes.files.requests.empty());
    std::string text;
    model.OpenFile(listing, true, &text);
    EXPECT_TRUE(model.SaveAs());
    EXPECT_EQ(ReadFileBytes(dir.File("COPY.out")), "LINE ONE\r\nLINE TWO\r\n");
    const FileDialogRequest& r = fakes.files.requests.back();
    EXPECT_EQ(r.filters[1].first, "KORVA Output Files(*.out)");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.folder, session.project.ProjectDir);
    // A cancelled dialog copies nothing; a folder that cannot be written is reported.
    EXPECT_FALSE(model.SaveAs());
    fakes.files.answers = {dir.File("no/such/folder/COPY.out")};
    EXPECT_FALSE(model.SaveAs());
    EXPECT_EQ(fakes.messages.shown.back().title, "Text Editor");
    EXPECT_NE(fakes.messages.shown.back().text.find("could not be saved"), std::string::npos);
}

TEST_F(Viewer, SaveSelectedAsWritesEverySelectionSavedSoFar) {
    // Each call below takes one answer in order: the empty one is a cancelled dialog, and the last
    // names a folder that does not exist.
    fakes.files.answers = {dir.File("A.txt"), dir.File("B.txt"), dir.File("C.txt"), "", dir.File("x/y/D.txt")};
    EXPECT_TRUE(model.SaveSelectedAs("first\nline"));
    EXPECT_EQ(ReadFileBytes(dir.File("A.txt")), "first\r\nline\r\n");
    EXPECT_TRUE(model.SaveSelectedAs("second"));
    // Selections are joined without a separator, and one line end is added only when the file is
    // written: "first\r\nline" and "second" give "first\r\nlinesecond\r\n".
    EXPECT_EQ(ReadFileBytes(dir.File("B.txt")), "first\r\nlinesecond\r\n");
    EXPECT_TRUE(model.SaveSelectedAs(""));
    EXPECT_EQ(ReadFileBytes(dir.File("C.txt")), "first\r\nlinesecond\r\n");
    EXPECT_FALSE(model.SaveSelectedAs("cancelled"));
    // A failed write does not count the selection as saved.
    EXPECT_FALSE(model.SaveSelectedAs("lost"));
    EXPECT_EQ(model.SavedSelections(), "first\r\nlinesecond");
}

TEST_F(Viewer, CopyPutsTheSelectionOnTheClipboard) {
    EXPECT_TRUE(model.Copy("LINE ONE\nLINE"));
    // The clipboard keeps LF, unlike a saved selection, whose line ends become CR LF.
    EXPECT_EQ(fakes.clipboard.Text(), "LINE ONE\nLINE");
}

TEST(EditorSettings, DefaultsStoredValuesAndValuesOfTheWrongKind) {
    MemorySettings settings;
    EditorSettings e = EditorSettings::Load(settings);
    EXPECT_EQ(e.font, TextFont{});
    EXPECT_EQ(e.font.name, "Courier New");
    EXPECT_EQ(e.font.size, 10);
    EXPECT_EQ(e.textColor, 0);
    EXPECT_EQ(e.backColor, 16777215);

    EditorSettings::SaveFont(settings, {"Lucida Console", 11.5, true, false});
    EditorSettings::SaveTextColor(settings, 255);
    EditorSettings::SaveBackColor(settings, 65280);
    EXPECT_EQ(settings.Get(kEditorSection, "FontBold", ""), "True");
    EXPECT_EQ(settings.Get(kEditorSection, "FontItalic", ""), "False");
    EXPECT_EQ(settings.Get(kEditorSection, "FontSize", ""), "11.5");
    e = EditorSettings::Load(settings);
    EXPECT_EQ(e.font, (TextFont{"Lucida Console", 11.5, true, false}));
    EXPECT_EQ(e.textColor, 255);
    EXPECT_EQ(e.backColor, 65280);

    // Each unreadable value falls back to its default by itself, not to the value saved before:
    // the size returns to 10 rather than 11.5, and bold to false although True was stored.
    settings.Set(kEditorSection, "FontSize", "big");
    settings.Set(kEditorSection, "FontBold", "maybe");
    settings.Set(kEditorSection, "SelColor", "red");
    e = EditorSettings::Load(settings);
    EXPECT_EQ(e.font.size, 10);
    EXPECT_FALSE(e.font.bold);
    EXPECT_EQ(e.textColor, 0);
}

TEST(ScalePercent, TheBoundsAndTheLeadingNumber) {
    // Both bounds, 20 and 200, are accepted. Leading blanks and text after the number are ignored,
    // but 19.5 is refused rather than rounded up to 20.
    EXPECT_EQ(AcceptedScalePercent("20"), 20);
    EXPECT_EQ(AcceptedScalePercent("200"), 200);
    EXPECT_EQ(AcceptedScalePercent("150%"), 150);
    EXPECT_EQ(AcceptedScalePercent("  75"), 75);
    for (const char* refused : {"19.5", "201", "", "abc"}) EXPECT_FALSE(AcceptedScalePercent(refused)) << refused;
    EXPECT_EQ(ScalePercentText(150), "150");
    // Formatting does not apply the bounds: 12.5 and 0 are written out although the parser accepts
    // nothing below 20.
    EXPECT_EQ(ScalePercentText(12.5), "12.5");
    EXPECT_EQ(ScalePercentText(0), "0");
}

}  // namespace
}  // namespace korva
