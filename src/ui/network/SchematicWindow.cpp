/*
 * Hosts the schematic picture in an MDI child window with menus, a tool bar, scroll bars and a
 * pop-up menu for results. Menu entries and buttons lead to the same methods, which hand the work
 * to the network commands or to the view in the session and then refresh the picture. The
 * picture's signals come back here: a changed view resets the scroll bars, a right click opens the
 * result menu, a double click opens results or the element's screens. Moving to another screen
 * goes through the screen host, and the schematic hides itself as part of that move.
 */
#include "network/SchematicWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "Session.h"
#include "app/ChildWindows.h"
#include "app/FormPlacement.h"
#include "app/ScreenHost.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "network/ChildWindowArrangement.h"
#include "network/ControlFileWindow.h"
#include "network/ElementImport.h"
#include "network/ImportElementDialog.h"
#include "network/NetworkCommands.h"
#include "network/ResultViews.h"
#include "network/SchematicIcons.h"
#include "network/SchematicPicture.h"
#include "platform/QtServices.h"
#include "plots/PlotWindows.h"
#include "screens/DataEntryView.h"
#include "services/ColorListEditor.h"
#include "services/PictureCopy.h"

namespace korva {

namespace {

// The tool bar: key, tooltip; "Space" is the separator.
struct ToolButton {
    // Serves three purposes: it picks the icon, becomes the action's object name, and is compared
    // in ToolBarButton. A key without a branch there makes a button that only refreshes.
    const char* key;
    const char* tooltip;
};
const ToolButton kToolButtons[] = {
    {"Structure", "Add Structure"},
    {"Watershed", "Add Watershed"},
    {"Reach", "Add Reach"},
    {"Junction", "Add Junction Point"},
    {"Space", ""},
    {"Frame", "Frame"},
    {"ZoomIn", "Zoom In"},
    {"ZoomOut", "Zoom Out"},
    {"Drag", "Drag"},
    {"Pan", "Pan"},
    {"Collapse", "Collapse"},
    {"Expand", "Expand"},
    {"Pointer", "Pointer"},
};

// Builds the object name of one entry of a numbered group: "mnuRun" and 2 give "mnuRun(2)".
QString Indexed(const char* name, int i) {
    return QString("%1(%2)").arg(name).arg(i);
}

}  // namespace

SchematicWindow::SchematicWindow(Session& session, ScreenHost& host, QMdiArea* area)
    : session_(session), host_(host), area_(area) {
    setObjectName("frmTopoModel");
    setWindowTitle("Watershed Schematic");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menus_ = new QMenuBar(this);
    layout->setMenuBar(menus_);
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName("GraphToolBar");
    toolBar_->setIconSize(QSize(24, 24));
    layout->addWidget(toolBar_);
    // The picture with its scroll bars beside and under it.
    auto* scrolled = new QGridLayout;
    scrolled->setContentsMargins(0, 0, 0, 0);
    scrolled->setSpacing(0);
    picture_ = new SchematicPicture(session_, this);
    across_ = new QScrollBar(Qt::Horizontal, this);
    across_->setObjectName("HScroll");
    down_ = new QScrollBar(Qt::Vertical, this);
    down_->setObjectName("VScroll");
    across_->hide();
    down_->hide();
    scrolled->addWidget(picture_, 0, 0);
    scrolled->addWidget(down_, 0, 1);
    scrolled->addWidget(across_, 1, 0);
    layout->addLayout(scrolled, 1);
    // The bars follow the view through this signal, and the view follows the bars through the next
    // two connections. SetBar blocks the bars' own signals, which keeps the circle from running
    // on.
    connect(picture_, &SchematicPicture::viewChanged, this, [this] { SyncScrollBars(); });
    connect(across_, &QScrollBar::valueChanged, this, [this] { Scrolled(Qt::Horizontal); });
    connect(down_, &QScrollBar::valueChanged, this, [this] { Scrolled(Qt::Vertical); });
    BuildMenus();
    BuildToolBar();
    BuildViewMenu();

    connect(picture_, &SchematicPicture::IconSelected, this,
            [this](int, int button, const QPoint& at) {
                // The picture has already updated the selection and repainted itself, so the other
                // buttons need nothing more here.
                if (button == 2) PopUpViewMenu(at);
            });
    connect(picture_, &SchematicPicture::IconDoubleClicked, this,
            [this](int) { IconDoubleClicked(); });

    // The sub-window is hidden at once and appears when ShowWindow is called. The activation
    // handler below therefore also tests visibility, so that an activation while hidden does not
    // make the schematic the current screen.
    sub_ = AddTopLevelChild(area_, this, this);
    sub_->hide();
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        if (active && active == sub_ && sub_->isVisible()) Activated();
    });

    // The window as it opens: one structure, current and root (a file opened later replaces
    // it). A network that is already there is left as it is.
    ElementTree& tree = session_.network;
    // Both tests must find the network empty, no live slot and a zero image count, before the
    // opening state is loaded; otherwise existing elements would be replaced. The loop stops at
    // the first live slot.
    bool any = false;
    for (int slot = 1; slot <= ElementTree::MaxElements && !any; ++slot)
        any = tree.IsLive(slot);
    if (!any && tree.NumImages == 0) tree.LoadWindowState();

    // Gives the host the two callbacks by which other screens show or hide the schematic by name;
    // SpecifyColors relies on the same name for its way back.
    host_.RegisterWindow("frmTopoModel", {[this] { ShowWindow(); }, [this] { HideWindow(); }});
}

