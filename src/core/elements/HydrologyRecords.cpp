#include "elements/HydrologyRecords.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "Session.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

std::string WsDataHead(const std::string& zoneAndClass, const WsDataValues& v) {
    // Built in the room of the whole record: the writers add its fields to it.
    std::string r;
    r.reserve(96);
    r += "WSDATA    ";
    r += zoneAndClass;
    AppendJustified(r, v.watershedId, 2);
    AppendJustified(r, v.position, 1);
    r += v.unit == "AC" ? " AC " : "    ";
    return r;
}

std::string WsDataRecord(WsDataForm form, const WsDataValues& v) {
    const std::string zone = v.climateZone.empty() ? " " : v.climateZone.substr(0, 1);
    std::string r;
    switch (form) {
        case WsDataForm::W1:
        case WsDataForm::W2:
            r = WsDataHead(
                zone + (form == WsDataForm::W1 ? std::string("S ") : LeftJustify(v.designClass, 2)),
                v);
            AppendJustified(r, v.curve, 10);
            AppendJustified(r, v.area, 10);
            AppendJustified(r, v.timeOfConcentration, 20);
            r += v.quickReturn;
            break;
        case WsDataForm::W3:
            r = WsDataHead("   ", v);
            AppendJustified(r, v.curve, 10);
            AppendJustified(r, v.area, 10);
            r += v.timeOfConcentration;
            break;
        case WsDataForm::W4:
            r = WsDataHead("   ", v);
            AppendJustified(r, v.curve, 10);
            AppendJustified(r, v.area, 10);
            // Without a slope the record reads back as the time form, which writes no blanks
            // after the field at column 41: nor does this one, so that it comes back as stored.
            if (v.slope.empty()) {
                r += v.length;
            } else {
                AppendJustified(r, v.length, 10);
                r += v.slope;
            }
            break;
        case WsDataForm::W5: {
            // The unit columns stay blank: the area is in square miles.
            WsDataValues squareMiles = v;
            squareMiles.unit.clear();
            r = WsDataHead("   ", squareMiles);
            r.append(10, ' ');
            r += v.squareMiles;
            break;
        }
    }
    r += LineEnd;
    return r;
}

std::string DesignRainfallText(double value) {
    return Trim(RoundToDecimals(value, 2));
}

double PmpScale(double pmp) {
    // The writers scale by the PMP rainfall rounded to 2 decimals.
    return LeadingNumber(Trim(RoundToDecimals(pmp, 2))) * 0.01;
}

bool RainfallsShownAsPercentages(double scale, std::initializer_list<std::string_view> inches) {
    if (scale != 0) return true;
    for (std::string_view field : inches)
        if (LeadingNumber(field) != 0) return false;
    return true;
}

std::string PmpRainfallField(std::string_view line) {
    std::string field = Field(line, 71, 78);
    if (line.size() <= 78 || line[77] == ' ' || line[78] == ' ') return field;
    std::size_t end = 78;
    while (end < line.size() && line[end] != ' ') ++end;
    // The writers' form: the text they write for the number it holds.
    std::string whole(TrimView(line.substr(70, end - 70)));
    return RoundToDecimals(LeadingNumber(whole), 2) == whole ? whole : field;
}

std::string PercentOfPmpText(std::string_view inches, double pmp, int fewestDecimals) {
    return PercentAtPmpScale(inches, PmpScale(pmp), fewestDecimals);
}

std::string PercentAtPmpScale(std::string_view inches, double scale, int fewestDecimals) {
    // The writers write 10 columns.
    if (scale == 0) return Trim(inches);
    auto written = [scale](std::string_view percent) {
        return LeftJustify(DesignRainfallText(LeadingNumber(percent) * scale), 10);
    };
    const double value = LeadingNumber(inches);
    const std::string want = LeftJustify(DesignRainfallText(value), 10);
    const double percent = value / scale;
    std::string fewest;
    for (int decimals = fewestDecimals; decimals <= 12; ++decimals) {
        const std::string text = Trim(RoundToDecimals(percent, decimals));
        if (fewest.empty()) fewest = text;
        const std::string boxed = Trim(std::string_view(text).substr(0, 10));
        if (written(boxed) == want) return boxed;
        if (text != boxed && written(text) == want) return text;
    }
    return fewest;
}

