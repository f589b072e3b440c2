// "Auxiliary Spillway Surface Profile" (STRfrmAuxSurfProfile): where the auxiliary spillway's
// surface comes from. Either the profile is entered here (a topsoil fill depth, a user label
// and up to 21 points of station above elevation, one point per grid column), or the existing
// surface is the one the material coordinates define. Under run type digit "9" it also takes
// a barrier station.
#pragma once

#include <string>

#include "screens/GridCellEditing.h"
#include "screens/auxspillway/AuxChainScreen.h"

namespace korva {

class AuxSurfProfileScreen : public AuxChainScreen {
  public:
    static constexpr const char* kFormName = "STRfrmAuxSurfProfile";
    static constexpr int kPoints = 21;

    explicit AuxSurfProfileScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    TableRecords RecordsOfTable(std::string_view) const override { return {"ASSPRFL", {}}; }
    const GridCellEditing* CellEditingOf(std::string_view grid) const override {
        return grid == "grdTable" ? &editing : nullptr;
    }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return "Auxiliary Spillway Surface Profile"; }
    int GoToNumber() const override { return 9; }
    std::string HelpTopic() const override { return "html/shel00o5.htm"; }
    bool* LoadedFlag() override;
    std::string CancelButton() const override { return "cmdPrevious"; }

    NavTarget NextTarget() const override { return NavTarget::Show("STRfrmAuxSurfCondition"); }
    NavTarget PreviousTarget() const override;

    GridModel& Table() { return Grid("grdTable"); }

    GridCellEditing editing;
    static GridEditRules EditRules();

    // The existing surface stands as the reading selected it (a material's coordinate table said
    // so); the profile's option chosen clears it.
    bool existingRead = false;
    // The block read held the surface profile table.
    bool profileRead = false;
    // Whether the topsoil depth, the label or a point of the profile holds more than blanks.
    bool HoldsProfile() const;

  protected:
    // Next checks an entered profile.
    bool LeaveChecks(LeaveBy by) override;
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void SetHeadings();
    // Next's checks of the profile; false after a refusal.
    bool CheckProfile();
};

}  // namespace korva
