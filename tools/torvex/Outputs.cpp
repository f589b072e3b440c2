/*
 * Turns a finished simulation into the text files of a run, all sharing the control file's base
 * name or folder. WriteOutputs drives the work: the listing is built first because it counts the
 * errors and warnings that the summary file ends with, then come the element hydrographs, the
 * summary and, for an outlet that is a structure, the graph files. Figures derives the outlet's
 * dam and spillway values from the routing results, and several writers call it again rather than
 * share a copy. Lines collects each file's text and WriteText puts it on disk. WriteErrorListing
 * covers a run that has only an error to report.
 */
#include "Outputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace torvex {

namespace {

// Every line ends in CR LF whatever the platform, which holds only because WriteText opens its
// files in binary mode.
constexpr const char* kEnd = "\r\n";

// Plain decimal text with neither padding nor limits. snprintf cuts anything beyond 63 characters
// instead of overrunning the buffer.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Pads on the left but does not cut: text longer than `width` comes back whole and pushes the
// later columns to the right. Use RightCut where the columns must hold.
std::string Right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Right-aligned in exactly `width` columns, cut when longer.
std::string RightCut(const std::string& text, std::size_t width) {
    // A long text keeps its first characters, so the end is what gets lost.
    return text.size() >= width ? text.substr(0, width) : Right(text, width);
}

// Gives exactly `width` characters, padded on the right or cut, so whatever follows starts at a
// known column.
std::string Left(const std::string& text, std::size_t width) {
    return text.size() >= width ? text.substr(0, width) : text + std::string(width - text.size(), ' ');
}

// A number right-aligned in a field of `width` columns whose first column stays blank.
std::string Column(double value, std::size_t width, int decimals = 2) {
    // The value is clamped, not cut, so an oversized number still reads as a number. Width 10 with
    // 2 decimals gives a limit of 10^6 - 1: the largest text is 999999.00, nine characters, which
    // leaves the first column blank. The lower bound is a tenth of that because the minus sign
    // takes a place: -99999.90 is nine characters too.
    const double limit = std::pow(10.0, static_cast<double>(width) - 2 - decimals) - 1;
    return Right(Fixed(std::clamp(value, -limit / 10, limit), decimals), width);
}

// The control file's path without its extension.
std::string BasePath(const std::string& controlFile) {
    // A dot counts as the start of an extension only when it comes after the last separator:
    // "run.d/job" stays whole, while "run.d/job.dat" becomes "run.d/job". Both slash styles are
    // accepted.
    const std::size_t dot = controlFile.find_last_of('.');
    const std::size_t separator = controlFile.find_last_of("/\\");
    if (dot == std::string::npos || (separator != std::string::npos && separator > dot)) return controlFile;
    return controlFile.substr(0, dot);
}

// The folder without its closing separator; "." for a bare file name, so that appending "/" and a
// name still gives a usable path.
std::string FolderOf(const std::string& controlFile) {
    const std::size_t separator = controlFile.find_last_of("/\\");
    return separator == std::string::npos ? std::string(".") : controlFile.substr(0, separator);
}

// The last part of a path, for the run's name in header lines. A path without a separator is
// returned as it is.
std::string NameOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Replaces any file already at the path. Output is buffered, so a full disk may show only when the
// file is closed; the stream is therefore tested after close(). A failure is reported on stderr
// and returned, not thrown.
bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) std::cerr << "Torvex: cannot write " << path << std::endl;
    return static_cast<bool>(file);
}

// Collects a file's text line by line. Each << adds one complete line with its ending, so a line
// made of several pieces must be joined with + before it is passed in; an empty string gives an
// empty line.
class Lines {
public:
    Lines& operator<<(const std::string& line) {
        text_ += line;
        text_ += kEnd;
        return *this;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The switch has no default, which lets a compiler point out a Kind added without a name here. The
// final return serves only a value outside the enumeration.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Structure: return "STRUCTURE";
        case Kind::Subwatershed: return "SUBWATERSHED";
        case Kind::Reach: return "REACH";
        case Kind::Junction: return "JUNCTION";
    }
    return "";
}

// The outlet's identifier, or the watershed's when there is no outlet or its identifier is empty.
// Blanks become underscores and an empty result becomes NONE, because the header lines are read by
// words: a blank or missing name would shift every word after it.
std::string StructureId(const ControlInput& input, const Simulation& sim) {
    std::string id = sim.outlet ? sim.outlet->id : std::string();
    if (id.empty()) id = input.watershedId;
    std::replace(id.begin(), id.end(), ' ', '_');
    return id.empty() ? std::string("NONE") : id;
}

// Header lines of the graph files: line 1 with the watershed identifier in columns 2-8, line 2
// with the structure identifier as its second word.
std::string GraphHeader1(const ControlInput& input, const std::string& what) {
    // The leading blank and the seven-column cut put the watershed in columns 2-8, and the text
    // always starts in column 10.
    return " " + Left(input.watershedId, 7) + " " + what;
}
std::string GraphHeader2(const ControlInput& input, const Simulation& sim, const std::string& base) {
    return " STR " + StructureId(input, sim) + " RUN " + NameOf(base);
}
// Line 2 of the curve-set files: the watershed in columns 1-8, the structure as word 2.
std::string CurveHeader2(const ControlInput& input, const Simulation& sim) {
    // Blanks inside the name are replaced before Left pads it, so only the padding stays blank and
    // the structure is still the second word. An empty watershed becomes WS for the same reason.
    std::string ws = input.watershedId.substr(0, std::min<std::size_t>(8, input.watershedId.size()));
    std::replace(ws.begin(), ws.end(), ' ', '_');
    if (ws.empty()) ws = "WS";
    return Left(ws, 8) + " " + StructureId(input, sim);
}