std::string PDirectRecord(PDirectForm form, const PDirectValues& v) {
    // Each field padded into the record itself.
    std::string r;
    r.reserve(96);
    r += "PDIRECT   ";
    auto field = [&r](const std::string& text) { AppendJustified(r, text, 10); };
    auto blank = [&r] { r.append(10, ' '); };
    switch (form) {
        case PDirectForm::P1:
            field(v.climatic), field(v.oneDay), field(v.tenDay), blank(), blank(), field(v.hundred);
            break;
        case PDirectForm::P2:
            field(v.climatic), field(v.oneDay), field(v.tenDay), field(v.first), field(v.second), field(v.hundred);
            r += v.pmp;
            break;
        case PDirectForm::P3:
            field(v.climatic), field(v.oneDay), field(v.tenDay), field(v.first), field(v.second), field(v.hundred);
            break;
        case PDirectForm::P4:
            field(v.climatic), blank(), blank(), field(v.first), field(v.second), field(v.hundred);
            break;
        case PDirectForm::P5:
            blank(), blank(), blank(), field(v.first), field(v.second), blank();
            r += v.pmp;
            break;
        case PDirectForm::P6:
            blank(), blank(), blank(), field(v.first), field(v.second);
            break;
        case PDirectForm::P7:
            field(v.climatic);
            break;
        case PDirectForm::P8:
            field(v.climatic), field(v.oneDay), field(v.tenDay), blank(), field(v.second);
            break;
    }
    r += LineEnd;
    return r;
}

bool PDirectCarries(PDirectForm form, const PDirectValues& typed) {
    const std::string record = PDirectRecord(form, typed);
    const std::string_view fields(record.data(), record.size() - LineEnd.size());
    return !TrimView(fields.substr(10)).empty();
}

bool QDirectCarries(const std::string& oneDay, const std::string& tenDay) {
    return !TrimView(oneDay).empty() || !TrimView(tenDay).empty();
}

std::string QDirectRecord(const std::string& oneDay, const std::string& tenDay) {
    return "QDIRECT   " + std::string(10, ' ') + LeftJustify(oneDay, 10) + LeftJustify(tenDay, 10) + std::string(LineEnd);
}

std::string BaseFlowRecord(const std::string& baseFlow) {
    return "BASEFLOW  " + std::string(10, ' ') + baseFlow + std::string(LineEnd);
}

std::string StormRecord(const std::string& duration, const std::string& baseFlow) {
    return "STORM     " + std::string(20, ' ') + LeftJustify(duration, 10) + std::string(20, ' ') +
           LeftJustify(baseFlow, 10) + std::string(LineEnd);
}

void AppendRainTableRecords(std::string& out, const std::string& id, const std::string& duration,
                            const std::string& title, const GridModel& grid) {
    // A row is a record only with its first value: a row whose first cell is empty is passed
    // over (the table goes on after it). The screen keeps the user on the table while a value
    // stands beside an empty first cell, so nothing typed is left out here without a word.
    out += "RAINTABLE ";
    AppendJustified(out, id, 10);
    AppendJustified(out, duration, 10);
    AppendJustified(out, title, 40);
    out += LineEnd;
    // A row record is 20 blanks and five fields of 10 columns: it is laid out in blanks at
    // once, and each value copied into its field.
    constexpr std::size_t kRowLength = 20 + 5 * 10;
    for (int row = 1; row <= 60; ++row) {
        if (grid.Text(row, 1).empty()) continue;
        const std::size_t at = out.size();
        out.append(kRowLength, ' ');
        out += LineEnd;
        char* const fields = out.data() + at + 20;
        for (int c = 1; c <= 5; ++c) {
            const std::string& cell = grid.Text(row, c);
            std::memcpy(fields + 10 * (c - 1), cell.data(), std::min<std::size_t>(cell.size(), 10));
        }
    }
    out += "ENDTABLE";
    out += LineEnd;
}

