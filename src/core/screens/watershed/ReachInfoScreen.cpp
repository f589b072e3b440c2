#include "screens/watershed/ReachInfoScreen.h"

#include "text/RecordText.h"

namespace korva {

ReachInfoScreen::ReachInfoScreen(Session& session) : ScreenModel(session) {
    AddIdAndComments("txtReachID", "lblReachID", "Reach ID:", 4, kCommentLines);
}

std::string ReachInfoScreen::BoxCaption(std::string_view box) const {
    if (box == "txtReachID") return TrimRight(At("lblReachID").caption);
    return ScreenModel::BoxCaption(box);
}

}  // namespace korva
