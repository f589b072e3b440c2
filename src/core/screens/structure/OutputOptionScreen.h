// "Output Options": which listings and output files the simulator produces for the structure
// (the letters of its GO record), and the tables of the auxiliary-spillway surface records. It
// is the last screen of a structure: Next stores the element.
#pragma once

#include <string>

#include "screens/structure/StructureScreen.h"

namespace korva {

class OutputOptionScreen : public StructureScreen {
  public:
    static constexpr const char* kFormName = "STRfrmOutputOption";

    explicit OutputOptionScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Output Options"; }
    int GoToNumber() const override { return 14; }
    std::string HelpTopic() const override { return "html/shel5dim.htm"; }
    bool* LoadedFlag() override;
    std::string DefaultButton() const override { return "cmdNext"; }

    NavTarget NextTarget() const override { return NavTarget::StoreElement(); }
    NavTarget PreviousTarget() const override;

  protected:
    // Previous to the conduit screen lays it out for the spillway type first.
    void MoveBack(LeaveBy by) override;
    std::string OnActivate() override;
};

}  // namespace korva
