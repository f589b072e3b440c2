#include "screens/watershed/JunctionView.h"

#include "screens/watershed/JunctionScreen.h"

namespace korva {

JunctionView::JunctionView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : DataEntryView(host, std::move(model)) {
    AddLabel("lblJunctionID", 360, 300, 1300);
    AddTextBox("txtJunctionID", 1680, 270, 1335);
    AddLabel("lblComments", 360, 840, 1300);
    for (int i = 0; i < JunctionScreen::kCommentLines; ++i)
        AddTextBox(JunctionScreen::CommentName(i), 360, 1110 + i * 390, 7095);
    AddButtonRow();
    Finish();
}

}  // namespace korva
