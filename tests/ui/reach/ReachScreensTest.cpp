#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "network/SchematicPicture.h"
#include "network/SchematicWindow.h"
#include "screens/GridCellEditor.h"
#include "screens/watershed/CrossSectionView.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

// The reach R2 of the ten-element network: ATT-KIN with a three-row cross section.
constexpr int kReachSlot = 5;

std::string Golden(const std::string& name) {
    auto bytes = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/reach/" + name);
    return bytes.value_or("<missing golden file " + name + ">");
}

class ReachScreens : public UiFixture {
  protected:
    ReachScreens() {
        // On a real display the main window must be the active one for the keyboard focus.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get(), 2000);
    }

    // Opens the control file and the reach from the schematic, as a click on its icon and Edit
    // Element do.
    void OpenReach() {
        ASSERT_TRUE(LoadControlFileText(
            session, std::string(KORVA_TEST_DATA_DIR) + "/network/roundtrip/ten-elements.KCF"));
        ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
        session.project.CurrentControlFile.clear();
        session.project.DataChanged = false;
        host().ShowScreen("frmTopoModel");
        Settle();
        SchematicPicture& picture = *window->Schematic()->Picture();
        QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.IconRect(kReachSlot).center());
        Settle();
        ASSERT_EQ(session.network.CurrIndex, kReachSlot);
        window->Schematic()->EditElement();
        Settle();
        ASSERT_EQ(host().ActiveForm(), "RCHfrmReachInfo");
    }

    DataEntryView* Active() { return host().ViewOf(host().ActiveForm()); }
    QWidget* W(const std::string& name) { return Active()->Widget(name); }
    CrossSectionView* CrossView() {
        return static_cast<CrossSectionView*>(host().ViewOf("RCHfrmCrossSection"));
    }
    GridModel& Table() { return CrossView()->Table()->Grid(); }

    // Types into the focused widget, then presses Enter.
    void Enter(const QString& text = {}) {
        QWidget* w = Focused();
        ASSERT_NE(w, nullptr);
        Settle();  // a box selects its text once it has the focus
        Type(w, text);
        QTest::keyClick(w, Qt::Key_Return);
        Settle();
    }
    void Click(const std::string& name) {
        auto* button = qobject_cast<QAbstractButton*>(W(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
        Settle();
    }
    void Choose(const std::string& name, int index) {
        auto* combo = qobject_cast<QComboBox*>(W(name));
        ASSERT_NE(combo, nullptr) << name;
        combo->setFocus();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        Settle();
    }
    QAction* MenuItem(const QString& menu, const QString& item) {
        for (QAction* m : CrossView()->MenuBar()->actions()) {
            if (m->text() != menu) continue;
            if (item.isEmpty()) return m;
            for (QAction* a : m->menu()->actions())
                if (a->text() == item) return a;
        }
        return nullptr;
    }
    std::string Focus() { return Active() ? Active()->NameOf(Focused()) : std::string(); }
    std::string LastMessage() {
        return fakes.messages.shown.empty() ? "<none>" : fakes.messages.shown.back().text;
    }
    bool SchematicShown() { return window->Schematic()->SubWindow()->isVisible(); }
    const std::string& Stored() { return session.elements.ElementText[kReachSlot]; }
};

// The reach is opened from the schematic, changed from ATT-KIN to Muskingum-Cunge, its table
// widened to five columns by typing, and stored by the last screen's Next.
TEST_F(ReachScreens, AReachOpenedFromTheSchematicIsReroutedAndStored) {
    OpenReach();
    EXPECT_EQ(qobject_cast<QLineEdit*>(W("txtReachID"))->text(), "R2");
    EXPECT_EQ(qobject_cast<QLineEdit*>(W("txtComments(0)"))->text(), "Channel from headwater B");
    W("txtComments(1)")->setFocus();
    Enter("Rerouted as Muskingum-Cunge");
    EXPECT_EQ(Focus(), "txtComments(2)");
    Snap(Active(), "reach-1-information");
    Click("cmdNext");

    ASSERT_EQ(host().ActiveForm(), "RCHfrmReachData");
    EXPECT_FALSE(W("txtValleyLength")->isVisible());
    EXPECT_TRUE(W("optCoefficients")->isEnabled());
    Choose("cmbRoutingMethod", 0);
    // The layout follows the method once the list is left.
    Enter();
    EXPECT_EQ(Focus(), "txtReachLength");
    EXPECT_TRUE(W("txtValleyLength")->isVisible());
    EXPECT_FALSE(W("optCoefficients")->isEnabled());
    Enter("2600");
    EXPECT_EQ(Focus(), "txtValleyLength");
    Enter("3000");
    EXPECT_EQ(Focus(), "optCrossSection");
    Enter();
    EXPECT_EQ(Focus(), "txtBankFull");
    Enter("1004.5");
    Enter("999.0");
    EXPECT_EQ(Focus(), "txtBaseFlow");
    Enter("0.5");
    EXPECT_EQ(Focus(), "cmdNext");
    Snap(Active(), "reach-2-data-muskingum-cunge");
    Click("cmdNext");

    ASSERT_EQ(host().ActiveForm(), "RCHfrmCrossSection");
    EXPECT_EQ(qobject_cast<QLabel*>(W("txtReachID"))->text(), "R2");
    EXPECT_EQ(Focus(), "chkDetailedOutput");
    GridCellEditor* table = CrossView()->Table();
    ASSERT_EQ(table->model()->columnCount(), 6);
    EXPECT_EQ(table->model()->headerData(4, Qt::Horizontal).toString(), "  Top Width\n   (feet)");
    for (int c = 2; c <= 5; ++c)
        EXPECT_EQ(table->columnWidth(c), table->columnWidth(1));
    Click("chkDetailedOutput");
    W("chkDetailedOutput")->setFocus();
    QTest::keyClick(W("chkDetailedOutput"), Qt::Key_Return);
    Settle();
    ASSERT_EQ(Focused(), table);
    EXPECT_EQ(std::make_pair(Table().row, Table().col), std::make_pair(1, 1));

    // Top width and slope are typed into the rows read from the record; Enter without typing
    // passes a cell by.
    const int beepsBefore = fakes.messages.beeps;
    for (int row = 1; row <= 3; ++row) {
        const char* width[] = {"20", "35", "60"};
        for (int c = 1; c <= 3; ++c)
            Enter();
        if (row == 2) {
            Enter("20");  // equal to the top width above: refused, the cell stays current
            EXPECT_EQ(LastMessage(), "Values must be increasing.");
            EXPECT_EQ(fakes.messages.shown.back().title, "Data Check");
            EXPECT_EQ(std::make_pair(Table().row, Table().col), std::make_pair(2, 4));
            Type(table, "-");
        }
        Enter(width[row - 1]);
        Enter(".0015");
    }
    EXPECT_EQ(fakes.messages.beeps, beepsBefore + 1);
    for (const char* value : {"1008.0", "1500", "300", "90", ".001"})
        Enter(value);
    EXPECT_EQ(std::make_pair(Table().row, Table().col), std::make_pair(5, 1));
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    Snap(Active(), "reach-3-cross-section-muskingum-cunge");
    Click("cmdNext");

    EXPECT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(), Golden("schematic-muskingum.txt"));
    EXPECT_EQ(session.network.Node(kReachSlot).tooltip, "Reach : R2");
    EXPECT_TRUE(session.project.DataChanged);
    for (const char* form : {"RCHfrmReachInfo", "RCHfrmReachData", "RCHfrmCrossSection"})
        EXPECT_FALSE(session.screens.IsLoaded(form)) << form;
}

