/*
 * Builds the junction screen from the base class's ID and comments block and its button row, with
 * JunctionScreen::kCommentLines comment lines.
 */
#include "screens/watershed/JunctionView.h"

#include "screens/watershed/JunctionScreen.h"

namespace korva {

JunctionView::JunctionView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : DataEntryView(host, std::move(model)) {
    AddIdAndComments("txtJunctionID", "lblJunctionID", 1335, JunctionScreen::kCommentLines, 270);
    AddButtonRow();
    Finish();
}

}  // namespace korva
