/*
 * Turns a run's files into a GraphPage, a description made of extents, curves, inks, texts and an
 * ordered list of drawing steps; nothing is painted here. BuildGraphPage refreshes the control
 * values in the caller's GraphRun, then hands the graph number to one builder. A builder reads its
 * curves, gives up when ExtentsOf finds nothing drawable, takes the common parts from PageFrame
 * and adds its own curves and steps. The GraphRun carries texts from call to call, so the order in
 * which pages are built matters: the erosion page uses the topsoil depth the profile page stored.
 */
#include "graphs/PageBuilders.h"

#include <algorithm>

#include "graphs/CurveSetFiles.h"
#include "graphs/EmbankmentFile.h"
#include "graphs/GraphTable.h"
#include "graphs/HydrographFiles.h"
#include "graphs/MaterialOrder.h"
#include "graphs/ReservoirFiles.h"
#include "text/NumberText.h"
#include "text/PathText.h"

namespace korva::graphs {

namespace {

using Step = PageStep;

// The extents of the points of some curves; nothing when they span no width or no height, or
// when they are more curves or longer ones than a page draws.
std::optional<PlotRect> ExtentsOf(const std::vector<const std::vector<Point>*>& curves) {
    // Too many curves or points refuse the whole page; nothing is cut down to fit.
    if (curves.size() > kPageCurves) return std::nullopt;
    for (const std::vector<Point>* points : curves)
        if (points->size() > kPagePoints) return std::nullopt;
    bool any = false;
    PlotRect r;
    for (const std::vector<Point>* points : curves) {
        for (const Point& p : *points) {
            if (!any) {
                // The first point sets all four sides, so the box holds only real points and not
                // the values PlotRect starts with.
                r = {p.x, p.y, p.x, p.y};
                any = true;
            }
            r.xmin = std::min(r.xmin, p.x);
            r.xmax = std::max(r.xmax, p.x);
            r.ymin = std::min(r.ymin, p.y);
            r.ymax = std::max(r.ymax, p.y);
        }
    }
    // A box without width or height cannot be scaled to a page. Points (0, 5) and (10, 5), for
    // example, have a width of 10 but no height and give nothing.
    if (!any || r.xmax <= r.xmin || r.ymax <= r.ymin) return std::nullopt;
    return r;
}

// Only ever grows a box that ExtentsOf has already accepted, so the result still has width and
// height. Empty points leave it as it was, and the page's limits on curves and points are not
// applied here.
PlotRect Widened(PlotRect r, const std::vector<Point>& points) {
    for (const Point& p : points) {
        r.xmin = std::min(r.xmin, p.x);
        r.xmax = std::max(r.xmax, p.x);
        r.ymin = std::min(r.ymin, p.y);
        r.ymax = std::max(r.ymax, p.y);
    }
    return r;
}

std::string XTitleOf(int kind) {
    switch (kind) {
        case kSpillwayPage: return "Station (ft)";
        case kRatingPage: return "Discharge (cfs)";
        case kEmbankmentPage: return "Distance (ft)";
        case kVolumePage: return "Volume (acre-ft)";
        case kAreaPage: return "Area (acres)";
        default: return "Time (hrs)";
    }
}

// The page's frame: title, class, axis titles, band and the lines at its foot.
GraphPage PageFrame(int graph, int kind, const GraphRun& run, const HeaderTexts& header, double deltaY = 0.36) {
    GraphPage page;
    page.graph = graph;
    page.kind = kind;
    page.title = TabCaption(graph, run.runType);
    // GraphRun starts with an error count of 1, so a run whose count was never set is titled as
    // one with errors. The flag is kept beside the text because the layout also picks the title's
    // ink by it.
    page.errorTitle = run.errorCount > 0;
    if (page.errorTitle) page.title += " - Error, Check Output!";
    page.xTitle = XTitleOf(kind);
    page.yTitle = kind == kHydrographPage || kind == kStormPage ? "Discharge(cfs)" : "Elevation(ft) ";
    page.deltaY = deltaY;
    const std::string fileName = StripExtension(FileNamePart(run.controlFile));
    // A page whose lines cannot be composed is still built, with no lines at its foot.
    if (auto lines = ComposeHeaderLines(graph, header, run.auxCrest, run.auxBottomWidth, fileName))
        page.headerLines = std::move(*lines);
    return page;
}

// The word of a header line as a number: strict, or with `safe` 0 for a word that is not one;
// nothing when the line holds blanks only (or, strictly, the word is no number).
std::optional<double> HeaderNumber(const HeaderTexts& header, int entry, int word, bool safe) {
    // Entries count from 1, so entry 3 is header[2]; entry 0 would index far outside the array.
    const auto w = GetWord(header[static_cast<std::size_t>(entry - 1)], word);
    if (!w) return std::nullopt;
    const auto value = safe ? SafeToDouble(*w) : StrictNumber(*w);
    // Single can give nothing too, so a word that reads as a number may still yield no value.
    return value ? Single(*value) : std::nullopt;
}

// Works byte by byte on single-byte Western text, where a capital lies 0x20 below its small
// letter: 0xC4 becomes 0xE4. 0xD7 is the multiplication sign and stays. The unsigned copy is
// needed because a signed char above 0x7F would be negative and fail the range test.
std::string LowerCase(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 0x20);
    }
    return out;
}

