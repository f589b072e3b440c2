/*
 * Writes and reads a raintable in two forms: fixed-column records closed by an end record, and
 * bare tab-separated rows. The fixed-column reader reports a status, and where it finds a fault
 * after the head it still returns the rows read so far. Both readers stop storing at the row limit
 * and flag what they leave out.
 */
#include "files/RainTableFile.h"

#include "files/TextLines.h"
#include "text/PathText.h"
#include "text/RecordText.h"

namespace korva {

std::string RainTableFileText(const RainTable& table) {
    std::string text = LeftJustify("RAINTABLE", 10) + LeftJustify(table.id, 10) +
                       LeftJustify(table.duration, 10) + table.title + std::string(LineEnd);
    for (const RainTableRow& row : table.rows) {
        text += std::string(20, ' ');
        for (int c = 0; c < kRainTableColumns - 1; ++c)
            text += LeftJustify(row[static_cast<std::size_t>(c)], 10);
        // The last value is not padded, so a row line ends with its text.
        text += row[kRainTableColumns - 1];
        text += LineEnd;
    }
    text += "ENDTABLE";
    text += LineEnd;
    return text;
}

RainTableFileContent ParseRainTableFile(const std::string& bytes) {
    RainTableFileContent out;
    std::vector<std::string> lines = SplitLines(bytes);
    if (lines.empty()) {
        out.status = RainTableFileStatus::Empty;
        return out;
    }
    const std::string& head = lines[0];
    if (KeywordView(head) != "RAINTABLE") {
        out.status = RainTableFileStatus::NotRainTable;
        return out;
    }
    // A field counts as present once the line reaches its first column, even if it is blank: a
    // head of 25 characters has an ID and a duration but no title.
    out.hasId = head.size() > 10;
    out.hasDuration = head.size() > 20;
    out.hasTitle = head.size() > 30;
    out.table.id = Field(head, 11, 15);
    out.table.duration = Field(head, 21, 30);
    out.table.title = Field(head, 31, 70);
    for (std::size_t k = 1;; ++k) {
        // Running out of lines is tested before the line is used; the rows already stored stay in
        // the table.
        if (k >= lines.size()) {
            out.status = RainTableFileStatus::NoEndTable;
            return out;
        }
        const std::string& line = lines[k];
        if (KeywordView(line) == "ENDTABLE") break;
        // This test must follow the one for ENDTABLE: a file of exactly 60 rows then ends
        // normally, and only a 61st row sets the flag. The status stays Ok in that case, since the
        // rest is not searched for ENDTABLE.
        if (static_cast<int>(out.table.rows.size()) == kRainTableRows) {
            out.rowsDropped = true;
            break;
        }
        RainTableRow row;
        for (int c = 0; c < kRainTableColumns; ++c)
            row[static_cast<std::size_t>(c)] = Field(line, 21 + 10 * c, 30 + 10 * c);
        out.table.rows.push_back(row);
    }
    return out;
}

std::string RainTableTabText(const std::vector<RainTableRow>& rows) {
    std::string text;
    for (const RainTableRow& row : rows) {
        for (int c = 0; c < kRainTableColumns; ++c) {
            if (c > 0) text += '\t';
            text += row[static_cast<std::size_t>(c)];
        }
        text += LineEnd;
    }
    return text;
}

RainTableTabContent ParseRainTableTabText(const std::string& bytes) {
    RainTableTabContent out;
    std::vector<std::string> lines = SplitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<int>(i) >= kRainTableRows) {
            // Lines past the limit are looked at only for this flag, and blank ones do not count
            // as lost.
            if (!TrimView(lines[i]).empty()) out.rowsDropped = true;
            continue;
        }
        std::string rest = lines[i];
        RainTableRow row;
        for (auto& cell : row)
            cell = PopTabField(rest);
        out.rows.push_back(row);
    }
    return out;
}

}  // namespace korva
