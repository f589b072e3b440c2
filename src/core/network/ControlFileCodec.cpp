#include "network/ControlFileCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "app/GoToState.h"
#include "elements/RunType.h"
#include "files/FileIo.h"
#include "network/NetworkCommands.h"
#include "network/ResultViews.h"
#include "text/RecordPairs.h"
#include "text/RecordText.h"

namespace korva {

namespace {

inline bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::memcmp(text.data(), prefix.data(), prefix.size()) == 0;
}

// True for a line of blanks or an empty one. A record seldom starts or ends with a blank, so
// most lines are told by their ends alone; the rest, table rows most of them, sixteen
// characters at a time.
inline bool IsBlank(std::string_view line) {
    if (line.empty()) return true;
    if (line.front() != ' ' || line.back() != ' ') return false;
    const char* p = line.data();
    const char* const end = p + line.size();
#if defined(__SSE2__)
    const __m128i blanks = _mm_set1_epi8(' ');
    for (; end - p >= 16; p += 16)
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), blanks)) != 0xFFFF)
            return false;
#endif
    for (; p < end; ++p)
        if (*p != ' ') return false;
    return true;
}

bool IsHeaderRecord(std::string_view line) {
    return StartsWith(line, "KORVA") || StartsWith(line, "PRUXO");
}

// The code of a "/*/" line (columns 5-7) when it names an element kind; the reading drops any
// other "/*/" line.
std::string_view KindMark(std::string_view line) {
    const std::string_view code = line.size() >= 7 ? line.substr(4, 3) : std::string_view();
    return code == "STR" || code == "WSD" || code == "RCH" ? code : std::string_view();
}

// Which lines of a text the reading keeps: every line that is not blank, and a line of blanks
// that stands among the rows of a table (after the table's own record or a row, with only rows
// up to its "ENDTABLE"). That is a row whose every value is empty, as the exit surface table
// writes one; dropping it would move the rows after it up by one. Any other blank or empty
// line is dropped. The record before the rows must be one the element's block keeps: after a
// header, a framing record or a "/*/" line that names no kind, the line of blanks would open
// the block, and a save writes a framing record before it, so it would be dropped next time.
std::vector<bool> KeptLines(const std::vector<std::string_view>& lines) {
    const std::size_t n = lines.size();
    std::vector<bool> kept(n, false);
    // The keyword of a line, as Keyword gives it, without a copy.
    auto keyword = [](std::string_view line) {
        line = line.substr(0, 10);
        const std::size_t b = line.find_first_not_of(' ');
        if (b == std::string_view::npos) return std::string_view();
        return line.substr(b, line.find_last_not_of(' ') - b + 1);
    };
    // For each line, the nearest line before it that has a keyword (n when none does), and
    // whether the nearest such line after it is an "ENDTABLE".
    std::vector<std::size_t> before(n, n);
    std::vector<bool> tableEndsAfter(n, false);
    std::size_t last = n;
    for (std::size_t i = 0; i < n; ++i) {
        before[i] = last;
        if (!keyword(lines[i]).empty()) last = i;
    }
    bool ends = false;
    for (std::size_t i = n; i-- > 0;) {
        tableEndsAfter[i] = ends;
        const std::string_view word = keyword(lines[i]);
        if (!word.empty()) ends = word == "ENDTABLE";
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view line = lines[i];
        if (!IsBlank(line)) {
            kept[i] = true;
        } else if (!line.empty() && tableEndsAfter[i] && before[i] < n) {
            const std::string_view record = lines[before[i]];
            const std::string head(keyword(record));
            // Every line that starts with SAVMOV or ADDMOV is read as a framing record.
            kept[i] = head != "ENDTABLE" && !StartsWith(record, "SAVMOV") && !StartsWith(record, "ADDMOV") &&
                      !IsCommentKeyword(head) && !IsHeaderRecord(record) &&
                      !(StartsWith(record, "/*/") && KindMark(record).empty());
        }
    }
    return kept;
}

bool IsOpeningRecord(std::string_view line) {
    return StartsWith(line, "SAVMOV    101") || StartsWith(line, "SAVMOV    31");
}

// ---------------------------------------------------------------------------------------
// Reading the header.

// The run-type digit that a letter implies when the header has none; older letters D, E and
// J become B, C and F.
void CompleteRunType(JobValues& job) {
    if (!job.RunTypeDigit.empty()) return;
    const std::string& l = job.RunTypeLetter;
    if (l == "A") {
        job.RunTypeDigit = "1";
    } else if (l == "B") {
        job.RunTypeDigit = "2";
    } else if (l == "C") {
        job.RunTypeDigit = "3";
    } else if (l == "D") {
        job.RunTypeDigit = "3";
        job.RunTypeLetter = "B";
    } else if (l == "E") {
        job.RunTypeDigit = "3";
        job.RunTypeLetter = "C";
    } else if (l == "F" || l == "G" || l == "I") {
        job.RunTypeDigit = "8";
    } else if (l == "H") {
        job.RunTypeDigit = "4";
    } else if (l == "J") {
        job.RunTypeDigit = "8";
        job.RunTypeLetter = "F";
    }
}

