/*
 * Fills the junction screen with its ID box and kCommentLines comment lines.
 */
#include "screens/watershed/JunctionScreen.h"

namespace korva {

JunctionScreen::JunctionScreen(Session& session) : ScreenModel(session) {
    AddIdAndComments("txtJunctionID", "lblJunctionID", "Junction ID:", 8, kCommentLines);
}

}  // namespace korva
