// The store keeps a screen loaded more than once in a session and, when it is used again after
// an unload, resets it: a screen loaded again must be the screen a new session would build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Session.h"
#include "app/FileCommands.h"
#include "app/GlobalDataScreen.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "screens/ScreenStore.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/AuxCrossScreen.h"
#include "screens/auxspillway/AuxExitTmpScreen.h"
#include "screens/auxspillway/AuxInTemplateScreen.h"
#include "screens/auxspillway/AuxLengthScreen.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/AuxSurfConditionScreen.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"
#include "screens/auxspillway/TopAndGenScreen.h"
#include "screens/structure/CenterlineProfileScreen.h"
#include "screens/structure/EmbankTemplateScreen.h"
#include "screens/structure/OutputOptionScreen.h"
#include "screens/structure/PSConduitScreen.h"
#include "screens/structure/PoolDataScreen.h"
#include "screens/structure/SpillwayTypeScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/structure/ValleyElevScreen.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/JunctionScreen.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/ReachDataScreen.h"
#include "screens/watershed/ReachInfoScreen.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"

namespace korva {
namespace {

// The loops below load screens by these names through the store, so a screen left out of the list
// is not covered by them, and a name the store does not know fails the null check in the first
// test.
const char* const kForms[] = {
    GlobalDataScreen::kFormName,        JunctionScreen::kFormName,
    ReachInfoScreen::kFormName,         ReachDataScreen::kFormName,
    CrossSectionScreen::kFormName,      WatershedInfoScreen::kFormName,
    WatershedDataScreen::kFormName,     RainfallScreen::kFormName,
    StormRainfallScreen::kFormName,     RainfallTableScreen::kFormName,
    HydrographTableScreen::kFormName,   StructureTableScreen::kFormName,
    PoolDataScreen::kFormName,          SpillwayTypeScreen::kFormName,
    PSConduitScreen::kFormName,         ValleyElevScreen::kFormName,
    CenterlineProfileScreen::kFormName, EmbankTemplateScreen::kFormName,
    OutputOptionScreen::kFormName,      AuxCrestScreen::kFormName,
    AuxCrossScreen::kFormName,          AuxLengthScreen::kFormName,
    AuxInTemplateScreen::kFormName,     AuxExitTmpScreen::kFormName,
    AuxSurfProfileScreen::kFormName,    AuxSurfConditionScreen::kFormName,
    AuxMaterialScreen::kFormName,       TopAndGenScreen::kFormName,
};

// What a view shows of a control: everything but its fixed identity.
std::string Shown(const Control& c) {
    // The three flags are written as digits side by side, so a visible, enabled control whose
    // value is off gives 110. Fields are parted by bars, which keeps an empty caption and a filled
    // text from reading like the reverse.
    std::string s = c.name + "|" + c.caption + "|" + c.text + "|" + c.container + "|" + c.group +
                    "|" + std::to_string(c.visible) + std::to_string(c.enabled) +
                    std::to_string(c.value) + "|" + std::to_string(c.listIndex) + "|" +
                    std::to_string(c.maxLength) + "|";
    // The order of the items counts too: the same entries in another order give another string.
    for (const std::string& item : c.items)
        s += item + ";";
    return s;
}

std::vector<std::string> ShownControls(const ScreenModel& screen) {
    std::vector<std::string> out;
    for (const Control& c : screen.Controls()) {
        out.push_back(Shown(c));
        if (c.kind == ControlKind::Grid) {
            const GridModel& g = screen.Grid(c.name);
            // A grid gets a second line with its size, current cell and filled cells. A 2x2 grid
            // at 1,1 holding x there gives "grdTable 2x2 at 1,1: (1,1)x", so a grid left too large
            // shows up even when its added cells are blank.
            std::string cells = c.name + " " + std::to_string(g.Rows()) + "x" +
                                std::to_string(g.Cols()) + " at " + std::to_string(g.row) + "," +
                                std::to_string(g.col) + ":";
            g.ForEachFilled([&](int r, int col, const std::string& text) {
                cells += " (" + std::to_string(r) + "," + std::to_string(col) + ")" + text;
            });
            out.push_back(cells);
        }
    }
    return out;
}

// Changes everything a reader or the user could change on a screen.
void ChangeEverything(ScreenModel& screen) {
    // The walk goes over a copy, so the names and the loop do not depend on the live list while
    // its controls are being changed.
    const std::vector<Control> controls(screen.Controls().begin(), screen.Controls().end());
    for (const Control& c : controls) {
        Control& edited = screen.At(c.name);
        edited.text = "9.5";
        edited.caption = "changed";
        // Flags are flipped, not set, so they differ from the built state whichever way the
        // screen's constructor left them.
        edited.value = !edited.value;
        edited.visible = !edited.visible;
        edited.enabled = !edited.enabled;
        edited.items.push_back("extra");
        edited.listIndex = 0;
        if (GridModel* g = screen.FindGrid(c.name)) {
            // Growing the grid tests that its size is put back along with its text. A 2x2 grid
            // becomes 5x3, gets a 7 in row 0 of the new last column, and has its current row moved
            // to 4.
            g->Resize(g->Rows() + 3, g->Cols() + 1);
            for (int r = 0; r < g->Rows(); r += 7)
                g->SetText(r, g->Cols() - 1, "7");
            g->row = g->Rows() - 1;
        }
    }
    // This flag belongs to the screen and not to a control, so the comparison of shown controls
    // cannot see it; the test asks for it separately.
    screen.enterPressed = true;
}

TEST(ScreenReuse, EveryScreenLoadedAgainIsTheOneBuiltAndShowsWhatANewOneShows) {
    for (const char* form : kForms) {
        SCOPED_TRACE(form);
        // A new session for each form gives the yardstick: its screen has never been changed or
        // reset.
        Session fresh;
        Session used;
        // Changed on its first load, and again after it was put back once.
        ScreenModel* first = used.screens.Get(form);
        ASSERT_NE(first, nullptr);
        ChangeEverything(*first);
        used.screens.Unload(form);
        // The same address proves the store kept the object and reset it. Had it built a new one,
        // the comparison below would pass without testing the reset.
        EXPECT_EQ(used.screens.Get(form), first);
        EXPECT_EQ(ShownControls(*first), ShownControls(*fresh.screens.Get(form)));
        ChangeEverything(*first);
        used.screens.Unload(form);
        ScreenModel* again = used.screens.Get(form);
        EXPECT_EQ(again, first);
        EXPECT_EQ(ShownControls(*again), ShownControls(*fresh.screens.Get(form)));
        EXPECT_FALSE(again->enterPressed);
    }
}

TEST(ScreenReuse, AScreensOwnStateStartsAfresh) {
    Session s;
    for (const char* form : kForms) s.screens.Get(form);
    // With the screens loaded and unloaded once, the ones fetched below are already reused, so
    // their own state has to survive a second round of resets.
    s.screens.UnloadAll();
    auto& info = s.screens.Get<WatershedInfoScreen>();
    info.drainageArea = "2.5";
    auto& table = s.screens.Get<StructureTableScreen>();
    // These members lie outside the controls, so comparing what a view shows would miss any of
    // them left over from an earlier load.
    table.zeroStorage = {true, "DAM"};
    table.tag = "storage";
    table.chooseValue = [] { return std::string("storage"); };
    // Three is chosen to differ from the six the reset screen is compared with below; equal rules
    // would prove nothing.
    table.editing = GridCellEditing(StructureTableScreen::EditRules(3));
    auto& hydrograph = s.screens.Get<HydrographTableScreen>();
    hydrograph.slotOnScreen = 3;
    auto& materials = s.screens.Get<AuxMaterialScreen>();
    materials.dataOK = true;
    s.screens.UnloadAll();

    EXPECT_EQ(s.screens.Get<WatershedInfoScreen>().drainageArea, "");
    const auto& again = s.screens.Get<StructureTableScreen>();
    EXPECT_FALSE(again.zeroStorage.read);
    EXPECT_EQ(again.zeroStorage.id, "");
    EXPECT_EQ(again.tag, "");
    // A callback kept from the last load would still answer for that load, so it must be empty
    // again.
    EXPECT_FALSE(again.chooseValue);
    EXPECT_EQ(again.editing.Rules().lastCol, StructureTableScreen::EditRules(6).lastCol);
    EXPECT_EQ(s.screens.Get<HydrographTableScreen>().slotOnScreen, 0);
    EXPECT_FALSE(s.screens.Get<AuxMaterialScreen>().dataOK);
}

TEST(ScreenReuse, AScreenIsBuiltOncePerSessionAndComesBackAsBuilt) {
    Session s;
    JunctionScreen& first = s.screens.Get<JunctionScreen>();
    first.SetText("txtJunctionID", "J7");
    first.SetText("txtComments(0)", "first line");
    s.screens.Unload(JunctionScreen::kFormName);
    JunctionScreen& again = s.screens.Get<JunctionScreen>();
    // Comparing addresses shows that the blank boxes below come from a reset and not from a second
    // construction.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.Text("txtJunctionID"), "");
    EXPECT_EQ(again.Text("txtComments(0)"), "");
}

// A screen of two boxes, txtA and txtB, whose rules the tests set.
class TwoBoxScreen : public ScreenModel {
  public:
    // No rule is set here, so a chain found on either box comes from a derived screen or from the
    // test.
    explicit TwoBoxScreen(Session& s) : ScreenModel(s) {
        Add(TextBoxControl("txtA"));
        Add(TextBoxControl("txtB"));
    }
    std::string_view Caption() const override { return "Two boxes"; }
    using ScreenModel::SetEnterChain;
};

// A screen whose rules a test sets after it was built, as layouts and loads set theirs.
class RuledScreen : public TwoBoxScreen {
  public:
    static constexpr const char* kFormName = "TSTfrmRuled";
    // Set in the constructor, this chain is part of the state a reset goes back to, unlike the
    // ones the test sets later.
    explicit RuledScreen(Session& s) : TwoBoxScreen(s) { SetEnterChain("txtA", {"txtB"}); }
    const char* FormName() const override { return kFormName; }
};

std::vector<std::string> ChainOf(const ScreenModel& screen, std::string_view name) {
    const FieldRule* rule = screen.RuleOf(name);
    // The marker tells a box with no rule from a box whose rule has an empty chain, which would
    // otherwise look alike.
    return rule ? rule->enterChain : std::vector<std::string>{"(no rule)"};
}

TEST(ScreenReuse, RulesSetAfterTheScreenWasBuiltArePutBackAndNewOnesGo) {
    Session s;
    RuledScreen& screen = s.screens.Get<RuledScreen>();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // These two lines judge the reset made at the end of the round before: round 0 sees the
        // constructor's work, and rounds 1 and 2 see what was put back after the changes.
        EXPECT_EQ(ChainOf(screen, "txtA"), std::vector<std::string>{"txtB"});
        EXPECT_EQ(ChainOf(screen, "txtB"), std::vector<std::string>{"(no rule)"});
        // Changed twice and given anew; the last round changes nothing.
        if (round < 2) {
            screen.SetEnterChain("txtA", {"cmdNext"});
            // After two changes the chain must return to the constructor's txtB, not to the
            // cmdNext that stood just before.
            screen.SetEnterChain("txtA", {"txtB", "cmdNext"});
            screen.SetEnterChain("txtB", {"txtA"});
            EXPECT_EQ(ChainOf(screen, "txtB"), std::vector<std::string>{"txtA"});
        }
        // In the last round nothing was changed, so this unload and the load after it run with no
        // rule to put back.
        s.screens.Unload(RuledScreen::kFormName);
        ASSERT_EQ(&s.screens.Get<RuledScreen>(), &screen);
    }
}

// A screen whose rules are made when first asked for, as the program's screens make theirs.
class DefinedRulesScreen : public TwoBoxScreen {
  public:
    static constexpr const char* kFormName = "TSTfrmDefinedRules";
    explicit DefinedRulesScreen(Session& s) : TwoBoxScreen(s) {}
    const char* FormName() const override { return kFormName; }
    // Counts the runs of DefineRules, so the test can tell rules that were kept from rules that
    // were made again.
    int defined = 0;

