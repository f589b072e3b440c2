// What the stand-in simulator reads: the control file's header, its elements in the order they
// are closed (upstream first, the outlet last) with the values the stand-in uses, and ASFILE.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torvex {

// Columns from..to (1-based) of a line, blanks removed at both ends; "" past the line's end.
std::string Field(std::string_view line, int from, int to);
// The number of a field; `fallback` when the field holds no number.
double Number(std::string_view line, int from, int to, double fallback);

struct Point {
    double x = 0;
    double y = 0;
};

struct StructureRow {
    double elevation = 0;
    double area = 0;       // acres
    double psDischarge = -1;  // -1 when the column is blank
    double storage = -1;      // acre-feet; -1 when blank
};

struct Material {
    int number = 0;
    std::string name;
    std::string plasticity, dryDensity, headcut, percentClay, detachment, diameter;
    std::vector<Point> boundary;
};

enum class Kind { Structure, Subwatershed, Reach, Junction };

struct Element {
    int slot = 0;
    std::string id;
    Kind kind = Kind::Junction;
    std::vector<std::string> records;
    // The elements that drain into this one: indices into ControlInput::elements, each of them
    // closed before this one.
    std::vector<std::size_t> upstream;

    // Drainage area of its own (square miles), curve number, time of concentration (hours).
    double area = 0;
    double curveNumber = 75;
    double concentration = 1;
    // Rainfall totals (inches) of the principal-spillway, stability and freeboard storms, and
    // the 100-year ten-day rainfall.
    double pshRain = 0;
    double sdhRain = 0;
    double fbhRain = 0;
    double hundredRain = 0;
    // Reach: routing length (feet).
    double reachLength = 0;

    // Structure values.
    std::vector<StructureRow> table;
    double psCrest = 0;
    bool hasPsCrest = false;  // false for a blank crest and for one given in runoff or storage
    double startElevation = 0;
    double conduits = 1;
    double conduitDiameter = 30;  // inches, of a round conduit
    double conduitWidth = 0;      // feet, of a box conduit ("SR" and "TR"); 0 for a round one
    double conduitHeight = 0;
    std::string spillwayCode;     // POOLDATA columns 71-72
    double asCrest = 0;
    bool hasAsCrest = false;
    double bottomWidth = 0;
    bool hasBottomWidth = false;
    double exitSlope = 0;
    // The embankment template: top width (0: computed from the height), side slopes
    // (horizontal per vertical) and the wave berm's width.
    double topWidth = 0;
    double upstreamSlope = 3;
    double downstreamSlope = 2.5;
    double waveBermWidth = 0;
    // Stability berms: their widths, and either the heights of a single berm on each face
    // (above the valley floor) or the largest vertical step between multiple berms.
    enum class Berms { None, Single, Multiple } berms = Berms::None;
    double upBermWidth = 0;
    double downBermWidth = 0;
    double upBermHeight = 0;
    double downBermHeight = 0;
    double bermIncrement = 0;
    std::vector<Point> centreline;
    std::vector<Material> materials;
    bool falseStructure = false;
};

struct ControlInput {
    std::string header;
    std::string watershedId;
    std::string title;
    char runLetter = ' ';
    char runDigit = ' ';
    // Every line of the file up to and including ENDJOB, as read.
    std::vector<std::string> echo;
    // The elements in the order they are closed, each with the elements that drain into it as
    // the framing records give them.
    std::vector<Element> elements;
};

// Reads a control file's text.
ControlInput ReadControlInput(const std::string& text);

// The coefficients of ASFILE ("NAME  value" lines); false when the file cannot be read.
bool ReadDataFile(const std::string& path, std::map<std::string, double>& values);

}  // namespace torvex
