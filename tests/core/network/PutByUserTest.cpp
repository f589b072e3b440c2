// A value the user's own dialog or File command puts into a box or a table is the user's, as a
// typed one is: the element stored by the Schematic button asks nothing about it, holds it, and
// walks back with Next unchanged. The climatic index the Look Up gives, a structure table opened
// from a file that gives rows 2 and 3 other principal-spillway discharges, and a cross section
// imported from tab-delimited text with another discharge in row 2, and a hydrograph of a run's
// hydrograph file imported by Import KORVA, whose time increment goes in as the record holds it.
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/network/SweepSupport.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "support/CaseNames.h"
#include "support/ScratchDir.h"

namespace korva::test {
namespace {

struct PutCase {
    const char* name;
    const char* file;  // under tests/data, "" for the example project
    const char* id;
    const char* form;
    std::function<void(OpenFile&, ScreenModel&, const ScratchDir&)> act;
    // Records of the stored block, as they stand (blanks at their end aside).
    std::vector<std::string> stores;
};

void PrintTo(const PutCase& c, std::ostream* os) { *os << c.name; }

const PutCase kCases[] = {
    {"TheLookUpsClimaticIndex", "sweep/raintables-and-hydrographs-B3.KCF", "W1", WatershedDataScreen::kFormName,
     [](OpenFile&, ScreenModel& screen, const ScratchDir&) {
         dynamic_cast<WatershedDataScreen&>(screen).ApplyLookup("0.45");
     },
     {"PDIRECT   0.45      5.2       9.8       12.50     14.10     10.5"}},
    {"AStructureTableFileOpened", "", "S1", StructureTableScreen::kFormName,
     [](OpenFile& f, ScreenModel& screen, const ScratchDir& scratch) {
         auto& table = dynamic_cast<StructureTableScreen&>(screen);
         // The file: the table as the screen saves it, with other discharges in rows 2 and 3.
         GridModel& g = table.Table();
         g.SetText(2, 3, "50.0");
         g.SetText(3, 3, "90.0");
         f.fakes.files.answers = {scratch.File("S1.STR")};
         table.SaveAs();
         g.SetText(2, 3, "45.0");
         g.SetText(3, 3, "80.0");
         f.fakes.files.answers = {scratch.File("S1.STR")};
         table.OpenFile();
         ASSERT_EQ(g.Text(2, 3), "50.0");
     },
     {"                    1010.0              50.0                40.0",
      "                    1020.0              90.0                200.0"}},
    {"ACrossSectionImported", "", "R1", CrossSectionScreen::kFormName,
     [](OpenFile& f, ScreenModel& screen, const ScratchDir& scratch) {
         const std::string path = scratch.File("R1.txt");
         ASSERT_TRUE(WriteFileAtomic(path, "1000.0\t0.0\t0.0\r\n1002.0\t175.0\t40.0\r\n1005.0\t600.0\t120.0\r\n"));
         f.fakes.files.answers = {path};
         dynamic_cast<CrossSectionScreen&>(screen).Import();
         ASSERT_EQ(screen.Grid("grdTable").Text(2, 2), "175.0");
     },
     {"                    1002.0    175.0     40.0"}},
    {"ARunHydrographImportedByImportKorva", "sweep/raintables-and-hydrographs-B3.KCF", "W2",
     HydrographTableScreen::kFormName,
     [](OpenFile& f, ScreenModel& screen, const ScratchDir&) {
         // The run's hydrograph 3, whose times 6.0, 6.25 and 6.5 give the increment .25 (worked
         // out as " .25").
         f.fakes.files.answers = {std::string(KORVA_TEST_DATA_DIR) + "/watershed/run.DHY"};
         dynamic_cast<HydrographTableScreen&>(screen).ImportKorva([](const std::vector<std::string>& entries) {
             return entries.size() > 1 && entries[1] == "SDH Inflow Hydrograph" ? std::optional<int>(1)
                                                                                : std::nullopt;
         });
         ASSERT_EQ(screen.Grid("grdTable").Text(2, 1), "30.0");
     },
     {"HYD       1", "                    .25", "                    10.0      30.0      15.0"}},
};

class PutByUser : public testing::TestWithParam<PutCase> {};

TEST_P(PutByUser, IsStoredWithoutAQuestionAndWalksBack) {
    const PutCase& c = GetParam();
    const std::string path = *c.file ? std::string(KORVA_TEST_DATA_DIR) + "/" + c.file : ExamplePath();
    OpenFile f(ReadFileBytes(path).value_or(""));
    ASSERT_TRUE(f.opened);
    f.slot = f.SlotOf(c.id);
    ASSERT_NE(f.slot, 0);
    f.Edit();
    ASSERT_NE(f.Walk(c.form), Route::None);
    ScratchDir scratch;
    c.act(f, *f.Front(), scratch);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(f.Store());
    EXPECT_TRUE(Questions(f).empty()) << Asked(Questions(f));
    const std::vector<std::string> lines = LinesOf(f.Block());
    for (const std::string& record : c.stores)
        EXPECT_NE(std::find(lines.begin(), lines.end(), record), lines.end()) << record << "\n" << f.Block();
    ExpectTheWalkGivesItBack(f, f.Block());
}

INSTANTIATE_TEST_SUITE_P(Values, PutByUser, testing::ValuesIn(kCases), CaseNames());

}  // namespace
}  // namespace korva::test
