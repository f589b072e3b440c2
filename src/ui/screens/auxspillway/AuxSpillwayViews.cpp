/*
 * Builds five auxiliary spillway screens by placing named controls in frames, with coordinates in
 * twips counted from the enclosing frame. The constructors only lay out; the names tie the
 * controls to the screen model, which holds the values and rules, so a renamed control loses its
 * link. Beyond layout, the crest screen passes tab picks and keys in its crest-length list to the
 * model and then renders again, and the inlet template screen asks the plot windows for its plot.
 */
#include "screens/auxspillway/AuxSpillwayViews.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include "plots/PlotWindows.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/AuxCrossScreen.h"

namespace korva {

namespace {

// The height of the crest screen's tab strip, in twips: the tab pages lie below it, and the
// form's places inside the tab control are counted from the control's top.
constexpr int kTabStrip = 345;

// A fixed value of a template (point 1, the depth of point 2): a grey bordered label.
QLabel* FixedValue(QLabel* label) {
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setStyleSheet("QLabel { background: #d4d4d4; padding-left: 2px; }");
    return label;
}

// A letter label beside a roughness box: small, bordered, the letter centred.
void LetterLabel(QLabel* label) {
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

AuxCrestView::AuxCrestView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    // The tab callbacks below hold this reference and no share in the model, so the model must
    // outlive them.
    auto& crest = static_cast<AuxCrestScreen&>(Model());
    AddTab("tabOptions", 120, 240, 1500, kTabStrip, [&crest] { crest.PickTab(AuxCrestScreen::kOptionsTab); });
    AddTab("tabCrest", 1620, 240, 1500, kTabStrip, [&crest] { crest.PickTab(AuxCrestScreen::kCrestTab); });
    // The pages start at 240 + 345 = 585 and are 4455 - 345 = 4110 high, so they end at 4695, just
    // where the whole tab control would end.
    const int top = 240 + kTabStrip;
    const int height = 4455 - kTabStrip;
    // Turns a height counted from the top of the tab control into one counted from the top of a
    // page: in(480) is 135. Only direct children of a page need it; controls in inner frames count
    // from those frames.
    auto in = [](int y) { return y - kTabStrip; };

    QGroupBox* options = AddFrame("fraOptions", 120, top, 7575, height);
    QGroupBox* analysis = AddFrame("Frame5", 360, in(480), 6495, 2055, options);
    AddOption("optStabIntegrity", 600, 480, 2535, 255, analysis);
    AddOption("optStability", 600, 840, 2535, 255, analysis);
    AddOption("optPrecomput", 600, 1200, 3135, 255, analysis);
    AddOption("optNoAnalysis", 600, 1560, 3135, 255, analysis);
    AddCheckBox("chkBarrier", 3240, 480, 1815, 255, analysis);
    AddTextBox("txtBarrier", 5160, 480, 855, 285, analysis);
    QGroupBox* format = AddFrame("Frame4", 360, in(2640), 6495, 1335, options);
    AddOption("optTemplate", 600, 480, 2775, 255, format);
    AddOption("optDirect", 600, 840, 4575, 255, format);

    // This page covers exactly the same rectangle as fraOptions, so only one of the two may be
    // visible at a time. The tab callbacks leave that choice to the model.
    QGroupBox* crestPage = AddFrame("fraCrest", 120, top, 7575, height);
    QGroupBox* tieIn = AddFrame("Frame1", 720, in(480), 5535, 735, crestPage);
    AddLabel("Label1", 600, 240, 3375, 255, tieIn);
    AddTextBox("txtTieIn", 4080, 240, 975, 285, tieIn);
    QGroupBox* how = AddFrame("Frame2", 720, in(1320), 3855, 1695, crestPage);
    AddOption("Option1", 360, 480, 3375, 255, how);
    AddOption("Option2", 360, 840, 3135, 255, how);
    AddOption("Option4", 360, 1200, 3255, 255, how);
    // Sits on the same line as Option4, starting 270 twips further right, so it covers the place
    // of that option's text and leaves its button free.
    AddLabel("ASElevationLabel", 630, 1200, 3015, 255, how);
    QGroupBox* crests = AddFrame("Frame3", 720, in(3240), 5775, 855, crestPage);
    // Gives txtAux1 to txtAux4 at x = 360, 1680, 3000 and 4320; the last ends at 5535, inside the
    // frame's 5775.
    for (int i = 0; i < 4; ++i) AddTextBox("txtAux" + std::to_string(i + 1), 360 + 1320 * i, 360, 1215, 285, crests);
    QGroupBox* rating = AddFrame("Frame6", 4800, in(1320), 2295, 1935, crestPage);
    AddLabel("Label2", 240, 240, 1815, 255, rating);
    AddComboBox("comRetardance", 720, 600, 1335, 315, rating);
    AddLabel("Label3", 240, 1080, 1815, 255, rating);
    // eventFilter looks this list up by name, so the two spellings must stay the same.
    AddComboBox("comCrest", 720, 1440, 1335, 315, rating);
    FinishWithButtonRow();
}

// Takes over key presses in the crest-length list while the view is attached; other events go to
// the base filter unchanged.
bool AuxCrestView::eventFilter(QObject* watched, QEvent* event) {
    // Any key in the crest-length list moves on, after the list has taken it.
    if (!Detached() && event->type() == QEvent::KeyPress && watched == Widget("comCrest")) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab are left out so that they keep their usual way through the controls
        // instead of jumping where the model says.
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            // The base filter goes first, as it would for any other control. If it reports the key
            // as handled, the list must not receive it as well.
            const bool handled = WatershedView::eventFilter(watched, event);
            // The key is handed to the list directly, because returning true below keeps Qt from
            // delivering it. A direct call to event() does not pass through event filters, so this
            // function is not entered again.
            if (!handled) static_cast<QComboBox*>(watched)->event(event);
            // The model names the control to go to. Render runs before the focus moves, so that
            // the focus is asked for on the screen as the model now has it.
            const std::string next = static_cast<AuxCrestScreen&>(Model()).CrestListKey();
            Render();
            FocusControl(next);
            // Stops the normal delivery; otherwise the list would take the same key twice.
            return true;
        }
    }
    return WatershedView::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------

AuxCrossView::AuxCrossView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* single = AddFrame("Frame1", 120, 240, 7575, 1455);
    AddLabel("Label1", 720, 360, 1695, 255, single);
    AddTextBox("txtSide", 3360, 360, 1815, 285, single);
    AddLabel("Label7", 720, 840, 2055, 255, single);
    AddTextBox("txtBottom", 3360, 840, 1815, 285, single);
    QGroupBox* alternates = AddFrame("Frame3", 120, 1920, 7575, 2895);
    // Row k uses Label(k + 1), since Label1 is taken by the frame above: k = 1 gives Label2 at y =
    // 360, k = 2 gives Label3 at 840. A sixth alternate would collide with Label7, which is also
    // in use above.
    for (int k = 1; k <= AuxCrossScreen::kAlternates; ++k) {
        const int y = 360 + 480 * (k - 1);
        AddLabel("Label" + std::to_string(k + 1), 720, y, k == 1 ? 1695 : 1575, 375, alternates);
        // The box name comes from the screen class, so view and model cannot drift apart on it.
        AddTextBox(AuxCrossScreen::AlternateName(k), 2640, y, 1215, 285, alternates);
    }
    QGroupBox* units = AddFrame("Frame2", 4560, 360, 2535, 2175, alternates);
    AddOption("Option1", 240, 360, 2055, 255, units);
    AddOption("Option2", 240, 960, 1935, 255, units);
    AddOption("Option3", 240, 1560, 1815, 255, units);
    FinishWithButtonRow();
}

