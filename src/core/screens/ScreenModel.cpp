#include "screens/ScreenModel.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <typeinfo>

#include "Session.h"
#include "elements/SaveDispatcher.h"
#include "screens/GridCellEditing.h"
#include "screens/HeldCells.h"
#include "text/NumberText.h"
#include "text/RecordPairs.h"
#include "text/RecordText.h"

namespace korva {

void ScreenModel::RunLoad() {
    OnLoad();
    if (bool* flag = LoadedFlag()) *flag = true;
    if (GoToNumber() > 0) session_.goTo.RegisterScreen(GoToNumber(), Caption());
}

// What the constructor of a type of screen left, shared by the screens of that type in every
// session (there is one set of screens per session, built anew in each): each value is kept
// from the first screen that needs it. The values never change once kept.
struct ScreenModel::TypeStart {
    std::vector<std::unique_ptr<const Control>> controls;  // by position
    std::unique_ptr<const std::map<std::string, GridModel, std::less<>>> grids;
};

ScreenModel::TypeStart& ScreenModel::StartOfType(const ScreenModel& screen) {
    // A few dozen types of screen, each asked for once per session: a list searched by the
    // type's own description costs less than hashing its name.
    struct TypeEntry {
        const std::type_info* type;
        std::unique_ptr<TypeStart> start;
    };
    static std::vector<TypeEntry> starts;
    const std::type_info& type = typeid(screen);
    for (TypeEntry& entry : starts)
        if (*entry.type == type) return *entry.start;
    return *starts.emplace_back(TypeEntry{&type, std::make_unique<TypeStart>()}).start;
}

void ScreenModel::KeepStartState() {
    start_ = std::make_unique<StartState>();
    start_->controlCount = controls_.size();
    start_->kept.assign(controls_.size(), nullptr);
    start_->type = &StartOfType(*this);
    auto& sharedGrids = start_->type->grids;
    if (!sharedGrids) sharedGrids = std::make_unique<const std::map<std::string, GridModel, std::less<>>>(grids_);
    if (*sharedGrids == grids_) {
        start_->grids = sharedGrids.get();
    } else {
        start_->ownGrids = grids_;
        start_->grids = &start_->ownGrids;
    }
    start_->commentBlockCount = commentBlocks_.size();
    for (auto& [name, grid] : grids_)
        grid.MarkAsStart();
    touched_.assign(controls_.size(), 0);
    touchedList_.clear();
    for (std::size_t i = 0; i < rules_.size(); ++i)
        rules_[i].startPresent = rules_[i].present;
    changedRules_.clear();
}

void ScreenModel::KeepStartControl(std::size_t position) {
    // The control is as the constructor left it: it is first handed out for change now.
    const Control& first = controls_[position];
    auto& shared = start_->type->controls;
    if (shared.size() <= position) shared.resize(start_->controlCount > position ? start_->controlCount : position + 1);
    if (!shared[position]) shared[position] = std::make_unique<const Control>(first);
    start_->kept[position] = *shared[position] == first ? shared[position].get() : &start_->controls.push_back(first);
}

namespace {

// Whether two texts of a control are the same, compared in place eight bytes at a time: a
// control's texts are short, and a reset compares a few of them for every control it puts back.
bool SameText(const std::string& a, const std::string& b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    // Most of them are empty (a control without a frame, a group or a caption).
    if (n == 0) return true;
    if (n <= 16) return SameName(a, b);
    const char* p = a.data();
    const char* q = b.data();
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, q + i, 8);
        if (x != y) return false;
    }
    // The last eight bytes, which may overlap the ones before.
    std::memcpy(&x, p + n - 8, 8);
    std::memcpy(&y, q + n - 8, 8);
    return x == y;
}

// Most of a control's texts are empty or as they started: only a text that differs is copied.
inline void CopyText(std::string& to, const std::string& from) {
    if (!SameText(to, from)) to = from;
}

// Gives back the values of a control that the model itself changed: the text or caption when
// `text` or `caption` says it may have changed, and the flags and the list index, which cost
// less to put back than to ask about.
void RestoreSetValues(Control& to, const Control& from, bool text, bool caption) {
    if (text) CopyText(to.text, from.text);
    if (caption) CopyText(to.caption, from.caption);
    to.visible = from.visible;
    to.enabled = from.enabled;
    to.value = from.value;
    to.listIndex = from.listIndex;
}

// Gives a control the values of its start; its name is its own and never changes.
void RestoreControl(Control& to, const Control& from) {
    RestoreSetValues(to, from, true, true);
    to.kind = from.kind;
    CopyText(to.container, from.container);
    to.maxLength = from.maxLength;
    CopyText(to.group, from.group);
    if ((!to.items.empty() || !from.items.empty()) && to.items != from.items) to.items = from.items;
}

}  // namespace

void ScreenModel::Reset() {
    if (!start_) return;
    // Controls added after the constructor go; the others take their first values again.
    if (controls_.size() > start_->controlCount) {
        while (controls_.size() > start_->controlCount)
            controls_.pop_back();
        RebuildIndex();
    }
    while (!options_.empty() && options_.back() >= controls_.size())
        options_.pop_back();
    touched_.resize(controls_.size());
    for (std::uint32_t i : touchedList_) {
        if (const Control* kept = start_->kept[i]) {
            const unsigned char what = touched_[i];
            if (what == kChangedAll)
                RestoreControl(controls_[i], *kept);
            else
                RestoreSetValues(controls_[i], *kept, what & kChangedText, what & kChangedCaption);
        }
        touched_[i] = 0;
    }
    touchedList_.clear();
    for (std::uint32_t i : changedRules_) {
        RuleEntry& e = rules_[i];
        if (e.startPresent)
            e.rule = *e.start;
        else
            e.rule = FieldRule();
        e.present = e.startPresent;
        e.changed = false;
    }
    changedRules_.clear();
    // Grid by grid, so that each grid's cells take the room of its own again.
    if (grids_.size() == start_->grids->size() &&
        std::equal(grids_.begin(), grids_.end(), start_->grids->begin(),
                   [](const auto& a, const auto& b) { return a.first == b.first; })) {
        auto from = start_->grids->begin();
        for (auto& [name, grid] : grids_)
            grid.RestoreFrom((from++)->second);
    } else {
        grids_ = *start_->grids;
        for (auto& [name, grid] : grids_)
            grid.MarkAsStart();
    }
    // Comment blocks are only ever added: those added after the constructor go.
    if (commentBlocks_.size() > start_->commentBlockCount)
        commentBlocks_.resize(start_->commentBlockCount);
    changeDepth_ = 0;
    enterPressed = false;
    clickFocus.clear();
    failFocus.clear();
    emptiedByChoices_.clear();
    ResetMembers();
}