// Sets the design option of the global data screen and its check boxes from the run-type
// digit; a digit outside 1-9 is reported and read as 1. A header that gives no run type at all
// (a new file saved before a design option was chosen) opens as the new file was: the GX-14
// option with neither of its boxes checked, so that nothing chooses a run type the user never
// chose and the file is saved as it was read; it is reported all the same.
void SetDesignOptions(Session& session) {
    GlobalDataScreen& g = session.screens.Get<GlobalDataScreen>();
    static const char* const kBoxes[] = {"boxPSGX14", "boxSDHGX14", "boxPS", "boxQ47", "boxSD"};
    struct Row {
        const char* option;
        std::vector<const char*> checked;
        std::vector<const char*> shown;
    };
    static const std::vector<const char*> kGx = {"boxPSGX14", "boxSDHGX14"};
    static const std::vector<const char*> kQ47 = {"boxPS", "boxQ47", "boxSD"};
    static const Row kRows[] = {
        {"optBELMGX14", {"boxPSGX14"}, kGx},
        {"optBELMGX14", {"boxSDHGX14"}, kGx},
        {"optBELMGX14", {"boxPSGX14", "boxSDHGX14"}, kGx},
        {"optBELMQ47", {"boxQ47"}, kQ47},
        {"optBELMQ47", {"boxPS", "boxQ47"}, kQ47},
        {"optBELMQ47", {"boxQ47", "boxSD"}, kQ47},
        {"optBELMQ47", {"boxPS", "boxQ47", "boxSD"}, kQ47},
        {"optSINGLE", {}, {}},
        {"optSPECIAL", {}, {}},
    };
    const std::string& digit = session.job.RunTypeDigit;
    int row = digit.size() == 1 && digit[0] >= '1' && digit[0] <= '9' ? digit[0] - '1' : -1;
    const bool none = digit.empty() && session.job.RunTypeLetter.empty();
    if (row < 0)
        session.messages().Show(kApplicationTitle,
                                "Invalid KORVA Record...Run Type not specified in columns 71-72.",
                                MessageIcon::None, MessageButtons::Ok);
    const Row& r = kRows[row < 0 ? 0 : row];
    g.Select(r.option);
    for (const char* box : kBoxes) {
        g.At(box).value = false;
        g.At(box).visible = false;
    }
    if (!none)
        for (const char* box : r.checked)
            g.At(box).value = true;
    for (const char* box : r.shown)
        g.At(box).visible = true;
}

// The header's fields on the global data screen and, with `runType`, its run type and the
// design option that follows from it. Undo and a pasted branch put a network back, not a run
// type: the run type and the design option chosen since the snapshot stay as they are.
void ApplyHeader(Session& session, const std::string& line, bool runType) {
    GlobalDataScreen& g = session.screens.Get<GlobalDataScreen>();
    // The boxes take the fields without the blanks that pad them; the header is padded again
    // when it is rebuilt, so nothing changes on the way back.
    if (line.size() > 20) g.SetText("txtWatershedId", TrimRight(Columns(line, 21, 28)));
    if (line.size() > 30) g.SetText("txtTitle", TrimRight(Columns(line, 31, 60)));
    if (!runType) return;
    // The run type is the header's own: columns it does not reach are blank, never what the
    // file opened before gave.
    session.job.RunTypeLetter = Field(line, 71, 71);
    session.job.RunTypeDigit = Field(line, 72, 72);
    CompleteRunType(session.job);
    SetDesignOptions(session);
}

// ---------------------------------------------------------------------------------------
// Parsing the framed text into a new network, which replaces the session's only when the text
// is sound.

struct ParsedNetwork {
    std::array<ElementNode, kMaxElements + 1> nodes{};
    std::array<std::string, kMaxElements + 1> texts;
    std::array<std::string, kMaxElements + 1> ids;
    std::vector<int> slotOrder;
    std::vector<std::string> headers;
    int root = 0;
    std::string problem;
};

// A slot field: a whole number from 1 to 100.
bool ParseSlot(const std::string& text, int& slot) {
    if (text.empty()) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > kMaxElements) return false;
    }
    slot = value;
    return slot >= 1;
}

std::string Refusal(const std::string& reason) {
    return "The control file cannot be read: " + reason + "\nThe network stays as it was.";
}

// The kind and the name that the records of a block give an element as the reading meets
// them: a STRUCTURE record names a structure (columns 11-20), a WSDATA record a subwatershed
// (columns 14-15, only while the kind is that of a subwatershed) and confirms a block opened
// as a structure's, a GO,REACH record names a reach (columns 17-20). A "/*/" line with "STR",
// "WSD" or "RCH" in columns 5-7 names the kind only of a block that none of these records
// names, wherever it stands in the block: a mark that contradicts the block's own records
// would turn, say, a subwatershed into a reach that the next save removes.
struct RecordNaming {
    std::string kind;        // the element's kind digit so far, from the opening record on
    std::string recordKind;  // the kind a STRUCTURE or GO,REACH record names ("" when none does)
    std::string markKind;    // the kind a "/*/" line names ("" when none does)
    bool namedByWsData = false;  // a WSDATA record decided the kind (subwatershed or structure)
    std::string name;

    // Takes one line of the block; false for a "/*/" line that the block does not keep.
    bool Take(std::string_view line) {
        if (StartsWith(line, "STRUCTURE")) {
            name = Field(line, 11, 20);
            kind = recordKind = "1";
        } else if (StartsWith(line, "WSDATA")) {
            if (kind.empty()) kind = "2";
            if (kind == "2") name = Field(line, 14, 15);
            namedByWsData = namedByWsData || kind == "1" || kind == "2";
        } else if (StartsWith(line, "GO,REACH")) {
            // A block that a STRUCTURE record names stays a structure's: its writer puts that
            // record first, and rows it keeps as they were read may follow it in any order.
            if (recordKind == "1") return true;
            name = Field(line, 17, 20);
            kind = recordKind = "3";
        } else if (StartsWith(line, "/*/")) {
            const std::string_view code = KindMark(line);
            if (code.empty()) return false;
            markKind = code == "STR" ? "1" : code == "WSD" ? "2" : "3";
        }
        return true;
    }

    // The kind of a block closed by a closing record: its naming records', else its mark's,
    // else the opening record's.
    std::string Decided() const {
        if (!recordKind.empty()) return recordKind;
        if (namedByWsData) return kind;
        return markKind.empty() ? kind : markKind;
    }

