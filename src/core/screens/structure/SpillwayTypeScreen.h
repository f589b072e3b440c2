// "Principal Spillway Type": the kind of principal spillway of the structure, one of six
// options; the conduit screen lays itself out by it and the records code it.
#pragma once

#include <array>
#include <string>

#include "screens/structure/StructureScreen.h"

namespace korva {

class SpillwayTypeScreen : public StructureScreen {
  public:
    static constexpr const char* kFormName = "STRfrmSpillwayType";
    static constexpr const char* kCaption = "Principal Spillway Type";

    explicit SpillwayTypeScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return kCaption; }
    int GoToNumber() const override { return 21; }
    std::string HelpTopic() const override { return "html/shel0d0l.htm"; }
    std::string CancelButton() const override { return "cmdPrevious"; }
    // Names the choice that leaves out the type chosen: its conduit screen not yet opened.
    void ExplainLeftOut(std::map<std::string, std::string>& reasons) const override;

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override { return NavTarget::Show("STRfrmPoolData"); }

    // The spillway type 1-5 of the conduit screen: single stage circular, single stage
    // rectangular, two stage circular, two stage rectangular, hood (also for no option and for
    // "No Principal Spillway").
    static int TypeOf(const ScreenModel& screen);
    // The options of the five types, in the order of their numbers.
    static constexpr std::array<const char*, 5> kTypeOptions = {"optSingleCir", "optSingleRec", "optTwoCir",
                                                                "optTwoRec", "optHood"};
    // The option of the type chosen on the screen `type`; nullptr where none is chosen ("No
    // Principal Spillway" included) or the screen is not loaded.
    static const char* ChosenType(const ScreenModel* type);
    // Why the store leaves out what a type would write while none is chosen, as the store
    // question says it.
    static std::string NoTypeChosen();

  protected:
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
};

}  // namespace korva
