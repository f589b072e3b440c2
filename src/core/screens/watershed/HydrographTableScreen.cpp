/*
 * Edits one hydrograph at a time in one of two grids: grdTable, whose times follow from a constant
 * increment, or varTable, whose times are entered one by one. CurrentHydrographSlot in the session
 * says which slot is meant, and Next and Previous step through the needed slots on this same
 * screen before they lead to another. Records are stored from the constant layout only, so a
 * variable table first goes through the conversion, which interpolates it to an even step. Opened
 * and imported data replaces the tables inside PutByUser, so that it counts as the user's own, and
 * the file writers take their discharges from the constant grid.
 */
#include "screens/watershed/HydrographTableScreen.h"

#include "Session.h"
#include "elements/HydrographRecords.h"
#include "files/FileIo.h"
#include "files/GX71HydrographFile.h"
#include "files/HydrographFile.h"
#include "files/HydrographTabText.h"
#include "files/RunHydrographFile.h"
#include "files/TextLines.h"
#include "screens/watershed/TimeIncrementConversion.h"
#include "screens/watershed/WatershedControls.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

using namespace watershed;

namespace {

const char* kTimeHeading = " Time, hrs";
const char* kDischargeHeading = " Discharge, cfs";
const char* kCellLengthMessage = "Values cannot exceed 10 characters.";

// One heading row is added to the kRows data rows, and the cursor starts on the first discharge.
// The constant table fixes its time column because SetRowNum computes it; the variable table
// passes 0 so that its times can be edited.
GridModel HydrographGrid(int fixedCols) {
    GridModel g(HydrographTableScreen::kRows + 1, 2, 1, fixedCols);
    g.SetText(0, 0, kTimeHeading);
    g.SetText(0, 1, kDischargeHeading);
    g.row = g.rowSel = 1;
    g.col = g.colSel = 1;
    return g;
}

// Only column 1 is edited under these rules, as the times in column 0 are worked out from the
// increment.
GridEditRules ConstantRules() {
    GridEditRules r;
    r.firstRow = 1;
    r.lastRow = HydrographTableScreen::kRows;
    r.firstCol = 1;
    r.lastCol = 1;
    r.homeCol = 1;
    r.clearsEnterPressed = true;
    r.setsEnterPressed = true;
    r.maxCellLength = HydrographTableScreen::kCellLength;
    r.shiftLastRow = HydrographTableScreen::kRows - 1;
    r.cellColumns = {1};
    r.rowColumns = {1};
    r.restoreCellAfterRow = false;
    return r;
}

GridEditRules VariableRules() {
    GridEditRules r;
    r.firstRow = 1;
    r.lastRow = HydrographTableScreen::kRows;
    r.firstCol = 0;
    r.lastCol = 1;
    r.homeCol = 1;
    // Names the first time cell, row 1 and column 0, which the constructor fills with 0.
    r.backspaceLocked = {{1, 0}};
    r.maxCellLength = HydrographTableScreen::kCellLength;
    r.shiftLastRow = HydrographTableScreen::kRows - 1;
    r.cellColumns = {0, 1};
    r.rowColumns = {0, 1};
    r.restoreCellAfterRow = false;
    return r;
}

// The rules of the two tables, made once and shared by every screen that edits them.
const SharedGridRules& SharedConstantRules() {
    static const SharedGridRules rules = std::make_shared<const GridEditRules>(ConstantRules());
    return rules;
}

const SharedGridRules& SharedVariableRules() {
    static const SharedGridRules rules = std::make_shared<const GridEditRules>(VariableRules());
    return rules;
}

// Changes the type and nothing else: slots count from 1 and slot 1 is entry 1, so entry 0 is not a
// slot. The range check is left to the caller.
std::size_t Index(int slot) {
    return static_cast<std::size_t>(slot);
}

}  // namespace

HydrographTableScreen::HydrographTableScreen(Session& session)
    : WatershedScreen(session), constEditing(SharedConstantRules()), varEditing(SharedVariableRules()) {
    Add(FrameControl("Frame1", ""));
    Add(LabelControl("Label2", "Title:", "Frame1"));
    Add(TextBoxControl("txtTitle", 40, "Frame1"));
    Add(FrameControl("Frame3", "Time Input Option"));
    Add(OptionControl("optConst", "Constant Time Increment:", "time", true, "Frame3"));
    Add(TextBoxControl("txtConst", 10, "Frame3"));
    Add(OptionControl("optVariable", "Variable Time Increment:", "time", false, "Frame3"));
    Add(LabelControl("Label3", "Final Time Increment:", "Frame3"));
    Add(TextBoxControl("txtDesired", 10, "Frame3"));
    Add(ButtonControl("cmdConvert", ConvertToVariableCaption(), "Frame3"));
    Add(LabelControl("Label5", "Quick Ret. Flow, CSM:", "Frame3"));
    Add(TextBoxControl("txtQuickRet", 10, "Frame3"));
    Add(FrameControl("Frame2", ""));
    AddGrid("grdTable", HydrographGrid(1));
    // Both grids sit in the same frame and the layouts show one of them at a time.
    AddGrid("varTable", HydrographGrid(0));
    At("grdTable").container = "Frame2";
    At("varTable").container = "Frame2";
    Grid("varTable").SetText(1, 0, "0");
    // The File menu's Open and Save As, enabled in the constant layout only.
    Add(ButtonControl("mnuOpen", "&Open"));
    Add(ButtonControl("mnuSaveAs", "Save &As"));

    // Hides what belongs to the variable layout, in agreement with optConst being selected above.
    // ConstantLayout sets up the same state later on; a control added to one layout has to be
    // handled here as well.
    SetVisible("Label3", false);
    SetVisible("txtDesired", false);
    SetVisible("varTable", false);
    SetVisible("Label5", false);
    SetVisible("txtQuickRet", false);

    AddButtonRow();
    Add(ButtonControl("cmdPlot", "Plot"));
}

