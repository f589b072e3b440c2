/*
 * Lays out the material screen at fixed places in twips and keeps it in step with its screen
 * model. A material button or Plot changes the model first; Render then brings the controls up to
 * date and RefreshGrids the point table. The table edits the same model through the screen's own
 * editing object. The plot windows are looked up afresh at each use, since there may be none.
 */
#include "screens/auxspillway/AuxMaterialView.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ScreenHost.h"
#include "plots/PlotWindows.h"
#include "screens/GridCellEditor.h"
#include "screens/auxspillway/AuxMaterialScreen.h"

namespace korva {

AuxMaterialView::AuxMaterialView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    AuxMaterialScreen& screen = Materials();
    QGroupBox* top = AddFrame("Frame1", 120, 0, 7575, 675);
    AddLabel("Label5", 240, 270, 1200, 255, top);
    QLabel* number = AddLabel("lblNo", 1440, 225, 615, 315, top);
    number->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    number->setAlignment(Qt::AlignCenter);
    AddLabel("Label6", 2520, 270, 1100, 255, top);
    AddTextBox("txtDescript", 3720, 240, 1695, 285, top);
    QGroupBox* left = AddFrame("Frame2", 120, 720, 3255, 2055);
    AddLabel("Label1", 120, 390, 1900, 255, left);
    AddTextBox("txtPlastic", 2040, 360, 1095, 285, left);
    AddLabel("Label2", 120, 870, 1900, 255, left);
    AddTextBox("txtDry", 2040, 840, 1095, 285, left);
    AddLabel("Label3", 120, 1350, 1900, 255, left);
    AddTextBox("txtHead", 2040, 1320, 1095, 285, left);
    QGroupBox* right = AddFrame("Frame3", 3480, 720, 4215, 1095);
    AddOption("optPercent", 120, 270, 2700, 285, right);
    AddTextBox("txtPercent", 2880, 270, 1215, 285, right);
    AddOption("optDetach", 120, 690, 2700, 285, right);
    AddTextBox("txtDetach", 2880, 690, 1215, 285, right);
    QGroupBox* diameter = AddFrame("Frame4", 3480, 1920, 4215, 855);
    AddLabel("Label4", 120, 390, 2700, 255, diameter);
    AddTextBox("txtRepresent", 2880, 360, 1215, 285, diameter);
    QGroupBox* grid = AddFrame("grdTable", 120, 2880, 7575, 1420);
    // PlaceGridBeforeNext would not do here, because Enter past the end goes to the next material
    // first.
    table_ = PlaceGrid(grid, screen, "grdTable", screen.editing);
    table_->SetScrollsSideways(true);
    connect(table_, &GridCellEditor::focusNextRequested, this, [this] {
        // The view's Next button is the fallback for when the material button cannot take the
        // focus.
        if (!FocusControl("cmdNextMaterial")) FocusControl("cmdNext");
    });
    MaterialButton("cmdPreMaterial", 120, &AuxMaterialScreen::PreviousMaterial);
    MaterialButton("cmdNextMaterial", 1680, &AuxMaterialScreen::NextMaterial);
    MaterialButton("cmdAddMaterial", 3240, &AuxMaterialScreen::AddMaterial);
    MaterialButton("cmdInsertMaterial", 4800, &AuxMaterialScreen::InsertMaterial);
    MaterialButton("cmdDeleteMaterial", 6360, &AuxMaterialScreen::DeleteMaterial);
    FinishGridScreen(table_, ShiftItems("&Insert Column", "&Delete Column"));
}

AuxMaterialScreen& AuxMaterialView::Materials() { return static_cast<AuxMaterialScreen&>(Model()); }

// The action returns the name of the control to focus, or an empty string to leave the focus
// alone.
void AuxMaterialView::MaterialButton(const char* name, int x, std::string (AuxMaterialScreen::*action)()) {
    QPushButton* button = AddButton(name, x, 4440);
    // The captions are longer than those of the button row.
    QFont font = button->font();
    // The fractional size keeps small steps: 9 points become 8.1.
    font.setPointSizeF(font.pointSizeF() * 0.9);
    button->setFont(font);
    connect(button, &QPushButton::clicked, this, [this, action] {
        if (Detached()) return;
        const std::string focus = (Materials().*action)();
        // The returned name decides the focus here, so the one kept in the model is dropped before
        // Render.
        Materials().focusAfterRefusal.clear();
        Render();
        RefreshGrids();
        if (!focus.empty()) FocusControl(focus);
    });
}

void AuxMaterialView::PressPlot() {
    if (Detached()) return;
    Materials().Plot();
    Render();
    RefreshGrids();
    PlotWindows* plots = PlotWindowsOf(host());
    // Without plot windows the screen has still been redrawn, and dataOK stays as Plot left it.
    if (!plots) return;
    Materials().dataOK = plots->PlotMaterials();
    if (Materials().dataOK && !Detached()) host().HideScreen(AuxMaterialScreen::kFormName);
}

// Any other way of leaving keeps the material graph open.
void AuxMaterialView::Leaving(LeaveBy by) {
    if (by != LeaveBy::Previous) return;
    if (PlotWindows* plots = PlotWindowsOf(host())) plots->UnloadMaterialGraph();
}

void AuxMaterialView::RefreshGrids() {
    // The table is null until the constructor has placed it.
    if (Detached() || !table_) return;
    // The row titles take the room they need; every point column is 1100 twips wide.
    table_->SetColumnWidthTwips(0, 1500);
    // With six point columns the widths come to 1500 + 6 * 1100 = 8100 twips, more than the
    // frame's 7575, hence the sideways scrolling.
    for (int c = 1; c <= AuxMaterialScreen::kPoints; ++c) table_->SetColumnWidthTwips(c, 1100);
    table_->Refresh();
}

}  // namespace korva
