// The "Reach Data" screen.
#pragma once

#include "screens/DataEntryView.h"

namespace korva {

class ReachDataView : public DataEntryView {
    Q_OBJECT
  public:
    ReachDataView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
