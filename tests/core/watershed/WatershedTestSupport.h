// A session with one subwatershed being edited, and a way to write expected records column by
// column.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Session.h"
#include "elements/SaveDispatcher.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "support/FakeServices.h"

namespace korva::test {

// The value typed into a box, then the box left.
inline LeaveOutcome Typed(ScreenModel& screen, const std::string& box, const std::string& text) {
    screen.TextEdited(box, text);
    return screen.Leave(box);
}

// A record: each text placed at its column (counted from 1) over blanks, at least `length`
// columns long, ended by CR LF.
inline std::string Rec(std::vector<std::pair<int, std::string>> fields, std::size_t length = 0) {
    std::string line;
    for (const auto& [column, text] : fields) {
        std::size_t at = static_cast<std::size_t>(column - 1);
        if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
        line.replace(at, text.size(), text);
    }
    if (line.size() < length) line.resize(length, ' ');
    return line + "\r\n";
}

// Members are public so that tables of configurations can fill the screens.
class SubwatershedTest : public testing::Test {
  public:
    static constexpr int kSlot = 3;

    SubwatershedTest() : session(fakes.Get()) {
        for (int slot : {1, kSlot}) {
            session.network.Node(slot).state = 'N';
            session.network.Node(slot).kind = slot == kSlot ? kSubwatershed : kStructure;
        }
        session.network.Node(kSlot).parent = 1;
        session.network.Node(1).child = kSlot;
        session.network.CurrIndex = kSlot;
        session.network.RootIndex = 1;
        session.elements.CurrentElementType = kSubwatershed;
        RunType("B", "3");
    }

    void RunType(const std::string& letter, const std::string& digit) {
        session.job.RunTypeLetter = letter;
        session.job.RunTypeDigit = digit;
    }
    void Outlet() { session.network.RootIndex = kSlot; }

    template <class T>
    T& Screen() {
        return session.screens.Get<T>();
    }
    WatershedInfoScreen& Info() { return Screen<WatershedInfoScreen>(); }
    WatershedDataScreen& Data() { return Screen<WatershedDataScreen>(); }
    RainfallScreen& Rain() { return Screen<RainfallScreen>(); }
    StormRainfallScreen& Storm() { return Screen<StormRainfallScreen>(); }
    RainfallTableScreen& Table() { return Screen<RainfallTableScreen>(); }
    HydrographTableScreen& Hydro() { return Screen<HydrographTableScreen>(); }

    std::string& Text() { return session.elements.ElementText[kSlot]; }
    // Stores the screens as the element's records.
    const std::string& Store() {
        UpdateElementRecords(session, kSlot, kSubwatershed);
        return Text();
    }
    // Opens the element again and stores it without an edit.
    const std::string& Reopen() {
        LoadElementRecords(session, kSlot, kSubwatershed);
        return Store();
    }

    FakeServices fakes;
    Session session;
};

}  // namespace korva::test