SchematicWindow::~SchematicWindow() = default;

// Searches all descendants by object name and gives null when none matches. Callers here use the
// result unchecked, so a name changed in one of the Build methods must be changed at its callers
// too.
QAction* SchematicWindow::Action(const QString& name) const {
    return findChild<QAction*>(name);
}

void SchematicWindow::BuildMenus() {
    const MenuItems add(this);
    QMenu* file = menus_->addMenu("&File");
    file->menuAction()->setObjectName("mnuFile");
    add(file, "mnuPrevious", "&Previous Screen", [this] { PreviousScreen(); });
    add(file, "mnuHome", "&Home Screen", [this] { HomeScreen(); });

    QMenu* edit = menus_->addMenu("&Edit");
    edit->menuAction()->setObjectName("mnuEdit");
    add(edit, "mnuAddStructure", "Add &Structure", [this] { AddElementOfKind(kStructure); });
    add(edit, "mnuAddSubWatershed", "Add Sub&Watershed",
        [this] { AddElementOfKind(kSubwatershed); });
    add(edit, "mnuAddReach", "Add &Reach", [this] { AddElementOfKind(kReach); });
    add(edit, "mnuAddBifurcationPoint", "Add &Bifurcation Point",
        [this] { AddElementOfKind(kBifurcationPoint); });
    edit->addSeparator();
    QAction* del = add(edit, "mnuDeleteSelected", "Delete &Selected", [this] { DeleteSelected(); });
    // The shortcut is limited to this window and its children, so Delete pressed in another child
    // window leaves the network alone.
    del->setShortcut(QKeySequence::Delete);
    del->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Puts the action on the window itself as well as in the menu, because the shortcut's context
    // is judged from the widgets that hold the action. With the focus in the picture, a child of
    // this window, the key then works.
    addAction(del);
    add(edit, "mnuDeleteAll", "Delete &All", [this] { DeleteAll(); });
    add(edit, "mnuUndo", "&Undo", [this] { Undo(); });
    edit->addSeparator();
    add(edit, "mnuEditElement", "&Edit Element", [this] { EditElement(); });
    edit->addSeparator();
    add(edit, "mnuCopyElement", "&Copy Element", [this] { CopyElement(); });
    add(edit, "mnuPasteElement", "&Paste Element", [this] { PasteElement(); });
    add(edit, "mnuImportElement", "&Import Element", [this] { ImportElement(); });
    edit->addSeparator();
    add(edit, "mnuExpandElements", "E&xpand Element", [this] { ExpandElement(); });
    add(edit, "mnuCollapseElements", "C&ollapse Elements", [this] { CollapseElements(); });
    edit->addSeparator();
    add(edit, "mnuCopyToClipboard", "Copy To Clipboard", [this] { CopyToClipboard(); });

    QMenu* options = menus_->addMenu("&Options");
    options->menuAction()->setObjectName("mnuOptions");
    add(options, "mnuSpecifyColors", "Specify &Colors", [this] { SpecifyColors(); });
    options->addSeparator();
    QAction* down = add(options, "mnuAddDownstream", "Add Elements &Downstream",
                        [this] { SetAddDirection(false); });
    QAction* up =
        add(options, "mnuAddUpstream", "Add Elements &Upstream", [this] { SetAddDirection(true); });
    down->setCheckable(true);
    up->setCheckable(true);
    // The two entries act as a pair: one is checked exactly when the other is not. They start from
    // the direction stored in the network, and SetAddDirection keeps them opposite afterwards.
    up->setChecked(session_.network.AddUpstream);
    down->setChecked(!session_.network.AddUpstream);

    QMenu* window = menus_->addMenu("&Window");
    window->menuAction()->setObjectName("mnuWindow");
    add(window, "mnuCascade", "&Cascade",
        [this] { ArrangeChildWindows(area_, Arrangement::Cascade); });
    add(window, "mnuTileHorizontal", "Tile &Horizontal",
        [this] { ArrangeChildWindows(area_, Arrangement::TileHorizontal); });
    add(window, "mnuTileVertical", "Tile &Vertical",
        [this] { ArrangeChildWindows(area_, Arrangement::TileVertical); });
    window->addSeparator();
    add(window, "mnuRestore", "&Restore", [this] { RestoreWindow(); });

    QAction* help = menus_->addAction("&Help");
    help->setObjectName("mnuHelp");
    connect(help, &QAction::triggered, this,
            [this] { session_.help().ShowTopic("html/korv6fmr.htm"); });
}

