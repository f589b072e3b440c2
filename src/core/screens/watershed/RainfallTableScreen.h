// "Rainfall Distribution Table": the raintable of the element being edited: a table ID, the
// duration the table spans, a title, and up to 300 cumulative rainfall values in a grid of 60
// rows by 5 columns read row by row. Its File menu exchanges the table with raintable files
// and tab-separated text.
#pragma once

#include "files/RainTableFile.h"

#include <string>

#include "screens/GridCellEditing.h"
#include "screens/watershed/WatershedScreen.h"

namespace korva {

class RainfallTableScreen : public WatershedScreen {
  public:
    static constexpr const char* kFormName = "WSDfrmRainfallTable";
    static constexpr int kRows = 60;
    static constexpr int kColumns = 5;
    static constexpr std::size_t kCellLength = 10;

    explicit RainfallTableScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    TableRecords RecordsOfTable(std::string_view) const override { return {"RAINTABLE", {}}; }
    const GridCellEditing* CellEditingOf(std::string_view grid) const override {
        return grid == "grdTable" ? &editing : nullptr;
    }
    std::string_view Caption() const override { return "Rainfall Distribution Table"; }
    int GoToNumber() const override { return 24; }
    std::string HelpTopic() const override { return "html/shel5ap1.htm"; }
    CloseClass Closing() const override { return CloseClass::RefuseAndPrevious; }
    bool* LoadedFlag() override;

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override;

    // RainTableId and StormTableId take the table ID, RainDuration the duration (and the storm
    // screen's duration box too while that screen is loaded).
    void StoreJobValues();
    // The table check of Next and Plot (the two differ in the wording of the order message):
    // at least two values, no smaller value after a larger one, no value after an empty cell.
    // A failure shows its message and makes the offending cell current.
    bool CheckTable(bool plotWording);
    // The rows the records would leave out although they hold a value: a row is stored only
    // with its first value, and a structure's table only when row 1 has one. True when there is
    // none; otherwise a message names the first such row, whose first cell becomes current, and
    // the user stays on the table.
    bool CheckRowsStored();

    // Headings: the column numbers 1-5 and the row numbers 1-60; the current cell (1,1).
    void SetColNum();
    void SetRowNum();

    // The File menu.
    void OpenFile();
    // A cancel is silent; no file name writes the table to the install folder, named by its
    // table ID with ".RTB", after a message that names it.
    void SaveFileAs();
    void ImportText();
    void ExportText();
    // Writes the screen's raintable file; false (with the reason) when it cannot be written.
    bool SaveRainTable(const std::string& path, std::string* error = nullptr);

    // A message's row is the position of the value at fault, counted row by row.
    bool CellAtFault(const std::string& grid, int row, int& r, int& c) const override;

    GridModel& Table() { return Grid("grdTable"); }
    GridCellEditing editing;

  protected:
    // Next checks the whole table; every other way out keeps the user on a table whose values the
    // records would leave out. Every way stores the table's ID and duration, as Next does.
    bool LeaveChecks(LeaveBy by) override;
    bool LeaveStep() override;
    void ResetMembers() override;
    void DefineRules() override;
    std::string OnActivate() override;
    void OnLeft(const std::string& name) override;

  private:
    // The rows whose first cell holds a value, in order: what the file and the text take.
    std::vector<RainTableRow> RowsInUse() const;
    std::string dialogTitle_;
};

// Whether the element holds a raintable the writers store: the raintable screen loaded and its
// first cell given a value. A raintable chosen without one is a choice the block cannot hold.
bool RaintableEntered(Session& session);

// The store's walk takes back a raintable chosen on a rainfall screen without one entered, to the
// standard distribution the block read back shows (ScreenModel::TakeBackChoiceNotHeld).
bool TakeBackRaintableNotEntered(ScreenModel& screen, ChoiceTakenBack& taken);

}  // namespace korva
