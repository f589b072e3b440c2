/*
 * Redraws a plot from a source that supplies the limits, series and labels, while the engine
 * supplies scaling, frame, ticks and the order of painting. Redraw settles the view first, rounds
 * it through ScaleView, builds a PlotFrame from the result and hands that to the source's drawing
 * calls. The view, the intervals and the scaling cache outlive a call, so one redraw starts from
 * what the last one left. The free functions below draw single parts; apart from DrawPlotTitle
 * they leave their own scale set, so a caller must set the scale it needs afterwards.
 */
#include "plots/PlotEngine.h"

#include <algorithm>
#include <exception>

#include "platform/MessageService.h"
#include "services/ColorList.h"
#include "text/RecordText.h"

namespace korva {

namespace {

constexpr const char* kScalingMessage = "Scaling error, unable to draw graph.";

void DrawFailure(MessageService& messages, const std::string& what) {
    messages.Warn("Error Message", "Draw Graph Error: " + what);
}

}  // namespace

PictureScale DataScale(const PlotView& v, const PlotMargins& m) {
    // Margins are fractions of the frame's size, not of the picture's. A view from 0 to 100 with
    // left 0.2 and right 0.32 gives a scale from -20 to 132, the frame taking 100 of its 152
    // units.
    const double w = v.Width(), h = v.Height();
    return {v.xmin - m.left * w, v.ymin - m.top * h, v.xmax + m.right * w, v.ymax + m.bottom * h};
}

PictureScale MirroredDataScale(const PlotView& v, const PlotMargins& m) {
    const double w = v.Width(), h = v.Height();
    // Both axes run backwards here, while the frame keeps its place: the same view and margins run
    // from 120 to -32, and xmax falls where DataScale puts xmin.
    return {v.xmax + m.left * w, v.ymax + m.top * h, v.xmin - m.right * w, v.ymin - m.bottom * h};
}

int PlotFrame::Color(int entry) const {
    return colors ? colors->Color(entry) : 0;
}

void PlotSource::DrawTitle(SceneBuilder& picture, const PlotFrame& frame, const PlotStyle& style) {
    DrawPlotTitle(picture, Title(), frame.Color(kColorForeground), style.titleFont,
                  style.titleFoot);
}

PlotEngine::Redrawn PlotEngine::Redraw(PlotSource& source, const ColorList& colors,
                                       MessageService& messages, PlotScene& scene) {
    // AdjustStyle works on a copy, so margins widened for one picture size do not pile up over
    // later redraws.
    PlotStyle s = style;
    source.AdjustStyle(s);
    const int background = colors.Color(kColorBackground);
    const int ink = colors.Color(kColorForeground);

    // With clearWhenEmpty the old picture goes before the data is looked at; without it, a source
    // that has nothing to show leaves the last picture standing.
    if (s.clearWhenEmpty) scene.Clear(background);
    const PlotView kept = view;
    if (view.Degenerate()) {
        if (!source.FindMinMax(view)) return Redrawn::Nothing;
        if (s.clearWhenEmpty && view.Degenerate()) return Redrawn::Nothing;
    }
    // A view that came in with either x limit non-zero wins over the limits just found, even when
    // it has no extent. The found limits count only where both x limits were zero.
    if (kept.xmin != 0 || kept.xmax != 0) view = kept;

    scene.Clear(background);
    const PlotView unscaled = view;
    const ScalingResult scaled = ScaleView(view, cache, s.scaling);
    // A failed scaling is reported but does not end the redraw by itself; the check on the view
    // and its scale below decides that.
    if (scaled.failed) messages.Warn("Warning", kScalingMessage);
    // This comes before the frame is built, so the frame takes the view as it stands after the
    // call.
    source.AfterScaling(view, unscaled);
    intervalX = scaled.intervalX;
    intervalY = scaled.intervalY;

    PlotFrame frame;
    frame.view = view;
    frame.dataScale = DataScale(view, s.margins);
    frame.seriesScale = s.mirrored ? MirroredDataScale(view, s.margins) : frame.dataScale;
    frame.intervalX = intervalX;
    frame.intervalY = intervalY;
    frame.colors = &colors;
    // With no good rounding to go back to there is no scale to draw in.
    if (view.Degenerate() || !frame.dataScale.Valid()) {
        scene.finalScale = kLayoutScale;
        return Redrawn::Unscaled;
    }

    SceneBuilder picture(scene);
    auto series = [&] {
        picture.SetScale(frame.seriesScale);
        picture.SetColor(ink);
        picture.SetStyle(LineStyle::Solid);
        source.DrawGraph(picture, frame);
        // The source may have changed the line style and width, and what is drawn next expects a
        // plain solid line.
        picture.SetStyle(LineStyle::Solid);
        picture.SetWidth(1);
    };
    try {
        picture.SetScale(kLayoutScale);
        source.DrawTitle(picture, frame, s);
        picture.SetColor(ink);
        if (s.seriesBeneathFrame) series();
        // Set before DrawLabel because sources read it back with picture.Font() for their axis
        // titles.
        picture.SetFont(s.numberFont);
        DrawPlotFrame(picture, view, frame.dataScale, ink);
        DrawPlotTicks(picture, view, frame.dataScale, intervalX, intervalY, ink, s.numberFont,
                      s.mirrored);
        picture.SetScale(kLayoutScale);
        picture.SetColor(ink);
        picture.SetStyle(LineStyle::Solid);
        source.DrawLabel(picture, frame);
        if (!s.seriesBeneathFrame) series();
    } catch (const std::exception& e) {
        // Whatever was drawn before the exception stays in the scene, and the result is still
        // Drawn; only the message tells of the failure.
        DrawFailure(messages, e.what());
    }
    // Set explicitly because the last scale in use depends on whether the labels or the series
    // were drawn last.
    scene.finalScale = frame.seriesScale;
    return Redrawn::Drawn;
}

void DrawPlotTitle(SceneBuilder& picture, const std::string& title, int color, const PlotFont& font,
                   double foot) {
    // Scale and font are put back at the end but the colour is not, so a caller sets its own
    // colour after the title.
    const PictureScale kept = picture.Scale();
    const PlotFont keptFont = picture.Font();
    picture.SetScale(kLayoutScale);
    picture.SetFont(font);
    picture.SetColor(color);
    picture.Text(50, foot, title, TextAlign::Center, TextBaseline::Bottom);
    picture.SetFont(keptFont);
    picture.SetScale(kept);
}

void DrawPlotFrame(SceneBuilder& picture, const PlotView& v, const PictureScale& dataScale,
                   int color) {
    picture.SetScale(dataScale);
    picture.SetColor(color);
    picture.SetStyle(LineStyle::Solid);
    picture.SetWidth(1);
    picture.Line(v.xmin, v.ymin, v.xmin, v.ymax);
    picture.Line(v.xmin, v.ymax, v.xmax, v.ymax);
    picture.Line(v.xmin, v.ymin, v.xmax, v.ymin);
    picture.Line(v.xmax, v.ymin, v.xmax, v.ymax);
}

void DrawPlotTicks(SceneBuilder& picture, const PlotView& v, const PictureScale& dataScale,
                   double intervalX, double intervalY, int color, const PlotFont& font,
                   bool mirrored) {
    const double w = v.Width(), h = v.Height();
    picture.SetScale(dataScale);
    picture.SetColor(color);
    picture.SetStyle(LineStyle::Solid);
    picture.SetFont(font);
    for (double y : TickValues(v.ymin, v.ymax, intervalY)) {
        // Rows count downwards from ymin at the top, so a value is placed by its distance from
        // ymax: in a view from 0 to 100 the value 25 goes to row 75. A mirrored plot keeps the
        // mark there but labels it 75, since its axis runs the other way.
        const double row = v.ymin + v.ymax - y;
        picture.Line(v.xmin - w / 100, row, v.xmin + w / 100, row);
        picture.SetTextRole(TextRole::VerticalTick);
        picture.Text(v.xmin - w / 8, row - h / 50, TickNumber(mirrored ? v.ymin + v.ymax - y : y));
        picture.SetTextRole(TextRole::Plain);
    }
    for (double x : TickValues(v.xmin, v.xmax, intervalX)) {
        picture.Line(x, v.ymax - h / 100, x, v.ymax + h / 100);
        // A mirrored x axis swaps only the number: in a view from 0 to 10 the mark at 2 reads 8.
        picture.Text(x - w / 30, v.ymax + h / 50, TickNumber(mirrored ? v.xmin + v.xmax - x : x));
    }
}

void DrawStandardAxisTitles(SceneBuilder& picture, const std::string& xTitle,
                            const std::string& yTitle, int color, const PlotFont& font) {
    picture.SetScale(kLayoutScale);
    picture.SetStyle(LineStyle::Solid);
    picture.SetColor(color);
    picture.SetFont(font);
    picture.Text(51, 88.5, xTitle, TextAlign::Center);

    // The head is the part before the first "(" after the first character.
    const std::size_t paren = yTitle.size() > 1 ? yTitle.find('(', 1) : std::string::npos;
    const std::string head =
        paren == std::string::npos ? std::string() : Trim(yTitle.substr(0, paren));
    const double n = static_cast<double>(head.size());
    // The letters end just above a fixed place for the unit. "Elevation (ft)" has a head of 9
    // letters, starting at 26.5 and ending at 54.5, with "(ft)" at 60.45. Without a parenthesis
    // the head is empty and the whole title is written across at that same height.
    double top = 58 - 3.5 * n;
    double step = 3.5;
    // This takes effect from 16 letters on: 58 - 56 = 2 is too high, so the step becomes 80 / 17,
    // about 4.7. The unit then stays above 84, clear of the x title at 88.5.
    if (top < 4) {
        // A head too long for the side is spread over it.
        top = 4;
        step = 80 / (n + 1);
    }
    picture.SetTextRole(TextRole::VerticalTitle);
    for (std::size_t i = 0; i < head.size(); ++i)
        picture.Text(3, top + step * static_cast<double>(i), Trim(head.substr(i, 1)));
    const std::string rest = Trim(yTitle.substr(head.size()));
    const double restWidth = static_cast<double>(yTitle.size() - head.size());
    picture.Text(3 - restWidth / 10, top + step * (n + 0.7), rest);
    picture.SetTextRole(TextRole::Plain);
}

void DrawStackedAxisTitles(SceneBuilder& picture, const std::string& xTitle,
                           const std::string& yTitle, int color, const PlotFont& font,
                           const StackedTitlePlaces& at) {
    picture.SetScale(kLayoutScale);
    picture.SetStyle(LineStyle::Solid);
    picture.SetColor(color);
    picture.SetFont(font);
    picture.Text(at.xTitleX, at.xTitleY, xTitle);
    // The split is by length, not by parenthesis: "Discharge(cfs)" stacks its first nine
    // characters and writes "(cfs)" apart. A longer word would be cut after its ninth letter, and
    // a title of nine or fewer characters has no second part.
    const std::size_t head = std::min<std::size_t>(9, yTitle.size());
    picture.SetTextRole(TextRole::VerticalTitle);
    for (std::size_t i = 0; i < head; ++i)
        picture.Text(at.letterX, at.letterTop + at.letterStep * static_cast<double>(i),
                     Trim(yTitle.substr(i, 1)));
    if (yTitle.size() > head) picture.Text(at.restX, at.restY, Trim(yTitle.substr(head)));
    picture.SetTextRole(TextRole::Plain);
}

void DrawTableAxisTitles(SceneBuilder& picture, const std::string& xTitle,
                         const std::string& yTitle, int color, const PlotFont& font) {
    DrawStackedAxisTitles(picture, xTitle, yTitle, color, font, StackedTitlePlaces{});
}

}  // namespace korva
