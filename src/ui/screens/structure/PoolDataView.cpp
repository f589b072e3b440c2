/*
 * Lays out the pool data form: sediment and permanent pool boxes beside a group of unit options,
 * and below them the routing elevation.
 */
#include "screens/structure/PoolDataView.h"

#include <QGroupBox>

namespace korva {

PoolDataView::PoolDataView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* pool = AddFrame("Frame1", 120, 120, 7575, 3495);
    AddLabel("Label17", 1080, 1020, 2400, 255, pool);
    AddTextBox("txtSediment", 1080, 1320, 1695, 375, pool);
    AddLabel("Label1", 1080, 2100, 2400, 255, pool);
    AddTextBox("txtPermanent", 1080, 2400, 1575, 375, pool);
    // This frame is nested in the pool frame, so its 4080, 960 counts from that frame's corner,
    // and the options inside count from this one's.
    QGroupBox* units = AddFrame("Frame5", 4080, 960, 2175, 2175, pool);
    AddOption("optElevation", 360, 480, 1695, 300, units);
    AddOption("optInches", 360, 960, 1695, 300, units);
    AddOption("optAcre", 360, 1440, 1695, 300, units);
    QGroupBox* routing = AddFrame("Frame2", 120, 3600, 7575, 1215);
    AddLabel("Label2", 840, 540, 3000, 255, routing);
    AddTextBox("txtElevation", 3960, 480, 1335, 375, routing);
    FinishWithButtonRow();
}

}  // namespace korva
