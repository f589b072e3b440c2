// "Global Watershed Data": the watershed ID, the title and the hydrologic data entry option
// with its check boxes, which decide the run type.
#pragma once

#include <string>

#include "screens/ScreenModel.h"

namespace korva {

class GlobalDataScreen : public ScreenModel {
public:
    static constexpr const char* kFormName = "frmGlobalData";

    explicit GlobalDataScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Global Watershed Data"; }
    int GoToNumber() const override { return 10; }
    std::string HelpTopic() const override { return "html/shel3q75.htm"; }
    CloseClass Closing() const override { return CloseClass::RefuseAndPrevious; }
    bool* LoadedFlag() override;

    // Next leads to the schematic, Previous and Home to the home screen.
    NavTarget NextTarget() const override { return NavTarget::Show("frmTopoModel"); }
    NavTarget PreviousTarget() const override { return NavTarget::Show("frmKorva"); }
    NavTarget HomeTarget() const override { return NavTarget::Show("frmKorva"); }
    std::string DefaultButton() const override { return "cmdNext"; }
    std::string CancelButton() const override { return "cmdHome"; }

    // The GX-14 box rule: the message when it is broken, "" otherwise.
    std::string BoxRuleMessage() const;

    // The total drainage area as text, written by the header's area sum.
    std::string txtDrainageArea;

protected:
    // Leaving forwards (Next, or the GoTo menu) needs one of the GX-14 boxes; every way out
    // rebuilds the header record.
    bool LeaveChecks(LeaveBy by) override;
    bool LeaveStep() override;
    void ResetMembers() override;
    void DefineRules() override;
    void OnClick(const std::string& name) override;
};

}  // namespace korva
