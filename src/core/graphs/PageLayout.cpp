/*
 * Turns a GraphPage and the view to show into a flat list of DrawItems. LayOutPage walks the
 * page's steps in order and each appends to the list in Layout, so the order of the steps is the
 * order of the items. Data items are in the units of the curves; Sheet items are in percent of the
 * sheet, measured from its top left. Frame, ticks and axis titles leave only a marker item, for
 * the code that draws the list to fill in.
 */
#include <algorithm>

#include "graphs/GraphPage.h"

namespace korva::graphs {

namespace {

using Kind = DrawItem::Kind;
using Space = DrawItem::Space;
using Anchor = DrawItem::Anchor;

// Holds references to the page and the view, so it must not outlive them. LayOutPage fills it by
// position, which ties that call to the order of these fields.
struct Layout {
    const GraphPage& page;
    const PlotRect& view;
    double boxLegendShift = 0;
    std::vector<DrawItem> items;

    // Offsets in data units are taken as shares of the view, not of the page's extents, so marks
    // and labels keep their place on the picture when the view changes.
    double Rx() const { return view.xmax - view.xmin; }
    double Ry() const { return view.ymax - view.ymin; }

    void Engine(Kind kind) {
        DrawItem item;
        item.kind = kind;
        items.push_back(item);
    }
    void Line(std::vector<Point> points, int ink, LineStyle style = LineStyle::Solid, int width = 1,
              bool fill = false) {
        // A curve with fewer than two points adds no item, so callers can pass empty ones without
        // a test.
        if (points.size() < 2) return;
        DrawItem item;
        item.points = std::move(points);
        item.ink = ink;
        item.style = style;
        item.width = width;
        item.fill = fill;
        items.push_back(std::move(item));
    }
    // A line in data units that is not clipped (legend rows, marks).
    void Free(Point a, Point b, int ink) {
        Line({a, b}, ink);
        // Relies on Line having added an item, which two points guarantee; otherwise the flag
        // would land on an earlier item.
        items.back().clipped = false;
    }
    void Text(Space space, Point at, std::string text, int ink, int fontPoints = 0, Anchor anchor = Anchor::TopLeft) {
        DrawItem item;
        item.kind = Kind::Text;
        item.space = space;
        item.points = {at};
        item.text = std::move(text);
        item.ink = ink;
        item.fontPoints = fontPoints;
        item.anchor = anchor;
        items.push_back(std::move(item));
    }
    void SheetLine(Point a, Point b, int ink) {
        DrawItem item;
        item.space = Space::Sheet;
        item.points = {a, b};
        item.ink = ink;
        items.push_back(std::move(item));
    }
    void SheetBox(Point a, Point b, int ink) {
        DrawItem item;
        item.kind = Kind::Box;
        item.space = Space::Sheet;
        item.points = {a, b};
        item.ink = ink;
        items.push_back(std::move(item));
    }

    void Title() {
        // Centred, its foot at 7 units of a sheet (DeltaY + 1.1) / 1.46 x 100 high.
        const double foot = 7.0 * 1.46 / (page.deltaY + 1.1);
        // The foot lies at 7 percent on a normal sheet and at 3.5 on the doubled one, which is the
        // same distance from the top in real size.
        Text(Space::Sheet, {50, foot}, page.title, page.errorTitle ? kInkRed : 1, 16, Anchor::BottomCentre);
    }

    void Curves() {
        for (const PageCurve& c : page.curves) Line(c.points, c.ink, c.style, c.width, c.fill);
        if (page.legend == LegendKind::Lines) {
            const double u = Rx() / 100;
            const double v = Ry() / 100;
            for (std::size_t c = 0; c < page.legendRows.size(); ++c) {
                // Rows go down by 6 percent of the view's height. On a view from 0 to 200 they
                // stand at 198, 186 and 174, right of the plot and therefore drawn unclipped.
                const double y = view.ymax - v - 6.0 * static_cast<double>(c) * v;
                const LegendRow& row = page.legendRows[c];
                Free({view.xmax + u, y}, {view.xmax + 6 * u, y}, row.ink);
                Text(Space::Data, {view.xmax + 7 * u, y + 3 * v}, row.text, row.ink);
            }
        } else if (page.legend == LegendKind::Boxes) {
            // Rows of an upward sheet (DeltaY + 1.1) / 1.46 x 100 high, from 85-90 down by 5. The
            // swatch spans 87 to 89; the name stands a little right of it, as text placed at the
            // swatch's edge would start on the colour.
            const double height = (page.deltaY + 1.1) * 100.0 / 1.46;
            // Turns a height above the sheet's foot into percent from its top: 90 becomes 10 on a
            // sheet 100 high and 55 on one 200 high.
            auto down = [height](double up) { return (height - up) / height * 100.0; };
            const double swatchLeft = kBoxLegendLeft - boxLegendShift;
            const double swatchRight = swatchLeft + 2;
            for (std::size_t i = 0; i < page.legendRows.size(); ++i) {
                const double bottom = 85.0 - 5.0 * static_cast<double>(i);
                const double top = bottom + 5.0;
                const LegendRow& row = page.legendRows[i];
                SheetBox({swatchLeft, down(top)}, {swatchRight, down(bottom)}, row.ink);
                // The text hangs from its top left corner, so it starts 1.5 units above the
                // swatch's middle to sit level with it.
                Text(Space::Sheet, {swatchRight + kBoxLegendNameGap, down((bottom + top) / 2 + 1.5)}, row.text,
                     row.ink);
            }
        }
        for (const CrestMark& m : page.crestMarks) {
            // Free lines are not clipped, so a mark outside the view would otherwise be drawn
            // beyond the frame.
            if (m.elevation < view.ymin || m.elevation > view.ymax) continue;
            const double x = view.xmin + 0.01 * Rx();
            Free({x, m.elevation}, {x + 0.06 * Rx(), m.elevation}, 1);
            Text(Space::Data, {x + 0.06 * Rx(), m.elevation}, m.label, 1);
        }
        if (page.valleyFloor && *page.valleyFloor > view.ymin) {
            const double v = *page.valleyFloor;
            Free({view.xmin + 0.1 * Rx(), v}, {view.xmin + 0.9 * Rx(), v}, 1);
            Text(Space::Data, {view.xmin + 0.2 * Rx(), v + 0.066 * Ry()}, "VALLEY FLOOR", 1);
        }
    }