LeftOutRow TableRowLeftOut(const char* table, const GridModel& grid, int row, int columns) {
    LeftOutRow left;
    left.name = std::string(table) + " row " + std::to_string(row) + ":";
    left.record.assign(20, ' ');
    for (int c = 1; c <= columns; ++c) {
        const std::string& cell = grid.Text(row, c);
        AppendJustified(left.record, cell, 10);
        if (!TrimView(cell).empty()) left.name += " " + cell;
    }
    return left;
}

void NoteRainTableRowsLeftOut(const GridModel& grid, bool wholeTable, std::vector<LeftOutRow>& out) {
    // No row after the last one that holds a cell holds a value.
    const int last = std::min(60, grid.LastFilledRow());
    for (int row = 1; row <= last; ++row) {
        if (!wholeTable && !grid.Text(row, 1).empty()) continue;
        // The rows below the table's last value still hold their headings: once no row from
        // here on holds a value, they are passed over at once.
        if (!AnyText(grid, row, last, 1, 5)) break;
        if (AnyText(grid, row, row, 1, 5)) out.push_back(TableRowLeftOut("Raintable", grid, row, 5));
    }
}

namespace {

// Column 11 of the WSDATA records of one element text becomes the zone; every other byte stays.
void WriteZone(std::string& text, char zone) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string::npos ? text.size() : lf;
        std::size_t length = end > start && text[end - 1] == '\r' ? end - 1 - start : end - start;
        std::string_view line(text.data() + start, length);
        if (KeywordView(line) == "WSDATA" && line.size() > 11 && line[10] != '4' && line[10] != '5')
            text[start + 10] = zone;
        start = lf == std::string::npos ? text.size() : lf + 1;
    }
}

// The structures and subwatersheds below `rootSlot` but the element being edited, in the order
// of the file: depth first, first child, then the element itself, then its next sibling.
std::vector<int> OtherDrainageAreas(const Session& session, int rootSlot) {
    std::vector<bool> seen(kMaxElements + 1, false);
    std::vector<int> order;
    std::function<void(int)> walk = [&](int slot) {
        while (slot >= 1 && slot <= kMaxElements && !seen[static_cast<std::size_t>(slot)]) {
            seen[static_cast<std::size_t>(slot)] = true;
            walk(session.network.Node(slot).child);
            const int kind = session.network.IsLive(slot) ? session.network.KindOf(slot) : 0;
            if (slot != session.network.CurrIndex && (kind == kStructure || kind == kSubwatershed))
                order.push_back(slot);
            slot = session.network.Node(slot).sibling;
        }
    };
    walk(rootSlot);
    return order;
}

}  // namespace

void UpdateClimateZone(Session& session, int rootSlot) {
    const std::string& zone = session.job.ClimateZone;
    if (zone == "4" || zone == "5") return;
    const char z = zone.empty() ? ' ' : zone[0];
    for (int slot : OtherDrainageAreas(session, rootSlot))
        WriteZone(session.elements.ElementText[static_cast<std::size_t>(slot)], z);
}

int ClimateZoneIndex(std::string_view zone) {
    return zone.size() == 1 && zone[0] >= '0' && zone[0] <= '3' ? zone[0] - '0' : -1;
}

std::string ClimateZoneOfTheFile(const Session& session) {
    for (int slot : OtherDrainageAreas(session, session.network.RootIndex)) {
        LineCursor lines(session.elements.ElementText[static_cast<std::size_t>(slot)]);
        while (!lines.AtEnd()) {
            const std::string_view line = lines.Pop();
            if (KeywordView(line) != "WSDATA") continue;
            const std::string_view zone = FieldView(line, 11, 11);
            if (ClimateZoneIndex(zone) >= 0) return std::string(zone);
        }
    }
    return {};
}

}  // namespace korva