void HydrographTableScreen::DefineRules() {
    WatershedScreen::DefineRules();
    FieldRule title;
    title.keys = KeyFilter::Free();
    // Both boxes are named because each layout shows only one of them.
    title.enterChain = {"txtConst", "txtDesired"};
    title.check = [](double, const std::string& text) -> std::optional<std::string> {
        if (text.size() > 40) return "Title cannot exceed 40 characters.";
        return std::nullopt;
    };
    SetRule("txtTitle", title);
    FieldRule increment;
    increment.enterChain = {"grdTable"};
    // Zero is refused along with negative values, since an increment of 0 would give every row the
    // same time.
    increment.check =
        RefuseWhen([](double v) { return v <= 0; }, "Constant time increment must greater than 0.");
    SetRule("txtConst", increment);
    FieldRule desired;
    desired.enterChain = {"varTable"};
    desired.check =
        RefuseWhen([](double v) { return v <= 0; }, "Time increment must greater than 0.");
    SetRule("txtDesired", desired);
    FieldRule quick;
    quick.keys = KeyFilter::Free();
    quick.enterDirect = true;
    quick.selectOnFocus = 0;
    SetRule("txtQuickRet", quick);
    SetEnterChain("optConst", {"txtConst"});

}

void HydrographTableScreen::ResetMembers() {
    WatershedScreen::ResetMembers();
    // Zero stands for no slot on the screen. It never equals a valid current slot, so
    // StoreShownSlot stores nothing while it holds.
    slotOnScreen = 0;
    selectResponse.clear();
    constEditing = GridCellEditing(SharedConstantRules());
    varEditing = GridCellEditing(SharedVariableRules());
    caption_ = kCaption;
    dialogTitle_.clear();
}

bool* HydrographTableScreen::LoadedFlag() {
    return &session().flags.HydrographTableLoaded;
}

ScreenModel::TableRecords HydrographTableScreen::RecordsOfTable(std::string_view) const {
    const HydrographSlots& slots = session().hydrographs;
    // Entry 0 is not a slot, so the highest valid slot is the size less one. Outside that range
    // the record name is given without a number.
    if (slotOnScreen < 1 || slotOnScreen > static_cast<int>(slots.HydrographSlotNumber.size()) - 1) return {"HYD", {}};
    // The held table the slot shows, whatever number the run type gives the slot now.
    const std::size_t s = static_cast<std::size_t>(slotOnScreen);
    // The number the records were read with goes first, and the slot's present number is used when
    // none was read. The range was checked against HydrographSlotNumber alone, so both lists have
    // to be of the same length.
    return {"HYD", slots.HydrographSlotNumberRead[s].empty() ? slots.HydrographSlotNumber[s]
                                                             : slots.HydrographSlotNumberRead[s]};
}

// Row 1 stands for time 0: an increment of 0.25 gives 0, 0.25, 0.5 and 0.75 in rows 1 to 4. Each
// time is multiplied out from its row number instead of added to the one before, so rounding
// errors do not pile up down the table. The cursor is left on the last row, in the time column, so
// a caller that wants it elsewhere has to place it afterwards.
void HydrographTableScreen::SetRowNum(double inc) {
    GridModel& g = Grid("grdTable");
    for (int i = 1; i <= kRows; ++i)
        g.SetText(i, 0, NumberText(static_cast<double>(i - 1) * inc));
    g.row = g.rowSel = kRows;
    g.col = g.colSel = 0;
}

// Changes what is shown and enabled but no values, so the variable table keeps its contents while
// it is hidden.
void HydrographTableScreen::ConstantLayout() {
    Show("grdTable", true);
    Show("varTable", false);
    Show("txtConst", true);
    Show("Label3", false);
    Show("txtDesired", false);
    At("cmdConvert").caption = ConvertToVariableCaption();
    Enable("mnuOpen", true);
    Enable("mnuSaveAs", true);
}