bool ScreenModel::ChosenByTheUser(std::string_view option) const {
    const Control* c = Find(option);
    if (!c || !c->value) return false;
    const auto& start = session_.elements.visit.choiceStart;
    const auto before = start.find(ScreenBox{FormName(), c->name});
    return before != start.end() && !before->second.first;
}

bool ScreenModel::BeforeLeave(LeaveBy by) {
    if (by != LeaveBy::WalkOn && !LeaveChecks(by)) return false;
    if (!LeaveStep()) return false;
    if (by == LeaveBy::Next || by == LeaveBy::WalkOn) return MoveOn(by == LeaveBy::WalkOn);
    if (by == LeaveBy::Previous || by == LeaveBy::Close) MoveBack(by);
    return true;
}

std::string ScreenModel::Activate() {
    // A screen may unload itself on activation: it lives until its activation is over.
    std::shared_ptr<ScreenModel> keep = session_.screens.Shared(FormName());
    const bool visit = InElementVisit();
    std::vector<BoxBefore> before;
    if (visit) {
        ElementVisit& elementVisit = session_.elements.visit;
        elementVisit.shown = true;
        if (!elementVisit.walkingOn) elementVisit.front = FormName();
        if (std::find(elementVisit.shownForms.begin(), elementVisit.shownForms.end(), FormName()) ==
            elementVisit.shownForms.end())
            elementVisit.shownForms.emplace_back(FormName());
        for (const Control& c : controls_)
            if (c.kind == ControlKind::TextBox && !c.text.empty()) before.push_back({&c, Shown(c.name), c.enabled, c.text});
    }
    std::string focus = OnActivate();
    if (!session_.screens.IsLoaded(FormName())) return focus;
    if (GoToNumber() > 0) session_.goTo.SetCurrentScreen(GoToNumber());
    if (visit) {
        for (const BoxBefore& b : before)
            if (b.control->text != b.text || (b.shown && !Shown(b.control->name)))
                session_.elements.visit.changedOnShow.try_emplace(ScreenBox{FormName(), b.control->name},
                                                                  session_.elements.visit.actions);
        // A table the store's walk shows is no table the user sees or edits: its cells are not
        // followed.
        if (!session_.elements.visit.walkingOn) {
            for (const auto& [name, grid] : grids_) TableShown(name);
            NoteSeen();
        }
    }
    return focus;
}

Control& ScreenModel::Add(Control control) {
    const std::size_t at = IndexOf(control.name);
    if (at < controls_.size()) {
        Touch(at, kChangedAll);
        if (control.kind == ControlKind::Option) {
            auto pos = std::lower_bound(options_.begin(), options_.end(), at);
            if (pos == options_.end() || *pos != at) options_.insert(pos, at);
        }
        controls_[at] = std::move(control);
        return controls_[at];
    }
    MakeIndexRoom(controls_.size() + 1);
    NoteAdded(control.kind);
    Control& added = controls_.push_back(std::move(control));
    IndexControl(controls_.size() - 1);
    return added;
}

Control& ScreenModel::Add(const ControlSpec& spec) {
    // One probe finds a control of the name, which is replaced as Add(Control) does, or the slot
    // the new control takes.
    MakeIndexRoom(controls_.size() + 1);
    const auto hash = static_cast<std::uint32_t>(HashName(spec.name));
    const std::size_t mask = index_.size() - 1;
    std::size_t i = hash & mask;
    for (; index_[i].control; i = (i + 1) & mask)
        if (index_[i].Hash() == hash && SameName(index_[i].control->name, spec.name)) return Add(Control(spec));
    NoteAdded(spec.kind);
    Control& added = controls_.emplace_back(spec);
    index_[i] = MakeSlot(added.name, hash, controls_.size() - 1, &added);
    return added;
}

void ScreenModel::NoteAdded(ControlKind kind) {
    // A screen has a few dozen controls: their lists take their room at once.
    if (touched_.size() == touched_.capacity()) touched_.reserve(std::max<std::size_t>(64, 2 * touched_.size()));
    touched_.push_back(kChangedAll);
    if (kind == ControlKind::Option) {
        if (options_.size() == options_.capacity()) options_.reserve(std::max<std::size_t>(16, 2 * options_.size()));
        options_.push_back(controls_.size());
    }
}

const ScreenModel::IndexSlot* ScreenModel::LookupShortName(std::uint64_t key, std::uint64_t head,
                                                           std::uint64_t tail) const {
    const IndexSlot* const slots = index_.data();
    const std::size_t mask = index_.size() - 1;
    // The table is never emptied once it has room (MakeIndexRoom), so it holds no room before
    // the first control only.
    if (!slots) return nullptr;
    for (std::size_t i = key & mask;; i = (i + 1) & mask) {
        const IndexSlot& slot = slots[i];
        if (!slot.control) return nullptr;
        // The key's position bits are shifted out.
        if ((((slot.key ^ key) << 24) | (slot.words.head ^ head) | (slot.words.tail ^ tail)) == 0) return &slot;
    }
}

const ScreenModel::IndexSlot* ScreenModel::LookupLongName(std::string_view name, std::uint32_t hash) const {
    if (index_.empty()) return nullptr;
    const std::size_t mask = index_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const IndexSlot& slot = index_[i];
        if (!slot.control) return nullptr;
        if (slot.Hash() == hash && slot.control->name == name) return &slot;
    }
}

std::size_t ScreenModel::IndexOf(std::string_view name) const {
    const IndexSlot* slot = Lookup(name);
    return slot ? slot->Position() : controls_.size();
}

