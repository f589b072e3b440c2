/*
 * Lays out the watershed information form, with its ID, drainage area, comment lines and
 * calculation options, and tells the model when the user leaves one of the two AC options. The
 * comment boxes are named by WatershedInfoScreen::CommentName, both when they are created and in
 * the tab order, so the two loops must cover the same range.
 */
#include "screens/watershed/WatershedInfoView.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>

#include "screens/watershed/WatershedInfoScreen.h"

namespace korva {

WatershedInfoView::WatershedInfoView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    AddLabel("lblWatershedId", 240, 270, 1560);
    AddTextBox("txtWatershedId", 1800, 240, 615);
    FitIdBox("txtWatershedId");
    AddLabel("designLabel", 3000, 270, 1140);
    AddComboBox("cmbDesignClass", 4200, 225, 3240);
    AddLabel("lblDrainage", 240, 690, 1560);
    AddTextBox("txtDrainage", 1800, 660, 1335);
    AddOption("optSquareMile", 3480, 690, 1680);
    AddOption("optAcre", 5280, 690, 1200);

    QGroupBox* comments = AddFrame("fraComments", 120, 1080, 7575, 2460);
    for (int i = 0; i < WatershedInfoScreen::kCommentLines; ++i)
        AddTextBox(WatershedInfoScreen::CommentName(i), 120, 270 + i * 300, 7335, 285, comments);

    QGroupBox* options = AddFrame("fraOptions", 120, 3600, 7575, 1320);
    AddOption("optEnterRainfall", 240, 330, 2640, 255, options);
    AddOption("optEnterHydrograph", 240, 810, 2640, 255, options);
    AddOption("optComputeAC", 3480, 330, 3840, 255, options);
    AddOption("optEnterAC", 3480, 810, 3840, 255, options);

    AddButtonRow();
    FollowRefusals();
    Finish();
    std::vector<std::string> order = {"txtWatershedId", "txtDrainage", "optSquareMile", "optAcre",
                                      "cmbDesignClass"};
    for (int i = 0; i < WatershedInfoScreen::kCommentLines; ++i)
        order.push_back(WatershedInfoScreen::CommentName(i));
    for (const char* name :
         {"optEnterRainfall", "optEnterHydrograph", "optComputeAC", "optEnterAC"})
        order.emplace_back(name);
    SetTabOrder(WithButtonRow(std::move(order)));
}

bool WatershedInfoView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !Detached()) {
        const std::string name = NameOf(watched);
        // The cast is valid only because the event type was tested above.
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup also takes the focus away, but the user
        // has not left the option then, so the model is not told.
        if ((name == "optEnterAC" || name == "optComputeAC") &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            static_cast<WatershedInfoScreen&>(Model()).OptionLeft(name);
        }
    }
    // The event goes on to the base filter in either case, so the usual handling of a focus loss
    // still takes place.
    return WatershedView::eventFilter(watched, event);
}

}  // namespace korva
