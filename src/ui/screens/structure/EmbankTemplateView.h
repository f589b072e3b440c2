// The "Embankment Template Data" screen: crown, top width, side slopes, wave berm and the stability berms.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class EmbankTemplateView : public WatershedView {
    Q_OBJECT
  public:
    EmbankTemplateView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
