#include "elements/SaveDispatcher.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "Session.h"
#include "app/ScreenTables.h"
#include "elements/ElementKinds.h"
#include "elements/ElementRecordKeys.h"
#include "elements/structure/AuxMaterialRecords.h"
#include "network/ControlFileCodec.h"
#include "network/NetworkCommands.h"
#include "text/RecordPairs.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// The first ten of `items`, a line each, and how many more there are: a store question names
// what Yes gives up.
std::string NamedList(const std::vector<std::string>& items) {
    constexpr std::size_t kNamed = 10;
    std::string list;
    for (std::size_t i = 0; i < items.size() && i < kNamed; ++i)
        list += items[i] + "\n";
    if (items.size() > kNamed)
        list += "(and " + std::to_string(items.size() - kNamed) + " more)\n";
    return list;
}

// What a save would write of the file apart from the open element's screens: the network with
// every element's ID and text, and the run type the header carries.
std::string FileApartFromScreens(const Session& session) {
    std::string file = SavedNetwork(session);
    file += '\n';
    file += session.job.RunTypeLetter;
    file += session.job.RunTypeDigit;
    return file;
}

// Where the line that holds `record` (blanks at its end aside) starts in `block`; the block's
// size when no line does.
std::size_t LineOffset(std::string_view block, const std::string& record) {
    const std::string wanted = TrimRight(record);
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        if (TrimRight(line) == wanted) return static_cast<std::size_t>(line.data() - block.data());
    }
    return block.size();
}

}  // namespace

std::string LostRecordQuestion(int kind, const std::string& id, const std::vector<std::string>& records) {
    const std::string head = "The screens of the " + ElementTypeName(kind) + " \"" + id + "\" ";
    if (records.size() == 1)
        return head + "do not hold the record\n" + records.front() +
               "\nof its stored records. Store the element without it?\n\nYes stores the element "
               "without the record. No keeps the element as it was before it was opened.";
    // Every record that would go is named: Yes gives up all of them.
    return head + "do not hold these " + std::to_string(records.size()) + " records\n" + NamedList(records) +
           "of its stored records. Store the element without them?\n\nYes stores the element "
           "without the records. No keeps the element as it was before it was opened.";
}

std::string LeftOutRowQuestion(int kind, const std::string& id, const std::vector<std::string>& records,
                               const std::vector<std::string>& rows) {
    const bool one = rows.size() == 1;
    std::string text = "The screens of the " + ElementTypeName(kind) + " \"" + id + "\" ";
    if (!records.empty())
        text += std::string(records.size() == 1 ? "do not hold the record\n" : "do not hold these records\n") +
                NamedList(records) + "of its stored records, and ";
    text += std::string(one ? "hold values in a table row that is not stored:\n"
                            : "hold values in these table rows, which are not stored:\n") +
            NamedList(rows) + "A row is stored only with its first value" +
            (kind == kStructure ? " (a raintable only when its first row has one)" : "") +
            ". Store the element without " + (one && records.empty() ? "it" : "them") +
            "?\n\nYes stores the element without " + (records.empty() ? "" : "the records and ") +
            (one ? "the row" : "the rows") + ". No keeps the element as it was before it was opened.";
    return text;
}