// Either the letter or the digit alone is enough. RunHydrographs relies on this to choose between
// one storm and the full set of events.
bool IsSingleEvent(const ControlInput& input) {
    return input.runLetter == 'F' || input.runLetter == 'I' || input.runLetter == 'G' || input.runDigit == '8';
}

// The embankment's top width: as entered, or computed from the dam's height.
double TopWidth(const Element& s, double height) {
    // A height of 40 ft gives (40 + 35) / 5 = 15 ft. A negative height counts as 0, so the
    // computed width is at least 7 ft.
    return s.topWidth > 0 ? s.topWidth : (std::max(height, 0.0) + 35.0) / 5.0;
}

// Values derived for the outlet. When `structure` is false the rest are still zeros and not
// results, so test the flag before using them.
struct OutletFigures {
    bool structure = false;
    double maxSdh = 0, maxFbh = 0, storageFbh = 0;
    double topDam = 0, storageTop = 0, yardage = 0;
    double storagePs = 0, storageAs = 0, psAtAs = 0;
    double psSdh = 0, psFbh = 0, asSdh = 0, asFbh = 0;
    double headSdh = 0, headFbh = 0, velocity = 0, stress = 0, volumeOverCrest = 0;
    double valleyFloor = 0;
};

// Needs a reservoir, an outlet and at least one result once outletIsStructure is set. The outlet
// is the last result because elements are closed upstream first.
OutletFigures Figures(const Simulation& sim) {
    OutletFigures f;
    if (!sim.outletIsStructure) return f;
    f.structure = true;
    const Reservoir& r = *sim.reservoir;
    const ElementResult& out = sim.results.back();
    f.maxSdh = out.routing[kSdh].maxElevation;
    f.maxFbh = out.routing[kFbh].maxElevation;
    f.storageFbh = out.routing[kFbh].maxStorage;
    // The top of dam is the highest freeboard water rounded up to a tenth of a foot, plus half a
    // foot: 101.23 becomes 101.3 and then 101.8. Storage at the top, the berms and the yardage all
    // depend on it, so it has to be set before them.
    f.topDam = std::ceil(f.maxFbh * 10.0) / 10.0 + 0.5;
    f.storageTop = r.Storage(f.topDam);
    f.storagePs = r.Storage(r.psCrest);
    f.storageAs = r.Storage(r.asCrest);
    f.psAtAs = r.Principal(r.asCrest);
    f.psSdh = out.routing[kSdh].principal.Peak();
    f.psFbh = out.routing[kFbh].principal.Peak();
    f.asSdh = out.routing[kSdh].auxiliary.Peak();
    f.asFbh = out.routing[kFbh].auxiliary.Peak();
    // Heads are measured from the auxiliary crest and are 0 when the water stays below it.
    f.headSdh = std::max(0.0, f.maxSdh - r.asCrest);
    f.headFbh = std::max(0.0, f.maxFbh - r.asCrest);
    // The flow depth is taken as two thirds of the head. The minimum of 0.01 ft keeps the velocity
    // and stress below from dividing by zero when the spillway does not flow.
    const double depth = std::max(2.0 / 3.0 * f.headSdh, 0.01);
    // With a head of 3 ft the depth is 2 ft; 1200 cfs over a 100 ft bottom width then gives 1200 /
    // (100 * 2) = 6 ft/s.
    f.velocity = f.asSdh / (r.bottomWidth * depth);
    f.stress = 62.4 * 0.03 * 0.03 * f.velocity * f.velocity / (2.22 * std::cbrt(depth));
    // Acre-feet stored above the auxiliary crest per foot of bottom width: 250 at the maximum and
    // 200 at the crest over 100 ft give 0.5.
    f.volumeOverCrest = std::max(0.0, f.storageFbh - f.storageAs) / r.bottomWidth;
    // The embankment: its section from the centre-line profile up to the top of dam.
    const Element& s = *sim.outlet;
    // The floor is the lower of the reservoir's floor and the lowest point of the centre-line
    // profile, so no part of the profile lies beneath it.
    f.valleyFloor = r.floor;
    for (const Point& p : s.centreline) f.valleyFloor = std::min(f.valleyFloor, p.y);
    // One top width, taken from the greatest height, serves the whole length of the dam.
    const double topWidth = TopWidth(s, f.topDam - f.valleyFloor);
    // Each pair of neighbouring points is one slice of the dam. Fewer than two points give no
    // slices and a yardage of 0.
    for (std::size_t i = 1; i < s.centreline.size(); ++i) {
        const Point& a = s.centreline[i - 1];
        const Point& b = s.centreline[i];
        // The height comes from the mean ground level of the slice; ground above the top of dam
        // adds nothing.
        const double h = std::max(0.0, f.topDam - (a.y + b.y) / 2.0);
        // A trapezoid: for h = 20, a top width of 11 and slopes of 3 and 2.5, 20 * (11 + 5.5 * 20
        // / 2) = 1320 square feet.
        const double section = h * (topWidth + (s.upstreamSlope + s.downstreamSlope) * h / 2.0);
        // The absolute distance lets the profile run in either direction, and 27 turns cubic feet
        // into cubic yards: 1320 square feet over 100 ft adds about 4889.
        f.yardage += section * std::fabs(b.x - a.x) / 27.0;
    }
    return f;
}