  protected:
    void DefineRules() override {
        ScreenModel::DefineRules();
        ++defined;
        // Unlike a chain set in a constructor, this one does not exist until the rules are first
        // asked for.
        SetEnterChain("txtA", {"txtB"});
    }
};

TEST(ScreenReuse, RulesMadeWhenFirstAskedForAreThereWheneverAskedAndOutliveResets) {
    Session s;
    DefinedRulesScreen& screen = s.screens.Get<DefinedRulesScreen>();
    // A rule set by a load before any was asked for still comes before the screen's own.
    screen.SetEnterChain("txtB", {"txtA"});
    // Setting a chain does not make the screen's rules; the lookup on the next line does.
    EXPECT_EQ(screen.defined, 0);
    EXPECT_EQ(ChainOf(screen, "txtA"), std::vector<std::string>{"txtB"});
    // Making the rules after the load set this chain must not wipe it out.
    EXPECT_EQ(ChainOf(screen, "txtB"), std::vector<std::string>{"txtA"});
    screen.SetEnterChain("txtA", {"cmdNext"});
    EXPECT_EQ(ChainOf(screen, "txtA"), std::vector<std::string>{"cmdNext"});
    s.screens.Unload(DefinedRulesScreen::kFormName);
    ASSERT_EQ(&s.screens.Get<DefinedRulesScreen>(), &screen);
    // The screen's own chain is back in place of the cmdNext set above, while the chain the load
    // gave txtB is gone.
    EXPECT_EQ(ChainOf(screen, "txtA"), std::vector<std::string>{"txtB"});
    EXPECT_EQ(ChainOf(screen, "txtB"), std::vector<std::string>{"(no rule)"});
    // Still one after the reset: the rules were put back without running DefineRules a second
    // time.
    EXPECT_EQ(screen.defined, 1);
}

// A screen whose constructor takes a value of its session, in a box and a grid's cell.
class SessionBuiltScreen : public ScreenModel {
  public:
    static constexpr const char* kFormName = "TSTfrmSessionBuilt";
    explicit SessionBuiltScreen(Session& s) : ScreenModel(s) {
        // Because the text comes from the session, two screens of this type can start out
        // different, and a start state shared by type alone would not do.
        Add(TextBoxControl("txtFile")).text = s.project.CurrentControlFile;
        AddGrid("grdTable", GridModel(2, 2)).SetText(1, 1, s.project.CurrentControlFile);
    }
    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Built"; }
};

TEST(ScreenReuse, AScreenBuiltFromItsSessionComesBackAsItsOwnSessionBuiltIt) {
    // The screens of a type share what their constructor leaves, unless theirs differs.
    for (const char* file : {"first.KCF", "second.KCF", "first.KCF"}) {
        SCOPED_TRACE(file);
        Session s;
        // This has to come before the first Get, since the constructor reads the name at that
        // moment.
        s.project.CurrentControlFile = file;
        SessionBuiltScreen& screen = s.screens.Get<SessionBuiltScreen>();
        screen.SetText("txtFile", "typed");
        screen.Grid("grdTable").SetText(1, 1, "typed");
        s.screens.Unload(SessionBuiltScreen::kFormName);
        ASSERT_EQ(&s.screens.Get<SessionBuiltScreen>(), &screen);
        // Were the first screen's start state used for all, the second session would get first.KCF
        // back here. The third session repeats the first name, to show that the differing one in
        // between did not replace what is shared.
        EXPECT_EQ(screen.Text("txtFile"), file);
        EXPECT_EQ(screen.Grid("grdTable").Text(1, 1), file);
    }
}

// A screen changed only through the model's own setters, which leave a control untouched when
// it is set to what it holds: every change they do make must still be put back.
class SetterScreen : public ScreenModel {
  public:
    static constexpr const char* kFormName = "TSTfrmSetters";
    // The starting values matter: optOne is on, chkMore is off and the list stands at 0, so the
    // first call on each in the cases below sets what is already there.
    explicit SetterScreen(Session& s) : ScreenModel(s) {
        Add(LabelControl("lblUnit", "Feet"));
        Add(TextBoxControl("txtA"));
        Add(OptionControl("optOne", "One", "pick", true));
        Add(OptionControl("optTwo", "Two", "pick", false));
        Add(CheckBoxControl("chkMore", "More"));
        Add(ComboBoxControl("cmbKind", {"first", "second"}, 0));
        AddCommentBlock("txtComments", 3, {"cmdNext"}, false);
    }
    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Setters"; }
};

TEST(ScreenReuse, ChangesMadeThroughTheSettersArePutBack) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(SetterScreen&);
    };
    const Case cases[] = {
        {"set to what it holds, then changed",
         [](SetterScreen& s) {
             // The first call changes nothing, and the real change that follows must still be
             // noticed and undone.
             s.SetText("txtA", "");
             s.SetText("txtA", "4.5");
             s.SetText("lblUnit", "Feet");
             s.SetText("lblUnit", "Meters");
         }},
        {"the other option of the group selected",
         [](SetterScreen& s) {
             s.Select("optOne");
             // Both options are in the group pick, so choosing one bears on the other, and both
             // must come back as built.
             s.Select("optTwo");
         }},
        {"check and list",
         [](SetterScreen& s) {
             s.SetCheck("chkMore", false);
             s.SetCheck("chkMore", true);
             s.SetListIndex("cmbKind", 0);
             s.SetListIndex("cmbKind", 1);
         }},
        {"shown, hidden, enabled and disabled",
         [](SetterScreen& s) {
             s.SetVisible("txtA", true);
             s.SetVisible("txtA", false);
             s.SetEnabled("optTwo", true);
             s.SetEnabled("optTwo", false);
         }},
        {"a comment line emptied pulls the next one up",
         [](SetterScreen& s) {
             s.SetText("txtComments(0)", "");
             s.SetText("txtComments(0)", "first");
             s.SetText("txtComments(1)", "second");
             s.SetText("txtComments(2)", "third");
             s.TextEdited("txtComments(0)", "");
             // ASSERT_EQ returns from this lambda alone; after a failure here the loop still goes
             // on to the unload and the comparison.
             ASSERT_EQ(s.Text("txtComments(0)"), "second");
             ASSERT_EQ(s.Text("txtComments(1)"), "third");
             ASSERT_EQ(s.Text("txtComments(2)"), "");
             s.SetText("txtComments(1)", "");
         }},
    };
    Session fresh;
    // Taken once, as strings, from a screen no case touches.
    const std::vector<std::string> built = ShownControls(fresh.screens.Get<SetterScreen>());
    Session s;
    SetterScreen& screen = s.screens.Get<SetterScreen>();
    // One screen runs through all the cases, so a case whose changes were not fully put back would
    // also disturb those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(screen);
        // Guards the test itself: a case that changed nothing would pass the comparison after the
        // reset without proving anything.
        EXPECT_NE(ShownControls(screen), built);
        s.screens.Unload(SetterScreen::kFormName);
        ASSERT_EQ(&s.screens.Get<SetterScreen>(), &screen);
        EXPECT_EQ(ShownControls(screen), built);
    }
}

