// "Storm Rainfall Data": the single storm of a drainage area for the single-event and special
// auxiliary-spillway run types (letters F, G, I, J and L): the storm rainfall amount and its
// distribution, a standard one or a raintable. The storm duration lives in a box the user does
// not see; leaving the screen sets it, with StormTableId, from the standard distribution.
#pragma once

#include <string>

#include "screens/watershed/WatershedScreen.h"

namespace korva {

class StormRainfallScreen : public WatershedScreen {
  public:
    static constexpr const char* kFormName = "WSDfrmStormRainfall";

    explicit StormRainfallScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Storm Rainfall Data"; }
    int GoToNumber() const override { return 26; }
    std::string HelpTopic() const override { return "html/shel32sh.htm"; }
    CloseClass Closing() const override { return CloseClass::StoreAndReturn; }
    bool* LoadedFlag() override;

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override { return NavTarget::Show("WSDfrmWatershed"); }
    // A raintable chosen with none entered.
    bool TakeBackChoiceNotHeld(ChoiceTakenBack& taken) override;
    // The storm's distribution is the whole job's.
    bool ShowsJobValue(std::string_view box) const override { return box == "cmbStandard"; }

    // With a standard distribution chosen: the hidden duration and StormTableId take its values.
    void StoreStandardDistribution();

  protected:
    // Next needs the rainfall amount beside a raintable; every way out stores the standard
    // distribution chosen, as Next does.
    bool LeaveChecks(LeaveBy by) override;
    bool LeaveStep() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;

  private:
    void DistributionRule();
    void HideDuration();
};

}  // namespace korva