std::string LeftOutValuesQuestion(int kind, const std::string& id, const std::vector<ValueLeftOut>& values) {
    // By choice, in the order first met, and under each by screen.
    std::vector<std::string> choices;
    for (const ValueLeftOut& v : values)
        if (std::find(choices.begin(), choices.end(), v.choice) == choices.end()) choices.push_back(v.choice);
    std::string text = "The screens of the " + ElementTypeName(kind) + " \"" + id + "\" hold ";
    for (std::size_t k = 0; k < choices.size(); ++k) {
        const std::string& choice = choices[k];
        std::vector<std::string> screens;
        std::size_t count = 0;
        for (const ValueLeftOut& v : values) {
            if (v.choice != choice) continue;
            ++count;
            if (std::find(screens.begin(), screens.end(), v.screen) == screens.end()) screens.push_back(v.screen);
        }
        // The values no screen shows come first, under no screen's heading.
        std::stable_partition(screens.begin(), screens.end(), [](const std::string& screen) { return screen.empty(); });
        if (k > 0) text += "and ";
        text += count == 1 ? "a value that is" : "values that are";
        text += " not stored";
        if (!choice.empty()) text += " while " + choice;
        text += ":\n";
        for (const std::string& screen : screens) {
            std::vector<std::string> lines;
            for (const ValueLeftOut& v : values)
                if (v.choice == choice && v.screen == screen)
                    lines.push_back(v.becomes.empty() ? v.value : v.value + ", stored as " + v.becomes);
            if (!screen.empty()) text += "On the \"" + screen + "\" screen:\n";
            text += NamedList(lines);
        }
    }
    const bool one = values.size() == 1;
    // The records stored without a value they held, those that hold another value in the place of
    // each they lose, and those that do both, each named once.
    // What Yes does to a record is what it does to the field of the value in it: a choice named by
    // the field that held its code is stored as another choice, but its record may lose the field.
    auto holds = [](const ValueLeftOut& v) -> const std::string& { return v.recordHolds ? *v.recordHolds : v.becomes; };
    auto hasValue = [&values, &holds](const std::string& record, bool replaced) {
        return std::any_of(values.begin(), values.end(), [&](const ValueLeftOut& v) {
            return v.record == record && holds(v).empty() != replaced;
        });
    };
    std::vector<std::string> without;
    std::vector<std::string> changed;
    std::vector<std::string> both;
    for (const ValueLeftOut& v : values) {
        if (v.record.empty()) continue;
        const bool lost = hasValue(v.record, false);
        const bool replaced = hasValue(v.record, true);
        std::vector<std::string>& list = lost && replaced ? both : lost ? without : changed;
        if (std::find(list.begin(), list.end(), v.record) == list.end()) list.push_back(v.record);
    }
    const auto replacedCount =
        std::count_if(values.begin(), values.end(), [](const ValueLeftOut& v) { return !v.becomes.empty(); });
    // A record stored without values speaks of all the values named (a value typed names no record
    // of its own); one stored with values changed, of those it holds changed.
    auto sentence = [&text](const std::vector<std::string>& records, const std::string& how) {
        if (records.empty()) return;
        std::string names;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i > 0) names += i + 1 == records.size() ? " and " : ", ";
            names += records[i];
        }
        text += "The " + names + (records.size() == 1 ? " record is" : " records are") + " stored " + how + ".\n";
    };
    const bool oneReplaced =
        std::count_if(values.begin(), values.end(), [&](const ValueLeftOut& v) {
            return !holds(v).empty() && std::find(changed.begin(), changed.end(), v.record) != changed.end();
        }) == 1;
    sentence(without, std::string("without ") + (one ? "it" : "them"));
    sentence(changed, std::string("with ") + (oneReplaced ? "it" : "them") + " changed");
    sentence(both, "without some of them and with the others changed");
    // What Yes does to the values named: stores the element without them, with them changed as
    // named ("stored as"), or both.
    const char* end = ". No keeps the element as it was before it was opened.";
    if (replacedCount == 0)
        return text + "Store the element without " + (one ? "it" : "them") + "?\n\nYes stores the element without " +
               (one ? "the value" : "the values") + end;
    if (static_cast<std::size_t>(replacedCount) == values.size())
        return text + "Store the element with " + (one ? "it" : "them") + " changed?\n\nYes stores the element with " +
               (one ? "the value" : "the values") + " changed as named" + end;
    return text +
           "Store the element without them or with them changed, as named?\n\nYes stores the element without the "
           "values named alone and with each value named \"stored as\" another changed to that one" +
           end;
}

