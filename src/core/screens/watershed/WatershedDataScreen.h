// "Watershed Data": the runoff data of a drainage area given by rainfall: the climate area
// zone, the time of concentration or the watershed length and slope, the curve number, the
// base flow, and for the principal-spillway design the quick return flow and the climatic
// index, which can be looked up in the installed table.
#pragma once

#include <string>

#include "screens/watershed/WatershedScreen.h"

namespace korva {

class WatershedDataScreen : public WatershedScreen {
  public:
    static constexpr const char* kFormName = "WSDfrmWatershed";

    explicit WatershedDataScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Watershed Data"; }
    int GoToNumber() const override { return 30; }
    std::string HelpTopic() const override { return "html/shel0vn2.htm"; }
    CloseClass Closing() const override { return CloseClass::RefuseAndPrevious; }
    bool* LoadedFlag() override;
    // Names the choice that leaves out what its boxes hold.
    void ExplainLeftOut(std::map<std::string, std::string>& reasons) const override;
    // The climate zone is the whole job's.
    bool ShowsJobValue(std::string_view box) const override { return box == "cmbClimateZone"; }
    // A time of concentration, or a watershed length with its slope, from column 41.
    std::vector<FieldSharingOption> OptionsSharingAField() const override {
        return {{"optTime", {"txtTimeOfCon"}}, {"optLength", {"txtWSLength", "txtWSSlope"}}};
    }

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override;

    // The lookup's OK: its result becomes the climatic index.
    void ApplyLookup(const std::string& index);

    // The climatic index a PDIRECT record of the element gives, put in its box as read.
    void ReadClimaticIndex(const std::string& index);

  protected:
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnListChanged(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void TimeOfConcentrationOnly();
    void BoxesFollowOption();

    // Whether the user picked an item of the zone list since the list was last left. What the
    // list shows of itself (the job's zone, the one the file's other elements hold, or "2" where
    // none holds one) is the element's only: the other elements take a zone only when it is
    // picked.
    bool zonePicked_ = false;
};

}  // namespace korva
