// "Valley Elevations": the elevation of the valley floor at the dam, and whether the ground
// along the embankment centre line is given by its low point or by a profile (entered on the
// centre-line profile screen, followed by the embankment template).
#pragma once

#include <string>

#include "screens/structure/StructureScreen.h"

namespace korva {

class ValleyElevScreen : public StructureScreen {
  public:
    static constexpr const char* kFormName = "STRfrmValleyElev";

    explicit ValleyElevScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return "Valley Elevations"; }
    int GoToNumber() const override { return 29; }
    std::string HelpTopic() const override { return "html/shel1wz2.htm"; }
    bool* LoadedFlag() override;
    // Names the choice that leaves out what its boxes hold.
    void ExplainLeftOut(std::map<std::string, std::string>& reasons) const override;
    // The low point is named by its option, the profile's beside it.
    std::string BoxCaption(std::string_view box) const override;
    std::string CancelButton() const override { return "cmdPrevious"; }

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override;

  protected:
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;
};

}  // namespace korva
