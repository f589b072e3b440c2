/*
 * Keeps three dependent choices over one list of rows, each list being rebuilt from the rows that
 * match the choices above it. A change flows downward: a new state rebuilds the counties and then
 * the stations, a new county rebuilds the stations, and both end by looking up the index again. A
 * separate function reads the rows from the installed table and reports why it could not.
 */
#include "screens/watershed/ClimaticIndexLookup.h"

#include "Session.h"
#include "files/FileIo.h"

namespace korva {

// Each list is filtered by the text that the step before it sets, so the order has to stay state,
// county, station, index.
ClimaticIndexLookup::ClimaticIndexLookup(std::vector<ClimaticIndexRow> rows)
    : rows_(std::move(rows)) {
    LoadStates();
    lastState_ = stateText_;
    LoadCounties();
    lastCounty_ = countyText_;
    LoadStations();
    lastStation_ = stationText_;
    DisplayIndex();
}

void ClimaticIndexLookup::LoadStates() {
    states_.clear();
    std::string last;
    for (const ClimaticIndexRow& row : rows_) {
        // Only neighbouring repeats are dropped: rows with states A, A, B, A would list A twice,
        // so the rows need to be grouped by state. The counties are thinned out in the same way.
        if (row.state == last) continue;
        states_.push_back(row.state);
        last = row.state;
    }
    stateText_ = states_.empty() ? std::string() : states_.front();
}

void ClimaticIndexLookup::LoadCounties() {
    counties_.clear();
    std::string last;
    for (const ClimaticIndexRow& row : rows_) {
        if (row.state != stateText_ || row.county == last) continue;
        counties_.push_back(row.county);
        last = row.county;
    }
    countyText_ = counties_.empty() ? std::string() : counties_.front();
}

void ClimaticIndexLookup::LoadStations() {
    stations_.clear();
    for (const ClimaticIndexRow& row : rows_)
        if (row.state == stateText_ && row.county == countyText_) stations_.push_back(row.station);
    // The first station is preselected only when the last one listed has a name. Otherwise the
    // text stays empty, and DisplayIndex then looks for a row with an empty station.
    stationText_ =
        !stations_.empty() && !stations_.back().empty() ? stations_.front() : std::string();
}

void ClimaticIndexLookup::DisplayIndex() {
    for (const ClimaticIndexRow& row : rows_) {
        if (row.state == stateText_ && row.county == countyText_ && row.station == stationText_ &&
            !row.index.empty()) {
            result_ = row.index;
            return;
        }
    }
    result_ = kNotFound;
}

void ClimaticIndexLookup::StateChanged(const std::string& text) {
    stateText_ = text;
    if (text == lastState_) return;
    LoadCounties();
    LoadStations();
    lastState_ = text;
    DisplayIndex();
}

void ClimaticIndexLookup::CountyChanged(const std::string& text) {
    countyText_ = text;
    if (text == lastCounty_) return;
    LoadStations();
    lastCounty_ = text;
    DisplayIndex();
}

void ClimaticIndexLookup::StationChanged(const std::string& text) {
    stationText_ = text;
    if (text == lastStation_) return;
    lastStation_ = text;
    DisplayIndex();
}

ClimaticTableStatus LoadClimaticIndexRows(const Session& session,
                                          std::vector<ClimaticIndexRow>& rows) {
    // Cleared first, so that rows from an earlier call do not remain when the status is not Ok.
    rows.clear();
    auto path = ResolveNoCase(JoinPath(session.installDir, kClimaticIndexFile));
    if (!path) return ClimaticTableStatus::Missing;
    auto bytes = ReadFileBytes(*path);
    if (!bytes) return ClimaticTableStatus::Unreadable;
    const bool outlet = session.network.CurrIndex == session.network.RootIndex;
    rows = ParseClimaticIndexTable(*bytes, outlet);
    return ClimaticTableStatus::Ok;
}

}  // namespace korva
