// "Profile: Valley X-Sect": the ground profile along the dam's centre line, up to 99 points of
// distance and elevation, one point per grid column (distance above elevation), with an
// elevation adjustment for the whole profile and its title.
#pragma once

#include <string>

#include "screens/GridCellEditing.h"
#include "screens/structure/StructureScreen.h"

namespace korva {

class CenterlineProfileScreen : public StructureScreen {
  public:
    static constexpr const char* kFormName = "STRfrmCenterlineProfile";
    static constexpr int kPoints = 99;

    explicit CenterlineProfileScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    TableRecords RecordsOfTable(std::string_view) const override { return {"CLPROFILE", {}}; }
    const GridCellEditing* CellEditingOf(std::string_view grid) const override {
        return grid == "grdTable" ? &editing : nullptr;
    }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return "Profile: Valley X-Sect"; }
    int GoToNumber() const override { return 22; }
    std::string HelpTopic() const override { return "html/shel3wry.htm"; }
    bool* LoadedFlag() override;
    std::string CancelButton() const override { return "cmdPrevious"; }

    NavTarget NextTarget() const override { return NavTarget::Show("STRfrmEmbankTemplate"); }
    NavTarget PreviousTarget() const override { return NavTarget::Show("STRfrmValleyElev"); }

    GridModel& Table() { return Grid("grdTable"); }

    GridCellEditing editing;
    static GridEditRules EditRules();

  protected:
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnLeft(const std::string& name) override;

  private:
    void EmptyLoneMinus();
};

}  // namespace korva
