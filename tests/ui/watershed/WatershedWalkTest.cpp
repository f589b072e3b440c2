/*
 * Drives the watershed entry screens as a user would, with keys, clicks and focus changes, and
 * checks what ends up in the element's stored record text. A test puts a subwatershed into the
 * session's network, shows its first screen and steps forward until the schematic is back. The
 * helpers act on whichever screen is active, so steps must follow the screens' real order, and
 * they let pending events settle before the next check. Walks of whole run types compare the
 * stored text with golden files; the other tests look at fragments of it, at messages, focus or
 * grid cells.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/GlobalDataScreen.h"
#include "elements/SaveDispatcher.h"
#include "files/FileIo.h"
#include "screens/GridCellEditor.h"
#include "screens/watershed/ClimaticIndexDialog.h"
#include "screens/watershed/HydrographSelectDialog.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/HydrographTableView.h"
#include "screens/watershed/RainfallTableView.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedDataView.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

// Slot 1 holds the parent structure, so the element under test sits in slot 2.
constexpr int kSlot = 2;

// An unreadable file yields a placeholder text instead of an error, so the comparison fails and
// its output names the file.
std::string Golden(const std::string& name) {
    auto bytes = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/watershed/" + name);
    return bytes.value_or("<missing golden file " + name + ">");
}

// Fixture with two kinds of access: W() and View() take a form's name, while TypeInto(), Click(),
// Choose() and AccessKey() look the widget up on the active screen. A helper called one screen too
// early or too late therefore finds no such box, or one of the same name elsewhere.
class WatershedScreens : public UiFixture {
  protected:
    // The result of the wait is dropped on purpose: where the platform never activates the window,
    // the test goes on after at most two seconds.
    WatershedScreens() {
        // On a real display the main window must be the active one for the keyboard focus.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get(), 2000);
    }

    // A new subwatershed in slot 2, opened from the schematic as Edit Element opens it.
    void OpenNewSubwatershed(const std::string& letter, const std::string& digit, bool outlet) {
        OpenSubwatershed(letter, digit, outlet, "");
    }
    // The subwatershed of the records `block` in slot 2, opened so.
    void OpenSubwatershed(const std::string& letter, const std::string& digit, bool outlet,
                          const std::string& block) {
        // The run type decides which controls the screens offer. For example, optComputeAC shows
        // under A1 and is hidden under F8.
        session.job.RunTypeLetter = letter;
        session.job.RunTypeDigit = digit;
        for (int slot : {1, kSlot}) {
            session.network.Node(slot).state = 'N';
            session.network.Node(slot).kind = slot == kSlot ? kSubwatershed : kStructure;
            session.network.Node(slot).shown = true;
        }
        // Overwrites the 'N' that the loop above gave both slots, so the parent keeps 'N' and the
        // element under test has 'C'.
        session.network.Node(kSlot).state = 'C';
        session.network.Node(kSlot).parent = 1;
        session.network.Node(1).child = kSlot;
        session.network.CurrIndex = kSlot;
        // Being the outlet is expressed by the root index alone; the parent and child links to
        // slot 1 stay in either case.
        session.network.RootIndex = outlet ? kSlot : 1;
        session.elements.CurrentElementType = kSubwatershed;
        // The load below is given just a slot and a type, so the records have to be in the session
        // before it runs.
        session.elements.ElementText[kSlot] = block;
        // A failed ASSERT returns from this helper only. The calling test runs on unless it
        // asserts something itself, such as the active form.
        ASSERT_TRUE(LoadElementRecords(session, kSlot, kSubwatershed));
        host().ShowScreen(FirstScreenOf(kSubwatershed));
        Settle();
    }

    DataEntryView* View(const std::string& form) { return host().ViewOf(form); }
    DataEntryView* Active() { return View(host().ActiveForm()); }
    // Gives null both for a form without a view and for an unknown widget name. Callers that
    // dereference the result at once rely on the form being loaded.
    QWidget* W(const std::string& form, const std::string& name) {
        DataEntryView* v = View(form);
        return v ? v->Widget(name) : nullptr;
    }

    // Types into a box of the active screen, then presses Enter.
    void TypeInto(const std::string& name, const QString& text, bool enter = true) {
        QWidget* w = Active()->Widget(name);
        ASSERT_NE(w, nullptr) << name;
        w->setFocus();
        // Lets the handlers of the focus change finish before the text arrives, as they may
        // themselves move the focus or change the box.
        Settle();
        Type(w, text);
        // Without Enter the focus stays in the box with its text not yet left, so that the next
        // button press is what makes the user leave it.
        if (enter) QTest::keyClick(w, Qt::Key_Return);
        Settle();
    }
    void Click(const std::string& name) {
        auto* button = qobject_cast<QAbstractButton*>(Active()->Widget(name));
        ASSERT_NE(button, nullptr) << name;
        // What a mouse click on the button's caption does.
        button->click();
        Settle();
    }
    void Choose(const std::string& name, int index) {
        auto* combo = qobject_cast<QComboBox*>(Active()->Widget(name));
        ASSERT_NE(combo, nullptr) << name;
        combo->setFocus();
        combo->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand to reach handlers that listen to it. It also goes out when the index was
        // already the current one.
        emit combo->activated(index);
        Settle();
    }
    // Presses a button of the active screen by its access key, then waits for its click.
    void AccessKey(Qt::Key key) {
        QTest::keyClick(host().SubWindowOf(host().ActiveForm()), key, Qt::AltModifier);
        // The button is held down a moment before its click, which may take its screen away.
        QPointer<QAbstractButton> held;
        // Looks for the button that the key has pressed. The pointer is guarded because the click
        // may delete the button together with its screen.
        for (QAbstractButton* b : Active()->findChildren<QAbstractButton*>())
            if (b->isDown()) held = b;
        // Ends when the button is released or gone. A button still down after a second is not
        // reported here; a test that cares checks isDown() itself.
        if (held) (void)QTest::qWaitFor([held] { return !held || !held->isDown(); }, 1000);
        Settle();
    }
    void Shot(const QString& name) { Snap(Active(), name); }
    std::string Stored() { return session.elements.ElementText[kSlot]; }
    std::string LastMessage() {
        return fakes.messages.shown.empty() ? "<none>" : fakes.messages.shown.back().text;
    }
    // Needs both conditions: no data-entry form in front, and the schematic widget visible in the
    // main window.
    bool SchematicShown() {
        return host().ActiveForm().empty() &&
               window->findChild<QWidget*>("frmTopoModel")->isVisible();
    }
};

// Walks the three screens of a subwatershed that is not the outlet, mostly following the focus
// from box to box, so that the Enter order is tested along with the values.
TEST_F(WatershedScreens, WalkOfRunTypeAThroughRainfallToTheSchematic) {
    OpenNewSubwatershed("A", "1", false);
    ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershedInfo");
    EXPECT_TRUE(W("WSDfrmWatershedInfo", "optComputeAC")->isVisible());
    TypeInto("txtWatershedId", "WA");
    TypeInto("txtDrainage", "2.5");
    TypeInto("txtComments(0)", "Walk of run type A");
    Click("optComputeAC");
    Shot("walkA-1-watershed-information");
    // A screen without menus of its own leaves the main window's in place.
    EXPECT_TRUE(window->menuBar()->isVisible());
    Click("cmdNext");

    ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershed");
    EXPECT_TRUE(W("WSDfrmWatershed", "fraClimate")->isVisible());
    Choose("cmbClimateZone", 1);
    QTest::keyClick(Active()->Widget("cmbClimateZone"), Qt::Key_Return);
    Settle();
    // The climate zone is kept in the job, not in the element's own records.
    EXPECT_EQ(session.job.ClimateZone, "1");
    EXPECT_EQ(Focused(), Active()->Widget("txtTimeOfCon"));
    // These values go to whichever box has the focus, not to a named one. If Enter led to the
    // boxes in another order, they would land in the wrong fields and the golden comparison would
    // show it.
    Type(Focused(), "1.5");
    QTest::keyClick(Focused(), Qt::Key_Return);
    Type(Focused(), "75");
    QTest::keyClick(Focused(), Qt::Key_Return);
    Type(Focused(), "2");
    QTest::keyClick(Focused(), Qt::Key_Return);
    Settle();
    // Not the outlet: no quick return flow, straight to the climatic index.
    EXPECT_EQ(Focused(), Active()->Widget("txtClimatic"));
    TypeInto("txtClimatic", "0.4");
    EXPECT_EQ(Focused(), Active()->Widget("cmdNext"));
    Shot("walkA-2-watershed-data");
    Click("cmdNext");

    ASSERT_EQ(host().ActiveForm(), "WSDfrmRainfall");
    EXPECT_FALSE(W("WSDfrmRainfall", "tabAuxiliary")->isVisible());
    EXPECT_EQ(Focused(), Active()->Widget("txtOneDay"));
    Type(Focused(), "3.2");
    QTest::keyClick(Focused(), Qt::Key_Return);
    Type(Focused(), "5.5");
    QTest::keyClick(Focused(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(Focused(), Active()->Widget("txtHundred"));
    TypeInto("txtHundred", "6");
    Shot("walkA-3-rainfall-data");
    Click("cmdNext");

    EXPECT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(), Golden("walk_A.txt"));
    EXPECT_EQ(session.network.Node(kSlot).tooltip, "Subwatershed : WA");
    // Returning to the schematic must also unload the screens passed on the way.
    EXPECT_TRUE(session.screens.LoadedNames().empty());
    EXPECT_TRUE(session.project.DataChanged);
}

// Takes the path through the storm screen, where choosing to enter the rainfall leads on to a
// distribution table instead of a standard storm.
TEST_F(WatershedScreens, WalkOfRunTypeFThroughTheStormAndItsRaintable) {
    OpenNewSubwatershed("F", "8", false);
    EXPECT_FALSE(W("WSDfrmWatershedInfo", "optComputeAC")->isVisible());
    TypeInto("txtWatershedId", "WF");
    TypeInto("txtDrainage", "640");
    Click("optAcre");
    Click("cmdNext");

    ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershed");
    EXPECT_FALSE(W("WSDfrmWatershed", "fraClimate")->isVisible());
    EXPECT_FALSE(W("WSDfrmWatershed", "fraDesign")->isVisible());
    TypeInto("txtTimeOfCon", "2.25");
    TypeInto("txtCurve", "81");
    TypeInto("txtBaseFlow", "1.5");
    EXPECT_EQ(Focused(), Active()->Widget("cmdNext"));
    Click("cmdNext");

    ASSERT_EQ(host().ActiveForm(), "WSDfrmStormRainfall");
    Click("optEnterRainfall");
    EXPECT_FALSE(W("WSDfrmStormRainfall", "cmbStandard")->isVisible());
    // Pressed with the amount still blank: the screen must stay, give its message and put the
    // focus on the missing box.
    Click("cmdNext");
    EXPECT_EQ(LastMessage(), "You must provide rainfall amount data");
    EXPECT_EQ(Focused(), Active()->Widget("txtAmount"));
    TypeInto("txtAmount", "5.5");
    Shot("walkF-1-storm-rainfall-data");
    Click("cmdNext");

    ASSERT_EQ(host().ActiveForm(), "WSDfrmRainfallTable");
    EXPECT_EQ(Focused(), Active()->Widget("txtID"));
    TypeInto("txtID", "F24");
    TypeInto("txtDuration", "24");
    TypeInto("txtTitle", "Walk storm");
    auto* table = static_cast<RainfallTableView*>(Active())->Table();
    ASSERT_EQ(Focused(), table);
    // Enter moves on cell by cell and wraps after five columns: 0 to .35 fill row 1 and .5 to 1
    // fill row 2, which puts the last value at row 2, column 5.
    for (const char* value : {"0", ".05", ".1", ".2", ".35", ".5", ".65", ".8", ".9", "1"}) {
        Type(table, value);
        QTest::keyClick(table, Qt::Key_Return);
    }
    Settle();
    EXPECT_EQ(table->Grid().Text(2, 5), "1");
    // A smaller value under a larger one is refused and the cell emptied.
    table->Grid().row = 3;
    table->Grid().col = 1;
    table->Refresh();
    // The cell before this one in reading order is row 2, column 5, which holds 1, so .4 breaks
    // the increasing order.
    Type(table, ".4");
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(LastMessage(), "Values must be increasing.");
    EXPECT_EQ(table->Grid().Text(3, 1), "");
    Shot("walkF-2-rainfall-distribution-table");
    // Only the screen's own menus show while it is in front.
    EXPECT_FALSE(window->menuBar()->isVisible());
    Snap(window.get(), "walkF-2-rainfall-distribution-table-in-main-window");
    Click("cmdNext");

    EXPECT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(), Golden("walk_F.txt"));
}

// Covers what differs under run type H at the outlet: area in acres, length and slope in place of
// the time of concentration, and a rainfall screen split over two tabs.
TEST_F(WatershedScreens, WalkOfRunTypeHWithLengthAndSlopeAtTheOutlet) {
    OpenNewSubwatershed("H", "5", true);
    EXPECT_FALSE(W("WSDfrmWatershedInfo", "optEnterHydrograph")->isVisible());
    // With square miles disabled, the 800 typed below counts as acres.
    EXPECT_FALSE(W("WSDfrmWatershedInfo", "optSquareMile")->isEnabled());
    TypeInto("txtWatershedId", "WH");
    TypeInto("txtDrainage", "800");
    Click("cmdNext");

    ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershed");
    Click("optLength");
    EXPECT_FALSE(W("WSDfrmWatershed", "txtTimeOfCon")->isVisible());
    TypeInto("txtWSLength", "5200");
    EXPECT_EQ(Focused(), Active()->Widget("txtWSSlope"));
    TypeInto("txtWSSlope", "2.1");
    TypeInto("txtCurve", "70");
    Shot("walkH-1-watershed-data");
    Click("cmdNext");

    ASSERT_EQ(host().ActiveForm(), "WSDfrmRainfall");
    auto* sdhLabel = qobject_cast<QLabel*>(W("WSDfrmRainfall", "Label1"));
    EXPECT_EQ(sdhLabel->text(), "Q47 Design Rainfall:");
    EXPECT_FALSE(W("WSDfrmRainfall", "Frame5")->isVisible());
    TypeInto("txtSDH", "9.5");
    Click("optStandard");
    Choose("cmbStandard", 1);
    Shot("walkH-2-rainfall-auxiliary-tab");
    // Switching tabs hides the boxes of the other one, so a box must be on the visible tab before
    // TypeInto() can give it the focus.
    Click("tabPrincipal");
    EXPECT_TRUE(W("WSDfrmRainfall", "txtOneDay")->isVisible());
    EXPECT_FALSE(W("WSDfrmRainfall", "txtSDH")->isVisible());
    TypeInto("txtOneDay", "3.3");
    // Enter in the one-day box of run type H goes on to the design rainfall's tab.
    EXPECT_EQ(Focused(), Active()->Widget("txtSDH"));
    Shot("walkH-3-rainfall-principal-tab");
    // Leaves from the rainfall screen by cmdHome instead of cmdNext; the element must be stored in
    // full all the same.
    Click("cmdHome");

    EXPECT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(), Golden("walk_H.txt"));
}

// A box left by a button's access key runs its leave rule before the button's action: both
// design rainfalls typed are offered to the next element.
TEST_F(WatershedScreens, TheAccessKeyOfAButtonRunsTheLeaveRuleOfTheBoxItLeaves) {
    OpenNewSubwatershed("B", "1", false);
    // Both screens are passed with their boxes blank; an empty value does not stop the user here.
    Click("cmdNext");
    Click("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "WSDfrmRainfall");
    ASSERT_EQ(Focused(), Active()->Widget("txtSDH"));
    Type(Focused(), "4.5");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), Active()->Widget("txtFBH"));
    Type(Focused(), "6.2");
    // The focus is still in txtFBH when Alt+S arrives, so 6.2 reaches the job only if the box's
    // leave rule runs before the screen goes away. The 4.5 was already left by Tab.
    AccessKey(Qt::Key_S);
    EXPECT_TRUE(SchematicShown());
    EXPECT_EQ(session.job.LastSdhRainfall.text, "4.5");
    EXPECT_EQ(session.job.LastFbhRainfall.text, "6.2");
}

// A value refused in a box left by a button's access key ends the press as it ends a mouse
// click's: the message, the box emptied, the user kept on the screen, the button not left held
// down; the next press goes on.
TEST_F(WatershedScreens, ARefusedValueEndsThePressOfTheAccessKeyAsOfTheMouse) {
    // Both passes share one session, so the second starts from the schematic that the end of the
    // first asserts.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Alt+N" : "mouse");
        OpenNewSubwatershed("B", "1", false);
        Click("cmdNext");
        ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershed");
        // 30 lies below the lower limit of 40 but is not checked yet, because without Enter the
        // box has not been left.
        TypeInto("txtCurve", "30", /*enter=*/false);
        // Emptied here so that the count of one at the end covers the refusal and proves that the
        // second press added no message.
        fakes.messages.shown.clear();
        // The pointer is used again by the second press, which is valid because the refused first
        // press must leave this screen loaded.
        auto* next = qobject_cast<QPushButton*>(Active()->Widget("cmdNext"));
        auto press = [&] {
            if (byKey) {
                AccessKey(Qt::Key_N);
            } else {
                // A real press and release, which can move the focus out of the box; Click() calls
                // click(), which sends no mouse press.
                QTest::mouseClick(next, Qt::LeftButton);
                Settle();
            }
        };
        press();
        EXPECT_EQ(LastMessage(), "Curve Number must be between 40 and 98.");
        ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershed");
        EXPECT_EQ(session.screens.Find("WSDfrmWatershed")->Text("txtCurve"), "");
        // The screen takes the focus back to a refused curve number.
        EXPECT_EQ(Focused(), Active()->Widget("txtCurve"));
        EXPECT_FALSE(next->isDown());
        // The refusal emptied the box and an empty curve number is accepted, so the same press now
        // reaches the next screen.
        press();
        EXPECT_EQ(host().ActiveForm(), "WSDfrmRainfall");
        EXPECT_EQ(fakes.messages.shown.size(), 1u);
        Click("cmdHome");
        ASSERT_TRUE(SchematicShown());
    }
}

