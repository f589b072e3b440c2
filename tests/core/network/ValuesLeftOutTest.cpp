// What the user typed, or the element's block held, that a choice on another screen leaves out of
// the stored block is named by the "Store Element" question: by the caption beside its box, under
// its screen, with the choice that leaves it out and the records stored without it. Each case does
// what a user does: opens the element, shows each screen before acting on it, and acts only through
// the model's user-input entry points. No keeps the element's block as it was, byte for byte; Yes
// stores a block that, opened and stored again without an edit, comes back as it is and asks
// nothing.
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/network/BlockFields.h"
#include "core/network/NetworkTestSupport.h"
#include "app/GlobalDataScreen.h"
#include "app/GoToNavigation.h"
#include "app/GoToState.h"
#include "app/ScreenTables.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "support/CaseNames.h"
#include "text/NumberText.h"
#include "text/RecordPairs.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

// The file opened as the file commands open it, in a session of its own, with one element open on
// its screens. Each step is the user's: a screen shown as the screen host shows it (by the GoTo
// menu, or by Next), a box typed into and left, an option or check box clicked, a table's cells
// typed through its view.
class Visit : public OpenedControlFile {
  public:
    explicit Visit(const std::string& text) : OpenedControlFile(text) {}

    // Adds an element of `kind` upstream or downstream of the element `id`, as the schematic does.
    int AddBeside(const std::string& id, int kind, bool upstream) {
        return AddElementNextTo(session, kind, SlotOf(id), upstream);
    }
    // Opens the element on its screens, as the schematic's Edit Element does.
    void Edit(int at) {
        slot = at;
        front = nullptr;
        OpenedControlFile::Edit();
    }

    // Leaves the screen in front by the GoTo menu and shows `form`.
    void Show(const std::string& form) {
        if (front) front->BeforeLeave(LeaveBy::GoTo);
        Bring(form);
    }
    // Leaves the screen in front by its Next button, which shows the screen after it.
    void Next() {
        const NavTarget target = front->NextTarget();
        ASSERT_EQ(target.kind, NavTarget::Kind::Screen);
        ASSERT_TRUE(front->BeforeLeave(LeaveBy::Next));
        Bring(target.screen);
    }
    // Leaves the screen in front by its Previous button, which shows the screen before it.
    void Previous() {
        const NavTarget target = front->PreviousTarget();
        ASSERT_EQ(target.kind, NavTarget::Kind::Screen);
        ASSERT_TRUE(front->BeforeLeave(LeaveBy::Previous));
        Bring(target.screen);
    }
    // Leaves the screen in front by its Next button pressed with the mouse: the control that holds
    // the focus is left first, as the button takes the focus from it.
    void PressNext() {
        LeaveTheFocus();
        Next();
    }
    // Shows the element's first screen and leaves each screen by its Next button until the one in
    // front is the last of the chain, typing nothing; `pressed`, by PressNext.
    void Walk(bool pressed = false) {
        Show(FirstScreenOf(session.elements.CurrentElementType));
        WalkOn(pressed);
    }
    // Leaves each screen by its Next button from the one in front to the last of the chain.
    void WalkOn(bool pressed = false) {
        for (int guard = 0; front && guard < 40; ++guard) {
            const NavTarget target = front->NextTarget();
            if (target.kind != NavTarget::Kind::Screen) return;
            if (pressed) LeaveTheFocus();
            Next();
        }
    }
    // Types `text` into a box of the screen in front and leaves it; a box on a page behind a tab is
    // brought forward first, as the user brings it.
    void Type(const std::string& box, const std::string& text) {
        Reach(box);
        front->TextEdited(box, text);
        front->Leave(box);
        focus.clear();
    }
    // A click with the mouse, which puts the focus on the control clicked.
    void Click(const std::string& name) {
        Reach(name);
        front->Click(name);
        focus = name;
    }
    // An item of a list picked with the mouse, and the list left.
    void Pick(const std::string& list, int index) {
        Reach(list);
        front->UserSelectItem(list, index);
        front->Leave(list);
        focus.clear();
    }
    // Chooses the item `index` of a list of the screen in front.
    void Choose(const std::string& list, int index) {
        Reach(list);
        front->UserSelectItem(list, index);
    }
    // A click on a control the screen does not offer: a forced path through the model.
    void ClickUnoffered(const std::string& name) {
        EXPECT_FALSE(front->CanFocus(name)) << name << " is offered: click it as the user does";
        front->Click(name);
    }
    // The column the user keeps when the structure table's "Choose Value" dialog asks, as its
    // leaving check asks it ("surface" or "storage").
    void AnswerChooseValue(const std::string& column) {
        session.screens.Get<StructureTableScreen>().chooseValue = [column] { return column; };
    }
    // The table's own Delete Row at the cell, as its Edit menu runs it.
    void DeleteRow(const std::string& grid, const GridCellEditing& editing, int row, int col) {
        GridModel& table = front->Grid(grid);
        table.row = row;
        table.col = col;
        EXPECT_TRUE(front->DeleteTableRow(grid, editing));
    }
    // Types into cells of a table of the screen in front through the table's view.
    void TypeCells(const std::string& grid, const std::vector<std::tuple<int, int, std::string>>& cells) {
        for (const auto& [row, col, text] : cells) front->Grid(grid).SetText(row, col, text);
        front->TableEdited(grid);
    }

    // Shows the element's first screen and leaves each screen by its Next button until `form` is in
    // front.
    void NextTo(const std::string& form) {
        Show(FirstScreenOf(session.elements.CurrentElementType));
        for (int guard = 0; front && front->FormName() != form && guard < 40; ++guard) Next();
        ASSERT_EQ(front->FormName(), form);
    }
    // The grid's own command at a cell of its table on the screen in front, as its Edit menu runs
    // it, and the value typed into the cell after it where `typed` is not empty.
    void AtCell(bool (ScreenModel::*command)(const std::string&, const GridCellEditing&), int row, int col,
                const std::string& typed = {}) {
        GridModel& table = front->Grid("grdTable");
        table.row = table.rowSel = row;
        table.col = table.colSel = col;
        const GridCellEditing* editing = front->CellEditingOf("grdTable");
        ASSERT_NE(editing, nullptr);
        EXPECT_TRUE((front->*command)("grdTable", *editing));
        if (!typed.empty()) TypeCells("grdTable", {{row, col, typed}});
    }

    // Walks the element with Next from its first screen to the end of its chain, typing nothing;
    // the last screen's Next stores it. The messages the store showed. `pressed`: each Next
    // pressed with the mouse (PressNext).
    std::vector<ShownMessage> WalkToTheEnd(bool pressed = false) {
        Walk(pressed);
        return NextStores(pressed);
    }
    // The last screen's Next, which stores the element; the messages the store showed.
    std::vector<ShownMessage> NextStores(bool pressed = false) {
        EXPECT_NE(front, nullptr);
        if (!front) return {};
        if (pressed) LeaveTheFocus();
        EXPECT_EQ(front->NextTarget().kind, NavTarget::Kind::Store) << front->FormName();
        EXPECT_TRUE(front->BeforeLeave(LeaveBy::Next));
        front = nullptr;
        fakes.messages.shown.clear();
        UpdateElementRecords(session, slot, session.elements.CurrentElementType);
        return fakes.messages.shown;
    }

    // Leaves the element by the Schematic button, the questions answered in turn from `answers`;
    // the messages shown.
    std::vector<ShownMessage> Store(const std::vector<MessageAnswer>& answers) {
        if (front) {
            EXPECT_TRUE(front->BeforeLeave(LeaveBy::Home));
        }
        front = nullptr;
        fakes.messages.shown.clear();
        fakes.messages.answers.assign(answers.begin(), answers.end());
        UpdateElementRecords(session, slot, session.elements.CurrentElementType);
        return fakes.messages.shown;
    }

    // The GoTo menu's item clicked, and the screen it leads to shown.
    void ShowByMenu(int item) {
        const std::string form = GoToClick(session, item).show;
        ASSERT_FALSE(form.empty());
        Bring(form);
    }
    // Leaves the element by the GoTo menu's schematic item; the messages shown.
    std::vector<ShownMessage> StoreByMenu() {
        front = nullptr;
        fakes.messages.shown.clear();
        EXPECT_EQ(GoToClick(session, kSchematicItem).show, "frmTopoModel");
        return fakes.messages.shown;
    }

    // The focus leaves its control for another, as the views run it: a box or a list runs its
    // leave rule, an areal-correction option sets the climate zone.
    void LeaveTheFocus() {
        const Control* c = focus.empty() ? nullptr : front->Find(focus);
        if (c && (c->kind == ControlKind::TextBox || c->kind == ControlKind::ComboBox)) {
            front->Leave(focus);
        } else if (c && c->kind == ControlKind::Option) {
            if (auto* info = dynamic_cast<WatershedInfoScreen*>(front)) info->OptionLeft(focus);
        }
        focus.clear();
    }
    // The screen in front, and the control that holds the focus on it ("" for none): the one its
    // activation gives it, or the one the user clicked.
    ScreenModel* front = nullptr;
    std::string focus;

  private:
    void Bring(const std::string& form) {
        front = session.screens.Get(form);
        ASSERT_NE(front, nullptr) << form;
        session.goTo.SetCurrentScreen(front->GoToNumber());
        focus = front->Activate();
    }
    void Reach(const std::string& name) {
        if (!front->CanFocus(name)) front->RevealControl(name);
        EXPECT_TRUE(front->CanFocus(name)) << name << " is out of the user's reach";
    }
};

struct LeftOutCase {
    const char* name;
    const char* file;     // under tests/data, "" for the example project
    const char* runType;  // put in the header's columns 71-72; "" keeps the file's own
    // The element: found by its ID, or added; its slot.
    std::function<int(Visit&)> element;
    std::function<void(Visit&)> act;
    // The question's words up to its "Store the element" line; "" where it is not asked.
    const char* named;
    // The records the records question after it names, none where that is not asked.
    std::vector<std::string> records;
    // Records the block stored on Yes holds, as they stand (blanks at their end aside).
    std::vector<std::string> stores;
    // The words of the question asked before the others, up to its "Store the element" line, where
    // a screen the user was never shown puts in a value as the element is stored; "" where none does.
    const char* putIn = "";
};

void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.name; }

std::function<int(Visit&)> Element(const char* id) {
    return [id](Visit& v) { return v.SlotOf(id); };
}
std::function<int(Visit&)> NewElement(const char* beside, int kind, bool upstream) {
    return [=](Visit& v) { return v.AddBeside(beside, kind, upstream); };
}
// A new element, opened and left once with nothing typed.
std::function<int(Visit&)> NewElementLeftOnce(const char* beside, int kind, bool upstream) {
    return [=](Visit& v) {
        const int slot = v.AddBeside(beside, kind, upstream);
        v.Edit(slot);
        EXPECT_TRUE(v.Store({}).empty()) << "a new element left with nothing typed asks nothing";
        return slot;
    };
}

class ValuesLeftOut : public testing::TestWithParam<LeftOutCase> {
  protected:
    // The file opened, the element opened and the user's actions done.
    std::unique_ptr<Visit> Act() {
        const LeftOutCase& c = GetParam();
        std::string text = ReadFileBytes(*c.file ? std::string(KORVA_TEST_DATA_DIR) + "/" + c.file : ExamplePath())
                               .value_or("");
        if (*c.runType) text = WithRunType(std::move(text), c.runType);
        auto v = std::make_unique<Visit>(text);
        const int slot = v->opened ? c.element(*v) : 0;
        if (slot == 0) {
            ADD_FAILURE() << c.file << ": the file does not open, or has no such element";
            return nullptr;
        }
        v->slot = slot;
        held_ = v->Block();
        heldId_ = v->Id();
        heldRunType_ = v->session.job.RunTypeLetter + v->session.job.RunTypeDigit;
        v->Edit(slot);
        c.act(*v);
        return v;
    }
    // The question's words up to its "Store the element" line.
    static std::string Named(const ShownMessage& m) {
        return m.text.substr(0, m.text.find("Store the element "));
    }

    std::string held_;
    std::string heldId_;
    std::string heldRunType_;
};

TEST_P(ValuesLeftOut, AreNamedNoKeepsTheBlockAndYesStoresABlockThatComesBackAsItIs) {
    const LeftOutCase& c = GetParam();
    // The questions before the records question, in the order asked: each answered No, those
    // before it Yes, keeps the element as it was.
    std::vector<std::string> named;
    if (*c.putIn) named.emplace_back(c.putIn);
    if (*c.named) named.emplace_back(c.named);
    std::vector<std::string> questions;
    for (std::size_t k = 0; k < named.size(); ++k) {
        const std::unique_ptr<Visit> v = Act();
        ASSERT_NE(v, nullptr);
        std::vector<MessageAnswer> answers(k, MessageAnswer::Yes);
        answers.push_back(MessageAnswer::No);
        const std::vector<ShownMessage> asked = v->Store(answers);
        ASSERT_EQ(asked.size(), k + 1) << (asked.empty() ? "" : asked[0].text);
        EXPECT_EQ(asked[k].title, kLostRecordTitle);
        EXPECT_EQ(asked[k].buttons, MessageButtons::YesNo);
        EXPECT_EQ(Named(asked[k]), named[k]) << asked[k].text;
        questions.push_back(asked[k].text);
        // The element as it was before it was opened, and the run type the file was read under.
        EXPECT_EQ(v->Block(), held_);
        EXPECT_EQ(v->Id(), heldId_);
        EXPECT_EQ(v->session.job.RunTypeLetter + v->session.job.RunTypeDigit, heldRunType_);
    }
    const std::unique_ptr<Visit> v = Act();
    ASSERT_NE(v, nullptr);
    const std::vector<ShownMessage> asked = v->Store(std::vector<MessageAnswer>(named.size() + 1, MessageAnswer::Yes));
    ASSERT_EQ(asked.size(), named.size() + (c.records.empty() ? 0u : 1u)) << (asked.empty() ? "" : asked[0].text);
    for (std::size_t k = 0; k < questions.size(); ++k) EXPECT_EQ(asked[k].text, questions[k]);
    if (!c.records.empty()) {
        std::vector<std::string> records;
        for (const std::string& r : asked.back().records) records.push_back(TrimRight(r));
        EXPECT_EQ(records, c.records) << asked.back().text;
    }
    const std::string stored = v->Block();
    for (const std::string& record : c.stores) {
        const auto found = Records(stored, KeywordView(record));
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](std::string_view r) { return TrimRight(r) == record; }))
            << record << "\nis not in\n" << stored;
    }
    // Stored so, the element opened and stored again without an edit comes back as it is.
    v->Edit(v->slot);
    const std::vector<ShownMessage> again = v->Store({});
    EXPECT_TRUE(again.empty()) << again[0].text;
    EXPECT_EQ(v->Block(), stored);
}

const char* const kTemplateB = "network/roundtrip/template_B.KCF";
const char* const kDirectC = "auxspillway/direct_C.KCF";
// The example under run type H4, as the program stores it, with W2's WSDATA holding a watershed
// length and slope in place of the time of concentration.
const char* const kTimeAndLengthH4 = "sweep/time-and-length-H4.KCF";
// The sweeps' file under run type B3, as the program stores it: the raintables of the
// subwatershed W1 and the structure S1, and W2's three hydrographs, one of 301 discharges.
const char* const kRaintablesAndHydrographsB3 = "sweep/raintables-and-hydrographs-B3.KCF";

// The example under run type A1, its dam's structure table holding auxiliary-spillway discharges
// (0.0, 5.0 and 60.0) that the outlet's layout under that run type has no column for.
const char* const kAsDischargesA1 = "sweep/example-as-discharges-A1.KCF";
const char* const kAsDischargesNamed =
    "The screens of the Structure \"S1\" hold values that are not stored:\n"
    "On the \"Structure Data Table\" screen:\n"
    "row 1, AS Discharge (CFS): 0.0\n"
    "row 2, AS Discharge (CFS): 5.0\n"
    "row 3, AS Discharge (CFS): 60.0\n"
    "The STRUCTURE record is stored without them.\n";

// The example's dam after Delete Cell on its second elevation, which moves the third up into the
// second row: the third row's other values are named alone, and the first two rows are stored.
const char* const kThirdRowLeftBehind =
    "The screens of the Structure \"S1\" hold values that are not stored:\n"
    "On the \"Structure Data Table\" screen:\n"
    "row 3, PS Discharge (CFS): 80.0\n"
    "row 3, Storage Vol. (Acre Feet): 200.0\n"
    "The STRUCTURE record is stored without them.\n";
const char* const kFirstRow = "                    1000.0              0.0                 0.0";
const char* const kSecondRowWithTheThirdElevation = "                    1020.0              45.0                40.0";