// Curve colours run through the ten curve entries of the colour list and start again.
int CurveInk(std::size_t curve) { return 11 + static_cast<int>(curve % 10); }

// Materials: drawn from the topmost line down, each filled to the floor; the legend lists
// them in the file's order.
void AddMaterials(GraphPage& page, const std::vector<GraphCurve>& materials, bool legend) {
    // The order holds indices into the file's list, not curves, so each material can still be
    // traced to its legend row after sorting. Fewer than two need no sorting.
    std::vector<int> order;
    if (materials.size() >= 2) {
        order = OrderTopToBottom(materials);
    } else {
        for (std::size_t i = 0; i < materials.size(); ++i) order.push_back(static_cast<int>(i));
    }
    for (int i : order) {
        PageCurve curve;
        curve.points = materials[static_cast<std::size_t>(i)].points;
        // The ink follows the place in the file, not the place in the drawing order. With the
        // order 2, 0, 1 the first curve drawn gets ink 13, the same as the third legend row.
        curve.ink = CurveInk(static_cast<std::size_t>(i));
        curve.fill = true;
        page.curves.push_back(std::move(curve));
    }
    // Without a legend the rows stay empty as well; the erosion page does this when its table,
    // which has swatches of its own, is shown.
    page.legend = legend ? LegendKind::Boxes : LegendKind::None;
    if (legend)
        for (std::size_t i = 0; i < materials.size(); ++i)
            page.legendRows.push_back({LowerCase(materials[i].name) + " ", CurveInk(i)});
}

// The pieces of the topsoil line: the profile lowered by the depth, between the two stations.
std::vector<std::vector<Point>> TopsoilPieces(const std::vector<Point>& profile, const GraphRun& run) {
    const double depth = run.topsoilDepth.empty() ? 0.0 : StrictNumber(run.topsoilDepth).value_or(0.0);
    const auto s = StrictNumber(run.topsoilStart);
    const auto e = StrictNumber(run.topsoilEnd);
    std::vector<std::vector<Point>> pieces;
    // Written as a negation so that a depth that is not a number fails too. An empty or unreadable
    // depth counts as 0 and gives no line, as does a missing station.
    if (!(depth > 0) || !s || !e) return pieces;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Point a{profile[i - 1].x, profile[i - 1].y - depth};
        const Point b{profile[i].x, profile[i].y - depth};
        // Interpolates on the lowered segment. It is called only for an x strictly between a.x and
        // b.x, so the divisor is above zero.
        auto at = [&](double x) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
        // A segment is kept whole, cut at one or both ends, or dropped. With stations 15 to 35 and
        // profile points every 10 from 0 to 40, the pieces run 15-20, 20-30 and 30-35. A vertical
        // segment inside the stations passes here whole and never reaches the interpolation.
        if (a.x >= *s && b.x <= *e) pieces.push_back({a, b});
        else if (a.x < *s && *s < b.x) pieces.push_back({at(*s), a.x < *e && *e < b.x ? at(*e) : b});
        else if (a.x < *e && *e < b.x) pieces.push_back({a, at(*e)});
    }
    return pieces;
}

