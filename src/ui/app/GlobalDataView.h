// The "Global Watershed Data" screen.
#pragma once

#include <QList>

#include "screens/DataEntryView.h"

class QMenu;

namespace korva {

class GlobalDataView : public DataEntryView {
    Q_OBJECT
public:
    GlobalDataView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
    // The screen's own menus, shown in the main window's menu bar while it is active.
    QList<QMenu*> Menus() const { return menus_; }

private:
    QList<QMenu*> menus_;
};

}  // namespace korva