const LeftOutCase kCases[] = {
    // A stored single-stage inlet with a circular conduit, its type changed.
    {"StoredTypeToTwoStageLeavesOutTheCrest", kTemplateB, "", Element("DT"),
     [](Visit& v) {
         v.Show("STRfrmSpillwayType");
         v.Click("optTwoCir");
     },
     "The screens of the Structure \"DT\" hold a value that is not stored while \"Two Stage Inlet, Circular "
     "Conduit\" is chosen on the \"Principal Spillway Type\" screen:\n"
     "On the \"Principal Spillway: Single Stage Inlet, Circular Conduit\" screen:\n"
     "Principal Spillway Crest, Elev.: 1003\n"
     "The POOLDATA record is stored without it.\n",
     {},
     {},
     // The conduit screen, laid out for the two-stage inlet as the walk on with Next shows it, puts
     // in the unit its stages are given in, which no one saw.
     "Storing the Structure \"DT\" puts in a value from a screen that was not shown:\n"
     "On the \"Principal Spillway: Two Stage Inlet, Circular Conduit\" screen:\n"
     "Principal Spillway: Two Stage Inlet, Circular Conduit: Elevation\n"},
    {"StoredTypeToRectangularLeavesOutTheDiameter", kTemplateB, "", Element("DT"),
     [](Visit& v) {
         v.Show("STRfrmSpillwayType");
         v.Click("optSingleRec");
     },
     "The screens of the Structure \"DT\" hold a value that is not stored while \"Single Stage Inlet, Rectangular "
     "Conduit\" is chosen on the \"Principal Spillway Type\" screen:\n"
     "On the \"Principal Spillway: Single Stage Inlet, Circular Conduit\" screen:\n"
     "Diameter of Conduits, Inches: 36\n"
     "The PSDATA record is stored without it.\n",
     {},
     {}},
    {"StoredTypeToHoodLeavesOutCrestLengthDiameterAndTheInlet", kTemplateB, "", Element("DT"),
     [](Visit& v) {
         v.Show("STRfrmSpillwayType");
         v.Click("optHood");
     },
     "The screens of the Structure \"DT\" hold values that are not stored while \"Hood Inlet, Circular Conduit\" "
     "is chosen on the \"Principal Spillway Type\" screen:\n"
     "On the \"Principal Spillway: Single Stage Inlet, Circular Conduit\" screen:\n"
     "Principal Spillway Crest, Elev.: 1003\n"
     "Length of Conduits, Feet: 200\n"
     "Diameter of Conduits, Inches: 36\n"
     "The POOLDATA and PSDATA records are stored without them.\n",
     {"PSINLET             0.5       12"},
     {}},
    // A new structure: the hood's crest and conduit typed, then a single-stage inlet chosen.
    {"HoodValuesTypedThenSingleStage", "", "B3", NewElement("S1", kStructure, false),
     [](Visit& v) {
         v.Show("STRfrmSpillwayType");
         v.Click("optHood");
         v.Show("STRfrmPSConduit");
         v.Type("txtElevationOfCrest", "1005");
         v.Type("txtDiameterOfConduitHood", "30");
         v.Show("STRfrmSpillwayType");
         v.Click("optSingleCir");
     },
     "The screens of the Structure \"\" hold values that are not stored while \"Single Stage Inlet, Circular "
     "Conduit\" is chosen on the \"Principal Spillway Type\" screen:\n"
     "On the \"Principal Spillway: Hood Inlet\" screen:\n"
     "Elevation of Crest, Elev.: 1005\n"
     "Dia. of Conduit, In. : 30\n",
     {},
     {}},
    // The same, the conduit screen shown again after the type is chosen: laid out for a single-stage
    // inlet, it shows neither box. The values are named as they stood when the user typed them.
    {"HoodValuesTypedThenSingleStageShown", "", "B3", NewElement("S1", kStructure, false),
     [](Visit& v) {
         v.Show("STRfrmSpillwayType");
         v.Click("optHood");
         v.Next();
         v.Type("txtElevationOfCrest", "1005");
         v.Type("txtDiameterOfConduitHood", "30");
         v.Show("STRfrmSpillwayType");
         v.Click("optSingleCir");
         v.Next();
     },
     "The screens of the Structure \"\" hold values that are not stored while \"Single Stage Inlet, Circular "
     "Conduit\" is chosen on the \"Principal Spillway Type\" screen:\n"
     "On the \"Principal Spillway: Hood Inlet\" screen:\n"
     "Elevation of Crest, Elev.: 1005\n"
     "Dia. of Conduit, In. : 30\n",
     {},
     {}},
    // A stored single-stage dam, its conduit screen seen, changed to a hood and the conduit screen
    // shown again: the values are named as the user saw them.
    {"StoredTypeSeenThenHoodShown", kTemplateB, "", Element("DT"),
     [](Visit& v) {
         v.Show("STRfrmPSConduit");
         v.Click("tabConduit");
         v.Show("STRfrmSpillwayType");
         v.Click("optHood");
         v.Next();
     },
     "The screens of the Structure \"DT\" hold values that are not stored while \"Hood Inlet, Circular Conduit\" "
     "is chosen on the \"Principal Spillway Type\" screen:\n"
     "On the \"Principal Spillway: Single Stage Inlet, Circular Conduit\" screen:\n"
     "Principal Spillway Crest, Elev.: 1003\n"
     "Length of Conduits, Feet: 200\n"
     "Diameter of Conduits, Inches: 36\n"
     "The POOLDATA and PSDATA records are stored without them.\n",
     {"PSINLET             0.5       12"},
     {}},
    // Walked with Next beside an existing surface defined by material coordinates: the fill screen
    // sets both fills to "None" as it is shown. The topsoil's choice the block held and the general
    // fill's material go by that layout, with no choice of the user's: the material table's head is
    // stored without the topsoil's code and the fill's material, as the choice "None" writes it.
    {"WalkedPastTheFillsThatTheLayoutSetsToNone", "network/roundtrip/existing_C.KCF", "", Element("DT"),
     [](Visit& v) { v.Walk(); },
     "The screens of the Structure \"DT\" hold values that are not stored:\n"
     "On the \"Topsoil Fill and General Fill\" screen:\n"
     "Topsoil Fill: In - Place Material, stored as None\n"
     "Material No., General Fill: 3\n"
     "The ASMATERIAL record is stored without them.\n",
     {},
     {}},
    // The existing surface defined by the material coordinates chosen, the element left from the
    // surface profile screen: the fill screen will show both fills as "None", so the store names
    // what they held with the profile it leaves out, and the topsoil's row goes with its choice.
    {"ExistingSurfaceChosenNamesTheFillsItTakesAway", "auxspillway/direct_C.KCF", "", Element("DC"),
     [](Visit& v) {
         v.Show("STRfrmAuxSurfProfile");
         v.Click("optExist");
     },
     "The screens of the Structure \"DC\" hold values that are not stored while \"Existing AS Surface Profile "
     "defined by Material Coordinates\" is chosen on the \"Auxiliary Spillway Surface Profile\" screen:\n"
     "On the \"Topsoil Fill and General Fill\" screen:\n"
     "Topsoil Fill: External Material, stored as None\n"
     "Material No., General Fill: 2\n"
     "The ASMATERIAL record is stored without them.\n",
     {"ASSPRFL   41        0.5                 EXIT PROFILE", "          0         1010      50        1012      100       1011",
      "          150       1008", "ENDTABLE", "          11        5         0.2       15        95        0.3"},
     {"ASMATERIAL"}},
    // Run type H4 offers "No Principal Spillway". The hood's weir coefficient and roughness typed,
    // then no principal spillway chosen: they go with the crest the block held, and the hood's
    // records. The quick return flow, which H4 does not show, goes whatever the user does.
    {"ConduitTypedThenNoPrincipalSpillwayUnderH4", "structure/walk_H.KCF", "H4", Element("DH"),
     [](Visit& v) {
         v.Show("STRfrmPSConduit");
         v.Type("txtWeirCoef", "3.3");
         v.Type("txtManning", "0.012");
         v.Show("STRfrmSpillwayType");
         v.Click("optNone");
     },
     "The screens of the Structure \"DH\" hold a value that is not stored:\n"
     "On the \"Watershed Data\" screen:\n"
     "Quick Ret. Flow, CSM: 0.5\n"
     "and values that are not stored while \"No Principal Spillway\" is chosen on the \"Principal Spillway Type\" "
     "screen:\n"
     "On the \"Principal Spillway: Hood Inlet\" screen:\n"
     "Elevation of Crest, Elev.: 1003\n"
     "Weir Coefficient: 3.3\n"
     "Manning's \"n\" Value: 0.012\n"
     "The WSDATA and POOLDATA records are stored without them.\n",
     {"PSHOOD    50        30        990       985       3.1       0.6       B",
      "PSDATA    1                   36                  0.013     990"},
     {}},
    // The example's dam holds no auxiliary-spillway records. At the outlet under B3 the crest
    // screen offers neither the direct entry of coordinates nor no analysis once it is shown:
    // they are chosen on the model.
    {"TemplatesTypedThenDirectCoordinates", "", "B3", Element("S1"),
     [](Visit& v) {
         v.Show("STRfrmAScrest");
         v.Click("optStability");
         v.Show("STRfrmAuxInTemplate");
         v.Type("txtInlet", "0.045");
         v.Show("STRfrmAuxExitTmp");
         v.Type("txtExitSlope", "2.5");
         v.Show("STRfrmAScrest");
         v.ClickUnoffered("optDirect");
     },
     "The screens of the Structure \"S1\" hold values that are not stored while \"Direct Entry of Auxiliary "
     "Spillway Coordinates\" is chosen on the \"Auxiliary Spillway (AS) Crest\" screen:\n"
     "On the \"Auxiliary Spillway Inlet Template\" screen:\n"
     "Manning's \"n\" or Veg. Retardance, Constructed Inlet Channel: 0.045\n"
     "On the \"Auxiliary Spillway Exit Template\" screen:\n"
     "Exit Channel Slope: 2.5\n",
     {},
     {}},
    {"TemplatesTypedThenNoAnalysis", "", "B3", Element("S1"),
     [](Visit& v) {
         v.Show("STRfrmAScrest");
         v.Click("optStability");
         v.Show("STRfrmAuxInTemplate");
         v.Type("txtInlet", "0.045");
         v.Show("STRfrmAuxExitTmp");
         v.Type("txtExitSlope", "2.5");
         v.Show("STRfrmAScrest");
         v.ClickUnoffered("optNoAnalysis");
     },
     "The screens of the Structure \"S1\" hold values that are not stored while \"No Auxiliary Spillway "
     "Analysis\" is chosen on the \"Auxiliary Spillway (AS) Crest\" screen:\n"
     "On the \"Auxiliary Spillway Inlet Template\" screen:\n"
     "Manning's \"n\" or Veg. Retardance, Constructed Inlet Channel: 0.045\n"
     "On the \"Auxiliary Spillway Exit Template\" screen:\n"
     "Exit Channel Slope: 2.5\n",
     {},
     {}},
    // B2 does not offer the principal-spillway page, where "Runoff" lies: clicked on the model. The
    // one-day and ten-day rainfalls go under B2 whatever is chosen; the 100-year rainfall and the
    // climatic index go with runoff.
    {"RunoffForcedUnderB2", "", "B2", Element("W1"),
     [](Visit& v) {
         v.Show("WSDfrmRainfall");
         v.ClickUnoffered("optRunoff");
     },
     "The screens of the Subwatershed \"W1\" hold values that are not stored while \"Runoff\" is chosen on the "
     "\"Rainfall Data\" screen:\n"
     "On the \"Watershed Data\" screen:\n"
     "Climatic Index: 1.0\n"
     "On the \"Rainfall Data\" screen:\n"
     "100 Year-10 Day Rainfall: 9.8\n"
     "and values that are not stored:\n"
     "On the \"Rainfall Data\" screen:\n"
     "One Day Rainfall: 3.2\n"
     "Ten Day Rainfall: 5.6\n"
     "The PDIRECT record is stored without them.\n",
     {},
     {}},
    // The design rainfalls typed are stored; only what B2 hides is named, not the record as it was.
    {"DesignRainfallsTypedUnderB2", "", "B2", Element("W2"),
     [](Visit& v) {
         v.Show("WSDfrmRainfall");
         v.Type("txtSDH", "11");
         v.Type("txtFBH", "25");
     },
     "The screens of the Subwatershed \"W2\" hold values that are not stored:\n"
     "On the \"Rainfall Data\" screen:\n"
     "One Day Rainfall: 3.2\n"
     "Ten Day Rainfall: 5.6\n"
     "The PDIRECT record is stored without them.\n",
     {},
     {"PDIRECT   1.0                           11.00     25.00     9.8"}},
    // A subwatershed given by entered hydrographs whose WSDATA, written by hand, holds a quick return
    // flow: the hydrograph form carries none, so no box of the element shows it and it goes whatever
    // is chosen. It is named by the box that shows it beside a rainfall.
    {"HydrographsQuickReturnFlowThenRainfall", "runs/walk_A1.KCF", "", Element("W8"),
     [](Visit& v) {
         v.Show("WSDfrmWatershedInfo");
         v.Click("optEnterRainfall");
     },
     "The screens of the Subwatershed \"W8\" hold a value that is not stored:\n"
     "On the \"Watershed Data\" screen:\n"
     "Quick Ret. Flow, CSM: 0.0\n"
     "The WSDATA record is stored without it.\n",
     {"HYD       1                   NO VALUES", "                    0", "ENDTABLE"},
     {}},
    {"HydrographsQuickReturnFlowUnderH4", "runs/walk_A1.KCF", "H4", Element("W8"), [](Visit&) {},
     "The screens of the Subwatershed \"W8\" hold a value that is not stored:\n"
     "On the \"Watershed Data\" screen:\n"
     "Quick Ret. Flow, CSM: 0.0\n"
     "The WSDATA record is stored without it.\n",
     {"HYD       1                   NO VALUES", "                    0", "ENDTABLE"},
     {}},
    // A new subwatershed: a hydrograph typed on the table, then the rainfall chosen.
    {"HydrographTypedThenRainfall", "", "B3", NewElement("S1", kSubwatershed, true),
     [](Visit& v) {
         v.Show("WSDfrmWatershedInfo");
         v.Click("optEnterHydrograph");
         v.Next();
         v.Type("txtConst", "0.5");
         v.TypeCells("grdTable", {{1, 1, "0"}, {2, 1, "40"}, {3, 1, "120"}, {4, 1, "35"}});
         v.Show("WSDfrmWatershedInfo");
         v.Click("optEnterRainfall");
     },
     "The screens of the Subwatershed \"\" hold a value that is not stored while \"Enter Rainfall\" is chosen on "
     "the \"Watershed Information\" screen:\n"
     "On the \"Hydrograph Data Table\" screen:\n"
     "Principal Spillway hydrograph\n",
     {},
     {}},
    // A new outlet structure: a material typed, then no analysis chosen (on the model: B3 does not
    // offer it at the outlet).
    {"MaterialTypedThenNoAnalysis", "", "B3", NewElement("S1", kStructure, false),
     [](Visit& v) {
         v.Show("STRfrmAScrest");
         v.Click("optStabIntegrity");
         v.Show("STRfrmMaterial");
         v.Type("txtDescript", "CLAY");
         v.TypeCells("grdTable", {{1, 1, "0"}, {2, 1, "1005"}});
         v.Show("STRfrmAScrest");
         v.ClickUnoffered("optNoAnalysis");
     },
     "The screens of the Structure \"\" hold values that are not stored while \"No Auxiliary Spillway "
     "Analysis\" is chosen on the \"Auxiliary Spillway (AS) Crest\" screen:\n"
     "On the \"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "Material 1, Description: CLAY\n"
     "Material 1, Station, Ft., column 1: 0\n"
     "Material 1, Elev., Ft., column 1: 1005\n",
     {},
     {}},
    // "Straight Pipe" hides the bend's boxes before the user's eyes: their values go unnamed.
    {"StraightPipeHidesTheBendInSight", "structure/walk_H.KCF", "", Element("DH"),
     [](Visit& v) {
         v.Show("STRfrmPSConduit");
         v.Click("tabConduit");
         v.Click("optStraightPipe");
     },
     "",
     {},
     {"PSHOOD    50                            985       3.1       0.6       S"}},
    // A new structure left once with nothing typed, opened again: a spillway type chosen alone,
    // with nothing typed, is named.
    {"TypeChosenAloneOnANewStructure", "", "B3", NewElementLeftOnce("S1", kStructure, false),
     [](Visit& v) {
         v.Show("STRfrmSpillwayType");
         v.Click("optSingleCir");
     },
     "The screens of the Structure \"\" hold a value that is not stored while the \"Principal Spillway: Single "
     "Stage Inlet, Circular Conduit\" screen has not been opened:\n"
     "On the \"Principal Spillway Type\" screen:\n"
     "Principal Spillway Type: Single Stage Inlet, Circular Conduit\n",
     {},
     {}},
    // The lists of a precomputed rating hold its retardance class and crest length, which the
    // ASDATA record holds ("30C200"): another analysis, or the direct entry of coordinates, leaves
    // them out.
    {"PrecomputedToStabilityAndIntegrityLeavesOutTheLists", "network/roundtrip/aux-precomputed-H.KCF", "",
     Element("DH"),
     [](Visit& v) {
         v.Show("STRfrmAScrest");
         v.Click("optStabIntegrity");
     },
     "The screens of the Structure \"DH\" hold values that are not stored while \"Stability and Integrity\" is "
     "chosen on the \"Auxiliary Spillway (AS) Crest\" screen:\n"
     "On the \"Auxiliary Spillway (AS) Crest\" screen:\n"
     "Retardance Class: C\n"
     "Crest Length, Ft.: 200\n"
     "The ASDATA record is stored without them.\n",
     {},
     {}},
    {"PrecomputedToDirectEntryLeavesOutTheLists", "network/roundtrip/aux-precomputed-H.KCF", "", Element("DH"),
     [](Visit& v) {
         v.Show("STRfrmAScrest");
         v.Click("optDirect");
     },
     "The screens of the Structure \"DH\" hold values that are not stored while \"Direct Entry of Auxiliary "
     "Spillway Coordinates\" is chosen on the \"Auxiliary Spillway (AS) Crest\" screen:\n"
     "On the \"Auxiliary Spillway (AS) Crest\" screen:\n"
     "Retardance Class: C\n"
     "Crest Length, Ft.: 200\n"
     "On the \"Auxiliary Spillway Exit Template\" screen:\n"
     "Exit Channel Slope: .04\n"
     "The ASDATA record is stored without them.\n",
     {},
     {"ASDATA    41                            3                             3"}},
    // A material's dry density typed over, then "None" for the topsoil fill: the fill's row goes and
    // is named; the material's row is stored in its place with the value typed, and is no record
    // gone.
    {"DryDensityTypedThenTopsoilNone", "auxspillway/direct_C.KCF", "", Element("DC"),
     [](Visit& v) {
         v.Show("STRfrmMaterial");
         v.Type("txtDry", "110");
         v.Show("STRfrmTopAndGen");
         v.Click("optNone(0)");
     },
     "",
     {"          11        5         0.2       15        95        0.3"},
     {"ASMATERIAL          2", "          1         10        0.5       25        110       0.8",
      "          2         0         2.0       -0.5      120       5"}},
    // Walked with Next, typing nothing: the elevation to start routing, which is also the
    // table's second elevation, goes with the values run type A hides at the outlet.
    {"WalkedWithNextLeavesOutTheRoutingElevation", "runs/walk_A1.KCF", "", Element("S1"), [](Visit& v) { v.Walk(); },
     "The screens of the Structure \"S1\" hold values that are not stored:\n"
     "On the \"Pool Data\" screen:\n"
     "Permanent Pool: 1005.0\n"
     "Elevation to Start Routing, Feet: 1010.0\n"
     "On the \"Valley Elevations\" screen:\n"
     "Elevation of Valley Floor, Feet: 1000.0\n"
     "The POOLDATA and GO,DESIGN records are stored without them.\n",
     {},
     {}},
    // Walked with Next: the structure table, once shown, gives the principal spillway's crest in
    // place of the one the record held, and the question names what it becomes.
    {"WalkedWithNextTheTableGivesTheCrest", "network/roundtrip/ten-elements.KCF", "", Element("S2"),
     [](Visit& v) { v.Walk(); },
     "The screens of the Structure \"S2\" hold values that are not stored:\n"
     "POOLDATA, columns 31-40: 955.0, stored as 950.0\n"
     "On the \"Structure Data Table\" screen:\n"
     "row 2, Storage Vol. (Acre Feet): 8.0\n"
     "On the \"Pool Data\" screen:\n"
     "Elevation to Start Routing, Feet: 951.0\n"
     "The STRUCTURE and GO,DESIGN records are stored without them.\n"
     "The POOLDATA record is stored with it changed.\n",
     {},
     {"POOLDATA  ELEV      951.0     950.0     952.0                         N"}},
    // A convex reach takes one coefficient. Its record, written by hand, gives a second in the
    // columns ATT-KIN reads its m from: no box of the convex layout shows it, and it is named by
    // the box the ATT-KIN layout shows it in.
    {"ConvexReachWalkedLeavesOutTheMOfTheAttKinLayout", "runs/walk_A1.KCF", "", Element("R4"),
     [](Visit& v) { v.Walk(); },
     "The screens of the Reach \"R4\" hold a value that is not stored:\n"
     "On the \"Reach Data\" screen:\n"
     "m 0.3\n"
     "The GO,REACH record is stored without it.\n",
     {},
     {"GO,REACH  1    CR4            2400.0    0"}},
    // The table holds surface areas and storages. Leaving it, the user answers the "Choose
    // Value" dialog, which empties the column not kept before the user's eyes: the store does
    // not ask about those values again.
    {"SurfaceAreaColumnChosenDropsTheStoragesUnasked", "structure/surface-and-storage.KCF", "", Element("S1"),
     [](Visit& v) {
         v.Show("STRfrmStructureTable");
         v.AnswerChooseValue("surface");
     },
     "",
     {},
     {"                    1010.0    12.5      45.0", "                    1020.0    20.0      80.0"}},
    {"StorageColumnChosenDropsTheSurfaceAreasUnasked", "structure/surface-and-storage.KCF", "", Element("S1"),
     [](Visit& v) {
         v.Show("STRfrmStructureTable");
         v.AnswerChooseValue("storage");
         v.Next();
     },
     "",
     {},
     {"                    1010.0              45.0                40.0",
      "                    1020.0              80.0                200.0"}},
    // The structure table's first row deleted with the table's own Delete Row: the pool crest,
    // which the table's first elevation gives, follows it, with or without a choice made on
    // another screen before. The choice is no reason for it: it does not change the crest's record.
    {"CrestFollowingADeletedRowIsNamedWithoutAChoiceThatDoesNotChangeIt", "", "", Element("S1"),
     [](Visit& v) {
         v.Show("WSDfrmWatershedInfo");
         v.Click("optEnterAC");
         v.Show("STRfrmStructureTable");
         v.DeleteRow("grdTable", v.session.screens.Get<StructureTableScreen>().editing, 1, 1);
     },
     "The screens of the Structure \"S1\" hold a value that is not stored:\n"
     "POOLDATA, columns 31-40: 1000.0, stored as 1010.0\n"
     "The POOLDATA record is stored with it changed.\n",
     {},
     {"POOLDATA  ELEV                1010.0    1008.0                        N"}},
    // An outlet given by entered hydrographs, none entered yet, under the principal-spillway boxes:
    // its WSDATA has the rainfall's long form, ended at the drainage area while no box the long
    // form carries holds a value. The checker asks for a curve number, and the error table brings
    // the user to it on "Watershed Data". Typed, it is stored, and the block reads back as the
    // rainfall: the choice the block held goes, and is named.
    {"CurveNumberTypedBesideHydrographsNoneYetNamesTheHeldChoice",
     "network/settle/hydrographs-none-yet-under-the-principal-spillway-boxes.KCF", "", Element("DH"),
     [](Visit& v) {
         v.Show("WSDfrmWatershed");
         v.Type("txtCurve", "75");
     },
     "The screens of the Structure \"DH\" hold a value that is not stored:\n"
     "On the \"Watershed Information\" screen:\n"
     "Hydrologic Data Options: Enter Hydrograph(s), stored as Enter Rainfall\n",
     {},
     {"WSDATA    5A101     75        1.5"}},
    // Two options fill one field of the records: the percent clay or the detachment rate of a
    // material or a fill, and under run type H the time of concentration or the watershed length
    // with its slope. The box the option not chosen hides keeps its text, but only the chosen
    // option's values are stored: what the other held goes, and is named by the caption it stood
    // under; a value read back as the other option's is named with what it becomes; a value
    // stored is not asked about.
    {"DetachRateTypedOnAMaterialNamesThePercentClayItReplaces", kDirectC, "", Element("DC"),
     [](Visit& v) {
         v.Show("STRfrmMaterial");
         v.Click("optDetach");
         v.Type("txtDetach", "0.3");
     },
     "The screens of the Structure \"DC\" hold a value that is not stored while \"Detach. Rate(ft/h)/(lb/sq.ft):\" "
     "is chosen on the \"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "On the \"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "Material 1, Percent Clay: 25\n"
     "The ASMATERIAL record is stored without it.\n",
     {},
     {"          1         10        0.5       -0.3      105       0.8"}},
    {"DetachRateChosenAloneOnAMaterialNamesThePercentClay", kDirectC, "", Element("DC"),
     [](Visit& v) {
         v.Show("STRfrmMaterial");
         v.Click("optDetach");
     },
     "The screens of the Structure \"DC\" hold a value that is not stored while \"Detach. Rate(ft/h)/(lb/sq.ft):\" "
     "is chosen on the \"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "On the \"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "Material 1, Percent Clay: 25\n"
     "The ASMATERIAL record is stored without it.\n",
     {},
     {"          1         10        0.5       -         105       0.8"}},
    {"PercentClayTypedOnAMaterialNamesTheDetachRateItReplaces", kDirectC, "", Element("DC"),
     [](Visit& v) {
         v.Show("STRfrmMaterial");
         v.session.screens.Get<AuxMaterialScreen>().NextMaterial();
         v.Click("optPercent");
         v.Type("txtPercent", "30");
     },
     "The screens of the Structure \"DC\" hold a value that is not stored while \"Percent Clay:\" is chosen on the "
     "\"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "On the \"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "Material 2, Detach. Rate(ft/h)/(lb/sq.ft): 0.5\n"
     "The ASMATERIAL record is stored without it.\n",
     {},
     {"          2         0         2.0       30        120       5"}},
    {"PercentClayChosenAloneOnAMaterialNamesTheDetachRate", kDirectC, "", Element("DC"),
     [](Visit& v) {
         v.Show("STRfrmMaterial");
         v.session.screens.Get<AuxMaterialScreen>().NextMaterial();
         v.Click("optPercent");
     },
     "The screens of the Structure \"DC\" hold a value that is not stored while \"Percent Clay:\" is chosen on the "
     "\"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "On the \"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "Material 2, Detach. Rate(ft/h)/(lb/sq.ft): 0.5\n"
     "The ASMATERIAL record is stored without it.\n",
     {},
     {"          2         0         2.0                 120       5"}},
    {"DetachRateTypedOnTheTopsoilFillNamesItsPercentClay", kDirectC, "", Element("DC"),
     [](Visit& v) {
         v.Show("STRfrmTopAndGen");
         v.Click("optDetach(0)");
         v.Type("txtDetach(0)", "0.3");
     },
     "The screens of the Structure \"DC\" hold a value that is not stored while \"Detach. Rate(Lb/Sqft):\" is chosen "
     "on the \"Topsoil Fill and General Fill\" screen:\n"
     "On the \"Topsoil Fill and General Fill\" screen:\n"
     "Percent Clay, Topsoil Material Properties: 15\n"
     "The ASMATERIAL record is stored without it.\n",
     {},
     {"          11        5         0.2       -0.3      95        0.3"}},
    {"DetachRateChosenAloneOnTheTopsoilFillNamesItsPercentClay", kDirectC, "", Element("DC"),
     [](Visit& v) {
         v.Show("STRfrmTopAndGen");
         v.Click("optDetach(0)");
     },
     "The screens of the Structure \"DC\" hold a value that is not stored while \"Detach. Rate(Lb/Sqft):\" is chosen "
     "on the \"Topsoil Fill and General Fill\" screen:\n"
     "On the \"Topsoil Fill and General Fill\" screen:\n"
     "Percent Clay, Topsoil Material Properties: 15\n"
     "The ASMATERIAL record is stored without it.\n",
     {},
     {"          11        5         0.2       -         95        0.3"}},
    {"DetachRateTypedOnTheGeneralFillNamesItsPercentClay", "auxspillway/template_B.KCF", "", Element("DT"),
     [](Visit& v) {
         v.Show("STRfrmTopAndGen");
         v.Click("optDetach(1)");
         v.Type("txtDetach(1)", "0.4");
     },
     "The screens of the Structure \"DT\" hold a value that is not stored while \"Detach. Rate(Lb/Sqft):\" is chosen "
     "on the \"Topsoil Fill and General Fill\" screen:\n"
     "On the \"Topsoil Fill and General Fill\" screen:\n"
     "Percent Clay, Fill Material Properties: 30\n"
     "The ASMATERIAL record is stored without it.\n",
     {},
     {"          12        9         0.3       -0.4      100       0.7"}},
    {"DetachRateChosenAloneOnTheGeneralFillNamesItsPercentClay", "auxspillway/template_B.KCF", "", Element("DT"),
     [](Visit& v) {
         v.Show("STRfrmTopAndGen");
         v.Click("optDetach(1)");
     },
     "The screens of the Structure \"DT\" hold a value that is not stored while \"Detach. Rate(Lb/Sqft):\" is chosen "
     "on the \"Topsoil Fill and General Fill\" screen:\n"
     "On the \"Topsoil Fill and General Fill\" screen:\n"
     "Percent Clay, Fill Material Properties: 30\n"
     "The ASMATERIAL record is stored without it.\n",
     {},
     {"          12        9         0.3       -         100       0.7"}},
    // The H4 fixture's W1 holds a time of concentration, W2 a watershed length and slope. The
    // length chosen alone is no value of the records: the element opened again shows the time of
    // concentration, empty, and the choice is named too.
    {"WatershedLengthChosenAloneNamesTheTimeOfConcentration", kTimeAndLengthH4, "", Element("W1"),
     [](Visit& v) {
         v.Show("WSDfrmWatershed");
         v.Click("optLength");
     },
     "The screens of the Subwatershed \"W1\" hold a value that is not stored while \"WS Length, Ft. :\" is chosen on "
     "the \"Watershed Data\" screen:\n"
     "On the \"Watershed Data\" screen:\n"
     "Time of Concentration, Hours: 0.75\n"
     "and a value that is not stored:\n"
     "On the \"Watershed Data\" screen:\n"
     "Watershed Data: WS Length, Ft. :\n"
     "The WSDATA record is stored without them.\n",
     {},
     {"WSDATA       W11    78        1.25"}},
    {"WatershedLengthAndSlopeTypedNameTheTimeOfConcentration", kTimeAndLengthH4, "", Element("W1"),
     [](Visit& v) {
         v.Show("WSDfrmWatershed");
         v.Click("optLength");
         v.Type("txtWSLength", "4000");
         v.Type("txtWSSlope", "3");
     },
     "The screens of the Subwatershed \"W1\" hold a value that is not stored while \"WS Length, Ft. :\" is chosen on "
     "the \"Watershed Data\" screen:\n"
     "On the \"Watershed Data\" screen:\n"
     "Time of Concentration, Hours: 0.75\n"
     "The WSDATA record is stored without it.\n",
     {},
     {"WSDATA       W11    78        1.25      4000      3"}},
    // A length typed without a slope is read back as a time of concentration of as many hours.
    {"WatershedLengthTypedWithoutASlopeIsNamedWithWhatItBecomes", kTimeAndLengthH4, "", Element("W1"),
     [](Visit& v) {
         v.Show("WSDfrmWatershed");
         v.Click("optLength");
         v.Type("txtWSLength", "4000");
     },
     "The screens of the Subwatershed \"W1\" hold a value that is not stored while \"WS Length, Ft. :\" is chosen on "
     "the \"Watershed Data\" screen:\n"
     "On the \"Watershed Data\" screen:\n"
     "Time of Concentration, Hours: 0.75, stored as 4000\n"
     "and values that are not stored:\n"
     "On the \"Watershed Data\" screen:\n"
     "Watershed Data: WS Length, Ft. :\n"
     "WS Length, Ft. : 4000, stored as Time of Concentration, Hours: 4000\n"
     "The WSDATA record is stored with it changed.\n",
     {},
     {"WSDATA       W11    78        1.25      4000"}},
    // The time of concentration chosen alone shows the length that the reading put in its box
    // too: stored, the length is read back as a time of concentration, and the slope goes.
    {"TimeOfConcentrationChosenAloneNamesTheLengthAsItBecomesAndTheSlope", kTimeAndLengthH4, "", Element("W2"),
     [](Visit& v) {
         v.Show("WSDfrmWatershed");
         v.Click("optTime");
     },
     "The screens of the Subwatershed \"W2\" hold values that are not stored while \"Time of Concentration, Hours:\" "
     "is chosen on the \"Watershed Data\" screen:\n"
     "On the \"Watershed Data\" screen:\n"
     "WS Length, Ft. : 5000, stored as Time of Concentration, Hours: 5000\n"
     "WS Slope, %: 2.5\n"
     "The WSDATA record is stored without some of them and with the others changed.\n",
     {},
     {"WSDATA       W21    78        0.75      5000"}},
    {"TimeOfConcentrationTypedNamesTheLengthAndTheSlope", kTimeAndLengthH4, "", Element("W2"),
     [](Visit& v) {
         v.Show("WSDfrmWatershed");
         v.Click("optTime");
         v.Type("txtTimeOfCon", "0.9");
     },
     "The screens of the Subwatershed \"W2\" hold values that are not stored while \"Time of Concentration, Hours:\" "
     "is chosen on the \"Watershed Data\" screen:\n"
     "On the \"Watershed Data\" screen:\n"
     "WS Length, Ft. : 5000\n"
     "WS Slope, %: 2.5\n"
     "The WSDATA record is stored without them.\n",
     {},
     {"WSDATA       W21    78        0.75      0.9"}},
    // Percentages chosen beside no PMP rainfall: the design rainfalls are stored as 0 inches, the
    // one typed as well as the one the block held.
    {"PercentageTypedBesideNoPmpRainfallIsNamedWithWhatItBecomes", "build/single/input/single.KCF", "", Element("S1"),
     [](Visit& v) {
         v.Show("WSDfrmRainfall");
         v.Click("optPercentages");
         v.Type("txtSDH", "13");
     },
     // The pool data screen, which the store walks on to, takes the crest the structure table gives,
     // as a walk with Next does.
     "The screens of the Structure \"S1\" hold values that are not stored:\n"
     "POOLDATA, columns 31-40: 1022, stored as 1000\n"
     "On the \"Rainfall Data\" screen:\n"
     "One Day Rainfall: 4.0\n"
     "Ten Day Rainfall: 7.0\n"
     "SDH Point Rainfall: 13, stored as 0.00\n"
     "and a value that is not stored while \"Percentages\" is chosen on the \"Rainfall Data\" screen:\n"
     "On the \"Rainfall Data\" screen:\n"
     "FBH Point Rainfall: 14.5, stored as 0.00\n"
     "The POOLDATA record is stored with it changed.\n"
     "The PDIRECT record is stored without some of them and with the others changed.\n",
     {},
     {}},
    // A precomputed rating on the template with a tie-in station: a class chosen writes the crest
    // length in the tie-in station's columns. The tie-in station goes.
    {"ClassChosenOnAPrecomputedRatingNamesTheTieInAsGoing", "network/roundtrip/aux-precomputed-fixed-exit-H.KCF", "H4",
     Element("DH"),
     [](Visit& v) {
         v.Show("STRfrmAScrest");
         v.Choose("comRetardance", 2);
     },
     "The screens of the Structure \"DH\" hold a value that is not stored while \"C\" is chosen on the \"Auxiliary "
     "Spillway (AS) Crest\" screen:\n"
     "On the \"Auxiliary Spillway (AS) Crest\" screen:\n"
     "Tie-in Station, Downstream Crest: 300\n"
     "The ASDATA record is stored without it.\n",
     {},
     {"ASDATA    30C025                        3                             3"}},
    // "Stability/Rating" takes the materials out: their records go whole, and a material's
    // detachment rate is named with its row there alone.
    {"StabilityRatingNamesTheDetachRateWithItsRowAlone", "network/roundtrip/aux-integrity-template.KCF", "",
     Element("DB"),
     [](Visit& v) {
         v.Show("STRfrmAScrest");
         v.Click("optStability");
     },
     "The screens of the Structure \"DB\" hold a value that is not stored while \"Stability/Rating\" is chosen on the "
     "\"Auxiliary Spillway (AS) Crest\" screen:\n"
     "On the \"Auxiliary Spillway Exit Template\" screen:\n"
     "Topsoil Fill Depth (ft): 1.2\n"
     "The ASEXIT record is stored without it.\n",
     {"ASMATERIAL11        1", "          1         12        0.5       20        105       0.8",
      "          2         5         0.1       -0.25     98        1.2", "          11        8         0.3       15        100       0.5",
      "ENDTABLE", "ASCOORD    1        CLAY LOAM N",
      "          0         1000      100       1004      200       1004",
      "          300       998", "ENDTABLE", "ASCOORD    2        SILT",
      "          0         990       300       990", "ENDTABLE"},
     {"ASEXIT    41        N                   450       1002"}},
    // The outlet's structure table holds auxiliary-spillway discharges under a run type whose layout
    // has no column for them: they are named whatever the user does to the other cells of the table,
    // and a row the user deletes is the user's, not a record named whole.
    {"HiddenDischargesBesideACellTypedOver", kAsDischargesA1, "", Element("S1"),
     [](Visit& v) {
         v.NextTo(StructureTableScreen::kFormName);
         v.TypeCells("grdTable", {{2, 3, "50"}});
     },
     kAsDischargesNamed, {}, {}},
    {"HiddenDischargesBesideARowDeleted", kAsDischargesA1, "", Element("S1"),
     [](Visit& v) {
         v.NextTo(StructureTableScreen::kFormName);
         v.AtCell(&ScreenModel::DeleteTableRow, 2, 1);
     },
     kAsDischargesNamed, {}, {}},
    {"HiddenDischargesBesideACellDeleted", kAsDischargesA1, "", Element("S1"),
     [](Visit& v) {
         v.NextTo(StructureTableScreen::kFormName);
         v.AtCell(&ScreenModel::DeleteTableCell, 2, 3);
     },
     kAsDischargesNamed, {}, {}},
    {"HiddenDischargesBesideACellInserted", kAsDischargesA1, "", Element("S1"),
     [](Visit& v) {
         v.NextTo(StructureTableScreen::kFormName);
         v.AtCell(&ScreenModel::InsertTableCell, 2, 1, "1005.0");
     },
     kAsDischargesNamed, {}, {}},
    // Insert Cell on a full table pushes the last value of the column (or row of points) off its end:
    // that value alone is named, by the cell it stood in, and no record; the other values of its
    // row (or point) are stored where the grid shows them.
    {"ElevationPushedOffAFullStructureTable", "sweep/structure-table-of-twenty-rows.KCF", "", Element("S1"),
     [](Visit& v) {
         v.Show(StructureTableScreen::kFormName);
         v.AtCell(&ScreenModel::InsertTableCell, 15, 1, "1006.75");
     },
     "The screens of the Structure \"S1\" hold a value that is not stored:\n"
     "On the \"Structure Data Table\" screen:\n"
     "row 20, Elevation (Feet): 1009.5\n"
     "The STRUCTURE record is stored without it.\n",
     {},
     {"                    1006.75             140.0               98.0",
      "                    1009.0              190.0               133.0"}},
    {"StationPushedOffAFullMaterial", "sweep/material-of-twenty-one-points.KCF", "", Element("DC"),
     [](Visit& v) {
         v.Show(AuxMaterialScreen::kFormName);
         v.AtCell(&ScreenModel::InsertTableCell, 1, 2);
     },
     "The screens of the Structure \"DC\" hold a value that is not stored:\n"
     "On the \"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "Material 1, Station, Ft., column 21: 200\n"
     "The ASCOORD record is stored without it.\n",
     {},
     {"          170       1006      180       1005      190       1004"}},
    // A hydrograph the block holds as HYD 1, shown in the one slot of run type I, numbered 9: the
    // discharge deleted is the user's, and those after it are stored; the store asks only what it
    // asks with nothing done (the design storm, which this run type's subwatershed does not write).
    {"HydrographHeldAsOneShownAsNine", "network/paste/hydrograph-300-made-up.KCF", "I8", Element("W1"),
     [](Visit& v) {
         v.NextTo(HydrographTableScreen::kFormName);
         v.AtCell(&ScreenModel::DeleteTableCell, 1, 1);
     },
     "", {"GO,DESIGN           TYPE2     24"}, {}},
    // SINGLE EVENT chosen on the global data screen (run type I8), then W1 walked: its rainfalls go
    // from PDIRECT, and its GO,DESIGN record, whose blank design storm the "Rainfall Data" screen
    // read as "Standard Distribution:", goes whole. That choice is told by the records question
    // alone: no line names it with an empty value "stored as Raintable".
    {"SingleEventLeavesTheDesignStormToTheRecordsQuestion", "", "",
     [](Visit& v) {
         auto& global = v.session.screens.Get<GlobalDataScreen>();
         global.Activate();
         global.Click("optSINGLE");
         EXPECT_TRUE(global.BeforeLeave(LeaveBy::Next));
         EXPECT_EQ(v.session.job.RunTypeLetter + v.session.job.RunTypeDigit, "I8");
         return v.SlotOf("W1");
     },
     [](Visit& v) { v.Walk(); },
     "The screens of the Subwatershed \"W1\" hold values that are not stored:\n"
     "On the \"Rainfall Data\" screen:\n"
     "One Day Rainfall: 3.2\n"
     "Ten Day Rainfall: 5.6\n"
     "100 Year-10 Day Rainfall: 9.8\n"
     "The PDIRECT record is stored without them.\n",
     {"GO,DESIGN"},
     {"GO,STORM            TYPE2"}},
    // What goes is named as it stands, whichever screen the element is left from and whichever way
    // the grid's screen was left before: the hidden discharges by their column's heading, left from
    // the information screen, where the table was never shown.
    {"HiddenDischargesLeftFromTheInformationScreen", kAsDischargesA1, "", Element("S1"),
     [](Visit& v) { v.Show(FirstScreenOf(kStructure)); }, kAsDischargesNamed, {}, {}},
    // Delete Cell moves the example's third elevation up into the second row; Next empties the
    // third row's other values, Previous shows the table again: those two are named, as where the
    // table is left at once, and not the held row's record, whose elevation is stored.
    {"ElevationDeletedAboveTheExamplesLastRowThenNextAndPrevious", "", "", Element("S1"),
     [](Visit& v) {
         v.NextTo(StructureTableScreen::kFormName);
         v.AtCell(&ScreenModel::DeleteTableCell, 2, 1);
         v.Next();
         v.Previous();
     },
     kThirdRowLeftBehind, {}, {kFirstRow, kSecondRowWithTheThirdElevation}},
    // Insert Cell on a beginning of twenty reaches pushes the last beginning off the table, and Delete
    // Row then takes out the reach whose ending the next beginning repeats: each beginning is the
    // ending above it again, the one pushed off among them, and the one below the reach deleted is
    // the user's doing. Nothing is asked.
    {"BeginningPushedOffThenARowDeleted", "sweep/surface-conditions-of-twenty-rows.KCF", "", Element("DC"),
     [](Visit& v) {
         v.NextTo("STRfrmAuxSurfCondition");
         v.AtCell(&ScreenModel::InsertTableCell, 5, 1);
         v.AtCell(&ScreenModel::DeleteTableRow, 10, 1);
     },
     "",
     {},
     {"          67.5      82.5      5.6       0.8       1         2",
      "          135       142.5     5.6       0.8       1         2",
      "          142.5     150       4.4       0.6       2         1.5"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ValuesLeftOut, testing::ValuesIn(kCases), CaseNames());

// The file with the rows of the table `head` starts (after the first `kept` of them, up to its
// ENDTABLE) given as `rows`: a table filled to the last cell its grid has.
std::string WithTableRows(std::string text, const std::string& head, int kept, const std::vector<std::string>& rows) {
    std::size_t at = text.find(head);
    EXPECT_NE(at, std::string::npos) << head;
    if (at == std::string::npos) return text;
    for (int line = 0; line <= kept; ++line) at = text.find('\n', at) + 1;
    const std::size_t end = text.find("ENDTABLE", at);
    std::string block;
    for (const std::string& row : rows) block += std::string(20, ' ') + row + "\r\n";
    return text.replace(at, end - at, block);
}

// `count` values in records of five, each in its ten columns, given by `value`.
std::vector<std::string> RowsOfFive(int count, const std::function<std::string(int)>& value) {
    std::vector<std::string> rows;
    for (int k = 0; k < count; ++k) {
        if (k % 5 == 0) rows.emplace_back();
        std::string field = value(k);
        field.resize(10, ' ');
        rows.back() += field;
    }
    return rows;
}

// Insert Cell at the cell (row, col) of the table on `form`, the value `typed` typed into the cell
// it empties: the value it pushes off the end of the full table is named alone as `named` says, by
// the cell it stood in, and no record is. No keeps the element's block as it was; Yes stores it
// without the value, and the element walked again with Next asks nothing.
void ExpectPushedOffNamed(const std::string& text, const char* id, const char* form, int row, int col,
                          const std::string& typed, const std::string& named) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        Visit v(text);
        ASSERT_TRUE(v.opened);
        v.slot = v.SlotOf(id);
        const std::string held = v.Block();
        v.Edit(v.slot);
        v.NextTo(form);
        v.AtCell(&ScreenModel::InsertTableCell, row, col, typed);
        const std::vector<ShownMessage> asked = v.Store({answer});
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text.substr(0, asked[0].text.find("Store the element ")), named) << asked[0].text;
        EXPECT_TRUE(asked[0].records.empty());
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(v.Block(), held);
            continue;
        }
        const std::string stored = v.Block();
        EXPECT_NE(stored, held);
        v.Edit(v.slot);
        const std::vector<ShownMessage> again = v.WalkToTheEnd();
        EXPECT_TRUE(again.empty()) << again[0].text;
        EXPECT_EQ(v.Block(), stored);
    }
}