void ReadControlValues(const RunGraphFiles& files, GraphRun& run) {
    // The bottom width is taken only along with a crest; a summary without a crest leaves both
    // earlier texts in place.
    if (auto texts = ReadSummaryTexts(files.summary); texts.auxCrest) {
        run.auxCrest = *texts.auxCrest;
        if (texts.auxBottomWidth) run.auxBottomWidth = *texts.auxBottomWidth;
    }
    if (auto barrier = ReadBarrierStation(files.control)) run.barrier = *barrier;
}

std::optional<BarrierMark> Barrier(const GraphRun& run, const HeaderTexts& header, const std::vector<Point>& curve,
                                   std::vector<double> offsets, bool upToTop) {
    if (!run.barrier.given) return std::nullopt;
    // The lower end is the fifth word of the third header line, the word that the spillway pages
    // also use for the valley floor. If it is no number, the barrier is left out and the page is
    // still drawn.
    const auto lower = HeaderNumber(header, 3, 5, false);
    if (!lower) return std::nullopt;
    return BarrierMark{run.barrier.station, *lower, curve, std::move(offsets), upToTop};
}

// ---------------------------------------------------------------------------------------------
// Hydrographs, ratings and the reservoir.

std::optional<GraphPage> HydrographPageOf(int graph, const RunGraphFiles& files, const GraphRun& run) {
    auto read = ReadHydrographPage(graph, files.hydrographs, files.ratings);
    if (!read) return std::nullopt;
    // Points into the curves just read, so those must not be moved or resized before ExtentsOf has
    // run.
    std::vector<const std::vector<Point>*> all;
    for (const GraphCurve& c : read->curves) all.push_back(&c.points);
    const auto extents = ExtentsOf(all);
    if (!extents) return std::nullopt;
    GraphPage page = PageFrame(graph, graph == 6 ? kStormPage : kHydrographPage, run, read->header);
    page.extents = *extents;
    page.legend = LegendKind::Lines;
    for (std::size_t c = 0; c < read->curves.size(); ++c) {
        // Curves take inks 4, 5, 6 and 7; a fifth or later one shares 7. The legend row uses the
        // same ink, which ties the name to its line.
        const int ink = 4 + static_cast<int>(std::min<std::size_t>(c, 3));
        page.curves.push_back({read->curves[c].points, ink});
        page.legendRows.push_back({read->curves[c].name, ink});
    }
    // The storm page puts its ticks over its curves.
    page.steps = graph == 6 ? std::vector<Step>{Step::Title, Step::Frame, Step::AxisTitles, Step::Curves, Step::Ticks,
                                                Step::HeaderLines}
                            : std::vector<Step>{Step::Title, Step::Frame, Step::Ticks, Step::AxisTitles, Step::Curves,
                                                Step::HeaderLines};
    return page;
}

// Shared by the rating and reservoir pages, which differ only in the curve, the header and the
// kind that chooses the axis titles. It sets no legend, as there is a single curve.
std::optional<GraphPage> OneCurvePage(int graph, int kind, const GraphCurve& curve, const HeaderTexts& header,
                                      const GraphRun& run) {
    const auto extents = ExtentsOf({&curve.points});
    if (!extents) return std::nullopt;
    GraphPage page = PageFrame(graph, kind, run, header);
    page.extents = *extents;
    page.curves.push_back({curve.points, CurveInk(0)});
    page.steps = {Step::Title, Step::Frame, Step::Ticks, Step::AxisTitles, Step::Curves, Step::HeaderLines};
    return page;
}

