// Where Next and Previous lead on the auxiliary-spillway screens: every rule as a row of a
// table, and the typical roads of the chain walked both ways.
#include "core/structure/StructureTestSupport.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

// One row of the routing table: the first six fields set up the session and name the screen to
// ask, next and previous hold the expected answers, and extra adds an optional condition. Rows are
// filled by position, so a new field in the middle would shift the values of every row below. Only
// extra has a default, which is why most rows stop after previous.
struct Route {
    const char* form;
    const char* letter;
    const char* digit;
    // True leaves the session as RunType set it up; false makes the test call Upstream() before
    // any option is chosen.
    bool root;
    const char* analysis;
    const char* format;
    const char* next;      // "store" stores the element; "" has no target
    const char* previous;
    const char* extra = "";  // "table": principal-spillway discharges in the table; "profile":
                             // the valley by its profile; "exit": the exit template loaded
};

// GoogleTest finds this overload through the namespace of Route, so it has to stay beside the
// struct; without it a failing row would be shown as raw bytes. The first row prints as
// "STRfrmAScrest H2 outlet optPrecomput optTemplate " with nothing after the last space, because
// its extra is empty.
void PrintTo(const Route& r, std::ostream* os) {
    *os << r.form << ' ' << r.letter << r.digit << (r.root ? " outlet " : " upstream ") << r.analysis << ' '
        << r.format << ' ' << r.extra;
}

class Routing : public StructureTest, public testing::WithParamInterface<Route> {};

// Turns the text of a table cell into the value the screens return. The two special words are
// tested first, so whatever is neither "store" nor empty counts as a form name, and a misspelt
// name shows up as a failed comparison and not as an error here.
NavTarget Target(const char* form) {
    const std::string f = form;
    if (f == "store") return NavTarget::StoreElement();
    if (f.empty()) return NavTarget::Nothing();
    return NavTarget::Show(f);
}

TEST_P(Routing, NextAndPreviousFollowTheRunTypeTheOutletAndTheCrestOptions) {
    const Route& r = GetParam();
    RunType(r.letter, r.digit);
    if (!r.root) Upstream();
    // Copied into a std::string so that the comparisons below compare text and not pointers.
    const std::string extra = r.extra;
    // Assigned for every row, so a row without "table" states false explicitly and does not depend
    // on the fixture's starting value.
    session.tableFacts.PSDischargeInTable = extra == "table";
    if (extra == "profile") Valley().Select("optProfile");
    if (extra == "exit") Screen<AuxExitTmpScreen>();
    Crest().Select(r.analysis);
    Crest().Select(r.format);
    // The letter is the run type of the row, whichever format the row chose.
    RunType(r.letter, r.digit);
    // The screen is fetched only after all options are set, and the assertion stops the row before
    // a null pointer could be used. The two expectations after it are independent, so one run
    // reports both a wrong Next and a wrong Previous.
    ScreenModel* screen = session.screens.Get(r.form);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->NextTarget(), Target(r.next)) << "Next";
    EXPECT_EQ(screen->PreviousTarget(), Target(r.previous)) << "Previous";
}

// The first four are values for the analysis column and the last two for the format column; both
// tests pass them unchanged to Crest().Select.
constexpr const char* kI = "optStabIntegrity";
constexpr const char* kS = "optStability";
constexpr const char* kP = "optPrecomput";
constexpr const char* kN = "optNoAnalysis";
constexpr const char* kT = "optTemplate";
constexpr const char* kD = "optDirect";