// A full raintable whose last two values are alike: the last one pushed off is named, though the
// cell it stood in shows the same value again.
TEST(PushedOff, TheLastValueOfAFullRaintableIsNamedByItsCell) {
    const std::string text = WithTableRows(
        ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/" + kRaintablesAndHydrographsB3).value_or(""),
        "RAINTABLE R1        24        DESIGN STORM", 0,
        RowsOfFive(RainfallTableScreen::kRows * RainfallTableScreen::kColumns, [](int k) {
            const std::string thousandths = std::to_string(1000 + k * 3);
            return k >= 298 ? std::string("1.0") : "0." + thousandths.substr(1);
        }));
    ExpectPushedOffNamed(text, "W1", RainfallTableScreen::kFormName, 1, 2, "0.001",
                         "The screens of the Subwatershed \"W1\" hold a value that is not stored:\n"
                         "On the \"Rainfall Distribution Table\" screen:\n"
                         "row 60, column 5: 1.0\n"
                         "The RAINTABLE record is stored without it.\n");
}

// The surface conditions of twenty rows: Insert Cell on a beginning pushes the last one off the
// table, but every way out works each beginning out from the ending before it, so the stored block is
// the held one and no question names the beginning as going.
TEST(PushedOff, ABeginningOfFullSurfaceConditionsIsWorkedOutAgainAndNotNamed) {
    const std::string text =
        ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/sweep/surface-conditions-of-twenty-rows.KCF").value_or("");
    Visit v(text);
    ASSERT_TRUE(v.opened);
    v.slot = v.SlotOf("DC");
    const std::string held = v.Block();
    v.Edit(v.slot);
    v.NextTo("STRfrmAuxSurfCondition");
    v.AtCell(&ScreenModel::InsertTableCell, 5, 1, "31");
    const std::vector<ShownMessage> asked = v.Store({});
    EXPECT_TRUE(asked.empty()) << asked[0].text;
    EXPECT_EQ(v.Block(), held);
}