void ScreenModel::MakeIndexRoom(std::size_t count) {
    // At most half full, so that every probe ends soon at an empty slot.
    if (2 * count <= index_.size()) return;
    std::size_t size = index_.empty() ? 64 : index_.size();
    while (2 * count > size)
        size *= 2;
    index_.assign(size, IndexSlot{});
    for (std::size_t p = 0; p < controls_.size(); ++p)
        IndexControl(p);
}

void ScreenModel::IndexControl(std::size_t position) {
    const std::size_t mask = index_.size() - 1;
    const auto hash = static_cast<std::uint32_t>(HashName(controls_[position].name));
    std::size_t i = hash & mask;
    while (index_[i].control)
        i = (i + 1) & mask;
    index_[i] = MakeSlot(controls_[position].name, hash, position, &controls_[position]);
}

void ScreenModel::RebuildIndex() {
    std::fill(index_.begin(), index_.end(), IndexSlot{});
    for (std::size_t p = 0; p < controls_.size(); ++p)
        IndexControl(p);
}

void ScreenModel::NoControl(std::string_view name) const {
    throw std::out_of_range(std::string(FormName()) + " has no control " + std::string(name));
}

GridModel& ScreenModel::AddGrid(const std::string& name, GridModel grid) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Grid;
    Add(std::move(c));
    grids_[name] = std::move(grid);
    return grids_[name];
}

GridModel* ScreenModel::FindGrid(std::string_view name) {
    auto it = grids_.find(name);
    return it == grids_.end() ? nullptr : &it->second;
}

const GridModel* ScreenModel::FindGrid(std::string_view name) const {
    auto it = grids_.find(name);
    return it == grids_.end() ? nullptr : &it->second;
}

GridModel& ScreenModel::Grid(std::string_view name) {
    GridModel* g = FindGrid(name);
    if (!g) throw std::out_of_range(std::string(FormName()) + " has no grid " + std::string(name));
    return *g;
}

const GridModel& ScreenModel::Grid(std::string_view name) const {
    auto it = grids_.find(name);
    if (it == grids_.end()) throw std::out_of_range(std::string(FormName()) + " has no grid " + std::string(name));
    return it->second;
}

std::size_t ScreenModel::FindRule(std::string_view name, std::uint32_t hash) const {
    std::size_t i = 0;
    for (; i < rules_.size(); ++i)
        if (rules_[i].hash == hash && SameName(rules_[i].name, name)) break;
    return i;
}

void ScreenModel::DefineRulesOnce() {
    if (rulesDefined_) return;
    rulesDefined_ = true;
    definingRules_ = true;
    DefineRules();
    definingRules_ = false;
}

std::size_t ScreenModel::FindDefinedRule(std::string_view name, std::uint32_t hash) const {
    std::size_t i = 0;
    while (i < definedRules_.size() && !(definedRules_[i].hash == hash && SameName(definedRules_[i].name, name))) ++i;
    return i;
}

void ScreenModel::SetRule(std::string_view name, FieldRule rule) {
    const auto hash = static_cast<std::uint32_t>(HashName(name));
    if (definingRules_) {
        if (const std::size_t at = FindDefinedRule(name, hash); at < definedRules_.size()) {
            definedRules_[at].rule = std::move(rule);
            return;
        }
        DefinedRule& added = definedRules_.emplace_back();
        added.hash = hash;
        added.name = name;
        added.rule = std::move(rule);
        return;
    }
    const std::size_t at = FindRule(name, hash);
    if (at == rules_.size()) {
        RuleEntry& added = rules_.emplace_back();
        added.hash = hash;
        added.name = name;
    }
    RuleEntry& e = rules_[at];
    // The rule the start had is kept for Reset when a rule of its name is first set after it.
    if (start_ && !e.changed) {
        if (e.startPresent && !e.start) e.start = std::make_unique<FieldRule>(e.rule);
        e.changed = true;
        changedRules_.push_back(static_cast<std::uint32_t>(at));
    }
    e.rule = std::move(rule);
    e.present = true;
}

void ScreenModel::SetEnterChain(std::string_view name, std::initializer_list<std::string_view> chain) {
    SetRule(name, FieldRule::Chain(chain));
}

void ScreenModel::SetEnterChain(std::string_view name, std::vector<std::string> chain) {
    SetRule(name, FieldRule::Chain(std::move(chain)));
}

FieldRule FieldRule::Chain(std::initializer_list<std::string_view> chain, FieldCheck check) {
    FieldRule rule;
    rule.enterChain.reserve(chain.size());
    for (std::string_view next : chain)
        rule.enterChain.emplace_back(next);
    rule.check = std::move(check);
    return rule;
}

FieldRule FieldRule::Chain(std::vector<std::string> chain, FieldCheck check) {
    FieldRule rule;
    rule.enterChain = std::move(chain);
    rule.check = std::move(check);
    return rule;
}

FieldCheck RefuseWhen(std::function<bool(double)> refused, std::string message) {
    return [refused = std::move(refused), message = std::move(message)](
               double v, const std::string&) -> std::optional<std::string> {
        if (refused(v)) return message;
        return std::nullopt;
    };
}

FieldCheck RefuseWhen(bool (*refused)(double), const char* message) {
    return [refused, message](double v, const std::string&) -> std::optional<std::string> {
        if (refused(v)) return std::string(message);
        return std::nullopt;
    };
}

const FieldRule* ScreenModel::RuleOf(std::string_view name) const {
    // The rules the screen is built with are made on the first question; the screen is not
    // changed by that in anything it shows.
    if (!rulesDefined_) const_cast<ScreenModel*>(this)->DefineRulesOnce();
    const auto hash = static_cast<std::uint32_t>(HashName(name));
    auto defined = [&]() -> const FieldRule* {
        const std::size_t at = FindDefinedRule(name, hash);
        return at < definedRules_.size() ? &definedRules_[at].rule : nullptr;
    };
    // While they are being made, a screen's own rules are what it asks for first.
    if (definingRules_)
        if (const FieldRule* rule = defined()) return rule;
    const std::size_t at = FindRule(name, hash);
    if (at < rules_.size() && rules_[at].present) return &rules_[at].rule;
    return defined();
}

void ScreenModel::MarkChanged() {
    if (HomeTarget().kind == NavTarget::Kind::Store) {
        MarkOpenElementEdited(session_);
    } else {
        // The global data screen: a change of the file itself.
        session_.project.DataChanged = true;
    }
}

