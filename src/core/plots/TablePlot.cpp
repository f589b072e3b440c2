/*
 * Turns one table from an entry screen into a list of points and draws it as a connected line.
 * Load finds the screen for a kind, picks out its grid or text boxes and passes them to the
 * matching loader, which calls Begin to reset the points and titles and then Add for each point.
 * The bounds and drawing methods read the state the last loader left, so a load has to come first;
 * with no points, FindMinMax reports false. A constant table ties each kind to its screen and
 * caption, and also leads back from the caption to the screen.
 */
#include "plots/TablePlot.h"

#include "Session.h"
#include "screens/GridModel.h"
#include "screens/ScreenModel.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// The strings are literals, so pointers handed out from an entry stay valid for the whole program.
struct KindFacts {
    TablePlotKind kind;
    const char* screen;
    const char* caption;
};

// Captions must stay distinct, because ExitScreen searches by caption and takes the first match.
constexpr KindFacts kKinds[] = {
    {TablePlotKind::CenterlineProfile, "STRfrmCenterlineProfile", "Centerline Profile"},
    {TablePlotKind::RainfallTable, "WSDfrmRainfallTable", "Rainfall Distribution Table"},
    {TablePlotKind::Hydrograph, "WSDfrmHydrographTable", "Hydrograph"},
    {TablePlotKind::InletTemplate, "STRfrmAuxInTemplate", "Auxiliary Spillway Inlet Template"},
    {TablePlotKind::SurfaceProfile, "STRfrmAuxSurfProfile", "Auxiliary Spillway Surface Profile"},
};

const KindFacts& FactsOf(TablePlotKind kind) {
    for (const KindFacts& f : kKinds)
        if (f.kind == kind) return f;
    // Reached only for a value outside the table; a new kind without an entry here would silently
    // get the centerline screen and caption.
    return kKinds[0];
}

}  // namespace

PlotStyle TablePlotStyle() {
    PlotStyle style;
    style.numberFont = kTablePlotSmallFont;
    return style;
}

const char* TablePlot::ScreenOf(TablePlotKind kind) {
    return FactsOf(kind).screen;
}

// Goes by the window caption rather than by kind, so a window still holding the initial "Graph"
// matches no entry and gives an empty string.
std::string TablePlot::ExitScreen() const {
    for (const KindFacts& f : kKinds)
        if (caption == f.caption) return f.screen;
    return {};
}

// Common start of every loader. The topsoil depth and the two View menu flags are not reset here,
// so they carry over from one plot to the next.
void TablePlot::Begin(TablePlotKind k, std::string x, std::string y, std::string title,
                      std::string windowCaption) {
    kind = k;
    points.clear();
    xTitle = std::move(x);
    yTitle = std::move(y);
    plotTitle = std::move(title);
    caption = std::move(windowCaption);
}

void TablePlot::Add(double x, double y) {
    // Points beyond kMaxPoints are dropped without a message; the earlier ones stay.
    if (static_cast<int>(points.size()) < kMaxPoints) points.push_back({x, y});
}

void TablePlot::LoadCenterline(const GridModel& grid, const std::string& title) {
    Begin(TablePlotKind::CenterlineProfile, "Distance (ft)", "Elevation (ft)", title,
          FactsOf(TablePlotKind::CenterlineProfile).caption);
    for (int c = 1; c < grid.Cols(); ++c) {
        const std::string distance = Trim(grid.Text(1, c));
        const std::string elevation = Trim(grid.Text(2, c));
        // Stops at the first incomplete column, so filled columns after a gap are not plotted.
        if (distance.empty() || elevation.empty()) break;
        Add(SafeToDouble(distance), SafeToDouble(elevation));
    }
}