// A hydrograph of as many discharges as its table has rows: the one pushed off the end is named
// with the hydrograph's slot, by the cell it stood in.
TEST(PushedOff, TheLastDischargeOfAFullHydrographIsNamedByItsCell) {
    const std::string text = WithTableRows(
        ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/" + kRaintablesAndHydrographsB3).value_or(""),
        "HYD       1                   Principal spillway hydrograph of W2", 1,
        RowsOfFive(HydrographTableScreen::kRows, [](int k) { return std::to_string(k + 1); }));
    ExpectPushedOffNamed(text, "W2", HydrographTableScreen::kFormName, 2, 1, "1.5",
                         "The screens of the Subwatershed \"W2\" hold a value that is not stored:\n"
                         "On the \"Hydrograph Data Table\" screen:\n"
                         "Principal Spillway hydrograph, row 4999, Discharge, cfs: 4999\n"
                         "The HYD record is stored without it.\n");
}

// A row or cell command that leaves some values of a held row, or of the record that packs a held
// point, where the grid moved them and takes the others out of the table: Delete Cell moving the
// elevation of the example's last row up into the row before, which is stored, away from the
// row's other values, which a row without an elevation no longer keeps; Insert Row pushing a point
// (a discharge) off the end of a full table whose record keeps its other points. The values that
// go are named alone in the values question, by the cells they stood in, and no record is; those
// stored where the grid moved them are named by neither question. A record none of whose values
// stays (the row Insert Row pushes off a full structure table) is named whole, as before.
struct PartOfARecordCase {
    const char* name;
    std::function<std::string()> text;
    const char* id;
    const char* form;
    bool (ScreenModel::*command)(const std::string&, const GridCellEditing&);
    int row;
    int col;
    // Typed into cells of the command's row after it, each by its column.
    std::vector<std::pair<int, std::string>> typed;
    // The values question's words up to its "Store the element" line; "" where it is not asked.
    const char* named;
    // The records the records question names; none where it is not asked.
    std::vector<std::string> records;
    // Records the block stored on Yes holds, as they stand (blanks at their end aside).
    std::vector<std::string> stores;
};

