// The "Rainfall Data" screen with its two tabbed pages.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class RainfallView : public WatershedView {
    Q_OBJECT
  public:
    RainfallView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

    // The user picks a tab of the tab strip.
    void PickTab(int tab);
};

}  // namespace korva