TEST_F(ReachScreens, TheCrossSectionOfAnAttKinReachHasThreeWideColumnsAndItsMenus) {
    OpenReach();
    const std::string before = Stored();
    Click("cmdNext");
    Click("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "RCHfrmCrossSection");
    GridCellEditor* table = CrossView()->Table();
    ASSERT_EQ(table->model()->columnCount(), 4);
    EXPECT_EQ(table->columnWidth(2), table->columnWidth(1));
    EXPECT_GT(table->columnWidth(1), DataEntryView::Px(2000));
    EXPECT_EQ(Table().Text(3, 3), "120.0");
    Snap(Active(), "reach-4-cross-section-att-kin");

    QStringList file, edit;
    for (QAction* a : MenuItem("&File", {})->menu()->actions())
        if (!a->isSeparator()) file << a->text();
    for (QAction* a : MenuItem("&Edit", {})->menu()->actions())
        if (!a->isSeparator()) edit << a->text() + " " + a->shortcut().toString();
    EXPECT_EQ(file, QStringList({"&Open", "Save &As ...", "Import", "Export", "E&xit"}));
    EXPECT_EQ(edit,
              QStringList({"&Copy Ctrl+C", "C&ut Ctrl+X", "&Delete Shift+Del", "&Paste Ctrl+V",
                           "Select &All Ctrl+A", "&Insert Row Ctrl+I", "Delete &Row Ctrl+D",
                           "I&nsert Cell Ctrl+N", "D&elete Cell Ctrl+E"}));

    // A pasted value longer than its record field is refused whole.
    table->setFocus();
    Table().row = Table().rowSel = 4;
    Table().col = Table().colSel = 1;
    table->Refresh();
    fakes.clipboard.SetText("1010\t12345678901\t200\r\n");
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(LastMessage(), "Values cannot exceed 10 characters.");
    EXPECT_EQ(Table().Text(4, 1), "");
    EXPECT_FALSE(session.project.DataChanged);
    // A fitting paste stops at the third column; Insert Row opens row 2.
    fakes.clipboard.SetText("1010\t900\t200\t5\r\n");
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Table().Text(4, 3), "200");
    EXPECT_TRUE(session.project.DataChanged);
    Table().row = Table().rowSel = 2;
    table->Refresh();
    QTest::keyClick(table, Qt::Key_I, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Table().Text(2, 1), "");
    EXPECT_EQ(Table().Text(3, 1), "1002.0");
    EXPECT_EQ(Table().Text(5, 3), "200");

    // Enter in the last cell of row 20 goes back to (1, 1) and on to the Next button.
    Table().row = Table().rowSel = 20;
    Table().col = Table().colSel = 3;
    table->Refresh();
    QTest::keyClick(table, Qt::Key_Return);
    Settle();
    EXPECT_EQ(std::make_pair(Table().row, Table().col), std::make_pair(1, 1));
    EXPECT_EQ(Focus(), "cmdNext");

    Click("cmdHelp");
    EXPECT_EQ(fakes.help.topics.back(), "html/shel73ji.htm");
    // Exit and the close box go back to the reach data screen and store nothing.
    MenuItem("&File", "E&xit")->trigger();
    Settle();
    EXPECT_EQ(host().ActiveForm(), "RCHfrmReachData");
    Click("cmdNext");
    host().SubWindowOf("RCHfrmCrossSection")->close();
    Settle();
    EXPECT_EQ(host().ActiveForm(), "RCHfrmReachData");
    EXPECT_EQ(Stored(), before);
    // Shown again, the table keeps what was entered.
    Click("cmdNext");
    EXPECT_EQ(Table().Text(5, 1), "1010");

    // Shown under Muskingum-Cunge, the same window widens to five columns, and back under
    // ATT-KIN the top width and slope typed meanwhile are gone.
    Click("cmdPrevious");
    Choose("cmbRoutingMethod", 0);
    Enter();
    Click("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "RCHfrmCrossSection");
    ASSERT_EQ(table->model()->columnCount(), 6);
    EXPECT_EQ(table->columnWidth(5), table->columnWidth(1));
    EXPECT_LT(table->columnWidth(1), DataEntryView::Px(1400));
    Table().SetText(1, 4, "20");
    Click("cmdPrevious");
    Choose("cmbRoutingMethod", 1);
    Enter();
    Click("cmdNext");
    ASSERT_EQ(table->model()->columnCount(), 4);
    Click("cmdPrevious");
    Choose("cmbRoutingMethod", 0);
    Enter();
    Click("cmdNext");
    EXPECT_EQ(Table().Text(1, 4), "");
    EXPECT_EQ(table->model()->data(table->model()->index(0, 4)).toString(), "");
}

TEST_F(ReachScreens, AValueTypedWithoutItsElevationKeepsTheUserOnTheTable) {
    OpenReach();
    Click("cmdNext");
    Click("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "RCHfrmCrossSection");
    GridCellEditor* table = CrossView()->Table();
    // An end area typed in row 5, two rows below the reach's three: row 4 stays empty.
    table->setFocus();
    Table().row = Table().rowSel = 5;
    Table().col = Table().colSel = 3;
    table->Refresh();
    Type(table, "310");
    Settle();
    ASSERT_EQ(Table().Text(5, 3), "310");
    const std::string before = Stored();
    const std::string message =
        "Row 5 has no elevation, so the values beside it would not be stored. Enter its elevation "
        "or delete the row.";
    // The close box, Previous and Schematic keep the user on the table, on the elevation cell.
    for (const char* way : {"close", "cmdPrevious", "cmdHome"}) {
        fakes.messages.shown.clear();
        if (std::string(way) == "close") {
            host().SubWindowOf("RCHfrmCrossSection")->close();
            Settle();
        } else {
            Click(way);
        }
        EXPECT_EQ(host().ActiveForm(), "RCHfrmCrossSection") << way;
        EXPECT_EQ(LastMessage(), message) << way;
        EXPECT_EQ(std::make_pair(Table().row, Table().col), std::make_pair(5, 1)) << way;
        // The table shows the cell it asks for, and has the focus.
        EXPECT_EQ(table->currentIndex().row(), 4) << way;
        EXPECT_EQ(table->currentIndex().column(), 1) << way;
        EXPECT_EQ(Focused(), table) << way;
    }
    EXPECT_EQ(Stored(), before);
    // The elevation typed where the table put the user: Schematic stores the row, and the
    // empty row above it is passed over.
    Type(table, "1012");
    Settle();
    Click("cmdHome");
    EXPECT_TRUE(SchematicShown());
    EXPECT_NE(Stored().find("\r\n                    1012                310       \r\nENDTABLE"),
              std::string::npos)
        << Stored();
}

TEST(ReachHelp, EachReachScreenHasItsOwnPage) {
    QtHelpService help(KORVA_INSTALL_DIR);
    for (const char* topic : {"html/shel0z3i.htm", "html/shel5y3l.htm", "html/shel73ji.htm"})
        EXPECT_TRUE(QString::fromStdString(help.PageFor(topic)).endsWith(topic)) << topic;
}

TEST_F(ReachScreens, ConvexCoefficientsEndTheReachOnTheDataScreen) {
    OpenReach();
    Click("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "RCHfrmReachData");
    Choose("cmbRoutingMethod", 2);
    Enter();
    Click("optCoefficients");
    EXPECT_EQ(qobject_cast<QLabel*>(W("Label3"))->text(), "c");
    EXPECT_TRUE(W("txtXC")->isVisible());
    EXPECT_FALSE(W("txtM")->isVisible());
    EXPECT_FALSE(W("Frame4")->isVisible());
    W("txtXC")->setFocus();
    // The coefficient fills one record field: the eleventh character does not go in.
    Enter("0.123456789");
    EXPECT_EQ(qobject_cast<QLineEdit*>(W("txtXC"))->text(), "0.12345678");
    EXPECT_EQ(Focus(), "cmdNext");
    Snap(Active(), "reach-5-data-convex-coefficient");

    // The close box goes back to the information screen; that screen's close box stores.
    host().SubWindowOf("RCHfrmReachData")->close();
    Settle();
    ASSERT_EQ(host().ActiveForm(), "RCHfrmReachInfo");
    host().SubWindowOf("RCHfrmReachInfo")->close();
    Settle();
    EXPECT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(),
              "*         Channel from headwater B\r\n"
              "GO,REACH  1    CR2            2400.0    0.12345678\r\n");
}

}  // namespace
}  // namespace korva::test