std::optional<GraphPage> RatingPageOf(int graph, const RunGraphFiles& files, const GraphRun& run) {
    // Graphs 9, 10 and 11 ask for ratings 1, 2 and 3.
    const RatingCurve rating = ReadRatingCurve(files.ratings, graph - 8);
    return OneCurvePage(graph, kRatingPage, rating.curve, rating.header, run);
}

std::optional<GraphPage> ReservoirPageOf(int graph, const RunGraphFiles& files, const GraphRun& run) {
    // Graphs 13 and 14 need the ratings file alone; 15 to 18 combine the hydrographs with the
    // ratings and can find nothing to show.
    if (graph == 13 || graph == 14) {
        const ReservoirCurve r = ReadReservoirRating(graph, files.ratings);
        return OneCurvePage(graph, graph == 13 ? kAreaPage : kVolumePage, r.curve, r.header, run);
    }
    const auto r = ReadWaterSurface(graph, files.hydrographs, files.ratings);
    if (!r) return std::nullopt;
    return OneCurvePage(graph, kWaterSurfacePage, r->curve, r->header, run);
}

// ---------------------------------------------------------------------------------------------
// The auxiliary spillway.

std::optional<GraphPage> GeologyPage(const RunGraphFiles& files, const GraphRun& run) {
    const MaterialCurves m = ReadGeologyCurves(files.geology);
    std::vector<const std::vector<Point>*> all;
    for (const GraphCurve& c : m.curves) all.push_back(&c.points);
    const auto extents = ExtentsOf(all);
    if (!extents) return std::nullopt;
    GraphPage page = PageFrame(8, kSpillwayPage, run, m.header);
    page.extents = *extents;
    AddMaterials(page, m.curves, true);
    page.valleyFloor = HeaderNumber(m.header, 3, 5, false);
    // Frame comes again after Curves because the materials are filled down to the floor and would
    // lie over the first one; the ticks wait until then for the same reason.
    page.steps = {Step::Title, Step::Frame, Step::AxisTitles, Step::Curves, Step::Frame, Step::Ticks, Step::HeaderLines};
    return page;
}

