/*
 * Lists the elements of a control file as line ranges and copies a chosen one into the current
 * element. ScanControlFile passes over the lines twice: first for the header, the end record and
 * the layout, then with a Scanner that reads through a LineReader and fills the caller's
 * ImportScan. Entries hold line numbers, not text, so EntryLines depends on the lines kept in the
 * same scan. ImportElement fills the element clipboard from an entry and then, if the kinds agree,
 * the current element.
 */
#include "network/ElementImport.h"

#include "Session.h"
#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "network/NetworkCommands.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// Indexed by kind number, so the order must match the kind constants; the empty text fills index
// 0, which is no kind.
const char* const kEntryKinds[] = {"", "STRUCTURE", "WATERSHED", "REACH", "JUNCTION"};

// The file ends inside an element block.
struct PastTheEnd {};

// The count of lines read doubles as the number of the current line. The scan keeps pointers to
// the strings returned by Read, so the vector must not change while a reader is in use.
class LineReader {
  public:
    explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}
    // The next line; a read past the last line fails the scan.
    const std::string& Read() {
        // Throwing lets the loops look for a closing record without an end test of their own;
        // ScanControlFile catches it.
        if (n_ >= static_cast<int>(lines_.size())) throw PastTheEnd{};
        return lines_[static_cast<std::size_t>(n_++)];
    }
    bool AtEnd() const { return n_ >= static_cast<int>(lines_.size()); }
    // Number of the line last read (from 1).
    int n() const { return n_; }

  private:
    const std::vector<std::string>& lines_;
    int n_ = 0;
};

std::vector<std::string> SplitLines(const std::string& bytes) {
    const std::vector<std::string_view> views = FileLines(bytes);
    return {views.begin(), views.end()};
}

class Scanner {
  public:
    Scanner(Session& session, ImportScan& scan) : session_(session), scan_(scan) {}

    // The kind must be 1 to 4, as it indexes kEntryKinds unchecked; what is not a structure,
    // subwatershed or reach counts as a junction.
    void Add(int kind, std::string id, int first, int last) {
        scan_.entries.push_back({kEntryKinds[kind], std::move(id), first, last});
        switch (kind) {
            case kStructure:
                ++scan_.ImportStructureCount;
                break;
            case kSubwatershed:
                ++scan_.ImportWatershedCount;
                break;
            case kReach:
                ++scan_.ImportReachCount;
                break;
            default:
                ++scan_.ImportJunctionCount;
                break;
        }
    }

    // A file written with framing records: each element's records between its opening and
    // its closing record; a bifurcation point of several branches from the line after the
    // last branch's closing record to its indexed join.
    void Framed(LineReader& in, int e) {
        const std::string* line = &in.Read();
        while (FieldView(*line, 1, 13) != "SAVMOV    101")
            line = &in.Read();
        std::string openingKind = Field(*line, 71, 71);
        while (!in.AtEnd() && in.n() < e) {
            line = &in.Read();
            // Comments ahead of the first record belong to the element, so its first line is fixed
            // before they are skipped.
            const int f = in.n();
            while (Columns(*line, 1, 1) == "*")
                line = &in.Read();
            if (FieldView(*line, 1, 6) == "ADDMOV") {
                Add(kBifurcationPoint, Field(*line, 31, 40), f, in.n());
                line = &in.Read();
                while (FieldView(*line, 1, 13) != "SAVMOV    101")
                    line = &in.Read();
                openingKind = Field(*line, 71, 71);
                continue;
            }
            // The records say what the element is; the opening record's kind column says it
            // for certain, also for a block of comments only (a one-branch bifurcation point).
            int recordKind = kReach;
            std::string id;
            if (FieldView(*line, 1, 9) == "STRUCTURE") {
                recordKind = kStructure;
                id = Field(*line, 11, 20);
            } else if (FieldView(*line, 1, 6) == "WSDATA") {
                recordKind = kSubwatershed;
                id = Field(*line, 14, 15);
            } else if (FieldView(*line, 1, 8) == "GO,REACH") {
                id = Field(*line, 17, 20);
            }
            // Digits 5 to 8 stand for collapsed heads and map back to 1 to 4; anything else leaves
            // the choice to the first record.
            const int framedKind =
                openingKind.size() == 1 && openingKind[0] >= '1' && openingKind[0] <= '8'
                    ? BaseKind(openingKind[0] - '0')
                    : kNoKind;
            const int kind = framedKind != kNoKind ? framedKind : recordKind;
            // An ID from a record of another kind is not this element's. With opening digit 1 and
            // a first record WSDATA the ID is dropped, and the closing record supplies it.
            if (kind != recordKind) id.clear();
            while (FieldView(*line, 1, 18) != "SAVMOV    2    101") {
                if (FieldView(*line, 1, 8) == "GO,REACH" && kind == kReach)
                    id = Field(*line, 17, 20);
                line = &in.Read();
            }
            // The closing record carries the element's ID as the network knew it.
            if (id.empty()) id = Field(*line, 41, 50);
            Add(kind, id, f, in.n() - 1);
            const int g = in.n() + 1;
            while (FieldView(*line, 1, 13) != "SAVMOV    101") {
                // An indexed join closes a bifurcation point of several branches; a plain join
                // closes nothing.
                if (FieldView(*line, 1, 6) == "ADDMOV" && !FieldView(*line, 11, 20).empty())
                    Add(kBifurcationPoint, Field(*line, 31, 40), g, in.n() - 1);
                // No opening record follows the last element, so the end of the file stops the
                // search here instead of failing the scan.
                if (in.AtEnd()) break;
                line = &in.Read();
            }
            openingKind = Field(*line, 71, 71);
        }
    }

