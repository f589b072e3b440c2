/*
 * Lays out the hydrograph table screen and connects its buttons and menus to
 * HydrographTableScreen, whose methods do the conversion and the file work. Two grids share one
 * place on the form, and TableInUse picks the one that the Edit menu works on from the value of
 * optConst. The Convert button and the File commands follow one path: run the model's method,
 * render the controls, then refresh both grids. The window title comes from the model's caption
 * and is read again after whatever may have changed the slot.
 */
#include "screens/watershed/HydrographTableView.h"

#include <QGroupBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "Session.h"
#include "app/ScreenHost.h"
#include "platform/QtServices.h"
#include "screens/GridCellEditor.h"
#include "screens/watershed/HydrographSelectDialog.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "plots/PlotWindows.h"

namespace korva {

namespace {

// The cast is unchecked, so the view must be built with a HydrographTableScreen as its model.
HydrographTableScreen& Hydrograph(ScreenModel& model) {
    return static_cast<HydrographTableScreen&>(model);
}

}  // namespace

HydrographTableView::HydrographTableView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    HydrographTableScreen& screen = Hydrograph(Model());
    QGroupBox* title = AddFrame("Frame1", 120, 0, 7575, 735);
    AddLabel("Label2", 240, 330, 600, 255, title);
    AddTextBox("txtTitle", 840, 300, 4800, 285, title);

    QGroupBox* time = AddFrame("Frame3", 120, 780, 4380, 4140);
    AddOption("optConst", 120, 330, 4020, 255, time);
    AddTextBox("txtConst", 480, 690, 1335, 285, time);
    AddOption("optVariable", 120, 1170, 4020, 255, time);
    AddLabel("Label3", 120, 1590, 1920, 255, time);
    AddTextBox("txtDesired", 2040, 1560, 1335, 285, time);
    QPushButton* convert = AddButton("cmdConvert", 120, 2040, 4140, 495, time);
    AddLabel("Label5", 120, 2910, 1920, 255, time);
    AddTextBox("txtQuickRet", 2040, 2880, 1335, 285, time);

    QGroupBox* tables = AddFrame("Frame2", 4620, 780, 3075, 4140);
    // Both table frames have the same position and size inside Frame2, so the two tables lie on
    // top of each other and are not meant to be seen together.
    QGroupBox* constantFrame = AddFrame("grdTable", 120, 240, 2835, 3780, tables);
    QGroupBox* variableFrame = AddFrame("varTable", 120, 240, 2835, 3780, tables);
    // Each grid works on its own editing state in the screen, so an edit in one table does not
    // disturb the state of the other.
    constant_ = PlaceGrid(constantFrame, screen, "grdTable", screen.constEditing);
    variable_ = PlaceGrid(variableFrame, screen, "varTable", screen.varEditing);
    for (GridCellEditor* table : {constant_, variable_}) {
        table->SetColumnWidthTwips(0, 1010);
        table->SetColumnWidthTwips(1, 1360);
    }

    connect(convert, &QPushButton::clicked, this, [this] {
        if (Detached()) return;
        HydrographTableScreen& s = Hydrograph(Model());
        s.Convert();
        Render();
        RefreshGrids();
        // The option is read after Convert has run, so the focus goes to the increment box that
        // matches what the model holds by then.
        FocusControl(s.Value("optConst") ? "txtConst" : "txtDesired");
    });

    AddButtonRow();
    // Must follow AddButtonRow: the buttons are looked up by name, and one that does not exist yet
    // would be skipped without notice.
    FollowRefusals();
    // Qt runs slots in the order they were connected, so these come after the row's own action and
    // the refusal handling, and the caption read here is the one the press left behind.
    for (const char* name : {"cmdNext", "cmdPrevious", "cmdHome"}) {
        connect(static_cast<QPushButton*>(Widget(name)), &QPushButton::clicked, this, [this] {
            if (!Detached()) UpdateTitle();
        });
    }

