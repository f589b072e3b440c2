// A result graph page as data: what it draws, in the order it draws it, in data units where
// the drawing follows the view and on the sheet (percent of the picture) where it does not.
//
// A page is built from the run's files (PageBuilders.h) with everything that does not depend
// on the view; LayOutPage turns it, for the view the plot engine settled on (rounded to whole
// tick intervals), into drawing items. The engine draws the frame, the ticks with their
// numbers and the axis titles where the items say so; everything else is in the items.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphs/GraphCurves.h"
#include "graphs/HeaderLines.h"
#include "graphs/MaterialTable.h"
#include "plots/ClippedSegment.h"

namespace korva::graphs {

// Colours are entries of the colour list (0-20) or one of these.
inline constexpr int kInkBlack = -1;
inline constexpr int kInkRed = -2;

enum class LineStyle { Solid, Dash, Dot, DashDot };

// The page classes: they choose the axis titles and the rules of the curves.
enum PageKind {
    kSpillwayPage = 0,      // graphs 2, 3, 8: station and elevation, filled materials
    kHydrographPage = 1,    // graphs 1, 4, 5
    kRatingPage = 2,        // graphs 9, 10, 11
    kEmbankmentPage = 3,    // graphs 7, 12
    kStormPage = 5,         // graph 6
    kWaterSurfacePage = 6,  // graphs 15-18
    kVolumePage = 7,        // graph 14
    kAreaPage = 13,         // graph 13
};

// A line of points in data units, drawn segment by segment and clipped to the view.
struct PageCurve {
    std::vector<Point> points;
    int ink = 11;
    LineStyle style = LineStyle::Solid;
    int width = 1;
    bool fill = false;  // each segment also fills the area down to the view's floor
};

// The steps of a page's drawing, in their order.
enum class PageStep {
    Title,           // the tab's caption centred above the plot
    Frame,           // engine: the plot's frame
    Ticks,           // engine: ticks and tick numbers
    AxisTitles,      // engine: the axis titles
    Curves,          // the page's curves with their legend and marks
    ProfileFill,     // the fill under the auxiliary-spillway profile
    TopsoilLine,     // the dotted topsoil line below the profile
    SpillwayLines,   // surface, profile and barrier mark
    ErosionLines,    // eroded surface, hatching, barrier mark, profile before erosion
    ElevationLines,  // top of dam, wave berm and berm levels across the valley
    HeaderLines,
    MaterialTable,
};

enum class LegendKind {
    None,
    Lines,  // hydrograph pages: a short line and the name per curve in the right margin
    Boxes,  // material pages: a swatch and the name in lower case per curve, at the right
};

// The material legend's swatches stand from this percent of the picture's width, two percent
// wide, with the names a little right of them.
inline constexpr double kBoxLegendLeft = 87;
inline constexpr double kBoxLegendNameGap = 0.6;

struct LegendRow {
    std::string text;
    int ink = 1;
    bool operator==(const LegendRow&) const = default;
};

// A crest elevation marked at the plot's left edge ("  PS", "  AS").
struct CrestMark {
    double elevation = 0;
    std::string label;
};

// Dotted lines at a barrier station from the valley floor up to a curve, labelled "BARRIER".
struct BarrierMark {
    double station = 0;
    double lowerEnd = 0;
    std::vector<Point> curve;     // the curve whose elevation at the station is the upper end
    std::vector<double> offsets;  // the lines' distances from the station, in view widths
    bool upToTopWithoutCurve = false;  // a curve without points: up to the view's top (else none)
};

// A horizontal line across the valley of the embankment profile.
struct LevelLine {
    double elevation = 0;
    double from = 0;
    double to = 0;
    LineStyle style = LineStyle::Solid;
};

struct GraphPage {
    int graph = 0;
    int kind = 0;
    std::string title;       // the tab's caption, with " - Error, Check Output!" after a run with errors
    bool errorTitle = false;  // the title in red on a white picture
    std::string xTitle;
    std::string yTitle;
    double deltaY = 0.36;  // the band under the plot, in plot heights
    PlotRect extents;      // the data's extents: the view a page takes when none is kept
    bool axisFromFirstStation = false;  // the X axis starts at the whole part of the view's left bound
    std::vector<PageStep> steps;

    // Curves: drawn in this order; the legend lists its rows; marks.
    std::vector<PageCurve> curves;
    LegendKind legend = LegendKind::None;
    std::vector<LegendRow> legendRows;
    std::optional<double> valleyFloor;
    std::vector<CrestMark> crestMarks;

    // The auxiliary-spillway pages.
    std::vector<Point> surface;
    std::vector<Point> spillwayProfile;
    std::vector<std::vector<Point>> topsoil;
    std::optional<BarrierMark> spillwayBarrier;
    std::vector<Point> eroded;
    std::vector<Point> beforeErosion;
    std::optional<BarrierMark> erosionBarrier;

    // The embankment profile.
    std::vector<LevelLine> levelLines;

    std::vector<HeaderText> headerLines;
    std::vector<MaterialRow> materialTable;
};

// A drawing item. Data items are in data units, y upward (the page scale turns them over);
// sheet items in percent of the picture's width and height, y downward from the top edge.
struct DrawItem {
    enum class Kind { Frame, Ticks, AxisTitles, Line, Box, Text };
    enum class Space { Data, Sheet };
    enum class Anchor { TopLeft, BottomCentre };

    Kind kind = Kind::Line;
    Space space = Space::Data;
    std::vector<Point> points;  // Line: the points joined; Box: two corners; Text: its anchor
    bool clipped = true;        // a data Line clipped to the view (ClipSegment)
    bool fill = false;          // a clipped Line also filled down to the view's floor
    int ink = 1;
    LineStyle style = LineStyle::Solid;
    int width = 1;
    std::string text;
    int fontPoints = 0;  // 0: the picture's own font
    Anchor anchor = Anchor::TopLeft;
};

// The page's drawing for a view (the engine's view after rounding to whole ticks). The material
// legend stands `boxLegendShift` percent of the picture's width left of its place, so that its
// names end within a narrow picture.
std::vector<DrawItem> LayOutPage(const GraphPage& page, const PlotRect& view, double boxLegendShift = 0);

}  // namespace korva::graphs