void UpdateElementRecords(Session& session, int slot, int kind) {
    const ElementKindHandlers& handlers = HandlersOf(kind);
    if (!handlers.writer) return;
    if (slot < 1 || slot > kMaxElements) return;
    const auto s = static_cast<std::size_t>(slot);
    // The block as it was, in the room the store before this one gave back: every element of a
    // file is stored in turn, and its block is copied aside each time.
    thread_local std::string spareRoom;
    std::string heldText = std::move(spareRoom);
    spareRoom.clear();
    heldText.assign(session.elements.ElementText[s]);
    std::string heldId = session.elements.ElementID[s];
    session.elements.RowsLeftOut.clear();
    session.elements.RecordsCut.clear();
    // What the user left on the screens, before the writer takes them.
    if (session.elements.OpenSlot == slot) {
        session.screens.ForEachLoaded([&session](const ScreenModel& screen) { NoteScreenGoing(session, screen); });
        NoteHydrographsHeld(session);
        session.elements.visit.closed = true;
    } else {
        session.elements.visit.Clear();
    }
    const std::string unread = std::move(session.elements.UnreadRecords);
    session.elements.UnreadRecords.clear();
    handlers.writer(session, slot);
    // A record of the stored block that the screens did not take up would be gone without a
    // word: the user decides whether the element is stored without it. A block written back
    // as it was has lost nothing. The screens of an element whose reading stopped are stored
    // as they stand, and the records never read are asked about as they stood.
    const std::string& stored = session.elements.ElementText[s];
    const bool asItWas = stored == heldText;
    // Each record named with where it stands in the block, so that the question lists them in
    // the block's order.
    std::vector<std::pair<std::size_t, std::string>> placed;
    // A structure's materials go by the number the material store knows each was read as.
    const ElementRecordKeys keys(kind == kStructure ? std::optional(MaterialRecordKeys(&session.materials)) : std::nullopt,
                                 &session.elements.visit);
    if (!asItWas)
        for (std::string_view line : LostLines(heldText, unread, stored, &keys))
            placed.emplace_back(static_cast<std::size_t>(line.data() - heldText.data()), line);
    // So would the values of a record written again without them, where the run type or the
    // element's place hides them from every screen: the record is named as it stood.
    auto named = [&placed](const std::string& record) {
        return std::any_of(placed.begin(), placed.end(),
                           [&](const auto& l) { return TrimRight(l.second) == TrimRight(record); });
    };
    if (!asItWas)
        for (const std::string& record : session.elements.RecordsCut)
            if (!named(record)) placed.emplace_back(LineOffset(heldText, record), record);
    session.elements.RecordsCut.clear();
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> lost;
    lost.reserve(placed.size());
    for (const auto& [at, record] : placed) lost.push_back(record);
    // So would a table row holding values that the writer passed over for want of its first
    // value, unless it is named already as a record of the stored block.
    std::vector<std::string> rows;
    for (const LeftOutRow& row : session.elements.RowsLeftOut) {
        if (!named(row.record)) rows.push_back(row.name);
    }
    session.elements.RowsLeftOut.clear();
    // The element is named by the ID its screens hold: a new one by the ID just typed.
    const std::string& id = session.elements.ElementID[s];
    const std::string question = !rows.empty()   ? LeftOutRowQuestion(kind, id, lost, rows)
                                 : !lost.empty() ? LostRecordQuestion(kind, id, lost)
                                                 : std::string();
    // Values the block held or the user typed, and choices the user made, that the store leaves
    // out are asked about first, even where the block comes back as it was (a value typed on a
    // screen whose records the element does not write, a type chosen alone).
    std::vector<ValueLeftOut> values;
    if (!asItWas || !session.elements.visit.Empty())
        values = ValuesLeftOutByStore(session, slot, kind, heldText, stored, lost);
    session.elements.visit.Clear();
    const bool store =
        (values.empty() ||
         session.messages().Show(kLostRecordTitle, LeftOutValuesQuestion(kind, id, values), MessageIcon::Question,
                                 MessageButtons::YesNo) == MessageAnswer::Yes) &&
        (question.empty() || session.messages().ShowWithRecords(kLostRecordTitle, question, lost, MessageIcon::Question,
                                                                MessageButtons::YesNo) == MessageAnswer::Yes);
    if (!store) {
        session.elements.ElementText[s] = std::move(heldText);
        session.elements.ElementID[s] = std::move(heldId);
        // Nor does the data format chosen on its crest screen stay in the run type ("B" or "C"):
        // the other elements are read and written with the one the element was opened under.
        std::string& letter = session.job.RunTypeLetter;
        const std::string& opened = session.elements.OpenRunTypeLetter;
        if (session.elements.OpenSlot == slot && (letter == "B" || letter == "C") && (opened == "B" || opened == "C"))
            letter = opened;
        // The edits thrown away were all that had changed the file since it was saved or opened.
        const ElementStore& elements = session.elements;
        ChangeFlag& changed = session.project.DataChanged;
        if (elements.EditsAloneChanged && elements.OpenSlot == slot &&
            changed.Marks() == elements.MarksBeforeEdits &&
            FileApartFromScreens(session) == elements.FileBeforeEdits)
            changed = false;
    } else if (!asItWas && !SameLines(stored, heldText)) {
        // A block stored otherwise than it was held is a change of the file, whether the user
        // typed it or only answered the question: the file on disk no longer holds it, and a
        // check, a build or leaving the file must offer to save it. Blanks the writer pads a
        // record with are no change.
        session.project.DataChanged = true;
    }
    session.elements.ForgetEditsAlone();
    session.elements.OpenSlot = 0;
    session.elements.OpenSerial = 0;
    int icon = session.network.CurrIndex;
    if (icon >= 1 && icon <= kMaxElements) {
        // Made in the room of the tooltip it replaces.
        std::string& tooltip = session.network.Node(icon).tooltip;
        tooltip = ElementTypeName(kind);
        tooltip += " : ";
        tooltip += session.elements.ElementID[static_cast<std::size_t>(slot)];
    }
    spareRoom = std::move(heldText);
}

