// "Auxiliary Spillway Surface Conditions" (STRfrmAuxSurfCondition): the end of the constructed
// exit channel, the diameter of the surface material and the surface table, up to 20 reaches
// along the spillway (beginning and ending station, vegetal retardance curve index, vegetal
// cover factor, maintenance code, potential root depth), and whether a maintenance code of 1
// is used for the integrity analysis.
#pragma once

#include <string>
#include <vector>

#include "screens/GridCellEditing.h"
#include "screens/auxspillway/AuxChainScreen.h"

namespace korva {

class AuxSurfConditionScreen : public AuxChainScreen {
  public:
    static constexpr const char* kFormName = "STRfrmAuxSurfCondition";
    static constexpr int kRows = 20;
    static constexpr int kColumns = 6;

    explicit AuxSurfConditionScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    TableRecords RecordsOfTable(std::string_view) const override { return {"ASSURFACE", {}}; }
    const GridCellEditing* CellEditingOf(std::string_view grid) const override {
        return grid == "grdTable" ? &editing : nullptr;
    }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return "Auxiliary Spillway Surface Conditions"; }
    int GoToNumber() const override { return 8; }
    std::string HelpTopic() const override { return "html/shel8uy6.htm"; }
    bool* LoadedFlag() override;
    std::string CancelButton() const override { return "cmdPrevious"; }

    NavTarget NextTarget() const override { return NavTarget::Show("STRfrmAuxCross"); }
    NavTarget PreviousTarget() const override { return NavTarget::Show("STRfrmAuxSurfProfile"); }

    GridModel& Table() { return Grid("grdTable"); }
    const GridModel& Table() const { return Grid("grdTable"); }
    // The beginning station of every reach below the first that holds something becomes the
    // ending station of the reach above; the current cell stays.
    void ChainBeginStations();

    GridCellEditing editing;
    GridEditRules EditRules();

  protected:
    // Next checks the table (and stops at its first fault); every way out works out what Next
    // works out, over the reaches Next takes.
    bool LeaveChecks(LeaveBy by) override;
    bool LeaveStep() override;
    void ResetMembers() override;
    void DefineRules() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    bool ProfileEntered() const { return OptionOf("STRfrmAuxSurfProfile", "optEnter"); }
    bool CheckTable();
    // The rows of the reaches Next takes in order from the table as the records hold it (a blank
    // row passed over): up to the first without an ending or with an ending below the one
    // before it.
    std::vector<int> ReachesInOrder() const;
    // What Next works out over the reaches: each beginning after the first becomes the ending
    // before it, and an empty cover factor 0.
    void ChainAndFill(const std::vector<int>& reaches);
    // Under the run type digits 8 and 9, a maintenance code 1 among the reaches gives the
    // element's maintenance code the state of "Use Maintenance Code for Integrity".
    void TakeMaintenanceCode(const std::vector<int>& reaches);
};

}  // namespace korva
