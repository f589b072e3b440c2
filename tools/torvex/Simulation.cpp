/*
 * Turns the parsed elements into hydrographs for four storms. Simulate settles the rainfalls, then
 * walks the elements in order, adding the upstream outflows to each element's own runoff and
 * passing the sum on unchanged, through Travel, or through a Reservoir by way of Route. Results
 * are stored by element position, so an upstream element has to come earlier in the list. Series
 * are added point by point, which relies on one common time step and start.
 */
#include "Simulation.h"

#include <algorithm>
#include <cmath>

namespace torvex {

namespace {

// Has to equal the default dt of Hydrograph: Runoff scales with this constant, while Volume and
// Route use the member.
constexpr double kDt = 0.1;
// 360 points of 0.1 hour cover 36 hours; flow that would come later is cut off.
constexpr std::size_t kPoints = 360;
constexpr double kAcreFeetPerCfsHour = 3600.0 / 43560.0;

// Two rows at the same elevation give the lower row's value instead of a division by zero.
double Interpolate(double x, double x0, double x1, double y0, double y1) {
    if (x1 == x0) return y0;
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// Builds a curve shape of arbitrary height first, then scales it so that its volume equals the
// runoff depth over the area.
Hydrograph Runoff(double area, double curveNumber, double concentration, double rain) {
    Hydrograph h;
    h.q.assign(kPoints, 0.0);
    // The lower bound keeps a missing curve number of 0 from dividing by zero below.
    const double cn = std::clamp(curveNumber, 30.0, 100.0);
    const double s = 1000.0 / cn - 10.0;
    // Rain up to 0.2 s gives no runoff. With curve number 80, s is 2.5, so 6 inches of rain leave
    // 5.5 * 5.5 / 8 = 3.78 inches.
    const double depth = rain > 0.2 * s ? (rain - 0.2 * s) * (rain - 0.2 * s) / (rain + 0.8 * s) : 0.0;
    if (area <= 0 || depth <= 0) return h;
    const double peakTime = 0.7 * std::max(concentration, 0.1) + 0.05;
    double sum = 0;
    for (std::size_t i = 0; i < kPoints; ++i) {
        const double t = static_cast<double>(i) * kDt / peakTime;
        // The shape is 0 at time 0 and reaches its largest value, 1, at t = 1, the peak time.
        h.q[i] = std::pow(t, 3.7) * std::exp(3.7 * (1.0 - t));
        sum += h.q[i];
    }
    // Scaled to the runoff volume: depth (inches) over the area (square miles).
    const double volume = area * 640.0 * depth / 12.0;
    // The sum covers just the points kept, so the volume holds even when the tail is cut off.
    const double scale = sum > 0 ? volume / (sum * kDt * kAcreFeetPerCfsHour) : 0.0;
    for (double& q : h.q) q *= scale;
    return h;
}

// The shorter series counts as zero past its end; the result keeps the time step of the first.
Hydrograph Add(const Hydrograph& a, const Hydrograph& b) {
    Hydrograph sum = a;
    sum.q.resize(std::max(a.q.size(), b.q.size()), 0.0);
    for (std::size_t i = 0; i < b.q.size(); ++i) sum.q[i] += b.q[i];
    return sum;
}

// A reach: the flow arrives later and flatter.
Hydrograph Travel(const Hydrograph& in, double length) {
    // Length over a speed of 3 per second, in hours: 10800 gives a lag of 1 hour, a shift of 10
    // points and k = 0.3, so the level closes a quarter of the gap at each point.
    const double lag = std::max(length, 0.0) / 3.0 / 3600.0;
    const std::size_t shift = static_cast<std::size_t>(std::lround(lag / kDt));
    // The floor of one time step means that even a reach of length 0 flattens the flow a little.
    const double k = std::max(0.3 * lag, kDt);
    Hydrograph out;
    out.q.assign(in.q.size(), 0.0);
    double level = 0;
    for (std::size_t i = 0; i < in.q.size(); ++i) {
        const double arriving = i >= shift ? in.q[i - shift] : 0.0;
        level += (arriving - level) * kDt / (k + kDt);
        out.q[i] = level;
    }
    return out;
}

// The element's own rainfall of a storm where its records give one, else the job's.
double ElementRain(const Element& e, int storm, double job) {
    // The order has to follow the Storm enum, whose values index this array.
    const double own[kStorms] = {e.pshRain, e.sdhRain, e.fbhRain, e.hundredRain};
    return own[storm] > 0 ? own[storm] : job;
}

}  // namespace

double Hydrograph::Peak() const { return q.empty() ? 0.0 : *std::max_element(q.begin(), q.end()); }

double Hydrograph::Volume() const {
    double sum = 0;
    for (double v : q) sum += v;
    return sum * dt * kAcreFeetPerCfsHour;
}

Reservoir::Reservoir(const Element& s, const std::map<std::string, double>& coefficients) : rows_(s.table) {
    auto coefficient = coefficients.find("WEIR COEFFICIENT");
    if (coefficient != coefficients.end()) weir_ = coefficient->second;
    // The lookups below scan upward for the first row at or above an elevation, so the rows must
    // ascend.
    std::sort(rows_.begin(), rows_.end(),
              [](const StructureRow& a, const StructureRow& b) { return a.elevation < b.elevation; });
    if (rows_.empty()) rows_.push_back({100.0, 10.0, -1, 0.0});
    // Interpolation and the extension above the table both need two rows.
    if (rows_.size() == 1) rows_.push_back({rows_[0].elevation + 20.0, rows_[0].area + 10.0, -1, -1});
    // Storage from the surface areas where the table gives none.
    bool anyStorage = false;
    for (const StructureRow& r : rows_) anyStorage = anyStorage || r.storage >= 0;
    double storage = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!anyStorage) {
            // Mean of the two surface areas times the height between them: 10 and 20 acres 10 feet
            // apart add 150 acre-feet.
            if (i > 0) storage += (rows_[i].area + rows_[i - 1].area) / 2.0 * (rows_[i].elevation - rows_[i - 1].elevation);
            rows_[i].storage = storage;
        } else if (rows_[i].storage < 0) {
            // A gap takes the storage of the row below, which the next step then raises slightly.
            rows_[i].storage = i > 0 ? rows_[i - 1].storage : 0.0;
        }
        // Storage must rise from row to row, or ElevationOf could not find one elevation for a
        // storage.
        if (i > 0) rows_[i].storage = std::max(rows_[i].storage, rows_[i - 1].storage + 0.001);
        tablePrincipal_ = tablePrincipal_ || rows_[i].psDischarge > 0;
    }
    floor = rows_.front().elevation;
    top = rows_.back().elevation;
    // The file's crest wherever it lies, at the table's bounds or outside them; without one, a
    // quarter of the way up the table.
    psCrest = s.hasPsCrest ? s.psCrest : floor + 0.25 * (top - floor);
    // Either record is enough to have an auxiliary spillway; a crest given alone gets the default
    // width of 50.
    hasAuxiliary = s.hasAsCrest || s.hasBottomWidth;
    // A structure without a principal spillway ("NH") gives its first auxiliary-spillway crest
    // as the POOLDATA crest: both flows start there when no ASCREST record gives another.
    // Otherwise the auxiliary crest lies above the principal one, or on it when that one lies
    // above the table.
    asCrest = s.hasAsCrest ? s.asCrest
                           : (s.asCrest >= psCrest ? s.asCrest : psCrest + 0.6 * std::max(top - psCrest, 0.0));
    bottomWidth = s.hasBottomWidth && s.bottomWidth > 0 ? s.bottomWidth : 50.0;
    conduits = s.conduits > 0 ? s.conduits : 1;
    conduitDiameter = s.conduitDiameter > 0 ? s.conduitDiameter : 30;
    // Box conduits need both dimensions. Otherwise the width stays 0, which tells ConduitArea to
    // use the round diameter.
    if (s.conduitWidth > 0 && s.conduitHeight > 0) {
        conduitWidth = s.conduitWidth;
        conduitHeight = s.conduitHeight;
    }
}

