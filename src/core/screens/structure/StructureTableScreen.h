// "Structure Data Table": the elevation table of the dam structure being edited, up to 20 rows
// of elevation, surface area, principal-spillway discharge, storage and (where the layout has
// it) auxiliary-spillway discharge, with the structure ID and a title. It derives the
// structure-table values that the other structure screens and the writer use, checks its
// columns before Next, Schematic and Plot, and exchanges its table with structure table files
// and tab-separated text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "files/StructureTableFile.h"
#include "screens/GridCellEditing.h"
#include "screens/structure/StructureScreen.h"

namespace korva {

class StructureTableScreen : public StructureScreen {
  public:
    static constexpr const char* kFormName = "STRfrmStructureTable";
    static constexpr int kRows = 20;

    explicit StructureTableScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    TableRecords RecordsOfTable(std::string_view) const override { return {"STRUCTURE", {}}; }
    const GridCellEditing* CellEditingOf(std::string_view grid) const override {
        return grid == "grdTable" ? &editing : nullptr;
    }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return "Structure Data Table"; }
    int GoToNumber() const override { return 27; }
    std::string HelpTopic() const override { return "html/shel30z2.htm"; }
    CloseClass Closing() const override { return CloseClass::StoreAndReturn; }
    bool* LoadedFlag() override;
    std::string CancelButton() const override { return "cmdPrevious"; }

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override { return NavTarget::Show("WSDfrmWatershedInfo"); }
    // With entered hydrographs, the first slot the run type needs goes on to the hydrograph
    // table, as Next leaves it.
    void ShowFirstHydrograph();

    GridModel& Table() { return Grid("grdTable"); }
    const GridModel& Table() const { return Grid("grdTable"); }
    // The layout has the auxiliary-spillway discharge column.
    bool SixColumns() const { return Table().Cols() >= 6; }

    // The structure-table values of the grid, without any check.
    // The auxiliary-spillway facts alone: whether the table gives auxiliary-spillway
    // discharges, and the crest it gives then.
    // The rows that the structure's records hold: those with a value in any cell.
    std::vector<int> RowsWritten() const;
    void ComputeAuxFacts();
    void ComputePublicVars();
    void computeMinMaxElevation();
    // The cells of the rows below the last elevation emptied, as the leaving check empties them
    // once it passes, over the rows the records hold (a blank row passed over, as by the
    // writer): where those rows' elevations are at least two and rising, and no row below them
    // holds one. Nothing where they are not.
    void EmptyBelowTheElevations();
    // Checks one column for order and gaps: 0 when it passes, otherwise the row to correct
    // (the message has been shown).
    int ColumnIncreasing(int column);

    enum class CheckVariant { Leaving, Plot };
    // The column checks of Next, Schematic (leaving) and Plot; false after a fault, which has
    // been reported and left current in the grid.
    bool CheckStructureTable(CheckVariant variant);
    // The "Choose Value" dialog: returns "surface" or "storage". Without a view the surface
    // area is kept, as when the dialog is closed without OK.
    std::function<std::string()> chooseValue;
    // The dialog's answer.
    std::string tag;
    // The grid takes the focus after a failed check.
    bool focusGrid = false;

    // The file commands with their dialogs and messages.
    void OpenFile();
    void SaveAs();
    void Import();
    void Export();
    // The text commands behind them: each empties the table and takes the rows read, and says
    // what went wrong ("" when the whole text was read). Open changes nothing for a text that
    // is no structure table file.
    std::string OpenTableText(const std::string& text, std::string* title = nullptr);
    std::string ImportText(const std::string& text);

    // The zero-storage table the structure's records held in place of an entered table: the
    // reader remembers it, so that an element stored again without a table entered writes a
    // zero-storage table again; `id` is the structure ID the screen was given with it.
    struct ZeroStorage {
        bool read = false;
        std::string id;
    } zeroStorage;
    // The screen holds the zero-storage table as read: no table, no title, the same ID.
    bool HoldsZeroStorageTable() const;

    GridCellEditing editing;
    static GridEditRules EditRules(int columns);

  protected:
    // Next and Schematic check the table first. Every way out works out the values the table
    // gives, as Next does, and where the elevations pass Next's check, empties the cells below
    // them as a passing Next does; Next fills the hydrograph table screen with the first needed
    // slot when hydrographs are entered.
    bool LeaveChecks(LeaveBy by) override;
    bool LeaveStep() override;
    bool MoveOn(bool walking) override;
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;

  private:
    void SetRowNumbers();
    void SetHeadings();
    bool Fail(int row, int col, const std::string& message);
    // Selects the refused cell and asks for the focus on the grid; false.
    bool RefuseAt(int row, int col);
    void LoadTable(const StructureTableRead& read);
};

}  // namespace korva