void PrintTo(const PartOfARecordCase& c, std::ostream* os) { *os << c.name; }

std::function<std::string()> FileText(const char* file) {
    return [file] {
        return ReadFileBytes(*file ? std::string(KORVA_TEST_DATA_DIR) + "/" + file : ExamplePath()).value_or("");
    };
}

const PartOfARecordCase kPartsOfRecords[] = {
    {"ElevationDeletedAboveTheExamplesLastRow", FileText(""), "S1", StructureTableScreen::kFormName,
     &ScreenModel::DeleteTableCell, 2, 1, {},
     kThirdRowLeftBehind, {}, {kFirstRow, kSecondRowWithTheThirdElevation}},
    {"PointInsertedIntoAFullMaterial", FileText("sweep/material-of-twenty-one-points.KCF"), "DC",
     AuxMaterialScreen::kFormName, &ScreenModel::InsertTableRow, 1, 2, {},
     "The screens of the Structure \"DC\" hold values that are not stored:\n"
     "On the \"Auxiliary Spillway Material Properties and Coordinates\" screen:\n"
     "Material 1, Station, Ft., column 21: 200\n"
     "Material 1, Elev., Ft., column 21: 1004\n"
     "The ASCOORD record is stored without them.\n",
     {},
     {"          180       1006      190       1005"}},
    {"DischargeInsertedIntoAFullHydrograph",
     [] {
         return WithTableRows(
             ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/" + kRaintablesAndHydrographsB3).value_or(""),
             "HYD       1                   Principal spillway hydrograph of W2", 1,
             RowsOfFive(HydrographTableScreen::kRows, [](int k) { return std::to_string(k + 1); }));
     },
     "W2", HydrographTableScreen::kFormName, &ScreenModel::InsertTableRow, 2, 1, {{1, "1.5"}},
     "The screens of the Subwatershed \"W2\" hold a value that is not stored:\n"
     "On the \"Hydrograph Data Table\" screen:\n"
     "Principal Spillway hydrograph, row 4999, Discharge, cfs: 4999\n"
     "The HYD record is stored without it.\n",
     {},
     {"                    1         1.5       2         3         4",
      "                    4995      4996      4997      4998      5000"}},
    {"RowInsertedIntoAFullStructureTable", FileText("sweep/structure-table-of-twenty-rows.KCF"), "S1",
     StructureTableScreen::kFormName, &ScreenModel::InsertTableRow, 15, 1, {{1, "1006.75"}, {3, "135.0"}, {4, "94.5"}},
     "",
     {"                    1009.5              190.0               133.0"},
     {"                    1006.75             135.0               94.5",
      "                    1009.0              180.0               126.0"}},
};

class PartOfARecord : public testing::TestWithParam<PartOfARecordCase> {};

// No keeps the element's block as it was; Yes stores the values that stay where the grid moved
// them, and the element walked again with Next asks nothing and gives its block back.
TEST_P(PartOfARecord, GoesValueByValueAndTheRestIsStoredWhereTheGridMovedIt) {
    const PartOfARecordCase& c = GetParam();
    const std::string text = c.text();
    const std::size_t questions = (*c.named ? 1u : 0u) + (c.records.empty() ? 0u : 1u);
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::No ? "No" : "Yes");
        Visit v(text);
        ASSERT_TRUE(v.opened);
        v.slot = v.SlotOf(c.id);
        const std::string held = v.Block();
        v.Edit(v.slot);
        v.NextTo(c.form);
        v.AtCell(c.command, c.row, c.col);
        std::vector<std::tuple<int, int, std::string>> cells;
        for (const auto& [col, value] : c.typed) cells.emplace_back(c.row, col, value);
        if (!cells.empty()) v.TypeCells("grdTable", cells);
        const std::vector<ShownMessage> asked = v.Store({answer, answer});
        ASSERT_EQ(asked.size(), answer == MessageAnswer::No ? 1u : questions) << (asked.empty() ? "" : asked[0].text);
        if (*c.named) {
            EXPECT_EQ(asked[0].text.substr(0, asked[0].text.find("Store the element ")), c.named) << asked[0].text;
            EXPECT_TRUE(asked[0].records.empty());
        }
        if (!c.records.empty() && asked.size() == questions) {
            std::vector<std::string> records;
            for (const std::string& r : asked.back().records) records.push_back(TrimRight(r));
            EXPECT_EQ(records, c.records) << asked.back().text;
        }
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(v.Block(), held);
            continue;
        }
        const std::string stored = v.Block();
        for (const std::string& record : c.stores) {
            const auto found = Records(stored, KeywordView(record));
            EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                    [&](std::string_view r) { return TrimRight(r) == record; }))
                << record << "\nis not in\n" << stored;
        }
        v.Edit(v.slot);
        const std::vector<ShownMessage> again = v.WalkToTheEnd();
        EXPECT_TRUE(again.empty()) << again[0].text;
        EXPECT_EQ(v.Block(), stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PartOfARecord, testing::ValuesIn(kPartsOfRecords), CaseNames());

// A structure stored before its rainfall screen was shown holds design rainfalls of zero: they are
// its own, as the block holds them. Walked later with Next, once another element's rainfall was
// typed and left (so that the rainfall screen offers it), it shows and keeps its zeros, and the
// store asks nothing.
TEST(ZeroRainfall, StaysBesideTheRainfallOffered) {
    Visit v(WithRunType(ReadFileBytes(ExamplePath()).value_or(""), "B3"));
    ASSERT_TRUE(v.opened);
    const int added = v.AddBeside("S1", kStructure, false);
    v.Edit(added);
    v.Show("STRfrmStructureTable");
    v.TypeCells("grdTable", {{1, 1, "990"}, {1, 2, "0"}, {2, 1, "1000"}, {2, 2, "50"}});
    EXPECT_TRUE(v.Store({}).empty());
    const std::string held = v.Block();
    const auto zeros = Records(held, "PDIRECT");
    ASSERT_EQ(zeros.size(), 1u) << held;
    EXPECT_EQ(Field(zeros[0], 41, 50), "0.00") << zeros[0];
    EXPECT_EQ(Field(zeros[0], 51, 60), "0.00") << zeros[0];

    v.Edit(v.SlotOf("S1"));
    v.Show("WSDfrmRainfall");
    v.Type("txtSDH", "5.5");
    v.Store({MessageAnswer::Yes});
    ASSERT_EQ(v.session.job.LastSdhRainfall.text, "5.5");

    v.Edit(added);
    v.Walk(/*pressed=*/true);
    EXPECT_EQ(v.session.screens.Get<RainfallScreen>().Text("txtSDH"), "0.00");
    const std::vector<ShownMessage> asked = v.Store({});
    EXPECT_TRUE(asked.empty()) << asked[0].text;
    const auto kept = Records(v.Block(), "PDIRECT");
    ASSERT_EQ(kept.size(), 1u) << v.Block();
    EXPECT_EQ(kept[0], zeros[0]);
}

// A file the program wrote under B3: W3 stored from its first screen, before its rainfall screen
// was shown (its design rainfalls stored as zeros), and an SDH rainfall of 5 typed on W1. Opened
// afresh, W1 is walked with Next pressed with the mouse: the SDH box, which the rainfall screen
// gives the focus, is left, and its rainfall is offered to the elements after it. W3 walked so
// shows its zeros, asks nothing, and the file comes back byte for byte.
TEST(ZeroRainfall, AFileHoldingAZeroWalksBackByteForByteAfterAnOffer) {
    Visit v(WithRunType(ReadFileBytes(ExamplePath()).value_or(""), "B3"));
    ASSERT_TRUE(v.opened);
    v.Edit(v.SlotOf("W3"));
    v.Show(FirstScreenOf(kSubwatershed));
    v.Type(WatershedInfoScreen::CommentName(1), "Stored from its first screen");
    EXPECT_TRUE(v.Store({}).empty());
    const auto zeros = Records(v.Block(), "PDIRECT");
    ASSERT_EQ(zeros.size(), 1u) << v.Block();
    ASSERT_EQ(Field(zeros[0], 41, 50), "0.00") << zeros[0];
    ASSERT_EQ(Field(zeros[0], 51, 60), "0.00") << zeros[0];
    v.Edit(v.SlotOf("W1"));
    v.Show("WSDfrmRainfall");
    v.Type("txtSDH", "5");
    EXPECT_TRUE(v.Store({}).empty());
    const std::string saved = ControlFileBytes(v.session);

    Visit walked(saved);
    ASSERT_TRUE(walked.opened);
    walked.Edit(walked.SlotOf("W1"));
    std::vector<ShownMessage> asked = walked.WalkToTheEnd(/*pressed=*/true);
    EXPECT_TRUE(asked.empty()) << asked[0].text;
    EXPECT_EQ(walked.session.job.LastSdhRainfall.text, "5.00");
    walked.Edit(walked.SlotOf("W3"));
    walked.Walk(/*pressed=*/true);
    EXPECT_EQ(walked.session.screens.Get<RainfallScreen>().Text("txtSDH"), "0.00");
    EXPECT_EQ(walked.session.screens.Get<RainfallScreen>().Text("txtFBH"), "0.00");
    asked = walked.NextStores(/*pressed=*/true);
    EXPECT_TRUE(asked.empty()) << asked[0].text;
    EXPECT_EQ(ControlFileBytes(walked.session), saved) << walked.Block();
}

// A zero the user types is the element's own too: on the next visit, with another rainfall
// offered, the box shows the zero and the store keeps it. The box the block left without a value
// takes the offer, on the first visit as on the next.
TEST(ZeroRainfall, ATypedZeroStaysOnTheNextVisit) {
    Visit v(WithRunType(ReadFileBytes(ExamplePath()).value_or(""), "B3"));
    ASSERT_TRUE(v.opened);
    v.Edit(v.SlotOf("W1"));
    v.Show("WSDfrmRainfall");
    v.Type("txtSDH", "5");
    v.Type("txtFBH", "12");
    EXPECT_TRUE(v.Store({}).empty());

    v.Edit(v.SlotOf("W3"));
    v.Walk(/*pressed=*/true);
    const RainfallScreen& rain = v.session.screens.Get<RainfallScreen>();
    EXPECT_EQ(rain.Text("txtSDH"), "5");
    EXPECT_EQ(rain.Text("txtFBH"), "12");
    v.Type("txtSDH", "0");
    EXPECT_TRUE(v.NextStores(/*pressed=*/true).empty());
    auto direct = Records(v.Block(), "PDIRECT");
    ASSERT_EQ(direct.size(), 1u) << v.Block();
    EXPECT_EQ(Field(direct[0], 41, 50), "0.00") << direct[0];
    EXPECT_EQ(Field(direct[0], 51, 60), "12.00") << direct[0];
    const std::string stored = v.Block();

    v.Edit(v.SlotOf("W3"));
    v.Walk(/*pressed=*/true);
    EXPECT_EQ(v.session.screens.Get<RainfallScreen>().Text("txtSDH"), "0.00");
    const std::vector<ShownMessage> asked = v.NextStores(/*pressed=*/true);
    EXPECT_TRUE(asked.empty()) << asked[0].text;
    EXPECT_EQ(v.Block(), stored);
}

// The same structure, stored before its rainfall screen was shown and the file saved, is a file
// the program wrote: opened afresh and walked with Next typing nothing, it asks nothing and comes
// back byte for byte.
TEST(ZeroRainfall, TheStructureStoredBeforeItsRainfallScreenComesBackByteForByte) {
    Visit v(WithRunType(ReadFileBytes(ExamplePath()).value_or(""), "B3"));
    ASSERT_TRUE(v.opened);
    const int added = v.AddBeside("S1", kStructure, false);
    v.Edit(added);
    // As the schematic opens it: its first screen, then Next to the table.
    v.Show(FirstScreenOf(kStructure));
    v.Next();
    v.Type("txtStructureID", "S2");
    v.TypeCells("grdTable", {{1, 1, "990"}, {1, 4, "0"}, {2, 1, "1000"}, {2, 4, "50"}});
    EXPECT_TRUE(v.Store({}).empty());
    const std::string saved = ControlFileBytes(v.session);

    Visit walked(saved);
    ASSERT_TRUE(walked.opened);
    walked.Edit(walked.SlotOf("S2"));
    ASSERT_NE(walked.slot, 0) << saved;
    const std::vector<ShownMessage> asked = walked.WalkToTheEnd();
    EXPECT_TRUE(asked.empty()) << asked[0].text;
    EXPECT_EQ(ControlFileBytes(walked.session), saved) << "stored:\n" << v.Block() << "walked again:\n" << walked.Block();
}

// A design GO record with columns 21-40 blank (the writers store it so while no design storm was
// chosen) reads as the 6-hour distribution, which the rainfall screen's list shows for a blank
// code. Left as read, the distribution and duration are written back blank, the record as it
// stood; a distribution the user picks is written with its duration. The record with the 6-hour
// distribution's duration beside the blank code stays as it stands too. W1 is read by the
// subwatershed reader and left by its rainfall screen's Next, which stores it; S1 by the
// structure reader, its rainfall screen left by Next to the pool data.
TEST(BlankDesignStorm, ShowsTheSixHourStormAndIsWrittenBackBlankUntilAStormIsPicked) {
    struct Case {
        const char* name;
        const char* element;
        bool sixHours;          // the record holds the duration 6 beside its blank code
        std::vector<int> picks;  // the items of "Standard Distribution:" picked, in turn
        const char* code;       // GO,DESIGN columns 21-30 stored
        const char* duration;   // columns 31-40
    } const cases[] = {
        {"walked", "W1", false, {}, "", ""},
        {"walked, the duration 6 held", "W1", true, {}, "", "6"},
        {"Type II picked", "W1", false, {3}, "TYPE2", "24"},
        {"Type II then the 6-hour storm picked", "W1", false, {3, 0}, "", "6"},
        {"the 6-hour storm picked", "W1", false, {0}, "", "6"},
        {"walked", "S1", false, {}, "", ""},
        {"Type I picked", "S1", false, {1}, "TYPE1", "24"},
        {"the 6-hour storm picked", "S1", false, {0}, "", "6"},
    };
    const std::string example = WithRunType(ReadFileBytes(ExamplePath()).value_or(""), "B3");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + ", " + c.name);
        std::string text = example;
        if (c.sixHours) {
            const std::string blank = "GO,DESIGN" + std::string(51, ' ');
            const std::size_t at = text.find(blank);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, blank.size(), "GO,DESIGN                     6" + std::string(29, ' '));
        }
        Visit v(text);
        ASSERT_TRUE(v.opened);
        v.slot = v.SlotOf(c.element);
        const std::string held = v.Block();
        const auto design = Records(held, "GO,DESIGN");
        ASSERT_EQ(design.size(), 1u);
        ASSERT_EQ(Field(design[0], 21, 40), c.sixHours ? "6" : "");
        v.Edit(v.slot);
        v.Show(FirstScreenOf(v.session.elements.CurrentElementType));
        for (int guard = 0; v.front->FormName() != std::string(RainfallScreen::kFormName) && guard < 10; ++guard)
            v.PressNext();
        const RainfallScreen& rain = v.session.screens.Get<RainfallScreen>();
        ASSERT_EQ(v.front, &rain);
        EXPECT_TRUE(rain.Value("optStandard"));
        EXPECT_EQ(rain.At("cmbStandard").listIndex, 0);
        EXPECT_EQ(rain.At("cmbStandard").SelectedItem(), "BELM 6 hr");
        for (const int item : c.picks) v.Pick("cmbStandard", item);
        if (std::string(c.element) == "W1") {
            const std::vector<ShownMessage> asked = v.NextStores(/*pressed=*/true);
            EXPECT_TRUE(asked.empty()) << asked[0].text;
        } else {
            v.PressNext();
            v.Store({MessageAnswer::Yes, MessageAnswer::Yes});
        }
        const auto stored = Records(v.Block(), "GO,DESIGN");
        ASSERT_EQ(stored.size(), 1u) << v.Block();
        EXPECT_EQ(Field(stored[0], 21, 30), c.code) << stored[0];
        EXPECT_EQ(Field(stored[0], 31, 40), c.duration) << stored[0];
        if (c.picks.empty() && std::string(c.element) == "W1") {
            EXPECT_EQ(stored[0], design[0]);
        }
    }
}

