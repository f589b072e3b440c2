// "Pool Data": the flood-pool sediment and the permanent pool of the structure with the unit
// they are given in, and the elevation at which the flood routing starts (which the GO record
// of a structure or subwatershed carries).
#pragma once

#include <string>

#include "screens/structure/StructureScreen.h"

namespace korva {

class PoolDataScreen : public StructureScreen {
  public:
    static constexpr const char* kFormName = "STRfrmPoolData";

    explicit PoolDataScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return "Pool Data"; }
    int GoToNumber() const override { return 15; }
    std::string HelpTopic() const override { return "html/shel6uht.htm"; }
    CloseClass Closing() const override { return CloseClass::RefuseAndPrevious; }
    bool* LoadedFlag() override;
    // Names the choice that leaves out what its boxes hold.
    void ExplainLeftOut(std::map<std::string, std::string>& reasons) const override;
    // While the principal spillway's records apply, the pool data (and the valley elevations in
    // its record) are written with them, once a type is chosen and its conduit screen opened:
    // what holds them back, as the store question says it; "" when nothing does.
    static std::string HeldBackBecause(const Session& session);

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override;

  protected:
    void DefineRules() override;
    std::string OnActivate() override;
};

}  // namespace korva