// Builds the summary file's values, where the index is the line's position in the file. `errors`
// and `warnings` must be the final counts from Listing.
std::vector<std::string> SummaryValues(const ControlInput& input, const Simulation& sim, int errors, int warnings) {
    // Everything starts as N/A, so a value that does not apply still holds its line. Entries 18
    // and 33 to 35 are not set below and stay N/A; do not close the gaps, since that would move
    // every later line.
    std::vector<std::string> v(47, " N/A");
    const OutletFigures f = Figures(sim);
    const Element* outlet = sim.outlet;
    const double area = sim.results.empty() ? 0.0 : sim.results.back().cumulativeArea;
    v[0] = StructureId(input, sim);
    if (outlet) {
        v[1] = Fixed(outlet->curveNumber, 0);
        v[3] = Fixed(outlet->concentration, 2);
    }
    v[2] = Fixed(area, 2);
    v[4] = Fixed(sim.rain[kSdh], 2);
    v[5] = "6.00";
    v[6] = Fixed(sim.rain[kFbh], 2);
    v[7] = "6.00";
    if (!sim.results.empty()) {
        v[8] = Fixed(sim.results.back().inflow[kSdh].Peak(), 1);
        v[9] = Fixed(sim.results.back().inflow[kFbh].Peak(), 1);
    }
    if (f.structure) {
        const Reservoir& r = *sim.reservoir;
        v[10] = Fixed(sim.startElevation, 2);
        v[11] = Fixed(f.maxSdh, 2);
        v[12] = Fixed(f.maxFbh, 2);
        v[13] = Fixed(f.storageFbh, 1);
        v[14] = Fixed(f.topDam, 2);
        v[15] = Fixed(f.storageTop, 1);
        v[16] = Fixed(f.yardage, 0);
        // Days to empty the storage between the two crests at the principal spillway's discharge
        // at the auxiliary crest, held constant. For 100 acre-feet at 50 cfs: 100 * 43560 / 50 =
        // 87120 seconds, or 24.2 hours, written as 1.0. Without such a discharge the division has
        // no meaning and N/A stays.
        v[17] = f.psAtAs > 0 ? Fixed((f.storageAs - f.storagePs) * 43560.0 / 3600.0 / f.psAtAs / 24.0, 1) : " N/A";
        v[19] = Fixed(r.psCrest, 2);
        v[20] = Fixed(r.conduits, 0);
        // A conduit width above 0 marks a box conduit, which fills height and width; a round one
        // fills the diameter. The other kind's lines stay N/A.
        if (r.conduitWidth > 0) {
            v[22] = Fixed(r.conduitHeight, 2);
            v[23] = Fixed(r.conduitWidth, 2);
        } else {
            v[21] = Fixed(r.conduitDiameter, 0);
        }
        v[24] = Fixed(r.ConduitArea(), 2);
        v[25] = Fixed(f.storagePs, 1);
        v[26] = Fixed(f.psAtAs, 1);
        v[27] = Fixed(f.psSdh, 1);
        v[28] = Fixed(f.psFbh, 1);
        // Velocity, stress and the unit values are computed for any structure but mean something
        // only with an auxiliary spillway, hence the test.
        if (r.hasAuxiliary) {
            v[29] = Fixed(r.asCrest, 2);
            v[30] = Fixed(f.storageAs, 1);
            v[31] = Fixed(r.bottomWidth, 1);
            if (outlet->exitSlope > 0) v[32] = Fixed(outlet->exitSlope * 100.0, 2);
            v[36] = Fixed(f.headSdh, 2);
            v[37] = Fixed(f.asSdh, 1);
            v[38] = Fixed(f.velocity, 2);
            v[39] = Fixed(f.stress, 2);
            v[40] = Fixed(f.headFbh, 2);
            v[41] = Fixed(f.asFbh, 1);
            // Written only when materials were entered. A freeboard head of 3 ft and 1200 cfs over
            // 100 ft give 10 * 3 + 12 = 42.0.
            if (!outlet->materials.empty()) v[42] = Fixed(10.0 * f.headFbh + f.asFbh / r.bottomWidth, 1);
            v[43] = Fixed(f.volumeOverCrest, 3);
        }
        // The area above the structure: 12.5 square miles in all less 4 of its own gives 8.50.
        v[44] = Fixed(std::max(0.0, area - outlet->area), 2);
    }
    v[45] = std::to_string(errors);
    v[46] = std::to_string(warnings);
    return v;
}

// The part of the listing common to every kind of element. Curve number and concentration time
// appear only for kinds that produce runoff of their own, the length only for a reach.
void ElementSection(Lines& out, const ElementResult& r) {
    const Element& e = *r.element;
    out << " ";
    out << " ELEMENT " + Right(std::to_string(e.slot), 3) + "   " + KindName(e.kind) + "  " + e.id;
    out << "   DRAINAGE AREA (SQ.MI.)   " + Column(e.area, 10) + "   CUMULATIVE " + Column(r.cumulativeArea, 10);
    if (e.kind == Kind::Subwatershed || e.kind == Kind::Structure) {
        out << "   RUNOFF CURVE NUMBER      " + Column(e.curveNumber, 10, 0);
        out << "   TIME OF CONCENTRATION    " + Column(e.concentration, 10);
    }
    if (e.kind == Kind::Reach) out << "   ROUTING LENGTH (FT)      " + Column(e.reachLength, 10, 1);
    out << "                               PSH         SDH         FBH";
    std::string inflow = "   PEAK INFLOW (CFS)      ";
    std::string outflow = "   PEAK OUTFLOW (CFS)     ";
    std::string volume = "   RUNOFF VOLUME (AC-FT)  ";
    // Indices 0, 1 and 2 must stay in the order of the PSH, SDH, FBH heading above. The runoff
    // volume is that of the outflow, not of the inflow.
    for (int k = 0; k < 3; ++k) {
        inflow += Column(r.inflow[k].Peak(), 12, 1);
        outflow += Column(r.outflow[k].Peak(), 12, 1);
        volume += Column(r.outflow[k].Volume(), 12, 2);
    }
    out << inflow << outflow << volume;
}

