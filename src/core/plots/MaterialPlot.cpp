/*
 * Turns the material records of a store into boundary lines and draws them as a graph of filled
 * bands with a legend. Data goes from Read into materials and plotOrder, then through Sort, which
 * either orders the boundaries from the top or records a crossing and narrows the view to it;
 * DrawGraph paints from that result. Colours and legend rows go by a material's index, not its
 * drawing position, so they still match after sorting. LegendBox settles the legend's width for
 * both AdjustStyle, which sizes the right margin, and DrawLabel, which places the box.
 */
#include "plots/MaterialPlot.h"

#include <algorithm>

#include "elements/ElementStore.h"
#include "services/ColorList.h"
#include "text/NumberText.h"

namespace korva {

namespace {

constexpr PlotFont kLegendHeadingFont{8, true};
constexpr int kGridPoints = 21;

// The small legend box: at least 0.19 of the picture wide, its right edge at 0.99, 0.01 clear
// of the graph's frame. Its rows are a picture 0.19 * 190 / 120 wide on a scale 120 wide,
// whose text starts at 10.
constexpr PictureArea kLegendBox{0.8, 0.12, 0.99, 0.72};
constexpr double kLegendRowsWidth = 0.19 * 190.0 / 120.0;
// The 120 row units span about 0.301 of the picture, so text at unit 10 starts about 0.025 from
// the box's left edge. DrawLabel writes its rows at that same unit; the two must change together.
constexpr double kLegendTextStart = kLegendRowsWidth * 10 / 120;
constexpr double kLegendTextPad = 0.01;
// With the margins of MaterialPlotStyle the frame's right side lies at 1.2 / 1.52, about 0.789,
// which leaves about 0.011 before the box at 0.8. New margins there need a new gap here.
constexpr double kLegendGap = 0.8 - 1.2 / 1.52;
// The box never takes more than this of the picture, however long the descriptions are.
constexpr double kLegendMostWidth = 0.6;

}  // namespace

int MaterialColorEntry(int n) {
    return kColorMaterial1 + n;
}

PlotStyle MaterialPlotStyle() {
    PlotStyle style;
    style.margins = {0.2, 0.32, 0.1, 0.24};
    style.scaling.minRangeY = 0.01;
    // The bands are filled down to the view's lower edge and would cover the frame lines and tick
    // marks if they were painted after them.
    style.seriesBeneathFrame = true;
    return style;
}

MaterialPlot::ReadOutcome MaterialPlot::Read(const MaterialStore& store) {
    ReadOutcome out;
    // Read only clears this flag; a successful reading does not set it again.
    dataLoaded = false;
    std::vector<Material> read;
    const int count = std::clamp(store.MaterialCount, 0, MaterialStore::kMaterials);
    for (int n = 1; n <= count; ++n) {
        const int slot = store.MaterialOrder[static_cast<std::size_t>(n)];
        Material m;
        // A slot outside the record array still adds an empty material, so that the later ones
        // keep their index and with it their colour and legend row. The empty one is then reported
        // through noPoints.
        if (slot < 0 || slot > MaterialStore::kMaterials) {
            read.push_back(std::move(m));
            continue;
        }
        const MaterialRecord& record = store.MaterialRecords[static_cast<std::size_t>(slot)];
        m.description = record.Description;
        m.headcutIndex = record.HeadcutIndex;
        for (int p = 1; p <= kGridPoints; ++p) {
            const std::string& station = record.Station[static_cast<std::size_t>(p)];
            if (station.empty()) continue;
            PlotPoint point;
            if (!TryParseDouble(station, point.x) ||
                !TryParseDouble(record.Elevation[static_cast<std::size_t>(p)], point.y)) {
                // Returning here leaves materials and plotOrder as they were, because the new list
                // replaces the old one only after every record has been read.
                out.invalid = "Material " + record.Description + " contains invalid data.";
                return out;
            }
            m.boundary.push_back(point);
        }
        read.push_back(std::move(m));
    }
    materials = std::move(read);
    for (const Material& m : materials)
        if (m.boundary.empty())
            out.noPoints = "Material " + m.description + " contains no coordinate information.";
    // Until Sort runs, the drawing order is simply the order of the store.
    plotOrder.clear();
    for (int k = 0; k < static_cast<int>(materials.size()); ++k)
        plotOrder.push_back(k);
    return out;
}

std::string MaterialPlot::Sort(PlotView& view) {
    std::vector<BoundaryLine> lines;
    for (const Material& m : materials)
        lines.push_back(m.boundary);
    const std::optional<LineCrossing> found = FindCrossing(lines);
    plotOrder.clear();
    for (int k = 0; k < static_cast<int>(materials.size()); ++k)
        plotOrder.push_back(k);
    if (found) {
        crossingFound = true;
        crossing = *found;
        // The view shrinks to the four ends of the two crossing segments, so that the place of the
        // error fills the graph. Without a crossing the view is not touched.
        const PlotPoint ends[4] = {found->a.start, found->a.end, found->b.start, found->b.end};
        view = ViewAt(ends[0]);
        for (const PlotPoint& p : ends)
            TakeIn(view, p);
        // Segments that share one x or one y would give a view without extent: four ends at x = 50
        // become 49 to 51.
        if (view.xmin == view.xmax) {
            view.xmin -= 1;
            view.xmax += 1;
        }
        if (view.ymin == view.ymax) {
            view.ymin -= 1;
            view.ymax += 1;
        }
        return "Unable to plot materials " +
               materials[static_cast<std::size_t>(found->i)].description + " and " +
               materials[static_cast<std::size_t>(found->j)].description +
               " due to line crossing error.";
    }
    crossingFound = false;
    plotOrder = TopToBottomOrder(lines);
    return {};
}

bool MaterialPlot::FindMinMax(PlotView& view) {
    if (materials.empty() || materials.front().boundary.empty()) return false;
    view = ViewAt(materials.front().boundary.front());
    for (const Material& m : materials) {
        if (m.boundary.empty()) return false;
        for (const PlotPoint& p : m.boundary)
            TakeIn(view, p);
    }
    return true;
}

void MaterialPlot::DrawGraph(SceneBuilder& picture, const PlotFrame& frame) {
    for (int m : plotOrder) {
        if (m < 0 || m >= static_cast<int>(materials.size())) continue;
        // After a crossing plotOrder is the plain index order, and all but the two boundaries
        // involved are skipped.
        if (crossingFound && m != crossing.i && m != crossing.j) continue;
        picture.SetColor(frame.Color(MaterialColorEntry(m)));
        picture.SetStyle(LineStyle::Solid);
        const BoundaryLine& line = materials[static_cast<std::size_t>(m)].boundary;
        // Painting from the top boundary down lets each lower material cover the part of the upper
        // fill that lies beneath it. A boundary of a single point has no segment and paints
        // nothing.
        for (std::size_t p = 1; p < line.size(); ++p)
            picture.ClippedSegment(line[p - 1].x, line[p - 1].y, line[p].x, line[p].y, frame.view,
                                   true);
    }
}

std::string MaterialPlot::LegendText(int n) const {
    const Material& m = materials[static_cast<std::size_t>(n)];
    return " " + m.description + " (" + m.headcutIndex.substr(0, 5) + ")";
}

PictureArea MaterialPlot::LegendBox() const {
    PictureArea box = kLegendBox;
    // Row text wider than about 0.155 of the picture pushes the left edge out, the right edge
    // staying at 0.99. A text of 0.3 needs 0.335 and puts the left edge near 0.655; the cap stops
    // it at 0.39.
    const double wide =
        std::min(kLegendTextStart + legendTextWidth + kLegendTextPad, kLegendMostWidth);
    box.left = std::min(box.left, box.right - wide);
    return box;
}

void MaterialPlot::AdjustStyle(PlotStyle& style) const {
    // The frame's right side lies at (1 + left) / (1 + left + right) of the picture's width.
    const double frameRight = LegendBox().left - kLegendGap;
    const double inner = 1 + style.margins.left;
    // This solves inner / (inner + right) = frameRight for the right margin. With left 0.2 and the
    // box starting at 0.655, frameRight is about 0.644 and the margin about 0.66; the unwidened
    // box gives back 0.32.
    style.margins.right = std::max(style.margins.right, inner / frameRight - inner);
}

void MaterialPlot::DrawLabel(SceneBuilder& picture, const PlotFrame& frame) {
    const int ink = frame.Color(kColorForeground);
    DrawStandardAxisTitles(picture, "Station Feet", "Elevation (ft)", ink, picture.Font());

    // The small legend: a bordered box at (800, 120), 190 by 600 of the picture's 1000 by
    // 1000 (wider to the left for long rows), whose rows are a picture of their own reaching
    // past its right edge.
    const double count = static_cast<double>(materials.size());
    const PictureArea border = LegendBox();
    picture.SetArea(border, {});
    picture.SetScale({0, 0, 120, 600});
    picture.SetColor(frame.Color(kColorBackground));
    // The background fill comes first to hide what lies under the box, then the outline goes on
    // top of it.
    picture.FilledBox(0, 0, 120, 600);
    picture.SetColor(ink);
    picture.Box(0, 0, 120, 600);
    const PictureArea rows{border.left, border.top, border.left + kLegendRowsWidth,
                           border.top + (50 * count + 25) / 1000};
    picture.SetArea(rows, border);
    // Area and scale both grow with the count, so that rows keep nearly the same height. Ten
    // materials take 0.525 of the picture's height in 61 units, and the last swatch ends at unit
    // 57.
    picture.SetScale({0, 0, 120, 5 * count + 11});
    picture.SetFont(kLegendHeadingFont);
    picture.Text(12, 1, " Legend");
    picture.SetFont(kMaterialLegendFont);
    for (int n = 0; n < static_cast<int>(materials.size()); ++n) {
        const double top = 8 + 5.0 * n;
        picture.SetColor(frame.Color(MaterialColorEntry(n)));
        picture.FilledBox(2, top, 10, top + 4);
        picture.SetColor(ink);
        picture.Text(10, top + 0.5, LegendText(n));
    }
    // The area and scale set for the legend would otherwise still apply to whatever is drawn next.
    picture.SetArea({}, {});
    picture.SetScale(kLayoutScale);
}

void MaterialPlot::DrawLegendPage(PlotScene& scene, const ColorList& colors) const {
    scene.Clear(colors.Color(kColorBackground));
    SceneBuilder page(scene);
    const int ink = colors.Color(kColorForeground);
    DrawPlotTitle(page, "Legend", ink, PlotFont{12, true}, 6.5);
    page.SetScale({0, 0, 120, 125});
    page.SetFont(kMaterialLegendFont);
    for (int n = 0; n < static_cast<int>(materials.size()); ++n) {
        // Integer division picks the column and the remainder the row: n = 25 lands in the second
        // column, sixth row, at x = 23 and top = 37.
        const double x = 23.0 * (n / 20);
        const double top = 12 + 5.0 * (n % 20);
        page.SetColor(colors.Color(MaterialColorEntry(n)));
        page.FilledBox(3 + x, top, 5 + x, top + 4);
        page.SetColor(ink);
        page.Text(5 + x, top + 0.5, LegendText(n));
    }
    scene.finalScale = {0, 0, 120, 120};
}

}  // namespace korva