    // Forgets what the block's records named, for the next block.
    void NextBlock() {
        recordKind.clear();
        markKind.clear();
        namedByWsData = false;
    }
};

// The name the reading gives an element of the kind from its block alone, as it does when the
// closing record carries no ID.
std::string NameFromRecords(std::string_view block, int kind) {
    RecordNaming naming;
    naming.kind = std::to_string(kind);
    LineCursor cursor(block);
    while (!cursor.AtEnd())
        naming.Take(cursor.Pop());
    return naming.name;
}

// The records of the element being read, each ended by CR LF. While its lines follow one
// another in the text being read, each with CR LF, the block is that stretch of the text and
// is copied once, when the element takes it; otherwise it is built line by line.
class BlockText {
  public:
    explicit BlockText(std::string_view source) : source_(source) {}

    void Append(std::string_view line) {
        if (!copied_) {
            if (Follows(line)) {
                if (size_ == 0) begin_ = line.data();
                size_ += line.size() + LineEnd.size();
                return;
            }
            copy_.assign(begin_, size_);
            copied_ = true;
        }
        copy_ += line;
        copy_ += LineEnd;
    }
    std::string_view View() const { return copied_ ? std::string_view(copy_) : std::string_view(begin_, size_); }
    void Clear() {
        size_ = 0;
        copied_ = false;
        copy_.clear();
    }

  private:
    // True when the line lies in the source right after the block, ended by CR LF there.
    bool Follows(std::string_view line) const {
        const char* end = source_.data() + source_.size();
        if (size_ != 0) {
            // The block lies in the source, so a line right after it starts there too.
            if (begin_ + size_ != line.data()) return false;
        } else {
            const std::less_equal<const char*> le;
            if (!le(source_.data(), line.data()) || !le(line.data(), end)) return false;
        }
        if (static_cast<std::size_t>(end - line.data()) < line.size() + LineEnd.size()) return false;
        const char* const after = line.data() + line.size();
        return after[0] == LineEnd[0] && after[1] == LineEnd[1];
    }

    std::string_view source_;
    const char* begin_ = nullptr;
    std::size_t size_ = 0;
    bool copied_ = false;
    std::string copy_;
};

class Parser {
  public:
    // `source` is the text the lines come from.
    Parser(ParsedNetwork& out, std::string_view source) : out_(out), block_(source) {
        for (auto& n : out_.nodes)
            n = ElementNode{};
    }

    // False when the line makes the text unusable (out_.problem says why).
    bool Line(std::string_view line) {
        // Every record the framing reads starts with one of these letters, and each letter is
        // asked only about its own records; any other line is a record of the block.
        switch (line.empty() ? ' ' : line[0]) {
            case 'K':
            case 'P':
                if (!IsHeaderRecord(line)) break;
                out_.headers.emplace_back(line);
                out_.texts[0] = line;
                return true;
            case 'S':
                if (StartsWith(line, "SAVMOV    0")) {
                    stack_.push_back(0);
                    return true;
                }
                if (IsOpeningRecord(line)) {
                    if (!Unclaimed(line)) return false;
                    ++openings_;
                    naming_.kind = Field(line, 71, 71);
                    naming_.NextBlock();
                    block_.Clear();
                    naming_.name.clear();
                    return true;
                }
                if (StartsWith(line, "STRUCTURE")) return Named(line);
                if (StartsWith(line, "SAVMOV")) {
                    bool ok = Closing(line);
                    pending_ = 1;
                    return ok;
                }
                break;
            case 'W':
                if (StartsWith(line, "WSDATA")) return Named(line);
                break;
            case 'G':
                if (StartsWith(line, "GO,REACH")) return Named(line);
                break;
            case '/':
                if (StartsWith(line, "/*/")) return Named(line);
                break;
            case 'A':
                if (StartsWith(line, "ADDMOV")) return Join(line);
                break;
            default:
                break;
        }
        Append(line);
        return true;
    }

    // Records that stand in a block which no closing record ends belong to no element: the
    // file is refused rather than losing them. "ENDJOB" and "ENDRUN" follow the last block.
    bool Unclaimed(std::string_view next) {
        LineCursor cursor(block_.View());
        while (!cursor.AtEnd()) {
            std::string_view record = cursor.Pop();
            if (StartsWith(record, "ENDJOB") || StartsWith(record, "ENDRUN")) continue;
            out_.problem = Refusal("the record\n" + std::string(record) +
                                   "\nbelongs to no element: no closing record ends its block " +
                                   (next.empty() ? std::string("before the end of the file.")
                                                 : "before the record\n" + std::string(next)));
            return false;
        }
        return true;
    }

    // The end of the text: the element left on the stack is the outlet.
    bool Finish() {
        if (!Unclaimed("")) return false;
        if (!stack_.empty() && stack_.back() != 0) {
            int root = stack_.back();
            stack_.pop_back();
            ElementNode& n = out_.nodes[static_cast<std::size_t>(root)];
            n.parent = 0;
            n.state = 'C';
            out_.root = root;
        }
        return true;
    }

    int Openings() const { return openings_; }

  private:
    void Append(std::string_view line) { block_.Append(line); }
    // A record that names the element; the block keeps it unless it is a "/*/" line that
    // names no kind.
    bool Named(std::string_view line) {
        if (naming_.Take(line)) Append(line);
        return true;
    }

