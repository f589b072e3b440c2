#include "screens/watershed/ReachInfoView.h"

#include "screens/watershed/ReachInfoScreen.h"

namespace korva {

ReachInfoView::ReachInfoView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : DataEntryView(host, std::move(model)) {
    AddLabel("lblReachID", 360, 240, 1200);
    AddTextBox("txtReachID", 1560, 210, 900);
    AddLabel("lblComments", 360, 660, 1300);
    for (int i = 0; i < ReachInfoScreen::kCommentLines; ++i)
        AddTextBox(ReachInfoScreen::CommentName(i), 360, 900 + i * 390, 7095);
    AddButtonRow();
    Finish();
}

}  // namespace korva
