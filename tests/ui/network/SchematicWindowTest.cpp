/*
 * Drives the schematic window with mouse, key and menu events over a session whose message, file
 * and clipboard services are fakes. Most tests load a control file into the network, click icons
 * by slot number and read the result from the session: which slot is current, which are live or
 * hidden, and what record text an element holds. Leaving the schematic goes through the host,
 * where counters stand in for the global data and home windows. The last test replays an import
 * request in a real file dialog to see which files it lists.
 */
#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "network/ControlFileWindow.h"
#include "network/ImportElementDialog.h"
#include "network/SchematicPicture.h"
#include "network/SchematicWindow.h"
#include "platform/QtServices.h"
#include "screens/watershed/JunctionScreen.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

std::string Fixture(const std::string& name) {
    return std::string(KORVA_TEST_DATA_DIR) + "/network/" + name;
}

class SchematicWindowTest : public UiFixture {
  protected:
    SchematicWindowTest() {
        // Stand-ins for the windows the schematic leads to.
        host().RegisterWindow("frmGlobalData", {[this] { ++globalDataShown; }, {}});
        host().RegisterWindow("frmKorva", {[this] { ++homeShown; }, {}});
    }

    SchematicWindow& schematic() { return *window->Schematic(); }
    SchematicPicture& picture() { return *schematic().Picture(); }

    void OpenFixture(const std::string& name) {
        ASSERT_TRUE(LoadControlFileText(session, Fixture(name)));
        ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
        // With no file path set, a double click on an element finds no listing to show; the test
        // of the raw record text relies on that.
        session.project.CurrentControlFile.clear();
        host().ShowScreen("frmTopoModel");
        Settle();
    }

    // Asked anew for every click, because folding, scrolling and zooming move the icons.
    QPoint IconCentre(int slot) { return picture().IconRect(slot).center(); }
    void Click(int slot, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&picture(), button, {}, IconCentre(slot));
        Settle();
    }
    bool SchematicShown() { return schematic().SubWindow()->isVisible(); }

    // Counts how often the host was asked for the window. No real window opens, so a count that
    // grows by one is the proof that the schematic led there.
    int globalDataShown = 0;
    int homeShown = 0;
};

TEST_F(SchematicWindowTest, AFreshWindowHoldsOneCurrentStructure) {
    host().ShowScreen("frmTopoModel");
    Settle();
    EXPECT_EQ(schematic().windowTitle(), "Watershed Schematic");
    EXPECT_EQ(session.network.NumImages, 1);
    EXPECT_EQ(session.network.CurrIndex, 1);
    EXPECT_EQ(session.network.Node(1).state, 'C');
    EXPECT_TRUE(picture().IconRect(1).intersects(picture().rect()));
    // The GoTo menu is reduced to the schematic level with the schematic checked.
    EXPECT_TRUE(session.goTo.Item(kSchematicItem).visible);
    EXPECT_TRUE(session.goTo.Item(kSchematicItem).checked);
    EXPECT_TRUE(session.goTo.Item(kGlobalDataItem).visible);
    // Separators are entered as "-", and the list is compared as a whole, so the order of the
    // buttons and the place of the separator are checked too.
    QStringList keys;
    for (QAction* a : schematic().ToolBar()->actions())
        keys << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(keys,
              QStringList({"Structure", "Watershed", "Reach", "Junction", "-", "Frame", "ZoomIn",
                           "ZoomOut", "Drag", "Pan", "Collapse", "Expand", "Pointer"}));
    EXPECT_EQ(schematic().Action("Junction")->toolTip(), "Add Junction Point");
}