    bool Place(const std::string& slotText, std::string_view record, int& slot) {
        if (!ParseSlot(slotText, slot)) {
            out_.problem = Refusal("the record\n" + std::string(record) + "\nnames the element slot \"" +
                                   slotText + "\"; a slot must be a number from 1 to 100.");
            return false;
        }
        if (used_[static_cast<std::size_t>(slot)]) {
            out_.problem = Refusal("the record\n" + std::string(record) + "\nnames the element slot " +
                                   std::to_string(slot) +
                                   ", which an earlier element of the file already holds.");
            return false;
        }
        std::string& kind_ = naming_.kind;
        kind_ = naming_.Decided();
        if (kind_.empty()) kind_ = "1";
        int kind =
            kind_.size() == 1 && kind_[0] >= '1' && kind_[0] <= '8' ? BaseKind(kind_[0] - '0') : 0;
        if (kind == kNoKind) {
            out_.problem =
                Refusal("the element closed by the record\n" + std::string(record) + "\nhas the kind \"" +
                        kind_ + "\"; an element kind must be a digit from 1 to 4.");
            return false;
        }
        used_[static_cast<std::size_t>(slot)] = true;
        out_.slotOrder.push_back(slot);
        ElementNode& n = out_.nodes[static_cast<std::size_t>(slot)];
        n = ElementNode{};
        n.state = 'N';
        n.breadth = 1;
        n.offset = 50;
        n.left = 50;
        n.top = 80;
        n.kind = kind;
        n.shown = true;
        out_.texts[static_cast<std::size_t>(slot)] = block_.View();
        return true;
    }

    void Adopt(int slot) {
        for (int i = 0; i < pending_ && !stack_.empty(); ++i) {
            int child = stack_.back();
            stack_.pop_back();
            if (child != 0) out_.nodes[static_cast<std::size_t>(child)].parent = slot;
        }
    }

    // A closing record that reaches column 41 names the element, blanks and all; one that
    // holds only blanks there names it with an empty ID (the way a blank ID is saved). Blanks
    // at the end of an ID are not kept: an indexed join could not give them back.
    bool Closing(std::string_view line) {
        std::string slotText = Field(line, 21, 30);
        if (slotText.empty()) return true;
        int slot = 0;
        if (!Place(slotText, line, slot)) return false;
        std::string& name_ = naming_.name;
        if (line.size() > 40) name_ = Columns(line, 41, 50);
        name_ = TrimRight(name_);
        ElementNode& n = out_.nodes[static_cast<std::size_t>(slot)];
        n.tooltip = ElementTypeName(n.kind) + ": " + name_;
        out_.ids[static_cast<std::size_t>(slot)] = name_;
        Adopt(slot);
        stack_.push_back(slot);
        block_.Clear();
        naming_.NextBlock();
        return true;
    }

    // A plain join adds a child to the element being read and leaves its kind alone. An
    // indexed join closes a bifurcation point, unless the block holds a record or a "/*/"
    // line that makes the element another kind: the records decide, as they do for a block
    // between an opening and a closing record, so that the kind reads back the same however
    // the element is saved. The ID is the whole 10 columns the assembly writes.
    bool Join(std::string_view line) {
        std::string slotText = Field(line, 11, 20);
        ++pending_;
        if (slotText.empty()) return true;
        std::string& name_ = naming_.name;
        name_ = TrimRight(Columns(line, 31, 40));
        naming_.kind = !naming_.recordKind.empty() ? naming_.recordKind
                       : !naming_.markKind.empty() ? naming_.markKind
                                                   : "4";
        naming_.namedByWsData = false;
        int slot = 0;
        if (!Place(slotText, line, slot)) return false;
        ElementNode& n = out_.nodes[static_cast<std::size_t>(slot)];
        n.tooltip = ElementTypeName(n.kind) + ": " + name_;
        out_.ids[static_cast<std::size_t>(slot)] = name_;
        Adopt(slot);
        pending_ = 1;
        stack_.push_back(slot);
        block_.Clear();
        naming_.NextBlock();
        return true;
    }

    ParsedNetwork& out_;
    std::vector<int> stack_;
    std::array<bool, kMaxElements + 1> used_{};
    int pending_ = 0;
    int openings_ = 0;
    BlockText block_;
    RecordNaming naming_;
};

// Every element must be reached from the outlet through its downstream links; an element
// that is not would be dropped by the next save.
bool CheckConnected(ParsedNetwork& net) {
    std::vector<int> loose;
    for (int slot : net.slotOrder) {
        int s = slot;
        for (int step = 0; s != 0 && s != net.root && step <= kMaxElements; ++step)
            s = net.nodes[static_cast<std::size_t>(s)].parent;
        if (s != net.root || net.root == 0) loose.push_back(slot);
    }
    if (loose.empty()) return true;
    std::string list;
    for (std::size_t i = 0; i < loose.size(); ++i)
        list += (i ? ", " : "") + std::to_string(loose[i]);
    net.problem = Refusal(std::to_string(loose.size()) +
                          (loose.size() == 1 ? " element (slot " : " elements (slots ") + list +
                          ") " + (loose.size() == 1 ? "is" : "are") +
                          " not connected to the outlet element by the framing records.");
    return false;
}

// First children and sibling chains from the parent links, children in the order the file
// closed them.
void ConstructTree(ElementTree& tree, const std::vector<int>& slotOrder) {
    std::array<bool, kMaxElements + 1> placed{};
    for (int s : slotOrder)
        placed[static_cast<std::size_t>(s)] = true;
    // The last child linked so far under each parent.
    std::array<int, kMaxElements + 1> last{};
    for (int s : slotOrder) {
        const int p = tree.Node(s).parent;
        if (p < 1 || p > kMaxElements || p == s || !placed[static_cast<std::size_t>(p)]) continue;
        int& previous = last[static_cast<std::size_t>(p)];
        if (previous == 0) {
            tree.Node(p).child = s;
        } else {
            tree.Node(previous).sibling = s;
        }
        previous = s;
    }
}