void ScreenModel::AddButtonRow(bool withPlot) {
    Add(ButtonControl("cmdNext", "&Next Screen"));
    Add(ButtonControl("cmdPrevious", "&Previous Screen"));
    Add(ButtonControl("cmdHome", "&Schematic"));
    Add(ButtonControl("cmdHelp", "&Help"));
    if (withPlot) Add(ButtonControl("cmdPlot", "P&lot"));
}

void ScreenModel::AddCommentBlock(const std::string& name, int count,
                                  std::initializer_list<std::string_view> afterLast,
                                  bool enterSetsChanged) {
    CommentBlock& block = commentBlocks_.emplace_back();
    block.name = name;
    block.count = count;
    block.afterLast.assign(afterLast.begin(), afterLast.end());
    block.enterSetsChanged = enterSetsChanged;
    // A comment record carries 60 characters from column 11: a longer (pasted) line would lose
    // its end when the element is opened again.
    block.lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string line = Indexed(name, i);
        Add(TextBoxControl(line, 60));
        block.lines.push_back(static_cast<std::uint32_t>(IndexOf(line)));
    }
}

void ScreenModel::DefineRules() {
    // The comment lines: each passes Enter to the next, the last one on to `afterLast`.
    for (const CommentBlock& block : commentBlocks_) {
        if (!block.idBox.empty()) {
            FieldRule idRule;
            idRule.keys = KeyFilter::Free();
            idRule.enterDirect = true;
            idRule.enterChain = {Indexed(block.name, 0)};
            SetRule(block.idBox, idRule);
        }
        std::string line = Indexed(block.name, 0);
        for (int i = 0; i < block.count; ++i) {
            FieldRule rule;
            rule.keys = KeyFilter::Free();
            rule.enterDirect = true;
            rule.enterSetsChanged = block.enterSetsChanged;
            rule.selectOnFocus = 60;
            std::string next = i + 1 < block.count ? Indexed(block.name, i + 1) : std::string();
            if (i + 1 < block.count)
                rule.enterChain.push_back(next);
            else
                rule.enterChain = block.afterLast;
            SetRule(line, std::move(rule));
            line = std::move(next);
        }
    }
}

void ScreenModel::AddIdAndComments(const std::string& idName, const std::string& idLabel,
                                   const std::string& idCaption, int idLength, int commentLines) {
    Add(LabelControl(idLabel, idCaption));
    Add(LabelControl("lblComments", "Comments:"));
    Add(TextBoxControl(idName, idLength));
    // The ID box's Enter goes to the first comment line.
    AddCommentBlock("txtComments", commentLines, {"cmdNext"}, /*enterSetsChanged=*/false);
    commentBlocks_.back().idBox = idName;
    commentBlocks_.back().idLabel = idLabel;
    AddButtonRow();
}

namespace {

// The line k when `name` is Indexed(block, k) for a k below count; -1 otherwise. The name is
// taken apart rather than every line's name built: a screen with comment lines asks this on
// every change of a box.
int CommentLineOf(std::string_view name, std::string_view block, int count) {
    if (name.size() < block.size() + 3 || name.substr(0, block.size()) != block ||
        name[block.size()] != '(' || name.back() != ')')
        return -1;
    const std::string_view digits = name.substr(block.size() + 1, name.size() - block.size() - 2);
    // As Indexed writes a number: digits only, no leading zero but for 0 itself.
    if (digits.empty() || digits.size() > 6 || (digits.size() > 1 && digits[0] == '0')) return -1;
    int k = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        k = k * 10 + (c - '0');
    }
    return k < count ? k : -1;
}

bool IsCommentLine(std::string_view name, const std::string& block, int count) {
    return CommentLineOf(name, block, count) >= 0;
}

}  // namespace

std::vector<std::string> ScreenModel::CommentLinesBeside(std::string_view box) const {
    std::vector<std::string> lines;
    for (const CommentBlock& block : commentBlocks_) {
        if (!IsCommentLine(box, block.name, block.count)) continue;
        for (std::uint32_t line : block.lines) lines.push_back(controls_[line].name);
    }
    return lines;
}

void ScreenModel::EmptyCommentBlock(std::string_view name) {
    for (const CommentBlock& block : commentBlocks_) {
        if (block.name != name) continue;
        for (auto line = block.lines.rbegin(); line != block.lines.rend(); ++line)
            if (!controls_[*line].text.empty()) SetText(controls_[*line].name, "");
        return;
    }
}

std::string ScreenModel::CommentLineChanged(const std::string& name) {
    for (const CommentBlock& block : commentBlocks_) {
        const int k = CommentLineOf(name, block.name, block.count);
        if (k >= 0) return CommentLineChanged(block, k);
    }
    return {};
}

std::string ScreenModel::CommentLineChanged(const CommentBlock& block, int k) {
    std::string focus;
    const std::size_t at = block.lines[static_cast<std::size_t>(k)];
    const std::string& line = controls_[at].text;
    bool last = k == block.count - 1;
    if (line.size() == 60) focus = last ? "cmdNext" : Indexed(block.name, k + 1);
    // Only an emptied line pulls the next one up.
    if (!last && line.empty()) {
        const std::size_t next = block.lines[static_cast<std::size_t>(k) + 1];
        if (!controls_[next].text.empty()) {
            // Each move is a change of its own, so the lines below move up in turn.
            Touch(at, kChangedText);
            Touch(next, kChangedText);
            controls_[at].text = controls_[next].text;
            std::string f = CommentLineChanged(block, k);
            if (!f.empty()) focus = f;
            controls_[next].text.clear();
            f = CommentLineChanged(block, k + 1);
            if (!f.empty()) focus = f;
        }
    }
    return focus;
}

void ScreenModel::SetText(std::string_view name, std::string text) {
    // A text set to what the control holds leaves it untouched: the readers set every box of a
    // screen, most of them to what it holds (an empty comment line).
    const IndexSlot& slot = Slot(name);
    Control& c = *slot.control;
    if (c.kind == ControlKind::Label) {
        if (c.caption != text) {
            Touch(slot.Position(), kChangedCaption);
            c.caption = std::move(text);
        }
        return;
    }
    if (c.text != text) {
        Touch(slot.Position(), kChangedText);
        c.text = std::move(text);
        NoteGivenFromAnotherScreen(c);
    }
    for (const CommentBlock& block : commentBlocks_) {
        const int k = CommentLineOf(name, block.name, block.count);
        if (k >= 0) {
            CommentLineChanged(block, k);
            return;
        }
    }
    OnTextChanged(c.name);
}