void SchematicWindow::BuildToolBar() {
    for (const ToolButton& b : kToolButtons) {
        const QString key = b.key;
        if (key == "Space") {
            toolBar_->addSeparator();
            continue;
        }
        QAction* a = toolBar_->addAction(ToolBarIcon(key), b.tooltip);
        a->setObjectName(key);
        a->setToolTip(b.tooltip);
        // The key is captured by value, since the loop's string is gone by the time the button is
        // clicked.
        connect(a, &QAction::triggered, this, [this, key] { ToolBarButton(key); });
    }
}

// Builds both forms of the result entries: submenus with one entry per run, and single "View"
// entries. PopUpViewMenu chooses between them each time the menu opens. The menu is not attached
// to the menu bar and is reached through the picture.
void SchematicWindow::BuildViewMenu() {
    viewMenu_ = new QMenu("&View", this);
    viewMenu_->setObjectName("mnuView");
    QMenu* runs = viewMenu_->addMenu("&Hydrographs");
    runs->menuAction()->setObjectName("mnuHydrographs");
    QAction* viewHydro = viewMenu_->addAction("View &Hydrographs");
    viewHydro->setObjectName("mnuViewHydrograph");
    connect(viewHydro, &QAction::triggered, this, [this] { ViewHydrographs(); });
    QMenu* outs = viewMenu_->addMenu("&Output");
    outs->menuAction()->setObjectName("mnuOutput");
    QAction* viewOut = viewMenu_->addAction("View &Output");
    viewOut->setObjectName("mnuViewOutput");
    connect(viewOut, &QAction::triggered, this, [this] { ViewOutput(); });
    QMenu* graphs = viewMenu_->addMenu("&Graphs");
    graphs->menuAction()->setObjectName("mnuGraphs");
    for (int j = 0; j < RunEntries::kRuns; ++j) {
        // "Run", "Out" and "Graph" are placeholders, replaced from the network's captions by
        // UpdateRunEntries before the menu pops up. The index j captured below is the run number
        // handed to the handlers, from 0 to kRuns - 1.
        runActions_[static_cast<std::size_t>(j)] = runs->addAction("Run");
        runActions_[static_cast<std::size_t>(j)]->setObjectName(Indexed("mnuRun", j));
        connect(runActions_[static_cast<std::size_t>(j)], &QAction::triggered, this,
                [this, j] { RunHydrographs(j); });
        outActions_[static_cast<std::size_t>(j)] = outs->addAction("Out");
        outActions_[static_cast<std::size_t>(j)]->setObjectName(Indexed("mnuOut", j));
        connect(outActions_[static_cast<std::size_t>(j)], &QAction::triggered, this,
                [this, j] { RunOutput(j); });
        graphActions_[static_cast<std::size_t>(j)] = graphs->addAction("Graph");
        graphActions_[static_cast<std::size_t>(j)]->setObjectName(Indexed("mnuGraph", j));
        connect(graphActions_[static_cast<std::size_t>(j)], &QAction::triggered, this,
                [this, j] { RunGraphs(j); });
    }
    QAction* edit = viewMenu_->addAction("&Edit Element");
    edit->setObjectName("mnuViewEditElement");
    connect(edit, &QAction::triggered, this, [this] { EditElement(); });
    QAction* import = viewMenu_->addAction("&Import Element");
    import->setObjectName("mnuViewImportElement");
    connect(import, &QAction::triggered, this, [this] { ImportElement(); });
    QAction* table = viewMenu_->addAction("&KORVA Control File");
    table->setObjectName("mnuTable");
    connect(table, &QAction::triggered, this, [this] { ShowControlFileText(); });
}

