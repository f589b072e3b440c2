/*
 * Builds the reach's ID box and its ten comment lines in one call.
 */
#include "screens/watershed/ReachInfoScreen.h"

namespace korva {

ReachInfoScreen::ReachInfoScreen(Session& session) : ScreenModel(session) {
    AddIdAndComments("txtReachID", "lblReachID", "Reach ID:", 4, kCommentLines);
}

}  // namespace korva
