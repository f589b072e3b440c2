/*
 * Lays out the output choices as two framed groups of check boxes, with a pair of column-format
 * options under the second, and makes the Next button the default.
 */
#include "screens/structure/OutputOptionView.h"

#include <QGroupBox>
#include <QPushButton>

namespace korva {

OutputOptionView::OutputOptionView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    QGroupBox* listing = AddFrame("Frame1", 120, 120, 7575, 1935);
    AddCheckBox("chkListTable", 1200, 240, 5400, 375, listing);
    AddCheckBox("chkDetailList", 1200, 720, 5400, 375, listing);
    AddCheckBox("chkDetailHydrograph", 1200, 1200, 5400, 375, listing);
    QGroupBox* files = AddFrame("Frame2", 120, 2040, 7575, 2895);
    AddCheckBox("chkFileOfInflow", 1200, 360, 5400, 375, files);
    AddCheckBox("chkFileOfOutflow", 1200, 840, 5400, 375, files);
    AddCheckBox("chkFileOfRating", 1200, 1320, 5400, 375, files);
    AddCheckBox("chkTable", 1200, 1800, 5400, 375, files);
    AddOption("opt10Column", 1200, 2280, 2400, 375, files);
    AddOption("opt12Column", 3840, 2280, 2400, 375, files);
    AddButtonRow();
    // The button is looked up by name, so this has to come after AddButtonRow; if there is no such
    // push button the cast gives null and no default is set.
    if (auto* next = qobject_cast<QPushButton*>(Widget("cmdNext"))) next->setDefault(true);
    FollowRefusals();
    Finish();
}

}  // namespace korva
