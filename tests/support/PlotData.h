// Data that the plot tests put on the screens and into the material store, shared by the core
// tests of the plot arithmetic and the tests of the plot windows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "elements/ElementStore.h"
#include "screens/structure/CenterlineProfileScreen.h"
#include "screens/watershed/RainfallTableScreen.h"

namespace korva::test {

// A material of the auxiliary spillway: its description, headcut index and boundary points
// (station, elevation) from point 1 on.
inline MaterialRecord Material(const char* description, const char* headcut,
                               std::vector<std::pair<const char*, const char*>> points) {
    MaterialRecord r;
    r.Description = description;
    r.HeadcutIndex = headcut;
    std::size_t p = 1;
    for (const auto& [station, elevation] : points) {
        r.Station[p] = station;
        r.Elevation[p] = elevation;
        ++p;
    }
    return r;
}

// A raintable of one row, 0 to 1 inch over 24 hours, titled "TYPE X": its curve runs through
// (6, 0.1), (12, 0.3), (18, 0.7) and (24, 1).
inline void FillSampleRaintable(RainfallTableScreen& screen) {
    const char* values[] = {"0", ".1", ".3", ".7", "1"};
    for (int c = 1; c <= 5; ++c)
        screen.Table().SetText(1, c, values[c - 1]);
    screen.SetText("txtDuration", "24");
    screen.SetText("txtTitle", "TYPE X");
}

// The centre-line profile's points (station, elevation) from column 1 on.
inline void FillProfile(CenterlineProfileScreen& screen,
                        std::vector<std::pair<const char*, const char*>> points) {
    GridModel& g = screen.Grid("grdTable");
    int c = 1;
    for (const auto& [station, elevation] : points) {
        g.SetText(1, c, station);
        g.SetText(2, c, elevation);
        ++c;
    }
}

}  // namespace korva::test