TEST(ScreenReuse, AScreenStillHeldIsLeftToItsHolder) {
    Session s;
    s.screens.Get<JunctionScreen>();
    // Unloading once first means the screen held below is one the store has already reset and
    // handed out again.
    s.screens.Unload(JunctionScreen::kFormName);
    s.screens.Get<JunctionScreen>().SetText("txtJunctionID", "J7");
    // While this pointer lives, the store may not reset the screen for its next use, or the holder
    // would see its values vanish.
    std::shared_ptr<ScreenModel> held = s.screens.Shared(JunctionScreen::kFormName);
    s.screens.Unload(JunctionScreen::kFormName);
    JunctionScreen& next = s.screens.Get<JunctionScreen>();
    // The store has to supply another object, blank like any newly loaded screen, while the held
    // one keeps J7.
    EXPECT_NE(&next, held.get());
    EXPECT_EQ(next.Text("txtJunctionID"), "");
    EXPECT_EQ(held->Text("txtJunctionID"), "J7");
}

// What reading an element leaves in a session: each screen it loaded as a view shows it, the
// GoTo menu's items, the records the reading never took and the block the element's writer
// writes from the screens.
std::vector<std::string> ReadingOf(Session& s, int slot, int kind) {
    std::vector<std::string> out;
    for (const std::string& form : s.screens.LoadedNames()) {
        out.push_back(form);
        for (std::string& line : ShownControls(*s.screens.Find(form))) out.push_back(std::move(line));
    }
    // The upper bound is itself an item, hence the inclusive test.
    for (int n = 0; n <= kHighestScreenItem; ++n) {
        const GoToItem& item = s.goTo.Item(n);
        out.push_back(std::to_string(n) + " " + item.caption + " " + std::to_string(item.visible) +
                      std::to_string(item.enabled) + std::to_string(item.checked));
    }
    out.push_back("unread: " + s.elements.UnreadRecords);
    // The writer runs last because it puts a new block in the element's text; the screens, menu
    // and unread records are noted before it can affect them.
    HandlersOf(kind).writer(s, slot);
    out.push_back(s.elements.ElementText[static_cast<std::size_t>(slot)]);
    return out;
}

