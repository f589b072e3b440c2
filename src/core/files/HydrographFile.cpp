/*
 * Turns a hydrograph held as texts into the fixed-column records of its table, and cuts such a
 * table out of the lines of a longer file. Both work on plain text and check no number.
 */
#include "files/HydrographFile.h"

#include "text/RecordText.h"

namespace korva {

std::string HydrographFileText(const std::string& number, const std::string& title,
                               const std::string& increment,
                               const std::vector<std::string>& discharges) {
    std::string text =
        LeftJustify("HYD", 10) + LeftJustify(number, 20) + title + std::string(LineEnd);
    text += std::string(20, ' ') + increment + std::string(LineEnd);
    // A row past the end of the list reads as an empty text, so seven discharges fill one record
    // and leave the last three fields of the second empty.
    auto cell = [&discharges](std::size_t i) -> std::string {
        return i < discharges.size() ? discharges[i] : std::string();
    };
    for (std::size_t first = 0; first < static_cast<std::size_t>(kHydrographRows); first += 5) {
        // Only the first cell of a group is tested: a gap at rows 2 to 5 is written as blanks, but
        // an empty row 6 ends the table even if row 7 holds a value.
        if (cell(first).empty()) break;
        text += std::string(20, ' ');
        for (std::size_t k = 0; k < 4; ++k)
            text += LeftJustify(cell(first + k), 10);
        text += cell(first + 4);
        text += LineEnd;
    }
    text += "ENDTABLE";
    text += LineEnd;
    return text;
}

std::optional<std::string> ExtractHydBlock(const std::vector<std::string>& lines,
                                           std::size_t first) {
    std::string block;
    for (std::size_t k = first; k < lines.size(); ++k) {
        block += lines[k];
        block += LineEnd;
        if (KeywordView(lines[k]) == "ENDTABLE") return block;
    }
    return std::nullopt;
}

}  // namespace korva