TEST_F(SchematicWindowTest, TenElementsWithACollapsedBranchAndThePopUpMenu) {
    OpenFixture("roundtrip/ten-elements.KCF");
    window->resize(760, 620);
    schematic().SubWindow()->resize(700, 520);
    Settle();
    // Fold the upper pond's branch and make the reach R2 current.
    Click(9);
    // Collapsing acts on the current element, so slot 9 is clicked first; the effect shows in slot
    // 10 of its branch, which is hidden.
    schematic().CollapseElements();
    Settle();
    EXPECT_FALSE(session.network.NotHidden(10));
    Click(5);
    EXPECT_EQ(session.network.CurrIndex, 5);
    EXPECT_EQ(session.network.Node(5).state, 'C');
    EXPECT_EQ(session.network.Node(9).state, 'N');
    Snap(window.get(), "schematic-ten-elements");

    // A right click selects first, then offers the element's own results.
    Click(4, Qt::RightButton);
    QMenu* menu = schematic().ViewMenu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(session.network.CurrIndex, 4);
    EXPECT_TRUE(schematic().Action("mnuViewOutput")->isVisible());
    EXPECT_FALSE(schematic().Action("mnuOutput")->isVisible());
    // The picture with the menu where it opened, for a person to look at.
    QImage shot = window->grab().toImage();
    {
        QPainter p(&shot);
        // The menu is a window of its own and missing from window->grab(), so it is painted in by
        // hand. Its position is global and has to be turned into window coordinates first. The
        // painter's block ends before the image is saved.
        p.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
    }
    if (!qEnvironmentVariable("KORVA_SCREENSHOT_DIR").isEmpty())
        shot.save(qEnvironmentVariable("KORVA_SCREENSHOT_DIR") + "/schematic-pop-up-menu.png");
    menu->hide();

    // The outlet offers the run lists instead.
    Click(1, Qt::RightButton);
    EXPECT_TRUE(schematic().Action("mnuOutput")->isVisible());
    EXPECT_FALSE(schematic().Action("mnuViewOutput")->isVisible());
    EXPECT_TRUE(schematic().Action("mnuOut(0)")->isVisible());
    EXPECT_EQ(schematic().Action("mnuOut(0)")->text(), "Output");
    EXPECT_FALSE(schematic().Action("mnuOut(1)")->isVisible());
    menu->hide();
}

// Elements added upstream of the highest one climb above the shown part of the picture: the
// scroll bars appear, and every icon can be scrolled into view with them.
TEST_F(SchematicWindowTest, TheScrollBarsReachEveryIcon) {
    OpenFixture("roundtrip/ten-elements.KCF");
    window->resize(760, 620);
    schematic().SubWindow()->resize(520, 400);
    Settle();
    // Frame fits the network into the picture, so both bars start hidden and a bar that appears
    // later is due to the added reaches.
    schematic().ToolBarButton("Frame");
    Settle();
    QScrollBar* across = schematic().HorizontalBar();
    QScrollBar* down = schematic().VerticalBar();
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
    const QRect shown = picture().rect();
    // Folded elements are left out, since they have no icon on the picture to reach.
    auto allShown = [&] {
        for (int slot = 1; slot <= ElementTree::MaxElements; ++slot)
            if (session.network.IsLive(slot) && session.network.NotHidden(slot) &&
                !shown.contains(picture().IconRect(slot)))
                return false;
        return true;
    };
    // Reaches are stacked on the topmost icon until one leaves the picture, at most 12 of them.
    // The condition also guarantees that the icon clicked next still lies inside the picture,
    // where a click can reach it.
    for (int added = 0; added < 12 && allShown(); ++added) {
        int highest = 0;
        for (int slot = 1; slot <= ElementTree::MaxElements; ++slot)
            if (session.network.IsLive(slot) && session.network.NotHidden(slot) &&
                (highest == 0 ||
                 session.network.Node(slot).top < session.network.Node(highest).top))
                highest = slot;
        Click(highest);
        schematic().AddElementOfKind(kReach);
        Settle();
    }
    // Without an icon outside the picture the scrolling below would have nothing to prove, so the
    // test stops here.
    ASSERT_FALSE(allShown());
    EXPECT_TRUE(down->isVisible());
    Snap(window.get(), "schematic-scrolled-before");
    // Each icon in turn is brought into view by the bars alone.
    for (int slot = 1; slot <= ElementTree::MaxElements; ++slot) {
        if (!session.network.IsLive(slot) || !session.network.NotHidden(slot)) continue;
        SCOPED_TRACE(slot);
        const QRect icon = picture().IconRect(slot);
        // QRect::right() is the last pixel inside, so in a picture 500 wide an icon from 470 to
        // 499 fits and one from 471 to 500 does not. The bar then moves by the distance of the
        // icon's centre from the middle, one step for one pixel: a centre at 620 gives 620 - 250 =
        // 370 and ends up at 250.
        if (icon.left() < 0 || icon.right() >= shown.width())
            across->setValue(across->value() + icon.center().x() - shown.width() / 2);
        if (icon.top() < 0 || icon.bottom() >= shown.height())
            down->setValue(down->value() + icon.center().y() - shown.height() / 2);
        Settle();
        EXPECT_TRUE(shown.contains(picture().IconRect(slot))) << picture().IconRect(slot).y();
    }
    Snap(window.get(), "schematic-scrolled-after");
}

