// The "Junction Information" screen.
#pragma once

#include "screens/DataEntryView.h"

namespace korva {

class JunctionView : public DataEntryView {
    Q_OBJECT
public:
    JunctionView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
