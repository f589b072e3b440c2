#include "Input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace torvex {

namespace {

std::string Trim(std::string_view text) {
    std::size_t a = 0;
    std::size_t b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    return std::string(text.substr(a, b - a));
}

bool StartsWith(std::string_view line, std::string_view start) { return line.substr(0, start.size()) == start; }

// Lines end at CR LF, at LF or at a lone CR.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

bool ParseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

// The rows of the table that starts after line k (up to ENDTABLE).
std::vector<std::string> TableRows(const std::vector<std::string>& records, std::size_t k) {
    std::vector<std::string> rows;
    for (std::size_t i = k + 1; i < records.size() && Field(records[i], 1, 10) != "ENDTABLE"; ++i)
        rows.push_back(records[i]);
    return rows;
}

void AddPoints(const std::string& row, std::vector<Point>& points) {
    for (int column = 11; column <= 51; column += 20) {
        double x = 0;
        double y = 0;
        if (ParseNumber(Field(row, column, column + 9), x) && ParseNumber(Field(row, column + 10, column + 19), y))
            points.push_back({x, y});
    }
}

// The starting elevation of the GO records: columns 61 to the end of the record, as the
// writers put it.
double StartingElevation(std::string_view line) {
    return Number(line, 61, std::max(61, static_cast<int>(line.size())), 0);
}

// The element's values, read as the writers put them under the run type whose letter is
// `runLetter`.
void ReadElementValues(Element& e, char runLetter) {
    const auto& r = e.records;
    for (std::size_t k = 0; k < r.size(); ++k) {
        const std::string key = Field(r[k], 1, 10);
        if (key.rfind("STRUCTURE", 0) == 0) {
            e.kind = Kind::Structure;
            e.falseStructure = r[k].find("STRUCTURE FALSE     ZERO") != std::string::npos;
            for (const std::string& row : TableRows(r, k)) {
                StructureRow s;
                double value = 0;
                if (!ParseNumber(Field(row, 21, 30), value)) continue;
                s.elevation = value;
                s.area = Number(row, 31, 40, 0);
                s.psDischarge = Number(row, 41, 50, -1);
                s.storage = Number(row, 61, 70, -1);
                e.table.push_back(s);
            }
        } else if (key == "WSDATA") {
            e.curveNumber = Number(r[k], 21, 30, 75);
            // The area in the unit of columns 18-19: acres, or square miles.
            e.area = Number(r[k], 31, 40, 0) / (Field(r[k], 18, 19) == "AC" ? 640.0 : 1.0);
            // Under "H" a slope in columns 51-60 makes columns 41-50 the watershed's length,
            // not its time of concentration.
            if (runLetter != 'H' || Field(r[k], 51, 60).empty()) e.concentration = Number(r[k], 41, 50, 1);
            if (e.kind == Kind::Junction) e.kind = Kind::Subwatershed;
        } else if (key == "PDIRECT") {
            // One-day rainfall for the principal-spillway storm, then the two design rainfalls:
            // stability, then freeboard; under "H" the freeboard (Q47) rainfall comes first.
            const bool q47 = runLetter == 'H';
            e.pshRain = Number(r[k], 21, 30, 0);
            e.sdhRain = Number(r[k], q47 ? 51 : 41, q47 ? 60 : 50, 0);
            e.fbhRain = Number(r[k], q47 ? 41 : 51, q47 ? 50 : 60, 0);
            e.hundredRain = Number(r[k], 61, 70, 0);
        } else if (key == "GO,STORM") {
            e.fbhRain = Number(r[k], 31, 40, e.fbhRain);
            e.startElevation = StartingElevation(r[k]);
        } else if (key == "GO,DESIGN" || key == "GO,HYD") {
            e.startElevation = StartingElevation(r[k]);
        } else if (key == "XSECTN" || key == "GO,REACH") {
            if (e.kind != Kind::Structure) e.kind = Kind::Reach;
            if (key == "GO,REACH") e.reachLength = Number(r[k], 31, 40, 1000);
        } else if (key == "POOLDATA") {
            // Columns 21-30 hold the permanent pool, 31-40 the crest, 61-70 the valley floor,
            // 71-72 the principal spillway's code. The crest is the principal spillway's; a
            // structure without one ("NH") carries its first auxiliary-spillway crest there. It
            // is an elevation only under the unit "ELEV" (or none): "INCHES" and "AC-FT" give
            // it in runoff or storage.
            e.spillwayCode = Field(r[k], 71, 72);
            const std::string unit = Field(r[k], 11, 20);
            double crest = 0;
            e.hasPsCrest = (unit.empty() || unit == "ELEV") && ParseNumber(Field(r[k], 31, 40), crest) &&
                           std::isfinite(crest);
            if (!e.hasPsCrest) crest = 0;
            e.psCrest = crest;
            if (e.spillwayCode == "NH" && !e.hasAsCrest && crest > 0) e.asCrest = crest;
        } else if (key == "PSDATA") {
            // Columns 31-40 hold a round conduit's diameter (inches; a hood inlet's from column
            // 31 to 50), or a box conduit's width and 41-50 its height (feet): the POOLDATA
            // code before it says which.
            e.conduits = Number(r[k], 11, 20, 1);
            if (e.spillwayCode == "SR" || e.spillwayCode == "TR") {
                e.conduitWidth = Number(r[k], 31, 40, 0);
                e.conduitHeight = Number(r[k], 41, 50, 0);
            } else {
                e.conduitDiameter = Number(r[k], 31, e.spillwayCode == "HD" ? 50 : 40, 30);
            }
        } else if (key == "ASCREST") {
            // Crests given as volumes ("AC-FT") are no elevations.
            double crest = 0;
            if (Field(r[k], 11, 20) != "AC-FT" && ParseNumber(Field(r[k], 21, 30), crest)) {
                e.asCrest = crest;
                e.hasAsCrest = true;
            }
        } else if (key == "BTMWIDTH") {
            // Only a width in feet: the other forms give a velocity or a stress instead.
            double width = 0;
            if (Field(r[k], 11, 20) == "FEET" && ParseNumber(Field(r[k], 21, 30), width)) {
                e.bottomWidth = width;
                e.hasBottomWidth = true;
            }
        } else if (key == "ASDATA") {
            e.exitSlope = Number(r[k], 61, 70, e.exitSlope);
        } else if (key == "TEMPLATE") {
            // Top width ("Computed" or blank: from the height), side slopes, wave berm width.
            e.topWidth = Number(r[k], 11, 20, 0);
            e.upstreamSlope = Number(r[k], 21, 30, e.upstreamSlope);
            e.downstreamSlope = Number(r[k], 31, 40, e.downstreamSlope);
            e.waveBermWidth = Number(r[k], 41, 50, 0);
        } else if (key == "STABERM") {
            // Widths in 11-20 and 21-30; a record that ends within 31-40 gives the largest
            // vertical step between multiple berms, a longer one the heights of single berms.
            e.upBermWidth = Number(r[k], 11, 20, 0);
            e.downBermWidth = Number(r[k], 21, 30, 0);
            const std::size_t length = r[k].size();
            if (e.upBermWidth <= 0 && e.downBermWidth <= 0) {
                e.berms = Element::Berms::None;
            } else if (length >= 31 && length <= 40) {
                e.berms = Element::Berms::Multiple;
                e.bermIncrement = Number(r[k], 31, 40, 0);
            } else {
                e.berms = Element::Berms::Single;
                e.upBermHeight = Number(r[k], 41, 50, 0);
                e.downBermHeight = Number(r[k], 51, 60, 0);
            }
        } else if (key == "CLPROFILE") {
            for (const std::string& row : TableRows(r, k)) AddPoints(row, e.centreline);
        } else if (key == "ASMATERIAL") {
            for (const std::string& row : TableRows(r, k)) {
                Material m;
                m.number = static_cast<int>(Number(row, 11, 20, 0));
                m.plasticity = Field(row, 21, 30);
                m.diameter = Field(row, 31, 40);
                const std::string clay = Field(row, 41, 50);
                if (!clay.empty() && clay[0] == '-') {
                    m.detachment = clay.substr(1);
                } else {
                    m.percentClay = clay;
                }
                m.dryDensity = Field(row, 51, 60);
                m.headcut = Field(row, 61, 80);
                e.materials.push_back(m);
            }
        } else if (key == "ASCOORD") {
            const int number = static_cast<int>(Number(r[k], 11, 20, 0));
            Material* m = nullptr;
            for (Material& candidate : e.materials)
                if (candidate.number == number) m = &candidate;
            if (!m) {
                e.materials.push_back(Material{});
                m = &e.materials.back();
                m->number = number;
            }
            m->name = Field(r[k], 21, 30);
            for (const std::string& row : TableRows(r, k)) AddPoints(row, m->boundary);
        }
    }
}

}  // namespace

