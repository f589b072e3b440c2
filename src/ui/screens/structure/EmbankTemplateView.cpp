/*
 * Lays out the embankment template form as seven framed groups and adds no behaviour of its own
 * beyond the base view. The constructor creates a frame before the controls that use it as parent,
 * and the button row comes last. Fields that recur in several groups are told apart by a number at
 * the end of the name, as in txtUp, txtUp2 and txtUp3.
 */
#include "screens/structure/EmbankTemplateView.h"

#include <QGroupBox>

namespace korva {

EmbankTemplateView::EmbankTemplateView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* top = AddFrame("Frame1", 120, 120, 3615, 1215);
    AddLabel("Label1", 240, 300, 1800, 255, top);
    AddTextBox("txtCrown", 2160, 240, 1095, 375, top);
    AddLabel("Label2", 240, 780, 1800, 255, top);
    AddTextBox("txtTop", 2160, 720, 1095, 375, top);
    QGroupBox* slopes = AddFrame("Frame2", 120, 1440, 3615, 1455);
    AddLabel("Label3", 240, 420, 1800, 255, slopes);
    AddTextBox("txtUp", 2160, 360, 1095, 375, slopes);
    AddLabel("Label4", 240, 900, 1800, 255, slopes);
    AddTextBox("txtDown", 2160, 840, 1095, 375, slopes);
    // The right-hand frames end on one line: 3960 + 3735 here and 3240 + 4455 for the two lower
    // ones both give 7695.
    QGroupBox* wave = AddFrame("Frame3", 3960, 120, 3735, 735);
    AddLabel("Label5", 240, 300, 2100, 255, wave);
    AddTextBox("txtWave", 2400, 240, 1095, 375, wave);
    // The three berm options share this frame as parent, so their positions count from its corner
    // and not from the form's.
    QGroupBox* berms = AddFrame("Frame4", 3960, 1080, 3735, 1815);
    AddOption("optNo", 240, 360, 2175, 375, berms);
    AddOption("optSingle", 240, 720, 3135, 375, berms);
    AddOption("optMult", 240, 1080, 3135, 375, berms);
    QGroupBox* widths = AddFrame("Frame5", 120, 3120, 2895, 1695);
    AddLabel("Label6", 240, 540, 1200, 255, widths);
    AddTextBox("txtUp2", 1560, 480, 1095, 375, widths);
    AddLabel("Label7", 240, 1020, 1200, 255, widths);
    AddTextBox("txtDown2", 1560, 960, 1095, 375, widths);
    QGroupBox* increment = AddFrame("Frame6", 3240, 3000, 4455, 735);
    AddLabel("Label8", 120, 300, 3000, 255, increment);
    AddTextBox("txtMax", 3240, 240, 855, 375, increment);
    QGroupBox* heights = AddFrame("Frame7", 3240, 3840, 4455, 975);
    AddLabel("Label9", 120, 420, 1000, 255, heights);
    AddTextBox("txtUp3", 1200, 360, 735, 375, heights);
    AddLabel("Label10", 2040, 420, 1260, 255, heights);
    AddTextBox("txtDown3", 3360, 360, 735, 375, heights);
    FinishWithButtonRow();
}

}  // namespace korva
