#include "elements/SaveDispatcher.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <string_view>
#include <utility>

#include "Session.h"
#include "app/ScreenTables.h"
#include "elements/ElementKinds.h"
#include "elements/ElementRecordKeys.h"
#include "elements/StorePairing.h"
#include "elements/structure/AuxMaterialRecords.h"
#include "network/ControlFileCodec.h"
#include "network/NetworkCommands.h"
#include "screens/structure/PSConduitScreen.h"
#include "screens/structure/PoolDataScreen.h"
#include "text/RecordPairs.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// What a save would write of the file apart from the open element's screens: the network with
// every element's ID and text, and the run type the header carries.
std::string FileApartFromScreens(const Session& session) {
    std::string file = SavedNetwork(session);
    file += '\n';
    file += session.job.RunTypeLetter;
    file += session.job.RunTypeDigit;
    return file;
}

}  // namespace

namespace {

// How a screen stood before the walk on showed and left it: each control's text, value and item,
// each table's cells, and the job's values (a list that shows one puts it there).
struct ScreenState {
    // Each box, list and option by its place among the screen's controls.
    struct Of {
        std::size_t at = 0;
        std::string text;
        bool value = false;
        int listIndex = -1;
    };
    std::vector<Of> controls;
    // Each table's data cells that hold a value (not its headings and row labels), in order.
    std::vector<std::pair<std::string, std::vector<std::tuple<int, int, std::string>>>> cells;
    JobValues job;
};

// Takes how the screen stands into `state`, in the room the state held for the screen before it:
// the walk snapshots each screen it shows, and a snapshot of a hundred controls made anew takes
// its room a step at a time.
void TakeStateOf(ScreenState& state, const ScreenModel& screen, const JobValues& job) {
    state.controls.clear();
    state.controls.reserve(screen.Controls().size());
    for (std::size_t i = 0; i < screen.Controls().size(); ++i) {
        const Control& c = screen.Controls()[i];
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox || c.kind == ControlKind::Option)
            state.controls.push_back({i, c.text, c.value, c.listIndex});
    }
    std::size_t tables = 0;
    for (const auto& [name, grid] : screen.Grids()) {
        if (tables == state.cells.size()) state.cells.emplace_back();
        auto& [held, cells] = state.cells[tables++];
        held = name;
        cells.clear();
        grid.ForEachFilled([&cells, &grid = grid](int row, int col, const std::string& text) {
            if (row >= grid.FixedRows() && col >= grid.FixedCols()) cells.emplace_back(row, col, text);
        });
    }
    state.cells.resize(tables);
    state.job = job;
}

// The job value a screen's step put in that a list of it shows (a standard distribution's code, a
// design storm's); "" where none changed.
std::string JobValuePutIn(const JobValues& before, const JobValues& after) {
    for (auto member : {&JobValues::StormTableId, &JobValues::RainTableId, &JobValues::DesignClass,
                        &JobValues::ClimateZone, &JobValues::MaintenanceCode})
        if (after.*member != before.*member && !TrimView(after.*member).empty()) return after.*member;
    return {};
}

