#include "screens/watershed/ReachInfoScreen.h"

namespace korva {

ReachInfoScreen::ReachInfoScreen(Session& session) : ScreenModel(session) {
    Control label;
    label.kind = ControlKind::Label;
    label.name = "lblReachID";
    label.caption = "Reach ID:";
    Add(label);
    label.name = "lblComments";
    label.caption = "Comments:";
    Add(label);

    Control id;
    id.name = "txtReachID";
    id.maxLength = 4;
    Add(id);
    FieldRule idRule;
    idRule.keys = KeyFilter::Free();
    idRule.enterDirect = true;
    idRule.enterChain = {CommentName(0)};
    SetRule("txtReachID", idRule);

    AddCommentBlock("txtComments", kCommentLines, {"cmdNext"}, /*enterSetsChanged=*/false);
    // A comment record carries 60 characters from column 11: a longer line (pasted) would lose
    // its end when the reach is opened again.
    for (int i = 0; i < kCommentLines; ++i)
        At(CommentName(i)).maxLength = 60;
    AddButtonRow();
}

}  // namespace korva
