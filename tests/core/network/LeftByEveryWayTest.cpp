// Every way out of a screen works out the values its Next works out, without Next's checks: the
// element left by the Schematic button, by Previous and then the Schematic button, by the GoTo
// menu to another screen and the Schematic button there, by the GoTo menu's schematic or by the
// screen's close box stores the same block, and walked again with Next, typing nothing, it asks
// nothing and comes back byte for byte.
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/SweepSupport.h"
#include "screens/GridCellEditing.h"
#include "screens/auxspillway/AuxSurfConditionScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

enum class Way { Schematic, Previous, GoToFirstScreen, GoToSchematic, CloseBox };

const Way kWays[] = {Way::Schematic, Way::Previous, Way::GoToFirstScreen, Way::GoToSchematic, Way::CloseBox};

const char* WayName(Way w) {
    switch (w) {
        case Way::Schematic: return "its Schematic button";
        case Way::Previous: return "Previous, then the Schematic button";
        case Way::GoToFirstScreen:
            return "the GoTo menu to the element's first screen (from it, to the screen its Next shows), then the "
                   "Schematic button";
        case Way::GoToSchematic: return "the GoTo menu's schematic";
        case Way::CloseBox: return "its close box (then the Schematic button where the screen stays)";
    }
    return "";
}

// The element left the way given from the screen in front; false when it was not stored.
bool Leave(OpenFile& f, Way way) {
    switch (way) {
        case Way::Schematic:
            return f.Store();
        case Way::Previous: {
            // The first screen's Previous stores the element itself.
            ScreenModel& screen = *f.Front();
            if (screen.PreviousTarget().kind != NavTarget::Kind::Store) return f.Previous() && f.Store();
            if (!screen.BeforeLeave(LeaveBy::Previous)) return false;
            f.front.clear();
            UpdateElementRecords(f.session, f.slot, f.kind);
            return true;
        }
        case Way::GoToFirstScreen: {
            // From the first screen itself, to the screen its Next shows.
            const std::string first = FirstScreenOf(f.kind);
            const int item = ScreenItemOf(f.front == first ? f.Front()->NextTarget().screen : first);
            return f.Offered(item) && f.GoTo(item) && f.Store();
        }
        case Way::GoToSchematic:
            return f.StoreByMenu();
        case Way::CloseBox:
            return f.Close() || f.Store();
    }
    return false;
}

// Keys typed into a table's current cell as its view passes them, each edit noted.
void TypeIntoCell(ScreenModel& screen, GridCellEditing& editing, int row, int col, const std::string& keys) {
    GridModel& g = screen.Grid("grdTable");
    g.row = g.rowSel = row;
    g.col = g.colSel = col;
    editing.SelectionChanged();
    for (char key : keys) {
        bool enter = false;
        if (editing.KeyPress(g, key, enter).changed) screen.TableEdited("grdTable");
    }
    editing.SelectionChanged();
}

// The table's current cell, as a click puts it there.
void Click(GridModel& g, int row, int col) {
    g.row = g.rowSel = row;
    g.col = g.colSel = col;
}

// What the user does on the screen before leaving it.
struct Edit {
    const char* name;
    const char* file;     // under tests/data; "" for the example project
    const char* runType;  // "" keeps the file's
    const char* element;
    const char* form;
    std::function<void(ScreenModel&)> act;
    const char* held = "";    // a record of the file as it stands,
    const char* stands = "";  // and as the case has it instead
};

void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }

AuxSurfConditionScreen& Surface(ScreenModel& s) { return dynamic_cast<AuxSurfConditionScreen&>(s); }