TEST_F(SchematicWindowTest, PressingOnOneIconAndReleasingOnAnotherSelectsNothing) {
    OpenFixture("roundtrip/ten-elements.KCF");
    QTest::mousePress(&picture(), Qt::LeftButton, {}, IconCentre(8));
    QTest::mouseRelease(&picture(), Qt::LeftButton, {}, IconCentre(2));
    Settle();
    // Slot 1 is still current from opening the file: a click counts only when press and release
    // hit the same icon.
    EXPECT_EQ(session.network.CurrIndex, 1);
    EXPECT_EQ(session.network.Node(8).state, 'N');
    EXPECT_EQ(session.network.Node(2).state, 'N');
}

TEST_F(SchematicWindowTest, TheToolBarsViewToolsWorkOnThePicture) {
    OpenFixture("roundtrip/single-structure.KCF");
    // A reference, so the reads further down see each change of the view; width beside it is a
    // copy of the starting value.
    const SchematicView& view = session.network.view;
    const double width = view.ViewRight - view.ViewLeft;
    schematic().Action("ZoomIn")->trigger();
    // A click without dragging shrinks the view to 0.7 of its width: a width of 10 becomes 7.
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NEAR(view.ViewRight - view.ViewLeft, 0.7 * width, 1e-9);
    EXPECT_EQ(picture().cursor().shape(), Qt::BitmapCursor);
    schematic().Action("Frame")->trigger();
    EXPECT_NEAR(view.ViewRight - view.ViewLeft, width, 1e-9);
    EXPECT_EQ(picture().cursor().shape(), Qt::ArrowCursor);
    // A zoom box drawn with the mouse becomes the view.
    schematic().Action("ZoomIn")->trigger();
    const QPoint from(40, 40);
    const QPoint to(140, 120);
    QTest::mousePress(&picture(), Qt::LeftButton, {}, from);
    // The event is built by hand so that it carries the left button as held. In a move event the
    // button itself is NoButton, and only the state of the buttons tells of a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), picture().mapToGlobal(QPointF(to)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picture(), &move);
    EXPECT_TRUE(view.ZoomBoxShown());
    // Worked out before the release, because ToUnitX converts with the view in force and the
    // release replaces that view. Pixel 40 is the left edge of the box, so it has to become
    // ViewLeft.
    const double left = view.ToUnitX(from.x());
    QTest::mouseRelease(&picture(), Qt::LeftButton, {}, to);
    EXPECT_NEAR(view.ViewLeft, left, 1e-6);
    schematic().Action("Pointer")->trigger();
}

