#include "screens/watershed/JunctionScreen.h"

#include "text/RecordText.h"

namespace korva {

JunctionScreen::JunctionScreen(Session& session) : ScreenModel(session) {
    AddIdAndComments("txtJunctionID", "lblJunctionID", "Junction ID:", 8, kCommentLines);
}

std::string JunctionScreen::BoxCaption(std::string_view box) const {
    if (box == "txtJunctionID") return TrimRight(At("lblJunctionID").caption);
    return ScreenModel::BoxCaption(box);
}

}  // namespace korva
