// The field selection: which of the 47 summary fields the summary table shows, in which order,
// and whether it is laid out by column or by row. Two lists, the fields not shown
// ("Available", always in ascending field index) and the fields shown ("Selected", in display
// order); every field is in exactly one of them. Field-selection files have the layout of
// SUMMARY.IDE. The fields reach the store only through Apply; a click on By Column or By Row
// changes the store's orientation at once, and Cancel leaves it so.
#pragma once

#include <string>
#include <vector>

namespace korva {

class Session;

struct FieldEntry {
    int field = 0;
    bool selected = false;
};

class SummaryFieldSelection {
public:
    // The dialog's load: both lists from the project's SUMMARY.IDE and the stored orientation.
    // False (with "Open File Error") when that file cannot be read whole; the lists keep what
    // was read.
    bool Open(Session& session);

    std::vector<FieldEntry> available;
    std::vector<FieldEntry> selected;
    // The current entry of "Selected" (where Insert puts fields): -1 for none.
    int selectedCurrent = -1;
    // "1" by column, "2" by row.
    std::string order = "2";

    bool InsertEnabled() const { return !available.empty(); }
    // Remove, Remove All, OK and Save As.
    bool SelectedEnabled() const { return !selected.empty(); }

    // All 47 fields in "Available" in index order, "Selected" empty, the first available chosen.
    void RemoveAll();
    // The chosen fields of "Available", in their order, go directly below the current entry of
    // "Selected" (at the top of an empty list) and follow each other there.
    void Insert();
    // The chosen fields of "Selected" go back to their places in "Available".
    void Remove();
    // By Column (true) or By Row: the store's orientation changes at once; it reaches the
    // settings with the next save of the summary or of a selection file.
    void SetByColumn(Session& session, bool byColumn);

    // Reads a field-selection file into the lists (after emptying them) and the orientation from
    // the settings. False on a file that cannot be read, a count or index that is no number, an
    // index outside 0 to 46 or already chosen, fewer indices than the count or a count of 0; the
    // lists then keep what was read.
    bool Read(Session& session, const std::string& path);
    // Writes the current choice with the store's runs in the SUMMARY.IDE layout (through a
    // temporary file) and stores the orientation. False when the file cannot be written.
    bool Write(Session& session, const std::string& path) const;

    // OK: the choice becomes the store's field order, SUMMARY.IDE is rewritten. True when the
    // set of shown fields changed.
    bool Apply(Session& session) const;
    // Cancel and Exit: the fields and SUMMARY.IDE stay as they were, and so does the orientation
    // the dialog left (it is not given back). True when that orientation is not the one the
    // store had when the dialog opened, so that an open table is laid out again.
    bool Cancel(const Session& session) const;

    // File > Open and Save As of the dialog, with their dialogs and messages.
    void OpenCommand(Session& session);
    void SaveAsCommand(Session& session) const;

private:
    void FillAvailableFields();
    void ChooseAvailable(int position);

    std::string openedOrder_ = "2";
};

}  // namespace korva
