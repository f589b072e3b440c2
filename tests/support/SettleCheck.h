// Whether a control file settles: opened and saved once, the saved file opens again and saves
// to the same bytes, and nothing that the first open held is lost on the way.
//
// One cycle opens the bytes in a fresh session, as the Open command does, optionally puts every
// element whose kind has a record reader and writer through both (as opening the element on its
// screens and leaving it without an edit does), and saves. A store that would drop a record of
// the element's block asks first; the check answers every such question the same way (No keeps
// the element as it was, Yes stores it without the record) and counts the elements that asked.
// The check runs two cycles:
//   - the file does not open: its framing cannot be read, with the reason the program gave;
//   - the first save does not open again, or the second save differs from the first, or an
//     element of the first open (other than a reach or bifurcation point with no structure or
//     subwatershed upstream, which every save removes) is missing after the second open or comes
//     back with another kind, or its ID changes after the first save, or a record of it is
//     missing (unless the user agreed to drop it), or the saved file gains an element: the file
//     does not settle.
// With the rewrite, the first cycle runs once more with the elements taken in the opposite
// order: what one element leaves in the session must not reach the next, so both orders save
// the same bytes. The rewrite may also store each element as the Schematic button of its first
// screen does, twice: the second store of each must give its block back and ask nothing, and the
// file must settle once the job values such a store gives have reached every element (one cycle
// more).
// Used by the round-trip test and by the fuzz target, so it needs no test framework.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Session.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "network/ControlFileCodec.h"
#include "support/FakeServices.h"
#include "text/RecordText.h"

namespace korva::test {

struct SettledElement {
    int kind = 0;
    int parent = 0;
    std::string id;
    std::string text;
};

// Elements in use by slot.
using ElementSnapshot = std::map<int, SettledElement>;

inline ElementSnapshot SnapshotElements(const Session& session) {
    ElementSnapshot out;
    const ElementTree& tree = session.network;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!tree.IsLive(slot)) continue;
        const auto s = static_cast<std::size_t>(slot);
        out[slot] = {BaseKind(tree.Node(slot).kind), tree.Node(slot).parent,
                     session.elements.ElementID[s], session.elements.ElementText[s]};
    }
    return out;
}

// Every element whose kind has a reader and a writer is opened through its reader and stored
// through its writer, by slot (last slot first when `backwards`). Returns how many were;
// `byKind`, when given, counts them by kind, and `asked` collects the slots whose store asked
// before dropping a record (the question's answer is up to the session's message service).
inline int RewriteEveryElement(Session& session, std::array<int, 5>* byKind = nullptr,
                               bool backwards = false, std::set<int>* asked = nullptr,
                               const FakeMessages* messages = nullptr) {
    int rewritten = 0;
    for (int i = 1; i <= kMaxElements; ++i) {
        const int slot = backwards ? kMaxElements + 1 - i : i;
        const int kind = session.network.KindOf(slot);
        const std::size_t shown = messages ? messages->shown.size() : 0;
        if (!StoreElementUnchanged(session, slot)) continue;
        ++rewritten;
        if (byKind && kind >= 1 && kind <= 4) ++(*byKind)[static_cast<std::size_t>(kind)];
        if (asked && messages)
            for (std::size_t m = shown; m < messages->shown.size(); ++m)
                if (messages->shown[m].title == kLostRecordTitle) asked->insert(slot);
    }
    return rewritten;
}

// The boxes shown that asked a question: their answer is the one the cycle was given.
inline int QuestionsAnswered(const std::vector<ShownMessage>& shown) {
    int n = 0;
    for (const ShownMessage& m : shown)
        if (m.buttons != MessageButtons::Ok && m.buttons != MessageButtons::OkCancel) ++n;
    return n;
}

// The first line where two texts differ, for a report.
inline std::string FirstDifferentLine(const std::string& want, const std::string& got) {
    LineCursor a(want);
    LineCursor b(got);
    for (int line = 1; !a.AtEnd() || !b.AtEnd(); ++line) {
        std::string_view x = a.Pop();
        std::string_view y = b.Pop();
        if (x != y)
            return "line " + std::to_string(line) + ": \"" + std::string(x) + "\" became \"" +
                   std::string(y) + "\"";
    }
    return "the line ends differ";
}

