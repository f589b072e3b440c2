// The example project that ships with the program is the first file a user opens: it must be
// one the checker passes and one that every screen gives back unchanged.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <set>

#include "app/FileCommands.h"
#include "app/HomeScreen.h"
#include "elements/ElementKinds.h"
#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "network/ControlFileWindow.h"
#include "network/SchematicWindow.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"

namespace fs = std::filesystem;

namespace korva::test {
namespace {

class ExampleProject : public UiFixture {
protected:
    // The example project as it ships, or with its control file holding `text`.
    explicit ExampleProject(const std::string& text = "") {
        fs::copy(fs::path(KORVA_INSTALL_DIR) / "Example", project, fs::copy_options::recursive);
        if (!text.empty()) {
            EXPECT_TRUE(WriteFileAtomic(path, text));
        }
        EXPECT_TRUE(window->StartUp(path));
        original = ReadFileBytes(path).value_or("<missing>");
    }
    ~ExampleProject() override { fs::current_path(saved); }

    // The slot of the element with the ID, 0 when there is none.
    int SlotOf(const std::string& id) const {
        for (int slot = 1; slot <= kMaxElements; ++slot)
            if (session.network.IsLive(slot) && session.elements.ElementID[static_cast<std::size_t>(slot)] == id)
                return slot;
        return 0;
    }
    // Presses a button of the screen in front with the mouse, which takes the focus from the
    // control that held it (its leave rule runs) before the click.
    void PressWithTheMouse(const std::string& name) {
        QWidget* button = host().ViewOf(host().ActiveForm())->Widget(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }

    // Opens the element of a slot as Edit Element does and presses Next on every screen it
    // shows until the element is stored; returns the forms in the order they were shown. With
    // `mouse`, Next is pressed with the mouse, and `onScreen` sees each screen first.
    std::vector<std::string> WalkWithNext(int slot, bool mouse = false,
                                          const std::function<void(const std::string&)>& onScreen = {}) {
        std::vector<std::string> forms;
        session.network.Select(slot);
        window->Schematic()->EditElement();
        Settle();
        while (session.elements.OpenSlot == slot) {
            const std::string form = host().ActiveForm();
            DataEntryView* view = host().ViewOf(form);
            if (!view || forms.size() > 12) {
                ADD_FAILURE() << "the walk of slot " << slot << " stopped on \"" << form << "\"";
                break;
            }
            forms.push_back(form);
            ExpectButtonsShowTheirCaptions(*view);
            if (onScreen) onScreen(form);
            auto* next = qobject_cast<QPushButton*>(view->Widget("cmdNext"));
            if (!next) {
                ADD_FAILURE() << form << " has no Next button";
                break;
            }
            if (mouse)
                QTest::mouseClick(next, Qt::LeftButton);
            else
                next->click();
            Settle();
            if (session.elements.OpenSlot == slot && host().ActiveForm() == form &&
                form != "WSDfrmHydrographTable") {
                ADD_FAILURE() << "Next stayed on " << form;
                break;
            }
        }
        return forms;
    }

    fs::path saved = fs::current_path();
    ScratchDir scratch;
    fs::path project = scratch.Path() / "Example";
    std::string path = (project / "Example.KCF").string();
    std::string original;
};

TEST_F(ExampleProject, EveryElementWalkedThroughItsScreensWithNextSavesTheSameBytes) {
    ASSERT_EQ(session.project.CurrentControlFile, path);
    ASSERT_GT(session.network.NumImages, 4);
    Snap(window.get(), "example-project-home-screen");
    int walked = 0;
    std::set<std::string> walkedForms;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!session.network.IsLive(slot) || !HandlersOf(session.network.KindOf(slot)).reader) continue;
        const std::string before = session.elements.ElementText[static_cast<std::size_t>(slot)];
        std::vector<std::string> forms = WalkWithNext(slot);
        walkedForms.insert(forms.begin(), forms.end());
        EXPECT_EQ(session.elements.ElementText[static_cast<std::size_t>(slot)], before) << "slot " << slot;
        ++walked;
    }
    EXPECT_GE(walked, 4);
    Snap(window.get(), "example-project-schematic-after-the-walk");
    for (const char* form : {"WSDfrmWatershedInfo", "WSDfrmWatershed", "WSDfrmRainfall", "JCTfrmJunction",
                             "RCHfrmReachInfo", "RCHfrmReachData", "RCHfrmCrossSection"})
        EXPECT_TRUE(walkedForms.count(form)) << form << " was not walked";
    // Nothing asked or refused on the way, and the file stored again is the file as it ships.
    for (const ShownMessage& m : fakes.messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
    EXPECT_FALSE(session.project.DataChanged);
    std::string error;
    ASSERT_TRUE(SaveControlFile(session, path, &error)) << error;
    EXPECT_EQ(ReadFileBytes(path).value_or(""), original);
}

// The first element of a kind in the network.
int FirstOfKind(const Session& s, int kind) {
    for (int slot = 1; slot <= kMaxElements; ++slot)
        if (s.network.KindOf(slot) == kind) return slot;
    return 0;
}

// The example holds zone 1 in every WSDATA record, and no element has been read when it is
// opened. A subwatershed added above the dam, its ID and area typed, "Compute Areal Correction"
// clicked and Next pressed with the mouse on each screen: "Watershed Data" shows zone 1, Next
// pressed from its list rewrites no other element, and the new element is stored with zone 1.
TEST_F(ExampleProject, ANewSubwatershedShowsAndTakesTheZoneOfTheFile) {
    MakeActive(window.get());
    std::vector<std::string> before(session.elements.ElementText.begin(), session.elements.ElementText.end());
    session.network.Select(FirstOfKind(session, kStructure));
    window->Schematic()->AddElementOfKind(kSubwatershed);
    int added = 0;
    for (int slot = 1; slot <= kMaxElements; ++slot)
        if (session.network.IsLive(slot) && session.elements.ElementID[static_cast<std::size_t>(slot)].empty() &&
            session.network.KindOf(slot) == kSubwatershed)
            added = slot;
    ASSERT_NE(added, 0);
    session.network.Select(added);
    window->Schematic()->EditElement();
    Settle();
    ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershedInfo");
    DataEntryView* info = host().ViewOf("WSDfrmWatershedInfo");
    for (const auto& [box, text] : {std::pair{"txtWatershedId", "W4"}, std::pair{"txtDrainage", "2"}}) {
        QWidget* w = info->Widget(box);
        w->setFocus();
        Type(w, text);
    }
    QTest::mouseClick(info->Widget("optComputeAC"), Qt::LeftButton);
    Settle();
    PressWithTheMouse("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershed");
    auto* zone = qobject_cast<QComboBox*>(host().ViewOf("WSDfrmWatershed")->Widget("cmbClimateZone"));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->currentText(), "1");
    EXPECT_EQ(Focused(), zone);
    PressWithTheMouse("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "WSDfrmRainfall");
    PressWithTheMouse("cmdNext");
    ASSERT_EQ(session.elements.OpenSlot, 0);
    for (const ShownMessage& m : fakes.messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
    for (int slot = 1; slot <= kMaxElements; ++slot)
        if (slot != added) {
            EXPECT_EQ(session.elements.ElementText[static_cast<std::size_t>(slot)], before[static_cast<std::size_t>(slot)])
                << session.elements.ElementID[static_cast<std::size_t>(slot)];
        }
    const std::string& stored = session.elements.ElementText[static_cast<std::size_t>(added)];
    EXPECT_NE(stored.find("WSDATA    1"), std::string::npos) << stored;
}

// A file the program writes under run type B3: W3 stored from its first screen, before its
// rainfall screen was shown, which stores its design rainfalls as zeros; and an SDH rainfall of 5
// typed on W1.
class ZeroRainfallFile : public ExampleProject {
protected:
    ZeroRainfallFile()
        : ExampleProject(ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/watershed/zero-rainfall-B3.KCF")
                             .value_or("")) {}
};

// W1 walked with Next pressed with the mouse: the rainfall screen gives its SDH box the focus, the
// press leaves it, and its rainfall is offered to the elements after it. W3 walked so shows its
// own zeros, nothing is asked, and the file saved comes back byte for byte.
TEST_F(ZeroRainfallFile, WalkedAfterAnOfferKeepsItsZerosAndComesBackByteForByte) {
    MakeActive(window.get());
    ASSERT_NE(original.find("0.00      0.00"), std::string::npos);
    std::string sdh = "<not shown>";
    WalkWithNext(SlotOf("W1"), /*mouse=*/true, [&](const std::string& form) {
        if (form == "WSDfrmRainfall") sdh = qobject_cast<QLineEdit*>(host().ViewOf(form)->Widget("txtSDH"))->text().toStdString();
    });
    EXPECT_EQ(sdh, "5.00");
    EXPECT_EQ(session.job.LastSdhRainfall.text, "5.00");
    std::string fbh = "<not shown>";
    WalkWithNext(SlotOf("W3"), /*mouse=*/true, [&](const std::string& form) {
        if (form != "WSDfrmRainfall") return;
        DataEntryView* rain = host().ViewOf(form);
        sdh = qobject_cast<QLineEdit*>(rain->Widget("txtSDH"))->text().toStdString();
        fbh = qobject_cast<QLineEdit*>(rain->Widget("txtFBH"))->text().toStdString();
        EXPECT_EQ(Focused(), rain->Widget("txtSDH"));
    });
    EXPECT_EQ(sdh, "0.00");
    EXPECT_EQ(fbh, "0.00");
    for (const ShownMessage& m : fakes.messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
    std::string error;
    ASSERT_TRUE(SaveControlFile(session, path, &error)) << error;
    EXPECT_EQ(ReadFileBytes(path).value_or(""), original);
}

// Work that must not be lost on the way out of the program or the file.
using LostWork = ExampleProject;

TEST_F(LostWork, LeavingTheProgramWithSaveKeepsTheEditsOfTheOpenScreen) {
    const int w = FirstOfKind(session, kSubwatershed);
    session.network.Select(w);
    window->Schematic()->EditElement();
    Settle();
    ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershedInfo");
    QWidget* comment = host().ViewOf("WSDfrmWatershedInfo")->Widget("txtComments(1)");
    comment->setFocus();
    Type(comment, "Gauged in 2004");
    ASSERT_TRUE(session.project.DataChanged);

    // The close box, "save" and the file's own name: the element is stored before the save.
    fakes.messages.answers = {MessageAnswer::Yes};
    fakes.files.answers = {path};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(fakes.messages.shown.front().text, "Do you want to save changes to the current file before exiting?");
    EXPECT_NE(ReadFileBytes(path).value_or("").find("*         Gauged in 2004\r\n"), std::string::npos);
}

TEST_F(LostWork, AClosedProjectSavedFromTheHomeScreenKeepsTheElementLeftThroughGoTo) {
    const int j = FirstOfKind(session, kBifurcationPoint);
    session.network.Select(j);
    window->Schematic()->EditElement();
    Settle();
    ASSERT_EQ(host().ActiveForm(), "JCTfrmJunction");
    QWidget* id = host().ViewOf("JCTfrmJunction")->Widget("txtJunctionID");
    id->setFocus();
    QTest::keyClick(id, Qt::Key_End);
    QTest::keyClick(id, Qt::Key_Backspace);
    Type(id, "9");
    // To the home screen through the GoTo menu, with the junction's screen still open.
    window->Home()->GoTo(25);
    Settle();
    fakes.messages.answers = {MessageAnswer::Yes};
    fakes.files.answers = {path};
    window->Home()->Exit();
    Settle();
    EXPECT_EQ(window->Home(), nullptr);
    EXPECT_NE(ReadFileBytes(path).value_or("").find("J9"), std::string::npos);
}

TEST_F(LostWork, ANetworkDrawnOnTheSchematicIsOfferedForSaving) {
    EXPECT_FALSE(session.project.DataChanged);
    session.network.Select(session.network.RootIndex);
    window->Schematic()->AddElementOfKind(kSubwatershed);
    EXPECT_TRUE(session.project.DataChanged);
    fakes.messages.answers = {MessageAnswer::Cancel};
    window->clickedFileExit = true;
    EXPECT_FALSE(window->close());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Do you want to save changes to the current file before exiting?");
}

TEST_F(LostWork, RawTextTypedInTheControlFileWindowIsSavedOnTheWayOut) {
    const int w = FirstOfKind(session, kSubwatershed);
    session.network.Select(w);
    window->Schematic()->ShowControlFileText();
    QPlainTextEdit* box = window->Schematic()->OutputWindow()->TextBox();
    box->moveCursor(QTextCursor::End);
    box->insertPlainText("*         typed, not yet stored");
    EXPECT_TRUE(session.project.DataChanged);
    // The window is still open when the program is left with a save.
    fakes.messages.answers = {MessageAnswer::Yes};
    fakes.files.answers = {path};
    EXPECT_TRUE(window->close());
    EXPECT_NE(ReadFileBytes(path).value_or("").find("*         typed, not yet stored\r\n"), std::string::npos);
}

TEST_F(LostWork, RawRecordTextKeepsItsBytesOutsideAscii) {
    const int w = FirstOfKind(session, kSubwatershed);
    std::string& text = session.elements.ElementText[static_cast<std::size_t>(w)];
    const std::string line = "*         Caf\xe9 creek, 5\xb0 slope\r\n";
    text.insert(0, line);
    session.network.Select(w);
    window->Schematic()->ShowControlFileText();
    ControlFileWindow* output = window->Schematic()->OutputWindow();
    QPlainTextEdit* box = output->TextBox();
    EXPECT_TRUE(box->toPlainText().startsWith(QString::fromUtf8("*         Caf\u00e9 creek, 5\u00b0 slope")));
    // An edit further down, then Exit: the first line comes back byte for byte.
    QTextCursor end = box->textCursor();
    end.movePosition(QTextCursor::End);
    box->setTextCursor(end);
    box->insertPlainText("*         checked");
    output->Exit();
    EXPECT_EQ(text.substr(0, line.size()), line);
    EXPECT_NE(text.find("*         checked\r\n"), std::string::npos);
}

}  // namespace
}  // namespace korva::test
