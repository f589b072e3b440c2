// The view of each data-entry screen, by form name.
#include <map>

#include "app/GlobalDataView.h"
#include "app/ScreenHost.h"
#include "screens/auxspillway/AuxMaterialView.h"
#include "screens/auxspillway/AuxSpillwayViews.h"
#include "screens/auxspillway/AuxSurfConditionView.h"
#include "screens/auxspillway/AuxSurfProfileView.h"
#include "screens/auxspillway/TopAndGenView.h"
#include "screens/structure/CenterlineProfileView.h"
#include "screens/structure/EmbankTemplateView.h"
#include "screens/structure/OutputOptionView.h"
#include "screens/structure/PSConduitView.h"
#include "screens/structure/PoolDataView.h"
#include "screens/structure/SpillwayTypeView.h"
#include "screens/structure/StructureTableView.h"
#include "screens/structure/ValleyElevView.h"
#include "screens/watershed/CrossSectionView.h"
#include "screens/watershed/HydrographTableView.h"
#include "screens/watershed/JunctionView.h"
#include "screens/watershed/RainfallTableView.h"
#include "screens/watershed/RainfallView.h"
#include "screens/watershed/ReachDataView.h"
#include "screens/watershed/ReachInfoView.h"
#include "screens/watershed/StormRainfallView.h"
#include "screens/watershed/WatershedDataView.h"
#include "screens/watershed/WatershedInfoView.h"

namespace korva {

namespace {

// Each view class gets its own plain function of one common signature, because C++ gives no
// address for a constructor and the table below needs something it can point to. V must derive
// from DataEntryView and take the host and the model in that order.
template <class V>
DataEntryView* Make(std::shared_ptr<ScreenModel> model, ScreenHost& host) {
    // The new view leaves as a raw pointer and nothing here deletes it.
    return new V(host, std::move(model));
}

using Factory = DataEntryView* (*)(std::shared_ptr<ScreenModel>, ScreenHost&);

// The table is built on the first call and shared by the later ones. Names are matched exactly,
// case included, and if a name stood twice in the list the map would keep the first entry and
// silently drop the second.
const std::map<std::string, Factory>& Factories() {
    static const std::map<std::string, Factory> factories = {
        {"frmGlobalData", &Make<GlobalDataView>},
        {"JCTfrmJunction", &Make<JunctionView>},
        {"WSDfrmWatershedInfo", &Make<WatershedInfoView>},
        {"WSDfrmWatershed", &Make<WatershedDataView>},
        {"WSDfrmRainfall", &Make<RainfallView>},
        {"WSDfrmStormRainfall", &Make<StormRainfallView>},
        {"WSDfrmRainfallTable", &Make<RainfallTableView>},
        {"WSDfrmHydrographTable", &Make<HydrographTableView>},
        {"RCHfrmReachInfo", &Make<ReachInfoView>},
        {"RCHfrmReachData", &Make<ReachDataView>},
        {"RCHfrmCrossSection", &Make<CrossSectionView>},
        {"STRfrmStructureTable", &Make<StructureTableView>},
        {"STRfrmPoolData", &Make<PoolDataView>},
        {"STRfrmSpillwayType", &Make<SpillwayTypeView>},
        {"STRfrmPSConduit", &Make<PSConduitView>},
        {"STRfrmValleyElev", &Make<ValleyElevView>},
        {"STRfrmCenterlineProfile", &Make<CenterlineProfileView>},
        {"STRfrmEmbankTemplate", &Make<EmbankTemplateView>},
        {"STRfrmOutputOption", &Make<OutputOptionView>},
        {"STRfrmAScrest", &Make<AuxCrestView>},
        {"STRfrmAuxCross", &Make<AuxCrossView>},
        {"STRfrmAuxLength", &Make<AuxLengthView>},
        {"STRfrmAuxInTemplate", &Make<AuxInTemplateView>},
        {"STRfrmAuxExitTmp", &Make<AuxExitTmpView>},
        {"STRfrmAuxSurfProfile", &Make<AuxSurfProfileView>},
        {"STRfrmAuxSurfCondition", &Make<AuxSurfConditionView>},
        {"STRfrmMaterial", &Make<AuxMaterialView>},
        {"STRfrmTopAndGen", &Make<TopAndGenView>},
    };
    return factories;
}

}  // namespace

// Gives nullptr for an unknown form name or an empty model, so the result has to be tested.
// "RCHfrmReachData" with a model yields a ReachDataView, while "rchfrmReachData" yields nullptr.
DataEntryView* CreateView(const std::string& form, std::shared_ptr<ScreenModel> model, ScreenHost& host) {
    auto it = Factories().find(form);
    // Both tests come before the factory runs: the end iterator must not be dereferenced, and
    // views such as AuxMaterialView use the model already in their constructors.
    if (it == Factories().end() || !model) return nullptr;
    // Nothing checks that the model fits the form. Views cast it with static_cast to their own
    // screen class, so a mismatched pair would be undefined behaviour.
    return it->second(std::move(model), host);
}

}  // namespace korva