// Every element whose kind has a reader and a writer is opened on its screens, its first screen
// shown, and left by that screen's Schematic button, twice: the second store must give back the
// block the first stored and ask nothing, as a saved element stored again does. Returns what did
// not hold ("" when every element held); `asked` collects the slots whose first store asked.
inline std::string StoreEveryElementTwiceFromItsFirstScreen(Session& session, std::set<int>* asked,
                                                            const FakeMessages& messages) {
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!session.network.IsLive(slot)) continue;
        const int kind = BaseKind(session.network.Node(slot).kind);
        const ElementKindHandlers& handlers = HandlersOf(kind);
        if (!handlers.reader || !handlers.writer) continue;
        std::string first;
        for (int store = 0; store < 2; ++store) {
            const std::size_t shown = messages.shown.size();
            session.network.Select(slot);
            session.elements.CurrentElementType = kind;
            LoadElementRecords(session, slot, kind);
            ScreenModel* screen = session.screens.Get(FirstScreenOf(kind));
            if (!screen) return "the element in slot " + std::to_string(slot) + " has no first screen";
            session.goTo.SetCurrentScreen(screen->GoToNumber());
            screen->Activate();
            if (!StoreOpenElement(session))
                return "the element in slot " + std::to_string(slot) + " is not stored from its first screen";
            const std::string& text = session.elements.ElementText[static_cast<std::size_t>(slot)];
            const bool questions = QuestionsAnswered({messages.shown.begin() + static_cast<std::ptrdiff_t>(shown),
                                                      messages.shown.end()}) > 0;
            if (store == 0) {
                first = text;
                if (questions && asked) asked->insert(slot);
                continue;
            }
            const std::string where = "the element in slot " + std::to_string(slot) + " (ID \"" +
                                      session.elements.ElementID[static_cast<std::size_t>(slot)] + "\")";
            if (questions) return where + ", stored again from its first screen, asks: " + messages.shown.back().text;
            if (text != first)
                return where + ", stored again from its first screen, stores another block, at " +
                       FirstDifferentLine(first, text);
        }
    }
    return {};
}

struct SettleCycle {
    bool opened = false;
    std::string refusal;  // why the file did not open
    ElementSnapshot opened_elements;
    ElementSnapshot saved_elements;  // what the save kept (after its removal passes)
    std::vector<ShownMessage> messages;
    std::string saved;
    int rewritten = 0;
    std::set<int> asked;  // slots whose store asked before dropping a record
    int answered = 0;     // boxes that took the scripted answer (any question, not only a store's)
    std::string problem;  // an element stored twice from its first screen that did not hold
};

// Opens the bytes in a fresh session, rewrites when asked and saves. Questions before a store
// drops a record take `answer`. `fromFirstScreen`: each element is rewritten by the Schematic
// button of its first screen, twice (StoreEveryElementTwiceFromItsFirstScreen).
inline SettleCycle RunSettleCycle(std::string_view bytes, bool rewrite, bool backwards = false,
                                  MessageAnswer answer = MessageAnswer::No, bool fromFirstScreen = false) {
    SettleCycle cycle;
    FakeServices fakes;
    fakes.messages.unscripted = answer;
    Session session(fakes.Get());
    if (!ReadControlFileText(session, bytes)) {
        cycle.refusal = "not a control file: no element framing records, and no header record "
                        "followed by an ENDJOB record";
        return cycle;
    }
    if (!GenerateTopoGraph(session, session.project.ControlFileText, false)) {
        cycle.refusal = fakes.messages.shown.empty() ? "refused" : fakes.messages.shown.back().text;
        return cycle;
    }
    cycle.opened = true;
    cycle.opened_elements = SnapshotElements(session);
    if (rewrite && fromFirstScreen)
        cycle.problem = StoreEveryElementTwiceFromItsFirstScreen(session, &cycle.asked, fakes.messages);
    else if (rewrite)
        cycle.rewritten =
            RewriteEveryElement(session, nullptr, backwards, &cycle.asked, &fakes.messages);
    cycle.saved = ControlFileBytes(session);
    cycle.saved_elements = SnapshotElements(session);
    cycle.messages = fakes.messages.shown;
    cycle.answered = QuestionsAnswered(cycle.messages);
    return cycle;
}

// True when the element and everything upstream of it are reaches and bifurcation points: the
// removal passes of every save take such a branch away.
inline bool RemovedBySave(const ElementSnapshot& elements, int slot) {
    const SettledElement& e = elements.at(slot);
    if (e.kind != kReach && e.kind != kBifurcationPoint) return false;
    for (const auto& [child, c] : elements)
        if (c.parent == slot && child != slot && !RemovedBySave(elements, child)) return false;
    return true;
}

