/*
 * Turns the hydrograph table screen into the text of a HYD block and back, and decides which of
 * the three hydrograph slots the run type needs. The slot rule gives each needed slot its name and
 * number; building a block takes the number from the slot and the rest from the screen, and
 * loading falls back on the slot's name for a title. Writer and loader share one column layout, so
 * a change to one needs the same change in the other.
 */
#include "elements/HydrographRecords.h"

#include <algorithm>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "text/RecordText.h"

namespace korva {

namespace {

std::size_t Index(int slot) {
    return static_cast<std::size_t>(slot);
}

}  // namespace

// The one-digit numbers the slot rule gives fill column 11, and the 19 blanks after it put the
// title at column 31, where LoadHydrographTable reads it. A longer number would push the title to
// the right.
std::string HydBlockText(const std::string& number, const std::string& title,
                         const std::string& increment, const GridModel& table) {
    std::string block = "HYD       " + number + std::string(19, ' ') + title + std::string(LineEnd);
    block += std::string(20, ' ') + increment + std::string(LineEnd);
    // Every line up to the last that holds a value: a discharge typed after an empty one keeps
    // its place.
    int last = 0;
    // The cap keeps r + 4 within the table's rows, as each line takes five of them.
    const int filled = std::min(table.LastFilledRow(), HydrographTableScreen::kRows - 4);
    // `last` is the first row of the last line with a value, not the row of the value itself. A
    // single discharge in row 7 gives 6, so two lines are written, the first one blank. With no
    // discharge it stays 0 and no line is written.
    for (int r = 1; r <= filled; r += 5)
        if (AnyText(table, r, r + 4, 1, 1)) last = r;
    for (int r = 1; r <= last; r += 5) {
        block += std::string(20, ' ');
        for (int k = 0; k < 5; ++k)
            block += LeftJustify(table.Text(r + k, 1), 10);
        block += LineEnd;
    }
    block += "ENDTABLE";
    block += LineEnd;
    return block;
}

// The slot's text is taken from whatever the table screen shows, so the screen must hold this
// slot's table when this is called. The drainage area is updated even when the slot is refused.
bool BuildHydrographRecord(Session& session, int slot) {
    session.screens.Get<WatershedInfoScreen>().UpdateDrainageArea();
    if (slot < 1 || slot > kHydrographSlots) {
        session.messages().Warn("Error Message", "Unable to store hydrograph");
        return false;
    }
    HydrographTableScreen& screen = session.screens.Get<HydrographTableScreen>();
    session.hydrographs.HydrographSlotText[Index(slot)] =
        HydBlockText(session.hydrographs.HydrographSlotNumber[Index(slot)], screen.Text("txtTitle"),
                     screen.Text("txtConst"), screen.Grid("grdTable"));
    return true;
}

// Fills the screen for CurrentHydrographSlot, which must be set before the call. Empty text leaves
// an empty table titled with the slot's name.
void LoadHydrographTable(Session& session, const std::string& text, bool keepTitleWhenBlank) {
    HydrographTableScreen& screen = session.screens.Get<HydrographTableScreen>();
    HydrographSlots& slots = session.hydrographs;
    const int current = slots.CurrentHydrographSlot;
    GridModel& table = screen.Grid("grdTable");
    // Emptied first because a block whose second line ends before column 21 sets no increment, and
    // the one of the table shown before would stay.
    screen.SetText("txtConst", "");
    // Only the discharges the table holds are emptied, up to its last row that holds a cell: a
    // table of thousands of rows is loaded for every slot a walk with Next passes.
    const int filled = std::min(table.LastFilledRow(), HydrographTableScreen::kRows);
    for (int r = 1; r <= filled; ++r)
        if (!table.Text(r, 1).empty()) table.SetText(r, 1, "");

    if (text.empty()) {
        if (current >= 1 && current <= kHydrographSlots)
            screen.SetText("txtTitle", slots.HydrographSlotName[Index(current)]);
    } else {
        LineCursor cursor(text);
        std::string_view head = cursor.Pop();
        if (!FieldView(head, 31, 40).empty()) {
            screen.SetText("txtTitle", Field(head, 31, 70));
        } else if (!keepTitleWhenBlank) {
            screen.SetText("txtTitle", "");
        }
        std::string_view increment = cursor.Pop();
        if (Reaches(increment, 21)) screen.SetText("txtConst", Field(increment, 21, 30));
        int row = 1;
        while (row <= HydrographTableScreen::kRows && !cursor.AtEnd()) {
            std::string_view line = cursor.Pop();
            if (KeywordView(line) == "ENDTABLE") break;
            for (int j = 0; j < 5; ++j) {
                // Five values to a line, ten columns each from column 21: the third value of the
                // second line stands in columns 41-50 and goes to row 8. A line that ends early
                // leaves its remaining cells empty, as they were emptied above.
                if (Reaches(line, 21 + 10 * j))
                    table.SetText(row + j, 1, Field(line, 21 + 10 * j, 30 + 10 * j));
            }
            row += 5;
        }
    }
    screen.slotOnScreen = current;

    // Hidden on every load, then shown again only for the principal spillway's hydrograph at the
    // root of the network, with the value the watershed data screen holds.
    screen.At("txtQuickRet").visible = false;
    screen.At("Label5").visible = false;
    const bool root = session.network.CurrIndex == session.network.RootIndex;
    if (root && current >= 1 && current <= kHydrographSlots &&
        slots.HydrographSlotName[Index(current)] == "Principal Spillway") {
        screen.At("txtQuickRet").visible = true;
        screen.At("Label5").visible = true;
        screen.SetText("txtQuickRet",
                       session.screens.Get<WatershedDataScreen>().Text("txtQuickRet"));
    }
}

// Works out the needed slots afresh from the run type options and returns the slot to show first,
// 0 when none is needed. The texts held in the slots are not touched.
int ApplyHydrographSlotRule(Session& session) {
    HydrographSlots& slots = session.hydrographs;
    slots.CurrentHydrographSlot = 0;
    for (int i = 1; i <= kHydrographSlots; ++i) {
        slots.HydrographSlotNeeded[Index(i)] = false;
        slots.HydrographSlotName[Index(i)].clear();
        slots.HydrographSlotNumber[Index(i)].clear();
    }
    auto need = [&slots](int slot, const char* name, const char* number) {
        slots.HydrographSlotNeeded[Index(slot)] = true;
        slots.HydrographSlotName[Index(slot)] = name;
        slots.HydrographSlotNumber[Index(slot)] = number;
    };
    const GlobalDataScreen& global = session.screens.Get<GlobalDataScreen>();
    if (global.Value("optBELMGX14")) {
        if (global.Value("boxPSGX14")) {
            need(1, "Principal Spillway", "1");
            slots.CurrentHydrographSlot = 1;
        }
        if (global.Value("boxSDHGX14")) {
            // The number written to the record is not the slot's: slots 1, 2 and 3 carry 1, 3 and
            // 5 here. Without the principal spillway box, slot 1 stays unneeded and slot 2 is
            // shown first.
            need(2, "Stability Design", "3");
            need(3, "Freeboard", "5");
            if (slots.CurrentHydrographSlot != 1) slots.CurrentHydrographSlot = 2;
        }
    } else if (global.Value("optSINGLE")) {
        need(1, "Storm", "9");
        slots.CurrentHydrographSlot = 1;
    } else if (global.Value("optSPECIAL")) {
        need(1, "Aux. Spillway", "9");
        slots.CurrentHydrographSlot = 1;
    }
    return slots.CurrentHydrographSlot;
}

// The first needed slot need not be 1: when only slots 2 and 3 are needed this gives 2, and 0
// means none.
int FirstNeededSlot(const HydrographSlots& slots) {
    for (int i = 1; i <= kHydrographSlots; ++i)
        if (slots.HydrographSlotNeeded[Index(i)]) return i;
    return 0;
}

// Unlike ClearTexts, this also drops the names, numbers and needs and leaves no slot current, so
// ApplyHydrographSlotRule has to run before a slot can be used again.
void ResetHydrographSlots(HydrographSlots& slots) {
    for (int i = 1; i <= kHydrographSlots; ++i) {
        slots.HydrographSlotNeeded[Index(i)] = false;
        slots.HydrographSlotName[Index(i)].clear();
        slots.HydrographSlotNumber[Index(i)].clear();
        slots.HydrographSlotText[Index(i)].clear();
        slots.HydrographSlotNumberRead[Index(i)].clear();
    }
    slots.CurrentHydrographSlot = 0;
}

}  // namespace korva
