/*
 * Lays out the reach data form: the routing method, the lengths, the choice between cross section
 * and coefficients, and the flow boxes. It connects no signals of its own, so its behaviour comes
 * from DataEntryView and the model.
 */
#include "screens/watershed/ReachDataView.h"

#include <QGroupBox>

namespace korva {

ReachDataView::ReachDataView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : DataEntryView(host, std::move(model)) {
    AddLabel("lblRoutingMethod", 360, 300, 2400);
    AddComboBox("cmbRoutingMethod", 2880, 270, 2400);
    AddLabel("lblReachLength", 360, 840, 2400);
    AddTextBox("txtReachLength", 2880, 810, 1500);
    AddLabel("lblValleyLength", 360, 1260, 2400);
    AddTextBox("txtValleyLength", 2880, 1230, 1500);
    AddOption("optCrossSection", 360, 1800, 2000);
    AddOption("optCoefficients", 360, 2220, 1500);
    AddLabel("Label3", 2040, 2250, 300);
    AddTextBox("txtXC", 2400, 2220, 1200);
    AddLabel("Label4", 3840, 2250, 300);
    AddTextBox("txtM", 4200, 2220, 1200);
    AddLabel("lblBankFull", 360, 2820, 2400);
    AddTextBox("txtBankFull", 2880, 2790, 1500);
    AddLabel("lblLowGround", 360, 3240, 2400);
    AddTextBox("txtLowGround", 2880, 3210, 1500);
    // Positions inside the frame count from the frame's corner. The label at 240 + 120 = 360 and
    // the box at 240 + 2640 = 2880 line up with the columns above.
    QGroupBox* frame = AddFrame("Frame4", 240, 3720, 4560, 720);
    AddLabel("lblBaseFlow", 120, 300, 2400, 255, frame);
    AddTextBox("txtBaseFlow", 2640, 270, 1500, 285, frame);
    AddButtonRow();
    Finish();
    SetTabOrder(WithButtonRow({"cmbRoutingMethod", "txtReachLength", "txtValleyLength",
                               "optCrossSection", "optCoefficients", "txtXC", "txtM", "txtBankFull",
                               "txtLowGround", "txtBaseFlow"}));
}

}  // namespace korva