// The counterpart of ConstantLayout: the same controls are switched the other way, and a control
// added to one has to be added to the other. The constant table keeps its contents while it is
// hidden.
void HydrographTableScreen::VariableLayout() {
    Show("grdTable", false);
    Show("varTable", true);
    Show("txtConst", false);
    Show("Label3", true);
    Show("txtDesired", true);
    At("cmdConvert").caption = ConvertToConstantCaption();
    Enable("mnuOpen", false);
    Enable("mnuSaveAs", false);
}

void HydrographTableScreen::OnClick(const std::string& name) {
    if (name == "optConst") ConstantLayout();
    if (name == "optVariable") VariableLayout();
}

std::string HydrographTableScreen::OnActivate() {
    HydrographSlots& slots = session().hydrographs;
    const int current = slots.CurrentHydrographSlot;
    if (current >= 1 && current <= kHydrographSlots) {
        const std::string& name = slots.HydrographSlotName[Index(current)];
        caption_ = name + " Hydrograph Data";
        // A new slot is titled with its name, unless a title was typed already.
        if (slots.HydrographSlotText[Index(current)].empty() && Text("txtTitle").empty())
            SetText("txtTitle", name);
        Show("txtQuickRet", false);
        Show("Label5", false);
        // The box is offered only at the root element and only for the slot with exactly this
        // name. The name is compared as text, so it has to stay the same as the one the slots are
        // given.
        if (IsRoot() && name == "Principal Spillway") {
            Show("txtQuickRet", true);
            Show("Label5", true);
            // The value belongs to the watershed data screen. It is copied in here, and OnLeft
            // copies it back when the box is left.
            SetText("txtQuickRet",
                    session().screens.Get<WatershedDataScreen>().Text("txtQuickRet"));
        }
    }
    // The times are not kept apart from the increment but worked out from it again on each
    // activation, as long as the constant layout is shown.
    if (Visible("txtConst") && !Text("txtConst").empty())
        SetRowNum(LeadingNumber(Text("txtConst")));
    return Visible("txtTitle") ? "txtTitle" : "";
}

void HydrographTableScreen::OnLeft(const std::string& name) {
    if (name == "txtTitle") {
        if (enterPressed) {
            GridModel& g = Grid("grdTable");
            g.row = g.rowSel = 1;
            g.col = g.colSel = 1;
        }
    } else if (name == "txtConst") {
        const double value = LeadingNumber(Text("txtConst"));
        if (value > 0) SetRowNum(value);
        if (enterPressed) SetRowNum(value);
    } else if (name == "txtDesired") {
        if (enterPressed) {
            GridModel& g = Grid("varTable");
            g.row = g.rowSel = 1;
            g.col = g.colSel = 1;
        }
    } else if (name == "txtQuickRet") {
        session().screens.Get<WatershedDataScreen>().SetText("txtQuickRet", Text("txtQuickRet"));
    }
}

// Looks for the nearest needed slot beyond the starting one, which is itself not considered. If
// slots 1 and 3 are needed, a step of 1 finds 3 from slot 1 and gives 0 from slot 3. Zero can mean
// that none is left because slots count from 1. The step has to be 1 or -1 to visit every slot.
int HydrographTableScreen::NextNeededSlot(int from, int step) const {
    const HydrographSlots& slots = session().hydrographs;
    for (int s = from + step; s >= 1 && s <= kHydrographSlots; s += step)
        if (slots.HydrographSlotNeeded[Index(s)]) return s;
    return 0;
}

// Naming this screen itself means that another needed slot follows, which MoveOn finds by the same
// search and loads. Only when none is left does the element type decide: a subwatershed is stored,
// and a structure goes on to one of its own screens depending on its letter.
NavTarget HydrographTableScreen::NextTarget() const {
    if (NextNeededSlot(session().hydrographs.CurrentHydrographSlot, 1) != 0)
        return NavTarget::Show(kFormName);
    if (ElementType() == kSubwatershed) return NavTarget::StoreElement();
    if (ElementType() == kStructure)
        return NavTarget::Show(Letter() == "L" ? "STRfrmValleyElev" : "STRfrmPoolData");
    return NavTarget::Nothing();
}

// Uses the same search as MoveBack, so the two agree on whether the user stays on this screen.
// With no earlier needed slot, a structure with a letter other than L returns to the structure
// table and everything else to the watershed information.
NavTarget HydrographTableScreen::PreviousTarget() const {
    const int current = session().hydrographs.CurrentHydrographSlot;
    if (current > 1 && NextNeededSlot(current, -1) != 0) return NavTarget::Show(kFormName);
    if (Letter() != "L" && ElementType() == kStructure)
        return NavTarget::Show("STRfrmStructureTable");
    return NavTarget::Show("WSDfrmWatershedInfo");
}