// Closes the storm window by its frame instead of a button and expects the typed data in the
// stored records, not a cancelled entry.
TEST_F(WatershedScreens, TheStormScreensCloseBoxStoresLikeItsSchematicButton) {
    OpenNewSubwatershed("I", "8", false);
    TypeInto("txtWatershedId", "SC");
    Click("cmdNext");
    Click("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "WSDfrmStormRainfall");
    TypeInto("txtAmount", "4");
    Choose("cmbStandard", 4);
    host().SubWindowOf("WSDfrmStormRainfall")->close();
    Settle();
    EXPECT_TRUE(SchematicShown());
    // Entry 4 of the list is stored as TYPE3, and the typed amount follows at column 31. The 24
    // looked for below is not typed anywhere in this test.
    EXPECT_NE(Stored().find("GO,STORM            TYPE3     4"), std::string::npos) << Stored();
    EXPECT_NE(Stored().find("STORM                         24"), std::string::npos) << Stored();
}

// Closing the first screen's window must store the area, converted to square miles as an entered
// hydrograph needs it.
TEST_F(WatershedScreens, TheInformationScreensCloseBoxKeepsTheHydrographArea) {
    session.screens.Get<GlobalDataScreen>().Select("optSINGLE");
    OpenNewSubwatershed("F", "8", false);
    TypeInto("txtWatershedId", "CB");
    Click("optEnterHydrograph");
    TypeInto("txtDrainage", "320");
    Click("optAcre");
    host().SubWindowOf("WSDfrmWatershedInfo")->close();
    Settle();
    EXPECT_TRUE(SchematicShown());
    // 320 acres divided by 640 give .5 square miles, written without a leading zero and with no
    // unit code in columns 18-19.
    EXPECT_EQ(Stored().substr(0, 35), "WSDATA       CB1               .5\r\n");
}

// The entered-hydrograph form gives its area in square miles. Run type H shows it in acres,
// whole however long, and the element, stored with the rainfall, keeps the same area: in acres
// where the record's ten columns hold them, else in the square miles it was read in.
TEST_F(WatershedScreens, UnderRunTypeHAnAreaReadInSquareMilesShowsInAcresWhole) {
    // One area as it passes through the screen: read in square miles, shown in acres, then stored
    // in the unit that fits.
    struct Case {
        const char* squareMiles;
        const char* acres;
        const char* stored;  // columns 18-40 of the WSDATA record stored
    };
    // 0.75 times 640 is 480, which fits and is stored with the code AC. 12345.6789 times 640 is
    // 7901234.496, eleven characters for a field of ten, so the ten characters of the square miles
    // are stored again and the unit stays blank.
    for (const Case& c : {Case{"0.75", "480", "AC           480       "}, Case{"12345.6789", "7901234.496", "             12345.6789"}}) {
        SCOPED_TRACE(c.squareMiles);
        // The prefix is 30 characters long, so the area starts at column 31. Columns 18-19 are
        // blank, which means square miles.
        const std::string wsdata = "WSDATA       H11              " + std::string(c.squareMiles);
        OpenSubwatershed("H", "4", false,
                         wsdata + "\r\nHYD       1\r\n                    0.5\r\n                    0         5\r\n"
                                  "ENDTABLE\r\nGO,DESIGN\r\n");
        auto* box = qobject_cast<QLineEdit*>(W("WSDfrmWatershedInfo", "txtDrainage"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), c.acres);
        EXPECT_TRUE(qobject_cast<QRadioButton*>(W("WSDfrmWatershedInfo", "optAcre"))->isChecked());
        Click("cmdHome");
        EXPECT_TRUE(SchematicShown());
        // Offset 17 is column 18, and 23 characters reach column 40: the unit code, a gap and the
        // whole area field.
        EXPECT_EQ(Stored().substr(17, 23), c.stored) << Stored();
    }
}

// Types a hydrograph at a constant time step, converts it to the variable-time table and back, and
// checks that saving is refused in between.
TEST_F(WatershedScreens, HydrographTableTypingConversionAndSlots) {
    session.screens.Get<GlobalDataScreen>().Select("optSINGLE");
    OpenNewSubwatershed("F", "8", false);
    TypeInto("txtWatershedId", "HY");
    TypeInto("txtDrainage", "3");
    Click("optEnterHydrograph");
    Click("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "WSDfrmHydrographTable");
    EXPECT_EQ(host().SubWindowOf("WSDfrmHydrographTable")->windowTitle(), "Storm Hydrograph Data");
    auto* view = static_cast<HydrographTableView*>(Active());
    EXPECT_EQ(session.screens.Find("WSDfrmHydrographTable")->Text("txtTitle"), "Storm");
    TypeInto("txtConst", "0.5");
    ASSERT_EQ(Focused(), view->ConstantTable());
    for (const char* q : {"0", "100", "250"}) {
        Type(Focused(), q);
        QTest::keyClick(Focused(), Qt::Key_Return);
    }
    Settle();
    EXPECT_EQ(view->ConstantTable()->Grid().Text(3, 1), "250");
    // Column 0 shows the time worked out from the step: the third row lies two steps of 0.5 after
    // the start, which is 1.
    EXPECT_EQ(view->ConstantTable()->Grid().Text(3, 0), " 1");
    Shot("hydrograph-1-constant-table");

    Click("cmdConvert");
    EXPECT_TRUE(view->VariableTable()->isVisible());
    EXPECT_FALSE(view->ConstantTable()->isVisible());
    Shot("hydrograph-2-variable-table");
    // Pressed while the variable-time table is showing; the screen must refuse and stay, as the
    // records are saved at a constant step.
    Click("cmdNext");
    EXPECT_EQ(LastMessage(), "Data must be converted to constant time before saving");
    EXPECT_EQ(host().ActiveForm(), "WSDfrmHydrographTable");
    Click("cmdConvert");
    EXPECT_TRUE(view->ConstantTable()->isVisible());
    Click("cmdNext");
    EXPECT_TRUE(SchematicShown());
    // Converted and back, the discharges stand at the first column of their fields, as typed.
    EXPECT_NE(Stored().find(std::string(20, ' ') + "0         100       250       "), std::string::npos)
        << Stored();
}

// Exercises paste and insert by their shortcuts, including a paste that is refused.
TEST_F(WatershedScreens, TheRaintableEditMenuWorksOnTheGrid) {
    OpenNewSubwatershed("B", "3", false);
    Click("cmdNext");
    Click("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "WSDfrmRainfall");
    Click("cmdNext");  // "Raintable" is chosen on a new element
    ASSERT_EQ(host().ActiveForm(), "WSDfrmRainfallTable");
    auto* view = static_cast<RainfallTableView*>(Active());
    GridCellEditor* table = view->Table();
    // Tabs separate columns and line ends separate rows. Pasted at the first cell, the block fills
    // two rows of three, so its last value, 1, belongs at row 2, column 3.
    fakes.clipboard.SetText("0\t.2\t.4\r\n.6\t.8\t1\r\n");
    table->setFocus();
    Settle();
    // Cleared after the screens have been passed, so that the flag checked below can come from the
    // paste alone.
    session.project.DataChanged = false;
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(table->Grid().Text(2, 3), "1");
    EXPECT_TRUE(session.project.DataChanged);
    // Inserting at row 1 moves its contents down: the 0 goes from row 1 to row 2 and leaves an
    // empty cell behind.
    QTest::keyClick(table, Qt::Key_I, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(table->Grid().Text(1, 1), "");
    EXPECT_EQ(table->Grid().Text(2, 1), "0");
    // Twelve characters against a limit of ten: the paste must leave the empty cell as it was.
    fakes.clipboard.SetText("123456789012");
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(LastMessage(), "Values cannot exceed 10 characters.");
    EXPECT_EQ(table->Grid().Text(1, 1), "");
    Shot("raintable-with-data");
    ASSERT_NE(view->MenuBar(), nullptr);
    EXPECT_EQ(view->MenuBar()->actions().size(), 3);
}

TEST_F(WatershedScreens, TheClimaticIndexLookupIsModalAndFillsTheBox) {
    OpenNewSubwatershed("B", "3", true);
    Click("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershed");
    auto* view = static_cast<WatershedDataView*>(Active());
    session.project.DataChanged = false;
    // Queued before LookUp() because that call blocks in the dialog's own event loop, where this
    // timer then fires. Unless the dialog is closed from here, LookUp() does not return.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<ClimaticIndexDialog*>(QApplication::activeModalWidget());
        // A failure here leaves just the lambda, without accepting the dialog, so a modal dialog
        // of another type would stay open.
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isModal());
        auto* station = dialog->findChild<QComboBox*>("stationCombo");
        // findText gives -1 for an unknown name, which clears the selection; the check of the
        // output text then fails.
        station->setCurrentIndex(station->findText("Example Station 2"));
        EXPECT_EQ(dialog->findChild<QLabel*>("outputText")->text(), "0.62");
        Snap(dialog, "climatic-index-lookup");
        dialog->accept();
    });
    view->LookUp();
    EXPECT_EQ(session.screens.Find("WSDfrmWatershed")->Text("txtClimatic"), "0.62");
    EXPECT_TRUE(session.project.DataChanged);
}

// Covers both ends of the modal choice: closing the window gives nullopt, and accepting gives the
// zero-based index of the selected row, here 1 for the second entry.
TEST_F(WatershedScreens, TheSelectionWindowCanBeClosedWithoutAChoice) {
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(HydrographSelectDialog::Choose({"PSH Inflow Hydrograph", "SDH Inflow Hydrograph"},
                                             window.get()),
              std::nullopt);
    // A zero timer fires once, so the second dialog needs its own, again queued before the
    // blocking call.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<HydrographSelectDialog*>(QApplication::activeModalWidget());
        dialog->List()->setCurrentRow(1);
        Snap(dialog, "hydrograph-select");
        dialog->accept();
    });
    EXPECT_EQ(HydrographSelectDialog::Choose({"PSH Inflow Hydrograph", "SDH Inflow Hydrograph"},
                                             window.get()),
              1);
}

}  // namespace
}  // namespace korva::test
