// "Reach Cross Section": the rating table of a reach described by a cross section, with the
// detailed-output choice; its file (XSD) and tab-separated text exchange.
#pragma once

#include <string>

#include "screens/GridCellEditing.h"
#include "screens/watershed/WatershedScreen.h"

namespace korva {

class CrossSectionScreen : public WatershedScreen {
  public:
    static constexpr const char* kFormName = "RCHfrmCrossSection";
    static constexpr int kRows = 20;
    // A table value fills one 10-column field of the records and of the file.
    static constexpr std::size_t kFieldWidth = 10;

    explicit CrossSectionScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    TableRecords RecordsOfTable(std::string_view) const override { return {"XSECTN", {}}; }
    const GridCellEditing* CellEditingOf(std::string_view grid) const override {
        return grid == "grdTable" ? &editing : nullptr;
    }
    std::string_view Caption() const override { return "Reach Cross Section"; }
    int GoToNumber() const override { return 33; }
    std::string HelpTopic() const override { return "html/shel73ji.htm"; }
    // The close box does what Previous does: the reach data screen is shown, nothing stored.
    CloseClass Closing() const override { return CloseClass::RefuseAndPrevious; }

    NavTarget NextTarget() const override { return NavTarget::StoreElement(); }
    NavTarget PreviousTarget() const override { return NavTarget::Show("RCHfrmReachData"); }
    // The rows that hold a value but no elevation, which the records leave out: true when there
    // is none; otherwise a message names the first, whose elevation cell becomes current.
    bool CheckRowsStored();

    GridModel& Table() { return Grid("grdTable"); }
    // True when the reach data screen's routing method is Muskingum-Cunge (five data columns).
    bool Muskingum() const;
    // Number of data columns shown: five with Muskingum-Cunge, else three.
    int DataColumns() const { return Muskingum() ? 5 : 3; }

    // The cross-section file of the table (the slot in its header, the elevations of the reach
    // data screen for Muskingum-Cunge). Fails, saying why, when a value does not fit its field.
    bool SaveTableText(std::string& text, std::string& error) const;
    // Reads a cross-section file into the table and the reach data screen's elevations, all or
    // nothing; the message of a refused file otherwise.
    std::string OpenTableText(const std::string& text);
    // The table as tab-separated text, one line per row in use.
    std::string ExportText() const;
    // Reads tab-separated text into the table, all or nothing; the message of a refused text.
    std::string ImportText(const std::string& text);

    // The last open or import found more than 20 rows and took the first 20.
    bool rowsDropped = false;

    // The file commands with their dialogs and messages.
    void OpenFile();
    void SaveAs();
    void Import();
    void Export();

    // The cell editing of the table: digits and "." only, at most 10 characters, values rising
    // strictly down the first four columns, Enter along the row and on to the next one.
    GridCellEditing editing;
    static GridEditRules EditRules(int dataColumns);

  protected:
    // Every way out keeps the user on a table whose values the records would leave out.
    bool LeaveChecks(LeaveBy by) override;
    void ResetMembers() override;
    void DefineRules() override;
    std::string OnActivate() override;

  private:
    void SetHeadings();
    // The screen's file dialog: once Save As has run, a cancelled dialog is a silent cancel for
    // every later command; before that, no file name is reported.
    bool cancelIsSilent_ = false;
};

}  // namespace korva