    // A file of the older layout: every block ends at its "GO," record.
    void OldLayout(LineReader& in, int e, const std::string* line) {
        while (!in.AtEnd() && in.n() < e) {
            const int f = in.n();
            while ((Columns(*line, 1, 1) == "*" || FieldView(*line, 1, 7) == "COMMENT") &&
                   !in.AtEnd())
                line = &in.Read();
            auto starts = [&] {
                return FieldView(*line, 1, 9) == "STRUCTURE" ||
                       FieldView(*line, 1, 6) == "WSDATA" || FieldView(*line, 1, 3) == "GO," ||
                       FieldView(*line, 1, 3) == "HYD";
            };
            while (!in.AtEnd() && !starts())
                line = &in.Read();
            if (FieldView(*line, 1, 9) == "STRUCTURE") {
                std::string id = Field(*line, 11, 20);
                do
                    line = &in.Read();
                while (FieldView(*line, 1, 3) != "GO,");
                Add(kStructure, id, f, in.n());
            } else if (FieldView(*line, 1, 6) == "WSDATA" || FieldView(*line, 1, 3) == "HYD") {
                std::string id = Field(*line, 14, 15);
                int kind = kSubwatershed;
                do {
                    line = &in.Read();
                    if (FieldView(*line, 1, 9) == "STRUCTURE") {
                        kind = kStructure;
                        id = Field(*line, 11, 20);
                    }
                } while (FieldView(*line, 1, 3) != "GO,");
                Add(kind, id, f, in.n());
            } else if (FieldView(*line, 1, 6) == "GO,ADD") {
                // The join record itself is left out; with no lines before it the range is empty,
                // such as 12 to 11, and EntryLines gives an empty text.
                Add(kBifurcationPoint, Field(*line, 18, 20), f, in.n() - 1);
            } else if (FieldView(*line, 1, 8) == "GO,REACH") {
                Add(kReach, Field(*line, 17, 20), f, in.n());
            }
            if (!in.AtEnd()) line = &in.Read();
        }
    }

    // Every entry's ID: its own, or "Unknown" and the next number.
    void NameEntries() {
        // Runs after a complete scan, so a failed one uses up no numbers.
        for (ImportEntry& entry : scan_.entries)
            if (entry.ID.empty())
                entry.ID = "Unknown" + std::to_string(++session_.network.UnknownIdCount);
    }

  private:
    Session& session_;
    ImportScan& scan_;
};

}  // namespace

// The results are positions in entries, which is what ImportElement expects: for structure, reach,
// structure, kind 1 gives 0 and 2.
std::vector<int> ImportScan::EntriesFor(int targetKind) const {
    std::vector<int> found;
    if (targetKind < 1 || targetKind > 4) return found;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Kind == kEntryKinds[targetKind]) found.push_back(static_cast<int>(i));
    return found;
}