// The example opened afresh holds zone 1 in every WSDATA record, and no element has been read
// yet. A new element, its areal correction computed, shows on "Watershed Data" the zone the file's
// elements hold and takes it; leaving the list so rewrites no other element. The option "Enter
// Areally Corrected Rainfall" left before "Compute Areal Correction" is chosen gives the same. A
// zone the user picks there is the whole job's: every other element takes it at once.
TEST(ClimateZone, ANewElementShowsAndTakesTheZoneOfTheFile) {
    struct Case {
        const char* name;
        int kind;
        bool correctedLeftFirst;  // "Enter Areally Corrected Rainfall" clicked and left first
        int pick;                 // the zone picked on the list; -1 for none
        char zone;                // the zone every element holds once the new one is stored
    } const cases[] = {
        {"a subwatershed", kSubwatershed, false, -1, '1'},
        {"a subwatershed, corrected rainfall left first", kSubwatershed, true, -1, '1'},
        {"a subwatershed, zone 2 picked", kSubwatershed, false, 2, '2'},
        {"a structure", kStructure, false, -1, '1'},
        {"a structure, zone 3 picked", kStructure, false, 3, '3'},
    };
    const std::string example = ReadFileBytes(ExamplePath()).value_or("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visit v(example);
        ASSERT_TRUE(v.opened);
        ASSERT_EQ(v.session.job.ClimateZone, "");
        std::vector<std::pair<int, std::string>> others;
        for (const char* id : {"W1", "W2", "W3", "S1"}) {
            const int slot = v.SlotOf(id);
            others.emplace_back(slot, v.session.elements.ElementText[static_cast<std::size_t>(slot)]);
            ASSERT_NE(others.back().second.find("WSDATA    1"), std::string::npos) << id;
        }
        const int added = v.AddBeside("S1", c.kind, c.kind == kSubwatershed);
        ASSERT_NE(added, 0);
        v.Edit(added);
        v.Show(FirstScreenOf(c.kind));
        if (c.kind == kSubwatershed) {
            v.Type("txtWatershedId", "W4");
            v.Type("txtDrainage", "2");
        }
        if (c.correctedLeftFirst) {
            v.Click("optEnterAC");
            v.LeaveTheFocus();
        }
        v.Click("optComputeAC");
        if (c.kind == kSubwatershed) {
            v.PressNext();
        } else {
            v.PressNext();
            v.Type("txtStructureID", "S2");
            v.TypeCells("grdTable", {{1, 1, "990"}, {1, 4, "0"}, {2, 1, "1000"}, {2, 4, "50"}});
            v.PressNext();
        }
        ASSERT_EQ(v.front->FormName(), std::string(WatershedDataScreen::kFormName));
        ASSERT_EQ(v.focus, "cmbClimateZone");
        EXPECT_EQ(v.front->At("cmbClimateZone").SelectedItem(), "1");
        if (c.pick >= 0) v.Pick("cmbClimateZone", c.pick);
        v.PressNext();
        v.Store({MessageAnswer::Yes, MessageAnswer::Yes});
        const auto wsdata = Records(v.Block(), "WSDATA");
        ASSERT_EQ(wsdata.size(), 1u) << v.Block();
        EXPECT_EQ(wsdata[0].substr(10, 1), std::string(1, c.zone)) << wsdata[0];
        for (auto [slot, text] : others) {
            if (c.zone != '1') text.replace(text.find("WSDATA    1") + 10, 1, 1, c.zone);
            EXPECT_EQ(v.session.elements.ElementText[static_cast<std::size_t>(slot)], text)
                << v.session.elements.ElementID[static_cast<std::size_t>(slot)];
        }
    }
}

// The run type chosen on the global data screen by clicking its options and boxes and leaving it
// by Next, then every element of the file walked with Next, each screen left with the mouse, and
// stored; each question is answered Yes.
void SwitchRunTypeAndWalkEveryElement(Visit& v, const std::vector<const char*>& clicks, const char* runType) {
    auto& global = v.session.screens.Get<GlobalDataScreen>();
    global.Activate();
    for (const char* control : clicks) global.Click(control);
    ASSERT_TRUE(global.BeforeLeave(LeaveBy::Next));
    ASSERT_EQ(v.session.job.RunTypeLetter + v.session.job.RunTypeDigit, runType);
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!v.session.network.IsLive(slot) || v.session.elements.ElementID[static_cast<std::size_t>(slot)].empty())
            continue;
        v.Edit(slot);
        v.fakes.messages.unscripted = MessageAnswer::Yes;
        v.WalkToTheEnd(true);
        ASSERT_EQ(v.session.elements.OpenSlot, 0) << v.Id() << " under " << runType;
    }
}

// The example switched from A1 to B3, H4 and B3 again, every element walked and stored after
// each switch: under H every drainage area is stored with corrected rainfall entered, and back
// under B the subwatersheds' WSDATA hold no zone and the dam's "5". No element holds a zone the
// zone list can show. A new subwatershed, its areal correction computed, shows "2" on "Watershed
// Data" and takes it; leaving the list so rewrites no other element and asks nothing. A zone the
// user picks there, "2" too, is the whole job's: every other element that holds no corrected
// rainfall takes it.
TEST(ClimateZone, WhereNoElementHoldsOneOnlyAZonePickedRewritesTheOthers) {
    Visit switched(ReadFileBytes(ExamplePath()).value_or(""));
    ASSERT_TRUE(switched.opened);
    SwitchRunTypeAndWalkEveryElement(switched, {"boxSDHGX14"}, "B3");
    SwitchRunTypeAndWalkEveryElement(switched, {"optBELMQ47"}, "H4");
    SwitchRunTypeAndWalkEveryElement(switched, {"optBELMGX14", "boxPSGX14", "boxSDHGX14"}, "B3");
    if (HasFatalFailure()) return;
    for (const char* id : {"W1", "W2", "W3", "S1"}) {
        const auto wsdata = Records(switched.session.elements.ElementText[static_cast<std::size_t>(switched.SlotOf(id))], "WSDATA");
        ASSERT_EQ(wsdata.size(), 1u) << id;
        ASSERT_EQ(wsdata[0].substr(10, 1), *id == 'S' ? "5" : " ") << id << ": " << wsdata[0];
    }
    const std::string file = ControlFileBytes(switched.session);

    for (const int pick : {-1, 2}) {
        SCOPED_TRACE(pick < 0 ? "no zone picked" : "zone 2 picked");
        Visit v(file);
        ASSERT_TRUE(v.opened);
        std::vector<std::pair<int, std::string>> others;
        for (const char* id : {"W1", "W2", "W3", "S1"})
            others.emplace_back(v.SlotOf(id), v.session.elements.ElementText[static_cast<std::size_t>(v.SlotOf(id))]);
        const int added = v.AddBeside("S1", kSubwatershed, true);
        ASSERT_NE(added, 0);
        v.Edit(added);
        v.Show(FirstScreenOf(kSubwatershed));
        v.Type("txtWatershedId", "W4");
        v.Type("txtDrainage", "2");
        v.Click("optComputeAC");
        v.PressNext();
        ASSERT_EQ(v.front->FormName(), std::string(WatershedDataScreen::kFormName));
        ASSERT_EQ(v.focus, "cmbClimateZone");
        EXPECT_EQ(v.front->At("cmbClimateZone").SelectedItem(), "2");
        if (pick >= 0) v.Pick("cmbClimateZone", pick);
        v.PressNext();
        const std::vector<ShownMessage> asked = v.Store({});
        for (const ShownMessage& m : asked) ADD_FAILURE() << m.title << ": " << m.text;
        const auto wsdata = Records(v.Block(), "WSDATA");
        ASSERT_EQ(wsdata.size(), 1u) << v.Block();
        EXPECT_EQ(wsdata[0].substr(10, 1), "2") << wsdata[0];
        for (auto [slot, text] : others) {
            if (pick >= 0 && text.find("WSDATA     ") != std::string::npos)
                text.replace(text.find("WSDATA     ") + 10, 1, 1, '2');
            EXPECT_EQ(v.session.elements.ElementText[static_cast<std::size_t>(slot)], text)
                << v.session.elements.ElementID[static_cast<std::size_t>(slot)];
        }
    }
}

// The rows of a block's material table.
std::vector<std::string> MaterialRows(const std::string& block) {
    std::vector<std::string> rows;
    bool inTable = false;
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        const std::string_view keyword = KeywordView(line);
        if (!keyword.empty()) inTable = keyword == "ASMATERIAL";
        else if (inTable) rows.push_back(TrimRight(line));
    }
    return rows;
}

// A hand-written material table holds the fill rows 11 and 12 while its head names no fill, so the
// fill screen shows "None" for both: every store loses both rows. However the user leaves the
// materials, the records question names both rows, and no row stored in its place with other
// values.
TEST(FillRowsTheHeadDoesNotName, AreNamedBothWhateverTheStore) {
    const std::string text =
        ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/build/graphs/input/graphs.KCF").value_or("");
    const std::string topsoil = "          11        8         0.2       15        95        0.5";
    const std::string general = "          12        10        0.3       20        100       0.6";
    const std::string first = "          1         12        0.4       25        105       0.8";
    const std::vector<std::pair<const char*, std::function<void(Visit&)>>> stores = {
        {"walked with Next", [](Visit& v) { v.Walk(); }},
        {"dry density typed over",
         [](Visit& v) {
             v.Show("STRfrmMaterial");
             v.Type("txtDry", "110");
         }},
        {"detachment rate chosen",
         [](Visit& v) {
             v.Show("STRfrmMaterial");
             v.Click("optDetach");
         }},
        {"Add Material",
         [](Visit& v) {
             v.Show("STRfrmMaterial");
             v.session.screens.Get<AuxMaterialScreen>().AddMaterial();
         }},
        {"dry density typed over, then Next past the fills",
         [](Visit& v) {
             v.Show("STRfrmMaterial");
             v.Type("txtDry", "110");
             v.Next();
         }},
    };
    for (const auto& [how, act] : stores) {
        SCOPED_TRACE(how);
        Visit v(text);
        ASSERT_TRUE(v.opened);
        const int slot = v.SlotOf("S1");
        ASSERT_NE(slot, 0);
        v.Edit(slot);
        act(v);
        const std::vector<ShownMessage> asked = v.Store({MessageAnswer::Yes, MessageAnswer::Yes});
        std::vector<std::string> named;
        for (const ShownMessage& m : asked)
            for (const std::string& r : m.records) named.push_back(TrimRight(r));
        const std::vector<std::string> rows = MaterialRows(v.Block());
        auto stored = [&](const std::string& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
        auto isNamed = [&](const std::string& row) {
            return std::find(named.begin(), named.end(), row) != named.end();
        };
        ASSERT_FALSE(stored(topsoil) || stored(general)) << v.Block();
        EXPECT_TRUE(isNamed(topsoil)) << topsoil << "\nis not named" << (asked.empty() ? "" : "\n" + asked.back().text);
        EXPECT_TRUE(isNamed(general)) << general << "\nis not named" << (asked.empty() ? "" : "\n" + asked.back().text);
        // Material 1's row stands in its place, as held or with what the user changed.
        ASSERT_FALSE(rows.empty()) << v.Block();
        EXPECT_EQ(FieldView(rows.front(), 11, 20), "1") << v.Block();
        EXPECT_FALSE(isNamed(first)) << "material 1's row is named, though stored in its place:\n" << v.Block();
    }
}

// A precomputed rating whose exit is a fixed point is written in the rating form, with the
// tie-in station and the analysis code 3, and with an ASCREST record where a crest was entered.
// Such a file opens as that precomputed rating on its template, and walked with Next, typing
// nothing, asks nothing and comes back byte for byte, under each crest option of run type H. The
// direct entry of coordinates writes the same form with neither (its own case lies with the
// structure reader's tests).
TEST(WalkedWithNext, APrecomputedRatingWithAFixedExitPointAsksNothingAndComesBackByteForByte) {
    const std::string crest = "ASCREST   ELEV      1004" + std::string(36, ' ') + "\r\n";
    const std::string tieIn = "ASDATA    41 300    ";
    struct Variant {
        const char* name;
        const char* file;
        const char* runType;
        bool crest;
        bool tieIn;
    };
    const Variant variants[] = {
        {"a tie-in station and a crest", "roundtrip/aux-precomputed-fixed-exit-H.KCF", "H4", true, true},
        {"a tie-in station alone", "roundtrip/aux-precomputed-fixed-exit-H.KCF", "H4", false, true},
        {"a crest alone", "roundtrip/aux-precomputed-fixed-exit-H.KCF", "H4", true, false},
        // The odd digits let the program set the crest: no ASCREST record. The precomputed
        // rating of this file has an exit slope; here its exit is a fixed point.
        {"a tie-in station, the crest set by the program", "roundtrip/aux-precomputed-H.KCF", "H5", false, true},
    };
    for (const Variant& c : variants) {
        SCOPED_TRACE(c.name);
        std::string text = WithRunType(ReadFixture(c.file), c.runType);
        const std::string slope = "ASDATA    30C200                        3                   .04       3";
        if (const std::size_t at = text.find(slope); at != std::string::npos)
            text.replace(at, slope.size(), tieIn + std::string(20, ' ') + "3" + std::string(29, ' ') + "3");
        if (!c.crest && text.find(crest) != std::string::npos) text.erase(text.find(crest), crest.size());
        if (!c.tieIn) text.replace(text.find(tieIn), tieIn.size(), "ASDATA    41        ");
        Visit v(text);
        ASSERT_TRUE(v.opened);
        v.slot = v.SlotOf("DH");
        const std::string held = v.Block();
        v.Edit(v.slot);
        const ScreenModel* screen = v.session.screens.Get("STRfrmAScrest");
        EXPECT_TRUE(screen->Value("optPrecomput"));
        EXPECT_TRUE(screen->Value("optTemplate"));
        EXPECT_EQ(screen->Text("txtTieIn"), c.tieIn ? "300" : "");
        v.Walk();
        const std::vector<ShownMessage> asked = v.Store({});
        EXPECT_TRUE(asked.empty()) << asked[0].text;
        EXPECT_EQ(v.Block(), held);
        EXPECT_EQ(v.session.job.RunTypeLetter + v.session.job.RunTypeDigit, c.runType);
    }
}

// A file the program wrote, walked again with Next typing nothing, asks nothing and comes back
// byte for byte. The element is stored after the user's actions (each question answered Yes) and
// the file saved; the saved file is opened afresh and the element walked with Next to the end of
// its chain, which stores it; and opened afresh again and stored without being shown.
struct WalkedAgainCase {
    const char* name;
    const char* file;  // under tests/data
    const char* id;
    std::function<void(Visit&)> act;
    // Records of the block stored after the actions, as they stand (blanks at their end aside).
    std::vector<std::string> stores;
};

void PrintTo(const WalkedAgainCase& c, std::ostream* os) { *os << c.name; }

class StoredThenWalkedAgain : public testing::TestWithParam<WalkedAgainCase> {
  protected:
    static std::string Asked(const std::vector<ShownMessage>& shown) {
        std::string out;
        for (const ShownMessage& m : shown) out += "\n  asked: " + m.text;
        return out;
    }
};

TEST_P(StoredThenWalkedAgain, AsksNothingAndComesBackByteForByte) {
    const WalkedAgainCase& c = GetParam();
    const std::string bytes = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/" + c.file).value_or("");
    Visit v(bytes);
    ASSERT_TRUE(v.opened) << c.file;
    if (!c.act) {
        EXPECT_EQ(ControlFileBytes(v.session), bytes) << "saved as opened";
    }
    v.fakes.messages.unscripted = MessageAnswer::Yes;
    v.Edit(v.SlotOf(c.id));
    ASSERT_NE(v.slot, 0) << c.id;
    if (c.act) c.act(v);
    const std::vector<ShownMessage> first = v.Store({});
    // A file in the writers' form, saved as opened or with its element opened and left without
    // an edit, is as it was.
    if (!c.act) {
        EXPECT_TRUE(first.empty()) << Asked(first);
        EXPECT_EQ(ControlFileBytes(v.session), bytes);
    }
    for (const std::string& record : c.stores) {
        const auto found = Records(v.Block(), KeywordView(record));
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](std::string_view r) { return TrimRight(r) == record; }))
            << record << "\nis not in\n" << v.Block();
    }
    const std::string saved = ControlFileBytes(v.session);

    Visit walked(saved);
    ASSERT_TRUE(walked.opened);
    walked.Edit(walked.SlotOf(c.id));
    const std::vector<ShownMessage> asked = walked.WalkToTheEnd();
    EXPECT_TRUE(asked.empty()) << Asked(asked);
    EXPECT_EQ(ControlFileBytes(walked.session), saved) << "stored:\n" << v.Block() << "walked again:\n" << walked.Block();

    Visit plain(saved);
    ASSERT_TRUE(plain.opened);
    plain.slot = plain.SlotOf(c.id);
    EXPECT_TRUE(StoreElementUnchanged(plain.session, plain.slot));
    EXPECT_TRUE(plain.fakes.messages.shown.empty()) << Asked(plain.fakes.messages.shown);
    EXPECT_EQ(ControlFileBytes(plain.session), saved);
}