// What a screen the user never saw put in as the walk on showed and left it: each box, list, option
// and cell that holds another value than it held before, and a list that shows a value of the job
// the screen put there. A check box a screen sets as it is shown shows what the job or the element
// holds already (the maintenance code's): it puts nothing in.
void NotePutIn(Session& session, const ScreenModel& screen, const ScreenState& before) {
    ElementVisit& visit = session.elements.visit;
    const std::string form = screen.FormName();
    const std::string caption(screen.Caption());
    const std::string jobValue = JobValuePutIn(before.job, session.job);
    auto note = [&](ScreenBox box, std::string text, std::string boxCaption, std::string code = {}) {
        visit.putInUnseen.push_back({std::move(box), std::move(text), std::move(boxCaption), caption, std::move(code)});
    };
    for (const ScreenState::Of& was : before.controls) {
        if (was.at >= screen.Controls().size()) continue;
        const Control& c = screen.Controls()[was.at];
        switch (c.kind) {
            case ControlKind::TextBox:
                if (!TrimView(c.text).empty() && c.text != was.text)
                    note({form, c.name}, c.text, screen.BoxCaption(c.name), screen.ShowsJobValue(c.name) ? c.text : "");
                break;
            case ControlKind::ComboBox:
                if (c.listIndex < 0) break;
                if (screen.ShowsJobValue(c.name)) {
                    if (!jobValue.empty()) note({form, c.name}, c.SelectedItem(), screen.BoxCaption(c.name), jobValue);
                } else if (c.listIndex != was.listIndex) {
                    note({form, c.name}, c.SelectedItem(), screen.BoxCaption(c.name));
                }
                break;
            case ControlKind::Option:
                // By the title of the frame it stands in, else by the screen's; a choice the walk
                // took back is named as such.
                if (std::any_of(visit.choicesTakenBack.begin(), visit.choicesTakenBack.end(),
                                [&](const ChoiceTakenBack& t) { return t.option.form == form; }))
                    break;
                if (c.value && !was.value && !IsPageTab(c))
                    note({form, c.name}, ChoiceLabel(c), ChoiceTitle(screen, c) + ":");
                break;
            default:
                break;
        }
    }
    for (const auto& [name, grid] : screen.Grids()) {
        const auto held = std::find_if(before.cells.begin(), before.cells.end(),
                                       [&name = name](const auto& g) { return g.first == name; });
        grid.ForEachFilled([&, &name = name, &grid = grid](int row, int col, const std::string& text) {
            if (row < grid.FixedRows() || col < grid.FixedCols() || TrimView(text).empty()) return;
            if (held != before.cells.end()) {
                const auto& cells = held->second;
                const auto at = std::lower_bound(cells.begin(), cells.end(), std::tuple(row, col, std::string()));
                if (at != cells.end() && std::get<0>(*at) == row && std::get<1>(*at) == col && std::get<2>(*at) == text)
                    return;
            }
            note({form, name, row, col}, text, screen.CellCaption(name, row, col));
        });
    }
}

// The element is stored from the screen the user was shown last: every screen Next would still
// lead to from it is shown as the screen host shows it, where the user never saw it, and each from
// that screen on is left as Next leaves it, without Next's checks or messages (LeaveBy::WalkOn):
// the element is stored as a walk on with Next, typing nothing, stores it, whichever way it is
// left. A screen whose steps cannot go on (a hydrograph table in the variable layout, entered
// hydrographs the run type has no slot for) ends the walk there. What a screen the user never saw
// puts in is noted for the store question.
void WalkOnToTheEnd(Session& session, int slot, int kind) {
    ElementVisit& visit = session.elements.visit;
    if (session.elements.OpenSlot != slot || visit.closed || !visit.shown || visit.front.empty()) return;
    ScreenStore& screens = session.screens;
    const ScreenModel* front = screens.Find(visit.front);
    if (!front || front->HomeTarget().kind != NavTarget::Kind::Store) return;
    if (!FirstScreenOf(kind)) return;
    const std::vector<std::string> seen = visit.shownForms;
    std::vector<std::string> walked;
    // The screens the walk has left, each once but for a screen Next shows again.
    std::vector<std::string> left;
    auto among = [](const std::vector<std::string>& forms, const std::string& form) {
        return std::find(forms.begin(), forms.end(), form) != forms.end();
    };
    const int current = session.goTo.CurrentScreen;
    visit.walkingOn = true;
    std::string form = FirstScreenOf(kind);
    // How the screen shown last stood before the walk showed it.
    ScreenState before;
    // Each screen at most once, but for a screen Next shows again (a hydrograph table's next slot).
    for (int step = 0; step < 64; ++step) {
        ScreenModel* screen = screens.Get(form);
        if (!screen) break;
        const bool unseen = !among(seen, form) && !among(walked, form);
        if (unseen) {
            walked.push_back(form);
            TakeStateOf(before, *screen, session.job);
            screen->Activate();
            screen = screens.Find(form);
            if (!screen) break;
        }
        // A choice the block cannot hold is taken back before Next's target is known.
        if (ChoiceTakenBack taken; screen->TakeBackChoiceNotHeld(taken))
            visit.choicesTakenBack.push_back(std::move(taken));
        const NavTarget target = screen->NextTarget();
        if (!screen->BeforeLeave(LeaveBy::WalkOn)) break;
        if (!among(left, form)) left.push_back(form);
        if (unseen && screens.Find(form)) NotePutIn(session, *screen, before);
        if (target.kind != NavTarget::Kind::Screen) break;
        if (target.screen != form && among(left, target.screen)) break;
        // The principal spillway's records wait for the user to open the conduit screen of the type
        // chosen: the walk does not open it for the user.
        if (target.screen == PSConduitScreen::kFormName && !screens.Find(target.screen) &&
            !PoolDataScreen::HeldBackBecause(session).empty())
            break;
        form = target.screen;
    }
    visit.walkingOn = false;
    session.goTo.SetCurrentScreen(current);
}