// `res` and `r` must belong to the same structure: the rating table comes from the first, the
// routing maxima from the second.
void StructureBasicData(Lines& out, const Reservoir& res, const ElementResult& r) {
    out << "   PRINCIPAL SPILLWAY CREST " + Column(res.psCrest, 10) + "   CONDUITS " + Column(res.conduits, 4, 0) +
               (res.conduitWidth > 0 ? "   WIDTH (FT) " + Column(res.conduitWidth, 8, 1) + "   HEIGHT (FT) " +
                                           Column(res.conduitHeight, 8, 1)
                                     : "   DIAMETER (IN) " + Column(res.conduitDiameter, 8, 1));
    if (res.hasAuxiliary)
        out << "   AUXILIARY SPILLWAY CREST " + Column(res.asCrest, 10) + "   BOTTOM WIDTH (FT) " + Column(res.bottomWidth, 8, 1);
    out << "       ELEVATION     STORAGE    PS FLOW    AS FLOW";
    // Eleven rows at ten equal steps from floor to top, both ends included: a floor of 100 and a
    // top of 150 give a row every 5 ft.
    for (int i = 0; i <= 10; ++i) {
        const double e = res.floor + (res.top - res.floor) * i / 10.0;
        out << "     " + Column(e, 11) + Column(res.Storage(e), 12, 1) + Column(res.Principal(e), 11, 1) +
                   Column(res.Auxiliary(e), 11, 1);
    }
    out << "   RESERVOIR ROUTING               PSH         SDH         FBH";
    std::string ws = "   MAXIMUM WATER SURFACE  ";
    std::string storage = "   STORAGE AT MAXIMUM     ";
    std::string ps = "   PEAK PS DISCHARGE      ";
    std::string as = "   PEAK AS DISCHARGE      ";
    for (int k = 0; k < 3; ++k) {
        ws += Column(r.routing[k].maxElevation, 12);
        storage += Column(r.routing[k].maxStorage, 12, 1);
        ps += Column(r.routing[k].principal.Peak(), 12, 1);
        as += Column(r.routing[k].auxiliary.Peak(), 12, 1);
    }
    out << ws << storage << ps << as;
}

// The heads and flows come from Figures, so this fits the outlet only and not a structure
// upstream.
void AuxiliarySummary(Lines& out, const Reservoir& res, const OutletFigures& f) {
    out << "  SUMMARY OF AUXILIARY SPILLWAY ANALYSIS";
    out << "     CREST ELEVATION (FT)     " + Column(res.asCrest, 10);
    out << "     BOTTOM WIDTH (FT)        " + Column(res.bottomWidth, 10, 1);
    out << "     MAXIMUM HEAD SDH (FT)    " + Column(f.headSdh, 10);
    out << "     PEAK DISCHARGE SDH (CFS) " + Column(f.asSdh, 10, 1);
    out << "     MAXIMUM HEAD FBH (FT)    " + Column(f.headFbh, 10);
    out << "     PEAK DISCHARGE FBH (CFS) " + Column(f.asFbh, 10, 1);
    out << "     EXIT VELOCITY (FT/S)     " + Column(f.velocity, 10);
}

// Numbers 11 and 12 have fixed names that override an entered one. Otherwise the entered name is
// used, or the number when there is none.
std::string MaterialName(const Material& m) {
    if (m.number == 11) return "TS_FILL";
    if (m.number == 12) return "GEN_FILL";
    return m.name.empty() ? "MATERIAL " + std::to_string(m.number) : m.name;
}

// Lists at most twelve materials with a positive number, in the order entered. With none, not even
// the heading is written. The properties are printed as the text that was entered, cut to their
// columns.
void MaterialTable(Lines& out, const Element& s) {
    // Pointers into the element's own list, so they must not outlive `s`.
    std::vector<const Material*> rows;
    for (const Material& m : s.materials)
        if (m.number > 0 && rows.size() < 12) rows.push_back(&m);
    if (rows.empty()) return;
    out << " ";
    out << std::string(27, ' ') + "MATERIAL PROPERTIES";
    out << "     MATERIAL    PLAST.      DRY   HEADCUT     PERCENT      DETACH.           REP.";
    out << "     DESCRIP.    INDEX   DENSITY     INDEX        CLAY         RATE       DIAMETER";
    out << "     --------   ------   -------   -------     -------      -------       --------";
    for (const Material* m : rows)
        out << "     " + Left(MaterialName(*m), 10) + RightCut(m->plasticity, 8) + RightCut(m->dryDensity, 10) +
                   RightCut(m->headcut, 10) + RightCut(m->percentClay, 12) + RightCut(m->detachment, 12) +
                   RightCut(m->diameter, 15);
    out << "";
}

// One line per element, tagged HYDOUT in column 1, with the slot from column 11 and the identifier
// from column 21, both cut to ten columns.
std::string HydoutLine(const Element& e, double peak) {
    return "HYDOUT    " + Left(std::to_string(e.slot), 10) + Left(e.id, 10) + "PEAK OUTFLOW " + Column(peak, 12, 1);
}

