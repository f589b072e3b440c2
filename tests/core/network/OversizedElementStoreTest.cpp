// An element whose block is far larger than any the screens write (support/OversizedHydrograph.h):
// a subwatershed given by an entered hydrograph of 300,000 rows, none of them in the writer's
// form. Shown on the hydrograph table and stored, its table is written anew and every row behind
// the 5000 discharges the table holds goes, which the records question names. The store pairs
// the held rows with the stored ones in memory that does not grow with the square of the rows.
// With the table's title typed too, whose field the value check cannot afford to read the block
// again for, the title is the user's all the same: no value is named.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/network/NetworkTestSupport.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "support/HydrographTableActions.h"
#include "support/OversizedHydrograph.h"
#include "support/AddressSpaceLimit.h"
#include "support/Sanitizers.h"

namespace korva::test {
namespace {

constexpr int kShownRows = HydrographTableScreen::kRows / 5;

// Opens the file, opens the subwatershed as Edit Element does, shows its hydrograph table (and
// types its title, where `title` is given) and stores it as the GoTo menu's schematic item does,
// every question answered Yes. 0 when the store went as it should: the table stored with the rows
// the screen holds, in the writer's form, and the records question naming every row behind them,
// in their order, and nothing else.
int StoreTheOversizedElement(const std::string& text, const char* title) {
    OpenedControlFile file(text);
    if (!file.opened) return 10;
    file.slot = file.SlotOf("W1");
    if (file.slot == 0) return 11;
    file.Edit();
    if (!ShowHydrographTable(file.session)) return 12;
    if (title && !TypeHydrographTitle(file.session, title)) return 17;
    if (!StoreFromGoToMenu(file.session)) return 13;
    std::string table = title ? "HYD       1                   " + std::string(title) + "\r\n                    0.5\r\n"
                              : std::string(kOversizedHydrographHead);
    for (int row = 1; row <= kShownRows; ++row) table += OversizedHydrographRowAsStored(row);
    table += "ENDTABLE\r\n";
    if (file.Block().find(table) == std::string::npos) return 14;
    const std::vector<ShownMessage>& shown = file.fakes.messages.shown;
    const auto asked = std::find_if(shown.begin(), shown.end(), [](const ShownMessage& m) { return !m.records.empty(); });
    if (asked == shown.end() || asked->records.size() != static_cast<std::size_t>(kOversizedHydrographRows - kShownRows))
        return 15;
    for (std::size_t k = 0; k < asked->records.size(); ++k)
        if (asked->records[k] + "\r\n" != OversizedHydrographRow(kShownRows + 1 + static_cast<int>(k))) return 16;
    for (const ShownMessage& message : shown)
        if (message.text.find("not stored") != std::string::npos) return 18;
    return 0;
}

// Stores the element with 1 GB more address space allowed than the process holds, and ends the
// process with what the store gave (StoreTheOversizedElement), or 3 when the limit cannot be set.
[[noreturn]] void ExitStoringWithLittleMemory(const std::string& text, const char* title) {
    if (!LimitAddressSpace(std::uintmax_t{1} << 30)) std::_Exit(3);
    std::_Exit(StoreTheOversizedElement(text, title));
}

TEST(OversizedElementStore, AHydrographOfThreeHundredThousandRowsIsStoredInLittleMemory) {
    if (test::kAddressSanitized)
        GTEST_SKIP() << "AddressSanitizer cannot map its shadow memory under the address-space limit";
    const std::string text = OversizedHydrographControlFile();
    EXPECT_EXIT(ExitStoringWithLittleMemory(text, nullptr), testing::ExitedWithCode(0), "");
}

TEST(OversizedElementStore, AHydrographOfThreeHundredThousandRowsWithItsTitleTypedNamesNoValue) {
    if (test::kAddressSanitized)
        GTEST_SKIP() << "AddressSanitizer cannot map its shadow memory under the address-space limit";
    const std::string text = OversizedHydrographControlFile();
    EXPECT_EXIT(ExitStoringWithLittleMemory(text, "Gauged Inflow"), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace korva::test
