/*
 * Edits a list of materials through one set of boxes and one grid, showing a single material at a
 * time. The caption of lblNo is the only record of which material that is: storing reads the
 * number from it, and showing writes it. The usual cycle is to store the boxes into the material
 * store, change the number or the store, then fill the boxes again; storing after the number has
 * changed would write one material over another. Inserting and deleting also shift the numbers of
 * later materials, so the fills screen is told about both.
 */
#include "screens/auxspillway/AuxMaterialScreen.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "Session.h"
#include "screens/auxspillway/TopAndGenScreen.h"

namespace korva {

namespace {

// Runs parallel to the array in Fields: index i names the box there and the member here, so both
// must be changed together. The description has to stay at index 0, because RecordOf skips that
// index to tell it from the properties.
const char* const kBoxes[] = {"txtDescript", "txtPlastic", "txtDry", "txtHead", "txtPercent", "txtDetach",
                              "txtRepresent"};

// The array is local, but the pointer returned leads into m, so writing through it changes the
// record. The index is not checked; callers keep it from 0 to 6.
std::string* Fields(MaterialRecord& m, int i) {
    std::string* fields[] = {&m.Description,  &m.PlasticityIndex, &m.DryDensity,           &m.HeadcutIndex,
                             &m.PercentClay,  &m.DetachmentRate,  &m.RepresentativeDiameter};
    return fields[i];
}

}  // namespace

std::vector<std::pair<std::string, std::string>> AuxMaterialScreen::ValuesOf(const MaterialRecord& m) const {
    std::vector<std::pair<std::string, std::string>> values;
    // The cast is there only because Fields takes a non-const record; this method just reads
    // through it.
    MaterialRecord& record = const_cast<MaterialRecord&>(m);
    for (int i = 0; i < 7; ++i) {
        const std::string& text = *Fields(record, i);
        if (!text.empty()) values.emplace_back(BoxCaption(kBoxes[i]), text);
    }
    // Points count from 1, like the grid columns, and slot 0 of both arrays is not read. A point
    // with only one of its two values gives one entry.
    for (int p = 1; p <= kPoints; ++p) {
        const auto at = static_cast<std::size_t>(p);
        if (!m.Station[at].empty()) values.emplace_back(CellCaption("grdTable", 1, p), m.Station[at]);
        if (!m.Elevation[at].empty()) values.emplace_back(CellCaption("grdTable", 2, p), m.Elevation[at]);
    }
    return values;
}

// A name other than the two erodibility options gives false.
bool AuxMaterialScreen::Chooses(const MaterialRecord& m, std::string_view option) {
    return option == "optPercent" ? m.PercentClaySelected : option == "optDetach" && m.DetachmentRateSelected;
}

// The value is recognised by its caption, so the pair must come from ValuesOf. A detachment rate
// of "0.5" becomes "-0.5"; the stored text keeps no sign.
std::string AuxMaterialScreen::ValueAsWritten(const std::pair<std::string, std::string>& value) const {
    return value.first == BoxCaption("txtDetach") ? "-" + value.second : value.second;
}

const char* AuxMaterialScreen::RecordOf(std::string_view caption) const {
    // Starts at 1 to leave out the description, which falls through to the coordinate record
    // together with the captions of the points.
    for (int i = 1; i < 7; ++i)
        if (caption == BoxCaption(kBoxes[i])) return "ASMATERIAL";
    return "ASCOORD";
}

// A point fills two 10-column fields of the coordinate rows.
GridEditRules AuxMaterialScreen::EditRules() {
    GridEditRules r = GridEditRules::PointColumns(kPoints);
    r.keepsRefusedValue = true;
    r.missingLastValueMessage = "Data required for this entry.";
    r.emptyLaterValueEnds = true;
    return r;
}

namespace {

// The rules of the material points, made once and shared by every screen that edits by them.
const SharedGridRules& SharedPointRules() {
    // Built on the first call, so it does not depend on the order in which static objects of
    // different source files are initialised. The rules are const because all holders share the
    // one object.
    static const SharedGridRules rules = std::make_shared<const GridEditRules>(AuxMaterialScreen::EditRules());
    return rules;
}

}  // namespace

AuxMaterialScreen::AuxMaterialScreen(Session& session) : AuxChainScreen(session), editing(SharedPointRules()) {
    Add(FrameControl("Frame1"));
    Add(LabelControl("Label5", "Material No.:", "Frame1"));
    Add(LabelControl("lblNo", "1", "Frame1"));
    Add(LabelControl("Label6", "Description:", "Frame1"));
    Add(TextBoxControl("txtDescript", 10, "Frame1"));
    Add(FrameControl("Frame2"));
    Add(LabelControl("Label1", "Plasticity Index:", "Frame2"));
    Add(TextBoxControl("txtPlastic", 10, "Frame2"));
    Add(LabelControl("Label2", "Dry Density(Lbs/CuFt):", "Frame2"));
    Add(TextBoxControl("txtDry", 10, "Frame2"));
    Add(LabelControl("Label3", "Head Cut Index:", "Frame2"));
    Add(TextBoxControl("txtHead", 10, "Frame2"));
    Add(FrameControl("Frame3"));
    Add(OptionControl("optPercent", "Percent Clay:", "erodibility", true, "Frame3"));
    Add(TextBoxControl("txtPercent", 10, "Frame3"));
    Add(OptionControl("optDetach", "Detach. Rate(ft/h)/(lb/sq.ft):", "erodibility", false, "Frame3"));
    // The rate is written after a minus sign in a 10-column field.
    Add(TextBoxControl("txtDetach", 9, "Frame3"));
    Add(FrameControl("Frame4"));
    Add(LabelControl("Label4", "Representative Dia.(inches):", "Frame4"));
    Add(TextBoxControl("txtRepresent", 10, "Frame4"));
    // Row 0 and column 0 hold the headings, hence 3 rows for two values and 22 columns for 21
    // points.
    GridModel& g = AddGrid("grdTable", GridModel(3, kPoints + 1));
    g.SetText(1, 0, "  Station, Ft.   ");
    g.SetText(2, 0, "  Elev., Ft.   ");
    for (int c = 1; c <= kPoints; ++c) g.SetText(0, c, std::to_string(c));
    Add(ButtonControl("cmdPreMaterial", "Previous Material"));
    Add(ButtonControl("cmdNextMaterial", "Next Material"));
    Add(ButtonControl("cmdAddMaterial", "Add Material"));
    Add(ButtonControl("cmdInsertMaterial", "Insert Material"));
    Add(ButtonControl("cmdDeleteMaterial", "Delete Material"));

    AddButtonRow(/*withPlot=*/true);
    // Needs both boxes and both options to exist already. Percent clay starts chosen, so this
    // hides the detachment rate.
    SetErodibilityBoxes();
    Enable("cmdPreMaterial", false);
    Enable("cmdNextMaterial", session.materials.MaterialCount > 1);
}

void AuxMaterialScreen::DefineRules() {
    AuxChainScreen::DefineRules();
    // Shortens the common case of a check and the controls that follow on Enter; a box that needs
    // its own key filter is set up without it.
    auto box = [this](const char* name, FieldCheck check, std::vector<std::string> next) {
        SetRule(name, FieldRule::Chain(std::move(next), std::move(check)));
    };
    FieldRule description;
    description.keys = KeyFilter::Free();
    description.enterChain = {"txtPlastic"};
    SetRule("txtDescript", description);
    box("txtPlastic",
        RefuseWhen([](double v) { return v < 0 || v >= 1000; },
                   "Plasticity Index must be greater than or equal to 0 and less than 1000."),
        {"txtDry"});
    box("txtDry",
        RefuseWhen([](double v) { return v < 75 || v > 350; },
                   "Dry Density must be greater than 74 and less than 351."),
        {"txtHead"});
    box("txtHead",
        RefuseWhen([](double v) { return v < 0.001 || v >= 100000; },
                   "Head Cut Index must be greater than or equal to 0.001 and less than 100000."),
        {"optPercent", "optDetach"});
    box("txtPercent",
        RefuseWhen([](double v) { return v < 0 || v >= 100; },
                   "Percent Clay must be greater than or equal to 0 and less than 100."),
        {"txtRepresent"});
    box("txtDetach",
        RefuseWhen([](double v) { return v < 0 || v >= 10; },
                   "Detach Rate must be greater than or equal to 0 and less than 10."),
        {"txtRepresent"});
    box("txtRepresent",
        RefuseWhen([](double v) { return v <= 0; }, "Represent. Diameter must be greater than 0."),
        {"grdTable"});
    // An option has no number to check, so its rule only leads Enter to the box that belongs to
    // it.
    box("optPercent", nullptr, {"txtPercent"});
    box("optDetach", nullptr, {"txtDetach"});

}

void AuxMaterialScreen::ResetMembers() {
    AuxChainScreen::ResetMembers();
    dataOK = false;
    // A fresh object drops the state of any cell edit in progress while keeping the shared rules.
    editing = GridCellEditing(SharedPointRules());
    // From here until the next activation the boxes belong to no material, and StoreShownMaterial
    // does nothing.
    showing_ = false;
}

bool* AuxMaterialScreen::LoadedFlag() { return &session().flags.MaterialLoaded; }

// Reads the number back from the caption. Text that is no number makes atoi return 0, and anything
// outside 1 to kMaxMaterials becomes 1. The upper bound is the capacity of the store, not its
// present count.
int AuxMaterialScreen::Shown() const {
    const int n = std::atoi(At("lblNo").caption.c_str());
    return n >= 1 && n <= MaterialStore::kMaxMaterials ? n : 1;
}

ScreenModel::TableRecords AuxMaterialScreen::RecordsOfTable(std::string_view) const {
    return {"ASCOORD", std::to_string(session().materials.NumberAsRead(Shown()))};
}

// Percent clay is tested first and wins if both options are set. With neither set, both boxes keep
// the visibility they had.
void AuxMaterialScreen::SetErodibilityBoxes() {
    if (Value("optPercent")) {
        Show("txtPercent", true);
        Show("txtDetach", false);
    } else if (Value("optDetach")) {
        Show("txtDetach", true);
        Show("txtPercent", false);
    }
}

void AuxMaterialScreen::OnClick(const std::string& name) {
    if (name == "optPercent" || name == "optDetach") SetErodibilityBoxes();
}

void AuxMaterialScreen::OnLeft(const std::string& name) {
    // The grid is entered at the first station only when the box was left by Enter.
    if (name == "txtRepresent" && enterPressed) PutCell(Table(), 1, 1);
}

// Overwrites the boxes without storing them, so a caller that wants to keep what was typed has to
// store it first.
void AuxMaterialScreen::ShowMaterial(int n) {
    MaterialRecord& m = session().materials.Material(n);
    At("lblNo").caption = std::to_string(n);
    for (int i = 0; i < 7; ++i) At(kBoxes[i]).text = *Fields(m, i);
    // Assigning the value directly does not run the click handler, so it is called by hand for the
    // chosen option. Percent clay must be assigned first: when the rate is chosen, a percent
    // option still set from the previous material would make the handler show the wrong box.
    At("optPercent").value = m.PercentClaySelected;
    if (m.PercentClaySelected) OnClick("optPercent");
    At("optDetach").value = m.DetachmentRateSelected;
    if (m.DetachmentRateSelected) OnClick("optDetach");
    GridModel& g = Table();
    for (int j = 1; j <= kPoints; ++j) {
        g.SetText(1, j, m.Station[static_cast<std::size_t>(j)]);
        g.SetText(2, j, m.Elevation[static_cast<std::size_t>(j)]);
    }
    PutCell(g, 1, 1);
    TableShown("grdTable");
}

// Changes only the screen, not the store. It leaves the number at 1, so callers showing another
// material set lblNo afterwards.
void AuxMaterialScreen::ClearMaterialScreen() {
    At("lblNo").caption = "1";
    for (const char* name : kBoxes) At(name).text.clear();
    Select("optPercent");
    GridModel& g = Table();
    for (int r = 1; r <= 2; ++r)
        for (int j = 1; j <= kPoints; ++j) g.SetText(r, j, "");
    PutCell(g, 1, 1);
    TableShown("grdTable");
}

// Writes all values, including the text of the hidden erodibility box, so switching the option
// back later finds it again.
void AuxMaterialScreen::StoreMaterial(int n) {
    MaterialRecord& m = session().materials.Material(n);
    for (int i = 0; i < 7; ++i) *Fields(m, i) = Text(kBoxes[i]);
    m.PercentClaySelected = Value("optPercent");
    m.DetachmentRateSelected = Value("optDetach");
    // The boundary runs without gaps: a point left empty between others is dropped and the
    // points after it move up.
    const GridModel& g = Table();
    // The write position never runs ahead of the read position. With points in columns 1 and 3 and
    // column 2 empty, they are stored as points 1 and 2. The grid itself keeps its gap until the
    // material is shown again.
    int to = 1;
    for (int j = 1; j <= kPoints; ++j) {
        // Only a point with both values empty is dropped; one with a single value keeps its place.
        if (g.Text(1, j).empty() && g.Text(2, j).empty()) continue;
        m.Station[static_cast<std::size_t>(to)] = g.Text(1, j);
        m.Elevation[static_cast<std::size_t>(to)] = g.Text(2, j);
        ++to;
    }
    // Clears the rest, so that a line made shorter does not keep the tail of its earlier points.
    for (; to <= kPoints; ++to) {
        m.Station[static_cast<std::size_t>(to)].clear();
        m.Elevation[static_cast<std::size_t>(to)].clear();
    }
}

void AuxMaterialScreen::StoreShownMaterial() {
    if (showing_) StoreMaterial(Shown());
}

// Leaving is never refused here.
bool AuxMaterialScreen::LeaveStep() {
    StoreShownMaterial();
    return true;
}

// Assumes that material 1 has just been shown, which is why the previous button is simply turned
// off.
void AuxMaterialScreen::SetButtons() {
    const int count = session().materials.MaterialCount;
    Enable("cmdPreMaterial", false);
    Enable("cmdNextMaterial", count != 1);
    Enable("cmdAddMaterial", count != MaterialStore::kMaxMaterials);
    Enable("cmdInsertMaterial", count != MaterialStore::kMaxMaterials);
    Enable("cmdDeleteMaterial", count > 1);
}

std::string AuxMaterialScreen::OnActivate() {
    MaterialStore& store = session().materials;
    // What was typed on the screen is stored before material 1 is shown again.
    StoreShownMaterial();
    At("lblNo").caption = "1";
    if (store.MaterialCount > 0) {
        ShowMaterial(1);
        SetButtons();
    } else {
        // An empty store is given its first material at once, so that the boxes have a record to
        // be stored in.
        store.AddMaterial();
        ClearMaterialScreen();
        At("lblNo").caption = std::to_string(store.MaterialCount);
        SetButtons();
        Enable("cmdNextMaterial", false);
    }
    // Set only after the boxes match the store; from here on StoreShownMaterial writes them back.
    showing_ = true;
    editing.SelectionChanged();
    SetErodibilityBoxes();
    PutCell(Table(), 1, 1);
    return CanFocus("txtDescript") ? "txtDescript" : "";
}

std::string AuxMaterialScreen::AddMaterial() {
    editing.SelectionChanged();
    // The boxes still hold the old material and lblNo its number, so it is stored before either
    // changes.
    StoreShownMaterial();
    MaterialStore& store = session().materials;
    if (store.AddMaterial()) {
        ClearMaterialScreen();
        // The new material is the last one, so the count is its number. This follows the clearing,
        // which resets the number to 1.
        At("lblNo").caption = std::to_string(store.MaterialCount);
    }
    const bool full = store.MaterialCount == MaterialStore::kMaxMaterials;
    if (full) {
        Enable("cmdAddMaterial", false);
        Enable("cmdInsertMaterial", false);
    }
    Enable("cmdPreMaterial", true);
    Enable("cmdNextMaterial", false);
    return CanFocus("txtDescript") ? "txtDescript" : "";
}

std::string AuxMaterialScreen::InsertMaterial() {
    editing.SelectionChanged();
    StoreShownMaterial();
    MaterialStore& store = session().materials;
    const int n = Shown();
    // Taken before the insertion, because FillsFollow expects the earlier count.
    const int c = store.MaterialCount;
    const bool inserted = store.InsertMaterial(n);
    if (inserted) {
        // The empty material takes number n and the one shown before moves up by one: inserting at
        // 2 of 3 leaves the old material 2 as number 3 of 4.
        FillsFollow(n, true, c);
        ClearMaterialScreen();
        At("lblNo").caption = std::to_string(n);
    }
    if (store.MaterialCount == MaterialStore::kMaxMaterials) {
        Enable("cmdAddMaterial", false);
        Enable("cmdInsertMaterial", false);
    }
    Enable("cmdPreMaterial", n > 1);
    Enable("cmdNextMaterial", inserted && c > 0);
    return "txtDescript";
}

std::string AuxMaterialScreen::DeleteMaterial() {
    editing.SelectionChanged();
    MaterialStore& store = session().materials;
    const int c = store.MaterialCount;
    const int n = Shown();
    // The material as the screen shows it: what was typed there is not stored by a delete.
    const std::string description = Text("txtDescript");
    // The boxes are not stored between the deletion and the next ShowMaterial: they still hold the
    // deleted material, and storing them would overwrite the one that now has its number.
    const int next = store.DeleteMaterial(n);
    // Shown() gives at least 1 even for an empty store, so with a count of 0 this test keeps the
    // fills from being renumbered.
    if (n >= 1 && n <= c) FillsFollow(n, false, c, description);
    if (c <= 1)
        ClearMaterialScreen();
    else
        ShowMaterial(next);
    if (store.MaterialCount == 1) {
        Enable("cmdNextMaterial", false);
        Enable("cmdPreMaterial", false);
        Enable("cmdDeleteMaterial", false);
        Enable("cmdAddMaterial", true);
        Enable("cmdInsertMaterial", true);
    }
    // Both are worked out from the number now on the screen, so these lines must follow the
    // refill. With no material left, the number is 1 and the count 0, and both buttons go off.
    Enable("cmdPreMaterial", Shown() > 1);
    Enable("cmdNextMaterial", Shown() < store.MaterialCount);
    return store.MaterialCount == 0 ? "cmdAddMaterial" : "txtDescript";
}

// At the last material the boxes are still stored, but nothing else changes and the empty result
// leaves the focus where it is. From 2 of 3 it shows 3 and turns the next button off.
std::string AuxMaterialScreen::NextMaterial() {
    editing.SelectionChanged();
    StoreShownMaterial();
    const int n = Shown();
    const int c = session().materials.MaterialCount;
    if (n >= c) return {};
    ShowMaterial(n + 1);
    Enable("cmdNextMaterial", n + 1 != c);
    Enable("cmdPreMaterial", true);
    return "txtDescript";
}

// The mirror of NextMaterial: going from 2 to 1 turns the previous button off, and at material 1
// only the storing happens.
std::string AuxMaterialScreen::PreviousMaterial() {
    editing.SelectionChanged();
    StoreShownMaterial();
    const int n = Shown();
    if (n <= 1) return {};
    ShowMaterial(n - 1);
    Enable("cmdPreMaterial", n - 1 != 1);
    Enable("cmdNextMaterial", true);
    return "txtDescript";
}

void AuxMaterialScreen::FillsFollow(int n, bool inserted, int count, std::string_view description) {
    // Find is used so that nothing happens when the fills screen does not exist. The cast relies
    // on this form name belonging to a TopAndGenScreen.
    if (ScreenModel* fills = session().screens.Find(TopAndGenScreen::kFormName))
        static_cast<TopAndGenScreen*>(fills)->MaterialsRenumbered(n, inserted, count, description);
}

void AuxMaterialScreen::Plot() { StoreShownMaterial(); }

void AuxMaterialScreen::EraseMaterial() {
    for (const char* name : kBoxes) At(name).text.clear();
    GridModel& g = Table();
    for (int r = 1; r <= 2; ++r)
        for (int j = 1; j <= kPoints; ++j) g.SetText(r, j, "");
    PutCell(g, 2, kPoints);
}

}  // namespace korva