struct SettleResult {
    bool opened = false;
    std::string refusal;  // set when the file did not open
    std::string problem;  // set when it opened and did not settle
    int rewritten = 0;
    int asked = 0;  // elements of the first cycle whose store asked before dropping a record
    // Questions answered over every cycle run: with none, the check runs the same whatever
    // the answer, so checking it with the other answer would repeat it exactly.
    int answered = 0;
    std::vector<ShownMessage> messages;  // what the first open and save said
};

// `answer` answers every question before a store drops a record (with the rewrite only);
// `fromFirstScreen` rewrites each element by the Schematic button of its first screen, twice.
inline SettleResult CheckSettles(std::string_view bytes, bool rewrite,
                                 MessageAnswer answer = MessageAnswer::No, bool fromFirstScreen = false) {
    SettleResult result;
    SettleCycle first = RunSettleCycle(bytes, rewrite, false, answer, fromFirstScreen);
    result.opened = first.opened;
    result.refusal = first.refusal;
    result.messages = first.messages;
    result.rewritten = first.rewritten;
    result.asked = static_cast<int>(first.asked.size());
    result.answered = first.answered;
    if (!first.opened) return result;
    if (!first.problem.empty()) {
        result.problem = first.problem;
        return result;
    }
    if (rewrite && !fromFirstScreen) {
        const SettleCycle backwards = RunSettleCycle(bytes, rewrite, true, answer);
        result.answered += backwards.answered;
        if (backwards.saved != first.saved) {
            result.problem = "the elements rewritten last slot first save other bytes, at " +
                             FirstDifferentLine(first.saved, backwards.saved);
            return result;
        }
    }
    if (fromFirstScreen) {
        // A structure stored from its first screen gives the job the values its screens show (the
        // design class a blank one becomes), which the elements stored before it in the same pass
        // did not yet write: the file settles once those values have reached every element.
        SettleCycle again = RunSettleCycle(first.saved, rewrite, false, answer, fromFirstScreen);
        result.answered += again.answered;
        if (!again.opened) {
            result.problem = "the saved file does not open again: " + again.refusal;
            return result;
        }
        if (!again.problem.empty()) {
            result.problem = "the saved file: " + again.problem;
            return result;
        }
        first.saved = std::move(again.saved);
        first.saved_elements = std::move(again.saved_elements);
    }
    SettleCycle second = RunSettleCycle(first.saved, rewrite, false, answer, fromFirstScreen);
    result.rewritten += second.rewritten;
    result.answered += second.answered;
    if (!second.opened) {
        result.problem = "the saved file does not open again: " + second.refusal;
        return result;
    }
    if (!second.problem.empty()) {
        result.problem = "the saved file: " + second.problem;
        return result;
    }
    if (second.saved != first.saved) {
        result.problem = "the second save differs from the first at " +
                         FirstDifferentLine(first.saved, second.saved);
        return result;
    }
    // Elements and records of the first open that the saves dropped. Slots may move only
    // through the removal passes, so they are compared slot by slot. An element's ID may follow
    // its own records when it first goes through its reader and writer, and stays from then on.
    for (const auto& [slot, before] : first.opened_elements) {
        const std::string where = "the element in slot " + std::to_string(slot) + " (ID \"" +
                                  before.id + "\")";
        auto saved = first.saved_elements.find(slot);
        auto reopened = second.opened_elements.find(slot);
        auto after = second.saved_elements.find(slot);
        if (saved == first.saved_elements.end() && RemovedBySave(first.opened_elements, slot))
            continue;
        if (saved == first.saved_elements.end() || reopened == second.opened_elements.end() ||
            after == second.saved_elements.end()) {
            result.problem = where + " is lost";
            return result;
        }
        if (after->second.kind != before.kind) {
            result.problem = where + " changes its kind from " + std::to_string(before.kind) +
                             " to " + std::to_string(after->second.kind);
            return result;
        }
        for (const std::string* id : {&reopened->second.id, &after->second.id}) {
            if (*id != saved->second.id) {
                result.problem = where + " is saved with the ID \"" + saved->second.id +
                                 "\" and comes back with \"" + *id + "\"";
                return result;
            }
        }
        // A record the user agreed to drop is gone by their word.
        const bool dropped = answer == MessageAnswer::Yes && first.asked.count(slot) != 0;
        const std::string lost = FirstLostRecord(before.text, after->second.text);
        if (!lost.empty() && !dropped) {
            result.problem = where + " loses the record \"" + lost + "\"";
            return result;
        }
    }
    for (const auto& [slot, element] : second.saved_elements) {
        if (!first.opened_elements.count(slot)) {
            result.problem = "the saved file gains an element in slot " + std::to_string(slot) +
                             " (ID \"" + element.id + "\")";
            return result;
        }
    }
    return result;
}

}  // namespace korva::test
