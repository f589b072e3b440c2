/*
 * Builds the reach screen from the base class's ID and comments block and its button row, with
 * ReachInfoScreen::kCommentLines comment lines.
 */
#include "screens/watershed/ReachInfoView.h"

#include "screens/watershed/ReachInfoScreen.h"

namespace korva {

ReachInfoView::ReachInfoView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : DataEntryView(host, std::move(model)) {
    AddIdAndComments("txtReachID", "lblReachID", 900, ReachInfoScreen::kCommentLines, 60);
    AddButtonRow();
    Finish();
}

}  // namespace korva