const WalkedAgainCase kWalkedAgain[] = {
    // The existing surface defined by the material coordinates chosen beside an external topsoil
    // fill and an in-place general fill: the fill screen shows both fills as "None" from then on.
    {"ExistingSurfaceBesideFills", "auxspillway/direct_C.KCF", "DC",
     [](Visit& v) {
         v.Show("STRfrmAuxSurfProfile");
         v.Click("optExist");
     },
     {"ASMATERIAL", "ASCOORD    1        CLAY LOAM Y"}},
    // A block read beside the existing surface keeps its fills while the surface stands as read;
    // the surface chosen again by the user stores them as the fill screen will show them.
    {"ExistingSurfaceChosenAgain", "network/roundtrip/existing_C.KCF", "DT",
     [](Visit& v) {
         v.Show("STRfrmAuxSurfProfile");
         v.Click("optEnter");
         v.Click("optExist");
     },
     {"ASMATERIAL", "ASCOORD    1        CLAY LOAM Y"}},
    // "Stability / Rating" chosen on a structure whose exit template holds an exit slope, or a
    // fixed exit point, and the element stored from there: the lengths screen was never loaded.
    {"StabilityRatingBesideAnExitSlope", "network/roundtrip/exit-slope-in-ft-left-empty.KCF", "DB",
     [](Visit& v) {
         v.Show("STRfrmAScrest");
         v.Click("optStability");
     },
     {"ASEXIT    41        N"}},
    {"StabilityRatingBesideAFixedExitPoint", "network/roundtrip/aux-integrity-template.KCF", "DB",
     [](Visit& v) {
         v.Show("STRfrmAScrest");
         v.Click("optStability");
     },
     {"ASEXIT    41        N                   450       1002"}},
    // A rating written while its lengths screen was loaded with both lengths empty: the exit
    // record has their columns, and keeps them.
    {"RatingWithTheLengthsLeftEmpty", "network/roundtrip/rating-lengths-left-empty.KCF", "DB", nullptr,
     {"ASEXIT    41        N"}},
    // The same with an inlet channel length typed: the lengths have their columns, the exit
    // channel length's among them, empty.
    {"StabilityRatingWithAnInletLength", "network/roundtrip/exit-slope-in-ft-left-empty.KCF", "DB",
     [](Visit& v) {
         v.Show("STRfrmAScrest");
         v.Click("optStability");
         v.Show("STRfrmAuxLength");
         v.Type("txtInlet", "100");
     },
     {"ASDATA    41 -20    100                 2.5                           2"}},
    // Under run type H the watershed data hold a time of concentration, or a length and a slope.
    {"TimeAndLengthUnderH4", kTimeAndLengthH4, "W2", nullptr, {"WSDATA       W21    78        0.75      5000      2.5"}},
    // The length chosen, and stored without a slope: the record reads back as the time form.
    {"LengthChosenAloneUnderH4", kTimeAndLengthH4, "W1",
     [](Visit& v) {
         v.Show("WSDfrmWatershed");
         v.Click("optLength");
     },
     {"WSDATA       W11    78        1.25"}},
    {"LengthTypedWithoutASlopeUnderH4", kTimeAndLengthH4, "W1",
     [](Visit& v) {
         v.Show("WSDfrmWatershed");
         v.Click("optLength");
         v.Type("txtWSLength", "4000");
     },
     {"WSDATA       W11    78        1.25      4000"}},
    // The sweeps' file, each of its elements opened and left as it stands.
    {"RaintableOfASubwatershedUnderB3", kRaintablesAndHydrographsB3, "W1", nullptr,
     {"WSDATA    1B W11    75        2.5       1.5"}},
    {"ThreeHydrographsOneOf301Discharges", kRaintablesAndHydrographsB3, "W2", nullptr, {}},
    {"RaintableOfAStructureUnderB3", kRaintablesAndHydrographsB3, "S1", nullptr, {}},
    {"StructureLengthTypedWithoutASlopeUnderH", "structure/walk_H.KCF", "DH",
     [](Visit& v) {
         v.Show("WSDfrmWatershed");
         v.Click("optLength");
         v.Type("txtWSLength", "4000");
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Files, StoredThenWalkedAgain, testing::ValuesIn(kWalkedAgain), CaseNames());

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// The element `id` of a fixture under tests/data opened, acted on as the user does, and left with
// the Schematic button, each question answered Yes; the questions shown are kept in `asked`.
std::unique_ptr<Visit> StoredAfter(const std::string& file, const char* id, const std::function<void(Visit&)>& act,
                                   std::vector<ShownMessage>& asked) {
    auto v = std::make_unique<Visit>(ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/" + file).value_or(""));
    EXPECT_TRUE(v->opened) << file;
    v->Edit(v->SlotOf(id));
    act(*v);
    asked = v->Store({MessageAnswer::Yes, MessageAnswer::Yes});
    return v;
}

// A value that the screens shown on a walk take out of the block goes by what those screens show
// of themselves, not by a choice the user made on the way: the crest that the structure table
// gives once shown is not named "while" the fill chosen after it.
TEST(ValuesLeftOutWhile, OnlyTheChoiceThatTakesThemOut) {
    std::vector<ShownMessage> asked;
    StoredAfter("build/graphs/input/graphs.KCF", "S1", [](Visit& v) {
        v.Walk();
        v.Show("STRfrmTopAndGen");
        v.Click("optExternal(0)");
    }, asked);
    ASSERT_FALSE(asked.empty());
    const std::string& text = asked[0].text;
    const std::size_t crest = text.find("POOLDATA, columns 31-40: 1008, stored as 1000\n");
    ASSERT_NE(crest, std::string::npos) << text;
    const std::size_t whileChosen = text.find(" while \"External Material\" is chosen");
    const std::size_t otherwise = text.find("values that are not stored:\n", whileChosen);
    EXPECT_TRUE(whileChosen == std::string::npos || (otherwise != std::string::npos && crest > otherwise)) << text;
}

// The structure of single.KCF opened on its auxiliary spillway crest screen alone, as a double
// click on the checker's error 3073 opens it, and left with the Schematic button: the store
// writes the pool data's crest (columns 31-40) as 1000, the crest the structure table gives, in
// place of 1022. A value the store replaces with another is named with what it becomes, as it is
// when the element was first left from its first screen and then walked.
TEST(ValuesLeftOutWhile, TheCrestReplacedWhenOnlyTheCrestScreenWasShownIsNamed) {
    std::vector<ShownMessage> asked;
    const std::unique_ptr<Visit> v =
        StoredAfter("build/single/input/single.KCF", "S1", [](Visit& v) { v.Show("STRfrmAScrest"); }, asked);
    const auto pool = Records(v->Block(), "POOLDATA");
    ASSERT_EQ(pool.size(), 1u) << v->Block();
    if (Field(pool[0], 31, 40) == "1022") return;
    std::string all;
    for (const ShownMessage& m : asked) all += m.text + "\n";
    EXPECT_NE(all.find("POOLDATA, columns 31-40: 1022, stored as 1000"), std::string::npos)
        << "stored: " << pool[0] << "\nasked:\n" << all;
}

// A fill that holds a detachment rate, given a percent clay: the rate goes, and is named by its
// caption, whether or not a percent clay is typed.
TEST(ValuesLeftOutWhile, PercentClayChosenOnAFillThatHoldsADetachRate) {
    std::string text = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/auxspillway/direct_C.KCF").value_or("");
    const std::string row = "          11        5         0.2       15        95        0.3";
    ASSERT_NE(text.find(row), std::string::npos);
    text.replace(text.find(row), row.size(), "          11        5         0.2       -0.4      95        0.3");
    for (const char* typed : {"20", ""}) {
        SCOPED_TRACE(*typed ? "a percent clay typed" : "nothing typed");
        Visit v(text);
        ASSERT_TRUE(v.opened);
        v.Edit(v.SlotOf("DC"));
        v.Show("STRfrmTopAndGen");
        v.Click("optPercent(0)");
        if (*typed) v.Type("txtPercent(0)", typed);
        const std::vector<ShownMessage> asked = v.Store({MessageAnswer::Yes});
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text.substr(0, asked[0].text.find("Store the element ")),
                  "The screens of the Structure \"DC\" hold a value that is not stored while \"Percent Clay:\" is "
                  "chosen on the \"Topsoil Fill and General Fill\" screen:\n"
                  "On the \"Topsoil Fill and General Fill\" screen:\n"
                  "Detach. Rate(Lb/Sqft), Topsoil Material Properties: 0.4\n"
                  "The ASMATERIAL record is stored without it.\n");
        const auto rows = Records(v.Block(), "");
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](std::string_view r) {
            return TrimRight(r) == "          11        5         0.2       " + std::string(typed) +
                                       (*typed ? "        95        0.3" : "          95        0.3");
        })) << v.Block();
    }
}

// The question's last lines say what Yes does to the values it names: stores the element without
// them, with them changed as named ("stored as"), or both where both kinds are named.
// A choice the block held, named by the field that held its code, is stored as another choice;
// what Yes does to its record is what it does to that field: emptied, the record is stored without
// it, given another code, with it changed.
TEST(ValuesLeftOutQuestion, SaysOfEachRecordWhatYesDoesToTheFieldInIt) {
    ValueLeftOut choice;
    choice.screen = "Rainfall Data";
    choice.value = "Rainfall Data: Runoff";
    choice.record = "POOLDATA";
    choice.becomes = "Point Rainfall";
    choice.recordHolds = "";
    const std::string emptied = LeftOutValuesQuestion(kStructure, "DH", {choice});
    EXPECT_NE(emptied.find("Rainfall Data: Runoff, stored as Point Rainfall\nThe POOLDATA record is stored without it.\n"
                           "Store the element with it changed?"),
              std::string::npos)
        << emptied;
    choice.recordHolds = "2";
    const std::string recoded = LeftOutValuesQuestion(kStructure, "DH", {choice});
    EXPECT_NE(recoded.find("The POOLDATA record is stored with it changed.\n"), std::string::npos) << recoded;
    // With a value of the record that goes beside it: the record loses both.
    ValueLeftOut pool;
    pool.screen = "Pool Data";
    pool.value = "Permanent Pool: 1002";
    pool.record = "POOLDATA";
    choice.recordHolds = "";
    const std::string both = LeftOutValuesQuestion(kStructure, "DH", {pool, choice});
    EXPECT_NE(both.find("The POOLDATA record is stored without them.\n"), std::string::npos) << both;
}