// Each row runs as its own case on a fresh fixture, so rows can be added or reordered freely. The
// first two rows differ only in root: both expect Next to show STRfrmAuxExitTmp, but Previous
// shows STRfrmValleyElev at the outlet and STRfrmPSConduit upstream.
INSTANTIATE_TEST_SUITE_P(
    AuxSpillway, Routing,
    testing::Values(
        // The crest screen.
        Route{"STRfrmAScrest", "H", "2", true, kP, kT, "STRfrmAuxExitTmp", "STRfrmValleyElev"},
        Route{"STRfrmAScrest", "H", "2", false, kP, kT, "STRfrmAuxExitTmp", "STRfrmPSConduit"},
        Route{"STRfrmAScrest", "C", "2", true, kN, kD, "STRfrmOutputOption", "STRfrmValleyElev"},
        Route{"STRfrmAScrest", "C", "2", true, kS, kD, "STRfrmAuxSurfProfile", "STRfrmPoolData", "table"},
        Route{"STRfrmAScrest", "B", "2", true, kN, kT, "STRfrmOutputOption", "STRfrmEmbankTemplate", "profile"},
        Route{"STRfrmAScrest", "B", "2", true, kP, kT, "STRfrmAuxExitTmp", "STRfrmValleyElev"},
        Route{"STRfrmAScrest", "B", "2", true, kS, kT, "STRfrmAuxInTemplate", "STRfrmValleyElev"},
        Route{"STRfrmAScrest", "H", "2", true, kS, kD, "STRfrmAuxSurfProfile", "STRfrmValleyElev", "table"},
        Route{"STRfrmAScrest", "I", "2", true, kS, kT, "STRfrmAuxInTemplate", "STRfrmPSConduit"},
        Route{"STRfrmAScrest", "I", "2", true, kI, kT, "STRfrmValleyElev", "STRfrmPoolData", "table"},
        Route{"STRfrmAScrest", "B", "2", false, kP, kT, "store", "STRfrmPSConduit"},
        Route{"STRfrmAScrest", "B", "2", false, kI, kT, "STRfrmValleyElev", "STRfrmPoolData", "table"},
        Route{"STRfrmAScrest", "B", "2", false, kS, kD, "STRfrmAuxSurfProfile", "STRfrmPSConduit"},
        Route{"STRfrmAScrest", "B", "8", true, kN, kT, "STRfrmOutputOption", "STRfrmPSConduit"},
        Route{"STRfrmAScrest", "H", "8", true, kN, kT, "STRfrmOutputOption", "STRfrmPSConduit", "table"},
        // The cross section.
        Route{"STRfrmAuxCross", "L", "9", true, kN, kT, "STRfrmMaterial", "STRfrmAuxSurfCondition"},
        Route{"STRfrmAuxCross", "B", "2", true, kI, kT, "STRfrmMaterial", "STRfrmAuxExitTmp"},
        Route{"STRfrmAuxCross", "C", "2", true, kI, kD, "STRfrmMaterial", "STRfrmAuxSurfCondition"},
        Route{"STRfrmAuxCross", "H", "2", true, kP, kT, "STRfrmOutputOption", "STRfrmAuxExitTmp", "exit"},
        Route{"STRfrmAuxCross", "H", "2", false, kP, kT, "store", "STRfrmMaterial"},
        Route{"STRfrmAuxCross", "B", "2", true, kS, kT, "STRfrmAuxLength", "STRfrmAuxExitTmp"},
        Route{"STRfrmAuxCross", "H", "2", true, kS, kD, "STRfrmOutputOption", "STRfrmAuxSurfCondition"},
        Route{"STRfrmAuxCross", "H", "2", false, kS, kD, "store", "STRfrmAuxSurfCondition"},
        Route{"STRfrmAuxCross", "B", "2", true, kN, kT, "STRfrmAuxLength", "STRfrmAScrest"},
        Route{"STRfrmAuxCross", "B", "2", false, kP, kT, "store", "STRfrmAuxExitTmp"},
        // The lengths.
        Route{"STRfrmAuxLength", "B", "2", true, kS, kT, "STRfrmOutputOption", "STRfrmAuxCross"},
        Route{"STRfrmAuxLength", "B", "2", false, kS, kT, "store", "STRfrmAuxCross"},
        Route{"STRfrmAuxLength", "H", "2", true, kP, kT, "STRfrmOutputOption", "STRfrmAuxCross"},
        Route{"STRfrmAuxLength", "B", "2", true, kI, kT, "STRfrmAuxCross", "STRfrmAuxExitTmp"},
        Route{"STRfrmAuxLength", "B", "2", true, kN, kT, "STRfrmAuxCross", "STRfrmAuxCross"},
        // The inlet template.
        Route{"STRfrmAuxInTemplate", "A", "1", true, kN, kD, "STRfrmAuxExitTmp", "STRfrmAScrest"},
        Route{"STRfrmAuxInTemplate", "A", "1", false, kS, kT, "STRfrmAuxExitTmp", "STRfrmValleyElev"},
        Route{"STRfrmAuxInTemplate", "I", "2", true, kS, kD, "STRfrmAuxExitTmp", ""},
        Route{"STRfrmAuxInTemplate", "I", "2", true, kS, kT, "STRfrmAuxExitTmp", "STRfrmAScrest"},
        Route{"STRfrmAuxInTemplate", "I", "2", true, kI, kT, "STRfrmAuxExitTmp", "STRfrmValleyElev"},
        Route{"STRfrmAuxInTemplate", "B", "8", true, kS, kT, "STRfrmAuxExitTmp", "STRfrmAScrest"},
        // The exit template.
        Route{"STRfrmAuxExitTmp", "H", "2", true, kP, kT, "STRfrmAuxCross", "STRfrmAScrest"},
        Route{"STRfrmAuxExitTmp", "H", "2", true, kS, kT, "STRfrmAuxCross", "STRfrmAuxInTemplate"},
        Route{"STRfrmAuxExitTmp", "B", "2", false, kI, kT, "STRfrmAuxCross", "STRfrmAuxInTemplate"}),
    CaseNames());