// The breadth of every element of the tree, each child's before its parent's: an element is as
// broad as its shown children together, and at least 1.
void ComputeAllBreadths(ElementTree& tree, int root) {
    std::vector<int> order;
    order.reserve(kMaxElements);
    order.push_back(root);
    for (std::size_t i = 0; i < order.size() && order.size() <= kMaxElements; ++i)
        for (int c = tree.Node(order[i]).child; c != 0 && order.size() <= kMaxElements;
             c = tree.Node(c).sibling)
            order.push_back(c);
    for (auto n = order.rbegin(); n != order.rend(); ++n) {
        int sum = 0;
        for (int c = tree.Node(*n).child; c != 0; c = tree.Node(c).sibling)
            if (tree.Node(c).shown) sum += tree.Node(c).breadth;
        tree.Node(*n).breadth = std::max(1, sum);
    }
}

void ComputeDepths(ElementTree& tree, int node) {
    const int d = tree.Node(node).depth;
    // The sibling chain as Children walks it; nothing here changes a link.
    std::size_t count = 0;
    for (int c = tree.Node(node).child; c >= 1 && c <= ElementTree::MaxElements && count <= kMaxElements;
         c = tree.Node(c).sibling, ++count) {
        tree.Node(c).depth = d + 1;
        tree.Node(c).top = 80 - 20 * (d + 1);
        ComputeDepths(tree, c);
    }
}

// Puts a parsed network into a session: tree, element texts and IDs, header (with its run type
// only when a file is opened or begun), layout and run captions.
void InstallNetwork(Session& session, ParsedNetwork& parsed, bool pastingElement) {
    ElementTree& tree = session.network;
    for (int slot = 0; slot <= kMaxElements; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        ElementNode& node = parsed.nodes[s];
        if (slot != 0 && node.state != 'X') node.serial = tree.NextSerial();
        tree.Node(slot) = std::move(node);
        session.elements.ElementText[s] = std::move(parsed.texts[s]);
        session.elements.ElementID[s] = std::move(parsed.ids[s]);
    }
    for (const std::string& header : parsed.headers)
        ApplyHeader(session, header, !pastingElement);
    tree.NumImages = static_cast<int>(parsed.slotOrder.size());
    if (parsed.root != 0) tree.RootIndex = parsed.root;
    tree.CurrIndex = tree.RootIndex;
    ConstructTree(tree, parsed.slotOrder);
    if (parsed.root != 0) {
        ComputeDepths(tree, parsed.root);
        ComputeAllBreadths(tree, parsed.root);
    }
    tree.ComputeOffsets(tree.RootIndex);
    ExtractBW(session, tree.RootIndex);
}

// A save writes the run type that the design option gives (ComputeRunType), which need not be
// the one the header record carries, and a file without a header gets one. When they differ the
// file is read with the run type it will be saved with, so that an element opened on its
// screens is written as the saved file will read it, and the user is told in one line. Only the
// stored texts are looked at, never an element's screens.
void NoteTheRunTypeASaveWrites(Session& session, bool hasHeader) {
    JobValues& job = session.job;
    const std::string given = job.RunTypeLetter + job.RunTypeDigit;
    ComputeRunType(session);
    const std::string saved = job.RunTypeLetter + job.RunTypeDigit;
    if (saved == given) return;
    session.messages().Warn(
        "Run Type", (hasHeader ? "The header record gives the run type \"" + given +
                                     "\", which its design option does not"
                               : std::string("The file has no header record")) +
                        ": the file is read, and will be saved, with the run type \"" + saved +
                        "\".");
}

// ---------------------------------------------------------------------------------------
// Assembling.

class Assembler {
  public:
    // The records are added to `start`.
    Assembler(Session& session, bool removing, std::string start = {})
        : session_(session), removing_(removing), out_(std::move(start)) {}

    // The records of the node's subtree, of the node and, with `siblings`, of its later
    // siblings with their subtrees.
    void Walk(int node, bool siblings) {
        if (node < 1 || node > kMaxElements || visited_[static_cast<std::size_t>(node)]) return;
        visited_[static_cast<std::size_t>(node)] = true;
        // The links as they stand now: removing an element upstream may change them.
        struct Links {
            int kind;
            int child;
            int sibling;
        };
        const ElementNode& now = session_.network.Node(node);
        const Links tag{now.kind, now.child, now.sibling};
        const int kind = BaseKind(tag.kind);
        if (tag.child != 0) Walk(tag.child, true);
        switch (kind) {
            case kStructure:
            case kSubwatershed:
                Joins(nextLineAddmove_);
                nextLineAddmove_ = 0;
                Framed(node, "SAVMOV    101  1    ", kind);
                break;
            case kReach:
                Joins(nextLineAddmove_);
                nextLineAddmove_ = 0;
                if (tag.child == 0 && removing_) {
                    Remove(node);
                } else {
                    Framed(node, "SAVMOV    101  2    ", kind);
                }
                break;
            case kBifurcationPoint:
                if (nextLineAddmove_ > 1) Joins(nextLineAddmove_ - 1);
                if (nextLineAddmove_ < 1) {
                    if (tag.child == 0 && removing_) {
                        Remove(node);
                    } else {
                        Framed(node, "SAVMOV    101  2    ", kind);
                    }
                } else {
                    out_ += Text(node);
                    out_ += "ADDMOV    ";
                    AppendJustified(std::to_string(node), 10);
                    out_.append(10, ' ');
                    AppendJustified(Id(node), 10);
                    out_.append(30, ' ');
                    out_ += '4';
                    out_ += LineEnd;
                }
                nextLineAddmove_ = 0;
                break;
            default:
                break;
        }
        if (siblings && tag.sibling != 0) {
            out_ += kSeparatorRecord;
            out_ += LineEnd;
            Walk(tag.sibling, true);
            ++nextLineAddmove_;
        }
    }

    std::string& Out() { return out_; }

