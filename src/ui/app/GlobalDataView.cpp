/*
 * Lays out a data-entry screen in its constructor and leaves the behaviour to DataEntryView.
 * Labels, boxes and options are placed first by name, position and size, then four buttons and a
 * menu bar are wired to the inherited Press methods, so a menu item and its button end in the same
 * call. Finish comes last, once the controls and the menu bar are there.
 */
#include "app/GlobalDataView.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "screens/GridCellEditor.h"

namespace korva {

GlobalDataView::GlobalDataView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : DataEntryView(host, std::move(model)) {
    AddLabel("Label1", 480, 240, 1935);
    AddLabel("Label2", 1440, 840, 735);
    AddTextBox("txtWatershedId", 2280, 240, 855, 270);
    FitIdBox("txtWatershedId");
    AddTextBox("txtTitle", 2280, 840, 3735, 270);
    QGroupBox* frame = AddFrame("fraOption2", 120, 1560, 7575, 3255);
    // Positions of the controls given this frame count from its own corner: optSPECIAL ends at
    // 2640 + 375 = 3015, inside the frame's height of 3255.
    AddOption("optBELMGX14", 600, 480, 3015, 375, frame);
    AddCheckBox("boxPSGX14", 960, 840, 1935, 375, frame);
    AddCheckBox("boxSDHGX14", 3240, 840, 1815, 375, frame);
    AddOption("optBELMQ47", 600, 1320, 2175, 375, frame);
    AddCheckBox("boxPS", 960, 1680, 2055, 375, frame);
    AddCheckBox("boxQ47", 3240, 1680, 1335, 375, frame);
    AddCheckBox("boxSD", 5040, 1680, 2175, 375, frame);
    AddOption("optSINGLE", 600, 2160, 4695, 375, frame);
    AddOption("optSPECIAL", 600, 2640, 6375, 375, frame);

    connect(AddButton("cmdNext", 120, 5040), &QPushButton::clicked, this, [this] { PressNext(); });
    connect(AddButton("cmdPrev", 1680, 5040), &QPushButton::clicked, this, [this] { PressPrevious(); });
    connect(AddButton("cmdHome", 3240, 5040), &QPushButton::clicked, this, [this] { PressHome(); });
    connect(AddButton("cmdHelp", 4800, 5040), &QPushButton::clicked, this, [this] { PressHelp(); });

    // The screen's own menus: File, and Help, which acts when it is clicked.
    auto* bar = new QMenuBar(this);
    bar->setObjectName("menus");
    QMenu* file = bar->addMenu("&File");
    file->menuAction()->setObjectName("mnuFile");
    // The handler outlives this constructor, so it holds its own copy of the method pointer. It
    // asks Detached at the click, not now, and does nothing on a detached view.
    auto item = [this, file](const char* name, const char* caption, void (DataEntryView::*press)()) {
        QAction* action = file->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, press] {
            if (!Detached()) (this->*press)();
        });
    };
    item("mnuNextScreen", "&Next Screen", &DataEntryView::PressNext);
    item("mnuPreviousScreen", "&Previous Screen", &DataEntryView::PressPrevious);
    item("mnuHomeScreen", "Ho&me Screen", &DataEntryView::PressHome);
    QAction* help = bar->addAction("&Help");
    help->setObjectName("mnuHelp");
    connect(help, &QAction::triggered, this, [this] {
        if (!Detached()) PressHelp();
    });
    AttachMenuBar(this, bar);
    Finish();
}

}  // namespace korva