double Reservoir::ConduitArea() const {
    if (conduitWidth > 0) return conduits * conduitWidth * conduitHeight;
    return conduits * 3.14159265 * std::pow(conduitDiameter / 12.0, 2) / 4.0;
}

double Reservoir::Storage(double e) const {
    if (e <= rows_.front().elevation) return 0.0;
    for (std::size_t i = 1; i < rows_.size(); ++i)
        if (e <= rows_[i].elevation)
            return Interpolate(e, rows_[i - 1].elevation, rows_[i].elevation, rows_[i - 1].storage, rows_[i].storage);
    const StructureRow& a = rows_[rows_.size() - 2];
    const StructureRow& b = rows_.back();
    // Above the table, storage goes on along the last segment, with a minimum slope so that it
    // keeps growing.
    const double slope = std::max((b.storage - a.storage) / std::max(b.elevation - a.elevation, 0.01), 0.01);
    return b.storage + slope * (e - b.elevation);
}

double Reservoir::SurfaceArea(double e) const {
    if (e <= rows_.front().elevation) return rows_.front().area;
    for (std::size_t i = 1; i < rows_.size(); ++i)
        if (e <= rows_[i].elevation)
            return Interpolate(e, rows_[i - 1].elevation, rows_[i].elevation, rows_[i - 1].area, rows_[i].area);
    return rows_.back().area;
}

