// "Topsoil Fill and General Fill" (STRfrmTopAndGen): what the auxiliary spillway's topsoil
// fill (index 0, material 11) and general fill (index 1, material 12) are made of: nothing,
// one of the in-place materials (by its number) or an external material whose properties are
// entered here, each fill on a tab page of its own.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "screens/auxspillway/AuxChainScreen.h"

namespace korva {

class TopAndGenScreen : public AuxChainScreen {
  public:
    static constexpr const char* kFormName = "STRfrmTopAndGen";
    static constexpr int kTabs = 3;

    explicit TopAndGenScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string FormAtFault(const CheckerField& fault) const override;
    void RevealControl(const std::string& name) override;
    std::string_view Caption() const override { return "Topsoil Fill and General Fill"; }
    int GoToNumber() const override { return 28; }
    std::string HelpTopic() const override { return "html/shel29kc.htm"; }
    bool* LoadedFlag() override;
    // The two fills' boxes bear the same captions: each is named with the fill it stands under,
    // its frame on the first page ("Material No., Topsoil Fill:") and the tab of its properties'
    // page ("Plasticity Index, Fill Material Properties:").
    std::string BoxCaption(std::string_view box) const override;
    // Each fill's percent clay or detachment rate, in one field of its row.
    std::vector<FieldSharingOption> OptionsSharingAField() const override;
    std::string_view WrittenBefore(std::string_view box) const override {
        return box == "txtDetach(0)" || box == "txtDetach(1)" ? "-" : "";
    }

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override { return NavTarget::Show("STRfrmMaterial"); }

    // The box of the in-place material number of a fill: materNum(0) or txtNum2.
    static std::string NumberBox(int fill) { return fill == 0 ? Indexed("materNum", 0) : "txtNum2"; }
    static std::string Name(const char* control, int fill) { return Indexed(control, fill); }
    // The materials were renumbered on the materials screen, `count` of them before: material
    // `n` inserted (the later ones move up by one), or deleted (the later ones move down). A fill
    // given as an in-place material keeps naming its material; the fill whose material is
    // deleted becomes "None". `description` is the material's, as the materials screen shows it.
    void MaterialsRenumbered(int n, bool inserted, int count, std::string_view description = {});
    // A fill that became "None" as its material was deleted, and stays so, goes for that.
    void ExplainLeftOut(std::map<std::string, std::string>& reasons) const override;

    // The tab control SSTab1: whether a tab is shown and which one is current.
    bool TabShown(int tab) const { return Visible(TabName(tab)); }
    int CurrentTab() const { return currentTab_; }
    // The user (or the focus moving into a property box) brings a tab forward.
    void SelectTab(int tab);
    static std::string TabName(int tab) { return "tab" + std::to_string(tab); }
    static std::string PageName(int tab) { return "fraTab" + std::to_string(tab); }

  protected:
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void ApplySource(int fill);
    void ApplyErodibility(int fill);
    void SyncTabs();

    int currentTab_ = 0;
    // The material each fill named when it was deleted, as the materials screen named it ("":
    // none was).
    std::array<std::string, 2> deletedMaterial_;
};

}  // namespace korva
