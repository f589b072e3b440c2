/*
 * Lays out the principal spillway choices as one column of options and sets a Tab order that
 * differs from the visual order.
 */
#include "screens/structure/SpillwayTypeView.h"

#include <QGroupBox>

namespace korva {

SpillwayTypeView::SpillwayTypeView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* frame = AddFrame("Frame6", 120, 120, 7575, 4695);
    const char* options[] = {"optSingleCir", "optSingleRec", "optTwoCir", "optTwoRec", "optHood", "optNone"};
    int top = 600;
    // Rows are 600 twips apart, from 600 for the first to 3600 for the sixth, which ends at 3900
    // within the 4695 of the frame.
    for (const char* o : options) {
        AddOption(o, 1320, top, 4695, 300, frame);
        top += 600;
    }
    FinishWithButtonRow();
    // "No Principal Spillway" comes after the buttons.
    SetTabOrder({"optSingleCir", "optSingleRec", "optTwoCir", "optTwoRec", "optHood", "cmdNext",
                 "cmdPrevious", "cmdHome", "cmdHelp", "optNone"});
}

}  // namespace korva
