// The "Principal Spillway Type" screen: the six kinds of principal spillway.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class SpillwayTypeView : public WatershedView {
    Q_OBJECT
  public:
    SpillwayTypeView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