// What the user left on the screens of the open element, noted before the writer takes them
// (NoteScreenGoing); a store of another element forgets the visit.
void NoteTheScreensGoing(Session& session, int slot) {
    if (session.elements.OpenSlot != slot) {
        session.elements.visit.Clear();
        return;
    }
    session.screens.ForEachLoaded([&session](const ScreenModel& screen) { NoteScreenGoing(session, screen); });
    NoteHydrographsHeld(session);
    session.elements.visit.closed = true;
}

// Asks the store questions of the element the writer stored in `slot` from `held` (`unread`: the
// records its reading never took): whether it is stored. A record of the held block that the
// screens did not take up would be gone without a word: the user decides whether the element is
// stored without it. A block written back as it was has lost nothing. Values the block held or the
// user typed, and choices the user made, that the store leaves out are asked about first, even
// where the block comes back as it was (a value typed on a screen whose records the element does
// not write, a type chosen alone).
bool AskToStore(Session& session, int slot, int kind, std::string_view held, std::string_view unread, bool asItWas) {
    ElementStore& elements = session.elements;
    const std::string& stored = elements.ElementText[static_cast<std::size_t>(slot)];
    const bool check = !asItWas || !elements.visit.Empty();
    // The one pairing both questions go by; a structure's materials go by the number the material
    // store knows each was read as, and the rows the user took out are the user's own.
    const ElementRecordKeys keys(kind == kStructure ? std::optional(MaterialRecordKeys(&session.materials)) : std::nullopt,
                                 &elements.visit);
    std::optional<StorePairing> pairing;
    if (check) pairing.emplace(held, unread, stored, &keys);
    // The element is named by the ID its screens hold: a new one by the ID just typed.
    const std::string& id = elements.ElementID[static_cast<std::size_t>(slot)];
    const RecordsQuestion records =
        RecordsGone(kind, id, held, asItWas ? std::vector<std::string_view>() : pairing->Lost(),
                    asItWas ? std::vector<std::string>() : elements.RecordsCut, elements.RowsLeftOut);
    elements.RecordsCut.clear();
    elements.RowsLeftOut.clear();
    std::vector<ValueLeftOut> values;
    if (check) values = ValuesLeftOutByStore(session, slot, kind, held, stored, *pairing, records.records);
    elements.visit.Clear();
    // What screens the user never saw put in is asked about first: Yes is the user's word for them.
    std::vector<ValueLeftOut> putIn;
    for (auto v = values.begin(); v != values.end();)
        if (v->putIn) {
            putIn.push_back(std::move(*v));
            v = values.erase(v);
        } else {
            ++v;
        }
    return (putIn.empty() || session.messages().Show(kLostRecordTitle, PutInValuesQuestion(kind, id, putIn),
                                                     MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes) &&
           (values.empty() ||
            session.messages().Show(kLostRecordTitle, LeftOutValuesQuestion(kind, id, values), MessageIcon::Question,
                                    MessageButtons::YesNo) == MessageAnswer::Yes) &&
           (records.text.empty() ||
            session.messages().ShowWithRecords(kLostRecordTitle, records.text, records.records, MessageIcon::Question,
                                               MessageButtons::YesNo) == MessageAnswer::Yes);
}

// The element goes back into its slot as it was held: where the edits on its screens were all
// that had changed the file since it was saved or opened, the file is again without a change.
void UnmarkEditsThatChangedNothing(Session& session, int slot) {
    const ElementStore& elements = session.elements;
    ChangeFlag& changed = session.project.DataChanged;
    if (elements.EditsAloneChanged && elements.OpenSlot == slot && changed.Marks() == elements.MarksBeforeEdits &&
        FileApartFromScreens(session) == elements.FileBeforeEdits)
        changed = false;
}

// No to a store question: the element keeps its text and ID as they were held.
void KeepAsHeld(Session& session, int slot, std::string& heldText, std::string& heldId) {
    session.elements.ElementText[static_cast<std::size_t>(slot)] = std::move(heldText);
    session.elements.ElementID[static_cast<std::size_t>(slot)] = std::move(heldId);
    // Nor does the data format chosen on its crest screen stay in the run type ("B" or "C"): the
    // other elements are read and written with the one the element was opened under.
    std::string& letter = session.job.RunTypeLetter;
    const std::string& opened = session.elements.OpenRunTypeLetter;
    if (session.elements.OpenSlot == slot && (letter == "B" || letter == "C") && (opened == "B" || opened == "C"))
        letter = opened;
    // The edits thrown away were all that had changed the file since it was saved or opened.
    UnmarkEditsThatChangedNothing(session, slot);
}

// Labels the schematic icon with the kind's name and the element's ID, in the room of the
// tooltip it replaces.
void LabelIcon(Session& session, int slot, int kind) {
    const int icon = session.network.CurrIndex;
    if (icon < 1 || icon > kMaxElements) return;
    std::string& tooltip = session.network.Node(icon).tooltip;
    tooltip = ElementTypeName(kind);
    tooltip += " : ";
    tooltip += session.elements.ElementID[static_cast<std::size_t>(slot)];
}

}  // namespace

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
    WalkOnToTheEnd(session, slot, kind);
    NoteTheScreensGoing(session, slot);
    // The screens of an element whose reading stopped are stored as they stand, and the records
    // never read are asked about as they stood.
    const std::string unread = std::move(session.elements.UnreadRecords);
    session.elements.UnreadRecords.clear();
    handlers.writer(session, slot);
    const std::string& stored = session.elements.ElementText[s];
    const bool asItWas = stored == heldText;
    if (!AskToStore(session, slot, kind, heldText, unread, asItWas)) {
        KeepAsHeld(session, slot, heldText, heldId);
    } else if (!asItWas && !SameLines(stored, heldText)) {
        // A block stored otherwise than it was held is a change of the file, whether the user
        // typed it or only answered the question: the file on disk no longer holds it, and a
        // check, a build or leaving the file must offer to save it. Blanks the writer pads a
        // record with are no change.
        session.project.DataChanged = true;
    } else if (asItWas && session.elements.ElementID[s] == heldId) {
        // Edits that leave the element as it was (a box ticked and unticked again) change nothing
        // of the file.
        UnmarkEditsThatChangedNothing(session, slot);
    }
    session.elements.ForgetEditsAlone();
    session.elements.OpenSlot = 0;
    session.elements.OpenSerial = 0;
    LabelIcon(session, slot, kind);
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
