/*
 * Holds the routing start elevation in a single control and ties the screen to the session's
 * PoolDataLoaded flag.
 */
#include "screens/watershed/PoolElevationScreen.h"

#include "Session.h"

namespace korva {

PoolElevationScreen::PoolElevationScreen(Session& session) : ScreenModel(session) {
    Control elevation;
    elevation.name = "txtElevation";
    Add(elevation);
}

bool* PoolElevationScreen::LoadedFlag() {
    return &session().flags.PoolDataLoaded;
}

}  // namespace korva