// Builds the listing and adds to the caller's `errors` and `warnings` as it goes. Every WARNING or
// ERROR line written here needs its own increment, or the summary's counts will not match the
// listing.
std::string Listing(const ControlInput& input, const Simulation& sim, Failure failure, int& errors, int& warnings) {
    Lines out;
    out << "1KORVA....JOB 1       TORVEX STAND-IN SIMULATOR                      PAGE   1";
    out << "  " + input.title;
    out << "  THIS LISTING COMES FROM A STAND-IN FOR THE SIMULATOR; ITS VALUES ARE NOT A DESIGN.";
    out << " ";
    out << std::string(28, ' ') + "80-80 LIST OF INPUT";
    out << " ";
    for (const std::string& line : input.echo) out << line;
    out << " ";
    const OutletFigures f = Figures(sim);
    for (std::size_t i = 0; i < sim.results.size(); ++i) {
        const ElementResult& r = sim.results[i];
        const Element& e = *r.element;
        // The last element is the outlet; the false-structure frame, the auxiliary summary, the
        // material table and the forced error belong to it alone.
        const bool outlet = i + 1 == sim.results.size();
        if (e.kind == Kind::Subwatershed && e.area <= 0) {
            out << " ***** WARNING - ELEMENT " + std::to_string(e.slot) + " HAS NO DRAINAGE AREA";
            ++warnings;
        }
        if (outlet && f.structure && e.falseStructure) {
            // An auxiliary-spillway-only analysis: the false structure's results are framed so
            // that the environment can take them out again.
            const Reservoir& res = *sim.reservoir;
            // This branch writes three warnings and counts three, so a false structure always
            // raises the total by 3. The wording and order of the marker lines are what the frame
            // is recognised by.
            out << " ***** WARNING - A STRUCTURE TABLE EXTENDS BELOW THE VALLEY FLOOR";
            out << "       FALSE STRUCTURE ELEVATION " + Column(res.floor, 10);
            ++warnings;
            ElementSection(out, r);
            out << "   BASIC DATA  -- FALSE STRUCTURE";
            StructureBasicData(out, res, r);
            out << " ***** WARNING - ZERO STORAGE TABLE, OUTFLOW EQUALS INFLOW";
            ++warnings;
            AuxiliarySummary(out, res, f);
            out << " ***********";
            out << "   FALSE STRUCTURE OUTFLOW";
            out << " ***** WARNING - NO PRINCIPAL SPILLWAY FLOW THROUGH A FALSE STRUCTURE";
            ++warnings;
            out << "   PRINCIPAL SPILLWAY -- NOT USED";
            out << "   AUXILIARY SPILLWAY HYDRAULICS";
            out << "     PEAK DISCHARGE FBH (CFS) " + Column(f.asFbh, 10, 1);
            out << "1KORVA....JOB 1       TORVEX STAND-IN SIMULATOR                      PAGE   2";
            out << "   FALSE STRUCTURE STAGE TABLE";
            out << "     " + Column(res.floor, 11) + Column(0.0, 12, 1);
            out << " ***********************";
            MaterialTable(out, e);
        } else {
            ElementSection(out, r);
            if (r.routed) {
                // The simulation keeps a reservoir for the outlet only, so an upstream structure's
                // tables are rebuilt from its element and the coefficients.
                Reservoir res(e, sim.coefficients);
                out << "   BASIC DATA";
                StructureBasicData(out, outlet && sim.reservoir ? *sim.reservoir : res, r);
                if (r.routing[kFbh].maxElevation > res.top) {
                    out << " ***** WARNING - A STRUCTURE TABLE EXTENSION WAS USED ABOVE ELEVATION " + Fixed(res.top, 2);
                    ++warnings;
                }
                if (outlet && sim.reservoir->hasAuxiliary) AuxiliarySummary(out, *sim.reservoir, f);
                if (outlet) MaterialTable(out, e);
            }
        }
        // Written inside the loop so that the error stands in the outlet's section, ahead of its
        // HYDOUT line.
        if (outlet && failure == Failure::ErrorLine) {
            out << " ***** ERROR - THE RUN WAS STOPPED BY THE TORVEX_FAIL SWITCH";
            ++errors;
        }
        // Both branches end here, so every element has its HYDOUT line, showing the freeboard
        // outflow peak.
        out << HydoutLine(e, r.outflow[kFbh].Peak());
    }
    out << " ";
    out << "  END OF RUN";
    return out.Text();
}

// The storms an element hydrograph file holds in its three places under the run type, as the
// hydrograph window names them: the principal-spillway, stability-design and freeboard
// hydrographs; under H the secondary design and the Q47 storm in the places of the last two;
// the one storm of a single event in the first place. A place the run type does not name is
// written empty.
constexpr int kNoStorm = -1;
// The result always has three places in file order; kNoStorm marks an empty one and must be tested
// before the value is used as an index.
std::array<int, 3> ElementHydrographStorms(char letter, char digit) {
    switch (letter) {
        case 'A':
            return {kPsh, kNoStorm, kNoStorm};
        case 'B':
        case 'C':
        case 'E':
            // The first place is filled for digit 3 only; the other two always are.
            return {digit == '3' ? kPsh : kNoStorm, kSdh, kFbh};
        case 'H':
            // Digit 4 leaves only the freeboard place, 5 drops the second place, 6 drops the
            // first, and any other digit fills all three.
            return {digit == '4' || digit == '6' ? kNoStorm : kPsh,
                    digit == '4' || digit == '5' ? kNoStorm : kSdh, kFbh};
        case 'F':
        case 'G':
        case 'I':
        case 'J':
            // A single event is held under the freeboard index but goes into the first place of
            // the file.
            return {kFbh, kNoStorm, kNoStorm};
        default:
            return {kPsh, kSdh, kFbh};
    }
}

// H<NNN>.PHY: the element's drainage area (its own and all above it) and its hydrographs of the
// storms of the run: the design hydrograph that flows into a structure's reservoir, the
// hydrograph any other element passes on downstream.
std::string ElementHydrographs(const ControlInput& input, const ElementResult& r) {
    Lines out;
    const Element& e = *r.element;
    out << " HYDROGRAPHS OF ELEMENT " + std::to_string(e.slot) + " " + e.id;
    out << Column(r.cumulativeArea, 10, 3);
    for (int storm : ElementHydrographStorms(input.runLetter, input.runDigit)) {
        // An empty place still takes three lines, a zero count and two blank ones, so that the
        // next place can be found.
        if (storm == kNoStorm) {
            out << "0" << "" << "";
            continue;
        }
        const Hydrograph& h = e.kind == Kind::Structure ? r.inflow[storm] : r.outflow[storm];
        // The count comes first because the ordinates follow one to a line with nothing to mark
        // their end.
        out << std::to_string(h.q.size());
        out << Column(h.dt, 10, 3) + Column(0.0, 10, 3);
        for (double q : h.q) out << Fixed(q, 2);
    }
    return out.Text();
}