// ---------------------------------------------------------------------------------------------

AuxLengthView::AuxLengthView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* frame = AddFrame("Frame1", 120, 480, 7575, 4095);
    AddLabel("Label1", 720, 1200, 3015, 255, frame);
    AddTextBox("txtInlet", 3960, 1200, 1575, 285, frame);
    AddLabel("Label2", 720, 2760, 2895, 255, frame);
    AddTextBox("txtExit", 3960, 2760, 1575, 285, frame);
    FinishWithButtonRow();
}

// ---------------------------------------------------------------------------------------------

AuxInTemplateView::AuxInTemplateView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* roughness = AddFrame("Frame1", 120, 120, 7575, 1215);
    AddLabel("Label1", 120, 270, 5580, 255, roughness);
    AddTextBox("txtInlet", 5760, 240, 975, 285, roughness);
    // Spelled with a small i, unlike lblNatural; controls are found by name, so the spelling
    // matters.
    LetterLabel(AddLabel("lblinlet", 6840, 240, 375, 285, roughness));
    AddLabel("Label2", 120, 750, 5580, 255, roughness);
    AddTextBox("txtNatural", 5760, 720, 975, 285, roughness);
    LetterLabel(AddLabel("lblNatural", 6840, 720, 375, 285, roughness));

    QGroupBox* points = AddFrame("Frame2", 120, 1560, 5295, 3255);
    // Point 1 has both values fixed at 0.0, point 2 has a distance box and a fixed depth, and
    // points 3 to 5 have two boxes. That makes txtDis2 to txtDis5 and txtDep3 to txtDep5; there is
    // no txtDis1, txtDep1 or txtDep2 to look up.
    for (int p = 1; p <= 5; ++p) {
        const int y = 360 + 570 * (p - 1);
        AddCaption(QString("Distance #%1:%2").arg(p).arg(p == 1 ? "  " : ""), 240, y + 30, 1215, 255, points);
        AddCaption(QString("Depth #%1:").arg(p), 2760, y + 30, 975, 255, points);
        // A caption takes its text from here and has no control name, so the 0.0 is constant and
        // not a value of the model.
        if (p == 1) FixedValue(AddCaption("0.0", 1440, y, 1095, 285, points));
        if (p <= 2) FixedValue(AddCaption("0.0", 3840, y, 1095, 285, points));
        if (p >= 2) AddTextBox("txtDis" + std::to_string(p), 1440, y, 1095, 285, points);
        if (p >= 3) AddTextBox("txtDep" + std::to_string(p), 3840, y, 1095, 285, points);
    }
    QGroupBox* fixed = AddFrame("Frame3", 5640, 1560, 2055, 3255);
    AddLabel("Label13", 240, 480, 1575, 255, fixed);
    AddTextBox("txtStation", 240, 840, 1575, 285, fixed);
    AddLabel("Label14", 240, 1560, 1575, 255, fixed);
    AddTextBox("txtElev", 240, 1920, 1575, 285, fixed);
    FinishWithButtonRow();
}