// Creates the window on first use and returns the same one afterwards. Code that merely wants to
// know whether output is open tests output_ instead, so that asking does not create it.
ControlFileWindow* SchematicWindow::OutputWindow() {
    if (!output_) output_ = new ControlFileWindow(session_, area_);
    return output_;
}

void SchematicWindow::KeepRawText() {
    // With no output window yet there is no raw text to keep, and none is created for the purpose.
    if (output_) output_->Model().KeepRawText(session_);
}

ImportElementDialog* SchematicWindow::ImportDialog() {
    // Made on first use and reused. The callback lets the dialog bring the schematic back.
    if (!import_) import_ = new ImportElementDialog(session_, area_, [this] { ShowWindow(); });
    return import_;
}

void SchematicWindow::ShowWindow() {
    // The schematic enters the list of screens on its first showing, and the flag keeps later
    // showings from entering it again.
    if (!registered_) {
        registered_ = true;
        session_.goTo.RegisterScreen(kSchematicItem, kSchematicCaption);
    }
    ShowInAreaState(sub_);
    // Activating a sub-window that is already active raises no signal, so Activated is called
    // directly in that case. In the other case the signal connected in the constructor brings it
    // about; calling it here as well would do the work twice.
    if (area_->activeSubWindow() == sub_) {
        Activated();
    } else {
        area_->setActiveSubWindow(sub_);
    }
}

void SchematicWindow::HideWindow() {
    HideForm(sub_);
}

// Brings the picture up to date whenever the schematic comes to the front. Offsets are computed
// from the root before the picture is scaled, and the repaint comes last so that it shows the
// result of both. An empty network has no root to start from, hence the count test.
void SchematicWindow::Activated() {
    ElementTree& tree = session_.network;
    if (tree.NumImages > 0) tree.ComputeOffsets(tree.RootIndex);
    tree.view.ScalePicture();
    session_.goTo.ShowSchematicLevelScreens();
    session_.goTo.SetCurrentScreen(kSchematicItem);
    Refresh();
}

void SchematicWindow::Refresh() {
    picture_->UpdateCursor();
    picture_->update();
    SyncScrollBars();
}

