// The summary graph: one summary field plotted against another over all runs of the store, as
// a scatter plot of dots or as a line graph that joins the dots in ascending order of X. The
// drawing is made in a picture scale that runs across from -10 to 105 and down from -8 to 112;
// the plot frame is the square (0,0)-(100,100), the largest Y at its top.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runs/SummaryStore.h"

namespace korva {

inline constexpr double kGraphLeft = -10;
inline constexpr double kGraphRight = 105;
inline constexpr double kGraphTop = -8;
inline constexpr double kGraphBottom = 112;
inline constexpr double kGraphDotRadius = 0.5;

struct SummaryPoint {
    double x = 0;
    double y = 0;
    // The point's place when the points are ordered by ascending x.
    int rank = 0;
};

struct SummaryPointList {
    // One point per run that has values for both fields, in store order.
    std::vector<SummaryPoint> points;
    // xOrder[r] is the point whose rank is r.
    std::vector<int> xOrder;
    double dataMinY = 0;
    double dataMaxY = 0;
};

// The points of the fields: a run whose text of either field is "N/A" is left out; "BREACH"
// and a text that is no number count as 0. Among points of equal x the later run ranks first.
SummaryPointList BuildPointList(const SummaryStore& store, int xField, int yField);

struct AxisScale {
    double min = 0;
    double max = 0;
    double interval = 0;
};

// A tick interval of 1, 2 or 5 times a power of ten for the range, with the ends moved out to
// whole intervals (a negative minimum one interval further). Nothing for a range that is not
// positive and finite, or whose ends cannot be placed on the interval.
std::optional<AxisScale> Scaling(double min, double max);

// A tick value as the axes write it: the shortest general form with at most 15 significant
// digits, a blank before a value that is not negative.
std::string TickLabel(double value);

struct GraphText {
    double x = 0;
    double y = 0;
    std::string text;
};

struct GraphSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct GraphDot {
    double x = 0;
    double y = 0;
};

enum class GraphOutcome {
    Drawn,
    NoRuns,       // the store holds no run: nothing is drawn, nothing said
    NoPoints,     // no run has values for both fields: "Cannot draw a summary graph"
    ScaleFailed,  // an axis could not be scaled: "Unable to scale graph."
};

// Everything the graph draws, in the picture scale: the frame (0,0)-(100,100) always, then the
// axis names and tick labels, the ticks, the dots and, for a line graph, the line.
struct SummaryGraphDrawing {
    GraphOutcome outcome = GraphOutcome::NoRuns;
    std::vector<GraphText> texts;
    std::vector<GraphSegment> ticks;
    std::vector<GraphDot> dots;
    std::vector<GraphDot> line;
    // 1 when all x are equal, plus 2 when all y are equal.
    int flatAxes = 0;
};

SummaryGraphDrawing DrawSummaryGraph(const SummaryStore& store, int xField, int yField, bool scatter);

// The window's caption: the graph type and the bitmap last saved from it.
std::string SummaryGraphCaption(bool scatter, const std::string& savedFile);
inline constexpr const char* kNoDataCaption = "Summary Graphics [ No Data ]";

// The graph selections: the two fields last taken by the Choose buttons, and the graph last asked
// for with View, which the window shows again at its next display.
struct SummaryGraphChoice {
    int pickedX = 0;
    int pickedY = 0;
    bool xSet = false;
    bool ySet = false;
    int viewedX = -1;
    int viewedY = -1;
    bool viewedScatter = true;
    bool viewEnabled = false;

    // A Choose button with the list's selected entry (-1 for none, which takes nothing).
    void ChooseX(int field);
    void ChooseY(int field);
    // View: the picks become the viewed graph.
    void View(bool scatter);
    // Each display: the coordinates show the graph on screen again, and the picks go back to
    // it, so that what the boxes show is what View plots (a Cancel drops changed picks).
    void Displayed();
};

}  // namespace korva
