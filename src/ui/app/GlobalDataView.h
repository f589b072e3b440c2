// The "Global Watershed Data" screen.
#pragma once

#include "screens/DataEntryView.h"

namespace korva {

// The screen carries its own menu bar (File with Next, Previous and Home Screen, and Help);
// while it is the active window the main window's menus give way to it.
class GlobalDataView : public DataEntryView {
    Q_OBJECT
public:
    GlobalDataView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
