// The model side of a data-entry screen: what its controls hold, its load and activation
// rules, its key filters and field checks, its Enter chain, its navigation targets and how it
// answers a close request. One view (in the Qt layer) shows a model; writers and readers read
// and fill models without any window.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "elements/ElementStore.h"
#include "screens/Control.h"
#include "screens/GridModel.h"

namespace korva {

class Session;
class GridCellEditing;
class HeldCells;

// What a screen does with a close request while the program is not unloading it.
enum class CloseClass {
    Refuse,             // the close is cancelled
    RefuseAndPrevious,  // cancelled, then Previous runs
    StoreAndReturn,     // the element is stored and the schematic shown; the screen closes
    RefuseAndShow,      // cancelled, a fixed screen is shown and this one hidden
};

// Where Next, Previous or a close leads.
struct NavTarget {
    enum class Kind { None, Screen, Store };
    Kind kind = Kind::None;
    std::string screen;  // form name for Kind::Screen ("frmTopoModel" is the schematic)

    static NavTarget Nothing() { return {}; }
    static NavTarget Show(std::string form) { return {Kind::Screen, std::move(form)}; }
    static NavTarget StoreElement() { return {Kind::Store, {}}; }
    bool operator==(const NavTarget&) const = default;
};

// How a screen is left: its Next, Previous or Home ("&Schematic") button, its close box, or
// the GoTo menu. WalkOn is no way of the user's: the element is stored from a screen at or
// before this one, and each screen Next would still lead to works out what its Next works out,
// with none of Next's checks or messages (StoreOpenElement, UpdateElementRecords).
enum class LeaveBy { Next, Previous, Home, Close, GoTo, WalkOn };

// How a text box takes keys, is checked when left, and where Enter moves the focus.
// The field check: the exact message when the value breaks the box's rule.
using FieldCheck = std::function<std::optional<std::string>(double value, const std::string& text)>;

// A check that refuses the values for which `refused` holds, with `message`.
FieldCheck RefuseWhen(std::function<bool(double)> refused, std::string message);
// The same for a test without state and a message of the program's own text: the check holds
// both without an allocation.
FieldCheck RefuseWhen(bool (*refused)(double), const char* message);

struct FieldRule {
    // A rule whose Enter moves along `chain`, with `check` when the box is left (none: every
    // value passes).
    static FieldRule Chain(std::initializer_list<std::string_view> chain, FieldCheck check = nullptr);
    static FieldRule Chain(std::vector<std::string> chain, FieldCheck check = nullptr);