void ScreenModel::Select(std::string_view optionName) {
    // Only the options whose value changes are handed out for change.
    const IndexSlot& slot = Slot(optionName);
    Control& c = *slot.control;
    if (c.kind == ControlKind::Option) {
        for (std::size_t i : options_) {
            Control& other = controls_[i];
            if (other.value && other.kind == ControlKind::Option && &other != &c && other.group == c.group) {
                Touch(i, kChangedValue);
                other.value = false;
            }
        }
    }
    if (!c.value) {
        Touch(slot.Position(), kChangedValue);
        c.value = true;
    }
    OnClick(c.name);
}

void ScreenModel::SetCheck(std::string_view name, bool checked) {
    const IndexSlot& slot = Slot(name);
    Control& c = *slot.control;
    if (c.value == checked) return;
    Touch(slot.Position(), kChangedValue);
    c.value = checked;
    OnClick(c.name);
}

void ScreenModel::SetListIndex(std::string_view name, int index) {
    const IndexSlot& slot = Slot(name);
    Control& c = *slot.control;
    if (index < -1 || index >= static_cast<int>(c.items.size())) index = -1;
    if (c.listIndex != index) {
        Touch(slot.Position(), kChangedListIndex);
        c.listIndex = index;
    }
    OnListChanged(c.name);
}

KeyOutcome ScreenModel::KeyPress(const std::string& name, char key) {
    KeyOutcome out;
    const FieldRule* rule = RuleOf(name);
    FieldRule fallback;
    if (!rule) {
        fallback.keys = KeyFilter::Free();
        rule = &fallback;
    }
    if (key == '\r') {
        if (rule->enterSetsChanged) MarkChanged();
        if (rule->enterDirect) {
            out.focus = EnterSuccessor(name);
        } else {
            enterPressed = true;
            out.runLeave = true;
        }
        return out;
    }
    if (rule->keys.Accepts(key)) {
        out.accepted = true;
        MarkChanged();
    } else {
        out.beep = true;
    }
    return out;
}

std::string ScreenModel::TextEdited(const std::string& name, const std::string& text) {
    Control& c = At(name);
    if (c.text == text) return {};
    BeginAction();
    c.text = text;
    MarkChanged();
    // What the user types is no longer what a choice emptied.
    for (EmptiedByChoices& group : emptiedByChoices_)
        std::erase_if(group.texts, [&](const auto& emptied) { return emptied.first == name; });
    std::string focus;
    bool comment = false;
    for (const CommentBlock& block : commentBlocks_) {
        if (IsCommentLine(name, block.name, block.count)) {
            focus = CommentLineChanged(name);
            comment = true;
            break;
        }
    }
    if (!comment) {
        focus = OnTextChanged(name);
        OnTyped(name);
    }
    EndAction(&c);
    return focus;
}

LeaveOutcome ScreenModel::Leave(const std::string& name) {
    Control& c = At(name);
    BeginAction();
    LeaveOutcome out = LeaveBox(name, c);
    EndAction(&c);
    return out;
}

LeaveOutcome ScreenModel::LeaveBox(const std::string& name, Control& c) {
    LeaveOutcome out;
    const FieldRule* rule = RuleOf(name);
    if (rule && rule->check && (!c.text.empty() || rule->checkEmpty)) {
        failFocus.clear();
        if (auto message = rule->check(LeadingNumber(c.text), c.text)) {
            out.message = *message;
            out.title = rule->title;
            out.focus = std::move(failFocus);
            failFocus.clear();
            if (!out.focus.empty()) enterPressed = false;
            if (rule->emptyOnFail) {
                c.text.clear();
                OnTextChanged(name);
            }
            return out;
        }
    }
    OnLeft(name);
    if (enterPressed) {
        enterPressed = false;
        out.focus = EnterSuccessor(name);
    }
    return out;
}

std::string ScreenModel::Click(const std::string& name) {
    Control& c = At(name);
    clickFocus.clear();
    // A tab of a tab strip only brings its page forward: it chooses nothing and empties nothing.
    const bool page = IsPageTab(c);
    const bool choice = !page && (c.kind == ControlKind::CheckBox || (c.kind == ControlKind::Option && !c.value));
    if (!page) BeginAction();
    if (choice && InElementVisit()) NoteChoiceStart(c);
    // The boxes that hold a text before the choice, by their places.
    std::vector<std::pair<std::size_t, std::string>> before;
    if (choice) {
        EmptiedByChoicesOf(c);
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (controls_[i].kind == ControlKind::TextBox && !controls_[i].text.empty())
                before.emplace_back(i, controls_[i].text);
    }
    if (c.kind == ControlKind::CheckBox) {
        c.value = !c.value;
        MarkChanged();
        OnClick(name);
    } else if (c.kind == ControlKind::Option) {
        MarkChanged();
        Select(name);
    }
    if (choice) AfterChoice(c, before);
    if (choice && InElementVisit()) NoteChoice(c, ChoiceOnScreen(*this, c.name, c.value));
    if (!page) EndAction(nullptr);
    std::string focus = std::move(clickFocus);
    clickFocus.clear();
    return focus;
}

std::string ScreenModel::EnterOn(const std::string& name) { return EnterSuccessor(name); }

void ScreenModel::UserSelectItem(const std::string& name, int index) {
    const Control& c = At(name);
    const int was = c.listIndex;
    BeginAction();
    if (InElementVisit()) NoteChoiceStart(c);
    MarkChanged();
    SetListIndex(name, index);
    if (c.listIndex != was && InElementVisit()) {
        NoteChoice(c, "\"" + c.SelectedItem() + "\" is chosen on the \"" + std::string(Caption()) + "\" screen");
        // An item the records hold as a value is the user's own, as a box typed into is.
        if (!ShowsJobValue(name)) session_.elements.visit.typed[ScreenBox{FormName(), name}] = session_.elements.visit.actions + 1;
    }
    EndAction(nullptr);
}

