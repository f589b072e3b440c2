/*
 * Shows text from the window model in a plain text editor inside an MDI sub-window, and passes
 * typing back to the model. ShowRawText and ShowListing first call EnsureLoaded, then let the
 * model fetch its text, which Render copies to the editor, the read-only state and the titles.
 * Leaving the window only hides it: loaded_ goes back to false, and the next show loads the model
 * afresh. The flag rendering_ separates text set by Render from text typed by the user.
 */
#include "network/ControlFileWindow.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "Session.h"
#include "app/ChildWindows.h"
#include "network/ChildWindowArrangement.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"

namespace korva {

ControlFileWindow::ControlFileWindow(Session& session, QMdiArea* area)
    : session_(session), area_(area) {
    setObjectName("frmOutput");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    QMenu* file = menus->addMenu("&File");
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &ControlFileWindow::Exit);
    QMenu* window = menus->addMenu("&Window");
    connect(window->addAction("&Cascade"), &QAction::triggered, this,
            [this] { ArrangeChildWindows(area_, Arrangement::Cascade); });
    connect(window->addAction("Tile &Horizontal"), &QAction::triggered, this,
            [this] { ArrangeChildWindows(area_, Arrangement::TileHorizontal); });
    connect(window->addAction("Tile &Vertical"), &QAction::triggered, this,
            [this] { ArrangeChildWindows(area_, Arrangement::TileVertical); });
    QAction* help = menus->addAction("&Help");
    help->setObjectName("mnuHelp");
    connect(help, &QAction::triggered, this,
            [this] { session_.help().ShowTopic("html/korv7ei6.htm"); });

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("Text1");
    QFont mono("Courier New", 10);
    mono.setStyleHint(QFont::TypeWriter);
    text_->setFont(mono);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(text_);
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText in Render also emits textChanged; without this test the program's own text
        // would reach the model as if it had been typed.
        if (rendering_) return;
        model_.Edited(BytesFromQ(text_->toPlainText()));
        // Raw record text typed here is a change to save, before it is stored.
        if (model_.HasPendingEdits()) session_.project.DataChanged = true;
    });

    sub_ =
        area_->addSubWindow(this, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Closing must not delete the sub-window: this widget is its child and would go with it, while
    // the window is meant to be shown again.
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    FollowMaximisedState(sub_);
    sub_->installEventFilter(this);
    sub_->resize(DataEntryView::Px(DataEntryView::kChildFormWidth),
                 DataEntryView::Px(DataEntryView::kChildFormHeight));
    sub_->hide();
}

ControlFileWindow::~ControlFileWindow() = default;

bool ControlFileWindow::IsShown() const {
    return loaded_ && model_.OutputWindowOpen && sub_ && sub_->isVisible();
}

void ControlFileWindow::EnsureLoaded() {
    // Size and position are reset on a fresh load only, so a window that is already open stays
    // where the user put it when another text is shown.
    if (loaded_) return;
    model_.Load();
    loaded_ = true;
    sub_->resize(DataEntryView::Px(DataEntryView::kChildFormWidth),
                 DataEntryView::Px(DataEntryView::kChildFormHeight));
    sub_->move(0, 0);
    Render();
}

void ControlFileWindow::Render() {
    rendering_ = true;
    // Texts are bytes; lines end with CR LF in the records and with a line feed on the screen.
    QString shown = BytesToQ(model_.Text);
    shown.replace("\r\n", "\n");
    // Setting the text again would reset the cursor and the undo history, so equal text is left
    // alone. The comparison needs the line feeds put in above, since toPlainText returns those and
    // not CR LF.
    if (text_->toPlainText() != shown) text_->setPlainText(shown);
    // A listing is for reading; raw record text may be edited.
    text_->setReadOnly(!model_.IsRawText());
    rendering_ = false;
    setWindowTitle(ToQ(model_.Caption));
    if (sub_) sub_->setWindowTitle(windowTitle());
}

void ControlFileWindow::ShowWindow() {
    BringToFront(sub_);
}

void ControlFileWindow::ShowRawText(int slot) {
    EnsureLoaded();
    model_.ShowRawText(session_, slot);
    Render();
    ShowWindow();
}

void ControlFileWindow::ShowListing(const std::string& fileName, int slot) {
    EnsureLoaded();
    // The window comes to the front before the listing is read; the editor keeps its former text
    // until Render runs.
    ShowWindow();
    model_.LoadOutputFile(session_, fileName, slot);
    Render();
}

void ControlFileWindow::Exit() {
    if (!loaded_) return;
    // loaded_ is still true when Unload starts, so the model gets Exit first and then Close.
    model_.Exit(session_);
    Unload();
}

void ControlFileWindow::Unload() {
    // A repeated call skips the model's Close but still empties the editor and hides the
    // sub-window.
    if (loaded_) model_.Close(session_);
    loaded_ = false;
    model_.Text.clear();
    Render();
    HideChildWindow(sub_);
}

bool ControlFileWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event comes first: while the sub-window is destroyed its events still pass here,
    // and it is no longer a sub-window to compare with.
    if (event->type() == QEvent::Close && watched == sub_) {
        // The close box: raw text goes back unless the program is unloading its windows.
        if (loaded_) {
            model_.Close(session_);
            loaded_ = false;
        }
        model_.Text.clear();
        Render();
        HideChildWindow(sub_);
        // The event is ignored and also kept from the sub-window by returning true, so hiding is
        // all that happens to it.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace korva
