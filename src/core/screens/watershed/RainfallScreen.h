// "Rainfall Data": the design rainfall of a drainage area for the design run types (letters A,
// B, C and H), on two tabbed pages: "Principal Spillway" (one-day, ten-day and 100-year ten-day
// rainfall, or one-day and ten-day runoff) and "Auxiliary Spillway" (SDH, FBH and PMP rainfall,
// their unit, and the design storm's distribution: a standard one or a raintable). Which pages
// and rows are offered depends on the run type; the screen keeps the design storm's
// RainTableId and RainDuration and remembers the last SDH, FBH and PMP rainfalls.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "elements/HydrologyRecords.h"
#include "screens/TabStrip.h"
#include "screens/watershed/WatershedScreen.h"

namespace korva {

class RainfallScreen : public WatershedScreen {
  public:
    static constexpr const char* kFormName = "WSDfrmRainfall";
    static constexpr int kPrincipalTab = 0;
    static constexpr int kAuxiliaryTab = 1;

    explicit RainfallScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Rainfall Data"; }
    int GoToNumber() const override { return 23; }
    std::string HelpTopic() const override { return "html/shel59b5.htm"; }
    CloseClass Closing() const override { return CloseClass::RefuseAndPrevious; }
    bool* LoadedFlag() override;

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override { return NavTarget::Show("WSDfrmWatershed"); }
    bool BeforeLeave(LeaveBy by) override;

    // The tab control SSTab1: whether a tab is offered, and which one is current. The run type
    // decides which tabs are offered as soon as the screen exists, so that the records written
    // from it do not depend on whether it was ever shown.
    bool TabShown(int tab) const { return tabs_.Shown(tab); }
    int CurrentTab() const { return tabs_.Current(); }
    // The user picks a tab (changes no value).
    void SelectTab(int tab);
    void RevealControl(const std::string& name) override { tabs_.Reveal(*this, name); }

    // The design rainfall texts that the records carry: tab 1 names the design storm.
    bool StandardCase() const { return TabShown(kAuxiliaryTab) && Value("optStandard"); }

    // Whether the block the element was read from held PDIRECT and QDIRECT, whose values this
    // screen holds: a block read without one of them does not gain it unless the values that
    // record carries are given something.
    bool directRead = false;
    bool runoffRead = false;
    // Whether a store writes the PDIRECT record of `form` whose fields come from the boxes
    // `typed` (the texts as entered), and the QDIRECT record of the two runoff boxes.
    bool WritesDirect(PDirectForm form, const PDirectValues& typed) const;
    bool WritesRunoff() const;
    // A box's text as entered for this element: empty while the box holds the rainfall that
    // the screen offered from the element before, untouched and never in sight of the user.
    std::string Entered(const char* box) const;

  protected:
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    std::string OnTextChanged(const std::string& name) override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void ApplyTabLayout();
    void DistributionRule();
    void HundredRow(bool shown, bool empty);
    void StoreDesignStorm(bool keepWithRaintable);
    // Once the screen has been shown, the offered rainfalls in the user's sight become this
    // element's values.
    void TakeOffersInSight();

    TabStrip tabs_{
        {"tabPrincipal", "tabAuxiliary"}, {"fraPrincipal", "fraAuxiliary"}, kAuxiliaryTab};
    // The boxes that loading filled with the rainfalls remembered and that still hold them:
    // a box leaves the list when its text changes (the user typed in it, a reader set the
    // element's own value) or when the screen shows it to the user.
    std::vector<std::string> offered_;
    // The screen has been shown (activated by its view) since it was loaded.
    bool shown_ = false;
};

}  // namespace korva
