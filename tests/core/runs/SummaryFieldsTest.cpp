/*
 * Covers the dialog that picks which summary fields are shown and in what order. Open fills an
 * available and a selected list from the loaded summary, the edits rearrange those lists, and
 * Apply writes them to the store and SUMMARY.IDE. The orientation takes another path: clicking it
 * changes the store at once, while the settings get it later, on Apply or Save As. The tests
 * therefore compare dialog, store, settings and file separately.
 */
#include <gtest/gtest.h>

#include "app/Projects.h"
#include "core/runs/RunsTestSupport.h"
#include "runs/SummaryFields.h"
#include "runs/SummaryStore.h"

namespace korva {
namespace {

using test::Crlf;

// Keeps list order, since the order of the selected list is what gets saved.
std::vector<int> Fields(const std::vector<FieldEntry>& list) {
    std::vector<int> fields;
    for (const FieldEntry& e : list) fields.push_back(e.field);
    return fields;
}
// Lists the highlighted entries, which is a different thing from being in the dialog's selected
// list.
std::vector<int> Chosen(const std::vector<FieldEntry>& list) {
    std::vector<int> fields;
    for (const FieldEntry& e : list)
        if (e.selected) fields.push_back(e.field);
    return fields;
}
// Yields ascending indices, the order the available list must keep whatever the order of the
// selected one.
std::vector<int> AllBut(std::vector<int> gone) {
    std::vector<int> fields;
    for (int k = 0; k < kSummaryFieldCount; ++k)
        if (std::find(gone.begin(), gone.end(), k) == gone.end()) fields.push_back(k);
    return fields;
}

class SummaryFieldsTest : public test::ProjectTest {
protected:
    SummaryFieldsTest() {
        // The file holds the number of fields, then that many field indices in display order, then
        // the quoted run names.
        Write("proj/SUMMARY.IDE", Crlf({"3", "14", "3", "0", "\"dam1\""}));
        Write("proj/dam1.dis", Crlf(std::vector<std::string>(47, "1")));
        // The files and the orientation must be in place before LoadSummary reads them. The run
        // dam1 needs its 47-line dam1.dis beside the project's other files.
        session.settings().Set("SummaryFields", "summaryOrder", "1");
        EXPECT_TRUE(LoadSummary(session));
    }
    // Replaces the whole highlight: entries not named lose theirs. It leaves the current position
    // alone, and a field missing from the list is silently ignored.
    void Choose(std::vector<FieldEntry>& list, std::vector<int> fields) {
        for (FieldEntry& e : list) e.selected = std::find(fields.begin(), fields.end(), e.field) != fields.end();
    }
    SummaryFieldSelection dialog;
};

TEST_F(SummaryFieldsTest, OpensWithTheProjectsChoice) {
    ASSERT_TRUE(dialog.Open(session));
    EXPECT_EQ(Fields(dialog.selected), (std::vector<int>{14, 3, 0}));
    EXPECT_EQ(Fields(dialog.available), AllBut({14, 3, 0}));
    // Field 0 is already selected, so the first available entry, highlighted on opening, is field
    // 1.
    EXPECT_EQ(Chosen(dialog.available), (std::vector<int>{1}));
    EXPECT_EQ(dialog.selectedCurrent, 0);
    EXPECT_EQ(dialog.order, "1");
    EXPECT_TRUE(dialog.InsertEnabled() && dialog.SelectedEnabled());
}

TEST_F(SummaryFieldsTest, ANewProjectsFileLeavesNothingToInsert) {
    Write("proj/SUMMARY.IDE", NewSummaryFileText());
    ASSERT_TRUE(dialog.Open(session));
    EXPECT_TRUE(dialog.available.empty());
    EXPECT_FALSE(dialog.InsertEnabled());
    // A new project's file selects all 47 fields, which is why the available list is empty.
    EXPECT_EQ(dialog.selected.size(), 47u);
}

TEST_F(SummaryFieldsTest, InsertRemoveAndRemoveAll) {
    ASSERT_TRUE(dialog.Open(session));
    // Three fields apart go below the current entry ("Top Dam") in their order.
    Choose(dialog.available, {2, 9, 40});
    dialog.Insert();
    EXPECT_EQ(Fields(dialog.selected), (std::vector<int>{14, 2, 9, 40, 3, 0}));
    EXPECT_EQ(Chosen(dialog.selected), (std::vector<int>{40}));
    // The current position follows the last field inserted: index 3 now holds field 40, so a
    // further insert would go below that one.
    EXPECT_EQ(dialog.selectedCurrent, 3);
    // The available entry now at the place of the last one taken is chosen.
    EXPECT_EQ(Chosen(dialog.available), (std::vector<int>{41}));
    // Removing a field puts it back between its neighbours by index.
    Choose(dialog.selected, {14});
    dialog.Remove();
    EXPECT_EQ(Fields(dialog.selected), (std::vector<int>{2, 9, 40, 3, 0}));
    const auto available = Fields(dialog.available);
    const auto at = std::find(available.begin(), available.end(), 14);
    // Must stop the test here, because the neighbours on both sides are read through this
    // iterator.
    ASSERT_NE(at, available.end());
    EXPECT_EQ(*(at - 1), 13);
    EXPECT_EQ(*(at + 1), 15);
    EXPECT_EQ(Chosen(dialog.available), (std::vector<int>{14}));
    // Field 14 stood at position 0, and the entry that moved up into that place, field 2, takes
    // the highlight.
    EXPECT_EQ(Chosen(dialog.selected), (std::vector<int>{2}));
    dialog.RemoveAll();
    // The available list comes back as 0 to 46 in ascending order, although the fields were
    // selected in another order.
    EXPECT_EQ(Fields(dialog.available), AllBut({}));
    EXPECT_FALSE(dialog.SelectedEnabled());
}

TEST_F(SummaryFieldsTest, OkSavesTheChoiceAndTellsWhetherTheSetChanged) {
    ASSERT_TRUE(dialog.Open(session));
    // Turns 14, 3, 0 into 0, 3, 14. Apply stores the new order but returns false, because its
    // result speaks of the set of fields and not of their order.
    std::swap(dialog.selected[0], dialog.selected[2]);
    EXPECT_FALSE(dialog.Apply(session));  // the same set in a new order
    EXPECT_EQ(session.runs.summary.SummaryFieldOrder, (std::vector<int>{0, 3, 14}));
    Choose(dialog.available, {46});
    // The current position is still 0, which now holds field 0, so 46 lands second and the saved
    // order becomes 0, 46, 3, 14.
    dialog.Insert();
    dialog.SetByColumn(session, false);
    EXPECT_TRUE(dialog.Apply(session));
    // The count is rewritten with the fields, and the run names after them are kept.
    EXPECT_EQ(Read("proj/SUMMARY.IDE"), Crlf({"4", "0", "46", "3", "14", "\"dam1\""}));
    EXPECT_TRUE(session.runs.summary.SummaryFieldSelected[46]);
    EXPECT_EQ(session.settings().Get("SummaryFields", "summaryOrder", ""), "2");
}

TEST_F(SummaryFieldsTest, CancelKeepsTheOrientationClickedAndNothingElse) {
    ASSERT_TRUE(dialog.Open(session));
    // Cancel returns true when the store's orientation differs from the one it had when the dialog
    // opened.
    EXPECT_FALSE(dialog.Cancel(session));  // nothing clicked
    dialog.SetByColumn(session, false);
    EXPECT_EQ(session.runs.summary.SummaryOrderSetting, "2");
    Choose(dialog.available, {46});
    dialog.Insert();
    // Cancel gives nothing back: the orientation stays as clicked (an open table is laid out
    // again), the settings keep theirs until the summary is saved, the fields are not applied.
    EXPECT_TRUE(dialog.Cancel(session));
    EXPECT_EQ(session.runs.summary.SummaryOrderSetting, "2");
    EXPECT_EQ(session.settings().Get("SummaryFields", "summaryOrder", ""), "1");
    EXPECT_EQ(session.runs.summary.SummaryFieldOrder, (std::vector<int>{14, 3, 0}));
    EXPECT_EQ(Read("proj/SUMMARY.IDE"), Crlf({"3", "14", "3", "0", "\"dam1\""}));

    // A selection file saved before the cancel stored the orientation with it; the cancel
    // leaves that too.
    ASSERT_TRUE(dialog.Open(session));
    EXPECT_EQ(dialog.order, "1");  // the dialog starts again from the settings
    dialog.SetByColumn(session, false);
    fakes.files.answers = {In("mine.IDE")};
    dialog.SaveAsCommand(session);
    EXPECT_FALSE(dialog.Cancel(session));  // by row, as the store was when the dialog opened
    EXPECT_EQ(session.runs.summary.SummaryOrderSetting, "2");
    // Save As wrote the orientation to the settings, which still held 1 after the first cancel.
    EXPECT_EQ(session.settings().Get("SummaryFields", "summaryOrder", ""), "2");
    EXPECT_EQ(Read("proj/SUMMARY.IDE"), Crlf({"3", "14", "3", "0", "\"dam1\""}));
}

TEST_F(SummaryFieldsTest, SaveAsAsksBeforeReplacingAFile) {
    ASSERT_TRUE(dialog.Open(session));
    Write("proj/mine.IDE", "old");
    // Two file answers serve the first two calls. The third call finds the queue empty, which acts
    // as a cancelled dialog, so the message count stays at the two replace questions.
    fakes.files.answers = {In("mine.IDE"), In("mine.IDE")};
    fakes.messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
    dialog.SaveAsCommand(session);
    EXPECT_EQ(Read("proj/mine.IDE"), "old");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Save As...");
    EXPECT_EQ(fakes.messages.shown[0].text, "Summary IDE file mine.IDE already exists. Do you want to replace it?");
    EXPECT_EQ(fakes.files.requests[0].fileName, In("Summary.IDE"));
    dialog.SaveAsCommand(session);
    EXPECT_EQ(Read("proj/mine.IDE"), Crlf({"3", "14", "3", "0", "\"dam1\""}));
    // A cancelled dialog writes nothing and says nothing.
    dialog.SaveAsCommand(session);
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
}

TEST_F(SummaryFieldsTest, OpeningABadSelectionFileSaysSo) {
    ASSERT_TRUE(dialog.Open(session));
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> selectedAfter;
    };
    // Valid indices run from 0 to 46. Reading stops at the first bad entry and the fields before
    // it stay selected: 5, 6, 5 leaves 5 and 6. All cases share one dialog, so each result also
    // shows that the previous lists were dropped.
    const Case cases[] = {
        {"index 47", Crlf({"2", "5", "47"}), {5}},
        {"a repeated index", Crlf({"3", "5", "6", "5"}), {5, 6}},
        {"fewer indices than the count", Crlf({"3", "5"}), {5}},
        {"a count of 0", Crlf({"0"}), {}},
        {"no number", Crlf({"x"}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("proj/bad.IDE", c.text);
        fakes.messages.shown.clear();
        fakes.files.answers = {In("bad.IDE")};
        dialog.OpenCommand(session);
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].text, "Open File Error");
        EXPECT_EQ(fakes.messages.shown[0].title, "Error Message");
        EXPECT_EQ(Fields(dialog.selected), c.selectedAfter);
    }
    // A good one replaces the lists; the store is untouched until OK.
    Write("proj/good.IDE", Crlf({"2", "46", "45", "\"other\""}));
    fakes.messages.shown.clear();
    fakes.files.answers = {In("good.IDE")};
    dialog.OpenCommand(session);
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(Fields(dialog.selected), (std::vector<int>{46, 45}));
    // Opening a file changes the dialog's lists and not the store's fields, so a cancel can still
    // leave the summary as it was.
    EXPECT_EQ(session.runs.summary.SummaryFieldOrder, (std::vector<int>{14, 3, 0}));
}

}  // namespace
}  // namespace korva