// Tests the first three discharges of the constant grid, whichever grid is shown. The cursor moves
// along with the test, so after a refusal it stands on the first empty cell. When the grid is
// hidden the focus goes to the conversion button instead. The other wording appears only for Home
// and only when the third entry is the missing one.
bool HydrographTableScreen::CheckEntries(bool homeWording) {
    GridModel& g = Grid("grdTable");
    for (int r = 1; r <= 3; ++r) {
        g.row = g.rowSel = r;
        g.col = g.colSel = 1;
        if (!g.Text(r, 1).empty()) continue;
        const char* message = homeWording && r == 3
                                  ? "Minimum of 3 entries required for the table"
                                  : "A minimum of three entries are required for the table.";
        Refuse("Data Check", message, Visible("grdTable") ? "grdTable" : "cmdConvert");
        return false;
    }
    return true;
}

// The selected option decides, not the contents of the tables, so even an empty variable table is
// refused.
bool HydrographTableScreen::CheckLayout() {
    if (Value("optConst")) return true;
    Refuse("Data Check", "Data must be converted to constant time before saving",
           Visible("grdTable") ? "grdTable" : "cmdConvert");
    return false;
}

// Compares the slot's text before and after the record is built and marks a change only when they
// differ. Passing through a slot without editing it therefore does not mark the element as
// changed. The old text has to be copied first, because the build writes to the same entry.
void HydrographTableScreen::StoreCurrentSlot() {
    HydrographSlots& slots = session().hydrographs;
    const int current = slots.CurrentHydrographSlot;
    const std::string before = current >= 1 && current <= kHydrographSlots
                                   ? slots.HydrographSlotText[Index(current)]
                                   : std::string();
    if (BuildHydrographRecord(session(), current) &&
        slots.HydrographSlotText[Index(current)] != before)
        MarkChanged();
}

// The slot has to be a valid one; MoveOn and MoveBack pass on only a nonzero result of
// NextNeededSlot. The times are worked out after the load because they depend on the increment
// that the load puts in the box.
void HydrographTableScreen::ShowSlot(int slot) {
    HydrographSlots& slots = session().hydrographs;
    slots.CurrentHydrographSlot = slot;
    LoadHydrographTable(session(), slots.HydrographSlotText[Index(slot)]);
    if (!Text("txtConst").empty()) SetRowNum(LeadingNumber(Text("txtConst")));
    caption_ = slots.HydrographSlotName[Index(slot)] + " Hydrograph Data";
}

// Returns true when the slot was handed on to be stored. If the slot on the screen is not the
// current one nothing is stored, or the values of one hydrograph would end up in the record of
// another.
bool HydrographTableScreen::StoreShownSlot() {
    const HydrographSlots& slots = session().hydrographs;
    const int current = slots.CurrentHydrographSlot;
    if (current < 1 || current > kHydrographSlots || slotOnScreen != current || !Value("optConst"))
        return false;
    if (slots.HydrographSlotText[Index(current)].empty()) {
        // As an empty slot is shown: its name for a title, no increment and no discharge.
        const std::string& title = Text("txtTitle");
        // A title counts as an entry only when it differs from the slot's name, because OnActivate
        // puts that name in by itself. An increment or a single discharge is enough on its own.
        // Without this test, merely looking at an empty slot would create a record for it.
        const bool entered = !TrimView(Text("txtConst")).empty() || AnyText(Grid("grdTable"), 1, kRows, 1, 1) ||
                             (!TrimView(title).empty() && title != slots.HydrographSlotName[Index(current)]);
        if (!entered) return false;
    }
    StoreCurrentSlot();
    return true;
}

// Next and Home ask for three discharges and the constant layout, Previous and Close for the
// layout alone. The entries are tested first and the second test runs only if they pass, so the
// user sees one refusal at a time. Other ways of leaving meet no check here.
bool HydrographTableScreen::LeaveChecks(LeaveBy by) {
    switch (by) {
        case LeaveBy::Next:
            return CheckEntries(false) && CheckLayout();
        case LeaveBy::Home:
            return CheckEntries(true) && CheckLayout();
        case LeaveBy::Previous:
        case LeaveBy::Close:
            return CheckLayout();
        default:
            return true;
    }
}

bool HydrographTableScreen::LeaveStep() {
    // A table in the variable layout cannot be stored: the store's walk ends on it (the GoTo menu
    // keeps the user on it before). A slot shown with nothing entered for it adds nothing.
    if (!Value("optConst")) return false;
    // The result is not used: a slot that had nothing to store is no reason to stop the walk.
    StoreShownSlot();
    return true;
}

bool HydrographTableScreen::MoveOn(bool) {
    // A result of 0 means there is no further needed slot; the table then stays as it is.
    if (const int next = NextNeededSlot(session().hydrographs.CurrentHydrographSlot, 1)) ShowSlot(next);
    return true;
}

void HydrographTableScreen::MoveBack(LeaveBy) {
    const int current = session().hydrographs.CurrentHydrographSlot;
    if (current <= 1) return;
    if (const int previous = NextNeededSlot(current, -1)) ShowSlot(previous);
}

