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

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override;

    // The lookup's OK: its result becomes the climatic index.
    void ApplyLookup(const std::string& index);

    // The climatic index a PDIRECT record of the element gives, put in its box as read; the
    // store names only a climatic index typed in its place when it leaves the index out.
    void ReadClimaticIndex(const std::string& index);
    std::string climaticRead;

  protected:
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void TimeOfConcentrationOnly();
    void BoxesFollowOption();
};

}  // namespace korva