// Reads the element's block under the run type letter in a session of its own, made to stand
// as the file's session does (its job values, loaded flags, network, IDs and global data), as the
// store check reads a block.
void ReadElement(Session& s, const Session& opened, int slot, const char* letter) {
    s.job = opened.job;
    // Must follow the copy of the job values, which would otherwise bring back the letter of the
    // opened file. The current index below follows the network copy for the same reason.
    s.job.RunTypeLetter = letter;
    s.flags = opened.flags;
    s.network = opened.network;
    s.network.CurrIndex = slot;
    s.elements.ElementID = opened.elements.ElementID;
    const int kind = BaseKind(opened.network.Node(slot).kind);
    s.elements.CurrentElementType = kind;
    // Find gives null when the opened session has no global data screen loaded, and then none is
    // loaded here either, so the list of loaded screens is not changed by the setup.
    if (const ScreenModel* global = opened.screens.Find(GlobalDataScreen::kFormName))
        s.screens.Get(GlobalDataScreen::kFormName)->TakeValuesOf(*global);
    // The reader is handed this session's own copy of the block, so the opened session stays as it
    // was for the next letter and the next slot.
    s.elements.ElementText[static_cast<std::size_t>(slot)] = opened.elements.ElementText[static_cast<std::size_t>(slot)];
    HandlersOf(kind).reader(s, s.elements.ElementText[static_cast<std::size_t>(slot)]);
}

