// "Reach Information": the first screen of a reach, its ID and ten comment lines.
#pragma once

#include "screens/ScreenModel.h"

namespace korva {

// Leads from a reach's ID and comments to its data: Next shows RCHfrmReachData, whose Previous and
// close targets are this form again.
class ReachInfoScreen : public ScreenModel {
  public:
    static constexpr const char* kFormName = "RCHfrmReachInfo";
    static constexpr int kCommentLines = 10;

    explicit ReachInfoScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Reach Information"; }
    int GoToNumber() const override { return 35; }
    std::string HelpTopic() const override { return "html/shel0z3i.htm"; }
    CloseClass Closing() const override { return CloseClass::StoreAndReturn; }

    NavTarget NextTarget() const override { return NavTarget::Show("RCHfrmReachData"); }
    // No reach form comes before this one, so going back stores the element instead of showing
    // another screen.
    NavTarget PreviousTarget() const override { return NavTarget::StoreElement(); }

    static const std::string& CommentName(int i) { return CommentLineName(i); }
};

}  // namespace korva
