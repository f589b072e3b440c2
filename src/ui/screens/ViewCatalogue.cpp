// The view of each data-entry screen, by form name.
#include <map>

#include "app/GlobalDataView.h"
#include "app/ScreenHost.h"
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

template <class V>
DataEntryView* Make(std::shared_ptr<ScreenModel> model, ScreenHost& host) {
    return new V(host, std::move(model));
}

using Factory = DataEntryView* (*)(std::shared_ptr<ScreenModel>, ScreenHost&);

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
    };
    return factories;
}

}  // namespace

DataEntryView* CreateView(const std::string& form, std::shared_ptr<ScreenModel> model, ScreenHost& host) {
    auto it = Factories().find(form);
    if (it == Factories().end() || !model) return nullptr;
    return it->second(std::move(model), host);
}

}  // namespace korva