namespace {

// A scroll bar over a range of picture units, in the picture's pixels at its scale.
void SetBar(QScrollBar& bar, const ScrollRange& range, double pixelsPerUnit) {
    // Setting the range or the value would otherwise emit valueChanged and call Scrolled, which
    // would move the view while it is merely being mirrored.
    const QSignalBlocker quiet(&bar);
    const auto px = [pixelsPerUnit](double units) {
        return static_cast<int>(std::lround(units * pixelsPerUnit));
    };
    const int page = std::max(1, px(range.page));
    // The top value is one page short of the end, because the value marks the leading edge of the
    // visible part. With low 0, high 200, page 50 and 2 pixels per unit, the page is 100 and the
    // bar runs from 0 to 300. The inner maximum keeps the range from turning negative when the
    // page is larger than the whole span.
    bar.setRange(px(range.low), std::max(px(range.low), px(range.high) - page));
    bar.setPageStep(page);
    bar.setSingleStep(std::max(1, page / 10));
    bar.setValue(px(range.value));
    bar.setVisible(range.needed);
}

}  // namespace

// Computes pixels per unit separately for each axis from the view's scale rectangle. A rectangle
// without width or height would mean dividing by zero, so the bars then stay as they are.
void SchematicWindow::SyncScrollBars() {
    const SchematicView& v = session_.network.view;
    const double width = v.ScaleRight - v.ScaleLeft;
    const double height = v.ScaleBottom - v.ScaleTop;
    if (width <= 0 || height <= 0) return;
    SetBar(*across_, v.HorizontalRange(session_.network), v.PictureWidthPx / width);
    SetBar(*down_, v.VerticalRange(session_.network), v.PictureHeightPx / height);
}

void SchematicWindow::Scrolled(Qt::Orientation axis) {
    SchematicView& v = session_.network.view;
    const double width = v.ScaleRight - v.ScaleLeft;
    const double height = v.ScaleBottom - v.ScaleTop;
    if (width <= 0 || height <= 0 || v.PictureWidthPx <= 0 || v.PictureHeightPx <= 0) return;
    if (axis == Qt::Horizontal) {
        // Undoes the conversion of SetBar, from pixels back to units: with 100 units across 400
        // pixels, a bar value of 80 scrolls to 20.
        v.ScrollToLeft(across_->value() * width / v.PictureWidthPx);
    } else {
        v.ScrollToTop(down_->value() * height / v.PictureHeightPx);
    }
    picture_->update();
    // Ranges are asked for again after the move, as they are computed from the view that has just
    // changed.
    SyncScrollBars();
}

void SchematicWindow::AfterCommand() {
    Refresh();
}

void SchematicWindow::SetAddDirection(bool upstream) {
    session_.network.AddUpstream = upstream;
    // Both marks are set every time, because a click toggles a checkable entry by itself: choosing
    // the one already checked would leave neither checked. Setting a mark in code does not emit
    // triggered, so this does not call itself.
    Action("mnuAddUpstream")->setChecked(upstream);
    Action("mnuAddDownstream")->setChecked(!upstream);
}

void SchematicWindow::AddElementOfKind(int kind) {
    // The qualified name reaches the network command rather than a member of this window; for the
    // commands below that share their method's name, leaving it out would make the method call
    // itself.
    korva::AddElement(session_, kind);
    AfterCommand();
}

void SchematicWindow::DeleteSelected() {
    korva::DeleteSelected(session_);
    AfterCommand();
}

void SchematicWindow::DeleteAll() {
    korva::DeleteAll(session_);
    AfterCommand();
}

void SchematicWindow::Undo() {
    korva::Undo(session_);
    AfterCommand();
}

void SchematicWindow::CollapseElements() {
    korva::CollapseElements(session_);
    AfterCommand();
}

void SchematicWindow::ExpandElement() {
    korva::ExpandElement(session_);
    AfterCommand();
}

void SchematicWindow::CopyElement() {
    korva::CopyElement(session_);
    AfterCommand();
}

void SchematicWindow::PasteElement() {
    korva::PasteElement(session_);
    AfterCommand();
}

void SchematicWindow::ImportElement() {
    ElementTree& tree = session_.network;
    if (!tree.IsLive(tree.CurrIndex)) return;
    const int target = ImportTargetKind(session_);
    // Relies on the kinds from kStructure to kReach being consecutive numbers; a target outside
    // that span gets the warning instead of the dialog.
    if (target >= kStructure && target <= kReach) {
        ImportDialog()->Start(target);
    } else {
        session_.messages().Warn("Import Error", "Invalid import element");
    }
}

