// The "Output Options" screen: the listings and files of the simulator for the structure.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class OutputOptionView : public WatershedView {
    Q_OBJECT
  public:
    OutputOptionView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