// The profile page (graph 3) and the erosion page (graph 2).
std::optional<GraphPage> SpillwayPage(int graph, const RunGraphFiles& files, GraphRun& run) {
    const SpillwayCurves s = ReadSpillwayCurves(files.geology, files.profile);
    // These texts are stored before the extents are checked, so even a call that returns no page
    // can change the run. A reading that finds nothing keeps the earlier station.
    if (s.topsoilStart) run.topsoilStart = *s.topsoilStart;
    if (s.topsoilEnd) run.topsoilEnd = *s.topsoilEnd;
    // Only the profile page reads the topsoil depth, whether it has data or not; the erosion
    // page draws the line with the depth of the profile page's last drawing.
    if (graph == 3)
        if (auto depth = ReadTopsoilDepth(files.control)) run.topsoilDepth = *depth;
    // The materials alone decide whether there is a page: a surface or profile without drawable
    // materials gives none. The profile can only widen the extents later.
    std::vector<const std::vector<Point>*> all;
    for (const GraphCurve& c : s.materials.curves) all.push_back(&c.points);
    const auto extents = ExtentsOf(all);
    if (!extents) return std::nullopt;
    const std::vector<Point> surface = s.surface ? s.surface->points : std::vector<Point>{};
    const std::vector<Point> profile = s.profile ? s.profile->points : std::vector<Point>{};

    const bool erosion = graph == 2;
    const bool table = erosion && run.materialTableShown;
    // A copy, because the erosion file may replace its first three lines while the valley floor
    // and the spillway barrier must still be read from the geology header.
    HeaderTexts header = s.materials.header;
    ErosionCurves eroded;
    if (erosion) {
        eroded = ReadErosionCurves(files.erosion);
        // The erosion file's first lines name the run at the page's foot.
        if (eroded.headed)
            for (std::size_t i = 0; i < 3; ++i) header[i] = eroded.header[i];
    }
    // The sheet is (deltaY + 1.1) / 1.46 x 100 high, so 0.36 gives 100 and 1.82 gives 200. The
    // doubled height makes room for the table in the lower half.
    GraphPage page = PageFrame(graph, kSpillwayPage, run, header, table ? 1.82 : 0.36);
    page.extents = Widened(*extents, profile);
    AddMaterials(page, s.materials.curves, !table);
    page.valleyFloor = HeaderNumber(s.materials.header, 3, 5, false);
    page.surface = surface;
    page.spillwayProfile = profile;
    page.topsoil = TopsoilPieces(profile, run);
    // Offsets are shares of the view's width: on a view 600 ft wide the two lines stand 1 and 2 ft
    // right of the station. They end at the surface, hence the test for an empty one.
    if (!surface.empty()) page.spillwayBarrier = Barrier(run, s.materials.header, surface, {1.0 / 600, 2.0 / 600}, false);
    if (erosion) {
        // The first curve of the erosion file is the ground before, the second the ground after.
        // Either may be missing, and the layout then draws less without failing.
        const std::vector<Point> before = eroded.curves.size() > 0 ? eroded.curves[0].points : std::vector<Point>{};
        page.beforeErosion = before;
        if (eroded.curves.size() > 1) page.eroded = eroded.curves[1].points;
        // Five lines close together around the station read as one broad bar. The last argument
        // lets them run to the top of the view when there is no earlier ground to end at.
        page.erosionBarrier = Barrier(run, eroded.header, before, {-0.002, -0.001, 0.0, 0.001, 0.002}, true);
        page.steps = {Step::Title,         Step::Frame,       Step::AxisTitles,   Step::ProfileFill,
                      Step::Curves,        Step::SpillwayLines, Step::TopsoilLine, Step::ErosionLines,
                      Step::Frame,         Step::Ticks,       Step::HeaderLines};
        if (table) {
            page.steps.push_back(Step::MaterialTable);
            page.materialTable = run.materialRows;
        }
    } else {
        // The topsoil line appears twice: the second pass lays it over the material fills and
        // spillway lines that may have covered the first.
        page.steps = {Step::Title,      Step::Frame,         Step::AxisTitles,  Step::ProfileFill,
                      Step::TopsoilLine, Step::Curves,       Step::SpillwayLines, Step::TopsoilLine,
                      Step::Frame,      Step::Ticks,         Step::HeaderLines};
    }
    return page;
}

// ---------------------------------------------------------------------------------------------
// The embankment.

void AddCrestMarks(GraphPage& page, const HeaderTexts& header) {
    // Here a word that is no number counts as 0 and still makes a mark, which the layout drops if
    // 0 lies outside the view. Only a missing word or value leaves the marks out, and then both
    // go.
    const auto ps = HeaderNumber(header, 3, 3, true);
    const auto as = HeaderNumber(header, 3, 5, true);
    if (!ps || !as) return;
    page.crestMarks = {{*ps, "  PS"}, {*as, "  AS"}};
}

// Where a level meets the profile coming down from the left and from the right; a side that
// never reaches it keeps the profile's outermost station.
std::optional<LevelLine> LevelAcross(const std::vector<Point>& p, double y, LineStyle style) {
    // Also guards the second loop below, where size() - 1 would wrap round on an empty profile.
    if (p.empty()) return std::nullopt;
    double left = p.front().x;
    double right = p.front().x;
    for (const Point& q : p) {
        left = std::min(left, q.x);
        right = std::max(right, q.x);
    }
    auto crossing = [y](const Point& high, const Point& low) {
        // On a nearly level segment the division would be by almost zero, so its higher end is
        // taken as the crossing.
        if (std::abs(high.y - low.y) <= 0.001) return high.x;
        return high.x + (low.x - high.x) * (y - high.y) / (low.y - high.y);
    };
    // Each side stops at the first descent it meets from its own end. For a valley (0, 100), (50,
    // 60), (100, 100) and level 80 the left scan gives 25 and the right scan 75.
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i].y >= y && y >= p[i + 1].y) {
            left = crossing(p[i], p[i + 1]);
            break;
        }
    }
    for (std::size_t i = p.size() - 1; i >= 1; --i) {
        if (p[i].y >= y && y >= p[i - 1].y) {
            right = crossing(p[i], p[i - 1]);
            break;
        }
    }
    // Drops a level that has no width, such as one that only touches the lowest point, or a
    // profile of a single point.
    if (!(left < right)) return std::nullopt;
    return LevelLine{y, left, right, style};
}

