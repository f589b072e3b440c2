// "Hydrograph Data Table": the entered inflow hydrographs of an element whose runoff is given
// by hydrographs. One hydrograph slot at a time is on the screen; Next and Previous step
// through the needed slots and store each as its HYD block. The stored form is a table of
// discharges at a constant time increment; for editing, a table of time and discharge pairs at
// variable increments is offered too, which must be converted before the screen is left. The
// File menu exchanges the table with hydrograph files, the simulator's hydrograph output, the
// GX-71 program's hydrograph file and tab-separated text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screens/GridCellEditing.h"
#include "screens/watershed/WatershedScreen.h"

namespace korva {

class HydrographTableScreen : public WatershedScreen {
  public:
    static constexpr const char* kFormName = "WSDfrmHydrographTable";
    // The caption before a hydrograph is shown.
    static constexpr const char* kCaption = "Hydrograph Data Table";
    static constexpr int kRows = 5000;
    static constexpr std::size_t kCellLength = 10;

    explicit HydrographTableScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // The hydrograph on the screen, by the number its held table was read with (the slot's own
    // where the slot holds none read).
    TableRecords RecordsOfTable(std::string_view grid) const override;
    const GridCellEditing* CellEditingOf(std::string_view grid) const override {
        return grid == "grdTable" ? &constEditing : nullptr;
    }
    std::string_view Caption() const override { return caption_; }
    // The table shows one hydrograph of the element's slots.
    bool ShowsOneOfMany() const override { return true; }
    int GoToNumber() const override { return 12; }
    std::string HelpTopic() const override { return "html/shel5ied.htm"; }
    CloseClass Closing() const override { return CloseClass::RefuseAndPrevious; }
    bool* LoadedFlag() override;

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override;

    // Applies the slot rule and loads the current slot, or says that no hydrograph is needed.
    void LoadHydroData();
    // The time column fill: row i of the constant table shows (i - 1) × inc hours.
    void SetRowNum(double inc);
    // The Convert button: to variable increments, or back to the constant increment.
    void Convert();
    // Stores the slot on the screen from the constant table, when the screen holds the current
    // slot in the constant layout; returns whether it did. A slot that holds no hydrograph yet
    // stays empty while nothing was entered for it: no table of nothing is stored.
    bool StoreShownSlot();

    // Lets the user pick one entry of a list (the "Select Hydrograph" window); nothing when the
    // window is closed without a choice.
    using Chooser = std::function<std::optional<int>(const std::vector<std::string>& entries)>;

    // The file Save As and Export KORVA write when the dialog gives no file name, in the
    // install folder.
    static constexpr const char* kDefaultHydrographFile = "hydro.KHY";

    // The File menu.
    void OpenFile();
    // Save As and Export KORVA: a cancel is silent; no file name writes the install folder's
    // hydro.KHY, after a message that names it.
    void SaveFileAs();
    void ExportKorva();
    void ImportKorva(const Chooser& choose);
    void ImportGX71(const Chooser& choose);
    void ImportTab();
    void ExportTab();
    // Writes the table as a hydrograph file with the slot's number, or with none.
    bool SaveTable(const std::string& path, std::string* error = nullptr);
    bool SaveKorvaTable(const std::string& path, std::string* error = nullptr);

    // The slot whose hydrograph the tables hold (0 none).
    int slotOnScreen = 0;
    // The hydrograph chosen by the last import that asked.
    std::string selectResponse;

    GridCellEditing constEditing;
    GridCellEditing varEditing;

    static const char* ConvertToVariableCaption() {
        return "Convert from Constant Time to Variable Time";
    }
    static const char* ConvertToConstantCaption() {
        return "Convert from Variable Time to Constant Time";
    }

  protected:
    // Next checks the entries and the layout, Schematic its own wording of the entries and the
    // layout, Previous and the close box the layout: a table in the variable layout cannot be
    // stored. Every way keeps what was entered for the slot on show; Next goes on to the next slot
    // the run type needs, Previous back to the one before.
    bool LeaveChecks(LeaveBy by) override;
    bool LeaveStep() override;
    bool MoveOn(bool walking) override;
    void MoveBack(LeaveBy by) override;
    void ResetMembers() override;
    void DefineRules() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    int NextNeededSlot(int from, int step) const;
    // The conversion itself, between the two layouts; false where nothing was converted.
    bool ConvertTables();
    bool CheckEntries(bool homeWording);
    bool CheckLayout();
    void StoreCurrentSlot();
    void ShowSlot(int slot);
    void ConstantLayout();
    void VariableLayout();
    bool WriteTable(const std::string& path, const std::string& number, std::string* error);
    void SaveToDefaultFile(bool withoutNumber);
    void LoadHydBlock(const std::string& block);
    std::string DialogPath(bool save, const std::string& title, const char* description,
                           const char* pattern, int filterIndex);

    std::string caption_ = kCaption;
    std::string dialogTitle_;
};

// Empties the rows after the last non-zero discharge of the variable table but one, in both
// tables; a table of zeros only is emptied.
void TrimTrailingZeroFlows(GridModel& varTable, GridModel& constTable);

}  // namespace korva
