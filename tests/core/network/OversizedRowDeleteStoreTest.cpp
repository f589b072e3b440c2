// A store in which every row the screens show changes (support/OversizedHydrograph.h): a
// subwatershed given by an entered hydrograph of 10,000 rows, none in the writer's form, its first
// discharge deleted with the hydrograph table's own Delete Row, so that every later discharge
// moves back one place (or every discharge of the table pasted over), and the element stored from
// the GoTo menu, every question answered Yes.
// The table is stored as the grid holds it, in the writer's form, and the records question names
// the rows behind the 5000 discharges the table holds. The discharges the user moved stand, in
// order, in the stored table: no value is named, and the store takes little memory (what it costs
// in time is a figure of the benchmarks).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/network/NetworkTestSupport.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "support/HydrographTableActions.h"
#include "support/OversizedHydrograph.h"
#include "support/AddressSpaceLimit.h"
#include "support/Sanitizers.h"

namespace korva::test {
namespace {

constexpr int kTableRows = HydrographTableScreen::kRows;
constexpr int kShownRows = kTableRows / 5;

// The table as a grid holds its discharges, five to a row, up to the last row with one.
std::string TableAsStored(const std::vector<std::string>& cells) {
    std::string table = kOversizedHydrographHead;
    for (std::size_t first = 0; first < cells.size(); first += 5) {
        if (std::all_of(cells.begin() + static_cast<std::ptrdiff_t>(first), cells.end(),
                        [](const std::string& cell) { return cell.empty(); }))
            break;
        const std::string five[5] = {cells[first], cells[first + 1], cells[first + 2], cells[first + 3],
                                     cells[first + 4]};
        table += HydrographRowAsStored(five);
    }
    return table + "ENDTABLE\r\n";
}

// Opens the file, opens the subwatershed as Edit Element does, shows its hydrograph table from the
// GoTo menu, does what `act` does there and stores the element from the menu, every question
// answered Yes. `due` tells whether the grid holds the discharges the action leaves. 0 when the store went as it should: the table stored as the grid held
// it, the records question naming every row behind the table's, in order, as the file held them,
// and no value named (the discharges moved stand in the stored table, and those deleted or pasted
// over are the user's own).
int StoreAfter(const std::string& text, int rows, bool (*act)(Session&),
               bool (*due)(const std::vector<std::string>& cells)) {
    OpenedControlFile file(text);
    if (!file.opened) return 10;
    file.slot = file.SlotOf("W1");
    if (file.slot == 0) return 11;
    file.Edit();
    if (!ShowHydrographTable(file.session)) return 12;
    if (!act(file.session)) return 13;
    const GridModel& grid = file.session.screens.Get<HydrographTableScreen>().Grid("grdTable");
    std::vector<std::string> cells;
    for (int row = 1; row <= kTableRows; ++row) cells.push_back(grid.Text(row, 1));
    if (!due(cells)) return 14;
    if (!StoreFromGoToMenu(file.session)) return 15;
    if (file.Block().find(TableAsStored(cells)) == std::string::npos) return 16;
    const std::vector<ShownMessage>& shown = file.fakes.messages.shown;
    const auto asked = std::find_if(shown.begin(), shown.end(), [](const ShownMessage& m) { return !m.records.empty(); });
    if (asked == shown.end() || asked->records.size() != static_cast<std::size_t>(rows - kShownRows)) return 17;
    for (std::size_t k = 0; k < asked->records.size(); ++k)
        if (asked->records[k] + "\r\n" != OversizedHydrographRow(kShownRows + 1 + static_cast<int>(k))) return 18;
    for (const ShownMessage& message : shown)
        if (message.text.find("not stored") != std::string::npos) return 19;
    return 0;
}

// The first discharge deleted with the table's Delete Row: the first discharge is gone and every
// later one moved back one place; the table never moves its last row.
int StoreWithTheFirstDischargeDeleted(const std::string& text, int rows) {
    return StoreAfter(text, rows, &DeleteFirstDischarge, [](const std::vector<std::string>& cells) {
        for (int row = 1; row < kTableRows - 1; ++row)
            if (cells[static_cast<std::size_t>(row - 1)] != std::to_string(OversizedDischarge(row + 1))) return false;
        return true;
    });
}

// The table's 5000 discharges pasted over from its first on, each a value the file holds at many
// other places behind the table: the discharges pasted stand for none of the file's, so that every
// row behind the table is named.
int StoreWithTheDischargesPastedOver(const std::string& text, int rows) {
    return StoreAfter(
        text, rows, [](Session& session) { return PasteDischarges(session, kTableRows); },
        [](const std::vector<std::string>& cells) {
            for (int row = 1; row <= kTableRows; ++row)
                if (cells[static_cast<std::size_t>(row - 1)] != std::to_string(PastedDischarge(row))) return false;
            return true;
        });
}

// Stores the element with 256 MB more address space allowed than the process holds, and ends the
// process with what the store gave, or 3 when the limit cannot be set.
[[noreturn]] void ExitStoringWithLittleMemory(int (*store)(const std::string&, int), const std::string& text, int rows) {
    if (!LimitAddressSpace(std::uintmax_t{256} << 20)) std::_Exit(3);
    std::_Exit(store(text, rows));
}

TEST(OversizedRowDeleteStore, AHydrographOfTenThousandRowsWithItsFirstDischargeDeletedNamesNoValueAndTakesLittleMemory) {
    if (test::kAddressSanitized)
        GTEST_SKIP() << "AddressSanitizer cannot map its shadow memory under the address-space limit";
    const std::string text = OversizedHydrographControlFile(kRowDeleteHydrographRows);
    EXPECT_EXIT(ExitStoringWithLittleMemory(&StoreWithTheFirstDischargeDeleted, text, kRowDeleteHydrographRows),
                testing::ExitedWithCode(0), "");
}

TEST(OversizedRowDeleteStore, AHydrographOfTenThousandRowsPastedOverNamesEveryRowBehindTheTableAndNoValue) {
    if (test::kAddressSanitized)
        GTEST_SKIP() << "AddressSanitizer cannot map its shadow memory under the address-space limit";
    const std::string text = OversizedHydrographControlFile(kRowDeleteHydrographRows);
    EXPECT_EXIT(ExitStoringWithLittleMemory(&StoreWithTheDischargesPastedOver, text, kRowDeleteHydrographRows),
                testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace korva::test
