// The "Watershed Information" screen.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class WatershedInfoView : public WatershedView {
    Q_OBJECT
  public:
    WatershedInfoView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

  protected:
    // Tells the model when the focus leaves optEnterAC or optComputeAC, then passes the event to
    // the base class.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace korva