TEST_F(SchematicWindowTest, EditElementOpensTheElementsScreensAndTheyReturnToIt) {
    OpenFixture("roundtrip/ten-elements.KCF");
    Click(3);
    schematic().EditElement();
    Settle();
    EXPECT_FALSE(SchematicShown());
    EXPECT_EQ(session.elements.CurrentElementType, kBifurcationPoint);
    EXPECT_EQ(host().ActiveForm(), "JCTfrmJunction");
    auto& screen = session.screens.Get<JunctionScreen>();
    EXPECT_EQ(screen.Text("txtJunctionID"), "J1");
    EXPECT_EQ(screen.Text(JunctionScreen::CommentName(0)), "Main junction");
    // Leaving the element stores it and brings the schematic back.
    host().StoreElementAndShowSchematic();
    Settle();
    EXPECT_TRUE(SchematicShown());
    EXPECT_EQ(session.network.Node(3).tooltip, "Bifurcation Point : J1");
    EXPECT_EQ(session.elements.ElementText[3], "*         Main junction\r\n");

    // A structure opens on its first screen, the watershed information of its drainage area.
    Click(1);
    schematic().EditElement();
    Settle();
    EXPECT_FALSE(SchematicShown());
    EXPECT_EQ(session.elements.CurrentElementType, kStructure);
    EXPECT_EQ(host().ActiveForm(), "WSDfrmWatershedInfo");
    EXPECT_TRUE(fakes.messages.shown.empty());
    host().StoreElementAndShowSchematic();
    Settle();
    EXPECT_TRUE(SchematicShown());
    // Left from its first screen, the outlet is stored as a walk on with Next stores it: the pool
    // data screen empties the permanent pool and the routing elevation that the outlet under run
    // type A1 hides, and the structure table gives the crest. The store names them first.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    // The text is cut at "Store the element", which keeps the rest of the message out of the
    // comparison; the lines before it must match exactly.
    EXPECT_EQ(fakes.messages.shown[0].text.substr(0, fakes.messages.shown[0].text.find("Store the element")),
              "The screens of the Structure \"OUT\" hold values that are not stored:\n"
              "POOLDATA, columns 31-40: 1010.0, stored as 1000.0\n"
              "On the \"Pool Data\" screen:\n"
              "Permanent Pool: 1005.0\n"
              "Elevation to Start Routing, Feet: 1005.0\n"
              "The GO,DESIGN record is stored without them.\n"
              "The POOLDATA record is stored without some of them and with the others changed.\n");
    EXPECT_NE(session.elements.ElementText[1].find("POOLDATA  ELEV                1000.0    1008.0"), std::string::npos)
        << session.elements.ElementText[1];

    // A double click opens the element as Edit Element does.
    Click(3);
    QTest::mouseDClick(&picture(), Qt::LeftButton, {}, IconCentre(3));
    Settle();
    EXPECT_EQ(host().ActiveForm(), "JCTfrmJunction");
}

TEST_F(SchematicWindowTest, RawRecordTextIsEditedAndStoredIntoItsElement) {
    OpenFixture("roundtrip/ten-elements.KCF");
    Click(4);
    schematic().Action("mnuTable")->trigger();
    Settle();
    ControlFileWindow* output = schematic().OutputWindow();
    ASSERT_TRUE(output->IsShown());
    EXPECT_TRUE(SchematicShown());
    EXPECT_TRUE(output->TextBox()->toPlainText().startsWith("*         Headwater A\nWSDATA"));
    // The text box works with \n and the records with \r\n. Of the three lines set here the blank
    // one is dropped, and the other two are stored with \r\n after each, the last one included.
    output->TextBox()->setPlainText(
        "*         Headwater A, edited\n\nWSDATA    1A1W11    78        1.0");
    Snap(window.get(), "control-file-window");
    // Another element is selected meanwhile; its text stays its own.
    Click(6);
    QTest::mouseDClick(&picture(), Qt::LeftButton, {}, IconCentre(6));
    Settle();
    // The double click went to the shown control file window (no listing: no file path yet).
    EXPECT_EQ(output->windowTitle(), QString::fromStdString(session.network.Node(6).tooltip));
    // The title names slot 6 by now, yet the edited text must end up in slot 4, the element it was
    // opened for.
    output->SubWindow()->close();
    Settle();
    EXPECT_FALSE(output->IsShown());
    EXPECT_EQ(session.elements.ElementText[4],
              "*         Headwater A, edited\r\nWSDATA    1A1W11    78        1.0\r\n");
    EXPECT_TRUE(session.project.DataChanged);
    EXPECT_NE(session.elements.ElementText[6].find("Headwater B"), std::string::npos);
}