bool ScreenModel::Shown(std::string_view name) const { return Reachable(name, false); }

bool ScreenModel::Reachable(std::string_view name, bool enabled) const {
    const Control* c = Find(name);
    int guard = 0;
    while (c && guard++ < 16) {
        if (!c->visible || (enabled && !c->enabled)) return false;
        if (c->container.empty()) return true;
        c = Find(c->container);
    }
    return c != nullptr;
}

bool ScreenModel::InElementVisit() const {
    return session_.elements.OpenSlot != 0 && HomeTarget().kind == NavTarget::Kind::Store;
}

ScreenModel::EmptiedByChoices& ScreenModel::EmptiedByChoicesOf(const Control& c) {
    for (EmptiedByChoices& group : emptiedByChoices_)
        for (const auto& [name, value] : group.start)
            if (name == c.name) return group;
    EmptiedByChoices group;
    for (const Control& other : controls_)
        if (&other == &c || InOptionGroupOf(other, c)) group.start.emplace_back(other.name, other.value);
    emptiedByChoices_.push_back(std::move(group));
    return emptiedByChoices_.back();
}

void ScreenModel::AfterChoice(const Control& c, const std::vector<std::pair<std::size_t, std::string>>& before) {
    EmptiedByChoices& group = EmptiedByChoicesOf(c);
    for (const auto& [at, text] : before) {
        const Control& box = controls_[at];
        if (!box.text.empty()) continue;
        if (std::none_of(group.texts.begin(), group.texts.end(), [&](const auto& t) { return t.first == box.name; }))
            group.texts.emplace_back(box.name, text);
    }
    const bool back = std::all_of(group.start.begin(), group.start.end(), [&](const auto& start) {
        const Control* other = Find(start.first);
        return other && other->value == start.second;
    });
    if (!back) return;
    // The choice puts the group back as it stood before the user's first choice on it: what those
    // choices emptied is given back, where nothing was put there since.
    const std::vector<std::pair<std::string, std::string>> texts = std::move(group.texts);
    emptiedByChoices_.erase(emptiedByChoices_.begin() + (&group - emptiedByChoices_.data()));
    for (const auto& [name, text] : texts) {
        if (!Text(name).empty()) continue;
        SetText(name, text);
        if (!InElementVisit()) continue;
        // Given back, it is no value the user's choices changed, neither now nor before.
        for (BoxBefore& was : boxesBefore_)
            if (was.control->name == name) was.text = text;
        session_.elements.visit.changedInSight.erase(ScreenBox{FormName(), name});
    }
}

void ScreenModel::NoteGivenFromAnotherScreen(const Control& c) {
    const ElementVisit& visit = session_.elements.visit;
    if (c.kind != ControlKind::TextBox || c.text.empty() || visit.acting.empty() || visit.acting == FormName() ||
        !InElementVisit())
        return;
    // The action in progress, which EndAction counts.
    session_.elements.visit.typed[ScreenBox{FormName(), c.name}] = visit.actions + 1;
}

void ScreenModel::BeginAction() {
    if (actionDepth_++ > 0 || !InElementVisit()) return;
    if (session_.elements.visit.acting.empty()) session_.elements.visit.acting = FormName();
    boxesBefore_.clear();
    for (const Control& c : controls_)
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::Grid)
            boxesBefore_.push_back({&c, Shown(c.name), c.enabled, c.text});
}

void ScreenModel::PutByUser(const std::function<bool()>& put) {
    BeginAction();
    if (put()) MarkChanged();
    EndAction(nullptr, true);
}

void ScreenModel::EndAction(const Control* own, bool allOwn) {
    if (--actionDepth_ > 0) return;
    ElementVisit& visit = session_.elements.visit;
    if (visit.acting == FormName()) visit.acting.clear();
    if (!InElementVisit()) return;
    const int action = ++visit.actions;
    for (const BoxBefore& before : boxesBefore_) {
        const Control& c = *before.control;
        ScreenBox box{FormName(), c.name};
        if (&c == own || (allOwn && c.kind == ControlKind::TextBox && c.text != before.text)) {
            // The user's own box: what it holds is what the user left in it (a box only passed
            // through keeps what it held).
            if (c.text != before.text) {
                visit.typed[box] = action;
                visit.changedInSight.erase(box);
            }
            continue;
        }
        const bool shown = Shown(c.name);
        // Hidden, greyed or changed before the user's eyes.
        if (before.shown && (!shown || (before.enabled && !c.enabled) || c.text != before.text))
            visit.changedInSight.insert(std::move(box));
        else if (!before.shown && shown)
            visit.changedInSight.erase(box);
    }
    boxesBefore_.clear();
    NoteSeen();
}

void ScreenModel::NoteSeen() const {
    ElementVisit& visit = session_.elements.visit;
    const std::string screen(Caption());
    for (const Control& c : controls_) {
        const bool value = (c.kind == ControlKind::TextBox && !c.text.empty()) ||
                           (c.kind == ControlKind::ComboBox && c.listIndex >= 0 && !ShowsJobValue(c.name));
        if (!value || !Shown(c.name)) continue;
        SeenAs& seen = visit.seen[ScreenBox{FormName(), c.name}];
        seen.screen = screen;
        seen.caption = BoxCaption(c.name);
    }
    for (const auto& [name, grid] : grids_)
        if (!Find(name) || Shown(name)) visit.seen[ScreenBox{FormName(), name}] = {screen, {}};
}

void ScreenModel::NoteChoiceStart(const Control& c) {
    auto& start = session_.elements.visit.choiceStart;
    if (c.kind != ControlKind::Option) {
        start.try_emplace(ScreenBox{FormName(), c.name}, c.value, c.listIndex);
        return;
    }
    for (const Control& other : controls_)
        if (&other == &c || InOptionGroupOf(other, c))
            start.try_emplace(ScreenBox{FormName(), other.name}, other.value, other.listIndex);
}

