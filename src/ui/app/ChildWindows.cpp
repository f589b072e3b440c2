#include "app/ChildWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include "Session.h"
#include "screens/DataEntryView.h"

namespace korva {

QMenu* AddNamedMenu(QMenuBar* bar, const QString& caption, const char* name) {
    QMenu* menu = bar->addMenu(caption);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* AddHelpItem(QMenuBar* bar, const char* name, QObject* receiver, Session& session,
                     const std::string& topic) {
    QAction* help = bar->addAction("&Help");
    help->setObjectName(name);
    QObject::connect(help, &QAction::triggered, receiver,
                     [&session, topic] { session.help().ShowTopic(topic); });
    return help;
}

QWidget* PageUnderMenuBar(QWidget* window) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menus = new QMenuBar(window);
    menus->setObjectName("menus");
    layout->setMenuBar(menus);
    auto* page = new QWidget(window);
    layout->addWidget(page, 1);
    return page;
}

QMdiSubWindow* AddTopLevelChild(QMdiArea* area, QWidget* window, QObject* filter, QSize minimum) {
    QMdiSubWindow* sub =
        area->addSubWindow(window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->installEventFilter(filter);
    if (minimum.isValid()) sub->setMinimumSize(minimum);
    sub->resize(DataEntryView::Px(DataEntryView::kChildFormWidth),
                DataEntryView::Px(DataEntryView::kChildFormHeight));
    sub->move(0, 0);
    return sub;
}

}  // namespace korva
