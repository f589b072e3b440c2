// A structure being edited with its auxiliary-spillway screens at hand.
#pragma once

#include "core/structure/StructureTestSupport.h"
#include "screens/auxspillway/AuxCrossScreen.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/AuxSurfConditionScreen.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"
#include "screens/auxspillway/TopAndGenScreen.h"

namespace korva::test {

class AuxTest : public StructureTest {
  public:
    AuxSurfProfileScreen& SurfProfile() { return Screen<AuxSurfProfileScreen>(); }
    AuxSurfConditionScreen& Surface() { return Screen<AuxSurfConditionScreen>(); }
    AuxMaterialScreen& Materials() { return Screen<AuxMaterialScreen>(); }
    TopAndGenScreen& Fills() { return Screen<TopAndGenScreen>(); }
    AuxCrossScreen& Cross() { return Screen<AuxCrossScreen>(); }
    MaterialStore& Store_() { return session.materials; }

    // A record of fields: ten blanks, then each value left-justified in 10 columns, the last one
    // as it is.
    static std::string Row(std::vector<std::string> values) {
        std::string r(10, ' ');
        for (std::size_t i = 0; i + 1 < values.size(); ++i) r += LeftJustify(values[i], 10);
        return r + values.back();
    }
    const std::vector<ShownMessage>& Shown() { return fakes.messages.shown; }
};

}  // namespace korva::test
