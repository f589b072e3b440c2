/*
 * Cuts the table's text into lines and each line into four fields, then keeps the rows that suit
 * the kind of element asked about.
 */
#include "files/ClimaticIndexTable.h"

#include "files/TextLines.h"
#include "text/NumberText.h"
#include "text/PathText.h"
#include "text/RecordText.h"

namespace korva {

std::vector<ClimaticIndexRow> ParseClimaticIndexTable(const std::string& bytes, bool outlet) {
    std::vector<ClimaticIndexRow> rows;
    std::vector<std::string> lines = SplitLines(bytes);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (TrimView(lines[k]).empty()) continue;
        // Each pop takes the next field off `rest`, so the four calls must stay in column order.
        std::string rest = lines[k];
        ClimaticIndexRow row;
        row.state = PopTabField(rest);
        row.county = PopTabField(rest);
        row.station = PopTabField(rest);
        row.index = PopTabField(rest);
        if (!outlet && LeadingNumber(row.index) >= 1) continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace korva