// Leaves the schematic for the first data screen of the current element. The kind and the records
// are put in place before that screen is shown, and the progress strip covers the loading. Without
// a live current element nothing happens.
void SchematicWindow::EditElement() {
    ElementTree& tree = session_.network;
    const int slot = tree.CurrIndex;
    if (!tree.IsLive(slot)) return;
    const int kind = tree.TypeOfImage(slot);
    // A kind whose screens are not part of the program yet opens nothing; its record text
    // stays as it is.
    if (!HandlersOf(kind).reader) return;
    session_.elements.CurrentElementType = kind;
    ProgressService& strip = session_.progress();
    strip.Show();
    HideWindow();
    session_.goTo.HideOtherScreens(kSchematicItem);
    LoadElementRecords(session_, slot, kind);
    strip.Hide();
    // The schematic was hidden before loading, so if the host cannot show the element's screen it
    // has to come back, or the user would be left without either.
    if (!host_.TryShowScreen(FirstScreenOf(kind))) ShowWindow();
}

// With results on view, a double click shows those of the chosen element instead of opening its
// screens. Hydrographs and output are handled independently, so both are renewed if both are open.
// The root element gets the entry of run 0, another element its own view.
void SchematicWindow::IconDoubleClicked() {
    const bool outputShown = output_ && output_->IsShown();
    PlotWindows* plots = PlotWindowsOf(host_);
    const bool hydroShown = plots && plots->HydrographsShown();
    // Being true implies that plots is not null, which the unloading further down depends on.
    const bool graphOpen = plots && plots->ResultGraphs();
    if (!outputShown && !hydroShown && !graphOpen) {
        EditElement();
        return;
    }
    const ElementTree& tree = session_.network;
    bool handled = false;
    if (hydroShown) {
        if (tree.CurrIndex == tree.RootIndex) {
            RunHydrographs(0);
        } else {
            ViewHydrographs();
        }
        handled = true;
    }
    if (outputShown) {
        if (tree.CurrIndex == tree.RootIndex) {
            RunOutput(0);
        } else {
            ViewOutput();
        }
        handled = true;
    }
    // The result graphs are of the whole run: they go, and the element opens as usual.
    if (graphOpen) plots->UnloadResultGraphs();
    // Reached with nothing handled when only the result graphs were open. If hydrographs or output
    // were renewed, the element's screens stay closed.
    if (!handled) EditElement();
}

void SchematicWindow::ShowControlFileText() {
    if (!session_.network.IsLive(session_.network.CurrIndex)) return;
    OutputWindow()->ShowRawText(session_.network.CurrIndex);
}

void SchematicWindow::PreviousScreen() {
    // The target is shown first; if that fails, the schematic stays up and the output window keeps
    // its text.
    if (!host_.TryShowScreen("frmGlobalData")) return;
    HideWindow();
    // Raw record text that was edited goes back into its element before the window closes.
    if (output_) output_->Model().Exit(session_);
    // The flag is raised just around the unloading. It is the same one eventFilter tests, so
    // leaving it set would let the schematic's close box really close the window.
    session_.project.UnloadingForms = true;
    if (output_) output_->Unload();
    session_.project.UnloadingForms = false;
}

void SchematicWindow::HomeScreen() {
    if (host_.TryShowScreen("frmKorva")) HideWindow();
}

void SchematicWindow::SpecifyColors() {
    // The colour-list editor shows the schematic again when it is left.
    if (OpenColorEditor(host_, session_, "frmTopoModel")) HideWindow();
}

void SchematicWindow::CopyToClipboard() { CopyPictureToClipboard(session_.clipboard(), picture_); }

void SchematicWindow::RestoreWindow() {
    // Ends a maximized or minimized state first, so that the size and position that follow apply
    // to the normal window.
    sub_->showNormal();
    sub_->resize(DataEntryView::Px(DataEntryView::kChildFormWidth),
                 DataEntryView::Px(DataEntryView::kChildFormHeight));
    sub_->move(0, 0);
}

