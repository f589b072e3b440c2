/*
 * Lays out the watershed data form and adds two behaviours to it. LookUp loads the climatic index
 * table, runs a modal dialog over it and hands the chosen value to the WatershedDataScreen model,
 * then renders. The event filter watches the curve number box and brings the focus back when
 * leaving the box has emptied its value in the model.
 */
#include "screens/watershed/WatershedDataView.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include "Session.h"
#include "platform/QtServices.h"
#include "screens/watershed/ClimaticIndexDialog.h"
#include "screens/watershed/WatershedDataScreen.h"

namespace korva {

WatershedDataView::WatershedDataView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* climate = AddFrame("fraClimate", 120, 120, 3720, 720);
    AddLabel("lblClimateZone", 120, 330, 1860, 255, climate);
    AddComboBox("cmbClimateZone", 2040, 285, 1080, 315, climate);

    QGroupBox* time = AddFrame("fraTime", 120, 960, 7575, 1320);
    AddOption("optTime", 120, 330, 3000, 255, time);
    AddTextBox("txtTimeOfCon", 3240, 300, 1335, 285, time);
    AddOption("optLength", 120, 810, 2040, 255, time);
    AddTextBox("txtWSLength", 2160, 780, 1335, 285, time);
    AddLabel("lblWSSlope", 3720, 810, 1320, 255, time);
    AddTextBox("txtWSSlope", 5040, 780, 1335, 285, time);

    QGroupBox* runoff = AddFrame("fraRunoff", 120, 2400, 3720, 1320);
    AddLabel("lblCurve", 120, 360, 1920, 255, runoff);
    AddTextBox("txtCurve", 2160, 330, 1335, 285, runoff);
    AddLabel("lblBaseFlow", 120, 840, 1920, 255, runoff);
    AddTextBox("txtBaseFlow", 2160, 810, 1335, 285, runoff);

    QGroupBox* design = AddFrame("fraDesign", 3960, 2400, 3735, 2040);
    AddLabel("lblQuickRet", 120, 360, 2040, 255, design);
    AddTextBox("txtQuickRet", 2220, 330, 1335, 285, design);
    AddLabel("lblClimatic", 120, 840, 2040, 255, design);
    AddTextBox("txtClimatic", 2220, 810, 1335, 285, design);
    QPushButton* lookUp = AddButton("cmdLookUp", 2220, 1320, 1335, 375, design);
    connect(lookUp, &QPushButton::clicked, this, [this] {
        if (!Detached()) LookUp();
    });

    FinishWithButtonRow();
    SetTabOrder(WithButtonRow({"optTime", "cmbClimateZone", "txtTimeOfCon", "optLength",
                               "txtWSLength", "txtWSSlope", "txtCurve", "txtBaseFlow",
                               "txtQuickRet", "txtClimatic", "cmdLookUp"}));
}

void WatershedDataView::LookUp() {
    std::vector<ClimaticIndexRow> rows;
    // If the table cannot be loaded, the user gets a warning that names the file, and neither the
    // dialog nor the model is touched.
    if (LoadClimaticIndexRows(session(), rows) != ClimaticTableStatus::Ok) {
        session().messages().Warn("Climatic Index", std::string("The climatic index table ") +
                                                        kClimaticIndexFile + " cannot be read.");
        return;
    }
    ClimaticIndexDialog dialog(ClimaticIndexLookup(std::move(rows)), this);
    // exec runs its own event loop, so the view may have been detached by the time it returns.
    // That is why Detached is tested again before the model is used; a cancelled dialog changes
    // nothing.
    if (dialog.exec() != QDialog::Accepted || Detached()) return;
    static_cast<WatershedDataScreen&>(Model()).ApplyLookup(FromQ(dialog.Result()));
    Render();
}

bool WatershedDataView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !Detached() && NameOf(watched) == "txtCurve") {
        // The text is taken before the base filter handles the focus loss and compared with the
        // text after it. If the model held "75" and holds nothing afterwards, the entry was
        // refused. A box that was already empty does not count, so the user can leave it blank.
        const std::string before = Model().Text("txtCurve");
        bool handled = WatershedView::eventFilter(watched, event);
        // A refused curve number takes the focus back, wherever the user went.
        if (!Detached() && !before.empty() && Model().Text("txtCurve").empty())
            QTimer::singleShot(0, this, [this] {
                if (!Detached()) FocusControl("txtCurve");
            });
        return handled;
    }
    return WatershedView::eventFilter(watched, event);
}

}  // namespace korva