void TablePlot::LoadRainfall(const GridModel& grid, const std::string& duration,
                             const std::string& title) {
    Begin(TablePlotKind::RainfallTable, "Time (hrs)", "Rainfall (in)", title,
          FactsOf(TablePlotKind::RainfallTable).caption);
    bool ended = false;
    for (int r = 1; r < grid.Rows() && !ended; ++r) {
        for (int c = 1; c < grid.Cols(); ++c) {
            const std::string cell = Trim(grid.Text(r, c));
            if (cell.empty()) {
                // The break leaves only the inner loop; this flag ends the row loop as well.
                ended = true;
                break;
            }
            // The time is a placeholder, since the spacing depends on how many cells there turn
            // out to be.
            Add(0, SafeToDouble(cell));
        }
    }
    const double d = SafeToDouble(duration);
    const std::size_t n = points.size();
    // The first point falls at 0 and the last at the duration: 5 cells over 24 hours give 0, 6,
    // 12, 18 and 24. A single cell would divide by zero, so it is put at time 0.
    for (std::size_t i = 0; i < n; ++i)
        points[i].x = n < 2 ? 0 : static_cast<double>(i) * d / static_cast<double>(n - 1);
}

void TablePlot::LoadHydrograph(const GridModel& grid, const std::string& title) {
    Begin(TablePlotKind::Hydrograph, "Time (hrs)", "Discharge (cfs)", title,
          FactsOf(TablePlotKind::Hydrograph).caption);
    // Row 0 is skipped, and reading ends after row 5000 even if the grid is longer.
    for (int r = 1; r < grid.Rows() && r <= 5000; ++r) {
        const std::string time = Trim(grid.Text(r, 0));
        const std::string discharge = Trim(grid.Text(r, 1));
        if (time.empty() || discharge.empty()) break;
        Add(SafeToDouble(time), SafeToDouble(discharge));
    }
}

void TablePlot::LoadInletTemplate(const std::array<std::string, 4>& distances,
                                  const std::array<std::string, 3>& depths) {
    const std::string name = FactsOf(TablePlotKind::InletTemplate).caption;
    Begin(TablePlotKind::InletTemplate, "Distance (ft)", "Depth (ft)", name, name);
    Add(0, 0);
    if (!Trim(distances[0]).empty()) Add(SafeToDouble(distances[0]), 0);
    // Depths run one index behind distances, because the second point has a fixed depth of 0:
    // distances[1] pairs with depths[0]. An incomplete pair is skipped without ending the loop, so
    // the line then joins its neighbours directly.
    for (std::size_t i = 1; i < 4; ++i) {
        const std::string distance = Trim(distances[i]);
        const std::string depth = Trim(depths[i - 1]);
        if (!distance.empty() && !depth.empty()) Add(SafeToDouble(distance), SafeToDouble(depth));
    }
}

void TablePlot::LoadSurfaceProfile(const GridModel& grid, const std::string& topsoil) {
    const std::string name = FactsOf(TablePlotKind::SurfaceProfile).caption;
    Begin(TablePlotKind::SurfaceProfile, "Station Feet", "Elevation (ft)", name, name);
    topsoilDepth = SafeToDouble(topsoil);
    for (int c = 1; c <= 21; ++c) {
        const std::string station = Trim(grid.Text(1, c));
        // Unlike the centerline and hydrograph loaders, a blank here skips one column and reading
        // goes on, so gaps between stations are allowed.
        if (station.empty()) continue;
        const std::string elevation = Trim(grid.Text(2, c));
        if (elevation.empty()) continue;
        Add(SafeToDouble(station), SafeToDouble(elevation));
    }
    // No loader sets this back to false, so the menu stays once a surface profile has been loaded.
    viewMenuVisible = true;
}