    menuBar_ = new QMenuBar(this);
    QMenu* file = menuBar_->addMenu("&File");
    // Each action keeps its own copy of `run`, because the one passed in is gone when the
    // constructor ends. The model is fetched when the action is triggered, and the controls, grids
    // and title are brought up to date even if the command changed nothing.
    auto command = [this, file](const char* caption,
                                std::function<void(HydrographTableScreen&)> run) {
        QAction* action = file->addAction(caption);
        connect(action, &QAction::triggered, this, [this, run] {
            if (Detached()) return;
            run(Hydrograph(Model()));
            Render();
            RefreshGrids();
            UpdateTitle();
        });
        return action;
    };
    // Passed to the imports that may have to ask which hydrograph to take; it gives a zero-based
    // index, or nothing if the user closes the list.
    auto choose = [this](const std::vector<std::string>& entries) {
        return HydrographSelectDialog::Choose(entries, this);
    };
    open_ = command("&Open", [](HydrographTableScreen& s) { s.OpenFile(); });
    saveAs_ = command("Save &As", [](HydrographTableScreen& s) { s.SaveFileAs(); });
    file->addSeparator();
    command("Import KORVA", [choose](HydrographTableScreen& s) { s.ImportKorva(choose); });
    command("Import WinGX-71", [choose](HydrographTableScreen& s) { s.ImportGX71(choose); });
    command("Import Tab-delimited Text", [](HydrographTableScreen& s) { s.ImportTab(); });
    file->addSeparator();
    command("Export KORVA", [](HydrographTableScreen& s) { s.ExportKorva(); });
    command("Export Tab-delimited Text", [](HydrographTableScreen& s) { s.ExportTab(); });
    // The two enabled states are copied from the model each time the menu opens, so a change in
    // the model between two openings needs no signal of its own.
    connect(file, &QMenu::aboutToShow, this, [this] {
        if (Detached()) return;
        open_->setEnabled(Model().At("mnuOpen").enabled);
        saveAs_->setEnabled(Model().At("mnuSaveAs").enabled);
    });
    QMenu* edit = menuBar_->addMenu("&Edit");
    // The menu gets a function rather than a grid, because the table in use changes with the time
    // option.
    AddGridEditMenu(
        edit, this,
        WithClipboardItems(ShiftItems("&Insert Row", "&Delete Row")),
        [this] { return TableInUse(); });
    connect(menuBar_->addAction("&Help"), &QAction::triggered, this, [this] { PressHelp(); });
    AttachMenuBar(this, menuBar_);
    Finish();
    SetTabOrder(WithButtonRow({"txtTitle", "txtConst", "optConst", "optVariable", "grdTable",
                               "txtDesired", "cmdConvert", "varTable", "txtQuickRet"}));

    // Choosing a time option puts the focus into its increment box.
    connect(static_cast<QRadioButton*>(Widget("optConst")), &QRadioButton::clicked, this, [this] {
        if (!Detached()) FocusControl("txtConst");
    });
    connect(static_cast<QRadioButton*>(Widget("optVariable")), &QRadioButton::clicked, this,
            [this] {
                if (!Detached()) FocusControl("txtDesired");
            });
    for (GridCellEditor* table : {constant_, variable_})
        connect(table, &GridCellEditor::focusNextRequested, this,
                [this] { FocusControl("cmdNext"); });
    // The signal comes for whichever subwindow is activated, not just this one, so the title is
    // also renewed when the user moves to another screen. Without an MDI area there is nothing to
    // follow.
    if (QMdiArea* area = host.area())
        connect(area, &QMdiArea::subWindowActivated, this, [this] {
            if (!Detached()) UpdateTitle();
        });
}

// Gives null once the view is detached, so callers must allow for that. The const_cast is there to
// reach Model() from a const method.
GridCellEditor* HydrographTableView::TableInUse() const {
    if (Detached()) return nullptr;
    return Hydrograph(const_cast<HydrographTableView*>(this)->Model()).Value("optConst")
               ? constant_
               : variable_;
}

// Refreshes both tables, not just the one in use, since a conversion or an import may have touched
// either.
void HydrographTableView::RefreshGrids() {
    if (Detached()) return;
    if (constant_) constant_->Refresh();
    if (variable_) variable_->Refresh();
}

// Sets the caption on the view and on its parent window. The parent is tested because the view may
// not have been placed in a window yet.
void HydrographTableView::UpdateTitle() {
    if (Detached()) return;
    const QString caption = ToQ(std::string(Model().Caption()));
    setWindowTitle(caption);
    if (parentWidget()) parentWidget()->setWindowTitle(caption);
}

// The view has its window by the time it is shown, so the caption reaches the window's title here.
void HydrographTableView::showEvent(QShowEvent* event) {
    WatershedView::showEvent(event);
    UpdateTitle();
}

void HydrographTableView::PressPlot() {
    if (Detached()) return;
    if (PlotWindows* plots = PlotWindowsOf(host())) plots->PlotTable(TablePlotKind::Hydrograph);
}

}  // namespace korva