TEST_F(SchematicWindowTest, PreviousScreenKeepsRawEditsAndTheCloseBoxGoesBack) {
    OpenFixture("roundtrip/ten-elements.KCF");
    Click(8);
    schematic().ShowControlFileText();
    schematic().OutputWindow()->TextBox()->setPlainText("*         Local drainage, checked");
    schematic().Action("mnuPrevious")->trigger();
    Settle();
    EXPECT_EQ(globalDataShown, 1);
    EXPECT_FALSE(SchematicShown());
    // The test never closed the text window, so Previous itself has to store the edit and add the
    // line end.
    EXPECT_EQ(session.elements.ElementText[8], "*         Local drainage, checked\r\n");
    EXPECT_FALSE(session.project.UnloadingForms);

    host().ShowScreen("frmTopoModel");
    Settle();
    // The close is refused, hence false, and becomes a way back instead: the window lives on and
    // the global data screen is asked for a second time.
    EXPECT_FALSE(schematic().SubWindow()->close());
    EXPECT_EQ(globalDataShown, 2);
    schematic().Action("mnuHome")->trigger();
    EXPECT_EQ(homeShown, 1);
}

TEST_F(SchematicWindowTest, TheEditMenuAndTheDeleteKeyChangeTheNetwork) {
    OpenFixture("roundtrip/ten-elements.KCF");
    Click(5);
    QApplication::setActiveWindow(window.get());
    picture().setFocus();
    // Deleting slot 5 takes slot 6 of its branch along, and the selection moves to slot 3.
    QTest::keyClick(&picture(), Qt::Key_Delete);
    Settle();
    EXPECT_FALSE(session.network.IsLive(5));
    EXPECT_FALSE(session.network.IsLive(6));
    EXPECT_EQ(session.network.CurrIndex, 3);
    schematic().Action("mnuUndo")->trigger();
    EXPECT_TRUE(session.network.IsLive(6));
    schematic().Action("mnuAddDownstream")->trigger();
    EXPECT_FALSE(session.network.AddUpstream);
    EXPECT_FALSE(schematic().Action("mnuAddUpstream")->isChecked());
    schematic().Action("Reach")->trigger();
    // Ten elements after the undo and the new reach make 11, so the undo brought back all that the
    // delete took.
    EXPECT_EQ(session.network.NumImages, 11);
    // In downstream mode the new reach has gone below the outlet and is now the root itself.
    EXPECT_EQ(session.network.Node(session.network.RootIndex).kind, kReach);
    schematic().Action("mnuCopyToClipboard")->trigger();
    EXPECT_FALSE(fakes.clipboard.Image().Empty());
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(SchematicWindowTest, AnElementIsImportedFromAnotherControlFile) {
    OpenFixture("roundtrip/bifurcation-two-branches.KCF");
    // A bifurcation point is no import target.
    Click(7);
    schematic().ImportElement();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Invalid import element");
    EXPECT_EQ(fakes.messages.shown[0].title, "Import Error");

    Click(3);
    fakes.files.answers = {Fixture("roundtrip/ten-elements.KCF")};
    schematic().Action("mnuImportElement")->trigger();
    Settle();
    ImportElementDialog* dialog = schematic().ImportDialog();
    ASSERT_TRUE(dialog->IsOpen());
    // One request in all: the refused import on the bifurcation point never got as far as asking
    // for a file.
    ASSERT_EQ(fakes.files.requests.size(), 1u);
    EXPECT_EQ(fakes.files.requests[0].title, "Open File");
    EXPECT_EQ(fakes.files.requests[0].filterIndex, 1);
    EXPECT_TRUE(dialog->windowTitle().startsWith("Import Element:"));
    ASSERT_EQ(dialog->List()->count(), 2);
    EXPECT_EQ(dialog->List()->item(1)->text(), "R1");
    // Ok without a selected row only reports; the dialog has to stay open, because a row is chosen
    // and Ok pressed again below.
    dialog->Ok();
    EXPECT_EQ(fakes.messages.shown.back().text, "Select an element to import.");
    dialog->List()->setCurrentRow(1);
    EXPECT_TRUE(
        dialog->Preview()->toPlainText().startsWith("*         Main channel below the junction"));
    Snap(window.get(), "import-element");
    dialog->Ok();
    Settle();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(SchematicShown());
    EXPECT_EQ(session.elements.ElementID[3], "R1");
    EXPECT_EQ(session.network.Node(3).tooltip, "Reach: R1");

    // A file without an element of the kind offers the placeholder only.
    Click(2);
    fakes.files.answers = {Fixture("roundtrip/single-structure.KCF")};
    schematic().ImportElement();
    // The same dialog object serves the second import, and its list must be filled afresh: one
    // row, not the two from before.
    ASSERT_EQ(dialog->List()->count(), 1);
    EXPECT_EQ(dialog->List()->item(0)->text(), "No Watersheds");
    dialog->List()->setCurrentRow(0);
    EXPECT_EQ(dialog->Preview()->toPlainText(), "NO SUCH ELEMENTS IN THE CONTROL FILE SELECTED");
    dialog->Cancel();
    EXPECT_FALSE(dialog->IsOpen());
}

// What the open dialog shows for a request: the filter it opens on and the files it lists in
// the request's folder once it has read it (the dialog is then cancelled).
struct OpenDialogView {
    QString filter;
    QStringList files;
};

OpenDialogView ShownByTheOpenDialog(const FileDialogRequest& request, int expectedFiles) {
    OpenDialogView seen;
    // OpenFile blocks in the dialog's own event loop, so the inspection is queued first and runs
    // inside that loop. The result can be captured by reference because OpenFile does not return
    // before the dialog is closed.
    QTimer::singleShot(0, [&seen, expectedFiles] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // These are the object names Qt gives the parts of its own file dialog, so the lookup
        // works with that dialog and not with a platform's native one.
        if (auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo")) seen.filter = combo->currentText();
        auto* list = dialog->findChild<QListView*>("listView");
        // The folder is read in the background.
        for (int i = 0; list && i < 100 && list->model()->rowCount(list->rootIndex()) < expectedFiles; ++i)
            QTest::qWait(20);
        // The loop above waits at most 100 rounds of 20 ms, about 2 seconds, for the expected
        // count. This last pause gives a file that the filter should have kept out the time to
        // appear.
        QTest::qWait(50);
        for (int row = 0; list && row < list->model()->rowCount(list->rootIndex()); ++row)
            seen.files << list->model()->index(row, 0, list->rootIndex()).data().toString();
        seen.files.sort();
        QMetaObject::invokeMethod(dialog, "reject");
    });
    QtFileDialogService files;
    EXPECT_EQ(files.OpenFile(request), "");
    return seen;
}

// The import's file dialog shows its filter under its own caption and lists the control files
// of both kinds, in any letter case.
TEST_F(SchematicWindowTest, TheImportDialogListsControlFilesOfBothKinds) {
    OpenFixture("roundtrip/bifurcation-two-branches.KCF");
    Click(3);
    fakes.files.answers = {""};
    schematic().Action("mnuImportElement")->trigger();
    Settle();
    ASSERT_EQ(fakes.files.requests.size(), 1u);
    // The request the window really made is taken over and only its folder is changed, so the
    // dialog runs with the import's own filter.
    FileDialogRequest request = fakes.files.requests[0];
    ScratchDir folder;
    // Four of the names match the filter in upper or lower case and notes.txt does not, hence 4 as
    // the count to wait for.
    for (const char* name : {"a.KCF", "b.kcf", "c.DAT", "d.dat", "notes.txt"}) WriteFileAtomic(folder.File(name), "");
    request.folder = folder.Path().string();

    const OpenDialogView seen = ShownByTheOpenDialog(request, 4);
    EXPECT_EQ(seen.filter, "KORVA COntrol Files (*.KCF/*.DAT)");
    EXPECT_EQ(seen.files, QStringList({"a.KCF", "b.kcf", "c.DAT", "d.dat"}));
    schematic().ImportDialog()->Cancel();
}

}  // namespace
}  // namespace korva::test