// The screen is looked up before any member changes, so a false return leaves the earlier plot
// intact.
bool TablePlot::Load(const Session& session, TablePlotKind k) {
    const ScreenModel* screen = session.screens.Find(ScreenOf(k));
    if (!screen) return false;
    // A control the screen lacks reads as empty text, which the loaders treat like a box left
    // blank.
    auto text = [screen](const char* name) -> std::string {
        const Control* c = screen->Find(name);
        return c ? c->text : std::string();
    };
    auto grid = [screen](const char* name) -> const GridModel* { return screen->FindGrid(name); };
    // Stands in for a missing grid, so that the loader still runs and replaces the previous plot.
    const GridModel empty;
    switch (k) {
        case TablePlotKind::CenterlineProfile: {
            const GridModel* g = grid("grdTable");
            LoadCenterline(g ? *g : empty, text("txtTitle"));
            break;
        }
        case TablePlotKind::RainfallTable: {
            const GridModel* g = grid("grdTable");
            LoadRainfall(g ? *g : empty, text("txtDuration"), text("txtTitle"));
            break;
        }
        case TablePlotKind::Hydrograph: {
            const Control* constant = screen->Find("optConst");
            // Reads "varTable" only when optConst exists and is off; if it is on or absent,
            // "grdTable" is used.
            const GridModel* g = grid(!constant || constant->value ? "grdTable" : "varTable");
            LoadHydrograph(g ? *g : empty, text("txtTitle"));
            break;
        }
        case TablePlotKind::InletTemplate:
            LoadInletTemplate({text("txtDis2"), text("txtDis3"), text("txtDis4"), text("txtDis5")},
                              {text("txtDep3"), text("txtDep4"), text("txtDep5")});
            break;
        case TablePlotKind::SurfaceProfile: {
            const GridModel* g = grid("grdTable");
            LoadSurfaceProfile(g ? *g : empty, text("txtTopsoil"));
            break;
        }
    }
    return true;
}

bool TablePlot::FindMinMax(PlotView& view) {
    // The caller's view is left untouched when there is nothing to plot.
    if (points.empty()) return false;
    view = ViewAt(points[0]);
    for (const PlotPoint& p : points) {
        TakeIn(view, p);
    }
    // Adds room below the smallest depth, a fifth of the range: depths from 0 to 5 move ymin to
    // -1.
    if (InletView()) view.ymin -= 0.2 * (view.ymax - view.ymin);
    // The topsoil line is the profile shifted down by its depth, so only the lower bound has to
    // move. With a lowest elevation of 100 and a depth of 0.5, ymin becomes 99.5; without this the
    // lowest part of that line would be clipped.
    if (kind == TablePlotKind::SurfaceProfile && viewMenuVisible && depthChecked)
        view.ymin -= topsoilDepth;
    return true;
}

void TablePlot::DrawGraph(SceneBuilder& picture, const PlotFrame& frame) {
    picture.SetColor(frame.Color(kColorForeground));
    picture.SetStyle(LineStyle::Solid);
    // Each segment joins a point to the one before it, so starting at 1 keeps the index in range,
    // and an empty or one-point plot draws nothing.
    for (std::size_t i = 1; i < points.size(); ++i)
        picture.ClippedSegment(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y,
                               frame.view, false);
    // The shifted line is worked out while drawing and never stored in points, so ticking or
    // clearing the depth option needs no reload.
    if (TopsoilShown()) {
        picture.SetStyle(LineStyle::DashDot);
        picture.SetWidth(1);
        for (std::size_t i = 1; i < points.size(); ++i)
            picture.ClippedSegment(points[i - 1].x, points[i - 1].y - topsoilDepth, points[i].x,
                                   points[i].y - topsoilDepth, frame.view, false);
    }
}

void TablePlot::DrawLabel(SceneBuilder& picture, const PlotFrame& frame) {
    DrawStandardAxisTitles(picture, xTitle, yTitle, frame.Color(kColorForeground),
                           kTablePlotSmallFont);
}

// Only the inlet template changes the style; for other kinds it is left as the caller passed it.
void TablePlot::AdjustStyle(PlotStyle& style) const {
    if (!InletView()) return;
    style.mirrored = true;
    style.scaling.lowerBottomBy = 0.05;
}

}  // namespace korva