void ScreenModel::NoteChoice(const Control& c, std::string phrase) {
    ElementVisit& visit = session_.elements.visit;
    ChoiceMade choice;
    choice.form = FormName();
    choice.control = c.name;
    choice.value = c.value;
    choice.listIndex = c.listIndex;
    choice.phrase = std::move(phrase);
    choice.screen = std::string(Caption());
    choice.label = ChoiceLabel(c);
    // The action in progress, which EndAction counts.
    choice.action = visit.actions + 1;
    visit.choices.push_back(std::move(choice));
}

void ScreenModel::TableEdited(const std::string& grid) {
    MarkChanged();
    if (InElementVisit()) {
        ElementVisit& visit = session_.elements.visit;
        visit.editedTables[{FormName(), grid}] = ++visit.actions;
        std::string keyword = RecordsOfTable(grid).keyword;
        if (!keyword.empty()) visit.recordsOfTablesEdited[std::move(keyword)] = {FormName(), grid};
    }
    NoteTableEdits(grid);
}

ScreenModel::TableRecords ScreenModel::RecordsOfTable(std::string_view) const { return {}; }

HeldCells* ScreenModel::HeldCellsOf(std::string_view grid, bool start) {
    const GridCellEditing* editing = InElementVisit() ? CellEditingOf(grid) : nullptr;
    const GridModel* table = FindGrid(grid);
    if (!editing || !table) return nullptr;
    TableRecords records = RecordsOfTable(grid);
    // A screen of one item of a list shows no table while it shows no item.
    if (records.keyword.empty() || (ShowsOneOfMany() && records.item.empty())) return nullptr;
    auto& held = session_.elements.visit.heldCells;
    TableOfRecords key{std::move(records.keyword), std::move(records.item)};
    if (const auto at = held.find(key); at != held.end()) return &at->second;
    if (!start) return nullptr;
    const std::optional<PackedRows> packing = PackedRowsOf(key.first);
    return &held
                .emplace(std::move(key), HeldCells(*table, TableUnits::Of(editing->Rules(), packing ? packing->values : 0),
                                                   FormName(), std::string(grid)))
                .first->second;
}

void ScreenModel::TableShown(const std::string& grid) {
    if (HeldCells* held = HeldCellsOf(grid))
        held->Resume(*FindGrid(grid));
    else
        HeldCellsOf(grid, true);
}

void ScreenModel::NoteTableEdits(const std::string& grid) {
    if (HeldCells* held = HeldCellsOf(grid))
        if (const GridModel* table = FindGrid(grid)) held->NoteEdits(*table);
}

bool ScreenModel::RunTableCommand(const std::string& grid, const GridCellEditing& editing,
                                  bool (GridCellEditing::*command)(GridModel&) const, bool deleting, bool row) {
    GridModel& table = Grid(grid);
    const int r = table.row;
    const int c = table.col;
    std::vector<std::string> values = deleting && row ? editing.RowValues(table) : std::vector<std::string>();
    if (!(editing.*command)(table)) return false;
    HeldCells* held = HeldCellsOf(grid);
    if (held && held->Following()) {
        held->Follow(r, c, [&](GridModel& g) { (editing.*command)(g); }, deleting, row);
    } else if (InElementVisit() && std::any_of(values.begin(), values.end(), [](const std::string& v) {
                   return !TrimView(v).empty();
               })) {
        // A row deleted where the cells are not followed is known by the values it shows.
        TableRecords records = RecordsOfTable(grid);
        if (!records.keyword.empty())
            session_.elements.visit.rowsTakenOut.push_back(
                {std::move(records.keyword), std::move(records.item), std::move(values)});
    }
    TableEdited(grid);
    return true;
}

bool ScreenModel::InsertTableRow(const std::string& grid, const GridCellEditing& editing) {
    return RunTableCommand(grid, editing, &GridCellEditing::InsertRow, false, true);
}

bool ScreenModel::DeleteTableRow(const std::string& grid, const GridCellEditing& editing) {
    return RunTableCommand(grid, editing, &GridCellEditing::DeleteRow, true, true);
}

bool ScreenModel::InsertTableCell(const std::string& grid, const GridCellEditing& editing) {
    return RunTableCommand(grid, editing, &GridCellEditing::InsertCell, false, false);
}

bool ScreenModel::DeleteTableCell(const std::string& grid, const GridCellEditing& editing) {
    return RunTableCommand(grid, editing, &GridCellEditing::DeleteCell, true, false);
}

void ScreenModel::CellsEmptiedByAnswer(const std::string& grid, const std::vector<std::pair<int, int>>& cells) {
    if (!InElementVisit()) return;
    ElementVisit& visit = session_.elements.visit;
    ++visit.actions;
    for (const auto& [row, col] : cells) visit.changedInSight.insert(ScreenBox{FormName(), grid, row, col});
    if (HeldCells* held = HeldCellsOf(grid))
        if (const GridModel* table = FindGrid(grid)) held->NoteAnswer(*table);
}

std::string ScreenModel::BoxCaption(std::string_view box) const {
    const Control* target = Find(box);
    if (!target) return std::string(box);
    // An ID box by the label beside it, not by the comment lines' label added between them.
    for (const CommentBlock& block : commentBlocks_)
        if (!block.idLabel.empty() && block.idBox == box) return TrimRight(At(block.idLabel).caption);
    // The label, option or check box last before it in its frame: the screens are laid out
    // row by row, each caption before its box.
    const Control* caption = nullptr;
    for (const Control& c : controls_) {
        if (&c == target) break;
        if (c.container != target->container || TrimView(c.caption).empty()) continue;
        if (c.kind == ControlKind::Label || c.kind == ControlKind::Option || c.kind == ControlKind::CheckBox)
            caption = &c;
        else if (c.kind == ControlKind::TextBox)
            caption = nullptr;
    }
    if (caption) return TrimRight(caption->caption);
    // No caption of its own in its frame: the frame's title stands over it.
    const Control* frame = target->container.empty() ? nullptr : Find(target->container);
    return frame && !TrimView(frame->caption).empty() ? TrimRight(frame->caption) : std::string(box);
}

