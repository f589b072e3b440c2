// "Reach Data": the routing method, the channel length and either a cross-section table or
// routing coefficients, with the values each method uses.
#pragma once

#include "screens/ScreenModel.h"

namespace korva {

class ReachDataScreen : public ScreenModel {
  public:
    static constexpr const char* kFormName = "RCHfrmReachData";
    enum Method { kMuskingumCunge = 0, kAttKin = 1, kConvex = 2 };

    explicit ReachDataScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Reach Data"; }
    int GoToNumber() const override { return 34; }
    std::string HelpTopic() const override { return "html/shel5y3l.htm"; }
    CloseClass Closing() const override { return CloseClass::RefuseAndShow; }
    std::string CloseShowTarget() const override { return "RCHfrmReachInfo"; }

    // Cross Section leads to the cross-section table; coefficients end the reach.
    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override { return NavTarget::Show("RCHfrmReachInfo"); }

    // The list index of the routing method (-1 when none is chosen).
    int MethodIndex() const { return At("cmbRoutingMethod").listIndex; }

    // The layout of the chosen method: which boxes, labels and options show.
    void ApplyLayout();

  protected:
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void ApplyCoefficientBoxes();
};

}  // namespace korva