const Edit kEdits[] = {
    // The surface conditions: Next sets each beginning below the first from the ending above and
    // puts 0 in an empty cover factor of the reaches it takes.
    {"SurfaceInsertCellOnABeginning", "sweep/material-of-twenty-one-points.KCF", "", "DC",
     AuxSurfConditionScreen::kFormName,
     [](ScreenModel& s) {
         Click(Surface(s).Table(), 2, 1);
         EXPECT_TRUE(s.InsertTableCell("grdTable", Surface(s).editing));
     }},
    {"SurfaceDeleteCellOnABeginning", "sweep/material-of-twenty-one-points.KCF", "", "DC",
     AuxSurfConditionScreen::kFormName,
     [](ScreenModel& s) {
         Click(Surface(s).Table(), 2, 1);
         EXPECT_TRUE(s.DeleteTableCell("grdTable", Surface(s).editing));
     }},
    {"SurfaceBeginningTyped", "sweep/material-of-twenty-one-points.KCF", "", "DC",
     AuxSurfConditionScreen::kFormName,
     [](ScreenModel& s) { TypeIntoCell(s, Surface(s).editing, 2, 1, "120"); }},
    {"SurfaceCoverFactorEmptied", "sweep/material-of-twenty-one-points.KCF", "", "DC",
     AuxSurfConditionScreen::kFormName,
     [](ScreenModel& s) {
         GridModel& g = Surface(s).Table();
         Click(g, 2, 4);
         GridDelete(g);
         s.TableEdited("grdTable");
     }},
    // The structure table: a passing Next empties the cells below the last elevation, which
    // Delete Cell on an elevation leaves beside none.
    {"StructureTableDeleteCellOnAnElevation", "", "", "S1", StructureTableScreen::kFormName,
     [](ScreenModel& s) {
         auto& table = dynamic_cast<StructureTableScreen&>(s);
         Click(table.Table(), 1, 1);
         EXPECT_TRUE(s.DeleteTableCell("grdTable", table.editing));
     }},
    // No auxiliary-spillway analysis at the outlet under run type C: Next drops the screens of the
    // auxiliary spillway and of the embankment, whose records (here CROWN) the element then
    // stores without.
    {"NoAnalysisChosen", "structure/crown-without-template.KCF", "C3", "S1", "STRfrmAScrest",
     [](ScreenModel& s) { s.Click("optNoAnalysis"); }},
    // The raintable's ID and duration, which Next gives the element's GO record.
    {"RaintableIdTyped", "sweep/raintables-and-hydrographs-B3.KCF", "", "W1", RainfallTableScreen::kFormName,
     [](ScreenModel& s) { s.TextEdited("txtID", "RT9"); }},
    // The design storm the rainfall screen's list shows, which Next stores.
    // A structure block without a design class: Next gives the element the class the information
    // screen shows.
    {"DesignClassOfABlockWithoutOne", "", "B3", "S1", "WSDfrmWatershedInfo", [](ScreenModel&) {}, "WSDATA    1A101",
     "WSDATA    1 101"},
    {"DesignStormChosen", "", "B3", "S1", "WSDfrmRainfall", [](ScreenModel& s) { s.UserSelectItem("cmbStandard", 1); }},
    // The storm rainfall's standard distribution, which Next stores with its duration.
    {"StormDistributionChosen", "runs/walk_F1.KCF", "F8", "W1", "WSDfrmStormRainfall",
     [](ScreenModel& s) { s.UserSelectItem("cmbStandard", 1); }},
    // The exit template under run type I with a maintenance code 1 in its boxes: Next gives the
    // job the code of its "Use Maintenance Code for Integrity" box. Beside an analysis of stability
    // alone the screen does not offer the box, which stands unticked: the code 1 the outlet's GO
    // record held for its entered hydrograph goes.
    {"ExitTemplateMaintenanceCodeSettled", "structure/maintenance-code-beside-a-stability-analysis-I8.KCF", "", "DB",
     "STRfrmAuxExitTmp",
     [](ScreenModel& s) {
         EXPECT_EQ(s.Text("txtMaintExit"), "1");
         EXPECT_FALSE(s.Shown("MaintenanceCheck"));
         EXPECT_FALSE(s.Value("MaintenanceCheck"));
     }},
};

class LeftByEveryWay : public testing::TestWithParam<Edit> {};

TEST_P(LeftByEveryWay, StoresWhatAWalkWithNextStores) {
    const Edit& e = GetParam();
    const std::string path = *e.file ? std::string(KORVA_TEST_DATA_DIR) + "/" + e.file : ExamplePath();
    std::string bytes = ReadFileBytes(path).value_or("");
    ASSERT_FALSE(bytes.empty()) << path;
    if (*e.runType) bytes = WithRunType(bytes, e.runType);
    if (*e.held) {
        const std::size_t at = bytes.find(e.held);
        ASSERT_NE(at, std::string::npos) << e.held;
        bytes.replace(at, std::string_view(e.held).size(), e.stands);
    }
    std::string schematic;  // the block the Schematic button stores
    for (Way way : kWays) {
        SCOPED_TRACE(WayName(way));
        OpenFile f(bytes);
        ASSERT_TRUE(f.opened);
        f.slot = f.SlotOf(e.element);
        ASSERT_NE(f.slot, 0) << e.element;
        f.Edit();
        ASSERT_NE(f.Walk(e.form), Route::None) << e.form;
        e.act(*f.Front());
        ASSERT_TRUE(Leave(f, way));
        if (way == Way::Schematic)
            schematic = f.Block();
        else
            EXPECT_EQ(f.Block(), schematic);
        ExpectTheWalkGivesItBack(f, f.Block());
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, LeftByEveryWay, testing::ValuesIn(kEdits), CaseNames());

}  // namespace
}  // namespace korva::test