// ---------------------------------------------------------------------------------------------

void AuxInTemplateView::PressPlot() {
    if (Detached()) return;
    // Without plot windows the press does nothing. Unlike the material screen, this one neither
    // calls its model first nor hides afterwards.
    if (PlotWindows* plots = PlotWindowsOf(host())) plots->PlotTable(TablePlotKind::InletTemplate);
}

AuxExitTmpView::AuxExitTmpView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* fill = AddFrame("Frame1", 120, 120, 3615, 615);
    AddCheckBox("chkExit", 240, 240, 3255, 255, fill);
    QGroupBox* topsoil = AddFrame("Frame2", 3840, 120, 3855, 615);
    AddLabel("Label1", 240, 270, 2175, 255, topsoil);
    AddTextBox("txtTopsoilDepth", 2520, 240, 1095, 285, topsoil);
    QGroupBox* how = AddFrame("Frame3", 120, 840, 3615, 1335);
    AddOption("optSlope", 240, 360, 3135, 255, how);
    AddOption("optStation", 240, 840, 3255, 255, how);
    QGroupBox* exit = AddFrame("Frame4", 3840, 840, 3855, 1335);
    AddLabel("lblSlope", 240, 270, 1695, 255, exit);
    AddTextBox("txtExitSlope", 1920, 240, 975, 285, exit);
    AddOption("optPercent", 3000, 240, 615, 255, exit);
    AddOption("optFt", 3000, 600, 735, 255, exit);
    // The station entries overlap the slope entries above: txtExitSlope spans y = 240 to 525 and
    // txtStation 360 to 645. Only one set can be shown at a time, and this code does not choose
    // which.
    AddLabel("lblStation", 240, 390, 1575, 255, exit);
    AddTextBox("txtStation", 1920, 360, 1335, 285, exit);
    AddLabel("lblElev", 240, 870, 1575, 255, exit);
    AddTextBox("txtElev", 1920, 840, 1335, 285, exit);

    QGroupBox* table = AddFrame("Frame5", 120, 2280, 7575, 2655);
    AddLabel("Label2", 240, 240, 2775, 255, table);
    AddLabel("Label3", 3360, 240, 1815, 255, table);
    AddLabel("lblNatural", 5280, 240, 1815, 255, table);
    // Each row holds the label, the exit box and the ground box; nullptr marks a row without a
    // ground box.
    const char* rows[][3] = {{"Label4", "txtManExit", "txtManGround"},
                             {"Label5", "txtVegExit", "txtVegGround"},
                             {"Label6", "txtMaintExit", "txtMaintGround"},
                             {"Label7", "txtPotExit", "txtPotGround"},
                             {"Label8", "txtTopExit", nullptr}};
    // The bound has to follow the number of rows in the array above.
    for (int r = 0; r < 5; ++r) {
        // The last row, r = 4, lies at 600 + 1560 = 2160. Its missing ground box leaves room for
        // the check box below, which spans 2100 to 2610.
        const int y = 600 + 390 * r;
        AddLabel(rows[r][0], 240, y + 30, 2775, 255, table);
        AddTextBox(rows[r][1], 3360, y, 1335, 285, table);
        // A null name must not reach AddTextBox, so the entry is tested first.
        if (rows[r][2]) AddTextBox(rows[r][2], 5280, y, 1335, 285, table);
    }
    // Two lines high, so that its caption wraps beside the last row's box rather than being cut.
    AddCheckBox("MaintenanceCheck", 4920, 540 + 390 * 4, 2535, 510, table);
    FinishWithButtonRow();
}

}  // namespace korva
