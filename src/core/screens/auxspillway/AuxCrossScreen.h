// "Auxiliary Spillway Cross Section": the side slope ratio of the channel and either one bottom
// width or five alternate values (bottom widths, velocities or stresses, as the unit option
// says), one per design alternative. The run type, the outlet test and the auxiliary-spillway
// discharges of the structure table choose the layout; the enabled state of the single width
// tells the writer which form of BTMWIDTH to write.
#pragma once

#include <string>

#include "screens/auxspillway/AuxChainScreen.h"

namespace korva {

class AuxCrossScreen : public AuxChainScreen {
  public:
    static constexpr const char* kFormName = "STRfrmAuxCross";
    static constexpr int kAlternates = 5;

    explicit AuxCrossScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return "Auxiliary Spillway Cross Section"; }
    int GoToNumber() const override { return 3; }
    std::string HelpTopic() const override { return "html/shel4cz7.htm"; }
    bool* LoadedFlag() override;

    static std::string AlternateName(int k) { return Indexed("txtAlter", k); }

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override;

    // Lays the screen out for the run type, the outlet test and the structure-table facts as
    // they stand (the writer does so before it reads the enabled state, as showing the screen
    // would: the facts may have changed since the screen was last laid out).
    void Layout();

  protected:
    void OnLoad() override;
    std::string OnActivate() override;
};

}  // namespace korva
