// A session with one dam structure being edited: the outlet of a small network, or a
// structure upstream of the outlet.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "text/RecordText.h"
#include "core/watershed/WatershedTestSupport.h"
#include "elements/SaveDispatcher.h"
#include "screens/structure/CenterlineProfileScreen.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/AuxCrossScreen.h"
#include "screens/auxspillway/AuxExitTmpScreen.h"
#include "screens/auxspillway/AuxInTemplateScreen.h"
#include "screens/auxspillway/AuxLengthScreen.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"
#include "screens/structure/EmbankTemplateScreen.h"
#include "screens/structure/OutputOptionScreen.h"
#include "screens/structure/PSConduitScreen.h"
#include "screens/structure/PoolDataScreen.h"
#include "screens/structure/SpillwayTypeScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/structure/ValleyElevScreen.h"

namespace korva::test {

class StructureTest : public testing::Test {
  public:
    static constexpr int kSlot = 2;
    static constexpr int kOutletSlot = 1;

    StructureTest() : session(fakes.Get()) {
        for (int slot : {kOutletSlot, kSlot}) {
            session.network.Node(slot).state = 'N';
            session.network.Node(slot).kind = kStructure;
        }
        session.network.Node(kSlot).parent = kOutletSlot;
        session.network.Node(kOutletSlot).child = kSlot;
        session.network.CurrIndex = kSlot;
        session.network.RootIndex = kSlot;
        session.elements.CurrentElementType = kStructure;
        RunType("B", "3");
    }

    void RunType(const std::string& letter, const std::string& digit) {
        session.job.RunTypeLetter = letter;
        session.job.RunTypeDigit = digit;
    }
    // The structure being edited is upstream of the outlet.
    void Upstream() { session.network.RootIndex = kOutletSlot; }

    template <class T>
    T& Screen() {
        return session.screens.Get<T>();
    }
    StructureTableScreen& Table() { return Screen<StructureTableScreen>(); }
    PoolDataScreen& Pool() { return Screen<PoolDataScreen>(); }
    SpillwayTypeScreen& Type() { return Screen<SpillwayTypeScreen>(); }
    PSConduitScreen& Conduit() { return Screen<PSConduitScreen>(); }
    ValleyElevScreen& Valley() { return Screen<ValleyElevScreen>(); }
    EmbankTemplateScreen& Embankment() { return Screen<EmbankTemplateScreen>(); }
    CenterlineProfileScreen& Profile() { return Screen<CenterlineProfileScreen>(); }
    OutputOptionScreen& Options() { return Screen<OutputOptionScreen>(); }
    AuxCrestScreen& Crest() { return Screen<AuxCrestScreen>(); }
    WatershedInfoScreen& Info() { return Screen<WatershedInfoScreen>(); }
    WatershedDataScreen& Data() { return Screen<WatershedDataScreen>(); }
    RainfallScreen& Rain() { return Screen<RainfallScreen>(); }

    std::string& Text() { return session.elements.ElementText[kSlot]; }
    const std::string& Store() {
        UpdateElementRecords(session, kSlot, kStructure);
        return Text();
    }
    void Open() { LoadElementRecords(session, kSlot, kStructure); }
    // Opens the element again and stores it without an edit.
    const std::string& Reopen() {
        Open();
        return Store();
    }
    // The text of the `i`-th message shown holds `part`.
    void ExpectShownHolds(std::size_t i, const std::string& part) {
        ASSERT_LT(i, fakes.messages.shown.size());
        EXPECT_NE(fakes.messages.shown[i].text.find(part), std::string::npos) << fakes.messages.shown[i].text;
    }
    // The lines of the stored text that begin with a keyword.
    std::vector<std::string> Lines(const std::string& keyword) {
        std::vector<std::string> out;
        LineCursor lines(Text());
        for (std::string_view l = lines.Pop(); !l.empty(); l = lines.Pop())
            if (Keyword(l) == keyword) out.emplace_back(l);
        return out;
    }
    // The lines of the stored block from the `which`-th line that begins with `keyword` up to
    // the next ENDTABLE (or the end of the block).
    std::vector<std::string> Table(const std::string& keyword, int which = 0) {
        std::vector<std::string> out;
        LineCursor lines(Text());
        bool in = false;
        for (std::string_view l = lines.Pop(); !l.empty(); l = lines.Pop()) {
            if (!in && Keyword(l) == keyword && which-- == 0) in = true;
            if (!in) continue;
            out.emplace_back(l);
            if (Keyword(l) == "ENDTABLE") break;
        }
        return out;
    }
    // The text of the group that starts with the first record of `keyword` and ends with the
    // next "ENDTABLE" (or with that record alone when `table` is false), each line ended by
    // CR LF.
    std::string Group(const std::string& keyword, bool table = true) {
        std::vector<std::string> lines = Table(keyword);
        if (!table && !lines.empty()) lines.resize(1);
        std::string out;
        for (const std::string& l : lines)
            out += l + "\r\n";
        return out;
    }
    // Fills the table with rows of (elevation, area, PS discharge, storage, AS discharge).
    void FillTable(const std::vector<std::vector<std::string>>& rows) {
        GridModel& g = Table().Table();
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                g.SetText(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    }

    FakeServices fakes;
    Session session;
};

}  // namespace korva::test
