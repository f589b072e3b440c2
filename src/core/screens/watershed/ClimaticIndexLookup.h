// The climatic-index lookup: a state, a county and a station picked from three dependent lists
// of the climatic-index table, and the index of the station picked.
#pragma once

#include <string>
#include <vector>

#include "files/ClimaticIndexTable.h"

namespace korva {

class Session;

class ClimaticIndexLookup {
  public:
    static constexpr const char* kNotFound = "Not Found";

    // Fills the lists from the rows and shows the index of the first station of the first
    // county of the first state.
    explicit ClimaticIndexLookup(std::vector<ClimaticIndexRow> rows);

    const std::vector<std::string>& States() const { return states_; }
    const std::vector<std::string>& Counties() const { return counties_; }
    const std::vector<std::string>& Stations() const { return stations_; }
    const std::string& StateText() const { return stateText_; }
    const std::string& CountyText() const { return countyText_; }
    const std::string& StationText() const { return stationText_; }
    // The index of the station picked, or "Not Found".
    const std::string& Result() const { return result_; }

    // A list's text changed (a choice or a typed text).
    void StateChanged(const std::string& text);
    void CountyChanged(const std::string& text);
    void StationChanged(const std::string& text);

  private:
    void LoadStates();
    void LoadCounties();
    void LoadStations();
    void DisplayIndex();

    std::vector<ClimaticIndexRow> rows_;
    std::vector<std::string> states_;
    std::vector<std::string> counties_;
    std::vector<std::string> stations_;
    std::string stateText_;
    std::string countyText_;
    std::string stationText_;
    std::string lastState_;
    std::string lastCounty_;
    std::string lastStation_;
    std::string result_;
};

enum class ClimaticTableStatus { Ok, Missing, Unreadable };

// Reads the installed table for the element being edited (the outlet sees every station).
ClimaticTableStatus LoadClimaticIndexRows(const Session& session,
                                          std::vector<ClimaticIndexRow>& rows);

}  // namespace korva
