/*
 * Lays out the storm rainfall form in two frames side by side, the distribution on the left and
 * the storm's amount and duration on the right, and leaves its behaviour to WatershedView and the
 * model.
 */
#include "screens/watershed/StormRainfallView.h"

#include <QGroupBox>

namespace korva {

StormRainfallView::StormRainfallView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* distribution = AddFrame("fraDistribution", 120, 240, 3720, 2400);
    AddOption("optStandard", 240, 420, 3240, 255, distribution);
    AddComboBox("cmbStandard", 480, 840, 3000, 315, distribution);
    AddOption("optEnterRainfall", 240, 1440, 3240, 255, distribution);

    QGroupBox* storm = AddFrame("fraStorm", 3960, 240, 3735, 2400);
    AddLabel("Label1", 240, 420, 3360, 255, storm);
    AddTextBox("txtAmount", 240, 780, 1335, 285, storm);
    AddLabel("Label2", 240, 1380, 3360, 255, storm);
    AddTextBox("txtDuration", 240, 1740, 1335, 285, storm);
    AddLabel("Label3", 1680, 1770, 960, 255, storm);

    AddButtonRow();
    FollowRefusals();
    Finish();
    // The tab order crosses between the frames: it visits the storm boxes before it returns to
    // optEnterRainfall on the left.
    SetTabOrder(WithButtonRow(
        {"optStandard", "cmbStandard", "txtAmount", "txtDuration", "optEnterRainfall"}));
}

}  // namespace korva
