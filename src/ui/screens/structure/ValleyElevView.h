// The "Valley Elevations" screen: the valley floor, and the low point on the centre line or the choice of a centre-line profile.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class ValleyElevView : public WatershedView {
    Q_OBJECT
  public:
    ValleyElevView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