// The slot rule decides which slot is current. When it gives 0 there is no text to load, so the
// user is told and the tables are left alone.
void HydrographTableScreen::LoadHydroData() {
    const int slot = ApplyHydrographSlotRule(session());
    if (slot == 0) {
        session().messages().Show(kApplicationTitle, "current Hydrograph undefined....",
                                  MessageIcon::None, MessageButtons::Ok);
        return;
    }
    LoadHydrographTable(session(), session().hydrographs.HydrographSlotText[Index(slot)]);
}

void HydrographTableScreen::Convert() {
    // What the conversion works out is the user's, as what the user types is.
    PutByUser([this] { return ConvertTables(); });
}

// The selected option gives the direction and is read before Select changes it. From variable to
// constant, the time and discharge pairs are interpolated to an even step; from constant to
// variable, the times are written out and the discharges copied row by row. A false result means
// that neither table's values have changed.
bool HydrographTableScreen::ConvertTables() {
    if (Value("optVariable")) {
        const double pinc = LeadingNumber(Text("txtDesired"));
        GridModel& var = Grid("varTable");
        TimePairs pairs = LoadTiQiArrays(var);
        // The cursor goes to the cell where reading the pairs stopped. This is done before the
        // result is known, so it also holds when the conversion is refused.
        var.row = var.rowSel = pairs.stopRow;
        var.col = var.colSel = pairs.stopCol;
        Interpolation result = QLint(pinc, pairs);
        Enable("mnuOpen", true);
        Enable("mnuSaveAs", true);
        if (result.nc < 1) {
            // Times that run backwards give no points: nothing is converted.
            session().messages().Warn("Error Message",
                                      "Unable to convert coordinates. Check data.");
            return false;
        }
        Select("optConst");
        // The increment and the discharges are what the records store: each goes in as a typed
        // value does, without the blank the number text puts before it, or the file stored would
        // change its bytes when the element is next walked (the reading takes a field without
        // its blanks). The value is the number text's first ten characters, as they stood.
        SetText("txtConst", Trim(NumberText(result.ainc).substr(0, 10)));
        SetRowNum(result.ainc);
        GridModel& g = Grid("grdTable");
        // Rows beyond the last interpolated point are emptied, or discharges of an earlier, longer
        // table would remain below the new ones. The results count from 1 like the grid's rows, so
        // no shift is needed.
        for (int i = 1; i <= kRows; ++i)
            g.SetText(i, 1,
                      i <= result.nc
                          ? Trim(NumberText(result.Q[static_cast<std::size_t>(i)]).substr(0, 10))
                          : "");
        NoteTableEdits("grdTable");
    } else {
        const double a = LeadingNumber(Text("txtConst"));
        // The wanted increment and the variable table's times keep the number text as it is: no
        // record stores them, and the conversion back reads them by their number.
        Select("optVariable");
        SetText("txtDesired", NumberText(a).substr(0, 10));
        // Read back from the box, so that the times agree with the shortened text the user sees
        // there.
        const double d = LeadingNumber(Text("txtDesired"));
        GridModel& var = Grid("varTable");
        const GridModel& g = Grid("grdTable");
        for (int i = 1; i <= kRows; ++i) {
            // Every row gets a time, also those without a discharge. With an increment of 0.5, row
            // 5 gets 2.
            var.SetText(i, 0, NumberText(static_cast<double>(i - 1) * d));
            var.SetText(i, 1, g.Text(i, 1));
        }
    }
    return true;
}

// Only asks for a path and touches no file. The callers take an empty path as a cancelled dialog.
std::string HydrographTableScreen::DialogPath(bool save, const std::string& title,
                                              const char* description, const char* pattern,
                                              int filterIndex) {
    FileDialogRequest r = FileDialogRequest::ForFiles(title, description, pattern, filterIndex);
    return save ? session().files().SaveFile(r) : session().files().OpenFile(r);
}

// Takes the discharges of the constant grid whichever layout is shown, and passes on all kRows
// cells, blank ones included. The number is the only thing in which the two kinds of saved file
// differ.
bool HydrographTableScreen::WriteTable(const std::string& path, const std::string& number,
                                       std::string* error) {
    std::vector<std::string> discharges;
    const GridModel& g = Grid("grdTable");
    for (int r = 1; r <= kRows; ++r)
        discharges.push_back(g.Text(r, 1));
    return WriteFileAtomic(
        path, HydrographFileText(number, Text("txtTitle"), Text("txtConst"), discharges), error);
}

// The file carries the number of the current slot, so a valid slot is needed here. SaveKorvaTable
// leaves the number blank and can do without one. The error pointer may be null when the caller
// does not want the reason.
bool HydrographTableScreen::SaveTable(const std::string& path, std::string* error) {
    const int current = session().hydrographs.CurrentHydrographSlot;
    if (current < 1 || current > kHydrographSlots) {
        if (error) *error = "no hydrograph slot is current";
        return false;
    }
    return WriteTable(path, session().hydrographs.HydrographSlotNumber[Index(current)], error);
}