// Writes one curve: a record 3 with its code and the crest, the count of points, then a record 5
// for each point. A third column appears only when `auxiliary` is given.
void HydrographBlock(Lines& out, int code, double crest, const Hydrograph& h, const Hydrograph* auxiliary) {
    out << "3" + Right(std::to_string(code), 4) + " " + Fixed(crest, 2);
    out << "  " + Right(std::to_string(h.q.size()), 5) + "    " + Column(0.0, 11, 3);
    for (std::size_t i = 0; i < h.q.size(); ++i) {
        // Time is the index times the step, so rounding does not build up: at a step of 0.1, point
        // 25 stands at 2.500.
        std::string row = "5 " + Right(Fixed(static_cast<double>(i) * h.dt, 3), 10) + " " + Right(Fixed(h.q[i], 2), 10);
        // The auxiliary series may be shorter than the total; its missing points are written as 0
        // to keep the column complete.
        if (auxiliary) row += " " + Right(Fixed(i < auxiliary->q.size() ? auxiliary->q[i] : 0.0, 2), 10);
        out << row;
    }
}

// Needs a structure at the outlet. Odd codes are inflows and even codes outflows, so a reader can
// tell the curves apart even when codes 1 to 6 are left out.
std::string RunHydrographs(const ControlInput& input, const Simulation& sim, const std::string& base) {
    Lines out;
    out << GraphHeader1(input, "TORVEX RUN HYDROGRAPHS");
    out << GraphHeader2(input, sim, base);
    const ElementResult& r = sim.results.back();
    const double crest = sim.reservoir->psCrest;
    // A single-event run has its storm only; a run of several events has the three design
    // events and the storm of the 100-year rainfall.
    const Storm storm = IsSingleEvent(input) ? kFbh : kStorm;
    if (storm == kStorm) {
        // The principal-spillway storm's outflow, code 2, has no auxiliary column; codes 4, 6 and
        // 8 do.
        HydrographBlock(out, 1, crest, r.inflow[kPsh], nullptr);
        HydrographBlock(out, 2, crest, r.routing[kPsh].outflow, nullptr);
        HydrographBlock(out, 3, crest, r.inflow[kSdh], nullptr);
        HydrographBlock(out, 4, crest, r.routing[kSdh].outflow, &r.routing[kSdh].auxiliary);
        HydrographBlock(out, 5, crest, r.inflow[kFbh], nullptr);
        HydrographBlock(out, 6, crest, r.routing[kFbh].outflow, &r.routing[kFbh].auxiliary);
    }
    HydrographBlock(out, 7, crest, r.inflow[storm], nullptr);
    HydrographBlock(out, 8, crest, r.routing[storm].outflow, &r.routing[storm].auxiliary);
    return out.Text();
}

// Columns are elevation, total flow, principal flow, storage and surface area. Without `full` the
// total repeats the principal flow, so both ratings share one layout.
std::string RatingRow(const Reservoir& r, double e, bool full) {
    const double ps = r.Principal(e);
    const double total = full ? ps + r.Auxiliary(e) : ps;
    return "4" + Column(e, 11) + Column(total, 11) + Column(ps, 11) + Column(r.Storage(e), 11) + Column(r.SurfaceArea(e), 11);
}

std::string RunRatings(const ControlInput& input, const Simulation& sim, const std::string& base) {
    Lines out;
    const Reservoir& r = *sim.reservoir;
    out << GraphHeader1(input, "TORVEX RATINGS");
    out << GraphHeader2(input, sim, base);
    // Up to the table's top and above the highest water, and always above the crest, which may
    // lie at the table's top or above it.
    const double top = std::max({r.top, sim.results.back().routing[kFbh].maxElevation + 1.0, r.psCrest + 1.0});
    // Both ratings start at the principal crest, with 31 rows here and 41 in the total rating. For
    // a crest at 100, a table top at 120 and water up to 125, `top` is 126 and the steps are 0.87
    // and 0.65 ft.
    out << "3   1 " + Fixed(r.psCrest, 2) + "  PRINCIPAL SPILLWAY RATING";
    for (int i = 0; i <= 30; ++i) out << RatingRow(r, r.psCrest + (top - r.psCrest) * i / 30.0, false);
    out << "3   2 " + Fixed(r.psCrest, 2) + "  TOTAL RATING";
    for (int i = 0; i <= 40; ++i) out << RatingRow(r, r.psCrest + (top - r.psCrest) * i / 40.0, true);
    return out.Text();
}

// Stability-berm elevations of one face, highest first: the single berm at its height above
// the valley floor, or multiple berms one increment apart below the top of dam (at most ten,
// none within half an increment of the floor).
std::vector<double> BermElevations(const Element& s, double width, double height, double top, double floor) {
    // With a top of 150, a floor of 100 and an increment of 15, multiple berms fall at 135 and
    // 120; 105 is left out because it is not above 107.5. A face without a berm width has none,
    // and a single berm at or above the top of dam is dropped.
    std::vector<double> berms;
    if (width <= 0) return berms;
    if (s.berms == Element::Berms::Single && height > 0 && floor + height < top) berms.push_back(floor + height);
    if (s.berms == Element::Berms::Multiple && s.bermIncrement > 0)
        for (double e = top - s.bermIncrement; e > floor + s.bermIncrement / 2.0 && berms.size() < 10; e -= s.bermIncrement)
            berms.push_back(e);
    return berms;
}

