// The stand-in's arithmetic: runoff hydrographs from drainage area, curve number, time of
// concentration and rainfall; a reservoir from the structure table, the principal-spillway
// conduits and the auxiliary-spillway crest and bottom width; level-pool routing; and the
// network as its framing records shape it, upstream first. Simple and deterministic, so
// that every input value shows in the results; it is not the real numerical method.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Input.h"

namespace torvex {

struct Hydrograph {
    double dt = 0.1;  // hours
    std::vector<double> q;  // cubic feet per second, from time 0
    double Peak() const;
    // Volume in acre-feet.
    double Volume() const;
};

// The storms of a run: principal-spillway (PSH), stability design (SDH), freeboard or storm
// (FBH), and the storm of the 100-year rainfall that a run of several events shows on its storm
// hydrograph.
enum Storm { kPsh = 0, kSdh = 1, kFbh = 2, kStorm = 3 };
constexpr int kStorms = 4;

class Reservoir {
public:
    Reservoir(const Element& structure, const std::map<std::string, double>& coefficients);
    double Storage(double elevation) const;       // acre-feet
    double SurfaceArea(double elevation) const;   // acres
    double Principal(double elevation) const;     // cfs
    double Auxiliary(double elevation) const;     // cfs
    double Outflow(double elevation) const { return Principal(elevation) + Auxiliary(elevation); }
    double ElevationOf(double storage) const;

    double floor = 0;
    double top = 0;  // highest elevation of the table
    double psCrest = 0;
    double asCrest = 0;
    double bottomWidth = 0;
    bool hasAuxiliary = false;
    double conduits = 1;
    double conduitDiameter = 30;  // inches, of round conduits
    double conduitWidth = 0;      // feet, of box conduits; 0 for round ones
    double conduitHeight = 0;
    // The flow area of all the conduits together (square feet).
    double ConduitArea() const;

private:
    std::vector<StructureRow> rows_;
    double weir_ = 3.0;
    bool tablePrincipal_ = false;
};

struct Routed {
    Hydrograph outflow;
    Hydrograph principal;
    Hydrograph auxiliary;
    double maxElevation = 0;
    double maxStorage = 0;
};

Routed Route(const Reservoir& reservoir, const Hydrograph& inflow, double startElevation);

struct ElementResult {
    const Element* element = nullptr;
    // Drainage area above the element's outlet (square miles): its own area and that of every
    // element upstream of it.
    double cumulativeArea = 0;
    Hydrograph inflow[kStorms];
    Hydrograph outflow[kStorms];
    // Structures only.
    bool routed = false;
    Routed routing[kStorms];
};

struct Simulation {
    std::vector<ElementResult> results;
    // The outlet's reservoir when the outlet is a structure.
    bool outletIsStructure = false;
    const Element* outlet = nullptr;
    std::unique_ptr<Reservoir> reservoir;
    double startElevation = 0;
    double rain[kStorms] = {0, 0, 0, 0};
    std::map<std::string, double> coefficients;
};

// Runs the network upstream first: each element's inflow is its own runoff plus the outflows of
// the elements that drain into it, and its area its own plus theirs.
void Simulate(const ControlInput& input, const std::map<std::string, double>& coefficients, Simulation& sim);

}  // namespace torvex