TEST(ValuesLeftOutQuestion, SaysWhatYesDoesToTheValuesItNames) {
    struct Ending {
        const char* name;
        const char* file;  // under tests/data, "" for the example project
        const char* runType;
        const char* id;
        std::function<void(Visit&)> act;
        const char* last;
    };
    const char* const keeps = " No keeps the element as it was before it was opened.";
    const Ending endings[] = {
        {"a value that goes", "network/roundtrip/aux-integrity-template.KCF", "", "DB",
         [](Visit& v) {
             v.Show("STRfrmAScrest");
             v.Click("optStability");
         },
         "Store the element without it?\n\nYes stores the element without the value."},
        {"a value stored changed", "", "B3", "W1",
         [](Visit& v) {
             v.Show("WSDfrmRainfall");
             v.Click("optPercentages");
             v.Type("txtSDH", "13");
         },
         "Store the element with it changed?\n\nYes stores the element with the value changed as named."},
        {"values of both kinds", "build/single/input/single.KCF", "", "S1",
         [](Visit& v) {
             v.Show("WSDfrmRainfall");
             v.Click("optPercentages");
             v.Type("txtSDH", "13");
         },
         "Store the element without them or with them changed, as named?\n\nYes stores the element without the "
         "values named alone and with each value named \"stored as\" another changed to that one."},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        std::string text = ReadFileBytes(*e.file ? std::string(KORVA_TEST_DATA_DIR) + "/" + e.file : ExamplePath())
                               .value_or("");
        if (*e.runType) text = WithRunType(std::move(text), e.runType);
        Visit v(text);
        ASSERT_TRUE(v.opened);
        v.Edit(v.SlotOf(e.id));
        e.act(v);
        const std::vector<ShownMessage> asked = v.Store({MessageAnswer::No});
        ASSERT_FALSE(asked.empty());
        const std::string& question = asked[0].text;
        const std::size_t at = question.find("Store the element ");
        ASSERT_NE(at, std::string::npos) << question;
        EXPECT_EQ(question.substr(at), e.last + std::string(keeps)) << question;
    }
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// The materials screen's buttons renumber the materials. A material deleted goes with its row of
// the material table and its coordinate table, each named as itself by the records question; a
// material inserted or added moves the later ones up, or comes after them, and loses nothing.
// Whatever moves, no record that stays is named, and a fill given as an in-place material names
// the same material after the store, or the question names the fill.
struct MaterialButtonCase {
    const char* name;
    const char* file;  // under tests/data
    const char* id;
    // A change made to the file's text before it is opened (rows moved, as a hand-made file holds
    // them); none where null.
    std::function<void(std::string&)> edit;
    std::function<void(Visit&)> act;
    // The records the records question names, as they stand (blanks at their end aside), in order.
    std::vector<std::string> named;
    // The words the values question holds; "" where it is not asked.
    const char* values;
    // The material table's head as stored, blanks at its end aside.
    const char* head;
};

void PrintTo(const MaterialButtonCase& c, std::ostream* os) { *os << c.name; }

AuxMaterialScreen& Materials(Visit& v) { return v.session.screens.Get<AuxMaterialScreen>(); }
// Shows the materials screen and brings material `n` forward with Next Material.
void ShowMaterial(Visit& v, int n) {
    v.Show(AuxMaterialScreen::kFormName);
    for (int k = 1; k < n; ++k) Materials(v).NextMaterial();
}

// Add Material, the boxes of the new material typed, then Next to the fills and "None" for the
// topsoil fill.
std::function<void(Visit&)> AddMaterialThenTopsoilNone(std::vector<std::pair<const char*, const char*>> typed) {
    return [typed](Visit& v) {
        ShowMaterial(v, 1);
        Materials(v).AddMaterial();
        for (const auto& [box, text] : typed) v.Type(box, text);
        v.Next();
        v.Click("optNone(0)");
    };
}

constexpr const char* kClayLoamHead = "ASCOORD    1        CLAY LOAM N";
constexpr const char* kClayLoamRow = "          1         10        0.5       25        105       0.8";
constexpr const char* kSandstoneHead = "ASCOORD    2        SANDSTONE";
constexpr const char* kSandstoneRow = "          2         0         2.0       -0.5      120       5";
constexpr const char* kTopsoilRow = "          11        5         0.2       15        95        0.3";

const MaterialButtonCase kMaterialButtons[] = {
    {"DeleteTheFirstMaterial", "auxspillway/direct_C.KCF", "DC", nullptr,
     [](Visit& v) {
         ShowMaterial(v, 1);
         Materials(v).DeleteMaterial();
     },
     {kClayLoamRow, kClayLoamHead, "          0         1010      100       1012      200       1012",
      "          300       1000", "ENDTABLE"},
     "", "ASMATERIAL11        1"},
    // The general fill's material goes with it: the fill is stored as "None", and its material
    // named.
    {"DeleteTheGeneralFillsMaterial", "auxspillway/direct_C.KCF", "DC", nullptr,
     [](Visit& v) {
         ShowMaterial(v, 2);
         Materials(v).DeleteMaterial();
     },
     {kSandstoneRow, kSandstoneHead, "          0         1000      300       995", "ENDTABLE"},
     "not stored while material 2 (SANDSTONE) is deleted on the \"Auxiliary Spillway Material Properties and Coordinates\" "
     "screen:\nOn the \"Topsoil Fill and General Fill\" screen:\nMaterial No., General Fill: 2\n",
     "ASMATERIAL11"},
    {"InsertBeforeTheFirstMaterial", "auxspillway/direct_C.KCF", "DC", nullptr,
     [](Visit& v) {
         ShowMaterial(v, 1);
         Materials(v).InsertMaterial();
     },
     {}, "", "ASMATERIAL11        3"},
    {"InsertBeforeTheSecondMaterial", "auxspillway/direct_C.KCF", "DC", nullptr,
     [](Visit& v) {
         ShowMaterial(v, 2);
         Materials(v).InsertMaterial();
     },
     {}, "", "ASMATERIAL11        3"},
    // A third material typed in, then the topsoil fill set to "None": its row goes, named as
    // itself, and none of its values is said to be stored as the new material's; nor where the
    // new material's values are the topsoil's.
    {"AddAMaterialThenTopsoilNone", "auxspillway/direct_C.KCF", "DC", nullptr,
     AddMaterialThenTopsoilNone({{"txtPlastic", "12"}, {"txtDry", "100"}, {"txtHead", "0.6"}, {"txtPercent", "20"}}),
     {kTopsoilRow}, "", "ASMATERIAL          2"},
    {"AddAMaterialLikeTheTopsoilThenTopsoilNone", "auxspillway/direct_C.KCF", "DC", nullptr,
     AddMaterialThenTopsoilNone({{"txtPlastic", "5"},
                                 {"txtRepresent", "0.2"},
                                 {"txtPercent", "15"},
                                 {"txtDry", "95"},
                                 {"txtHead", "0.3"}}),
     {kTopsoilRow}, "", "ASMATERIAL          2"},
    // A hand-made table whose rows stand 11, 2, 1: the topsoil's row is the one that goes.
    {"RowsOutOfOrderThenTopsoilNone", "auxspillway/direct_C.KCF", "DC",
     [](std::string& text) {
         const std::string rows = std::string(kClayLoamRow) + "\r\n" + kSandstoneRow + "\r\n" + kTopsoilRow + "\r\n";
         const std::size_t at = text.find(rows);
         ASSERT_NE(at, std::string::npos);
         text.replace(at, rows.size(),
                      std::string(kTopsoilRow) + "\r\n" + kSandstoneRow + "\r\n" + kClayLoamRow + "\r\n");
     },
     [](Visit& v) {
         v.Show("STRfrmTopAndGen");
         v.Click("optNone(0)");
     },
     {kTopsoilRow}, "", "ASMATERIAL          2"},
    // A hand-made table that gives material 1's number as "1.0", which the reader takes as 1: its
    // row is stored, as material 1's, and not named.
    {"AMaterialNumberWithADecimalPointThenTopsoilNone", "auxspillway/direct_C.KCF", "DC",
     [](std::string& text) {
         const std::size_t at = text.find(kClayLoamRow);
         ASSERT_NE(at, std::string::npos);
         text.replace(at, 21, "          1.0       1");
     },
     [](Visit& v) {
         v.Show("STRfrmTopAndGen");
         v.Click("optNone(0)");
     },
     {kTopsoilRow}, "", "ASMATERIAL          2"},
};

class MaterialButtons : public testing::TestWithParam<MaterialButtonCase> {};

TEST_P(MaterialButtons, NameWhatGoesAsItselfAndNothingThatStays) {
    const MaterialButtonCase& c = GetParam();
    std::string text = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/" + c.file).value_or("");
    if (c.edit) c.edit(text);
    Visit v(text);
    ASSERT_TRUE(v.opened) << c.file;
    v.Edit(v.SlotOf(c.id));
    ASSERT_NE(v.slot, 0) << c.id;
    c.act(v);
    const std::vector<ShownMessage> asked = v.Store({MessageAnswer::Yes, MessageAnswer::Yes});
    std::vector<std::string> named;
    std::string values;
    for (const ShownMessage& m : asked) {
        for (const std::string& r : m.records) named.push_back(TrimRight(r));
        if (m.records.empty()) values += m.text;
    }
    EXPECT_EQ(named, c.named) << (asked.empty() ? std::string("nothing was asked") : asked.back().text);
    if (*c.values)
        EXPECT_NE(values.find(c.values), std::string::npos) << values;
    else
        EXPECT_EQ(values, "");
    const auto head = Records(v.Block(), "ASMATERIAL");
    ASSERT_EQ(head.size(), 1u) << v.Block();
    EXPECT_EQ(TrimRight(head[0]), c.head) << v.Block();
}

INSTANTIATE_TEST_SUITE_P(Cases, MaterialButtons, testing::ValuesIn(kMaterialButtons), CaseNames());

// The grids' own Delete Row, Insert Row and Delete Cell, as their Edit menus run them, and cells
// typed over, emptied with Delete or pasted over before: the table of points moved by a point
// deleted is stored with every point in order and nothing is asked, the point deleted being the
// user's own in sight whatever was typed into it before; a blank row inserted, which the writer
// passes over, asks nothing; a value Delete Cell takes out of a table of one value a point moves
// the later ones back one place, and is the user's own too.
struct RowCommandCase {
    const char* name;
    const char* file;  // under tests/data, "" for the example project
    const char* id;
    const char* form;
    // What the user does on the table of the screen, which the screen shows as the element opened.
    std::function<void(Visit&, const GridCellEditing&)> act;
    // The first rows of the table as stored (each without its end blanks), after its head, or all
    // of them to its ENDTABLE.
    std::vector<std::string> stored;
    // The element is stored as it was held.
    bool unchanged = false;
    // Shown and left by the GoTo menu (its schematic item): the menu brings the first hydrograph
    // the element needs forward, and the hydrograph table keeps the user from the Schematic
    // button until every one is entered.
    bool byMenu = false;
};

void PrintTo(const RowCommandCase& c, std::ostream* os) { *os << c.name; }

// The table's own command at a cell, as its Edit menu runs it.
std::function<void(Visit&, const GridCellEditing&)> Command(bool (ScreenModel::*command)(const std::string&,
                                                                                         const GridCellEditing&),
                                                            int row, int col) {
    return [=](Visit& v, const GridCellEditing& editing) {
        GridModel& table = v.front->Grid("grdTable");
        table.row = table.rowSel = row;
        table.col = table.colSel = col;
        EXPECT_TRUE((v.front->*command)("grdTable", editing));
    };
}

// A value typed over a cell, then the table's Delete Row there.
std::function<void(Visit&, const GridCellEditing&)> TypedOverThenDeleted(int row, int col, const char* text) {
    return [=](Visit& v, const GridCellEditing& editing) {
        v.TypeCells("grdTable", {{row, col, text}});
        Command(&ScreenModel::DeleteTableRow, row, col)(v, editing);
    };
}

// The cells of a block selected and emptied with Delete (Shift+Del).
std::function<void(Visit&, const GridCellEditing&)> Emptied(int top, int left, int bottom, int right) {
    return [=](Visit& v, const GridCellEditing&) {
        GridModel& table = v.front->Grid("grdTable");
        table.row = top;
        table.col = left;
        table.rowSel = bottom;
        table.colSel = right;
        GridDelete(table);
        v.front->TableEdited("grdTable");
    };
}

const RowCommandCase kRowCommands[] = {
    {"MaterialStationDeleted", "auxspillway/direct_C.KCF", "DC", AuxMaterialScreen::kFormName,
     Command(&ScreenModel::DeleteTableRow, 1, 1),
     {"          100       1012      200       1012      300       1000", "ENDTABLE"}},
    {"ProfileStationDeleted", "auxspillway/direct_C.KCF", "DC", AuxSurfProfileScreen::kFormName,
     Command(&ScreenModel::DeleteTableRow, 1, 1),
     {"          50        1012      100       1011      150       1008", "ENDTABLE"}},
    {"CrossSectionRowInserted", "", "R1", CrossSectionScreen::kFormName, Command(&ScreenModel::InsertTableRow, 1, 1),
     {"                    1000.0    0.0       0.0", "                    1002.0    150.0     40.0",
      "                    1005.0    600.0     120.0", "ENDTABLE"},
     true},
    {"CrossSectionRowDeleted", "", "R1", CrossSectionScreen::kFormName, Command(&ScreenModel::DeleteTableRow, 1, 1),
     {"                    1002.0    150.0     40.0", "                    1005.0    600.0     120.0", "ENDTABLE"}},
    // The point or row the user typed over and then deleted is the one the block held there.
    {"MaterialPointTypedOverThenDeleted", "auxspillway/direct_C.KCF", "DC", AuxMaterialScreen::kFormName,
     TypedOverThenDeleted(2, 2, "1013"), {"          0         1010      200       1012      300       1000", "ENDTABLE"}},
    {"ProfilePointTypedOverThenDeleted", "auxspillway/direct_C.KCF", "DC", AuxSurfProfileScreen::kFormName,
     TypedOverThenDeleted(2, 2, "1013"), {"          0         1010      100       1011      150       1008", "ENDTABLE"}},
    {"CrossSectionRowTypedOverThenDeleted", "", "R1", CrossSectionScreen::kFormName, TypedOverThenDeleted(2, 2, "175.0"),
     {"                    1000.0    0.0       0.0", "                    1005.0    600.0     120.0", "ENDTABLE"}},
    {"DischargeTypedOverThenDeleted", "sweep/raintables-and-hydrographs-B3.KCF", "W2", HydrographTableScreen::kFormName,
     TypedOverThenDeleted(3, 1, "0.5"),
     {"                    0.1", "                    0.0       0.1       0.8       1.4       2.2",
      "                    3.2       4.3       5.6       7.1       8.7"}, false, true},
    // The same after the next material is shown and this one again: the materials screen stores
    // each material as it goes and shows it again, and the points are followed on.
    {"MaterialPointTypedOverThenDeletedAfterPagingOn", "auxspillway/direct_C.KCF", "DC", AuxMaterialScreen::kFormName,
     [](Visit& v, const GridCellEditing& editing) {
         v.TypeCells("grdTable", {{2, 2, "1013"}});
         auto& materials = dynamic_cast<AuxMaterialScreen&>(*v.front);
         materials.NextMaterial();
         materials.PreviousMaterial();
         ASSERT_EQ(materials.Grid("grdTable").Text(2, 2), "1013");
         Command(&ScreenModel::DeleteTableRow, 2, 2)(v, editing);
     },
     {"          0         1010      200       1012      300       1000", "ENDTABLE"}},
    // Both cells of a point emptied: the point is the user's own.
    {"MaterialPointEmptied", "auxspillway/direct_C.KCF", "DC", AuxMaterialScreen::kFormName, Emptied(1, 2, 2, 2),
     {"          0         1010      200       1012      300       1000", "ENDTABLE"}},
    // Delete Cell on a hydrograph moves the later discharges up, as Delete Row does.
    {"FirstDischargeDeletedByDeleteCell", "sweep/raintables-and-hydrographs-B3.KCF", "W2", HydrographTableScreen::kFormName,
     Command(&ScreenModel::DeleteTableCell, 1, 1),
     {"                    0.1", "                    0.1       0.4       0.8       1.4       2.2",
      "                    3.2       4.3       5.6       7.1       8.7"}, false, true},
    // On a raintable it moves every later value back one place in reading order: the value alone in
    // the last record goes to the end of the record before.
    {"RainfallValueDeletedByDeleteCell", "sweep/raintable-of-eleven-values-B3.KCF", "W1", RainfallTableScreen::kFormName,
     Command(&ScreenModel::DeleteTableCell, 1, 2),
     {"                    0.0       0.2       0.3       0.4       0.5",
      "                    0.6       0.7       0.8       0.9       1.0", "ENDTABLE"}},
};

class RowCommands : public testing::TestWithParam<RowCommandCase> {};

TEST_P(RowCommands, StoreTheTableAsTheGridHoldsItAndAskNothing) {
    const RowCommandCase& c = GetParam();
    Visit v(ReadFileBytes(*c.file ? std::string(KORVA_TEST_DATA_DIR) + "/" + c.file : ExamplePath()).value_or(""));
    ASSERT_TRUE(v.opened);
    v.Edit(v.SlotOf(c.id));
    ASSERT_NE(v.slot, 0);
    const std::string held = v.Block();
    if (c.byMenu)
        v.ShowByMenu(ScreenItemOf(c.form));
    else
        v.Show(c.form);
    ASSERT_EQ(v.front->FormName(), std::string(c.form));
    const GridCellEditing* editing = v.front->CellEditingOf("grdTable");
    ASSERT_NE(editing, nullptr);
    const ScreenModel::TableRecords records = v.front->RecordsOfTable("grdTable");
    c.act(v, *editing);
    const std::vector<ShownMessage> asked = c.byMenu ? v.StoreByMenu() : v.Store({});
    EXPECT_TRUE(asked.empty()) << (asked.empty() ? std::string() : asked.front().text);
    // The table after its head (of the number the screen showed), as stored.
    std::vector<std::string> table;
    LineCursor lines(v.Block());
    bool in = false;
    while (!lines.AtEnd() && table.size() < c.stored.size()) {
        const std::string line = TrimRight(lines.Pop());
        if (in) {
            table.push_back(line);
        } else if (KeywordView(line) == records.keyword &&
                   (records.item.empty() || SameValue(FieldView(line, 11, 20), records.item))) {
            in = true;
        }
    }
    EXPECT_EQ(table, c.stored) << v.Block();
    if (c.unchanged) {
        EXPECT_EQ(v.Block(), held);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RowCommands, testing::ValuesIn(kRowCommands), CaseNames());

// A value typed longer than the one its field held, where that field ends its record's line (the
// last value of a record written without the blanks after it): the user's, stored as typed, and
// not named, as a value of the same width is not. (The store asks of this element's own values
// that its run type keeps off the screens whatever is typed.)
TEST(TypedValues, ALongerValueInTheFieldThatEndsItsLineIsTheUsers) {
    for (const char* typed : {"3.5", "4"}) {
        Visit v(ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/runs/walk_structure_B2.KCF").value_or(""));
        ASSERT_TRUE(v.opened);
        v.Edit(v.SlotOf("DW"));
        ASSERT_NE(v.slot, 0);
        v.Show("STRfrmEmbankTemplate");
        v.Type("txtDown3", typed);
        for (const ShownMessage& m : v.Store({MessageAnswer::Yes, MessageAnswer::Yes}))
            EXPECT_EQ(m.text.find("Downstream"), std::string::npos) << typed << ": " << m.text;
        const auto berm = Records(v.Block(), "STABERM");
        ASSERT_EQ(berm.size(), 1u);
        EXPECT_EQ(Field(berm[0], 51, 60), typed);
    }
}

// Discharges pasted over a hydrograph's table are the user's own, every one of them: a hydrograph
// of 300 records of made-up values, 3000 discharges pasted from its first on, is stored with the
// discharges pasted and asks nothing, whatever value a pasted discharge and a held one share.
TEST(PastedDischarges, AreTheUsersOwnAndStoredAsPasted) {
    const std::string folder = std::string(KORVA_TEST_DATA_DIR) + "/network/paste/";
    Visit v(ReadFileBytes(folder + "hydrograph-300-made-up.KCF").value_or(""));
    ASSERT_TRUE(v.opened);
    v.Edit(v.SlotOf("W1"));
    ASSERT_NE(v.slot, 0);
    v.ShowByMenu(ScreenItemOf(HydrographTableScreen::kFormName));
    ASSERT_EQ(v.front->FormName(), std::string(HydrographTableScreen::kFormName));
    const std::string pasted = ReadFileBytes(folder + "paste-3000-discharges.txt").value_or("");
    GridModel& table = v.front->Grid("grdTable");
    table.row = table.rowSel = 1;
    table.col = table.colSel = 1;
    ASSERT_TRUE(GridPasteText(table, pasted));
    v.front->TableEdited("grdTable");
    const std::vector<ShownMessage> asked = v.Store({});
    EXPECT_TRUE(asked.empty()) << (asked.empty() ? std::string() : asked.front().text);
    // The discharges stored, in order, after the time increment's row.
    std::vector<std::string> stored;
    LineCursor lines(v.Block());
    bool in = false;
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        if (KeywordView(line) == "HYD") {
            in = true;
            lines.Pop();
            continue;
        }
        if (!in) continue;
        if (KeywordView(line) == "ENDTABLE") break;
        for (int from = 21; from <= 61; from += 10)
            if (!FieldView(line, from, from + 9).empty()) stored.emplace_back(FieldView(line, from, from + 9));
    }
    std::vector<std::string> expected;
    LineCursor values(pasted);
    while (!values.AtEnd()) expected.emplace_back(values.Pop());
    EXPECT_EQ(stored, expected);
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// A file whose records lack the blanks the writers pad them with (a hand-made or editor-saved
// file) walked with Next, element by element, typing nothing: nothing is asked, and the file is
// not marked changed, since a save would only add the blanks.
TEST(WalkedWithNext, AFileWithoutTheEndBlanksIsNotMarkedChanged) {
    const std::string example = ReadFileBytes(ExamplePath()).value_or("");
    std::string stripped;
    LineCursor lines(example);
    while (!lines.AtEnd()) stripped.append(WithoutEndBlanks(lines.Pop())).append("\r\n");
    ASSERT_NE(stripped, example) << "the example has no record with blanks at its end";
    Visit v(stripped);
    ASSERT_TRUE(v.opened);
    int walked = 0;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!v.session.network.IsLive(slot)) continue;
        const int kind = BaseKind(v.session.network.Node(slot).kind);
        if (kind != kStructure && kind != kSubwatershed) continue;
        const std::string held = v.session.elements.ElementText[static_cast<std::size_t>(slot)];
        v.Edit(slot);
        const std::vector<ShownMessage> asked = v.WalkToTheEnd();
        EXPECT_TRUE(asked.empty()) << v.Id() << ": " << asked[0].text;
        EXPECT_NE(v.Block(), held) << v.Id() << ": the walk gave the block back without the blanks";
        EXPECT_FALSE(v.session.project.DataChanged) << v.Id();
        ++walked;
    }
    EXPECT_GT(walked, 0);
}

}  // namespace
}  // namespace korva::test