    KeyFilter keys = KeyFilter::Numeric();
    FieldCheck check;
    bool checkEmpty = false;   // an empty box is checked too (its value reads 0)
    bool emptyOnFail = true;   // a refused value is removed from the box
    std::string title = "Data Check";
    std::vector<std::string> enterChain;  // successors, the first focusable one is taken
    bool enterDirect = false;             // Enter moves on at once, without check or flag
    bool enterSetsChanged = false;        // Enter itself marks the data changed
    int selectOnFocus = -1;               // characters selected on focus, -1 for all
};

struct KeyOutcome {
    bool accepted = false;   // the key goes into the box
    bool beep = false;       // refused: the key is dropped with a beep
    bool runLeave = false;   // Enter: run the box's leave check now
    std::string focus;       // move the focus here ("" stays)
};

struct LeaveOutcome {
    std::string message;  // a refused value's message ("" when it passed)
    std::string title;
    std::string focus;    // the Enter move ("" stays)
    bool failed() const { return !message.empty(); }
};

// A message of the checker about a field of a screen, as the message file gives it: the code,
// the checker's screen number, the row (from 1), the field number and the value the message
// names (its text as the error table shows it, "" when the message has none).
struct CheckerField {
    int code = 0;
    int screen = 0;
    int row = 0;
    int field = 0;
    std::string value;
};

// Whether a box's text is the value a checker message names: the number as the checker writes
// it (single precision, three decimals), an empty box read as 0.
bool IsMessageValue(std::string_view text, std::string_view value);

// What a check found wrong with a point of a row of points: a value below the one before it, not
// above it, or 0 or less.
enum class PointFault { Decreasing, NotIncreasing, NotPositive };

// The point (from 1) of a grid of points, one per column (stations or distances in its first
// row, elevations in its second), that a message about its row `line` names by its value: the
// first whose value in that row holds the message's value and shows the fault; 1 when none does.
int PointAtFault(const GridModel& grid, const CheckerField& fault, int line, PointFault found);

// Where the field of such a message lies on a screen: the controls that may hold it in order
// (the first that can take the focus, once its page is in front, is meant) and, for a grid,
// the cell (grid row and column, the fixed ones counted; 0 leaves it to CellAtFault).
struct FieldPlace {
    std::vector<std::string> controls;
    int gridRow = 0;
    int gridCol = 0;
};

// The bytes of a name shorter than eight bytes as one number, every byte in it (two overlapping
// loads, or three bytes), so that a short name takes no loop and no call.
[[gnu::always_inline]] inline std::uint64_t ShortNameBytes(const char* p, std::size_t n) {
    if (n >= 4) {
        std::uint32_t head = 0;
        std::uint32_t tail = 0;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        return head | (static_cast<std::uint64_t>(tail) << 32);
    }
    if (n == 0) return 0;
    return static_cast<unsigned char>(p[0]) |
           (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
           (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16);
}

// The bytes of a name as two words: its first and last eight, or for a name shorter than eight
// bytes all of them in the first. With its length they are a name of up to sixteen bytes.
struct NameWords {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
};
[[gnu::always_inline]] inline NameWords WordsOfName(std::string_view name) {
    NameWords words;
    const std::size_t n = name.size();
    if (n >= 8) {
        std::memcpy(&words.head, name.data(), 8);
        std::memcpy(&words.tail, name.data() + n - 8, 8);
    } else {
        words.head = ShortNameBytes(name.data(), n);
    }
    return words;
}

// A hash of a control or form name for the lookup tables of screens, from its words and length.
// The names are short and differ mostly at their ends ("txtComments(3)"): their length and
// first and last eight bytes mixed do, at a fraction of the cost of hashing every byte.
[[gnu::always_inline]] inline std::size_t HashWords(const NameWords& words, std::size_t n) {
    // A multiplication carries a difference only to higher bits, and names that differ in one
    // character ("txtComments(3)", "txtComments(4)") differ in high bits of a load: the high
    // half is folded down before and after the multiplication, so that the low bits a table
    // takes its slot from differ too.
    std::uint64_t h = words.head ^ (words.tail * 0x9E3779B97F4A7C15ull) ^ n;
    h = (h ^ (h >> 32)) * 0xFF51AFD7ED558CCDull;
    return static_cast<std::size_t>(h ^ (h >> 32));
}
[[gnu::always_inline]] inline std::size_t HashName(std::string_view name) {
    return HashWords(WordsOfName(name), name.size());
}

// Whether two names are the same, the length compared first and a name of up to sixteen bytes
// compared in two loads of each.
[[gnu::always_inline]] inline bool SameName(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
    const NameWords x = WordsOfName(a);
    const NameWords y = WordsOfName(b);
    return ((x.head ^ y.head) | (x.tail ^ y.tail)) == 0;
}

// An option whose boxes the records write into the same field as those of the other options of
// its group (percent clay or a detachment rate; a time of concentration, or a watershed length
// with its slope): the option and its boxes.
struct FieldSharingOption {
    std::string option;
    std::vector<std::string> boxes;
};

class ScreenModel {
  public:
    explicit ScreenModel(Session& session) : session_(session) {}
    virtual ~ScreenModel() = default;
    ScreenModel(const ScreenModel&) = delete;
    ScreenModel& operator=(const ScreenModel&) = delete;

    // Identity.
    virtual const char* FormName() const = 0;
    virtual std::string_view Caption() const = 0;
    virtual int GoToNumber() const { return 0; }
    virtual std::string HelpTopic() const { return {}; }
    virtual CloseClass Closing() const { return CloseClass::Refuse; }
    // The screen a close of class RefuseAndShow shows.
    virtual std::string CloseShowTarget() const { return {}; }
    // The loaded flag this screen sets when it loads, or nullptr.
    virtual bool* LoadedFlag() { return nullptr; }

    // Runs the load rules once, when the store creates the screen: design-time values,
    // layout, loaded flag, GoTo registration.
    void RunLoad();
    // The store keeps a screen it loads again and again: it keeps the state the constructor
    // left (KeepStartState, as it creates the screen) and puts it back before each later load
    // (Reset): the controls, rules, grids and the screen's own members, so that a screen
    // loaded again is the screen as it was built.
    void KeepStartState();
    bool HasStartState() const { return start_ != nullptr; }
    void Reset();
    // Runs the activation rules each time the screen becomes the active window; returns the
    // control that gets the focus ("" for none).
    std::string Activate();

    // Navigation: the targets of Next and Previous, and the steps a screen takes before it is
    // left (false keeps the user on the screen).
    virtual NavTarget NextTarget() const { return NavTarget::Nothing(); }
    virtual NavTarget PreviousTarget() const { return NavTarget::Nothing(); }
    // The Home button: on an element screen it stores the element and shows the schematic.
    virtual NavTarget HomeTarget() const { return NavTarget::StoreElement(); }
    // The button Enter presses wherever the focus is (except on another button), and the one
    // Esc presses; "" for none.
    virtual std::string DefaultButton() const { return {}; }
    virtual std::string CancelButton() const { return {}; }
    // Leaving the screen, whichever way: first the checks of that way (LeaveChecks; the store's
    // walk runs none), then the screen's one leaving step (LeaveStep), the same for every way, then
    // the move Next makes on toward the screen after it (MoveOn) or Previous back (MoveBack).
    // False keeps the user on the screen; on the store's walk it ends the walk, where Next could
    // not go on without the user.
    bool BeforeLeave(LeaveBy by);

    // Controls.
    Control& Add(Control control);
    Control& Add(const ControlSpec& spec);
    // Looked up by a name as it stands (a literal makes no string). Inline, so that the hash of
    // a name given as a literal is worked out as the program is built: the screens and the
    // record readers and writers look their controls up by name at every step.
    Control* Find(std::string_view name) {
        const IndexSlot* slot = Lookup(name);
        if (!slot) return nullptr;
        Touch(slot->Position(), kChangedAll);
        return slot->control;
    }
    const Control* Find(std::string_view name) const {
        const IndexSlot* slot = Lookup(name);
        return slot ? slot->control : nullptr;
    }
    Control& At(std::string_view name) {
        if (Control* c = Find(name)) return *c;
        NoControl(name);
    }
    const Control& At(std::string_view name) const {
        if (const Control* c = Find(name)) return *c;
        NoControl(name);
    }
    const ControlList& Controls() const { return controls_; }
    const std::string& Text(std::string_view name) const { return At(name).text; }
    bool Value(std::string_view name) const { return At(name).value; }
    bool Visible(std::string_view name) const { return At(name).visible; }

    // Shows or hides a control, enables or disables it. A control left as it is is not handed
    // out for change: the layouts every load runs leave most controls as they are, and a reset
    // has nothing of those to put back.
    void SetVisible(std::string_view name, bool visible) {
        const IndexSlot& slot = Slot(name);
        if (slot.control->visible == visible) return;
        Touch(slot.Position(), kChangedVisible);
        slot.control->visible = visible;
    }
    void SetEnabled(std::string_view name, bool enabled) {
        const IndexSlot& slot = Slot(name);
        if (slot.control->enabled == enabled) return;
        Touch(slot.Position(), kChangedEnabled);
        slot.control->enabled = enabled;
    }

    // Empties the lines of the comment block `name` from the last up, so that no line below is
    // pulled up into an emptied one; a line that is empty already is left as it is, which is
    // what emptying it again would leave.
    void EmptyCommentBlock(std::string_view name);
    // The lines of the block of comment lines the box is one of, in order; none for another box.
    std::vector<std::string> CommentLinesBeside(std::string_view box) const;

    // Grids of the screen, by name.
    GridModel& AddGrid(const std::string& name, GridModel grid);
    GridModel* FindGrid(std::string_view name);
    const GridModel* FindGrid(std::string_view name) const;
    GridModel& Grid(std::string_view name);
    const GridModel& Grid(std::string_view name) const;
    const std::map<std::string, GridModel, std::less<>>& Grids() const { return grids_; }

    // Programmatic changes, as a record reader or another screen makes them: the change
    // handlers run (layout, comment lines), the data are not marked changed. The handlers are
    // given the control's own name, so that a name given as a literal makes no string.
    void SetText(std::string_view name, std::string text);
    void Select(std::string_view optionName);
    void SetCheck(std::string_view name, bool checked);
    void SetListIndex(std::string_view name, int index);

    // User input through a view: every change marks the data changed.
    KeyOutcome KeyPress(const std::string& name, char key);
    // A user edit of a box's text; returns where the focus goes ("" stays).
    std::string TextEdited(const std::string& name, const std::string& text);
    LeaveOutcome Leave(const std::string& name);
    // Click on an option button or a check box; returns where the focus goes ("" stays).
    std::string Click(const std::string& name);
    // Enter on an option button, check box or list: where the focus goes (its successor in the
    // Enter chain, unless the screen moves it otherwise).
    virtual std::string EnterOn(const std::string& name);
    void UserSelectItem(const std::string& name, int index);
    // Marks the data changed by the user's input on this screen (a grid's edits through its
    // view too). The edits on a screen of the open element go with the element when its store
    // keeps it as it was (MarkOpenElementEdited).
    void MarkChanged();

    const FieldRule* RuleOf(std::string_view name) const;
    // The first focusable successor in a box's Enter chain.
    std::string EnterSuccessor(const std::string& name) const;
    // Visible and enabled, with every frame around it.
    bool CanFocus(std::string_view name) const;
    // Visible with every frame (and tab page) around it: in the user's sight while the screen is
    // shown, enabled or not.
    bool Shown(std::string_view name) const;

    // The user edited a table of the screen through its view (keys, paste, the row and cell
    // commands): the data are marked changed, and the table's values are the user's own.
    void TableEdited(const std::string& grid);
    // An action of the user's own through a dialog or a button of the screen (a lookup's OK, a
    // file opened or imported into a table, a conversion) runs `put`, which fills boxes with the
    // program's setters and says whether it put anything: the data are then marked changed, and
    // each box of the screen whose text it changed is the user's, as a box typed into is. A table
    // it fills is noted by TableEdited (or, for a table whose cells are followed, NoteTableEdits).
    void PutByUser(const std::function<bool()>& put);
    // The table's own Insert Row and Delete Row at its current cell, as its Edit menu runs them
    // (`editing` is the table's cell editing): the table is edited, its followed cells follow the
    // command (HeldCells), and the held row or point deleted is the user's own, as it was read.
    // Whether the table changed.
    bool InsertTableRow(const std::string& grid, const GridCellEditing& editing);
    bool DeleteTableRow(const std::string& grid, const GridCellEditing& editing);
    // Its Insert Cell and Delete Cell, which shift the values after the current cell as the table
    // shifts them (down its column, or on in reading order): a value deleted is the user's own.
    bool InsertTableCell(const std::string& grid, const GridCellEditing& editing);
    bool DeleteTableCell(const std::string& grid, const GridCellEditing& editing);
    // The cell editing of a table that shows the rows or points of its records in their order, as
    // the reading puts them there; none for a table of another layout (the hydrograph's table of
    // variable increments), whose cells are not followed.
    virtual const GridCellEditing* CellEditingOf(std::string_view /*grid*/) const { return nullptr; }
    // The records a table of the screen is written to: their keyword, and which table of that
    // keyword where a block holds several (the number columns 11-20 of its head give, as the block
    // held it: a material's as it was read, a hydrograph's); none for a table no record holds.
    struct TableRecords {
        std::string keyword;
        std::string item;
    };
    virtual TableRecords RecordsOfTable(std::string_view grid) const;

    // How the store question names a text box: the caption the screen shows beside it (the
    // label, option or check box before it in its frame), else the title of its frame. A screen
    // whose boxes stand otherwise says so.
    virtual std::string BoxCaption(std::string_view box) const;
    // How it names a cell of a table (row and column as the table counts them, its fixed ones
    // included): by the table's headings where it has them.
    virtual std::string CellCaption(std::string_view grid, int row, int col) const;
    // A value named by its row's caption and the heading it stands under, as a cell of a table
    // is: "Manning's n, Natural Ground:" (a colon that ends either part goes to the end).
    static std::string RowAndHeading(std::string_view row, std::string_view heading);

    // Why the element's store would leave out what some of the screen's boxes (or options) hold,
    // where the screen knows, as the store question says it (`"<option>" is chosen on the
    // "<screen>" screen`): by box name into `reasons`. Only a value the store does leave out is
    // named with it.
    virtual void ExplainLeftOut(std::map<std::string, std::string>& /*reasons*/) const {}
    // Whether a box shows a value of the whole job (one every element's records share), which no
    // element's store leaves out of its own.
    virtual bool ShowsJobValue(std::string_view /*box*/) const { return false; }
    // Whether an option is a unit the records do not keep: what its boxes hold is stored converted
    // into another unit, and reads back in that one (the choice is not left out with a value).
    virtual bool StoresConverted(std::string_view /*option*/) const { return false; }
    // Whether the screen shows one item of a list the element keeps elsewhere (one material,
    // one hydrograph) in boxes that show the next item once the user moves on: its boxes tell
    // nothing of what the element holds, which the store looks for in the list itself.
    virtual bool ShowsOneOfMany() const { return false; }
    // The options of the screen whose boxes share one field of the records with the boxes of the
    // other options of their group. Choosing one hides the others' boxes, which keep their texts
    // though the store writes only the chosen option's: what they hold goes, or is read back as a
    // value of the option chosen.
    virtual std::vector<FieldSharingOption> OptionsSharingAField() const { return {}; }
    // What the records write before the value of a box, where the box shows it without (a fill's
    // detachment rate, after a minus sign).
    virtual std::string_view WrittenBefore(std::string_view /*box*/) const { return {}; }

    // Gives the controls and tables of this screen the values those of the same names hold on
    // `other`, a screen of the same form, without running any rule: a screen of another session
    // made to read as this one.
    void TakeValuesOf(const ScreenModel& other);

    // Makes a control reachable before the focus is sent to it from outside the screen's own
    // rules (the error table's walk to a field at fault): a tabbed screen brings forward the
    // page that holds it. Changes no value.
    virtual void RevealControl(const std::string& /*name*/) {}
    // The cell of grid `grid` that a message's row names (from 1): the table's row in its first
    // data column, the last row for a row beyond it; false when the screen has no such grid or
    // the row names none.
    virtual bool CellAtFault(const std::string& grid, int row, int& r, int& c) const;
    // Where the field of a checker message lies on this screen; no control for a field that the
    // screen does not place. A screen may bring forward what shows the message's row (the
    // material of a material row) and changes no value.
    virtual FieldPlace FieldAtFault(const CheckerField& /*fault*/) { return {}; }
    // The form of another screen of the element that holds the field of a message naming this
    // screen (the fill screen for a material row about a fill); "" when this screen holds it.
    virtual std::string FormAtFault(const CheckerField& /*fault*/) const { return {}; }

    bool enterPressed = false;

    Session& session() { return session_; }
    const Session& session() const { return session_; }

  protected:
    // The checks a way of leaving runs before the screen is left, with their messages: Next's, and
    // on the other ways those that keep the user on a table whose values the records would leave
    // out. False keeps the user on the screen.
    virtual bool LeaveChecks(LeaveBy) { return true; }
    // What every way out works out before the screen is left, as Next works it out (the design
    // storm, the facts of a table, the values of the slot on show, a material shown): false where
    // the screen cannot be left as it stands.
    virtual bool LeaveStep() { return true; }
    // Next's move on toward the screen after this one (the hydrograph slot it shows next); `walking`
    // for the store's walk, which shows no message. False where Next cannot go on.
    virtual bool MoveOn(bool /*walking*/) { return true; }
    // Previous's move back (and a close box's that runs Previous).
    virtual void MoveBack(LeaveBy) {}

  public:
    // Where the user made a choice on the screen that the element's block cannot hold (a raintable
    // chosen with none entered, entered hydrographs chosen with none that the records would read
    // back as the rainfall), the store's walk takes it back before it leaves the screen: the screen
    // chooses what the block read back shows, as a program's change, and says what it took back.
    // False where the block holds the choice the screen shows.
    virtual bool TakeBackChoiceNotHeld(ChoiceTakenBack& /*taken*/) { return false; }
    // Whether the option stands chosen by the user's own choice on its group in this visit of the
    // element (it did not stand chosen before the user's first choice there).
    bool ChosenByTheUser(std::string_view option) const;

  protected:
    // A page of a table was brought forward (the screen shown, another material shown): where the
    // element's visit first shows it, its cells are followed from here on; where it shows it again,
    // they are followed on from where they were left.
    void TableShown(const std::string& grid);
    // The user replaced cells of a table by a command of the screen's own (a file opened into it, a
    // conversion of its layout): each cell changed is the user's.
    void NoteTableEdits(const std::string& grid);
    // The user answered a question the screen asked (a dialog of its own), and the answer emptied
    // `cells` (row, column) of a table before the user's eyes: an action of the user's, whose
    // values the element's store does not ask about again.
    void CellsEmptiedByAnswer(const std::string& grid, const std::vector<std::pair<int, int>>& cells);
    // Gives the members a screen adds to the model the values its constructor gave them; a
    // screen with members of its own overrides it (and calls its base's).
    virtual void ResetMembers() {}
    // Sets the field rules a screen has as it is built (SetRule, SetEnterChain). They are made
    // when a rule is first asked for, not by the constructor: the readers and writers that fill
    // a screen never ask for one, and a screen is built in every session. A screen that has such
    // rules overrides it (and calls its base's); a rule set anywhere else comes before them.
    virtual void DefineRules();
    // Load rules and layout; called once by RunLoad before the flag is set.
    virtual void OnLoad() {}
    // Layout re-applied on activation; returns the control that gets the focus.
    virtual std::string OnActivate() { return {}; }
    // Whether a user's action through a view is under way (the change handlers run for it, not
    // for a reader's or another screen's change).
    bool UserActing() const { return actionDepth_ > 0; }
    // A control's text changed (by the user or the program).
    virtual std::string OnTextChanged(const std::string& /*name*/) { return {}; }
    // The user edited a box's text (after its change rules ran).
    virtual void OnTyped(const std::string& /*name*/) {}
    // An option or check box changed (by a click or the program).
    virtual void OnClick(const std::string& /*name*/) {}
    virtual void OnListChanged(const std::string& /*name*/) {}
    // A box was left and its check passed (or it has none).
    virtual void OnLeft(const std::string& /*name*/) {}

    // Sets a rule: in DefineRules one of the rules the screen is built with, anywhere else a rule
    // that takes the place of that name's (until the next reset, after the constructor).
    void SetRule(std::string_view name, FieldRule rule);
    // A rule that only chains Enter: the first focusable of `chain` takes the focus.
    void SetEnterChain(std::string_view name, std::initializer_list<std::string_view> chain);
    void SetEnterChain(std::string_view name, std::vector<std::string> chain);
    // The standard button row; a screen removes what it does not have.
    void AddButtonRow(bool withPlot = false);
    // A block of comment lines name(0)..name(count-1): each passes the focus on at 60
    // characters and pulls the next line up when emptied; Enter moves to the next line and
    // from the last one to `afterLast`.
    void AddCommentBlock(const std::string& name, int count,
                         std::initializer_list<std::string_view> afterLast, bool enterSetsChanged);
    // The ID box and comment lines of a junction or reach information screen: labels, an ID box
    // that takes every key and moves to the first comment line on Enter, the comment block, the
    // button row. Enter in these screens never marks the data changed.
    void AddIdAndComments(const std::string& idName, const std::string& idLabel,
                          const std::string& idCaption, int idLength, int commentLines);
    // The comment-line rule for a change of line `name`; returns the focus move.
    std::string CommentLineChanged(const std::string& name);

    // The place of the cell of grid `grid` at data row `row` and data column `col` (from 1), or
    // the nearest data cell when the grid has no such cell.
    FieldPlace GridCell(const std::string& grid, int row, int col) const;
    // Where a click moves the focus: an OnClick that asks for a move sets it; the user's click
    // returns it (a program's selection moves no focus).
    std::string clickFocus;
    // Where the focus goes after a refused value (a check may set it; the pending Enter move is
    // then dropped); "" keeps it where the user put it.
    std::string failFocus;

  private:
    Session& session_;
    ControlList controls_;
    // Per control, what of it may have changed since the screen was built or last reset: only
    // a control handed out for change (or changed by the model itself) is put back by Reset, and
    // of a control the model changed itself only what it changed (the readers set the texts of
    // many boxes and show or hide many controls; a reset need not compare the rest of them).
    // A control handed out by Find or At may have changed in anything.
    enum : unsigned char {
        kChangedText = 1,
        kChangedCaption = 2,
        kChangedVisible = 4,
        kChangedEnabled = 8,
        kChangedValue = 16,
        kChangedListIndex = 32,
        kChangedAll = 0xFF,
    };
    std::vector<unsigned char> touched_;
    // The positions of the constructor's controls touched since the start was kept or last put
    // back, so that Reset passes over those only.
    std::vector<std::uint32_t> touchedList_;
    // The positions of the option buttons among the controls, in order (a control added as an
    // option stays listed; Select checks the kind), so that selecting one passes over them only.
    std::vector<std::size_t> options_;
    // The controls by name: an open-addressed table of positions in controls_ (each with its
    // name's hash and length, and the words of its bytes), so that a lookup makes no string and
    // adding a control allocates nothing of its own. The names are the controls' own, which
    // never change once added.
    struct IndexSlot {
        // The name's hash (the low 32 bits), its length (the next 8, 255 for any longer) and the
        // control's position (the high 24).
        std::uint64_t key = 0;
        NameWords words;             // with the length, the name itself up to sixteen bytes
        Control* control = nullptr;  // the control there (the list keeps its controls in place); none for an empty slot
        std::uint32_t Hash() const { return static_cast<std::uint32_t>(key); }
        std::size_t Position() const { return static_cast<std::size_t>(key >> 40); }
    };
    static std::uint64_t NameKey(std::uint32_t hash, std::size_t size) {
        return hash | (static_cast<std::uint64_t>(size < 255 ? size : 255) << 32);
    }
    std::vector<IndexSlot> index_;
    // The slot of the control of that name, or nullptr when there is none. The name's hash and
    // words are worked out where the lookup is written (for a literal, as the program is built):
    // a name of up to sixteen bytes is then found by comparing them with a slot's, without
    // reading the control's own name.
    [[gnu::always_inline]] const IndexSlot* Lookup(std::string_view name) const {
        const NameWords words = WordsOfName(name);
        const auto hash = static_cast<std::uint32_t>(HashWords(words, name.size()));
        if (name.size() > 16) return LookupLongName(name, hash);
        return LookupShortName(NameKey(hash, name.size()), words.head, words.tail);
    }
    const IndexSlot* LookupShortName(std::uint64_t key, std::uint64_t head, std::uint64_t tail) const;
    const IndexSlot* LookupLongName(std::string_view name, std::uint32_t hash) const;
    // The slot of a control of that name and hash, at `position`.
    static IndexSlot MakeSlot(std::string_view name, std::uint32_t hash, std::size_t position, Control* control) {
        return {NameKey(hash, name.size()) | (static_cast<std::uint64_t>(position) << 40), WordsOfName(name), control};
    }
    // Throws for a name the screen has no control of.
    [[noreturn]] void NoControl(std::string_view name) const;
    // The slot of the control of that name, without handing the control out for change; throws
    // when there is none. The caller touches the control before it changes it.
    [[gnu::always_inline]] const IndexSlot& Slot(std::string_view name) const {
        const IndexSlot* slot = Lookup(name);
        if (!slot) NoControl(name);
        return *slot;
    }
    // The control's position, or controls_.size() when there is none of that name.
    std::size_t IndexOf(std::string_view name) const;
    // Enters the control at `position` in the table, which has room for it.
    void IndexControl(std::size_t position);
    // Makes the table of positions large enough for `count` controls.
    void MakeIndexRoom(std::size_t count);
    // Notes a control about to be added at the end: untouched since the start was kept (none
    // is kept yet, or it is new), and listed among the options when it is one.
    void NoteAdded(ControlKind kind);
    void RebuildIndex();
    // The rules by name, in the order their names were first given one. A rule is never taken
    // out of the list: a rule that a reset takes away is marked absent, so that every rule stays
    // where it is. A screen has a few dozen rules, looked up by the view's keys and leaves.
    struct RuleEntry {
        std::uint32_t hash = 0;
        bool present = true;        // the screen has this rule
        bool startPresent = false;  // it had one of this name when its start was kept
        bool changed = false;       // set since the start was kept or last put back
        std::string name;
        FieldRule rule;
        // The rule of the start, kept when a rule of the name is first set after it.
        std::unique_ptr<FieldRule> start;
    };
    BlockList<RuleEntry, 16> rules_;
    // The place of the entry of that name, present or not; rules_.size() when there is none.
    std::size_t FindRule(std::string_view name, std::uint32_t hash) const;
    // The rules DefineRules gives, made when a rule is first asked for; a rule of rules_ of the
    // same name comes before its.
    struct DefinedRule {
        std::uint32_t hash = 0;
        std::string name;
        FieldRule rule;
    };
    BlockList<DefinedRule, 16> definedRules_;
    // The place of the defined rule of that name; definedRules_.size() when there is none.
    std::size_t FindDefinedRule(std::string_view name, std::uint32_t hash) const;
    bool rulesDefined_ = false;
    bool definingRules_ = false;
    // Runs DefineRules once.
    void DefineRulesOnce();
    std::map<std::string, GridModel, std::less<>> grids_;
    struct CommentBlock {
        std::string name;
        int count = 0;
        // For the rules of its lines: where Enter goes from the last line, whether Enter marks
        // the data changed, and the ID box whose Enter goes to the first line ("" for none).
        std::vector<std::string> afterLast;
        bool enterSetsChanged = false;
        std::string idBox;
        // The label beside the ID box, which the comment lines' label stands between in the
        // screen's order.
        std::string idLabel;
        // The positions of its lines among the controls, line by line.
        std::vector<std::uint32_t> lines;
    };
    std::vector<CommentBlock> commentBlocks_;
    // The comment-line rule for a change of line k of `block`.
    std::string CommentLineChanged(const CommentBlock& block, int k);
    int changeDepth_ = 0;
    // A user's action (a box typed into or left, an option or check box clicked, an item of a
    // list chosen) on a screen of the element that is open: what it changes of the screen's other
    // boxes is noted for the store question (ElementVisit). The boxes as they stood before it, the
    // outermost action only.
    struct BoxBefore {
        const Control* control = nullptr;
        bool shown = false;
        bool enabled = false;
        std::string text;
    };
    std::vector<BoxBefore> boxesBefore_;
    int actionDepth_ = 0;
    // The boxes the user's choices on one option group (or one check box) emptied, each with what
    // it held before the first of them, and how the group stood before the first: a choice that
    // puts the group back as it stood gives them back.
    struct EmptiedByChoices {
        std::vector<std::pair<std::string, bool>> start;
        std::vector<std::pair<std::string, std::string>> texts;
    };
    std::vector<EmptiedByChoices> emptiedByChoices_;
    // The entry of the group of the option or check box `c`, made with how the group stands now
    // where there is none.
    EmptiedByChoices& EmptiedByChoicesOf(const Control& c);
    // After a choice with `c`: notes the boxes it emptied (`before`: the boxes that held a text
    // before it, by their places among the controls, with that text), and gives back what the
    // group's choices emptied where it puts the group back as it stood before the first.
    void AfterChoice(const Control& c, const std::vector<std::pair<std::size_t, std::string>>& before);
    // A box of this screen that an action of the user's on another screen gives a value (a value
    // typed there and mirrored here) is the user's, as one typed into is.
    void NoteGivenFromAnotherScreen(const Control& c);
    bool InElementVisit() const;
    void BeginAction();
    // `own`: the box the user typed into or left (nullptr for a choice); `allOwn`: every box the
    // action changed is the user's (PutByUser).
    void EndAction(const Control* own, bool allOwn = false);
    // Notes the choice the action in progress makes with control `c`.
    void NoteChoice(const Control& c, std::string phrase);
    // Notes how the control (an option: every option of its group) stood before the user's first
    // choice on it.
    void NoteChoiceStart(const Control& c);
    // Notes how the boxes, lists and tables of the screen that hold a value stand before the
    // user's eyes (ElementVisit::seen).
    void NoteSeen() const;
    // The cells of the table followed for the element's visit (the page shown), none where they are
    // not followed; with `start`, followed from here on where they were not yet.
    HeldCells* HeldCellsOf(std::string_view grid, bool start = false);
    // Runs a row or cell command of the table at its current cell, its cells following it (a held
    // cell a command deletes is the user's own), and notes the table edited.
    bool RunTableCommand(const std::string& grid, const GridCellEditing& editing,
                         bool (GridCellEditing::*command)(GridModel&) const, bool deleting, bool row);
    LeaveOutcome LeaveBox(const std::string& name, Control& c);
    // Visible (and with `enabled`, enabled) with every frame around it.
    bool Reachable(std::string_view name, bool enabled) const;
    // What the constructor left, for Reset. A control's first value is kept only when the
    // control is first handed out for change, and the rules only when one is first set again, so
    // that keeping a screen costs little more than what its loads change. The screens of a type
    // share the first values their constructor leaves in every session (TypeStart in
    // ScreenModel.cpp): a screen takes a shared value only when its own is equal to it, and
    // keeps a copy of its own otherwise.
    struct TypeStart;
    // The shared start of the screens of this one's type.
    static TypeStart& StartOfType(const ScreenModel& screen);
    struct StartState {
        std::size_t controlCount = 0;
        // By position, the control's first value once it is first touched (nullptr before):
        // the shared one, or one in `controls`.
        std::vector<const Control*> kept;
        ControlList controls;
        // The grids' first values: the shared ones, or `ownGrids`.
        const std::map<std::string, GridModel, std::less<>>* grids = nullptr;
        std::map<std::string, GridModel, std::less<>> ownGrids;
        std::size_t commentBlockCount = 0;
        TypeStart* type = nullptr;
    };
    std::unique_ptr<StartState> start_;
    // Marks `what` of the control at `position` as touched, first keeping the control's start
    // value when it is first touched.
    void Touch(std::size_t position, unsigned char what) {
        const unsigned char was = touched_[position];
        if ((was & what) == what) return;
        touched_[position] = static_cast<unsigned char>(was | what);
        if (was) return;
        if (start_ && position < start_->controlCount) {
            touchedList_.push_back(static_cast<std::uint32_t>(position));
            if (!start_->kept[position]) KeepStartControl(position);
        }
    }
    void KeepStartControl(std::size_t position);
    // The places in rules_ of the rules set since the start was kept or last put back, so that
    // Reset puts back those only.
    std::vector<std::uint32_t> changedRules_;
};

// A choice on `screen` as a store question names it: `"<caption of option>" is chosen on the
// "<caption of the screen>" screen` ("is not chosen" when `chosen` is false).
std::string ChoiceOnScreen(const ScreenModel& screen, std::string_view option, bool chosen);
// A screen whose values are not given yet, as a store question names it: `the "<caption>"
// screen has not been opened`.
std::string ScreenNotOpened(std::string_view caption);

// How the store question names what a choice left in a control: an option's or check box's
// caption (a check box's with whether it is checked), a list's item.
std::string ChoiceLabel(const Control& c);
// Whether the control is the option that brings a page of tabs forward ("tab…"), no choice of a value.
bool IsPageTab(const Control& c);
// Whether `other` is an option of the group `option` stands in (its group in its frame).
bool InOptionGroupOf(const Control& other, const Control& option);
// The title a choice on `screen` stands under in a store question: the frame's the option or check
// box stands in, else the screen's caption.
std::string ChoiceTitle(const ScreenModel& screen, const Control& c);

}  // namespace korva
