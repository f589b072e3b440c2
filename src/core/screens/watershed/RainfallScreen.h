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
    // The standard distribution and its duration are the design storm's, which the whole job shares.
    bool ShowsJobValue(std::string_view box) const override { return box == "txtDuration" || box == "cmbStandard"; }

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override { return NavTarget::Show("WSDfrmWatershed"); }
    // A raintable chosen on the design storm's tab with none entered.
    bool TakeBackChoiceNotHeld(ChoiceTakenBack& taken) override;

    // The tab control SSTab1: whether a tab is offered, and which one is current. The run type
    // decides which tabs are offered as soon as the screen exists, so that the records written
    // from it do not depend on whether it was ever shown.
    bool TabShown(int tab) const { return tabs_.Shown(tab); }
    int CurrentTab() const { return tabs_.Current(); }
    // The user picks a tab (changes no value).
    void SelectTab(int tab);
    void RevealControl(const std::string& name) override;

    // The design rainfall texts that the records carry: tab 1 names the design storm.
    bool StandardCase() const { return TabShown(kAuxiliaryTab) && Value("optStandard"); }

    // Whether the block the element was read from held PDIRECT and QDIRECT, whose values this
    // screen holds: a block read without one of them does not gain it unless the values that
    // record carries are given something.
    bool directRead = false;
    bool runoffRead = false;
    // The block's design GO record gave neither a distribution nor a duration: the list shows the
    // 6-hour distribution its blank code reads as, and until the user picks a distribution (or a
    // duration) the record is written back as it stood, with no duration nobody chose.
    bool blankStormRead = false;
    // Whether a store writes the PDIRECT record of `form` whose fields come from the boxes
    // `typed` (the texts as entered), and the QDIRECT record of the two runoff boxes.
    bool WritesDirect(PDirectForm form, const PDirectValues& typed) const;
    bool WritesRunoff() const;
    // Whether the writers take the text of the SDH or FBH box as a percentage of the PMP
    // rainfall (else as inches).
    bool PercentOfPmp(std::string_view box) const;

  protected:
    // Every way out stores the design storm the list shows, as Next does; with a raintable chosen,
    // the raintable's screen stores it.
    bool LeaveStep() override;
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    std::string OnTextChanged(const std::string& name) override;
    void OnClick(const std::string& name) override;
    void OnListChanged(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void ApplyTabLayout();
    void DistributionRule();
    void HundredRow(bool shown, bool empty);
    void StoreDesignStorm();
    // Once the screen has been shown, a box in the user's sight that is still empty takes the
    // rainfall offered for it; the offer is then settled, taken or not.
    void TakeOffersInSight();
    bool OffersComeWithTheirUnit();
    // The text that offers `offered` in `box` for the same depth it was on its element, in the
    // unit the screen shows; empty when it cannot be offered so.
    std::string OfferText(const char* box, const RememberedRainfall& offered) const;
    RememberedRainfall Remembered(const char* box) const;
    // The remembered SDH and FBH rainfalls left on this screen mean what this element's unit
    // and PMP rainfall make of them.
    void RememberedFollowUnit();

    TabStrip tabs_{
        {"tabPrincipal", "tabAuxiliary"}, {"fraPrincipal", "fraAuxiliary"}, kAuxiliaryTab};
    // The rainfalls remembered from the elements before, kept aside from the boxes until the
    // user sees them: an offer nobody saw is no value of this element.
    struct Offer {
        const char* box;
        RememberedRainfall rainfall;
    };
    std::vector<Offer> offers_;
    // The screen has been shown (activated by its view) since it was loaded.
    bool shown_ = false;
    // The remembered SDH and FBH rainfalls were left on this screen.
    bool sdhRememberedHere_ = false;
    bool fbhRememberedHere_ = false;
};

}  // namespace korva