bool HydrographTableScreen::SaveKorvaTable(const std::string& path, std::string* error) {
    return WriteTable(path, "", error);
}

// Needs a current slot within range, which OpenFile and ImportKorva both check before they call
// it. The block becomes the slot's text and is then loaded from there into the screen, so the
// record and the table agree from the start.
void HydrographTableScreen::LoadHydBlock(const std::string& block) {
    const int current = session().hydrographs.CurrentHydrographSlot;
    session().hydrographs.HydrographSlotText[Index(current)] = block;
    // What the file the user opened or imported gives is the user's.
    PutByUser([&] {
        LoadHydrographTable(session(), block, /*keepTitleWhenBlank=*/true);
        SetRowNum(LeadingNumber(Text("txtConst")));
        NoteTableEdits("grdTable");
        return true;
    });
}

void HydrographTableScreen::OpenFile() {
    dialogTitle_ = "Open File";
    const std::string path =
        DialogPath(false, dialogTitle_, " Hydrograph Files (*.KHY)", "*.KHY", 1);
    if (path.empty()) return;
    auto bytes = ReadFileBytes(path);
    // A file that cannot be read and an empty one both give no lines. They then have no block
    // either and end in the error message below.
    std::vector<std::string> lines = bytes ? SplitLines(*bytes) : std::vector<std::string>();
    if (!lines.empty() && Keyword(lines[0]) != "HYD") return;
    std::optional<std::string> block = lines.empty() ? std::nullopt : ExtractHydBlock(lines, 0);
    const int current = session().hydrographs.CurrentHydrographSlot;
    if (!block || current < 1 || current > kHydrographSlots) {
        session().messages().Warn("Error Message", "Open File Error");
        return;
    }
    LoadHydBlock(*block);
}

void HydrographTableScreen::SaveFileAs() {
    const std::string path =
        DialogPath(true, dialogTitle_, "Hydrograph Data Files (*.KHY)", "*.KHY", 1);
    if (path.empty()) return;  // a cancel is silent
    // A path that names no file is not treated as a cancel: the table goes to the default file,
    // and the user is told so.
    if (GivesNoFileName(path)) {
        SaveToDefaultFile(false);
        return;
    }
    if (!SaveTable(path)) session().messages().Warn("Error Message", "Save File Error");
}

void HydrographTableScreen::ExportKorva() {
    const std::string path =
        DialogPath(true, dialogTitle_, "Hydrograph Data Files (*.KHY)", "*.KHY", 1);
    if (path.empty()) return;  // a cancel is silent
    if (GivesNoFileName(path)) {
        SaveToDefaultFile(true);
        return;
    }
    if (!SaveKorvaTable(path)) session().messages().Warn("Error Message", "Save File Error");
}

// The flag repeats the choice of the calling command, so that the default file gets the same
// contents as the chosen one would have had. The path is shown before the write, and the reason
// for a failure follows in its own message.
void HydrographTableScreen::SaveToDefaultFile(bool withoutNumber) {
    const std::string path = JoinPath(session().installDir, kDefaultHydrographFile);
    MessageService& messages = session().messages();
    messages.Warn("Save File", "No filename was provided, default to " + path);
    std::string error;
    if (!(withoutNumber ? SaveKorvaTable(path, &error) : SaveTable(path, &error)))
        messages.Warn("Error Message", "Save File Error\n\n" + error);
}

// Shortens the tail of zero discharges to a single zero, working upwards from the last row. For
// discharges 0, 5, 8, 0, 0, 0 the lowest zero is row 6 and the last flow is in row 3, so below is
// 4: row 4 stays and rows 5 and 6 are cleared. The discharges are read from the variable table,
// but both tables are cleared, so they have to hold the same rows.
void TrimTrailingZeroFlows(GridModel& varTable, GridModel& constTable) {
    const int rows = HydrographTableScreen::kRows;
    int lowestZero = 0;
    int below = 0;
    for (int r = rows; r >= 1; --r) {
        const std::string discharge = Trim(varTable.Text(r, 1));
        if (discharge.empty()) continue;
        if (LeadingNumber(discharge) == 0) {
            if (lowestZero == 0) lowestZero = r;
        } else {
            below = r + 1;
            break;
        }
    }
    // Nothing is cleared when the table is empty, ends in a flow, or has just one zero after the
    // last flow. If all discharges are zero, below stays 0 and every row down to the lowest zero
    // is cleared.
    if (below >= lowestZero) return;
    for (int r = below + 1; r <= lowestZero; ++r) {
        for (int c = 0; c <= 1; ++c) {
            varTable.SetText(r, c, "");
            constTable.SetText(r, c, "");
        }
    }
}