TEST(ScreenReuse, ASessionRenewedReadsEveryElementAsANewSessionReadsIt) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    for (const char* folder : {"sweep", "network/fullwidth"})
        for (const auto& entry : fs::directory_iterator(fs::path(KORVA_TEST_DATA_DIR) / folder))
            if (entry.path().extension() == ".KCF") paths.push_back(entry.path().string());
    // A directory is walked in no fixed order. Sorting matters because one session goes through
    // all the files, and a value left over from one reading could show only in a certain sequence.
    std::sort(paths.begin(), paths.end());
    paths.push_back(std::string(KORVA_TEST_DATA_DIR) + "/../../data/Example/Example.KCF");
    // One session reads every element of every file in turn, renewed before each reading, under
    // the run types whose letters lay the screens out otherwise.
    Session used;
    int readings = 0;
    for (const std::string& path : paths) {
        Session opened;
        ASSERT_TRUE(ReadControlFileInto(opened, path)) << path;
        for (int slot = 1; slot <= kMaxElements; ++slot) {
            // Slots not in use have no element to read, and are passed over before their kind is
            // looked up.
            if (!opened.network.IsLive(slot)) continue;
            const int kind = BaseKind(opened.network.Node(slot).kind);
            for (const char* letter : {"A", "B", "C", "H", "I", "L"}) {
                SCOPED_TRACE(path + " slot " + std::to_string(slot) + " under " + letter);
                // Built anew for each reading, so nothing from an earlier element or letter can be
                // in it.
                Session fresh;
                ReadElement(fresh, opened, slot, letter);
                // By now the session holds the screens, menu and text of the reading before,
                // rewritten by its writer; Renew has to clear all that would show in the next one.
                used.Renew();
                ReadElement(used, opened, slot, letter);
                EXPECT_EQ(ReadingOf(used, slot, kind), ReadingOf(fresh, slot, kind));
                ++readings;
            }
        }
    }
    // Keeps the test from passing on empty folders. With six letters an element, it takes at least
    // 17 live elements, giving 102 readings, to get past 100.
    EXPECT_GT(readings, 100);
}

}  // namespace
}  // namespace korva