  private:
    const std::string& Text(int slot) {
        return session_.elements.ElementText[static_cast<std::size_t>(slot)];
    }
    const std::string& Id(int slot) {
        return session_.elements.ElementID[static_cast<std::size_t>(slot)];
    }

    void Joins(int count) {
        for (int i = 0; i < count; ++i) {
            out_ += "ADDMOV";
            out_ += LineEnd;
        }
    }

    // The text followed by blanks, cut to its first n characters.
    void AppendJustified(std::string_view text, std::size_t n) {
        text = text.substr(0, n);
        out_ += text;
        out_.append(n - text.size(), ' ');
    }

    void Framed(int node, const char* opening, int kind) {
        out_ += opening;
        out_.append(50, ' ');
        out_ += static_cast<char>('0' + kind);
        out_ += LineEnd;
        out_ += Text(node);
        // The ID from column 41 as it stands. A blank ID is written as one blank in column 41
        // only where the reading would otherwise name the element from its records; without
        // such a record the closing record ends at column 40.
        const std::string& id = Id(node);
        out_ += "SAVMOV    2    101  ";
        AppendJustified(std::to_string(node), 10);
        out_.append(10, ' ');
        if (!IsBlank(id))
            out_ += id;
        else if (!NameFromRecords(Text(node), kind).empty())
            out_ += ' ';
        out_ += LineEnd;
    }

    // An element with nothing upstream that the network cannot keep: deleted as the user's
    // Delete Selected would, with its undo snapshot.
    void Remove(int node) {
        session_.network.CurrIndex = node;
        DeleteSelected(session_);
    }

    Session& session_;
    bool removing_;
    int nextLineAddmove_ = 0;
    std::array<bool, kMaxElements + 1> visited_{};
    std::string out_;
};

// One pass of the whole file, into `text` (whose room is used again).
std::string AssembleFile(Session& session, bool removing, std::string text = {}) {
    // Room for every element's records and its framing.
    std::size_t size = 0;
    for (const std::string& records : session.elements.ElementText)
        size += records.size() + 3 * 72;
    text.clear();
    text.reserve(size + 64);
    text += session.elements.ElementText[0];
    text += LineEnd;
    text += kSeparatorRecord;
    text += LineEnd;
    const ElementTree& tree = session.network;
    // After Delete All the outlet's slot is free: its old links must not bring the deleted
    // network back into the file.
    if (tree.NumImages > 0 && tree.IsLive(tree.RootIndex)) {
        Assembler assembler(session, removing, std::move(text));
        assembler.Walk(tree.RootIndex, true);
        text = std::move(assembler.Out());
    }
    text += "ENDJOB";
    text += LineEnd;
    text += "ENDRUN";
    text += LineEnd;
    return text;
}

}  // namespace

std::vector<std::string> LostRecords(std::string_view before, std::string_view after) {
    std::vector<std::string> lost;
    for (const RecordPair& pair : RecordPairs(before, after))
        if (!pair.Kept()) lost.emplace_back(pair.before);
    return lost;
}

std::string FirstLostRecord(std::string_view before, std::string_view after) {
    const std::vector<std::string> lost = LostRecords(before, after);
    return lost.empty() ? std::string() : lost.front();
}

std::string NormaliseRecordBlock(std::string_view text) {
    std::vector<std::string_view> lines;
    LineCursor cursor(text);
    while (!cursor.AtEnd())
        lines.push_back(cursor.Pop());
    const std::vector<bool> kept = KeptLines(lines);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!kept[i]) continue;
        out.append(lines[i]);
        out.append(LineEnd);
    }
    return out;
}

namespace {
bool ReadText(Session& session, std::string_view bytes, std::string& text, std::string* owner,
              TextLineEnds* lineEnds = nullptr);
}  // namespace

bool LoadControlFileText(Session& session, const std::string& path, std::string* error) {
    return LoadControlFileText(session, path, session.project.ControlFileText, error);
}

bool LoadControlFileText(Session& session, const std::string& path, std::string& text,
                         std::string* error, TextLineEnds* lineEnds) {
    if (lineEnds) lineEnds->clear();
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        if (error) *error = "The file " + path + " cannot be read.";
        return false;
    }
    if (ReadText(session, *bytes, text, &*bytes, lineEnds)) return true;
    if (error)
        *error =
            "The file " + path +
            " is not a KORVA control file: it has no element framing records, and no header record "
            "followed by an ENDJOB record.";
    return false;
}

bool ReadControlFileText(Session& session, std::string_view bytes) {
    return ReadControlFileText(session, bytes, session.project.ControlFileText);
}

bool ReadControlFileText(Session& session, std::string_view bytes, std::string& text) {
    return ReadText(session, bytes, text, nullptr);
}