// The branches for view tools only change the view's state. The refresh at the end is what makes
// the new cursor, the picture and the scroll bars show it.
void SchematicWindow::ToolBarButton(const QString& key) {
    SchematicView& view = session_.network.view;
    if (key == "Structure") {
        AddElementOfKind(kStructure);
    } else if (key == "Watershed") {
        AddElementOfKind(kSubwatershed);
    } else if (key == "Reach") {
        AddElementOfKind(kReach);
    } else if (key == "Junction") {
        AddElementOfKind(kBifurcationPoint);
    } else if (key == "Frame") {
        view.Frame(session_.network);
    } else if (key == "ZoomIn") {
        view.ZoomInButton();
    } else if (key == "ZoomOut") {
        view.ZoomOutButton();
    } else if (key == "Drag") {
        view.DragButton();
    } else if (key == "Pan") {
        view.PanButton();
    } else if (key == "Collapse") {
        CollapseElements();
    } else if (key == "Expand") {
        ExpandElement();
    } else if (key == "Pointer") {
        view.PointerButton();
    }
    Refresh();
}

// The run number indexes the caption array directly, so it must lie between 0 and kRuns - 1.
// Without plot windows the call does nothing.
void SchematicWindow::RunHydrographs(int run) {
    if (PlotWindows* plots = PlotWindowsOf(host_))
        plots->ShowRunHydrographs(run, session_.network.runs.RunCaption[static_cast<std::size_t>(run)]);
}

void SchematicWindow::RunOutput(int run) {
    ControlFileWindow* window = OutputWindow();
    // The run is stored in the window's model before the listing is shown. ViewOutput leaves the
    // stored number as it was.
    window->Model().runNumber = run;
    const int slot = session_.network.CurrIndex;
    window->ShowListing(ElementListingPath(session_, slot), slot);
}

void SchematicWindow::RunGraphs(int run) {
    if (PlotWindows* plots = PlotWindowsOf(host_)) plots->ShowRunGraphs(GraphFileOfRun(session_, run));
}

void SchematicWindow::ViewHydrographs() {
    if (PlotWindows* plots = PlotWindowsOf(host_)) plots->ViewHydrographs();
}

void SchematicWindow::ViewOutput() {
    const int slot = session_.network.CurrIndex;
    OutputWindow()->ShowListing(ElementListingPath(session_, slot), slot);
}

void SchematicWindow::UpdateRunEntries() {
    const RunEntries& runs = session_.network.runs;
    for (int j = 0; j < RunEntries::kRuns; ++j) {
        const auto at = static_cast<std::size_t>(j);
        runActions_[at]->setText(ToQ(runs.RunCaption[at]));
        outActions_[at]->setText(ToQ(runs.OutCaption[at]));
        graphActions_[at]->setText(ToQ(runs.GraphCaption[at]));
        // One visibility flag per run governs its entry in all three submenus, so they show or
        // hide together.
        runActions_[at]->setVisible(runs.Visible[at]);
        outActions_[at]->setVisible(runs.Visible[at]);
        graphActions_[at]->setVisible(runs.Visible[at]);
    }
}

// The root element offers the submenus by run, any other element the single entries; the two sets
// are never visible together. Selection happens in the picture before its signal leads here, so
// CurrIndex is already the clicked element.
void SchematicWindow::PopUpViewMenu(const QPoint& globalPos) {
    const ElementTree& tree = session_.network;
    const bool outlet = tree.CurrIndex == tree.RootIndex;
    Action("mnuHydrographs")->setVisible(outlet);
    Action("mnuOutput")->setVisible(outlet);
    Action("mnuGraphs")->setVisible(outlet);
    Action("mnuViewHydrograph")->setVisible(!outlet);
    Action("mnuViewOutput")->setVisible(!outlet);
    UpdateRunEntries();
    viewMenu_->popup(globalPos);
}

bool SchematicWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event comes first: while the sub-window is destroyed its events still pass here,
    // and it is no longer a sub-window to compare with.
    if (event->type() == QEvent::Close && watched == sub_ && !session_.project.UnloadingForms) {
        // The schematic is never closed by the user: its close box goes back a screen.
        event->ignore();
        PreviousScreen();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace korva
