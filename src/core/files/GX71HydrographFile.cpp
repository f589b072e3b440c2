#include "files/GX71HydrographFile.h"

#include "files/HydrographFile.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

bool IsDataRecord(const std::string& line) {
    return FieldView(line, 1, 20).empty();
}

}  // namespace

std::vector<GX71Entry> ListGX71Hydrographs(const std::vector<std::string>& lines) {
    std::vector<GX71Entry> entries;
    std::size_t k = 0;
    while (k < lines.size() && FieldView(lines[k], 1, 20) != "INPUT HYDROGRAPH:")
        ++k;
    for (++k; k < lines.size(); ++k)
        if (!IsDataRecord(lines[k])) entries.push_back({Field(lines[k], 1, 40), k});
    return entries;
}

bool ReadGX71Hydrograph(const std::vector<std::string>& lines, std::size_t headerLine,
                        GX71Hydrograph& out) {
    out = GX71Hydrograph{};
    if (headerLine >= lines.size()) return false;
    const std::string& header = lines[headerLine];
    out.title = Field(header, 11, 20);
    out.increment = Field(header, 51, 60);
    double add = 0;
    if (header.size() > 70) {
        std::string amount = Field(header, 71, 80);
        if (!amount.empty() && !TryParseDouble(amount, add)) return false;
    }
    for (std::size_t k = headerLine + 1; k < lines.size() && IsDataRecord(lines[k]); ++k) {
        for (int f = 0; f < 5; ++f) {
            std::string field = Field(lines[k], 21 + 10 * f, 30 + 10 * f);
            if (field.empty()) continue;
            double value = 0;
            if (!TryParseDouble(field, value)) return false;
            // Without the blank the number text puts before it: the discharge goes into the table
            // as a typed value does, so that the block stored reads back and is written again as
            // it stands.
            if (static_cast<int>(out.discharges.size()) < kHydrographRows)
                out.discharges.push_back(Trim(NumberText(value + add).substr(0, 10)));
        }
    }
    return true;
}

}  // namespace korva
