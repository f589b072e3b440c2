// The cost of stores that run the store check: the 100-element control file opened as the Open
// command opens it, every element opened on its screens as the schematic's Edit Element opens
// it, one choice made on one of its screens that leaves part of its block out of the block
// stored (a junction has none), the element stored as the Schematic button stores it with every
// question answered Yes, and the bytes a save writes assembled in memory; against reading the
// same file and splitting it into lines a thousand times, about as long as the stores take, with
// a goal of 1.3. The figure alone:
//     scripts/bench --benchmark_filter='ReadAndSplitLinesRepeated|StoreCheck'
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "HundredElements.h"
#include "Ratios.h"
#include "Session.h"
#include "app/FileCommands.h"
#include "elements/SaveDispatcher.h"
#include "network/ControlFileCodec.h"
#include "network/ElementTree.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "screens/ScreenModel.h"

namespace korva::bench {
namespace {

// Answers every question Yes, as a user who stores each element without what its screens leave
// out, and counts the questions of a store: those asked in a plain box (the values a store
// leaves out) apart from those that name records in a box of their own.
class AnswersYes : public MessageService {
  public:
    MessageAnswer Show(const std::string& title, const std::string&, MessageIcon,
                       MessageButtons buttons,
                       std::optional<MessageAnswer> = std::nullopt) override {
        if (title == kLostRecordTitle)
            ++valueQuestions;
        else
            ++otherBoxes;
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel
                   ? MessageAnswer::Ok
                   : MessageAnswer::Yes;
    }
    MessageAnswer ShowWithRecords(const std::string& title, const std::string&,
                                  const std::vector<std::string>&, MessageIcon,
                                  MessageButtons) override {
        if (title == kLostRecordTitle)
            ++recordQuestions;
        else
            ++otherBoxes;
        return MessageAnswer::Yes;
    }
    void Beep() override {}

    int valueQuestions = 0;
    int recordQuestions = 0;
    int otherBoxes = 0;
};

// The screen in front, shown as the screen host shows it.
ScreenModel* Show(Session& session, const char* form) {
    ScreenModel* screen = session.screens.Get(form);
    if (!screen) return nullptr;
    session.goTo.SetCurrentScreen(screen->GoToNumber());
    screen->Activate();
    return screen;
}

struct Choice {
    ScreenModel* screen = nullptr;  // the screen it was made on; none when no choice was made
    bool leavesValues = false;      // whether the store asks about values left out
};

// The user's one choice on the element opened, on a screen shown for it. A structure's
// principal spillway becomes a rectangular conduit (the diameter of its circular one goes); a
// subwatershed given by a raintable is given entered hydrographs (its time of concentration and
// curve number go); a reach routed by ATT-KIN through its cross section is routed by CONVEX (its
// base flow goes). A subwatershed given by entered
// hydrographs is given a rainfall: its block changes, so the store check runs, but the
// hydrographs go as whole records, which the records question names. A junction has no choice.
Choice Choose(Session& session, int kind) {
    auto click = [](ScreenModel* screen, const char* option, bool leavesValues) -> Choice {
        if (!screen || !screen->CanFocus(option)) return {};
        screen->Click(option);
        return {screen, leavesValues};
    };
    switch (kind) {
        case kStructure:
            return click(Show(session, "STRfrmSpillwayType"), "optSingleRec", true);
        case kSubwatershed: {
            ScreenModel* info = Show(session, "WSDfrmWatershedInfo");
            if (!info) return {};
            const bool byRainfall = info->Value("optEnterRainfall");
            return click(info, byRainfall ? "optEnterHydrograph" : "optEnterRainfall", byRainfall);
        }
        case kReach: {
            // CONVEX routes through the cross section without a base flow.
            ScreenModel* data = Show(session, "RCHfrmReachData");
            if (!data || !data->CanFocus("cmbRoutingMethod")) return {};
            data->UserSelectItem("cmbRoutingMethod", 2);
            return {data, true};
        }
        default:
            return {};
    }
}

struct Tally {
    int chosen = 0;           // elements a choice was made on
    int leavingValues = 0;    // of them, those whose choice leaves values out
    int leftAfterChoice = 0;  // the screens of a choice that let the user leave for the schematic
    int valueQuestions = 0;   // the questions about values left out
    int storesAsked = 0;      // the stores after a choice that asked anything
    int blocksChanged = 0;    // the stores after a choice whose block differs from the one held
    // the stores that asked about values left out exactly when their choice leaves some
    int askedAsExpected = 0;
    std::size_t savedSize = 0;
};

// Opens the file, stores every element after its choice with every question answered Yes, and
// assembles the bytes a save writes. With `verify`, each store is also looked at (the block it
// held copied aside), which the timed runs leave out. False when the file does not open.
bool OpenChooseStoreSave(const std::string& path, Tally& tally, bool verify) {
    AnswersYes messages;
    Services services;
    services.messages = &messages;
    Session session(services);
    if (!ReadControlFileInto(session, path)) return false;
    std::string held;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!session.network.IsLive(slot)) continue;
        // Edit Element on the schematic.
        session.network.Select(slot);
        const int kind = BaseKind(session.network.Node(slot).kind);
        session.elements.CurrentElementType = kind;
        if (!LoadElementRecords(session, slot, kind)) continue;
        const Choice choice = Choose(session, kind);
        if (choice.screen) {
            ++tally.chosen;
            if (choice.leavesValues) ++tally.leavingValues;
            // The Schematic button.
            if (choice.screen->BeforeLeave(LeaveBy::Home)) ++tally.leftAfterChoice;
        }
        if (verify) held = session.elements.ElementText[static_cast<std::size_t>(slot)];
        const int valuesBefore = messages.valueQuestions;
        const int askedBefore = messages.valueQuestions + messages.recordQuestions;
        UpdateElementRecords(session, slot, kind);
        if (verify && choice.screen) {
            const int values = messages.valueQuestions - valuesBefore;
            if (messages.valueQuestions + messages.recordQuestions > askedBefore)
                ++tally.storesAsked;
            if (session.elements.ElementText[static_cast<std::size_t>(slot)] != held)
                ++tally.blocksChanged;
            if (values == (choice.leavesValues ? 1 : 0)) ++tally.askedAsExpected;
        }
    }
    tally.valueQuestions = messages.valueQuestions;
    if (messages.otherBoxes != 0) return false;
    std::string normalised;
    const std::string& bytes = SavedBytes(session, normalised);
    tally.savedSize = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
    return true;
}

