/*
 * Builds a two-page form whose fields are created at a common spot and then moved to where the
 * model wants them. The constructor makes the tabs, the two page frames and their controls, and
 * sets an explicit Tab order. PickTab passes the chosen page to the model and renders. AfterRender
 * then reads the model's places and moves the named widgets, so positions follow the model and not
 * the constructor.
 */
#include "screens/structure/PSConduitView.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "screens/structure/PSConduitScreen.h"

namespace korva {

namespace {

// The cast is unchecked: the view must be built with a PSConduitScreen.
PSConduitScreen& Conduit(ScreenModel& model) { return static_cast<PSConduitScreen&>(model); }

// The two lists decide which page owns a box. Their order is only the order of creation; the Tab
// order is set separately at the end of the constructor.
const char* kInletBoxes[] = {"txtPrincipalCrest", "txtWeirLength",  "txtEntranceLoss",     "txtHighStage",
                             "txtLowStage",       "txtOrificeHeight", "txtOrificeWidth",   "txtElevationOfCrest",
                             "txtDiameterOfConduitHood", "txtWeirCoef", "txtEntranceCoefficient"};
const char* kConduitBoxes[] = {"txtNumOfConduit", "txtLengthOfConduit", "txtDiameterOfConduit", "txtManning",
                               "txtHGL",          "txtWidth",           "txtHeight",            "txtHorizInToBen",
                               "txtElevationOfBend", "txtHorizBenToOut", "txtElevationOfOutlet"};

}  // namespace

PSConduitView::PSConduitView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    const char* tabs[] = {"tabInlet", "tabConduit"};
    for (int t = 0; t < 2; ++t) AddTab(tabs[t], 120 + t * 1800, 120, 1800, 345, [this, t] { PickTab(t); });
    // Both pages fill the same rectangle, so they are meant to be seen one at a time.
    QGroupBox* inlet = AddFrame("Frame1", 120, 420, 7575, 4500);
    QGroupBox* conduit = AddFrame("Frame2", 120, 420, 7575, 4500);
    // Labels 1 to 11 belong to the inlet page and 12 to 22 to the conduit page, matching the
    // eleven boxes in each list. The position given here is provisional, but the size stays, since
    // AfterRender only moves widgets.
    for (int i = 1; i <= 11; ++i) AddLabel(PSConduitScreen::LabelName(i), 600, 360, 3300, 375, inlet);
    for (int i = 12; i <= 22; ++i) AddLabel(PSConduitScreen::LabelName(i), 600, 360, 3300, 375, conduit);
    for (const char* box : kInletBoxes) AddTextBox(box, 3960, 360, 975, 375, inlet);
    for (const char* box : kConduitBoxes) AddTextBox(box, 3960, 360, 975, 375, conduit);
    AddLabel("lblUnit", 2800, 360, 900, 375, inlet);
    for (const char* o : {"optElevation", "optInches", "optAcreFeet"}) AddOption(o, 5720, 240, 1500, 240, inlet);
    QGroupBox* pipe = AddFrame("Frame3", 5150, 660, 2200, 1080, conduit);
    AddOption("optBendInPipe", 120, 300, 1900, 300, pipe);
    AddOption("optStraightPipe", 120, 660, 1900, 300, pipe);
    FinishWithButtonRow();
    // The tab strip comes last, as one Tab stop.
    SetTabOrder({"txtPrincipalCrest",
                 "optElevation",
                 "optInches",
                 "optAcreFeet",
                 "txtWeirLength",
                 "txtEntranceLoss",
                 "txtHighStage",
                 "txtLowStage",
                 "txtOrificeHeight",
                 "txtElevationOfCrest",
                 "txtDiameterOfConduitHood",
                 "txtWeirCoef",
                 "txtEntranceCoefficient",
                 "txtOrificeWidth",
                 "txtNumOfConduit",
                 "txtLengthOfConduit",
                 "txtDiameterOfConduit",
                 "txtManning",
                 "txtHGL",
                 "txtWidth",
                 "txtHorizInToBen",
                 "txtElevationOfBend",
                 "txtHorizBenToOut",
                 "txtElevationOfOutlet",
                 "txtHeight",
                 "optBendInPipe",
                 "optStraightPipe",
                 "cmdNext",
                 "cmdPrevious",
                 "cmdHome",
                 "cmdHelp",
                 "tabInlet",
                 "tabConduit"});
}

// The model must know the new page before Render runs, because the render draws from the model.
void PSConduitView::PickTab(int tab) {
    if (Detached()) return;
    Conduit(Model()).SelectTab(tab);
    Render();
}

// Places are pairs of left and top in twips, converted to pixels and taken relative to the
// widget's parent frame. A widget without an entry stays where it was.
void PSConduitView::AfterRender() {
    if (Detached()) return;
    for (const auto& [name, place] : Conduit(Model()).places) {
        QWidget* w = Widget(name);
        // A name in the layout with no widget on this form is skipped.
        if (!w) continue;
        const QPoint at(Px(place.first), Px(place.second));
        // Widgets already in place are left alone, which spares needless moves on repeated
        // renders.
        if (w->pos() != at) w->move(at);
    }
}

}  // namespace korva