double Reservoir::Principal(double e) const {
    if (e <= psCrest) return 0.0;
    if (tablePrincipal_) {
        // Above the last row the table discharge stays at that row's value.
        double q = rows_.back().psDischarge;
        for (std::size_t i = 1; i < rows_.size(); ++i) {
            if (e <= rows_[i].elevation) {
                q = Interpolate(e, rows_[i - 1].elevation, rows_[i].elevation, std::max(rows_[i - 1].psDischarge, 0.0),
                                std::max(rows_[i].psDischarge, 0.0));
                break;
            }
        }
        // Kept rising, so that every rating row carries a larger discharge than the one below.
        return std::max(q, 0.0) + 0.05 * (e - psCrest);
    }
    // Orifice flow with the head measured from the crest: one 30-inch conduit (4.91 square feet)
    // under 4 feet passes about 47 cfs.
    return 0.6 * ConduitArea() * std::sqrt(2.0 * 32.2 * (e - psCrest));
}

double Reservoir::Auxiliary(double e) const {
    if (!hasAuxiliary || e <= asCrest) return 0.0;
    // Weir flow: coefficient 3, width 50 and a head of 4 feet give 3 * 50 * 8 = 1200 cfs.
    return weir_ * bottomWidth * std::pow(e - asCrest, 1.5);
}

// Inverts Storage by bisection, first raising the upper bound in 10-foot steps until it holds the
// storage or lies 1000 feet above the table. A storage of 0 comes out as the floor.
double Reservoir::ElevationOf(double storage) const {
    double low = floor;
    double high = top + 10.0;
    while (Storage(high) < storage && high < top + 1000.0) high += 10.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2.0;
        (Storage(mid) < storage ? low : high) = mid;
    }
    return (low + high) / 2.0;
}

// Each inflow point is held constant over ten substeps. A substep takes the outflow at the
// elevation the previous one left, updates the storage and looks up the new elevation, so that
// order matters. The starting pool counts toward the maximum.
Routed Route(const Reservoir& reservoir, const Hydrograph& inflow, double startElevation) {
    Routed r;
    for (Hydrograph* h : {&r.outflow, &r.principal, &r.auxiliary}) h->q.assign(inflow.q.size(), 0.0);
    double storage = reservoir.Storage(startElevation);
    double elevation = startElevation;
    r.maxElevation = elevation;
    r.maxStorage = storage;
    constexpr int kSteps = 10;
    for (std::size_t i = 0; i < inflow.q.size(); ++i) {
        const double in = inflow.q[i];
        for (int step = 0; step < kSteps; ++step) {
            // Storage stops at 0 when a substep would release more than the pool holds.
            storage = std::max(0.0, storage + (in - reservoir.Outflow(elevation)) * (inflow.dt / kSteps) * kAcreFeetPerCfsHour);
            elevation = reservoir.ElevationOf(storage);
        }
        r.principal.q[i] = reservoir.Principal(elevation);
        r.auxiliary.q[i] = reservoir.Auxiliary(elevation);
        r.outflow.q[i] = r.principal.q[i] + r.auxiliary.q[i];
        if (elevation > r.maxElevation) {
            r.maxElevation = elevation;
            r.maxStorage = storage;
        }
    }
    return r;
}

