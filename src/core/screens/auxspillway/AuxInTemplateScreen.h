// "Auxiliary Spillway Inlet Template": the roughness of the constructed inlet channel and of
// the upstream natural ground (each with the retardance letter beside it), the inlet template
// of five points (point 1 at 0, 0; point 2 at depth 0) and the fixed point of the inlet.
#pragma once

#include <string>

#include "screens/auxspillway/AuxChainScreen.h"

namespace korva {

class AuxInTemplateScreen : public AuxChainScreen {
  public:
    static constexpr const char* kFormName = "STRfrmAuxInTemplate";

    explicit AuxInTemplateScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return "Auxiliary Spillway Inlet Template"; }
    int GoToNumber() const override { return 5; }
    std::string HelpTopic() const override { return "html/shel559h.htm"; }
    bool* LoadedFlag() override;
    // The template's boxes by their point: "Distance #2:", "Depth #3:".
    std::string BoxCaption(std::string_view box) const override;

    NavTarget NextTarget() const override { return NavTarget::Show("STRfrmAuxExitTmp"); }
    NavTarget PreviousTarget() const override;

    // Which of the inlet's records the block held (ASINSURF, the ASINLET table): a block that
    // held one of them does not gain the other unless its own boxes are given something.
    bool surfaceRead = false;
    bool tableRead = false;

  protected:
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnLeft(const std::string& name) override;

  private:
    void Layout();
    void PlotRule();
};

}  // namespace korva