std::string ScreenModel::CellCaption(std::string_view grid, int row, int col) const {
    // By the row's label and the column's heading where the table has words there, else by
    // their numbers.
    const GridModel* g = FindGrid(grid);
    auto named = [](const std::string& label) {
        double number = 0;
        return !label.empty() && !TryParseDouble(label, number);
    };
    // A heading laid out on two lines is named on one.
    auto oneLine = [](std::string_view text) {
        std::string line;
        for (char c : text) {
            if (c == '\r' || c == '\n') c = ' ';
            if (c == ' ' && (line.empty() || line.back() == ' ')) continue;
            line += c;
        }
        return TrimRight(line);
    };
    const std::string rowLabel = g && g->FixedCols() > 0 ? oneLine(g->Text(row, 0)) : std::string();
    const std::string heading = g && g->FixedRows() > 0 ? oneLine(g->Text(0, col)) : std::string();
    const std::string rowPart =
        named(rowLabel) ? rowLabel : "row " + std::to_string(g ? row - g->FixedRows() + 1 : row);
    const std::string colPart =
        named(heading) ? heading : "column " + std::to_string(g ? col - g->FixedCols() + 1 : col);
    return RowAndHeading(rowPart, colPart);
}

std::string ScreenModel::RowAndHeading(std::string_view row, std::string_view heading) {
    auto bare = [](std::string_view text) {
        text = TrimView(text);
        while (!text.empty() && text.back() == ':') text = TrimView(text.substr(0, text.size() - 1));
        return std::string(text);
    };
    return bare(row) + ", " + bare(heading) + ":";
}

void ScreenModel::TakeValuesOf(const ScreenModel& other) {
    for (const Control& from : other.controls_) {
        Control* to = Find(from.name);
        if (!to || to->kind != from.kind) continue;
        to->text = from.text;
        to->value = from.value;
        to->listIndex = from.listIndex;
        to->visible = from.visible;
        to->enabled = from.enabled;
    }
    for (const auto& [name, grid] : other.grids_)
        if (GridModel* g = FindGrid(name)) *g = grid;
}

bool ScreenModel::CanFocus(std::string_view name) const { return Reachable(name, true); }

std::string ScreenModel::EnterSuccessor(const std::string& name) const {
    const FieldRule* rule = RuleOf(name);
    if (!rule) return {};
    for (const std::string& next : rule->enterChain) {
        const Control* c = Find(next);
        if (!c || !CanFocus(next)) continue;
        if (c->kind == ControlKind::Option && !c->value) continue;
        return next;
    }
    return {};
}

bool ScreenModel::CellAtFault(const std::string& grid, int row, int& r, int& c) const {
    const GridModel* g = FindGrid(grid);
    if (!g || row < 1 || g->Rows() <= g->FixedRows() || g->Cols() <= g->FixedCols()) return false;
    r = std::min(g->FixedRows() - 1 + row, g->Rows() - 1);
    c = g->FixedCols();
    return true;
}

bool IsMessageValue(std::string_view text, std::string_view value) {
    double number = 0;
    if (!TrimView(text).empty() && !TryParseDouble(text, number)) return false;
    if (number == 0) number = 0;  // no negative zero
    char written[64];
    std::snprintf(written, sizeof written, "%.3f", static_cast<double>(static_cast<float>(number)));
    return TrimView(value) == written;
}

int PointAtFault(const GridModel& grid, const CheckerField& fault, int line, PointFault found) {
    const int row = grid.FixedRows() - 1 + line;
    if (row < grid.FixedRows() || row >= grid.Rows()) return 1;
    auto number = [&grid, row](int col) { return static_cast<float>(LeadingNumber(grid.Text(row, col))); };
    // The points end with the last that holds a value in either row.
    int last = grid.Cols() - 1;
    auto empty = [&grid](int r, int col) { return r >= grid.Rows() || TrimView(grid.Text(r, col)).empty(); };
    while (last >= grid.FixedCols() && empty(grid.FixedRows(), last) && empty(grid.FixedRows() + 1, last)) --last;
    for (int col = grid.FixedCols(); col <= last; ++col) {
        const int point = col - grid.FixedCols() + 1;
        bool shows = false;
        switch (found) {
            case PointFault::Decreasing:
                shows = point > 1 && number(col) < number(col - 1);
                break;
            case PointFault::NotIncreasing:
                shows = point > 1 && !(number(col) > number(col - 1));
                break;
            case PointFault::NotPositive:
                shows = number(col) <= 0;
                break;
        }
        if (shows && IsMessageValue(grid.Text(row, col), fault.value)) return point;
    }
    return 1;
}

FieldPlace ScreenModel::GridCell(const std::string& grid, int row, int col) const {
    FieldPlace place{{grid}};
    const GridModel* g = FindGrid(grid);
    if (!g || g->Rows() <= g->FixedRows() || g->Cols() <= g->FixedCols()) return place;
    place.gridRow = std::clamp(g->FixedRows() - 1 + row, g->FixedRows(), g->Rows() - 1);
    place.gridCol = std::clamp(g->FixedCols() - 1 + col, g->FixedCols(), g->Cols() - 1);
    return place;
}

std::string ChoiceOnScreen(const ScreenModel& screen, std::string_view option, bool chosen) {
    std::string text = "\"" + screen.At(option).caption + "\" is ";
    text += chosen ? "chosen" : "not chosen";
    text += " on the \"";
    text += screen.Caption();
    return text + "\" screen";
}

std::string ChoiceLabel(const Control& c) {
    std::string label = c.kind == ControlKind::ComboBox ? c.SelectedItem() : TrimRight(c.caption);
    if (c.kind == ControlKind::CheckBox) label += c.value ? " (checked)" : " (not checked)";
    return label;
}

bool IsPageTab(const Control& c) { return c.kind == ControlKind::Option && c.name.starts_with("tab"); }

bool InOptionGroupOf(const Control& other, const Control& option) {
    return other.kind == ControlKind::Option && !option.group.empty() && other.group == option.group &&
           other.container == option.container;
}

std::string ChoiceTitle(const ScreenModel& screen, const Control& c) {
    const Control* frame = c.container.empty() ? nullptr : screen.Find(c.container);
    if (frame && frame->kind == ControlKind::Frame && !TrimView(frame->caption).empty()) return TrimRight(frame->caption);
    return std::string(screen.Caption());
}

std::string ScreenNotOpened(std::string_view caption) {
    std::string text = "the \"";
    text += caption;
    return text + "\" screen has not been opened";
}

}  // namespace korva
