/*
 * Opens files for the text viewer, saves copies of them or of selections, and puts selected text
 * on the clipboard. SaveAs works from the path that OpenFile remembered, so a file must have been
 * read first; saving selections needs none. Failed reads, writes and clipboard copies are reported
 * as warnings, while a cancelled dialog ends a save without a message.
 */
#include "services/TextViewerModel.h"

#include "Session.h"
#include "files/FileIo.h"
#include "text/PathText.h"

namespace korva {

namespace {

constexpr const char* kViewerTitle = "Text Editor";

}  // namespace

// A CR without an LF right after it is kept, so CR CR LF becomes CR LF.
std::string DisplayText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

// Expects LF line ends: a CR LF passed in would come out as CR CR LF.
std::string FileText(std::string_view displayText) {
    std::string text;
    text.reserve(displayText.size() + displayText.size() / 40);
    for (char c : displayText) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

void TextViewerModel::Report(const std::string& text) { session_.messages().Warn(kViewerTitle, text); }

TextViewerModel::OpenResult TextViewerModel::OpenFile(const std::string& path, bool haveRuns, std::string* text) {
    const std::string name = FileNamePart(path);
    const std::optional<std::string> found = StripExtension(name).empty() ? std::nullopt : ResolveNoCase(path);
    if (!found || !FileExistsNoCase(path)) {
        session_.messages().Show(kApplicationTitle, "The file " + name + " doesn't exist.", MessageIcon::None,
                                 MessageButtons::Ok);
        return OpenResult::Missing;
    }
    if (!haveRuns) {
        caption_ = kUntitledViewerCaption;
        if (text) text->clear();
        return OpenResult::NoRuns;
    }
    std::optional<std::string> bytes = ReadFileBytes(*found);
    if (!bytes) {
        Report("The file " + path + " cannot be read.");
        return OpenResult::Unreadable;
    }
    // The caption and path are set only once the bytes are in hand, so after a failed read SaveAs
    // still copies the file read before.
    caption_ = "Text Editor: [ " + path + " ]";
    viewedFile_ = *found;
    if (text) *text = DisplayText(*bytes);
    return OpenResult::Read;
}

std::string TextViewerModel::ChooseFileToOpen() {
    FileDialogRequest r;
    r.title = "Open";
    r.filters = {{"All Files(*.*)", "*.*"}, {"KORVA Output Files(*.out)", "*.out"}};
    r.filterIndex = 1;
    r.folder = session_.project.ProjectDir;
    return session_.files().OpenFile(r);
}

std::string TextViewerModel::ChooseSavePath() {
    FileDialogRequest r;
    r.title = "Save As";
    r.filters = {{"All Files (*.*)", "*.*"}, {"KORVA Output Files(*.out)", "*.out"}};
    r.filterIndex = 1;
    r.folder = session_.project.ProjectDir;
    return session_.files().SaveFile(r);
}

bool TextViewerModel::SaveAs() {
    if (viewedFile_.empty()) return false;
    const std::string target = ChooseSavePath();
    if (target.empty()) return false;
    // The bytes come from disk again, since turning display text back would add a CR to a bare LF
    // and change the copy.
    std::optional<std::string> bytes = ReadFileBytes(viewedFile_);
    if (!bytes) {
        Report("The file " + viewedFile_ + " cannot be read, so no copy was saved.");
        return false;
    }
    std::string error;
    if (!WriteFileAtomic(target, *bytes, &error)) {
        Report("The file " + target + " could not be saved. " + error);
        return false;
    }
    return true;
}

bool TextViewerModel::SaveSelectedAs(std::string_view selectedDisplayText) {
    const std::string target = ChooseSavePath();
    if (target.empty()) return false;
    // Selections are joined without a separator: saving "ab" and then "cd" writes "abcd" and CR
    // LF. That closing CR LF stays out of savedSelections_.
    const std::string all = savedSelections_ + FileText(selectedDisplayText);
    std::string error;
    if (!WriteFileAtomic(target, all + "\r\n", &error)) {
        Report("The file " + target + " could not be saved. " + error);
        return false;
    }
    // Stored only after the write, so a failed save can be repeated without doubling the
    // selection.
    savedSelections_ = all;
    return true;
}

bool TextViewerModel::Copy(std::string_view selectedDisplayText) {
    const std::string text(selectedDisplayText);
    session_.clipboard().SetText(text);
    // Reading the clipboard back and comparing is how a copy that did not take is noticed.
    if (session_.clipboard().Text() != text) {
        Report("The selected text could not be put on the clipboard.");
        return false;
    }
    return true;
}

}  // namespace korva
