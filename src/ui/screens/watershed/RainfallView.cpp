/*
 * Lays out a screen of two pages that occupy the same area under a strip of two tabs. A click on a
 * tab goes to PickTab, which records the page in the RainfallScreen model and then renders, so the
 * model and not the view decides which page is showing. The controls of both pages are created
 * once, in the constructor, and stay in existence whichever tab is picked.
 */
#include "screens/watershed/RainfallView.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "screens/watershed/RainfallScreen.h"

namespace korva {


RainfallView::RainfallView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    const char* tabs[] = {"tabPrincipal", "tabAuxiliary"};
    // The tabs touch edge to edge: the first starts at 120 and is 2460 wide, so the second starts
    // at 120 + 2460 = 2580. The lambda copies `t`, so each tab keeps its own index.
    for (int t = 0; t < 2; ++t) AddTab(tabs[t], 120 + t * 2460, 120, 2460, 345, [this, t] { PickTab(t); });

    QGroupBox* principal = AddFrame("fraPrincipal", 120, 420, 7575, 4500);
    AddOption("optRainfall", 360, 360, 2160, 255, principal);
    AddOption("optRunoff", 2640, 360, 1560, 255, principal);
    AddLabel("lblOneDay", 360, 1020, 2640, 255, principal);
    AddTextBox("txtOneDay", 3120, 990, 1335, 285, principal);
    AddLabel("lblIn1", 4560, 1020, 480, 255, principal);
    AddLabel("lblTenDay", 360, 1500, 2640, 255, principal);
    AddTextBox("txtTenDay", 3120, 1470, 1335, 285, principal);
    AddLabel("lblIn2", 4560, 1500, 480, 255, principal);
    AddLabel("lblHundred", 360, 1980, 2640, 255, principal);
    AddTextBox("txtHundred", 3120, 1950, 1335, 285, principal);
    AddLabel("lblIn", 4560, 1980, 480, 255, principal);

    QGroupBox* auxiliary = AddFrame("fraAuxiliary", 120, 420, 7575, 4500);
    AddLabel("Label1", 360, 390, 2520, 255, auxiliary);
    AddTextBox("txtSDH", 2880, 360, 1335, 285, auxiliary);
    AddLabel("Label2", 360, 870, 2520, 255, auxiliary);
    AddTextBox("txtFBH", 2880, 840, 1335, 285, auxiliary);
    AddLabel("Label3", 360, 1350, 2520, 255, auxiliary);
    AddTextBox("txtPMP", 2880, 1320, 1335, 285, auxiliary);
    // Frame8 covers the rows of txtFBH and txtPMP: it spans 720 to 1740 from the top, and those
    // boxes start at 840 and 1320. Its own box starts at 240 + 2640 = 2880 from the left, in line
    // with them. The frame and the two rows are therefore alternatives and cannot be shown
    // together.
    QGroupBox* secondary = AddFrame("Frame8", 240, 720, 4140, 1020, auxiliary);
    AddLabel("lblFBHQ47", 120, 270, 2520, 255, secondary);
    AddTextBox("txtFBHQ47", 2640, 240, 1335, 285, secondary);
    QGroupBox* units = AddFrame("Frame5", 4680, 240, 2640, 1200, auxiliary);
    AddOption("optInches", 240, 360, 2160, 255, units);
    AddOption("optPercentages", 240, 780, 2160, 255, units);
    AddOption("optStandard", 360, 2040, 2400, 255, auxiliary);
    AddComboBox("cmbStandard", 2880, 1995, 3000, 315, auxiliary);
    AddOption("optEnterRainfall", 360, 2520, 2400, 255, auxiliary);
    QLabel* note = AddLabel("noteLabel", 600, 2880, 6600, 600, auxiliary);
    note->setWordWrap(true);
    AddLabel("lblDuration", 360, 3720, 1080, 255, auxiliary);
    AddTextBox("txtDuration", 1560, 3690, 1335, 285, auxiliary);
    AddLabel("Label4", 3000, 3720, 720, 255, auxiliary);

    FinishWithButtonRow();
    std::vector<std::string> order =
        WithButtonRow({"optRainfall", "optRunoff", "txtOneDay", "txtTenDay", "txtHundred", "txtSDH",
                       "txtFBH", "txtFBHQ47", "txtPMP", "optInches", "optPercentages",
                       "optStandard", "cmbStandard", "optEnterRainfall", "txtDuration"});
    // The tabs are added after the button row's names have been merged in, so they come last in
    // the tab order.
    order.insert(order.end(), {"tabPrincipal", "tabAuxiliary"});
    SetTabOrder(order);
    for (const char* name : {"optRainfall", "optRunoff"}) {
        // A choice of rainfall or runoff puts the focus into the one-day box.
        connect(static_cast<QRadioButton*>(Widget(name)), &QRadioButton::clicked, this, [this] {
            if (!Detached()) FocusControl("txtOneDay");
        });
    }
}

void RainfallView::PickTab(int tab) {
    if (Detached()) return;
    // The model must know the page before Render, which draws from the model; the other way round
    // the old page would stay on the screen.
    static_cast<RainfallScreen&>(Model()).SelectTab(tab);
    Render();
}

}  // namespace korva
