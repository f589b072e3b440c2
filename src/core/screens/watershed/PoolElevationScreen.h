// The part of the pool data screen that a subwatershed's records use: the elevation at which
// the flood routing starts ("Elevation to Start Routing, Feet:"), which the GO records carry.
// It stands for STRfrmPoolData until the structure screens exist; it has no view of its own.
#pragma once

#include "screens/ScreenModel.h"

namespace korva {

class PoolElevationScreen : public ScreenModel {
  public:
    static constexpr const char* kFormName = "STRfrmPoolData";

    explicit PoolElevationScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string Caption() const override { return "Pool Data"; }
    bool* LoadedFlag() override;
};

}  // namespace korva