// The typical roads at the outlet: each screen's Next leads to the next one and that one's
// Previous leads back.
struct Road {
    const char* name;
    const char* letter;
    const char* analysis;
    const char* format;
    // Forms in walking order; each neighbouring pair is checked in both directions.
    std::vector<std::string> screens;
};

// Prints the short name alone, which is enough to find the road in the table below.
void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class Roads : public StructureTest, public testing::WithParamInterface<Road> {};

TEST_P(Roads, LeadForwardWithNextAndBackWithPrevious) {
    const Road& road = GetParam();
    RunType(road.letter, "2");
    Table();
    Crest().Select(road.analysis);
    Crest().Select(road.format);
    RunType(road.letter, "2");
    // These screens are fetched before the walk because the loop reaches only two neighbours at a
    // time. In RatingTemplate, STRfrmAuxLength would otherwise first be fetched at i = 4, after
    // earlier links had already been checked. Screens that are not on the road are left out, so
    // they cannot influence its answers.
    for (const char* flag : {"STRfrmAuxLength", "STRfrmAuxCross", "STRfrmAuxExitTmp"})
        if (std::find(road.screens.begin(), road.screens.end(), flag) != road.screens.end()) session.screens.Get(flag);
    // This form is marked through its session flag and not by fetching it; the two rating roads do
    // not contain it and leave the flag alone.
    if (std::find(road.screens.begin(), road.screens.end(), "STRfrmTopAndGen") != road.screens.end())
        session.flags.TopAndGenLoaded = true;
    // Writing i + 1 < size() avoids subtracting from an unsigned size, which would wrap round for
    // an empty list. Eight screens give seven links; a list of one or none would pass without
    // checking anything.
    for (std::size_t i = 0; i + 1 < road.screens.size(); ++i) {
        const std::string& from = road.screens[i];
        const std::string& to = road.screens[i + 1];
        ScreenModel* a = session.screens.Get(from);
        ScreenModel* b = session.screens.Get(to);
        ASSERT_NE(a, nullptr) << from;
        ASSERT_NE(b, nullptr) << to;
        // For PrecomputedRating at i = 0, STRfrmAScrest must lead on to STRfrmAuxExitTmp, and that
        // one back to STRfrmAScrest. Previous of the first screen and Next of the last are outside
        // the walk.
        EXPECT_EQ(a->NextTarget(), NavTarget::Show(to)) << from;
        EXPECT_EQ(b->PreviousTarget(), NavTarget::Show(from)) << to;
    }
}

// All roads use digit 2 and never call Upstream(). RunTypeL selects optTemplate yet expects the
// surface profile and condition screens, which otherwise appear only on the optDirect road.
INSTANTIATE_TEST_SUITE_P(
    AuxSpillway, Roads,
    testing::Values(Road{"IntegrityTemplate", "B", kI, kT,
                         {"STRfrmValleyElev", "STRfrmAScrest", "STRfrmAuxInTemplate", "STRfrmAuxExitTmp",
                          "STRfrmAuxCross", "STRfrmMaterial", "STRfrmTopAndGen", "STRfrmOutputOption"}},
                    Road{"IntegrityDirect", "C", kI, kD,
                         {"STRfrmAScrest", "STRfrmAuxSurfProfile", "STRfrmAuxSurfCondition", "STRfrmAuxCross",
                          "STRfrmMaterial", "STRfrmTopAndGen", "STRfrmOutputOption"}},
                    Road{"RatingTemplate", "B", kS, kT,
                         {"STRfrmValleyElev", "STRfrmAScrest", "STRfrmAuxInTemplate", "STRfrmAuxExitTmp",
                          "STRfrmAuxCross", "STRfrmAuxLength", "STRfrmOutputOption"}},
                    Road{"PrecomputedRating", "H", kP, kT,
                         {"STRfrmAScrest", "STRfrmAuxExitTmp", "STRfrmAuxCross", "STRfrmOutputOption"}},
                    Road{"RunTypeL", "L", kS, kT,
                         {"STRfrmValleyElev", "STRfrmAuxSurfProfile", "STRfrmAuxSurfCondition", "STRfrmAuxCross",
                          "STRfrmMaterial", "STRfrmTopAndGen"}}),
    CaseNames());

}  // namespace
}  // namespace korva::test
