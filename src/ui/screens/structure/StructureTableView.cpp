/*
 * Shows the structure table with its menus and plot command, and supplies the dialog that asks
 * which of two exclusive columns to keep. The view lends that dialog to the model as the
 * chooseValue callback and takes it back on destruction. Column widths depend on whether the
 * model's table has six or five columns, so they are set again on construction, activation and
 * showing. Plotting goes ahead only if the model's table check passes.
 */
#include "screens/structure/StructureTableView.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "app/ScreenHost.h"
#include "screens/GridCellEditor.h"
#include "screens/structure/StructureTableScreen.h"
#include "plots/PlotWindows.h"

namespace korva {

namespace {

StructureTableScreen& TableScreen(ScreenModel& model) { return static_cast<StructureTableScreen&>(model); }

// Lets the free function below use the view's twips-to-pixels conversion by its short name.
int Px(int twips) { return DataEntryView::Px(twips); }

}  // namespace

// Runs modally and returns only after the dialog closes. Storage is returned only when OK was
// pressed with that button checked; cancelling gives the surface area even if storage was picked.
std::string ChooseTableValue(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle("Choose Value");
    dialog.setModal(true);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The dialog takes the size of a data-entry screen, at the top left corner of the screen
    // the program is on, its frame in the middle.
    dialog.setFixedSize(DataEntryView::ScreenSize());
    // Without a parent there is no screen to ask, and the dialog keeps its default position.
    if (const QScreen* screen = parent ? parent->screen() : nullptr)
        dialog.move(screen->availableGeometry().topLeft());
    auto* frame = new QGroupBox(&dialog);
    const QSize frameSize(Px(5400), Px(2760));
    frame->setGeometry(QRect(QPoint((dialog.width() - frameSize.width()) / 2,
                                    (dialog.height() - frameSize.height()) / 2),
                             frameSize));
    auto* label = new QLabel(
        "Surface Area values and Storage Volume values are mutually exclusive.  Please select which "
        "column should be saved:",
        frame);
    label->setWordWrap(true);
    label->setGeometry(Px(240), Px(240), Px(4920), Px(840));
    auto* surface = new QRadioButton("Surface Area column", frame);
    surface->setGeometry(Px(480), Px(1200), Px(3600), Px(300));
    auto* storage = new QRadioButton("Storage Volume column", frame);
    storage->setGeometry(Px(480), Px(1620), Px(3600), Px(300));
    for (QRadioButton* b : {surface, storage}) b->setStyleSheet("color: rgb(0, 0, 192);");
    surface->setChecked(true);
    auto* ok = new QPushButton("&OK", frame);
    ok->setGeometry(Px(2040), Px(2160), Px(1335), Px(375));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    if (dialog.exec() == QDialog::Accepted && storage->isChecked()) return "storage";
    return "surface";
}

StructureTableView::StructureTableView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    StructureTableScreen& screen = TableScreen(Model());
    AddLabel("Label1", 240, 150, 1215, 375);
    AddTextBox("txtStructureID", 1560, 120, 615);
    FitIdBox("txtStructureID");
    AddLabel("Label2", 240, 630, 615, 375);
    AddTextBox("txtTitle", 960, 600, 4695);
    QGroupBox* frame = AddFrame("Frame1", 238, 960, 7455, 3855);
    QGroupBox* grid = AddFrame("grdTable", 250, 240, 6940, 3495, frame);
    table_ = PlaceGridBeforeNext(this, grid, screen, "grdTable", screen.editing);
    table_->SetHeadingHeightTwips(480);
    AddButtonRow();
    FollowRefusals();

    // The callback captures this view, so it must not be called after the view is gone; the
    // destructor clears it.
    screen.chooseValue = [this] { return ChooseTableValue(this); };

    // The file actions hold a reference to the model, while the final callback lets the menu code
    // have the columns laid out again.
    menuBar_ = AddGridScreenMenuBar(this, table_, ShiftItems("&Insert Row", "Delete &Row"),
                                    {{"&Open", [&screen] { screen.OpenFile(); }},
                                     {"Save &As ...", [&screen] { screen.SaveAs(); }},
                                     {},
                                     {"&Import", [&screen] { screen.Import(); }},
                                     {"&Export", [&screen] { screen.Export(); }}},
                                    false, [this] { RefreshGrids(); });
    Finish();

    RefreshOnActivation([this] { RefreshGrids(); });
    RefreshGrids();
}

StructureTableView::~StructureTableView() {
    // The model may outlive its window: its dialog goes with the window.
    TableScreen(Model()).chooseValue = nullptr;
}

// Column 0 is narrow and the rest share one width. Six columns take 268 + 5 * 1270 = 6618 twips
// and five take 280 + 4 * 1597 = 6668, both inside the 6940 of the grid frame.
void StructureTableView::RefreshGrids() {
    if (Detached() || !table_) return;
    const bool six = TableScreen(Model()).SixColumns();
    table_->SetColumnWidthTwips(0, six ? 268 : 280);
    for (int c = 1; c < (six ? 6 : 5); ++c) table_->SetColumnWidthTwips(c, six ? 1270 : 1597);
    table_->Refresh();
}

void StructureTableView::showEvent(QShowEvent* event) {
    WatershedView::showEvent(event);
    // The zero timer puts the refresh off until control is back in the event loop, after the
    // showing is done. With this view as context, the call is dropped if the view is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { RefreshGrids(); });
}

void StructureTableView::PressPlot() {
    if (Detached()) return;
    // The check comes before the plot windows are looked up, so a table that fails it opens no
    // plot.
    if (!TableScreen(Model()).CheckStructureTable(StructureTableScreen::CheckVariant::Plot)) return;
    if (PlotWindows* plots = PlotWindowsOf(host())) plots->PlotStructureTable();
}

}  // namespace korva
