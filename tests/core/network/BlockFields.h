// What the tests of an element's store read of its record blocks: the example project, a control
// file under another run type, the records of a keyword, the fields of a record that belong to
// the element itself, and the records a store question says it stores without its values.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/RecordText.h"

namespace korva::test {

inline std::string ExamplePath() {
    return std::string(KORVA_TEST_DATA_DIR) + "/../../data/Example/Example.KCF";
}

// The control file with the run type `runType` in the columns 71-72 of its header record, the
// first, and of each later KORVA header (a file may hold more than one job).
inline std::string WithRunType(const std::string& text, const std::string& runType) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(at, end - at);
        if (at == 0 || line.starts_with("KORVA ")) {
            std::size_t body = line.find_first_of("\r\n");
            if (body == std::string::npos) body = line.size();
            std::string header = line.substr(0, body);
            header.resize(70, ' ');
            line = header + runType + line.substr(body);
        }
        out += line;
        at = end;
    }
    return out;
}

// The records of a block with the keyword, in order.
inline std::vector<std::string_view> Records(std::string_view block, std::string_view keyword) {
    std::vector<std::string_view> out;
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        if (!line.empty() && KeywordView(line) == keyword) out.push_back(line);
    }
    return out;
}

// The fields of a record (a table's row by the keyword "") that belong to the element: ten
// columns each from column 11 (the PMP rainfall of PDIRECT in 71-78), but for WSDATA's climate
// zone, design class and position (columns 11-13 and 16), POOLDATA's code (71-72), and GO
// records other than a reach's: the option letters and the design storm are the whole job's.
inline std::vector<std::pair<int, int>> OwnFields(std::string_view keyword) {
    if (keyword.starts_with("GO,") && keyword != "GO,REACH") return {};
    std::vector<std::pair<int, int>> fields;
    if (keyword == "WSDATA") {
        fields.emplace_back(14, 15);
        fields.emplace_back(17, 20);
    } else {
        fields.emplace_back(11, 20);
    }
    for (int from = 21; from <= 61; from += 10)
        fields.emplace_back(from, from + 9);
    if (keyword == "PDIRECT")
        fields.emplace_back(71, 78);
    else if (keyword == "POOLDATA")
        fields.emplace_back(73, 80);
    else
        fields.emplace_back(71, 80);
    return fields;
}

// The keywords of the records a question says are stored without its values, or with another
// value in their place: "The X record is stored without it." or "The X, Y and Z records are
// stored without them." (or "them" after one record, "it" after several), and "The X record is
// stored with it changed." alike, and "The X record is stored without some of them and with the
// others changed." (a keyword may hold a comma of its own, as GO,DESIGN does, but no blank after
// it).
inline std::vector<std::string> RecordsStoredWithout(const std::string& text) {
    std::vector<std::string> keywords;
    LineCursor lines(text);
    while (!lines.AtEnd()) {
        const std::string line = TrimRight(lines.Pop());
        if (!line.starts_with("The ") || !(line.ends_with(" without it.") || line.ends_with(" without them.") ||
                                           line.ends_with(" with it changed.") || line.ends_with(" with them changed.") ||
                                           line.ends_with(" with the others changed.")))
            continue;
        std::string names;
        for (const char* verb : {" record is stored without ", " records are stored without ", " record is stored with ",
                                 " records are stored with "}) {
            const std::size_t at = line.find(verb);
            if (at != std::string::npos && line.find_first_of(".\"", at) == line.size() - 1) names = line.substr(4, at - 4);
        }
        for (std::size_t at = 0; !names.empty() && at < names.size();) {
            std::size_t comma = names.find(", ", at);
            std::size_t andWord = names.find(" and ", at);
            const std::size_t end = std::min(comma, andWord);
            keywords.push_back(names.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + (end == comma ? 2 : 5);
        }
    }
    return keywords;
}

}  // namespace korva::test