// The embankment: line 1 tagged KORVEMBK, the structure, the crests (principal spillway as
// word 3, auxiliary spillway as word 5), top of dam and base, the template (record 5), the
// stability berms (record 6) and their lines, then the centre-line profile's points.
std::string RunEmbankment(const ControlInput& input, const Simulation& sim, const std::string& base) {
    Lines out;
    const Element& s = *sim.outlet;
    const Reservoir& r = *sim.reservoir;
    const OutletFigures f = Figures(sim);
    const double top = f.topDam;
    const double floor = f.valleyFloor;
    out << " " + Left(input.watershedId, 7) + " KORVEMBK  TORVEX EMBANKMENT";
    out << "2 " + StructureId(input, sim) + " " + NameOf(base);
    out << "3 CREST " + Fixed(r.psCrest, 2) + " AS " + (r.hasAuxiliary ? Fixed(r.asCrest, 2) : std::string("N/A"));
    out << "4 " + Column(top, 9) + Column(floor, 9);
    // The wave berm lies at the normal pool, the principal-spillway crest.
    const bool wave = s.waveBermWidth > 0 && r.psCrest > floor && r.psCrest < top;
    // Each face is worked out separately, so one may have berms while the other has none.
    const std::vector<double> up = BermElevations(s, s.upBermWidth, s.upBermHeight, top, floor);
    const std::vector<double> down = BermElevations(s, s.downBermWidth, s.downBermHeight, top, floor);
    const bool single = s.berms == Element::Berms::Single;
    // Fields keep their columns when unused: a missing wave berm or face is written as 0, not left
    // out. Widths go here, elevations in record 6 or 9.
    out << "5 " + Column(TopWidth(s, top - floor), 6, 1) + Column(s.upstreamSlope, 5, 1) + Column(s.downstreamSlope, 5, 1) +
               Column(wave ? r.psCrest : 0.0, 9) + Column(wave ? s.waveBermWidth : 0.0, 6, 1) +
               Column(up.empty() ? 0.0 : s.upBermWidth, 6, 1) + std::string(6, ' ') + Column(0.0, 6, 1) +
               std::string(6, ' ') + Column(down.empty() ? 0.0 : s.downBermWidth, 6, 1);
    // A single berm gives counts of 0 and puts its elevations in this record. Multiple berms give
    // their counts here and 0 for the elevations.
    out << "6 " + Right(single ? "0" : std::to_string(up.size()), 3) + Right(single ? "0" : std::to_string(down.size()), 3) +
               Column(single && !up.empty() ? up.front() : 0.0, 11) + Column(single && !down.empty() ? down.front() : 0.0, 9);
    // Upstream berms come first, then downstream; the records look alike, so only the counts in
    // record 6 tell where one face ends.
    if (!single) {
        for (double e : up) out << "9 " + Column(e, 19);
        for (double e : down) out << "9 " + Column(e, 19);
    }
    // A copy, so that the substitute profile below does not alter the element.
    std::vector<Point> profile = s.centreline;
    // One point or none cannot draw a valley, so a V 400 ft wide is used, with its low point at
    // the floor and both ends 2 ft above the top of dam.
    if (profile.size() < 2) {
        profile = {{0, top + 2}, {200, floor}, {400, top + 2}};
    }
    for (const Point& p : profile) out << "7  " + Column(p.x, 10) + Column(p.y, 9);
    return out.Text();
}

// The auxiliary spillway's profile along its centre line: inlet, crest, exit channel down to
// the valley floor.
std::vector<Point> SpillwayProfile(const Simulation& sim, double exitSlope) {
    const Reservoir& r = *sim.reservoir;
    const OutletFigures f = Figures(sim);
    // A blank or zero exit slope is replaced by 0.02, which also avoids dividing by zero below.
    const double slope = exitSlope > 0 ? exitSlope : 0.02;
    std::vector<Point> profile = {{0, r.asCrest - 1.0}, {100, r.asCrest}, {150, r.asCrest}};
    // At least 1 ft of drop, so the exit channel has some length even when the crest is not above
    // the floor.
    const double drop = std::max(r.asCrest - f.valleyFloor, 1.0);
    // A crest at 120 over a floor at 100 with a slope of 0.04 drops 20 ft in 500 ft and ends at
    // 650. ProfileCurves counts on this order: point 1 is the start of the crest, the last point
    // the channel's end.
    profile.push_back({150 + drop / slope, f.valleyFloor});
    return profile;
}

// The count of points comes first, with a name of ten columns after it when there is one, so a
// reader knows how many lines to take.
void CurveBlock(Lines& out, const std::vector<Point>& points, const std::string& name) {
    out << Right(std::to_string(points.size()), 4) + (name.empty() ? "" : " " + Left(name, 10));
    for (const Point& p : points) out << Column(p.x, 10) + "    " + Column(p.y, 10);
}

std::string MaterialCurves(const ControlInput& input, const Simulation& sim) {
    Lines out;
    // Collected first because the number of curves is written ahead of them. At most 19 are kept,
    // in the order entered, and materials without a boundary are passed over.
    std::vector<const Material*> shown;
    for (const Material& m : sim.outlet->materials)
        if (!m.boundary.empty() && shown.size() < 19) shown.push_back(&m);
    out << " " + Left(input.watershedId, 7) + " TORVEX MATERIAL BOUNDARIES";
    out << CurveHeader2(input, sim);
    out << "  MATERIAL BOUNDARIES VALLEY FLOOR " + Fixed(Figures(sim).valleyFloor, 2);
    out << Right(std::to_string(shown.size()), 4);
    for (const Material* m : shown) CurveBlock(out, m->boundary, MaterialName(*m));
    return out.Text();
}