// Accepts two kinds of content. If the scan finds a HYD line, its block is loaded as an opened
// file would be. Otherwise the hydrographs of a run are listed by number, one is chosen, and its
// rows are turned into a table with a constant increment. Messages go through one local function,
// so that each failing step can report and return in a single statement.
void HydrographTableScreen::ImportKorva(const Chooser& choose) {
    dialogTitle_ = "Open File";
    const std::string path =
        DialogPath(false, dialogTitle_, " Hydrograph Files (*.DHY)", "*.DHY", 0);
    if (path.empty()) return;
    MessageService& messages = session().messages();
    auto failed = [&messages] {
        messages.Warn("Error Message", "Open Korva Hydrograph File Error");
    };
    auto bytes = ReadFileBytes(path);
    if (!bytes) return failed();
    const std::vector<std::string> lines = SplitLines(*bytes);
    const int current = session().hydrographs.CurrentHydrographSlot;
    const bool slotCurrent = current >= 1 && current <= kHydrographSlots;
    RunHydrographScan scan = ScanRunHydrographs(lines);
    if (scan.hydLine >= 0) {
        std::optional<std::string> block =
            ExtractHydBlock(lines, static_cast<std::size_t>(scan.hydLine));
        if (!slotCurrent) return failed();
        if (!block) return messages.Warn("Error Message", "Open File Error");
        LoadHydBlock(*block);
        return;
    }
    if (scan.numbers.empty()) return;
    std::vector<RunHydrographChoice> choices = RunHydrographChoices(scan.numbers);
    if (choices.empty()) return failed();
    // The user is asked only when the scan found more than one number. The answer is a position in
    // the list of choices, and no answer or one outside the list ends the import without a
    // message.
    if (scan.numbers.size() > 1) {
        std::vector<std::string> labels;
        for (const RunHydrographChoice& c : choices)
            labels.push_back(c.label);
        std::optional<int> picked = choose(labels);
        if (!picked || *picked < 0 || *picked >= static_cast<int>(choices.size())) return;
        selectResponse = choices[static_cast<std::size_t>(*picked)].number;
    } else {
        selectResponse = choices.front().number;
    }
    if (!slotCurrent) return failed();

    RunHydrograph hydrograph;
    switch (ReadRunHydrograph(lines, selectResponse, hydrograph)) {
        case RunHydrographStatus::NotFound:
            return;
        case RunHydrographStatus::Failed:
            return failed();
        case RunHydrographStatus::Ok:
            break;
    }
    // The tables are filled in copies and taken over only when the whole import worked.
    GridModel constant = Grid("grdTable");
    GridModel variable = Grid("varTable");
    ClearGridCells(constant);
    ClearGridCells(variable);
    for (std::size_t i = 0; i < hydrograph.rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // Both grids get the same times and discharges, which the trimming below relies on.
        for (GridModel* g : {&constant, &variable}) {
            g->SetText(row, 0, hydrograph.rows[i].first);
            g->SetText(row, 1, hydrograph.rows[i].second);
        }
    }
    TrimTrailingZeroFlows(variable, constant);
    std::string increment;
    // The increment comes from the first two times alone: 0 and 0.25 give 0.25. Later times are
    // not compared with it. This is done after the trimming, so the first two rows have to have
    // kept their times.
    if (!DecimalDifference(variable.Text(2, 0), variable.Text(1, 0), increment)) return failed();
    // A single discharge that is too long refuses the whole import. The test runs on the copy, so
    // the screen still shows the old table.
    for (int r = 1; r <= kRows; ++r)
        if (constant.Text(r, 1).size() > kCellLength)
            return messages.Warn("Error Message", kCellLengthMessage);

    // The slot's old record text is dropped only after the last test that can refuse the import.
    session().hydrographs.HydrographSlotText[Index(current)].clear();
    // What the file the user imported gives is the user's.
    PutByUser([&] {
        Grid("grdTable") = constant;
        Grid("varTable") = variable;
        Select("optConst");
        SetText("txtDesired", increment);
        // The increment goes into the record: without the blank the number text puts before it,
        // as Convert puts it in, or the element would change its bytes when it is next walked (the
        // reading takes the field without its blanks).
        SetText("txtConst", Trim(increment));
        SetText("txtTitle", "");
        // The times beside the table follow its increment down to its last row, as an Open gives
        // them: rows below the discharges imported showed the times of the table before.
        SetRowNum(LeadingNumber(increment));
        GridModel& var = Grid("varTable");
        var.row = var.rowSel = 1;
        var.col = var.colSel = 0;
        GridModel& g = Grid("grdTable");
        // SetRowNum has left the cursor on the last row, so the first discharge can be made
        // current only after it.
        g.row = g.rowSel = 1;
        g.col = g.colSel = 1;
        NoteTableEdits("grdTable");
        return true;
    });
}

