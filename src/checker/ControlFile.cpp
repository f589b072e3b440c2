/*
 * Turns the text of a control file into lines and measures them in one pass. SplitControlLines
 * returns views, so the text must outlive them. CountControlLines walks the lines by index, looks
 * up each control word and hands table rows to CountTableRows, which moves the same index on to
 * the ENDTABLE line. The pass stops at the first unknown word. LeftJustifyKeyword works on a
 * single record, apart from that pass.
 */
#include "ControlFile.h"

#include <algorithm>

#include "FieldReaders.h"
#include "KeywordTable.h"

namespace vetra {
namespace {

constexpr int kMaxAscoordTablesCounted = 100;

// Columns 1-10 hold the ENDTABLE word (blanks beyond the line's end).
bool IsEndTableLine(std::string_view line) {
    constexpr std::string_view kWord = "ENDTABLE  ";
    const std::string_view columns = line.substr(0, kWord.size());
    // A short line passes only if the part of the word it lacks is blank: ENDTABLE passes, while
    // ENDTAB lacks LE and an empty line lacks the whole word.
    return kWord.starts_with(columns) &&
           kWord.substr(columns.size()).find_first_not_of(' ') == std::string_view::npos;
}

bool IsGoLine(int keyword) {
    switch (keyword) {
        case Kw::GO_DESIGN:
        case Kw::GO_RAINS:
        case Kw::GO_STORM:
        case Kw::GO_HYD:
        case Kw::GO_TDD:
        case Kw::GO_EMB:
        case Kw::GO_REACH:
            return true;
        default:
            return false;
    }
}

// Counts `perLine` for every line after `i` up to the next ENDTABLE line, which is consumed
// with them; `i` is left on that ENDTABLE line (or past the end of the file).
int CountTableRows(const std::vector<std::string_view>& lines, size_t& i, int perLine,
                   std::vector<int>& keywords) {
    int count = 0;
    for (++i; i < lines.size() && !IsEndTableLine(lines[i]); ++i)
        count += perLine;
    if (i < lines.size()) keywords[i] = Kw::ENDTABLE;
    return count;
}

}  // namespace

std::vector<std::string_view> SplitControlLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Most records are far shorter than 80 columns: room for lines of 32 on average.
    lines.reserve(text.size() / 32 + 1);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool hasEnd = end != std::string_view::npos;
        if (!hasEnd) end = text.size();
        std::string_view line = text.substr(start, end - start);
        const size_t cr = line.find('\r');
        if (cr != std::string_view::npos && !(hasEnd && cr + 1 == line.size())) {
            // A CR that no LF follows ends the line by itself.
            lines.emplace_back(line.substr(0, cr).substr(0, kRecordWidth));
            start += cr + 1;
            continue;
        }
        // Only the CR of a CR LF pair can be left here, as the last character.
        if (cr != std::string_view::npos) line.remove_suffix(1);
        lines.emplace_back(line.substr(0, kRecordWidth));
        start = hasEnd ? end + 1 : text.size();
    }
    return lines;
}

CountingResult CountControlLines(const std::vector<std::string_view>& lines) {
    CountingResult result;
    FileCounts& c = result.Counts;
    c.RecordCount = static_cast<int>(lines.size());
    std::vector<int>& keywords = result.Keywords;
    keywords.assign(lines.size(), 0);
    int tablesInElement = 0;
    int mostTablesInElement = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int keyword = KeywordLookup(Columns(lines[i], 1, 10));
        if (keyword == Kw::NONE) {
            // The early return leaves AscoordSlots at its default, since that is set after the
            // loop.
            result.InvalidLine = static_cast<int>(i);
            return result;
        }
        keywords[i] = keyword;
        if (keyword == Kw::ASCOORD) {
            tablesInElement = std::min(tablesInElement + 1, kMaxAscoordTablesCounted);
            c.MaxAscoordValues =
                std::max(c.MaxAscoordValues, CountTableRows(lines, i, 3, keywords));
        } else if (keyword == Kw::ASSPRFL) {
            c.MaxAssprflValues =
                std::max(c.MaxAssprflValues, CountTableRows(lines, i, 3, keywords));
        } else if (keyword == Kw::ASSURFACE) {
            c.MaxAssurfaceRows =
                std::max(c.MaxAssurfaceRows, CountTableRows(lines, i, 1, keywords));
        } else if (keyword == Kw::HYD) {
            ++i;  // the time-increment row is not counted
            if (i < lines.size()) {
                c.MaxHydValues = std::max(c.MaxHydValues, CountTableRows(lines, i, 5, keywords));
            }
        } else if (IsGoLine(keyword)) {
            // Tables are credited to an element only when its GO line comes, so tables after the
            // last GO line do not count.
            mostTablesInElement = std::max(mostTablesInElement, tablesInElement);
            tablesInElement = 0;
        }
    }
    // Three tables give 5 slots; the element's material check looks up the last two for topsoil
    // and general fill.
    c.AscoordSlots = mostTablesInElement + 2;
    return result;
}

void LeftJustifyKeyword(std::string& record) {
    LeftJustifyKeyword(record.data(), record.size());
}

void LeftJustifyKeyword(char* record, size_t size) {
    const size_t width = std::min<size_t>(10, size);
    size_t lead = 0;
    while (lead < width && record[lead] == ' ')
        ++lead;
    // Nothing to shift, or an all-blank field. Otherwise three blanks before ENDRUN move behind
    // it, and columns past 10 stay put.
    if (lead == 0 || lead == width) return;
    std::rotate(record, record + lead, record + width);
}

}  // namespace vetra
