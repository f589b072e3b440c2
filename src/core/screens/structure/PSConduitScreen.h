// "Principal Spillway: Conduit": the inlet (crest, weir, orifice or hood data) and the conduit
// (number, length, size, roughness, outlet) of the principal spillway. One form serves the five
// spillway types and lays its fields out anew for the type chosen on the type screen, on two
// tab pages, "Inlet" and "Conduit".
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include "screens/structure/StructureScreen.h"

namespace korva {

class PSConduitScreen : public StructureScreen {
  public:
    static constexpr const char* kFormName = "STRfrmPSConduit";
    // The caption of the screen before it is laid out for a spillway type.
    static constexpr const char* kCaption = "Principal Spillway: Conduit";
    static constexpr int kInletTab = 0;
    static constexpr int kConduitTab = 1;

    explicit PSConduitScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    void RevealControl(const std::string& name) override;
    std::string_view Caption() const override { return caption_; }
    int GoToNumber() const override { return 17; }
    std::string HelpTopic() const override;
    bool* LoadedFlag() override;
    // Names the choice that leaves out what its boxes hold.
    void ExplainLeftOut(std::map<std::string, std::string>& reasons) const override;

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override { return NavTarget::Show("STRfrmSpillwayType"); }

    // The caption the screen takes laid out for spillway type 1-5 (its caption before that for
    // another type).
    static const char* CaptionFor(int type);
    // Lays the screen out for spillway type 1-5; any other type hides every field.
    void Initialize(int type);
    // The type the spillway type screen gives.
    int CurrentType() const;
    int LaidOutType() const { return type_; }

    // The tab page in front.
    int CurrentTab() const { return tab_; }
    void SelectTab(int tab);

    // Where each shown field and label stands in its tab page (twips), by the layout.
    std::map<std::string, std::pair<int, int>> places;

    static std::string LabelName(int i) { return Indexed("Label", i); }
    // The labels Label1 to Label22 each stand beside one text box: its name ("" for another
    // number).
    static constexpr int kLabels = 22;
    static const char* BoxBeside(int label);
    // The number of the label beside a box (0 for another name).
    static int LabelOf(std::string_view box);
    // Whether the layout of spillway type 1-5 shows the label and its box: the records of that
    // type carry what the box holds.
    static bool LaidOutFor(int type, int label);
    // The label's caption as the screen shows it, a crest's with its unit.
    std::string LabelText(int label) const;
    // A box is named by the label beside it.
    std::string BoxCaption(std::string_view box) const override;

  protected:
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void UnitCaption();
    void PipeLayout();
    void Place(int label, const std::string& box, int top);
    void DiameterCheck();
    std::string caption_ = kCaption;
    int type_ = 0;
    int tab_ = kInletTab;
};

}  // namespace korva