namespace {

// The reading of ReadControlFileText. When the bytes are `owner`'s and already the text as
// the reading keeps it, they become the text: the file is held once, and `lineEnds`, when
// given, where its lines end.
bool ReadText(Session& session, std::string_view bytes, std::string& text, std::string* owner,
              TextLineEnds* lineEnds) {
    // One pass finds the records looked for; the lines are kept only when the text is built
    // from them line by line.
    int framing = 0;
    std::size_t lineCount = 0;
    std::size_t headerLine = 0;  // 1-based; 0 for none
    std::size_t endLine = 0;
    std::vector<std::size_t> headerLines;
    const char* headerStart = nullptr;  // where the last header record starts
    bool anyBlank = false;
    // Where the lines end, handed out only where the bytes become the text as they stand.
    TextLineEnds ends;
    if (lineEnds) ends.reserve(bytes.size() / 48);
    const bool crLf = ForEachFileLine(bytes, [&](std::string_view line) {
        ++lineCount;
        if (lineEnds) ends.push_back(static_cast<std::size_t>(line.data() + line.size() - bytes.data()));
        anyBlank = anyBlank || IsBlank(line);
        // The records looked for start with these letters.
        switch (line.empty() ? ' ' : line[0]) {
            case 'S':
            case 'A':
                if (IsOpeningRecord(line) ||
                    (StartsWith(line, "ADDMOV") && !IsBlank(Columns(line, 11, 13))))
                    ++framing;
                break;
            case 'K':
            case 'P':
                if (IsHeaderRecord(line)) {
                    headerLine = lineCount;
                    headerLines.push_back(headerLine);
                    headerStart = line.data();
                }
                break;
            case 'E':
                if (StartsWith(line, "ENDJOB")) endLine = lineCount;
                break;
            default:
                break;
        }
    });
    // Only the last job of a file is read; the user is told, since a save keeps no other.
    if (headerLines.size() > 1 && (framing > 0 || endLine > headerLine)) {
        std::string list;
        for (std::size_t i = 0; i < headerLines.size(); ++i)
            list += (i == 0 ? "" : i + 1 == headerLines.size() ? " and " : ", ") +
                    std::to_string(headerLines[i]);
        session.messages().Warn(
            "Control File", "The file holds " + std::to_string(headerLines.size()) +
                                " jobs: it has header records on lines " + list +
                                ". Only the last job, from line " + std::to_string(headerLine) +
                                ", is read, and saving the file keeps only that job.");
    }

    text.clear();
    ProgressService& gauge = session.progress();
    std::vector<std::string_view> lines;
    std::vector<bool> kept;
    // The lines, and which of them are kept (without blank lines every line is).
    auto takeLines = [&] {
        if (!lines.empty() || lineCount == 0) return;
        lines = FileLines(bytes);
        kept = anyBlank ? KeptLines(lines) : std::vector<bool>(lines.size(), true);
    };
    auto keep = [&text, &lines, &kept](std::size_t i) {
        if (!kept[i]) return;
        text.append(lines[i]);
        text.append(LineEnd);
    };

    // A job whose lines between the header and "ENDJOB" are all framing records, or none,
    // holds no element: the empty job that a save of an empty network writes. It is read as
    // it stands; wrapped like an older file it would come back as an element of no records.
    bool emptyJob = framing == 0 && headerLine > 0 && endLine > headerLine;
    if (emptyJob) takeLines();
    for (std::size_t i = headerLine; emptyJob && i + 1 < endLine; ++i)
        emptyJob = IsBlank(lines[i]) || StartsWith(lines[i], "SAVMOV") || StartsWith(lines[i], "ADDMOV");
    if (framing > 0 || emptyJob) {
        gauge.Show();
        gauge.SetRange(std::max(framing, 1), 0);
        std::size_t first = headerLine > 0 ? headerLine - 1 : 0;
        for (std::size_t i = 0; i < first; ++i)
            gauge.Step();
        if (!anyBlank && crLf && first < lineCount) {
            // Every line is kept and already ends with CR LF: the text is the bytes from the
            // first line on.
            const auto start = first == 0 ? std::size_t{0} : static_cast<std::size_t>(headerStart - bytes.data());
            if (start == 0 && owner) {
                text = std::move(*owner);
                if (lineEnds) *lineEnds = std::move(ends);
                return true;
            }
            text.assign(bytes.substr(start));
            return true;
        }
        takeLines();
        text.reserve(bytes.size() + bytes.size() / 32);
        for (std::size_t i = first; i < lines.size(); ++i)
            keep(i);
        return true;
    }
    if (headerLine > 0 && endLine > headerLine) {
        takeLines();
        text.reserve(bytes.size() + bytes.size() / 32 + 64);
        gauge.Show();
        gauge.SetRange(2 * static_cast<int>(lines.size()), 0);
        for (std::size_t i = 0; i + 1 < headerLine; ++i)
            gauge.Step();
        text.append(lines[headerLine - 1]);
        text.append(LineEnd);
        text += "SAVMOV    0    101";
        text += LineEnd;
        text += "SAVMOV    101  1";
        text += LineEnd;
        for (std::size_t i = headerLine; i + 1 < endLine; ++i) {
            gauge.Step();
            keep(i);
        }
        text += "SAVMOV    2    101  1         STR";
        text += LineEnd;
        for (std::size_t i = endLine - 1; i < lines.size(); ++i) {
            gauge.Step();
            keep(i);
        }
        return true;
    }
    return false;
}

}  // namespace

bool GenerateTopoGraph(Session& session, std::string& fileText, bool pastingElement,
                       const std::function<void()>& beforeInstall, const TextLineEnds& lineEnds) {
    ParsedNetwork parsed;
    Parser parser(parsed, fileText);
    // The lines as the reading of the file found them: every one ended by CR LF and none
    // empty, so the text ends with its last line and nothing follows for the caller.
    const bool found = !lineEnds.empty() && lineEnds.back() + LineEnd.size() == fileText.size();
    std::size_t nextLine = 0;
    std::size_t lineStart = 0;
    LineCursor cursor(found ? std::string_view() : std::string_view(fileText));
    auto pop = [&]() -> std::string_view {
        if (!found) return cursor.Pop();
        if (nextLine == lineEnds.size()) return {};
        const std::size_t end = lineEnds[nextLine++];
        const std::string_view line(fileText.data() + lineStart, end - lineStart);
        lineStart = end + LineEnd.size();
        return line;
    };
    bool ok = true;
    // The text ends at its first empty line; a line of blanks is a row of a table.
    // The first line is taken without its surrounding blanks, every later one as it stands.
    const std::string first = Trim(pop());
    std::string_view line = first;
    while (!line.empty()) {
        if (!parser.Line(line)) {
            ok = false;
            break;
        }
        line = pop();
    }
    // The rest of the text belongs to the caller; a refused text is consumed to its blank line
    // all the same.
    if (!ok)
        for (std::string_view skipped = pop(); !skipped.empty(); skipped = pop()) {
        }
    fileText = std::string(cursor.Rest());
    for (int i = 0; i < parser.Openings(); ++i)
        session.progress().Step();
    if (ok) ok = parser.Finish() && CheckConnected(parsed);
    if (!ok) {
        session.messages().Warn("Control File Error", parsed.problem);
        return false;
    }

    if (beforeInstall) beforeInstall();
    InstallNetwork(session, parsed, pastingElement);
    // The network of a file opened or begun is the schematic's: its GoTo item is offered from
    // here on, as the other screens' items are from their loading, not only once the
    // schematic has been shown.
    if (!pastingElement) session.goTo.RegisterScreen(kSchematicItem, kSchematicCaption);
    ElementTree& tree = session.network;
    // A new, empty file keeps the run type it is given.
    if (!pastingElement && (!parsed.headers.empty() || !parsed.slotOrder.empty()))
        NoteTheRunTypeASaveWrites(session, !parsed.headers.empty());
    tree.view.Frame(tree);
    // A snapshot of another network must not come back by Undo.
    if (!pastingElement) tree.UndoText.clear();
    return true;
}