void HydrographTableScreen::ImportGX71(const Chooser& choose) {
    dialogTitle_ = "Open File";
    const std::string path =
        DialogPath(false, dialogTitle_, " Hydrograph Files (*.hyd)", "*.hyd", 0);
    if (path.empty()) return;
    MessageService& messages = session().messages();
    auto failed = [&messages] {
        messages.Warn("Error Message", "Open GX71 Hydrograph File Error");
    };
    auto bytes = ReadFileBytes(path);
    if (!bytes) return failed();
    const std::vector<std::string> lines = SplitLines(*bytes);
    std::vector<GX71Entry> entries = ListGX71Hydrographs(lines);
    if (entries.empty()) return failed();
    std::vector<std::string> labels;
    for (const GX71Entry& e : entries)
        labels.push_back(e.label);
    // Set before the user is asked, so a cancelled choice leaves "0" and not the answer to an
    // earlier import.
    selectResponse = "0";
    std::optional<int> picked = choose(labels);
    if (!picked || *picked < 0 || *picked >= static_cast<int>(entries.size())) return;
    selectResponse = std::to_string(*picked);

    GX71Hydrograph hydrograph;
    // The hydrograph is read into a local value first, so a file that cannot be read changes
    // nothing on the screen. The position picked is also the position in the entries, as the
    // labels were made in the same order.
    if (!ReadGX71Hydrograph(lines, entries[static_cast<std::size_t>(*picked)].headerLine,
                            hydrograph))
        return failed();
    // What the file the user imported gives is the user's.
    PutByUser([&] {
        SetText("txtTitle", hydrograph.title);
        SetText("txtConst", hydrograph.increment);
        Select("optConst");
        GridModel& g = Grid("grdTable");
        ClearGridCells(g);
        g.SetText(0, 0, kTimeHeading);
        g.SetText(0, 1, kDischargeHeading);
        for (std::size_t i = 0; i < hydrograph.discharges.size(); ++i)
            g.SetText(static_cast<int>(i) + 1, 1, hydrograph.discharges[i]);
        // Without an increment no times are worked out, and the discharges stand alone until one
        // is entered.
        if (!Text("txtConst").empty()) SetRowNum(LeadingNumber(Text("txtConst")));
        g.row = g.rowSel = 1;
        g.col = g.colSel = 1;
        NoteTableEdits("grdTable");
        return true;
    });
}

// The file brings its own times, which need not be evenly spaced, so the rows go into the variable
// table. They have to be converted before they can be stored, and the constant table keeps its
// contents until then.
void HydrographTableScreen::ImportTab() {
    dialogTitle_ = "Open File";
    const std::string path = DialogPath(false, dialogTitle_, " Text Files (*.txt)", "*.txt", 1);
    if (path.empty()) return;
    MessageService& messages = session().messages();
    auto bytes = ReadFileBytes(path);
    if (!bytes) return messages.Warn("Open File", "Import Tab-delimited Text File Error");
    HydrographTabContent content = ParseHydrographTabText(*bytes);
    // The lengths of all times and discharges are checked before the first cell is written, so one
    // long value leaves the table as it was.
    for (const TimeDischarge& row : content.rows)
        if (row.first.size() > kCellLength || row.second.size() > kCellLength)
            return messages.Warn("Open File", kCellLengthMessage);
    // What the file the user imported gives is the user's.
    PutByUser([&] {
        Select("optVariable");
        GridModel& var = Grid("varTable");
        ClearGridCells(var);
        for (std::size_t i = 0; i < content.rows.size(); ++i) {
            var.SetText(static_cast<int>(i) + 1, 0, content.rows[i].first);
            var.SetText(static_cast<int>(i) + 1, 1, content.rows[i].second);
        }
        var.row = var.rowSel = 1;
        var.col = var.colSel = 0;
        SetText("txtTitle", "");
        return true;
    });
    // Reported after the rows are in place: the import still counts, and the message only tells
    // the user that the table is not complete.
    if (content.rowsDropped)
        messages.Warn(
            "Open File",
            "The file holds more than 5000 rows; the rows after row 5000 were not loaded.");
}

void HydrographTableScreen::ExportTab() {
    dialogTitle_ = "Select a file";
    const std::string path = DialogPath(true, dialogTitle_, "Text Files (*.txt)", "*.txt", 1);
    if (path.empty()) return;
    // Writes the table of the selected option, so a variable table can be exported without being
    // converted. Its times go out beside the discharges, and all rows are passed on, blank ones
    // included.
    const GridModel& table = Grid(Value("optConst") ? "grdTable" : "varTable");
    std::vector<TimeDischarge> rows;
    for (int r = 1; r <= kRows; ++r)
        rows.emplace_back(table.Text(r, 0), table.Text(r, 1));
    std::string error;
    if (!WriteFileAtomic(path, HydrographTabText(rows), &error)) {
        // Two messages follow each other: the first says that the export failed and the second
        // gives the reason the write returned.
        session().messages().Warn("Save File", "Export File Error");
        session().messages().Show(kApplicationTitle, error, MessageIcon::None, MessageButtons::Ok);
    }
}

}  // namespace korva
