// Stands for "Auxiliary Spillway Cross Section" (STRfrmAuxCross) until that screen exists: it
// holds what the bottom-width record reads and fills (the side slope, the single bottom width,
// the kind of the five alternates and the alternates), loads in the screen's design state with
// the single bottom width enabled as the screen's layout leaves it, and has no view of its own.
#pragma once

#include <string>

#include "screens/structure/StructureScreen.h"

namespace korva {

class AuxCrossStandIn : public StructureScreen {
  public:
    static constexpr const char* kFormName = "STRfrmAuxCross";

    explicit AuxCrossStandIn(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string Caption() const override { return "Auxiliary Spillway Cross Section"; }
    int GoToNumber() const override { return 3; }
    bool* LoadedFlag() override;

    static std::string AlterName(int i) { return Indexed("txtAlter", i); }

  protected:
    void OnLoad() override;
    std::string OnActivate() override;

  private:
    // The single bottom width is given, except at the outlet of run types B, C, F, G and I
    // while the structure table has no auxiliary-spillway discharge (five alternates then).
    void LayOut();
};

}  // namespace korva
