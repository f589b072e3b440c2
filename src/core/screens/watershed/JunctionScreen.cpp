#include "screens/watershed/JunctionScreen.h"

namespace korva {

JunctionScreen::JunctionScreen(Session& session) : ScreenModel(session) {
    Control label;
    label.kind = ControlKind::Label;
    label.name = "lblJunctionID";
    label.caption = "Junction ID:";
    Add(label);
    label.name = "lblComments";
    label.caption = "Comments:";
    Add(label);

    Control id;
    id.name = "txtJunctionID";
    id.maxLength = 8;
    Add(id);
    FieldRule idRule;
    idRule.keys = KeyFilter::Free();
    idRule.enterDirect = true;
    idRule.enterChain = {CommentName(0)};
    SetRule("txtJunctionID", idRule);

    AddCommentBlock("txtComments", kCommentLines, {"cmdNext"}, /*enterSetsChanged=*/false);
    AddButtonRow();
}

}  // namespace korva