std::optional<GraphPage> EmbankmentProfilePage(const RunGraphFiles& files, const GraphRun& run) {
    const auto profile = ReadEmbankmentProfile(files.embankment);
    if (!profile) return std::nullopt;
    const auto extents = ExtentsOf({&profile->points});
    if (!extents) return std::nullopt;
    GraphPage page = PageFrame(7, kEmbankmentPage, run, profile->header);
    page.extents = *extents;
    page.curves.push_back({profile->points, CurveInk(0)});
    AddCrestMarks(page, profile->header);
    page.steps = {Step::Title, Step::Frame, Step::AxisTitles, Step::Curves, Step::Ticks, Step::HeaderLines,
                  Step::ElevationLines};
    // Top of dam, the wave berm and a foot above it, the berms.
    const auto word = GetWord(profile->header[3], 2);
    const auto top = word ? Single(TolerantNumber(*word)) : std::nullopt;
    // Without a top of dam the page keeps its curve and marks but gets no level lines, not even
    // for the berms.
    if (!top) return page;
    std::vector<std::pair<double, LineStyle>> levels = {{*top, LineStyle::Solid}};
    if (profile->waveBerm) {
        levels.emplace_back(*profile->waveBerm, LineStyle::Dot);
        if (auto above = Single(*profile->waveBerm + 0.8)) levels.emplace_back(*above, LineStyle::Dot);
    }
    for (double level : profile->levels) levels.emplace_back(level, LineStyle::DashDot);
    for (const auto& [y, style] : levels)
        if (auto line = LevelAcross(profile->points, y, style)) page.levelLines.push_back(*line);
    return page;
}

std::optional<GraphPage> EmbankmentSectionPage(const RunGraphFiles& files, const GraphRun& run) {
    const auto section = ComputeEmbankmentSection(files.embankment);
    if (!section) return std::nullopt;
    // Both curves count, so the dashed one fits the frame even where it reaches beyond the
    // outline. They share one ink and differ only in line style.
    const auto extents = ExtentsOf({&section->outline, &section->plain});
    if (!extents) return std::nullopt;
    GraphPage page = PageFrame(12, kEmbankmentPage, run, section->header);
    page.extents = *extents;
    page.axisFromFirstStation = true;
    page.curves.push_back({section->outline, CurveInk(0)});
    page.curves.push_back({section->plain, CurveInk(0), LineStyle::Dash});
    AddCrestMarks(page, section->header);
    page.steps = {Step::Title, Step::Frame, Step::Ticks, Step::AxisTitles, Step::Curves, Step::HeaderLines};
    return page;
}

}  // namespace

std::optional<GraphPage> BuildGraphPage(int graph, const RunGraphFiles& files, GraphRun& run) {
    // Must come before any builder, since PageFrame reads the crest texts and Barrier the station
    // from the run.
    ReadControlValues(files, run);
    switch (graph) {
        case 1: case 4: case 5: case 6: return HydrographPageOf(graph, files, run);
        case 2: case 3: return SpillwayPage(graph, files, run);
        case 7: return EmbankmentProfilePage(files, run);
        case 8: return GeologyPage(files, run);
        case 9: case 10: case 11: return RatingPageOf(graph, files, run);
        case 12: return EmbankmentSectionPage(files, run);
        case 13: case 14: case 15: case 16: case 17: case 18: return ReservoirPageOf(graph, files, run);
        default: return std::nullopt;
    }
}

}  // namespace korva::graphs