std::string ImportScan::EntryLines(int entry) const {
    std::string text;
    if (entry < 0 || entry >= static_cast<int>(entries.size())) return text;
    const ImportEntry& e = entries[static_cast<std::size_t>(entry)];
    for (int n = e.FirstLine; n <= e.LastLine && n <= static_cast<int>(lines.size()); ++n) {
        if (n < 1) continue;
        if (n > e.FirstLine) text += LineEnd;
        text += lines[static_cast<std::size_t>(n - 1)];
    }
    return text;
}

int KindOfEntry(const std::string& kind) {
    for (int k = 1; k <= 4; ++k)
        if (kind == kEntryKinds[k]) return k;
    return kNoKind;
}

std::string NoElementsText(int targetKind) {
    switch (targetKind) {
        case kStructure:
            return "No Structures";
        case kSubwatershed:
            return "No Watersheds";
        case kReach:
            return "No Reaches";
        default:
            return {};
    }
}

bool ScanControlFile(Session& session, const std::string& path, ImportScan& scan) {
    scan = ImportScan{};
    scan.path = path;
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) return false;
    scan.lines = SplitLines(*bytes);

    // h becomes the line after the last header and e the last ENDRUN line; without ENDRUN e stays
    // 0 and the block loops make no round.
    int h = 0;
    int e = 0;
    bool framed = false;
    for (std::size_t i = 0; i < scan.lines.size(); ++i) {
        const std::string& line = scan.lines[i];
        const int number = static_cast<int>(i) + 1;
        const std::string word = Field(line, 1, 5);
        if (word == "KORVA" || word == "PRUXO") {
            scan.ImportFileValid = true;
            h = number + 1;
        }
        if (FieldView(line, 1, 6) == "ENDRUN") e = number;
        if (FieldView(line, 1, 6) == "SAVMOV" || FieldView(line, 1, 6) == "ADDMOV") framed = true;
    }
    if (!scan.ImportFileValid) {
        session.messages().Show("Error", "Its not a valid KORVA Control File",
                                MessageIcon::Critical, MessageButtons::Ok);
        return false;
    }

    Scanner scanner(session, scan);
    LineReader in(scan.lines);
    try {
        const std::string* line = nullptr;
        // h is at least 2 here, so line is set. OldLayout begins with this line, Framed with the
        // one after it.
        for (int i = 1; i <= h; ++i)
            line = &in.Read();
        if (framed) {
            scanner.Framed(in, e);
        } else {
            scanner.OldLayout(in, e, line);
        }
    } catch (const PastTheEnd&) {
        // A partial list is dropped; lines and ImportFileValid stay, which tells this failure from
        // a missing header.
        scan.entries.clear();
        scan.ImportStructureCount = scan.ImportWatershedCount = scan.ImportReachCount =
            scan.ImportJunctionCount = 0;
        return false;
    }
    scanner.NameEntries();
    return true;
}

// Gives the raw kind, so a collapsed head gives 5 to 8, for which EntriesFor finds nothing.
int ImportTargetKind(const Session& session) {
    const ElementTree& tree = session.network;
    if (!tree.IsLive(tree.CurrIndex)) return kNoKind;
    return tree.Node(tree.CurrIndex).kind;
}

bool ImportElement(Session& session, const ImportScan& scan, int selected) {
    if (selected < 0 || selected >= static_cast<int>(scan.entries.size())) return false;
    NetworkEdit edit(session);
    ElementTree& tree = session.network;
    const ImportEntry& entry = scan.entries[static_cast<std::size_t>(selected)];
    // The clipboard is filled before the target is checked, so it keeps the copy even when the
    // import is refused.
    tree.CopiedKind = KindOfEntry(entry.Kind);
    tree.CopiedId = entry.ID;
    // Stored as every record block is: CR LF line ends, no blank line (a blank line would end
    // the reading of the file there).
    tree.CopiedText = NormaliseRecordBlock(scan.EntryLines(selected));
    const int c = tree.CurrIndex;
    if (!tree.IsLive(c)) return false;
    // CopiedKind is at most 4, so a collapsed head is refused too.
    if (tree.Node(c).kind != tree.CopiedKind) {
        session.messages().Warn("Import Error",
                                "Source and target elements must be of the same type");
        return false;
    }
    session.elements.ElementText[static_cast<std::size_t>(c)] = tree.CopiedText;
    session.elements.ElementID[static_cast<std::size_t>(c)] = tree.CopiedId;
    tree.Node(c).tooltip = ElementTypeName(tree.CopiedKind) + ": " + tree.CopiedId;
    return true;
}

}  // namespace korva