// One run before the figure is timed: the 90 elements of the file other than its junctions take
// their choice, every one of their stores runs the store check (its block changes) and asks,
// and each of the 70 whose choice leaves values out asks about them once. Why the figure cannot
// be taken; "" when it can.
struct Expected {
    Tally tally;
    std::string fault;
};

const Expected& ExpectedRun() {
    static const Expected expected = [] {
        Expected e;
        Tally& t = e.tally;
        if (!OpenChooseStoreSave(HundredElementPath(), t, true)) {
            e.fault = "the file does not open, or a box other than the store question was shown";
            return e;
        }
        auto expect = [&](const char* what, int got, int want) {
            if (e.fault.empty() && got != want)
                e.fault = std::to_string(got) + " " + what + " instead of " + std::to_string(want);
        };
        expect("elements took a choice", t.chosen, 90);
        expect("choices leave values out", t.leavingValues, 70);
        expect("screens let the user leave after the choice", t.leftAfterChoice, t.chosen);
        expect("stores after a choice changed the block", t.blocksChanged, t.chosen);
        expect("stores after a choice asked", t.storesAsked, t.chosen);
        expect("stores asked about values left out exactly when their choice leaves some",
               t.askedAsExpected, t.chosen);
        expect("questions about values left out", t.valueQuestions, t.leavingValues);
        if (e.fault.empty() && (t.savedSize == 0 || t.savedSize == HundredElementFile().size()))
            e.fault = "the saved file is the size of the file opened";
        return e;
    }();
    return expected;
}

void StoreCheck(benchmark::State& state) {
    const std::string& path = HundredElementPath();
    const Expected& expected = ExpectedRun();
    if (!expected.fault.empty()) {
        state.SkipWithError(
            ("the stores do not run the store check as described: " + expected.fault).c_str());
        return;
    }
    for (auto _ : state) {
        Tally tally;
        if (!OpenChooseStoreSave(path, tally, false) || tally.chosen != expected.tally.chosen ||
            tally.valueQuestions != expected.tally.valueQuestions ||
            tally.savedSize != expected.tally.savedSize) {
            state.SkipWithError("the stores differ from the run before");
            break;
        }
    }
}
BENCHMARK(StoreCheck);

// The figure's baseline: the file read and split into lines a thousand times, about as long as the
// stores take (25 to 40 ms). One read and split lasts some 35 microseconds, and against it the
// figure swung by a quarter between quiet runs (1,006 to 1,322 against its goal of 1,100). It
// stands at 0.9 to 1.0, and at 1.1 to 1.2 when the program runs on a processor that the virtual
// machine's host keeps busy with other work: the stores slow by half there, the reads by a fifth.
// The goal keeps the margin the one of 1,100 kept over the figure it guarded (some 10 %) over the
// slower of those two speeds, with the walk on with Next each store makes through the screens the
// user never saw (some 10 % of its time): 1.0 to 1.1, and 1.2 to 1.35 on a busy processor. On an
// AMD EPYC whose busy processors run the program 1.5 to 2 times as long and the reads 1.15 to 1.35
// times, it stood at 1.15 to 1.3 and 1.4 to 1.55 while every reading of the store check made a
// session anew; with their sessions used again, at 0.65 to 0.8 and 0.85 to 1.0.
void ReadAndSplitLinesRepeated(benchmark::State& state) {
    const std::string& path = HundredElementPath();
    for (auto _ : state) {
        for (int read = 0; read < 1000; ++read) {
            if (!ReadAndSplitLinesOf(path)) {
                state.SkipWithError("the file cannot be read in one read");
                return;
            }
        }
    }
}
BENCHMARK(ReadAndSplitLinesRepeated);

KORVA_RATIO_GOAL("store_check_100", ReadAndSplitLinesRepeated, StoreCheck, 1.45);

}  // namespace
}  // namespace korva::bench
