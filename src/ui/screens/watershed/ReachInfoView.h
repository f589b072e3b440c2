// The "Reach Information" screen.
#pragma once

#include "screens/DataEntryView.h"

namespace korva {

class ReachInfoView : public DataEntryView {
    Q_OBJECT
  public:
    ReachInfoView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
