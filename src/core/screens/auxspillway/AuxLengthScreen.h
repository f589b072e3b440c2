// "Auxiliary Spillway Length": the lengths of the constructed inlet channel and of the exit
// channel, in feet.
#pragma once

#include <string>

#include "screens/auxspillway/AuxChainScreen.h"

namespace korva {

class AuxLengthScreen : public AuxChainScreen {
  public:
    static constexpr const char* kFormName = "STRfrmAuxLength";

    explicit AuxLengthScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return "Auxiliary Spillway Length"; }
    int GoToNumber() const override { return 6; }
    std::string HelpTopic() const override { return "html/shel7xwo.htm"; }
    bool* LoadedFlag() override;
    // Names the choice that leaves out what its boxes hold.
    void ExplainLeftOut(std::map<std::string, std::string>& reasons) const override;

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override;

    // The reading loaded this screen: the block's exit record gave the lengths their columns, an
    // empty exit channel length among them.
    bool lengthsRead = false;

  protected:
    void ResetMembers() override;
    void DefineRules() override;
    std::string OnActivate() override { return CanFocus("txtInlet") ? "txtInlet" : ""; }
};

}  // namespace korva
