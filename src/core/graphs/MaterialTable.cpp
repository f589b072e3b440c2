/*
 * Reads the material properties table out of a run's listing. ReadMaterialTable looks for a marker
 * line, skips the headings and hands each row to StoreRow until a blank line, then searches on for
 * another marker.
 */
#include "graphs/MaterialTable.h"

#include <array>

#include "text/RecordText.h"

namespace korva::graphs {

namespace {

constexpr std::size_t kRows = 12;

bool IsMarker(const std::string& line) {
    // Columns 28-46 are exactly the 19 characters of the heading, so a shifted one is not
    // recognised.
    return line.size() > 15 && Columns(line, 28, 46) == "MATERIAL PROPERTIES";
}

void StoreRow(const std::string& line, MaterialRow& row) {
    struct FieldOf {
        int from;
        int to;
        std::string MaterialRow::*field;
    };
    static const FieldOf kFields[] = {
        {6, 15, &MaterialRow::name},          {16, 23, &MaterialRow::plasticityIndex},
        {24, 33, &MaterialRow::dryDensity},   {34, 43, &MaterialRow::headcutIndex},
        {44, 55, &MaterialRow::percentClay},  {56, 67, &MaterialRow::detachmentRate},
        {68, 82, &MaterialRow::repDiameter},
    };
    // A field that starts beyond the end of a short line is left as the row already holds it.
    for (const FieldOf& f : kFields)
        if (Reaches(line, f.from)) row.*f.field = Field(line, f.from, f.to);
}

}  // namespace

std::vector<MaterialRow> ReadMaterialTable(const FileLines& listing) {
    std::array<MaterialRow, kRows> rows;
    std::size_t count = 0;
    if (!listing) return {};
    LineReader in(*listing);
    while (const std::string* line = in.Next()) {
        if (!IsMarker(*line)) continue;
        // Three heading lines; the fourth line after the marker is the first row. A listing
        // that ends before it keeps the table read before.
        for (int i = 0; i < 4 && line; ++i) line = in.Next();
        if (!line) break;
        // Each further table replaces the one before: five rows followed by a table of three
        // return three.
        count = 0;
        while (line && !Trim(*line).empty()) {
            // A thirteenth row ends the whole reading with the first twelve, and no later table is
            // looked for.
            if (count == kRows) return {rows.begin(), rows.begin() + static_cast<long>(count)};
            StoreRow(*line, rows[count++]);
            line = in.Next();
        }
        if (!line) break;
    }
    return {rows.begin(), rows.begin() + static_cast<long>(count)};
}

}  // namespace korva::graphs