bool LoadElementRecords(Session& session, int slot, int kind) {
    const ElementKindHandlers& handlers = HandlersOf(kind);
    if (!handlers.reader || slot < 1 || slot > kMaxElements) return false;
    // The reader reads the element text where it is stored: nothing changes an element's text
    // while it is read, and it stays as it is until the element is stored.
    const std::string& text = session.elements.ElementText[static_cast<std::size_t>(slot)];
    session.elements.UnreadRecords.clear();
    session.elements.ForgetEditsAlone();
    session.elements.visit.Clear();
    session.elements.OpenRunTypeLetter = session.job.RunTypeLetter;
    handlers.reader(session, text);
    session.elements.OpenSlot = slot;
    session.elements.OpenSerial = session.network.Node(slot).serial;
    return true;
}

void MarkOpenElementEdited(Session& session) {
    ElementStore& elements = session.elements;
    ChangeFlag& changed = session.project.DataChanged;
    if (elements.OpenSlot == 0) {
        changed = true;
        return;
    }
    if (!changed) {
        elements.EditsAloneChanged = true;
        elements.FileBeforeEdits = FileApartFromScreens(session);
        elements.MarksBeforeEdits = changed.Marks();
    }
    changed.MarkByOpenElement();
}

bool StoreOpenElement(Session& session) {
    ElementStore& elements = session.elements;
    const int slot = elements.OpenSlot;
    if (slot == 0) return true;
    ElementTree& tree = session.network;
    if (!tree.IsLive(slot) || tree.Node(slot).serial != elements.OpenSerial) {
        elements.OpenSlot = 0;
        elements.OpenSerial = 0;
        return true;
    }
    const int kind = elements.CurrentElementType;
    if (ScreenModel* front = session.screens.Find(ScreenForm(session.goTo.CurrentScreen))) {
        if (front->HomeTarget().kind == NavTarget::Kind::Store && !front->BeforeLeave(LeaveBy::Home))
            return false;
    }
    // The writers tell the outlet by the current element: it is the open one while it is stored.
    const int current = tree.CurrIndex;
    tree.CurrIndex = slot;
    UpdateElementRecords(session, slot, kind);
    tree.CurrIndex = current;
    return true;
}

bool StoreElementUnchanged(Session& session, int slot) {
    if (slot < 1 || slot > kMaxElements || !session.network.IsLive(slot)) return false;
    const int kind = BaseKind(session.network.Node(slot).kind);
    const ElementKindHandlers& handlers = HandlersOf(kind);
    if (!handlers.reader || !handlers.writer) return false;
    session.network.Select(slot);
    session.elements.CurrentElementType = kind;
    LoadElementRecords(session, slot, kind);
    UpdateElementRecords(session, slot, kind);
    return true;
}

const char* FirstScreenOf(int kind) { return HandlersOf(kind).firstScreen; }

}  // namespace korva
