// The view of each data-entry screen, by form name.
#include <map>

#include "app/ScreenHost.h"
#include "screens/watershed/JunctionView.h"
#include "screens/watershed/ReachDataView.h"
#include "screens/watershed/ReachInfoView.h"

namespace korva {

namespace {

template <class V>
DataEntryView* Make(std::shared_ptr<ScreenModel> model, ScreenHost& host) {
    return new V(host, std::move(model));
}

using Factory = DataEntryView* (*)(std::shared_ptr<ScreenModel>, ScreenHost&);

const std::map<std::string, Factory>& Factories() {
    static const std::map<std::string, Factory> factories = {
        {"JCTfrmJunction", &Make<JunctionView>},
        {"RCHfrmReachInfo", &Make<ReachInfoView>},
        {"RCHfrmReachData", &Make<ReachDataView>},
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