    void Barrier(const BarrierMark& mark) {
        const std::vector<Point>& c = mark.curve;
        const double b = mark.station;
        // The lines end at the top of the view unless a curve segment that spans the station gives
        // a lower or higher end below.
        double top = view.ymax;
        if (c.empty()) {
            if (!mark.upToTopWithoutCurve) return;
        } else if (c.front().x < b) {
            // Starts at 1 because the first point is known to lie before the station, so c[i - 1]
            // is valid. For a curve (0, 100), (100, 80) and station 25 the top becomes 95. A
            // segment 0.01 wide or less is too steep to interpolate and leaves the top alone.
            std::size_t i = 1;
            while (i < c.size() && c[i].x < b) ++i;
            if (i < c.size() && c[i].x - c[i - 1].x > 0.01)
                top = c[i - 1].y + (b - c[i - 1].x) * (c[i].y - c[i - 1].y) / (c[i].x - c[i - 1].x);
        }
        for (double o : mark.offsets) {
            const double x = b + o * Rx();
            Line({{x, mark.lowerEnd}, {x, top}}, 8, LineStyle::Dot);
        }
        // The label's top edge stands where the picture ordinate E + 0.2 Ry lies on the page.
        const double x = std::max(b - 0.15 * Rx(), view.xmin);
        // The ordinate is mirrored within the view: on a view from 0 to 100 with a lower end of
        // 40, the picture ordinate 60 becomes 40.
        Text(Space::Data, {x, view.ymin + view.ymax - (mark.lowerEnd + 0.2 * Ry())}, "BARRIER", kInkBlack);
    }

    // The elevation of a curve at a station, along the segment that reaches it.
    static std::optional<double> ElevationAt(const std::vector<Point>& c, double x) {
        if (c.empty() || c.front().x > x) return std::nullopt;
        for (std::size_t j = 1; j < c.size(); ++j) {
            if (c[j].x < x) continue;
            // Arises only when the curve begins with a vertical step exactly at x, as later
            // segments start before x. There is no single elevation there, and the division would
            // be by zero.
            if (c[j].x == c[j - 1].x) return std::nullopt;
            return c[j - 1].y + (x - c[j - 1].x) * (c[j].y - c[j - 1].y) / (c[j].x - c[j - 1].x);
        }
        return std::nullopt;
    }

    void Erosion() {
        // The order matters: hatching and barrier go over the eroded line, and the earlier ground
        // comes last so that it stays on top.
        Line(page.eroded, 3, LineStyle::Solid, 2);
        // The eroded area hatched by a hundred verticals across the view.
        for (int i = 1; i <= 100; ++i) {
            const double x = view.xmin + i * Rx() / 100;
            const auto y0 = ElevationAt(page.beforeErosion, x);
            const auto y1 = ElevationAt(page.eroded, x);
            // Hatches only where ground was lost. A station that either curve does not reach, or
            // where the ground rose, gets no line.
            if (y0 && y1 && *y0 > *y1) Line({{x, *y0}, {x, *y1}}, 3);
        }
        if (page.erosionBarrier) Barrier(*page.erosionBarrier);
        Line(page.beforeErosion, 2, LineStyle::Solid, 2);
    }

