#include "files/StructureTableFile.h"

#include "text/PathText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// Grid column of each field of a table line: 21 elevation, 31 area, 41 principal-spillway
// discharge, 51 auxiliary-spillway discharge, 61 storage.
constexpr int kLineColumnOfGridColumn[] = {0, 21, 31, 41, 61, 51};

std::string TooLong(const std::string& value, std::size_t width) {
    return "The value " + value + " is longer than " + std::to_string(width) +
           " characters and does not fit the structure table file.";
}

void PutAt(std::string& line, int column, const std::string& value) {
    if (static_cast<int>(line.size()) < column - 1) line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += value;
}

}  // namespace

StructureTableRead ParseStructureTableFile(const std::string& text, bool sixColumns) {
    StructureTableRead out;
    LineCursor lines(text);
    // The next line of the file; false at its end.
    auto next = [&lines](std::string& line) {
        if (lines.AtEnd()) return false;
        line = std::string(lines.Pop());
        return true;
    };
    std::string header;
    if (!next(header)) {
        out.error = "Open File Error";
        out.errorTitle = "Error Message";
        return out;
    }
    if (TrimView(Columns(header, 1, 10)) != "STRUCTURE") {
        out.error = "The selected file is not in the correct format.";
        out.errorTitle = "Select File";
        return out;
    }
    out.headerRead = true;
    out.idGiven = header.size() > 10;
    out.titleGiven = header.size() > 20;
    if (out.idGiven) out.id = Field(header, 11, 15);
    if (out.titleGiven) out.title = Field(header, 21, 70);
    // Rows up to ENDTABLE, at most 20; the line after the 20th row is read but not used, and
    // the rest of the file is not read. A file that ends first is a fault; the rows read before
    // it stay.
    std::string line;
    bool read = next(line);
    while (read && TrimView(Columns(line, 1, 10)) != "ENDTABLE" &&
           static_cast<int>(out.rows.size()) < kStructureTableRows) {
        StructureTableRow row;
        for (int c = 1; c <= 5; ++c) {
            if (c == 5 && !sixColumns) continue;
            const int from = kLineColumnOfGridColumn[c];
            row[static_cast<std::size_t>(c - 1)] = Field(line, from, from + 9);
        }
        out.rows.push_back(row);
        read = next(line);
    }
    if (!read) {
        out.error = "Open File Error";
        out.errorTitle = "Error Message";
    }
    return out;
}

bool StructureTableFileText(const std::string& id, const std::string& title, const GridModel& grid,
                            std::string& text, std::string& error) {
    if (id.size() > 5) {
        error = TooLong(id, 5);
        return false;
    }
    if (title.size() > 50) {
        error = TooLong(title, 50);
        return false;
    }
    std::string out = "STRUCTURE";
    PutAt(out, 11, id);
    PutAt(out, 21, title);
    out += LineEnd;
    const bool six = grid.Cols() >= 6;
    for (int r = 1; r <= kStructureTableRows; ++r) {
        if (grid.Text(r, 1).empty()) continue;
        std::string line;
        for (int field = 0; field < 5; ++field) {
            // The fields in file order: elevation, area, PS discharge, AS discharge, storage.
            static constexpr int kGridColumn[] = {1, 2, 3, 5, 4};
            const int c = kGridColumn[field];
            const std::string value = c == 5 && !six ? std::string() : grid.Text(r, c);
            if (value.size() > kStructureFieldWidth) {
                error = TooLong(value, kStructureFieldWidth);
                return false;
            }
            // The line ends after the storage value.
            line += field == 4 ? value : LeftJustify(value, kStructureFieldWidth);
        }
        out += std::string(20, ' ') + line;
        out += LineEnd;
    }
    out += "ENDTABLE";
    out += LineEnd;
    text = out;
    return true;
}

std::string StructureTableTabText(const GridModel& grid) {
    std::string out;
    const int last = grid.Cols() >= 6 ? 5 : 4;
    for (int r = 1; r <= kStructureTableRows; ++r) {
        if (grid.Text(r, 1).empty()) continue;
        for (int c = 1; c <= last; ++c) {
            if (c > 1) out += '\t';
            out += grid.Text(r, c);
        }
        out += LineEnd;
    }
    return out;
}

StructureTableRead ParseStructureTableTabText(const std::string& text, bool sixColumns) {
    StructureTableRead out;
    out.headerRead = true;
    LineCursor lines(text);
    // At most 20 lines; the rest of the text is not read.
    while (!lines.AtEnd() && static_cast<int>(out.rows.size()) < kStructureTableRows) {
        std::string rest(lines.Pop());
        StructureTableRow row;
        for (int c = 0; c < (sixColumns ? 5 : 4); ++c) {
            std::string v = PopTabField(rest);
            if (v.size() > kStructureFieldWidth) {
                // No cell takes it: the rows before this line stay.
                out.error = TooLong(v, kStructureFieldWidth);
                out.errorTitle = "Open File";
                return out;
            }
            row[static_cast<std::size_t>(c)] = v;
        }
        out.rows.push_back(row);
    }
    return out;
}

}  // namespace korva
