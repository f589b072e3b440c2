/*
 * Builds a three-tab form out of option buttons and overlapping frames. The first page holds the
 * choices for two fills, and the other two pages repeat one set of property fields, one page per
 * fill. Control names come from TopAndGenScreen by index, so the view and its model must agree on
 * them. A click on a tab goes through PickTab to the model, and the render that follows brings the
 * form in line with the selected tab.
 */
#include "screens/auxspillway/TopAndGenView.h"

#include <QGroupBox>
#include <QRadioButton>

#include "screens/auxspillway/TopAndGenScreen.h"

namespace korva {

namespace {

// The option buttons of the tab strip look like the tabs of a tab control.
const char* kTabStyle =
    "QRadioButton { border: 1px solid #8a8a8a; border-bottom: none; border-top-left-radius: 4px;"
    " border-top-right-radius: 4px; padding: 2px 10px; background: #c4c4c4; color: #404040; }"
    "QRadioButton:checked { background: #f4f4f4; color: black; }"
    "QRadioButton::indicator { image: none; border: none; background: transparent; width: 0px; "
    "height: 0px; margin: 0px; }";

}  // namespace

TopAndGenView::TopAndGenView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    using T = TopAndGenScreen;
    for (int t = 0; t < T::kTabs; ++t) {
        // The tabs sit edge to edge: the first covers 120 to 1920, the second 1920 to 4800 and the
        // third 4800 to 7680, so a change of width must move the left edges after it.
        const int left[] = {120, 1920, 4800};
        QRadioButton* tab = AddOption(T::TabName(t), left[t], 120, t == 0 ? 1800 : 2880, 345);
        tab->setStyleSheet(kTabStyle);
        // Picking a tab changes no value: the option's own click handling is not wanted here.
        disconnect(tab, &QRadioButton::clicked, this, nullptr);
        // This must follow the disconnect, which drops whatever ties the tab's click to this view
        // and would drop this handler too.
        connect(tab, &QRadioButton::clicked, this, [this, t] { PickTab(t); });
    }
    QGroupBox* options = AddFrame(T::PageName(0), 120, 465, 7575, 4455);
    for (int i = 0; i < 2; ++i) {
        // The two fills one above the other, so that each has the room to show its material
        // number beside the in-place option.
        QGroupBox* fill = AddFrame(T::Name("Frame", i), 240, 360 + i * 2040, 7095, 1935, options);
        AddOption(T::Name("optNone", i), 240, 420, 3000, 285, fill);
        AddOption(T::Name("optIn", i), 240, 900, 2400, 285, fill);
        AddOption(T::Name("optExternal", i), 240, 1380, 3000, 285, fill);
        // These label names count from 1 while the fill index counts from 0.
        AddLabel(i == 0 ? "lblNum1" : "lblNum2", 2760, 930, 1200, 255, fill);
        AddTextBox(T::NumberBox(i), 4080, 900, 1095, 285, fill);

        // Fill 0 gets page 1 and fill 1 gets page 2. The page takes the same rectangle as the
        // options page, so only one of the three can be on view at a time.
        QGroupBox* page = AddFrame(T::PageName(i + 1), 120, 465, 7575, 4455);
        AddLabel(T::Name("lblMaterial", i), 360, 390, 1300, 255, page);
        AddLabel(T::Name("lblNumber", i), 1700, 390, 600, 255, page);
        AddLabel(T::Name("lblDescription", i), 3360, 390, 1300, 255, page);
        AddLabel(T::Name("lblName", i), 4700, 390, 1800, 255, page);
        AddLabel(T::Name("Label1", i), 360, 1110, 2400, 255, page);
        AddTextBox(T::Name("txtPlastic", i), 2880, 1080, 1215, 285, page);
        AddLabel(T::Name("Label2", i), 360, 1590, 2400, 255, page);
        AddTextBox(T::Name("txtDry", i), 2880, 1560, 1215, 285, page);
        AddLabel(T::Name("Label3", i), 360, 2070, 2400, 255, page);
        AddTextBox(T::Name("txtHead", i), 2880, 2040, 1215, 285, page);
        AddOption(T::Name("optPercent", i), 4140, 1080, 2300, 285, page);
        AddTextBox(T::Name("txtPercent", i), 6480, 1080, 900, 285, page);
        AddOption(T::Name("optDetach", i), 4140, 1560, 2300, 285, page);
        AddTextBox(T::Name("txtDetach", i), 6480, 1560, 900, 285, page);
        AddLabel(T::Name("Label4", i), 360, 2550, 2480, 255, page);
        AddTextBox(T::Name("txtRepresent", i), 2880, 2520, 1215, 285, page);
    }
    FinishWithButtonRow();
}

// The selection is kept in the model, so it has to be set before Render reads it.
void TopAndGenView::PickTab(int tab) {
    if (Detached()) return;
    static_cast<TopAndGenScreen&>(Model()).SelectTab(tab);
    Render();
}

}  // namespace korva
