// The plot engine that every plot window carries: the view and its rounding (with the cache of
// the last good rounding), the mouse tools, and the full redraw — title, frame, ticks and tick
// numbers, axis titles and the window's own series — into a scene.
//
// A window supplies a PlotSource: the extents of its data, its series, its axis titles and
// its title. The windows differ in a few settled ways, which a PlotStyle holds: the margins
// around the frame, the minimum ranges of the rounding, the fonts, whether the series lie
// under the frame, the inlet template's mirrored depth view, and the hydrograph window's
// cleared picture when there is nothing to show.
#pragma once

#include <string>

#include "plots/PlotScaling.h"
#include "plots/PlotScene.h"
#include "plots/PlotTools.h"

namespace korva {

class ColorList;
class MessageService;

// The room around the frame, in shares of the view's width (left, right) and height (top,
// bottom): the data scale's corners are (xmin - left·w, ymin - top·h) and
// (xmax + right·w, ymax + bottom·h).
struct PlotMargins {
    double left = 1.2 / 5, right = 1.0 / 5, top = 1 / 9.5, bottom = 1.2 / 5;
};

// The data scale of a view: the frame (xmin, ymin)-(xmax, ymax) with the margins around it.
PictureScale DataScale(const PlotView& view, const PlotMargins& margins);
// The same frame seen from the other side on both axes: xmax at the frame's left side and
// ymax at its top (the inlet template's depth view).
PictureScale MirroredDataScale(const PlotView& view, const PlotMargins& margins);

struct PlotStyle {
    PlotMargins margins;
    ScalingRules scaling;
    PlotFont titleFont{12, true};
    // The title's foot, on the 0 to 100 layout scale.
    double titleFoot = 6.5;
    PlotFont numberFont{8.25, false};
    // The tick numbers count from the other end of each axis and the series are drawn in the
    // mirrored data scale.
    bool mirrored = false;
    // The series are drawn before the frame, ticks and axis titles, which lie on top of them.
    bool seriesBeneathFrame = false;
    // The picture is cleared before the extents are looked for, and stays cleared when there
    // is nothing to draw or the data's extents are degenerate.
    bool clearWhenEmpty = false;
};

// What the window's drawing procedures are given.
struct PlotFrame {
    PlotView view;
    PictureScale dataScale;
    // The scale the series are drawn in (the data scale, or its mirror).
    PictureScale seriesScale;
    double intervalX = 0, intervalY = 0;
    const ColorList* colors = nullptr;
    // Colour-list entry e.
    int Color(int entry) const;
};

class PlotSource {
  public:
    virtual ~PlotSource() = default;
    // Sets the view to the extents of the data (with the window's own margins); false when
    // there is nothing to plot.
    virtual bool FindMinMax(PlotView& view) = 0;
    // The series, in the series scale; every segment clipped to the view.
    virtual void DrawGraph(SceneBuilder& picture, const PlotFrame& frame) = 0;
    // The axis titles; the builder's scale is left as the caller set it.
    virtual void DrawLabel(SceneBuilder& picture, const PlotFrame& frame) = 0;
    // The title above the frame ("" for none).
    virtual std::string Title() const { return {}; }
    // Draws the title: by default Title() in the foreground colour, centred on the layout
    // scale in the style's font with its foot at the style's line.
    virtual void DrawTitle(SceneBuilder& picture, const PlotFrame& frame, const PlotStyle& style);
    // The window's style for this drawing (the inlet template mirrors its view).
    virtual void AdjustStyle(PlotStyle& /*style*/) const {}
    // The view after its rounding, before anything is drawn in it; `before` is the view the
    // rounding was given.
    virtual void AfterScaling(PlotView& /*view*/, const PlotView& /*before*/) {}
};

class PlotEngine {
  public:
    explicit PlotEngine(PlotStyle baseStyle = {}) : style(baseStyle) {}

    PlotStyle style;
    PlotView view;
    ScaleCache cache;
    PlotTools tools;

    enum class Redrawn {
        Drawn,     // the scene holds the new picture
        Nothing,   // no data: the scene kept what it showed (or was cleared, by the style)
        Unscaled,  // the view could not be rounded and there was no good rounding to go back to
    };
    // The full redraw. A view whose X bounds are both 0 takes the data's extents; another view
    // stays (a degenerate one is widened by the rounding). The rounding's failure shows
    // "Scaling error, unable to draw graph." ("Warning") and draws the last good view; a
    // failure of the window's drawing shows "Draw Graph Error: " and its description
    // ("Error Message").
    Redrawn Redraw(PlotSource& source, const ColorList& colors, MessageService& messages,
                   PlotScene& scene);

    // The intervals of the last redraw.
    double intervalX = 0, intervalY = 0;
};

// The engine's drawing procedures, for the windows' own drawings.
//
// The title centred on the layout scale with its foot at `foot`.
void DrawPlotTitle(SceneBuilder& picture, const std::string& title, int color, const PlotFont& font,
                   double foot);
// The frame's four sides in the data scale.
void DrawPlotFrame(SceneBuilder& picture, const PlotView& view, const PictureScale& dataScale,
                   int color);
// Tick marks along the left and bottom sides and their numbers (cut to two decimals); the
// mirrored numbers count from the other end of each axis.
void DrawPlotTicks(SceneBuilder& picture, const PlotView& view, const PictureScale& dataScale,
                   double intervalX, double intervalY, int color, const PlotFont& font,
                   bool mirrored);
// The standard axis titles on the layout scale: the X title centred under the frame, the Y
// title's head (the part before its first "(") one letter under another down the left side
// and the rest, "(ft)", under it on one line.
void DrawStandardAxisTitles(SceneBuilder& picture, const std::string& xTitle,
                            const std::string& yTitle, int color, const PlotFont& font);
// Where stacked axis titles stand on the layout scale: the X title's top left corner; the
// first of the Y title's first nine characters and the distance down to each next one; the
// rest of the Y title.
struct StackedTitlePlaces {
    double xTitleX = 45, xTitleY = 88.5;
    double letterX = 3, letterTop = 20, letterStep = 4;
    double restX = 2.3, restY = 58.8;
};
// Axis titles with the Y title's first nine characters one under another and the rest (its
// unit) on one line below them.
void DrawStackedAxisTitles(SceneBuilder& picture, const std::string& xTitle,
                           const std::string& yTitle, int color, const PlotFont& font,
                           const StackedTitlePlaces& at);
// The axis titles of the table graphs: the X title from (45, 88.5); the Y title's first nine
// characters one under another from (3, 20), four units apart, the rest at (2.3, 58.8).
void DrawTableAxisTitles(SceneBuilder& picture, const std::string& xTitle,
                         const std::string& yTitle, int color, const PlotFont& font);

}  // namespace korva
