// Stands for "Auxiliary Spillway (AS) Crest" (STRfrmAScrest) until the auxiliary-spillway
// screens exist: it holds only what the structure screens and records read of that screen
// (the analysis option, the data format, the crest option, the four crests and the barrier
// station), loads in the
// screen's design state and has no view of its own.
#pragma once

#include <string>

#include "screens/watershed/WatershedScreen.h"

namespace korva {

class CrestOptionsStandIn : public WatershedScreen {
  public:
    static constexpr const char* kFormName = "STRfrmAScrest";

    explicit CrestOptionsStandIn(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string Caption() const override { return "Auxiliary Spillway (AS) Crest"; }
    bool* LoadedFlag() override;

    // Chooses the data format; a change of format turns run type "B" into "C" (direct entry)
    // and "C" into "B" (template), as the crest screen does.
    void ChooseFormat(bool direct);
};

}  // namespace korva