std::string Field(std::string_view line, int from, int to) {
    if (static_cast<int>(line.size()) < from) return {};
    const std::size_t start = static_cast<std::size_t>(from - 1);
    return Trim(line.substr(start, static_cast<std::size_t>(to - from + 1)));
}

double Number(std::string_view line, int from, int to, double fallback) {
    double value = 0;
    return ParseNumber(Field(line, from, to), value) ? value : fallback;
}

ControlInput ReadControlInput(const std::string& text) {
    ControlInput input;
    const std::vector<std::string> lines = SplitLines(text);
    Element open;
    bool inside = false;
    bool framed = false;
    // The network's shape: every closing record (and every join that closes a bifurcation
    // point) takes the elements left pending off the stack as the ones that drain into it: the
    // element closed just before it, and one more for every plain join. A separator, in front
    // of every later branch, keeps the earlier branch on the stack until their parent closes.
    constexpr int kSeparator = -1;
    std::vector<int> stack;
    std::size_t pending = 0;
    auto close = [&](Element& element) {
        for (std::size_t i = 0; i < pending && !stack.empty(); ++i) {
            const int entry = stack.back();
            stack.pop_back();
            if (entry != kSeparator)
                element.upstream.insert(element.upstream.begin(), static_cast<std::size_t>(entry));
        }
        stack.push_back(static_cast<int>(input.elements.size()));
        input.elements.push_back(element);
        pending = 1;
    };
    for (const std::string& line : lines) {
        input.echo.push_back(line);
        const std::string key = Field(line, 1, 10);
        if (StartsWith(line, "KORVA") || StartsWith(line, "PRUXO")) {
            input.header = line;
            input.watershedId = Field(line, 21, 30);
            input.title = Field(line, 31, 60);
            input.runLetter = line.size() >= 71 ? line[70] : ' ';
            input.runDigit = line.size() >= 72 ? line[71] : ' ';
            continue;
        }
        if (key == "ENDJOB") break;
        const std::string opening = Trim(std::string_view(line).substr(0, std::min<std::size_t>(13, line.size())));
        if (StartsWith(line, "SAVMOV    0")) {
            stack.push_back(kSeparator);
            framed = true;
        } else if (opening == "SAVMOV    101" || opening == "SAVMOV    31") {
            open = Element{};
            inside = framed = true;
        } else if (key == "SAVMOV" && !Field(line, 21, 30).empty()) {
            open.slot = static_cast<int>(Number(line, 21, 30, 0));
            open.id = Field(line, 41, 80);
            ReadElementValues(open, input.runLetter);
            close(open);
            inside = false;
            framed = true;
        } else if (key == "ADDMOV" && Field(line, 11, 20).empty()) {
            ++pending;
            framed = true;
        } else if (key == "ADDMOV") {
            Element junction;
            junction.slot = static_cast<int>(Number(line, 11, 20, 0));
            junction.id = Field(line, 31, 40);
            ++pending;
            close(junction);
            framed = true;
        } else if (inside || !framed) {
            open.records.push_back(line);
        }
    }
    if (!framed) {
        // The older layout: the whole file is one element.
        open.slot = 1;
        ReadElementValues(open, input.runLetter);
        open.id = open.kind == Kind::Structure && !open.records.empty() ? Field(open.records.front(), 11, 20) : "1";
        input.elements.push_back(open);
    }
    for (Element& e : input.elements) {
        if (e.kind != Kind::Structure) continue;
        for (const std::string& record : e.records)
            if (Field(record, 1, 10).rfind("STRUCTURE", 0) == 0 && e.id.empty()) e.id = Field(record, 11, 20);
    }
    return input;
}

bool ReadDataFile(const std::string& path, std::map<std::string, double>& values) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t cut = line.find_last_of(' ');
        if (cut == std::string::npos) continue;
        double value = 0;
        if (ParseNumber(Trim(line.substr(cut + 1)), value)) values[Trim(line.substr(0, cut))] = value;
    }
    return true;
}

}  // namespace torvex
