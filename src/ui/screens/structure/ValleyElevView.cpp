/*
 * Lays out the valley elevation form: one elevation box above a nested frame that offers a low
 * point or a profile.
 */
#include "screens/structure/ValleyElevView.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace korva {

ValleyElevView::ValleyElevView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* frame = AddFrame("Frame1", 120, 120, 7575, 4695);
    AddLabel("Label1", 960, 960, 2775, 375, frame);
    AddTextBox("txtElevation", 3960, 840, 1335, 375, frame);
    QGroupBox* valley = AddFrame("Frame2", 240, 2040, 7095, 2055, frame);
    AddOption("optLowPoint", 480, 600, 3735, 375, valley);
    AddOption("optProfile", 480, 1200, 4095, 375, valley);
    // The box stands on the row of optLowPoint, which ends at 480 + 3735 = 4215, leaving a gap of
    // 105 twips.
    AddTextBox("txtLowPoint", 4320, 600, 1335, 375, valley);
    FinishWithButtonRow();
}

}  // namespace korva