void GenerateFile(Session& session) {
    BuildHeaderRecord(session);
    ElementTree& tree = session.network;
    const int first = tree.NumImages;
    int noted = first;
    // The text of the file read or saved last is not needed any more: its room takes the new one.
    std::string text = AssembleFile(session, true, std::move(session.project.ControlFileText));
    while (tree.NumImages > 0 && tree.NumImages < noted) {
        noted = tree.NumImages;
        text = AssembleFile(session, true, std::move(text));
    }
    // After removals the header is built again over the elements they left: its total
    // drainage area and run type count only what the file holds.
    if (tree.NumImages != first) {
        BuildHeaderRecord(session);
        const std::size_t firstLineEnd = text.find(LineEnd);
        text.replace(0, firstLineEnd, session.elements.ElementText[0]);
    }
    session.project.ControlFileText = std::move(text);
}

void GenerateFile2(Session& session) {
    BuildHeaderRecord(session);
    session.network.UndoText = AssembleFile(session, false);
}

std::string TraverseBranch(Session& session, int node) {
    Assembler assembler(session, true);
    assembler.Walk(node, false);
    return assembler.Out();
}

std::string ControlFileBytes(Session& session) {
    GenerateFile(session);
    return NormaliseLines(session.project.ControlFileText);
}

const std::string& SavedBytes(Session& session, std::string& normalised) {
    GenerateFile(session);
    // The assembled text is written as it stands when it is in its saved form already.
    const std::string& text = session.project.ControlFileText;
    if (IsNormalised(text)) return text;
    normalised = NormaliseLines(text);
    return normalised;
}

bool SaveControlFile(Session& session, const std::string& path, std::string* error) {
    std::string normalised;
    const std::string& bytes = SavedBytes(session, normalised);
    std::string why;
    if (!WriteFileAtomic(path, bytes, &why)) {
        if (error) *error = "The control file " + path + " cannot be written: " + why;
        return false;
    }
    return true;
}

bool GenerateUID(Session& session, std::string& fileText) {
    std::vector<std::string> lines;
    LineCursor cursor(fileText);
    for (std::string_view line = cursor.Pop(); !line.empty(); line = cursor.Pop())
        lines.emplace_back(line);
    fileText = std::string(cursor.Rest());

    auto isPassThrough = [](std::string_view t) {
        return StartsWith(t, "SAVMOV    0") || StartsWith(t, "SAVMOV    31") ||
               StartsWith(t, "SAVMOV    101");
    };
    auto isClosing = [&](std::string_view t) {
        return StartsWith(t, "SAVMOV") && !isPassThrough(t);
    };
    auto isIndexed = [](std::string_view t) {
        return StartsWith(t, "ADDMOV") && !IsBlank(Columns(t, 71, 71));
    };

    int closings = 0;
    for (const std::string& line : lines) {
        std::string t = Trim(line);
        if (isClosing(t) || isIndexed(t)) ++closings;
    }

    ElementTree& tree = session.network;
    std::array<bool, kMaxElements + 1> inUse{};
    for (int slot = 1; slot <= kMaxElements; ++slot)
        inUse[static_cast<std::size_t>(slot)] = tree.IsLive(slot);
    int count = tree.NumImages;
    int start = tree.NumImages + closings;

    std::string out;
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& line = lines[i];
        const std::string t = Trim(line);
        const bool last = i + 1 == n;
        if (last && !StartsWith(t, "ADDMOV")) continue;
        if (!isClosing(t) && !isIndexed(t)) {
            // Records are kept as they stand: table rows begin with blanks.
            out += line;
            out += LineEnd;
            continue;
        }
        int slot = 0;
        for (int s = std::min(start, kMaxElements); s >= 1 && slot == 0; --s)
            if (!inUse[static_cast<std::size_t>(s)]) slot = s;
        for (int s = start + 1; s <= kMaxElements && slot == 0; ++s)
            if (!inUse[static_cast<std::size_t>(s)]) slot = s;
        ++count;
        if (count > kMaxElements || slot == 0) {
            session.project.ControlFileText.clear();
            session.messages().Warn("Copy Element Error",
                                    "Unable to copy, maximum number of elements is 100.");
            return false;
        }
        inUse[static_cast<std::size_t>(slot)] = true;
        --start;
        if (isClosing(t)) {
            out += LeftJustify(Columns(t, 1, 20), 20) + LeftJustify(" " + std::to_string(slot), 10);
        } else {
            out += LeftJustify(Columns(t, 1, 10), 10) + " " + std::to_string(slot);
        }
        out += LineEnd;
    }
    session.project.ControlFileText = out;
    return true;
}

}  // namespace korva
