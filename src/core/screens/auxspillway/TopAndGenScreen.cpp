/*
 * Builds and runs a three-tab screen on which each of two fills is set to none, an in-place
 * material or an external one. The constructor creates the controls and DefineRules attaches the
 * input checks and the Enter order. Clicks arrive in OnClick, which passes them to ApplySource,
 * ApplyErodibility or SelectTab; these show or hide controls to match the selected options.
 * ApplySource and SelectTab both end in SyncTabs, which keeps currentTab_, the tab buttons and the
 * pages in step. MaterialsRenumbered adjusts the in-place numbers when the material list changes
 * and notes a deletion in deletedMaterial_, which ExplainLeftOut reads later.
 */
#include "screens/auxspillway/TopAndGenScreen.h"

#include <functional>
#include <optional>

#include "Session.h"
#include "elements/structure/AuxMaterialRecords.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "text/RecordText.h"

namespace korva {

namespace {


}  // namespace

TopAndGenScreen::TopAndGenScreen(Session& session) : AuxChainScreen(session) {
    const char* tabCaptions[] = {"Fill Option", "Topsoil Material Properties", "Fill Material Properties"};
    for (int t = 0; t < kTabs; ++t) {
        Add(OptionControl(TabName(t), tabCaptions[t], "tabs", t == 0));
        Add(FrameControl(PageName(t)));
    }
    const char* fills[] = {"Topsoil Fill", "General Fill"};
    for (int i = 0; i < 2; ++i) {
        const std::string frame = Name("Frame", i);
        // The group name carries the fill's index, so the choice made for one fill stays separate
        // from the other's.
        const std::string group = "fill" + std::to_string(i);
        Add(FrameControl(frame, fills[i], PageName(0)));
        Add(OptionControl(Name("optNone", i), "None", group, true, frame));
        Add(OptionControl(Name("optIn", i), "In - Place Material", group, false, frame));
        Add(OptionControl(Name("optExternal", i), "External Material", group, false, frame));
        Add(LabelControl(i == 0 ? "lblNum1" : "lblNum2", "Material No.:", frame));
        Add(TextBoxControl(NumberBox(i), 10, frame));

        // Page 0 holds the source options of both fills, so the properties of fill i stand on page
        // i + 1: topsoil on 1, general fill on 2.
        const std::string page = PageName(i + 1);
        Add(LabelControl(Name("lblMaterial", i), "Material No.:", page));
        Add(LabelControl(Name("lblNumber", i), i == 0 ? "11" : "12", page));
        Add(LabelControl(Name("lblDescription", i), "Description:", page));
        Add(LabelControl(Name("lblName", i), i == 0 ? "Topsoil" : "General Fill", page));
        Add(LabelControl(Name("Label1", i), "Plasticity Index:", page));
        Add(TextBoxControl(Name("txtPlastic", i), 10, page));
        Add(LabelControl(Name("Label2", i), "Dry Density(Lbs/CuFt):", page));
        Add(TextBoxControl(Name("txtDry", i), 10, page));
        Add(LabelControl(Name("Label3", i), "Head Cut Index:", page));
        Add(TextBoxControl(Name("txtHead", i), 10, page));
        const std::string erodibility = "erodibility" + std::to_string(i);
        Add(OptionControl(Name("optPercent", i), "Percent Clay:", erodibility, true, page));
        Add(TextBoxControl(Name("txtPercent", i), 10, page));
        Add(OptionControl(Name("optDetach", i), "Detach. Rate(Lb/Sqft):", erodibility, false, page));
        // The rate is written after a minus sign in a 10-column field.
        Add(TextBoxControl(Name("txtDetach", i), 9, page));
        Add(LabelControl(Name("Label4", i), "Represent. Diameter(inches):", page));
        Add(TextBoxControl(Name("txtRepresent", i), 10, page));
    }

    AddButtonRow();
}

std::vector<FieldSharingOption> TopAndGenScreen::OptionsSharingAField() const {
    std::vector<FieldSharingOption> options;
    for (int i = 0; i < 2; ++i) {
        options.push_back({Name("optPercent", i), {Name("txtPercent", i)}});
        options.push_back({Name("optDetach", i), {Name("txtDetach", i)}});
    }
    return options;
}

std::string TopAndGenScreen::BoxCaption(std::string_view box) const {
    const std::string caption = AuxChainScreen::BoxCaption(box);
    // A box that is not found, or that lies in neither a fill's frame nor its property page, keeps
    // the base class's caption.
    const Control* c = Find(box);
    if (!c) return caption;
    for (int i = 0; i < 2; ++i) {
        if (c->container == Name("Frame", i)) return RowAndHeading(caption, At(c->container).caption);
        if (c->container == PageName(i + 1)) return RowAndHeading(caption, At(TabName(i + 1)).caption);
    }
    return caption;
}

void TopAndGenScreen::DefineRules() {
    AuxChainScreen::DefineRules();
    auto box = [this](const std::string& name, FieldCheck check, std::vector<std::string> next) {
        SetRule(name, FieldRule::Chain(std::move(next), std::move(check)));
    };
    // One rule object serves both number boxes: it is set on the first, then only its Enter chain
    // is replaced before it is set on the second.
    FieldRule number;
    number.keys = KeyFilter::Of("\b0123456789");
    number.check = [this](double v, const std::string&) -> std::optional<std::string> {
        // The count is read when the check runs, not when the rule is built, so materials added or
        // removed later are taken into account. With a count of 0 every number is refused.
        if (v < 1 || v > this->session().materials.MaterialCount)
            return "The Material Number must be in the range of input materials.";
        return std::nullopt;
    };
    number.enterChain = {Name("optNone", 1), Name("optIn", 1), Name("optExternal", 1)};
    SetRule(NumberBox(0), number);
    // The general fill's number takes the same keys and the same check as the topsoil's.
    number.enterChain = {"cmdNext"};
    SetRule(NumberBox(1), number);
    for (int i = 0; i < 2; ++i) {
        box(Name("txtPlastic", i),
            RefuseWhen([](double v) { return v < 0 || v >= 1000; },
                       "Plasticity Index must be greater than or equal to 0 and less than 1000."),
            {Name("txtDry", i)});
        box(Name("txtDry", i),
            RefuseWhen([](double v) { return v < 75 || v > 350; },
                       "Dry Density must be greater than 74, and less than 351."),
            {Name("txtHead", i)});
        // Both erodibility boxes are named as successors because ApplyErodibility shows only one
        // of the two at a time.
        box(Name("txtHead", i),
            RefuseWhen(
                [](double v) { return v < 0.001 || v >= 100000; },
                "Head Cut Index must be greater than or equal to 0.001 and less than 100000."),
            {Name("txtPercent", i), Name("txtDetach", i)});
        box(Name("txtPercent", i),
            RefuseWhen([](double v) { return v < 0 || v >= 100; },
                       "Percent Clay must be greater than or equal to 0, and less than 100."),
            {Name("txtRepresent", i)});
        box(Name("txtDetach", i),
            RefuseWhen([](double v) { return v < 0 || v >= 10; },
                       "Detach Rate must be greater than or equal to 0 and less than 10."),
            {Name("txtRepresent", i)});
        // The topsoil's chain leads on to the general fill's first property, which lies on another
        // tab page; OnLeft brings that page forward. The general fill's chain ends at the Next
        // button.
        box(Name("txtRepresent", i),
            RefuseWhen([](double v) { return v <= 0; },
                       "Represent. Diameter must be greater than 0."),
            i == 0 ? std::vector<std::string>{Name("txtPlastic", 1), "cmdNext"}
                   : std::vector<std::string>{"cmdNext"});
    }
}

// Clearing deletedMaterial_ keeps a deletion noted before the reset from being given as a reason
// afterwards.
void TopAndGenScreen::ResetMembers() {
    AuxChainScreen::ResetMembers();
    currentTab_ = 0;
    deletedMaterial_ = {};
}

bool* TopAndGenScreen::LoadedFlag() { return &session().flags.TopAndGenLoaded; }

// A fill's property tab is visible only while the fill is external, and its number box only while
// it is in place. SyncTabs must come after the tab's visibility is set: if the general fill leaves
// "External" while tab 2 is current, tab 2 is hidden and the screen falls back to tab 0.
void TopAndGenScreen::ApplySource(int fill) {
    SetVisible(TabName(fill + 1), Value(Name("optExternal", fill)));
    const bool inPlace = Value(Name("optIn", fill));
    Show(fill == 0 ? "lblNum1" : "lblNum2", inPlace);
    Show(NumberBox(fill), inPlace);
    SyncTabs();
}

void TopAndGenScreen::ApplyErodibility(int fill) {
    const bool percent = Value(Name("optPercent", fill));
    // With neither option selected, both boxes keep their present visibility.
    if (!percent && !Value(Name("optDetach", fill))) return;
    Show(Name("txtPercent", fill), percent);
    Show(Name("txtDetach", fill), !percent);
}

void TopAndGenScreen::SyncTabs() {
    // Tab 0 is a sound fallback because ApplySource hides only tabs 1 and 2.
    if (!TabShown(currentTab_)) currentTab_ = 0;
    for (int t = 0; t < kTabs; ++t) {
        At(TabName(t)).value = t == currentTab_;
        // A page is shown while its tab is current: the controls of the other pages cannot
        // take the focus.
        Show(PageName(t), t == currentTab_);
    }
}

// An index out of range or a hidden tab is ignored and the current tab stays, so callers need not
// test first. The range is tested before TabShown, which looks a control up by a name made from
// the index.
void TopAndGenScreen::SelectTab(int tab) {
    if (tab < 0 || tab >= kTabs || !TabShown(tab)) return;
    currentTab_ = tab;
    SyncTabs();
}

// Brings the visibility of tabs and boxes into line with the options as they stand after loading,
// without waiting for a click.
void TopAndGenScreen::OnLoad() {
    for (int i = 0; i < 2; ++i) {
        ApplySource(i);
        ApplyErodibility(i);
    }
}

std::string TopAndGenScreen::OnActivate() {
    SelectTab(0);
    // The choice made on another form limits this one: with optExist selected there, "None" is the
    // only source offered for either fill.
    const bool existing = OptionOf("STRfrmAuxSurfProfile", "optExist");
    for (int i = 0; i < 2; ++i) {
        if (existing) {
            Show(Name("optNone", i), true);
            // The change is marked only when a fill really moves to "None", so opening the screen
            // again with "None" already selected does not count as an edit.
            if (!Value(Name("optNone", i))) {
                MarkChanged();
                Select(Name("optNone", i));
            }
        }
        Show(Name("optIn", i), !existing);
        Show(Name("optExternal", i), !existing);
        if (!existing) Show(Name("optNone", i), true);
    }
    return {};
}

void TopAndGenScreen::OnClick(const std::string& name) {
    // The name taken apart, "option(fill)" or "tabN", rather than every option's name built:
    // the reader of a structure selects these options on every open.
    const std::string_view n = name;
    const std::size_t size = n.size();
    // For "optIn(1)" the size is 8: the characters at 5, 6 and 7 are "(", "1" and ")", so the
    // option is "optIn" and the fill 1. Testing size > 3 first keeps the index size - 3 from
    // wrapping below zero.
    if (size > 3 && n[size - 3] == '(' && n[size - 1] == ')' && (n[size - 2] == '0' || n[size - 2] == '1')) {
        const int i = n[size - 2] - '0';
        const std::string_view option = n.substr(0, size - 3);
        if (option == "optNone" || option == "optIn" || option == "optExternal") ApplySource(i);
        if (option == "optPercent" || option == "optDetach") ApplyErodibility(i);
        return;
    }
    // "tab2" selects tab 2; a digit of kTabs or above is ignored.
    if (size == 4 && n.substr(0, 3) == "tab" && n[3] >= '0' && n[3] < '0' + kTabs) SelectTab(n[3] - '0');
}

// Only Enter switches the tab; leaving the box in another way does not.
void TopAndGenScreen::OnLeft(const std::string& name) {
    // Enter from the topsoil's last property into the general fill's first: its tab comes
    // forward first, so that the box can take the focus.
    if (name == Name("txtRepresent", 0) && enterPressed && Value(Name("optExternal", 1))) SelectTab(2);
}

NavTarget TopAndGenScreen::NextTarget() const {
    if (IsRoot() && Letter() != "L") return NavTarget::Show("STRfrmOutputOption");
    return NavTarget::StoreElement();
}

void TopAndGenScreen::MaterialsRenumbered(int n, bool inserted, int count, std::string_view description) {
    for (int i = 0; i < 2; ++i) {
        if (!Value(Name("optIn", i))) continue;
        const std::string box = NumberBox(i);
        const int k = MaterialNumberIn(Text(box));
        // `count` is the number of materials before the change, so a number that named no material
        // then is left as typed. Materials before `n` keep their numbers.
        if (k < 1 || k > count || k < n) continue;
        // With n = 3, an insertion turns 3 into 4 and 4 into 5. A deletion turns 4 into 3, while a
        // fill that named 3 itself becomes "None".
        if (inserted)
            SetText(box, std::to_string(k + 1));
        else if (k > n)
            SetText(box, std::to_string(k - 1));
        else {
            Select(Name("optNone", i));
            std::string& named = deletedMaterial_[static_cast<std::size_t>(i)];
            // The old number is noted, with the description in parentheses unless that is blank,
            // for example "material 3 (clay)".
            named = "material " + std::to_string(k);
            if (!TrimView(description).empty()) named += " (" + Trim(description) + ")";
        }
    }
}

void TopAndGenScreen::ExplainLeftOut(std::map<std::string, std::string>& reasons) const {
    for (int i = 0; i < 2; ++i) {
        const std::string& named = deletedMaterial_[static_cast<std::size_t>(i)];
        // The note counts only while the fill is still "None"; once the user has chosen another
        // source, no reason is given. The reason is filed under the fill's number box.
        if (!named.empty() && Value(Name("optNone", i)))
            reasons[NumberBox(i)] = named + " is deleted on the \"" + AuxMaterialScreen::kCaption + "\" screen";
    }
}

}  // namespace korva