    void HeaderLines() {
        // Header lines are placed on a sheet of 200 units, or 400 with the table. A line at 180
        // thus lands at 90 percent or at 45, in the upper half.
        const double height = (page.deltaY + 1.1) * 200.0 / 1.46;
        for (const HeaderText& h : page.headerLines) Text(Space::Sheet, {h.x, h.y / height * 100.0}, h.text, 1);
    }

    // The table on a sheet 100 wide and 200 high, in the lower half of the erosion picture.
    void MaterialTable() {
        auto at = [](double x, double y) { return Point{x, y / 2.0}; };
        const auto& rows = page.materialTable;
        // The foot of the last row, where the side lines end: three rows give 134, the same as the
        // rule drawn under row 3.
        const double last = 116.0 + 6.0 * static_cast<double>(rows.size());
        SheetLine(at(2, 101), at(94.5, 101), 1);
        struct Column {
            double x;
            const char* headings[3];
            std::string MaterialRow::*field;
        };
        // The order here is the order on the page and differs from that of MaterialRow; the member
        // pointer ties each heading to its field, so columns can be moved freely.
        static const Column kColumns[] = {
            {3, {"Material", "Description", " "}, &MaterialRow::name},
            {19, {"Detach.", "Rate", "(ft/h)/(lb/sq ft)"}, &MaterialRow::detachmentRate},
            {33, {"Dry", "Density", "(lbs/cu ft)"}, &MaterialRow::dryDensity},
            {45, {"Headcut", "Index", "(Kh)"}, &MaterialRow::headcutIndex},
            {57, {"Percent", "Clay", " "}, &MaterialRow::percentClay},
            {69, {"Plasticity", "Index", " "}, &MaterialRow::plasticityIndex},
            {81, {"Rep.", "Diameter", "(in)"}, &MaterialRow::repDiameter},
        };
        for (const Column& c : kColumns)
            for (int line = 0; line < 3; ++line)
                Text(Space::Sheet, at(c.x, 102.5 + 4.0 * line), c.headings[line], 1, 6);
        SheetLine(at(2, 116), at(94.5, 116), 1);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int i = static_cast<int>(r) + 1;
            const double top = 117.0 + 6.0 * (i - 1);
            SheetLine(at(2, 116 + 6.0 * i), at(94.5, 116 + 6.0 * i), 1);
            // Rows 1 to 10 take inks 11 to 20, rows 11 and 12 take 9 and 10. Among the first ten,
            // the exact names TS_FILL and GEN_FILL take 9 and 10, the inks of the topsoil line and
            // the profile fill.
            int swatch = 10 + i;
            if (i > 10) swatch = i - 2;
            else if (rows[r].name == "TS_FILL") swatch = 9;
            else if (rows[r].name == "GEN_FILL") swatch = 10;
            SheetBox(at(3, top), at(5, top + 4), swatch);
            for (const Column& c : kColumns) {
                // The name begins at the swatch's right edge, with a blank to keep it off the
                // colour; other fields align with their headings.
                const bool name = c.field == &MaterialRow::name;
                Text(Space::Sheet, at(name ? 5 : c.x, top + 0.5), (name ? " " : "") + rows[r].*c.field, 1, 6);
            }
        }
        SheetLine(at(2, 101), at(2, last), 1);
        SheetLine(at(94.5, 101), at(94.5, last), 1);
    }
};

}  // namespace

std::vector<DrawItem> LayOutPage(const GraphPage& page, const PlotRect& view, double boxLegendShift) {
    Layout out{page, view, boxLegendShift, {}};
    for (PageStep step : page.steps) {
        switch (step) {
            case PageStep::Title: out.Title(); break;
            case PageStep::Frame: out.Engine(Kind::Frame); break;
            case PageStep::Ticks: out.Engine(Kind::Ticks); break;
            case PageStep::AxisTitles: out.Engine(Kind::AxisTitles); break;
            case PageStep::Curves: out.Curves(); break;
            // Drawn as a closed-off area in ink 10; the profile's line itself comes later, with
            // the spillway lines.
            case PageStep::ProfileFill: out.Line(page.spillwayProfile, 10, LineStyle::Solid, 1, true); break;
            case PageStep::TopsoilLine:
                for (const std::vector<Point>& piece : page.topsoil) out.Line(piece, 9, LineStyle::Dot);
                break;
            case PageStep::SpillwayLines:
                out.Line(page.surface, 3, LineStyle::Solid, 2);
                out.Line(page.spillwayProfile, 2, LineStyle::Solid, 2);
                if (page.spillwayBarrier) out.Barrier(*page.spillwayBarrier);
                break;
            case PageStep::ErosionLines: out.Erosion(); break;
            case PageStep::ElevationLines:
                for (const LevelLine& l : page.levelLines)
                    out.Line({{l.from, l.elevation}, {l.to, l.elevation}}, 1, l.style);
                break;
            case PageStep::HeaderLines: out.HeaderLines(); break;
            case PageStep::MaterialTable: out.MaterialTable(); break;
        }
    }
    return out.items;
}

}  // namespace korva::graphs
