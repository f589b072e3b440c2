// Every data-entry screen the store can create by form name.
#include <functional>
#include <map>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "screens/ScreenStore.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/AuxCrossScreen.h"
#include "screens/auxspillway/AuxExitTmpScreen.h"
#include "screens/auxspillway/AuxInTemplateScreen.h"
#include "screens/auxspillway/AuxLengthScreen.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/AuxSurfConditionScreen.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"
#include "screens/auxspillway/TopAndGenScreen.h"
#include "screens/structure/CenterlineProfileScreen.h"
#include "screens/structure/EmbankTemplateScreen.h"
#include "screens/structure/OutputOptionScreen.h"
#include "screens/structure/PSConduitScreen.h"
#include "screens/structure/PoolDataScreen.h"
#include "screens/structure/SpillwayTypeScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/structure/ValleyElevScreen.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/JunctionScreen.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/ReachDataScreen.h"
#include "screens/watershed/ReachInfoScreen.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"

namespace korva {

namespace {

// Builds one screen of type T on the heap and hands it back as its base. Every instantiation has
// the same signature whatever T is, which is what lets the table hold them all as plain function
// pointers. T must derive from ScreenModel and be constructible from a Session&, or its row in the
// table does not compile.
template <class T>
std::shared_ptr<ScreenModel> Make(Session& session) {
    // The control block made here remembers T, so the last owner destroys the whole screen
    // although it holds only a ScreenModel pointer.
    return std::make_shared<T>(session);
}

using Factory = std::shared_ptr<ScreenModel> (*)(Session&);

// A new screen needs its header included above and a row here; without the row its form name
// yields null. Form names must differ between screens, since the map keeps just one entry for a
// key and drops the other without an error.
const std::map<std::string, Factory>& Factories() {
    // Filled once, on the first call, and constant from then on.
    static const std::map<std::string, Factory> factories = {
        {GlobalDataScreen::kFormName, &Make<GlobalDataScreen>},
        {JunctionScreen::kFormName, &Make<JunctionScreen>},
        {ReachInfoScreen::kFormName, &Make<ReachInfoScreen>},
        {ReachDataScreen::kFormName, &Make<ReachDataScreen>},
        {CrossSectionScreen::kFormName, &Make<CrossSectionScreen>},
        {WatershedInfoScreen::kFormName, &Make<WatershedInfoScreen>},
        {WatershedDataScreen::kFormName, &Make<WatershedDataScreen>},
        {RainfallScreen::kFormName, &Make<RainfallScreen>},
        {StormRainfallScreen::kFormName, &Make<StormRainfallScreen>},
        {RainfallTableScreen::kFormName, &Make<RainfallTableScreen>},
        {HydrographTableScreen::kFormName, &Make<HydrographTableScreen>},
        {StructureTableScreen::kFormName, &Make<StructureTableScreen>},
        {PoolDataScreen::kFormName, &Make<PoolDataScreen>},
        {SpillwayTypeScreen::kFormName, &Make<SpillwayTypeScreen>},
        {PSConduitScreen::kFormName, &Make<PSConduitScreen>},
        {ValleyElevScreen::kFormName, &Make<ValleyElevScreen>},
        {CenterlineProfileScreen::kFormName, &Make<CenterlineProfileScreen>},
        {EmbankTemplateScreen::kFormName, &Make<EmbankTemplateScreen>},
        {OutputOptionScreen::kFormName, &Make<OutputOptionScreen>},
        {AuxCrestScreen::kFormName, &Make<AuxCrestScreen>},
        {AuxCrossScreen::kFormName, &Make<AuxCrossScreen>},
        {AuxLengthScreen::kFormName, &Make<AuxLengthScreen>},
        {AuxInTemplateScreen::kFormName, &Make<AuxInTemplateScreen>},
        {AuxExitTmpScreen::kFormName, &Make<AuxExitTmpScreen>},
        {AuxSurfProfileScreen::kFormName, &Make<AuxSurfProfileScreen>},
        {AuxSurfConditionScreen::kFormName, &Make<AuxSurfConditionScreen>},
        {AuxMaterialScreen::kFormName, &Make<AuxMaterialScreen>},
        {TopAndGenScreen::kFormName, &Make<TopAndGenScreen>},
    };
    return factories;
}

}  // namespace

// Makes a new screen on each call and keeps none, so asking twice for one form gives two separate
// models. The name must match a key exactly, case included: JunctionScreen::kFormName leads to
// Make<JunctionScreen>.
std::shared_ptr<ScreenModel> CreateScreenModel(const std::string& formName, Session& session) {
    // Comparing with end() in the next line works because Factories() returns a reference to the
    // same map each time; returned by value, the iterators would belong to different maps.
    auto it = Factories().find(formName);
    // An unknown or empty name that is no key gives null rather than an exception, so callers must
    // check the result.
    if (it == Factories().end()) return nullptr;
    return it->second(session);
}

}  // namespace korva