std::string ProfileCurves(const ControlInput& input, const Simulation& sim, double cover, double exitSlope) {
    Lines out;
    const std::vector<Point> profile = SpillwayProfile(sim, exitSlope);
    // The ground surface is the spillway profile raised by `cover` at every point, so both curves
    // have the same stations.
    std::vector<Point> surface = profile;
    for (Point& p : surface) p.y += cover;
    out << " " + Left(input.watershedId, 7) + " TORVEX SURFACE AND PROFILE";
    out << CurveHeader2(input, sim);
    out << "     " + Column(profile[1].x, 10) + std::string(17, ' ') + Column(profile.back().x, 10);
    out << " SURFACE AND AUXILIARY SPILLWAY PROFILE";
    CurveBlock(out, surface, "");
    CurveBlock(out, profile, "");
    return out.Text();
}

std::string ErosionCurves(const ControlInput& input, const Simulation& sim, double exitSlope) {
    Lines out;
    const OutletFigures f = Figures(sim);
    const std::vector<Point> profile = SpillwayProfile(sim, exitSlope);
    // Erosion grows with the freeboard flow per foot of width and down the exit channel.
    const double unit = f.asFbh / sim.reservoir->bottomWidth;
    std::vector<Point> eroded = profile;
    std::vector<Point> halfway = profile;
    // The depth grows with the point's index, not its distance. At 12 cfs per foot the four points
    // lose 0, 0.24, 0.48 and 0.72 ft, and the halfway curve half of that. Point 0, the inlet, does
    // not erode.
    for (std::size_t i = 0; i < eroded.size(); ++i) {
        const double depth = 0.02 * unit * static_cast<double>(i);
        eroded[i].y -= depth;
        halfway[i].y -= depth / 2.0;
    }
    out << " " + Left(input.watershedId, 7) + " TORVEX EROSION";
    out << CurveHeader2(input, sim);
    out << "  EROSION CURVES VALLEY FLOOR " + Fixed(f.valleyFloor, 2);
    CurveBlock(out, profile, "");
    CurveBlock(out, eroded, "");
    // The number of intermediate curves that follow; it must change if more than the halfway curve
    // is written.
    out << Right("1", 4);
    CurveBlock(out, halfway, "");
    return out.Text();
}

}  // namespace

// Needs no simulation: it writes the input lines held in `input` and the error, and no other file.
// Returns false when the listing cannot be written.
bool WriteErrorListing(const std::string& controlFile, const ControlInput& input, const std::string& error) {
    Lines out;
    out << "1KORVA....JOB 1       TORVEX STAND-IN SIMULATOR                      PAGE   1";
    out << " ";
    out << std::string(28, ' ') + "80-80 LIST OF INPUT";
    for (const std::string& line : input.echo) out << line;
    out << " ***** ERROR - " + error;
    return WriteText(BasePath(controlFile) + ".out", out.Text());
}

// Returns true only if every file was written. A failed write does not stop the rest: each
// WriteText stands before `&& ok`, so it runs even when `ok` is already false.
bool WriteOutputs(const std::string& controlFile, const ControlInput& input, const Simulation& sim, Failure failure) {
    const std::string base = BasePath(controlFile);
    const std::string folder = FolderOf(controlFile);
    int errors = 0;
    int warnings = 0;
    // Must come before SummaryValues, since this call fills in `errors` and `warnings`.
    bool ok = WriteText(base + ".out", Listing(input, sim, failure, errors, warnings));
    for (const ElementResult& r : sim.results) {
        // The file name has room for three digits, so an element with any other slot gets no
        // hydrograph file. Slots must differ, as a repeated one overwrites the earlier file.
        if (r.element->slot < 1 || r.element->slot > 999) continue;
        // Slot 7 becomes "0007", whose last three characters give H007.PHY.
        std::string digits = "000" + std::to_string(r.element->slot);
        ok = WriteText(folder + "/H" + digits.substr(digits.size() - 3) + ".PHY", ElementHydrographs(input, r)) && ok;
    }
    if (failure != Failure::NoSummary) {
        std::vector<std::string> values = SummaryValues(input, sim, errors, warnings);
        if (failure == Failure::OldSummary) {
            // The older layout: fields 0 to 19, 24 lines without a place now, errors, warnings.
            std::vector<std::string> old(values.begin(), values.begin() + 44);
            old.push_back(values[45]);
            old.push_back(values[46]);
            values = old;
        }
        std::string text;
        for (const std::string& v : values) text += v + kEnd;
        ok = WriteText(base + ".dis", text) && ok;
    }
    // The writers below use the outlet and its reservoir without testing for null, so they may run
    // only under this condition.
    if (sim.outletIsStructure) {
        ok = WriteText(base + ".dhy", RunHydrographs(input, sim, base)) && ok;
        ok = WriteText(base + ".drg", RunRatings(input, sim, base)) && ok;
        ok = WriteText(base + ".dem", RunEmbankment(input, sim, base)) && ok;
        const Element& s = *sim.outlet;
        bool boundaries = false;
        // The boundary file is written only if some material has a boundary, so it is not produced
        // with a count of zero.
        for (const Material& m : s.materials) boundaries = boundaries || !m.boundary.empty();
        if (boundaries) ok = WriteText(base + ".dg1", MaterialCurves(input, sim)) && ok;
        if (sim.reservoir->hasAuxiliary) {
            ok = WriteText(base + ".dg5", ProfileCurves(input, sim, 2.0, s.exitSlope)) && ok;
            ok = WriteText(base + ".dg6", ErosionCurves(input, sim, s.exitSlope)) && ok;
        }
    }
    return ok;
}

}  // namespace torvex
