// "Auxiliary Spillway Exit Template": whether the exit channel is filled to the valley floor,
// the topsoil fill depth, how the exit channel ends (its slope, in percent or ft/ft, or a fixed
// exit coordinate), the surface table of the constructed exit channel and the natural ground
// (roughness, vegetal cover factor, maintenance code, potential root depth, topsoil diameter)
// and the job-wide "Use Maintenance Code for Integrity".
#pragma once

#include <string>

#include "screens/auxspillway/AuxChainScreen.h"

namespace korva {

class AuxExitTmpScreen : public AuxChainScreen {
  public:
    static constexpr const char* kFormName = "STRfrmAuxExitTmp";
    static constexpr const char* kCaption = "Auxiliary Spillway Exit Template";

    explicit AuxExitTmpScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return kCaption; }
    // An exit slope in percent is stored in ft/ft.
    bool StoresConverted(std::string_view option) const override { return option == "optPercent"; }
    int GoToNumber() const override { return 4; }
    std::string HelpTopic() const override { return "html/shel5bz9.htm"; }
    bool* LoadedFlag() override;
    // A box of the surface table by its row and the column it stands under: "Maintenance Code,
    // Natural Ground:".
    std::string BoxCaption(std::string_view box) const override;

    NavTarget NextTarget() const override { return NavTarget::Show("STRfrmAuxCross"); }
    NavTarget PreviousTarget() const override;

    // The slope as the writer stores it: ft/ft as typed, or the number text of a percentage
    // divided by 100 (" .025" for 2.5; " 0" for an empty box).
    std::string SlopeInFeetPerFoot() const;

    // The exit slope that the block's ASDATA record gave when the element was read: a value of
    // that record, which alone makes no exit template records. `slopeFieldRead` is its field
    // as it stood, blanks before it included (a computed slope's number text), which is
    // written back while the box holds the value read.
    std::string slopeRead;
    std::string slopeFieldRead;
    // Which of the exit template's records the block held (ASEXSURF, ASEXIT): a block that held
    // one of them does not gain the other unless its own boxes are given something.
    bool surfaceRead = false;
    bool exitRead = false;

  protected:
    // Under run type "I", every way out (Next as the others) settles the maintenance code from
    // the maintenance boxes; nothing is checked.
    bool LeaveStep() override;
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void ShowNatural(bool shown);
    void ExitGroups();
    std::optional<std::string> SlopeCheck(double v);
    std::optional<std::string> RootDepthCheck(bool exit, const std::string& text);
};

}  // namespace korva
