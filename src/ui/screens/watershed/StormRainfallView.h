// The "Storm Rainfall Data" screen.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class StormRainfallView : public WatershedView {
    Q_OBJECT
  public:
    StormRainfallView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