void Simulate(const ControlInput& input, const std::map<std::string, double>& coefficients, Simulation& sim) {
    // The storms: the first rainfalls given anywhere in the file, else defaults.
    double rain[kStorms] = {0, 0, 0, 0};
    for (const Element& e : input.elements) {
        if (rain[kPsh] <= 0 && e.pshRain > 0) rain[kPsh] = e.pshRain;
        if (rain[kSdh] <= 0 && e.sdhRain > 0) rain[kSdh] = e.sdhRain;
        if (rain[kFbh] <= 0 && e.fbhRain > 0) rain[kFbh] = e.fbhRain;
        if (rain[kStorm] <= 0 && e.hundredRain > 0) rain[kStorm] = e.hundredRain;
    }
    // The SDH rain has to be settled first because the other defaults derive from it: 8 inches
    // given alone yields 16 for FBH, 4 for PSH and 8 for the last storm.
    if (rain[kSdh] <= 0) rain[kSdh] = 6.0;
    if (rain[kFbh] <= 0) rain[kFbh] = 2.0 * rain[kSdh];
    if (rain[kPsh] <= 0) rain[kPsh] = 0.5 * rain[kSdh];
    if (rain[kStorm] <= 0) rain[kStorm] = rain[kSdh];
    for (int k = 0; k < kStorms; ++k) sim.rain[k] = rain[k];
    sim.coefficients = coefficients;

    for (const Element& e : input.elements) {
        ElementResult result;
        // Points into the input, which therefore has to outlive the simulation with its elements
        // unmoved.
        result.element = &e;
        // What drains into the element: its upstream elements' outflows and areas.
        Hydrograph above[kStorms];
        for (Hydrograph& h : above)
            h.q.assign(kPoints, 0.0);
        double area = e.area;
        for (std::size_t index : e.upstream) {
            // Upstream indexes are element positions, so sim.results must be empty when Simulate
            // starts.
            const ElementResult& up = sim.results[index];
            area += up.cumulativeArea;
            for (int k = 0; k < kStorms; ++k)
                above[k] = Add(above[k], up.outflow[k]);
        }
        result.cumulativeArea = area;
        for (int k = 0; k < kStorms; ++k) {
            const Hydrograph own =
                Runoff(e.area, e.curveNumber, e.concentration, ElementRain(e, k, rain[k]));
            result.inflow[k] = Add(above[k], own);
            switch (e.kind) {
                case Kind::Subwatershed:
                case Kind::Junction:
                    result.outflow[k] = result.inflow[k];
                    break;
                case Kind::Reach:
                    result.outflow[k] = Travel(result.inflow[k], e.reachLength);
                    break;
                case Kind::Structure: {
                    Reservoir reservoir(e, coefficients);
                    // A start elevation at or below the table's floor counts as not given, and the
                    // pool starts at the principal crest.
                    const double start = e.startElevation > reservoir.floor ? e.startElevation : reservoir.psCrest;
                    result.routing[k] = Route(reservoir, result.inflow[k], start);
                    result.routed = true;
                    result.outflow[k] = result.routing[k].outflow;
                    break;
                }
            }
        }
        sim.results.push_back(result);
    }
    // The last element is taken as the outlet; without elements the pointer stays null.
    if (!input.elements.empty() && input.elements.back().kind == Kind::Structure) {
        sim.outletIsStructure = true;
        sim.outlet = &input.elements.back();
        sim.reservoir = std::make_unique<Reservoir>(*sim.outlet, coefficients);
        // The same choice of starting pool as in the routing above; change both together.
        sim.startElevation = sim.outlet->startElevation > sim.reservoir->floor ? sim.outlet->startElevation
                                                                                 : sim.reservoir->psCrest;
    } else if (!input.elements.empty()) {
        sim.outlet = &input.elements.back();
    }
}

}  // namespace torvex
