// The "Pool Data" screen: the flood-pool sediment and the permanent pool with their unit, and the elevation at which the routing starts.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class PoolDataView : public WatershedView {
    Q_OBJECT
  public:
    PoolDataView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
