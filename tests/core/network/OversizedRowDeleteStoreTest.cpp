// A store in which every row the screens show changes (support/OversizedHydrograph.h): a
// subwatershed given by an entered hydrograph of 10,000 rows, none in the writer's form, its first
// discharge deleted with the hydrograph table's own Delete Row, so that every later discharge
// moves back one place, and the element stored from the GoTo menu, every question answered Yes.
// The table is stored as the grid holds it, in the writer's form, and the records question names
// the rows behind the 5000 discharges the table holds. The discharges the user moved are thousands
// of fields changed: no question names thousands of values, and the check that weighs them costs
// about what a store with only the title typed costs, not a reading of the whole block for each
// field. The store is held to a CPU time far above that, and to little memory.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/network/NetworkTestSupport.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "support/HydrographTableActions.h"
#include "support/OversizedHydrograph.h"
#include "support/Sanitizers.h"

namespace korva::test {
namespace {

constexpr int kTableRows = HydrographTableScreen::kRows;
constexpr int kShownRows = kTableRows / 5;
// The CPU seconds the store may take, open and actions included: far above the tenths of a second
// the store with the title typed takes, even in a build without optimisation, and far below what
// reading the whole block for each discharge moved takes.
constexpr rlim_t kMostCpuSeconds = 10;
// The most characters a question's text may hold. A question names ten items at most and counts
// the rest; the records question of this store holds about a thousand.
constexpr std::size_t kMostQuestionText = 4000;
// The most items a question other than the records question may count beyond those it names.
constexpr int kMostMoreItems = 90;

// How many items the text counts beyond those it names ("(and N more)"); 0 where it names all.
int MoreItems(const std::string& text) {
    const std::string mark = "(and ";
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + mark.size());
}

// Opens the file, opens the subwatershed as Edit Element does, shows its hydrograph table from the
// GoTo menu, deletes the table's first discharge with its Delete Row and stores the element from
// the menu, every question answered Yes. 0 when the store went as it should.
int StoreWithTheFirstDischargeDeleted(const std::string& text, int rows) {
    OpenedControlFile file(text);
    if (!file.opened) return 10;
    file.slot = file.SlotOf("W1");
    if (file.slot == 0) return 11;
    file.Edit();
    if (!ShowHydrographTable(file.session)) return 12;
    if (!DeleteFirstDischarge(file.session)) return 13;
    // The first discharge is gone and every later one moved back one place; the table never
    // moves its last row.
    const GridModel& grid = file.session.screens.Get<HydrographTableScreen>().Grid("grdTable");
    std::vector<std::string> cells;
    for (int row = 1; row <= kTableRows; ++row) cells.push_back(grid.Text(row, 1));
    for (int row = 1; row < kTableRows - 1; ++row)
        if (cells[static_cast<std::size_t>(row - 1)] != std::to_string(OversizedDischarge(row + 1))) return 14;
    if (!StoreFromGoToMenu(file.session)) return 15;
    // The table as the grid holds it, five discharges to a row, up to the last row with one.
    std::string table = kOversizedHydrographHead;
    for (std::size_t first = 0; first < cells.size(); first += 5) {
        if (std::all_of(cells.begin() + static_cast<std::ptrdiff_t>(first), cells.end(),
                        [](const std::string& cell) { return cell.empty(); }))
            break;
        const std::string five[5] = {cells[first], cells[first + 1], cells[first + 2], cells[first + 3],
                                     cells[first + 4]};
        table += HydrographRowAsStored(five);
    }
    table += "ENDTABLE\r\n";
    if (file.Block().find(table) == std::string::npos) return 16;
    // The records question names every row behind the table's, in order, as the file held them.
    const std::vector<ShownMessage>& shown = file.fakes.messages.shown;
    const auto asked = std::find_if(shown.begin(), shown.end(), [](const ShownMessage& m) { return !m.records.empty(); });
    if (asked == shown.end() || asked->records.size() != static_cast<std::size_t>(rows - kShownRows)) return 17;
    for (std::size_t k = 0; k < asked->records.size(); ++k)
        if (asked->records[k] + "\r\n" != OversizedHydrographRow(kShownRows + 1 + static_cast<int>(k))) return 18;
    // No question names thousands of values: each is short, and none but the records question
    // counts more than a few items beyond those it names.
    for (const ShownMessage& message : shown) {
        if (message.text.size() > kMostQuestionText) return 19;
        if (&message != &*asked && MoreItems(message.text) > kMostMoreItems) return 20;
    }
    return 0;
}

// Stores the element with 256 MB more address space allowed than the process holds and at most
// kMostCpuSeconds of CPU time, and ends the process with what the store gave
// (StoreWithTheFirstDischargeDeleted), 3 when a limit cannot be set, or 4 when the store ran
// out of CPU time. The allocator's thresholds are held at those a process starts with: the
// allocator raises them as the buffers of a test run before are freed, and how much a store of
// many large buffers costs would hang on what ran before it.
[[noreturn]] void ExitStoringWithLittleMemoryAndTime(const std::string& text, int rows) {
    if (::mallopt(M_MMAP_THRESHOLD, 128 << 10) == 0 || ::mallopt(M_TRIM_THRESHOLD, 128 << 10) == 0) std::_Exit(3);
    std::uintmax_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t most = static_cast<rlim_t>(pages * static_cast<std::uintmax_t>(::sysconf(_SC_PAGESIZE))) +
                        (rlim_t{256} << 20);
    const struct rlimit memory = {most, most};
    // The soft limit warns with SIGXCPU; the hard one, a second later, ends the process.
    const struct rlimit cpu = {kMostCpuSeconds, kMostCpuSeconds + 1};
    std::signal(SIGXCPU, [](int) {
        constexpr char kSaid[] = "The store ran out of CPU time.\n";
        (void)!::write(STDERR_FILENO, kSaid, sizeof kSaid - 1);
        std::_Exit(4);
    });
    if (::setrlimit(RLIMIT_AS, &memory) != 0 || ::setrlimit(RLIMIT_CPU, &cpu) != 0) std::_Exit(3);
    std::_Exit(StoreWithTheFirstDischargeDeleted(text, rows));
}

TEST(OversizedRowDeleteStore, AHydrographOfTenThousandRowsWithItsFirstDischargeDeletedIsStoredInLittleTime) {
    if (test::kAddressSanitized)
        GTEST_SKIP() << "AddressSanitizer cannot map its shadow memory under the address-space limit";
    const std::string text = OversizedHydrographControlFile(kRowDeleteHydrographRows);
    EXPECT_EXIT(ExitStoringWithLittleMemoryAndTime(text, kRowDeleteHydrographRows), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace korva::test
