// Every message the checker writes about an element, a case for each code (and for each place a
// code is written about): a small control file that raises it (a clean fixture with a record
// field changed, or a record cut out), checked by the real checker; a real double click on the
// message's row in the error table must show the screen that holds the value at fault, bring
// its tab page forward and put the focus into the box or table cell that holds it, and that
// box must hold the value the row shows in its Current Value column. Where no screen of the
// element holds the field, the double click says so.
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <cstdio>
#include <fstream>

#include "files/FileIo.h"
#include "files/TextLines.h"
#include "runs/ErrorTableWindow.h"
#include "screens/GridCellEditor.h"
#include "services/KeyInjector.h"
#include "text/NumberText.h"
#include "text/RecordText.h"
#include "ui/runs/RunsUiSupport.h"

namespace korva::test {
namespace {

// One change of a fixture. `at` names a line: the first that starts with it, or with "+n" the
// n-th line after that one. A field is a text written from its column into ten columns (or
// `width`), left-justified; a cut removes the line, or the whole table that it heads.
struct Edit {
    // Matching is by exact text from the start of the line and takes the first hit in the file.
    // The part after the last + is a line offset, so STRUCTURE+2 is the second line below the
    // first one that begins with STRUCTURE. Offsets count the lines as they stand after the edits
    // before this one.
    std::string at;
    // Columns count from 1, as in the records, which leaves 0 and -1 free to mark the two kinds of
    // edit that write no field.
    int column = 0;  // 0: the line is cut; -1: `text` is a line put in after it
    std::string text;
    // The default blanks whatever follows a short text within ten columns, so a narrow field needs
    // its own width. Set("WSDATA", 16, "2", 1) changes column 16 alone; without the 1 it would
    // also blank columns 17 to 25.
    std::size_t width = 10;
};

// An empty text blanks the field, which is how the cases make a value missing as opposed to zero.
// A text longer than the width is written in full and runs into the columns after it.
Edit Set(std::string at, int column, std::string text, std::size_t width = 10) {
    return {std::move(at), column, std::move(text), width};
}
// Cutting the same place repeatedly removes successive lines, because each cut moves the next line
// up: Cut(kRow1) three times removes the three rows of the structure table.
Edit Cut(std::string at) { return {std::move(at), 0, {}}; }
// A line put in after the line `at` names.
Edit After(std::string at, std::string line) { return {std::move(at), -1, std::move(line)}; }

// How the row's Current Value stands to what the field at fault holds.
enum class Shown {
    Value,    // the same number (an empty box is 0)
    // A record field of -0.5 leaves 0.5 in the box and -0.500 in the row, so the test puts the
    // minus sign back before it compares.
    Negated,  // a detachment rate: the record carries it after a minus sign
    // Here only the content of the field is checked; the row's value is not compared with it.
    Other,    // a count, or the value of a field that has no box of its own
};

// The case tables fill this by position, so the order of the fields is part of their format. A
// case that names a material must also write out the Shown value before it, and a new field
// belongs at the end with a default.
struct CodeCase {
    int code;
    const char* name;
    const char* fixture;
    std::vector<Edit> edits;
    // Where the double click must leave the focus: the screen, the caption of the tab in front
    // (nullptr on a screen without tabs), the control, and for a table its cell.
    const char* form;
    const char* tab;
    const char* control;
    // Above 0 it says that the control is a table, whose rows and columns count from 1. At 0 the
    // control is read as a box or a list and no cell editor is looked for.
    int cellRow = 0;
    int cellCol = 0;
    // What the control or cell holds (nullptr for an option or a check box).
    const char* holds = nullptr;
    Shown shown = Shown::Value;
    // The material the materials screen shows (0: another screen).
    int material = 0;
    // What the element says when it is opened (nullptr: nothing).
    const char* notice = nullptr;
};

// The test framework wants names that are unique within one instantiation and made of letters,
// digits and underscores. The code alone would not do, as it may stand in one table twice: 3197
// gives Code3197_RoutingStartBelowCrest and Code3197_RoutingStartBelowCrestOfAHydrographRun.
std::string CaseName(const testing::TestParamInfo<CodeCase>& info) {
    return "Code" + std::to_string(info.param.code) + "_" + info.param.name;
}

// The test framework finds this through the type's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.code << " " << c.name; }

// Headings of the tables that a cut removes down to their ENDTABLE line; a record not listed here
// is cut as one line. ASINLET is listed with the 0.0 of its column 21 because the fixture holds
// another ASINLET record, the fixed point kInletPoint, which must go alone: under the bare name
// its cut would take the lines after it as well.
const std::string kTables[] = {"STRUCTURE", "CLPROFILE", "ASINLET   41        0.0", "ASEXSURF", "ASMATERIAL",
                               "ASCOORD",   "RAINTABLE", "HYD",                     "XSECTN",   "ASSPRFL",
                               "ASSURFACE"};

// Applies the edits one after another, each to the result of those before. A fixture that cannot
// be read counts as empty, so its first edit reports a missing line. When a line is not found, the
// failure is recorded and the lines edited so far are returned; the test then runs on with them.
std::vector<std::string> Edited(const std::string& fixture, const std::vector<Edit>& edits) {
    std::vector<std::string> lines = SplitLines(ReadFileBytes(fixture).value_or(""));
    for (const Edit& e : edits) {
        const std::size_t plus = e.at.rfind('+');
        const std::string prefix = plus == std::string::npos ? e.at : e.at.substr(0, plus);
        // Without a + the offset is 0, the matched line itself. Anything but a number after the +
        // makes std::stoul throw.
        const std::size_t offset = plus == std::string::npos ? 0 : std::stoul(e.at.substr(plus + 1));
        std::size_t i = 0;
        while (i < lines.size() && lines[i].rfind(prefix, 0) != 0) ++i;
        // The search stops at the size of the list when nothing matches, so the one check below
        // catches both a missing prefix and an offset beyond the last line.
        i += offset;
        if (i >= lines.size()) {
            ADD_FAILURE() << "no line " << e.at;
            return lines;
        }
        if (e.column < 0) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, e.text);
            continue;
        }
        if (e.column == 0) {
            // One past the last line to go. For a table it moves on until the line before it
            // begins with ENDTABLE: a heading at index 10, a row at 11 and ENDTABLE at 12 give 13,
            // so the closing line goes too. Without an ENDTABLE the cut runs to the end of the
            // file.
            std::size_t end = i + 1;
            for (const std::string& table : kTables)
                if (lines[i].rfind(table, 0) == 0)
                    while (end < lines.size() && lines[end - 1].rfind("ENDTABLE", 0) != 0) ++end;
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.begin() + static_cast<std::ptrdiff_t>(end));
            continue;
        }
        std::string& line = lines[i];
        const std::size_t from = static_cast<std::size_t>(e.column - 1);
        // For Set(kRow2, 21, "995") from is 20 and width 10, so indexes 20 to 29 become 995 and
        // seven blanks. The line is lengthened first because replace throws when it starts beyond
        // the end. Blanks left at the end of the line are then removed.
        const std::size_t width = std::max(e.width, e.text.size());
        if (line.size() < from + width) line.resize(from + width, ' ');
        line.replace(from, width, LeftJustify(e.text, width));
        while (!line.empty() && line.back() == ' ') line.pop_back();
    }
    return lines;
}

// The value as the checker writes it: single precision, three decimals.
std::string AsWritten(const std::string& text) {
    // An empty box counts as 0 and gives 0.000. A text that is no number comes back in brackets,
    // which matches no value with three decimals, so the comparison fails and shows the text.
    double v = 0;
    if (!Trim(text).empty() && !TryParseDouble(text, v)) return "(" + text + ")";
    char buffer[64];
    // The cast to float repeats the loss of digits: 1234567.891 becomes 1234567.875 in single
    // precision. Three decimals also round small values, so a box holding 0.0008 is expected as
    // 0.001 in the row.
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(static_cast<float>(v)));
    return buffer;
}

// Joins the window fixture with the parameter: ProjectWindowTest supplies the session, the window,
// the project folder and the fakes, WithParamInterface the case. The helpers read the checker's
// rows from the session and the screen's content from its model, apart from the widgets the test
// clicks.
class ErrorTableCodesTest : public ProjectWindowTest, public testing::WithParamInterface<CodeCase> {
protected:
    // The row (from 0) of the first message with the code; -1 when the check wrote none.
    int RowOf(int code) {
        // One edit may raise several codes, so the row is found by its code and not by position;
        // of several rows with the same code the first is taken. The test also uses the result as
        // the row of the table widget, which relies on the widget listing the messages in the same
        // order.
        const auto& rows = session.runs.errorTable.rows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].code == code) return static_cast<int>(i);
        return -1;
    }
    std::string Codes() {
        std::string codes;
        for (const ErrorRow& row : session.runs.errorTable.rows) codes += " " + row.cells[2];
        return codes;
    }
    // What a control of the screen holds: the text of a box, the item of a list, a cell.
    static std::string Holds(DataEntryView& view, const CodeCase& c) {
        // A table cell is read with the case's row and column. A control with items, such as
        // cmbClimateZone, gives its selected item, and anything else its text.
        ScreenModel& model = view.Model();
        if (c.cellRow > 0) return model.Grid(c.control).Text(c.cellRow, c.cellCol);
        const Control& control = model.At(c.control);
        if (!control.items.empty()) return control.SelectedItem();
        return control.text;
    }
};

// Runs one case from the edited file to the focused control: write the file, open it, run the
// check, find the code's row, double-click it, then look at the screen. ASSERT guards steps that
// later ones depend on, such as the window and the row; EXPECT is used where the test can go on,
// so that one run shows several findings.
TEST_P(ErrorTableCodesTest, ADoubleClickFindsTheValueAtFault) {
    const CodeCase& c = GetParam();
    std::string text;
    for (const std::string& line : Edited(std::string(KORVA_TEST_DATA_DIR) + "/" + c.fixture, c.edits))
        text += line + "\r\n";
    {
        // Binary mode keeps the line ends just added from being translated again on Windows. The
        // stream is a temporary, so the file is flushed and closed at the end of this statement,
        // before the program reads it.
        std::ofstream(In("codes.KCF"), std::ios::binary) << text;
    }
    ASSERT_TRUE(window->OpenProject(project));
    HomeScreen& home = *window->Home();
    fakes.files.answers = {In("codes.KCF")};
    home.OpenFile();
    Settle();
    // Without this check, a file that was not taken would only show later as a missing code.
    ASSERT_EQ(session.project.CurrentControlFile, In("codes.KCF"));
    fakes.messages.shown.clear();
    // Warnings alone are offered: Yes shows them.
    fakes.messages.answers = {MessageAnswer::Yes};
    home.Action("mnuCheckFile")->trigger();
    Settle();
    ASSERT_NE(window->ErrorTable(), nullptr) << text;
    ErrorTableWindow& table = *window->ErrorTable();
    const int r = RowOf(c.code);
    ASSERT_GE(r, 0) << "the check wrote" << Codes() << "\n" << text;
    // A copy, so the row's value is still at hand after the double click, whatever that does to
    // the list.
    const ErrorRow row = session.runs.errorTable.rows[static_cast<std::size_t>(r)];

    // A real double click on the row's message.
    window->activateWindow();
    // Qt reports a focus widget only while the application has an active window, so without
    // activation the focus check below would see none.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
    fakes.keys.deliver = [](const std::string& keys) { SendKeys(keys); };
    // Messages shown during the check are dropped, because the counts below must cover those of
    // the double click alone.
    fakes.messages.shown.clear();
    QTableWidget* grid = table.Grid();
    // A row outside the visible part has its rectangle outside the viewport, and a click there
    // would miss it. The scroll has to be done and settled before the rectangle is asked for.
    grid->scrollToItem(grid->item(r, 3));
    Settle();
    const QPoint at = grid->visualItemRect(grid->item(r, 3)).center();
    // A table view takes its mouse events through its viewport, and visualItemRect is in viewport
    // coordinates, so both calls address the viewport and not the grid.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    Settle();
    Snap(window.get(), QString("error-table-code-%1-%2").arg(c.code).arg(c.name));

    EXPECT_TRUE(fakes.keys.sent.empty());
    // For a null form the fields after it are unused: one error message is the whole expected
    // outcome.
    if (!c.form) {
        // No screen of the element holds the field.
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].title, "Error");
        EXPECT_EQ(fakes.messages.shown[0].text, "Screen Not Loaded -- Check Input File.");
        return;
    }
    if (c.notice) {
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].text, c.notice);
    } else {
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
    }
    ASSERT_EQ(host().ActiveForm(), c.form);
    DataEntryView& view = *host().ViewOf(c.form);
    if (c.tab) {
        QRadioButton* tab = nullptr;
        // Tab pages are switched by radio buttons, so the page in front is the one whose button is
        // checked; the button is found by its caption.
        for (QRadioButton* b : view.findChildren<QRadioButton*>())
            if (b->text() == c.tab) tab = b;
        ASSERT_NE(tab, nullptr) << "no tab " << c.tab;
        EXPECT_TRUE(tab->isChecked() && tab->isVisible()) << "the tab in front is not " << c.tab;
    }
    QWidget* field = view.Widget(c.control);
    ASSERT_NE(field, nullptr) << c.control;
    // The focus may sit in a child of the control: for a table it is in the cell's editor inside
    // it. focusWidget can be null, which fails the check, and the message allows for that.
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && (focus == field || field->isAncestorOf(focus)))
        << "focus in " << (focus ? focus->objectName().toStdString() : std::string("nothing")) << ", not "
        << c.control;
    EXPECT_TRUE(field->isVisible());
    if (c.cellRow > 0) {
        // The focus check shows only that the table was reached; the editor's position shows which
        // cell.
        auto* editor = field->findChild<GridCellEditor*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->Grid().row, c.cellRow);
        EXPECT_EQ(editor->Grid().col, c.cellCol);
    }
    if (c.material > 0) {
        // The materials share one set of boxes, so the right value in the right box is not enough:
        // the number shown must be that of the material at fault.
        EXPECT_EQ(view.Model().At("lblNo").caption, std::to_string(c.material));
    }
    if (c.holds) {
        const std::string holds = Holds(view, c);
        // Compared as text, in the form the screen uses: cases 3007 and 3008 write 0 into the
        // record and expect 0.0 in the box. The number's written form matters only with AsWritten
        // below.
        EXPECT_EQ(holds, c.holds);
        // The seventh cell is the Current Value column. For ElevationStepAbove20Feet the box holds
        // 1031 and this cell has to say 1031.000.
        const std::string value = row.cells[6];
        switch (c.shown) {
            case Shown::Value:
                EXPECT_EQ(value, AsWritten(holds)) << "the row shows another value than the field holds";
                break;
            case Shown::Negated:
                EXPECT_EQ(value, AsWritten("-" + holds));
                break;
            case Shown::Other:
                break;
        }
    }
}

// A clean outlet structure of run type B2 that every structure and auxiliary-spillway screen
// has: a two-stage rectangular inlet, the centre-line profile, stability berms, the template
// road, two materials and both fills external.
constexpr const char* kB2 = "runs/codes_B2.KCF";
// Its records and table rows as the edits name them.
const std::string kRow1 = "STRUCTURE+1", kRow2 = "STRUCTURE+2", kRow3 = "STRUCTURE+3";
// Lines below the ASMATERIAL heading: materials 1 and 2 come first, then the two external fills.
// In these rows column 21 is the plasticity, 31 the diameter, 41 the clay percentage or, with a
// minus sign, the detachment rate, 51 the dry density and 61 the headcut index. The heading itself
// carries the material number of the topsoil in column 11 and of the general fill in column 21.
const std::string kMaterial2 = "ASMATERIAL+2", kTopsoil = "ASMATERIAL+3", kGeneralFill = "ASMATERIAL+4";
// Only the field from column 21 tells these two ASINLET records apart. An edit that writes that
// field makes the name stop matching, so it has to be the last one that finds the record by this
// name.
const std::string kInlet = "ASINLET   41        0.0", kInletPoint = "ASINLET   41        50";
// The first data line of each material. Its second point has the station in column 31 and the
// elevation in 41, its third in 51 and 61. On the materials screen a point is a column of the
// table, with the station in row 1 and the elevation in row 2, so column 51 here is cell (1, 3)
// there.
const std::string kCoord1 = "ASCOORD    1+1", kCoord2 = "ASCOORD    2+1";
// An inlet template of one record: the fixed points are checked only then.
const Edit kOneRowInlet[] = {Cut(kInlet + "+1"), Cut(kInlet + "+1")};
// Puts the two cuts before the edits given. The second cut names the same place as the first,
// because the first one moved the following line up. For FixedStationBeyondTieIn this gives three
// edits: the two cuts and the new station 150.
std::vector<Edit> OneRowInlet(std::initializer_list<Edit> more) {
    std::vector<Edit> edits(std::begin(kOneRowInlet), std::end(kOneRowInlet));
    edits.insert(edits.end(), more);
    return edits;
}

// These names are compared with ActiveForm() and passed to ViewOf(), so they must match the
// program's screen names exactly.
constexpr const char* kTable = "STRfrmStructureTable";
constexpr const char* kPool = "STRfrmPoolData";
constexpr const char* kCrest = "STRfrmAScrest";
// Tab pages Inlet and Conduit. The box for the crest depends on the inlet: txtLowStage for two
// stages, txtElevationOfCrest for a hood and txtPrincipalCrest for a single stage, though the
// value stands in column 31 of POOLDATA for all three.
constexpr const char* kConduit = "STRfrmPSConduit";
constexpr const char* kValley = "STRfrmValleyElev";
constexpr const char* kInletTemplate = "STRfrmAuxInTemplate";
constexpr const char* kExit = "STRfrmAuxExitTmp";
constexpr const char* kCross = "STRfrmAuxCross";
constexpr const char* kMaterials = "STRfrmMaterial";
// Serves both fills through indexed controls: (0) is the topsoil and (1) the general fill, each
// with its own page of properties. The general fill's material number is on a third page, Fill
// Option.
constexpr const char* kFills = "STRfrmTopAndGen";

// The screen's columns do not follow the record: elevation, area and PS discharge from 21, 31 and
// 41 are cells 1 to 3, but storage from 61 is cell 4 and AS discharge from 51 is cell 5. The
// expected cell is the one the checker blames, which need not be the one edited. StoragesDecrease
// writes 200 into row 2, and the fault is found at the 150 of row 3; ElevationsDecrease writes 995
// below the 1000 of row 1 and is found in row 2.
const CodeCase kStructureCases[] = {
    // The structure table: elevation, surface area, PS discharge, storage, AS discharge.
    {3013, "ElevationsDecrease", kB2, {Set(kRow2, 21, "995")}, kTable, nullptr, "grdTable", 2, 1, "995"},
    {2063, "ElevationStepAbove20Feet", kB2, {Set(kRow3, 21, "1031")}, kTable, nullptr, "grdTable", 3, 1, "1031"},
    {3021, "NeitherAreaNorStorage", kB2, {Set(kRow3, 61, "0")}, kTable, nullptr, "grdTable", 1, 2, ""},
    {3014, "AreasDecrease", kB2, {Set(kRow1, 31, "10"), Set(kRow2, 31, "5"), Set(kRow3, 31, "20")}, kTable, nullptr,
     "grdTable", 2, 2, "5"},
    {3019, "StoragesDecrease", kB2, {Set(kRow2, 61, "200")}, kTable, nullptr, "grdTable", 3, 4, "150"},
    {3015, "AreasDoNotMatchElevations", kB2, {Set(kRow3, 61, "-5")}, kTable, nullptr, "grdTable", 1, 2, ""},
    {3023, "AuxDischargeZeroAfterFirst", kB2, {Set(kRow1, 51, "5"), Set(kRow3, 51, "10")}, kTable, nullptr,
     "grdTable", 1, 5, "5"},
    {3022, "AuxDischargesDecrease", kB2, {Set(kRow2, 51, "20"), Set(kRow3, 51, "10")}, kTable, nullptr, "grdTable",
     3, 5, "10"},
    {3183, "NoRows", kB2, {Cut(kRow1), Cut(kRow1), Cut(kRow1)}, kTable, nullptr, "grdTable", 1, 1, ""},
    {3012, "OneRow", kB2, {Cut(kRow2), Cut(kRow2)}, kTable, nullptr, "grdTable", 2, 1, ""},
    // Pool data.
    {3024, "SedimentPoolOutsideTable", kB2, {Set("POOLDATA", 41, "999")}, kPool, nullptr, "txtSediment", 0, 0, "999"},
    {3025, "PermanentPoolOutsideTable", kB2, {Set("POOLDATA", 21, "1025")}, kPool, nullptr, "txtPermanent", 0, 0,
     "1025"},
    {3027, "RoutingStartOutsideTable", kB2, {Set("GO,DESIGN", 61, "1030")}, kPool, nullptr, "txtElevation", 0, 0,
     "1030"},
    {3197, "RoutingStartBelowCrest", kB2, {Set("GO,DESIGN", 61, "1002")}, kPool, nullptr, "txtElevation", 0, 0,
     "1002"},
    // Named with the rainfall distribution table's screen for an element given by its
    // hydrographs.
    {3197, "RoutingStartBelowCrestOfAHydrographRun", "structure/walk_L.KCF",
     {Set("POOLDATA", 31, "1110"), Set("GO,HYD", 61, "1108")}, kPool, nullptr, "txtElevation", 0, 0, "1108"},
    {3210, "NoRoutingStart", kB2, {Set("GO,DESIGN", 61, "")}, kPool, nullptr, "txtElevation", 0, 0, ""},
    // The principal spillway: a two-stage rectangular inlet.
    {3034, "TwoStageCrestNotPositive", kB2, {Set("POOLDATA", 31, "0")}, kConduit, "Inlet", "txtLowStage", 0, 0, "0"},
    {3035, "TwoStageCrestOutsideTable", kB2, {Set("POOLDATA", 31, "1030")}, kConduit, "Inlet", "txtLowStage", 0, 0,
     "1030"},
    {3037, "EntranceLossBelowLimit", kB2, {Set("PSINLET", 21, "0.1")}, kConduit, "Inlet", "txtEntranceLoss", 0, 0,
     "0.1"},
    {2002, "EntranceLossHigh", kB2, {Set("PSINLET", 21, "2.5")}, kConduit, "Inlet", "txtEntranceLoss", 0, 0, "2.5"},
    {2001, "WeirLengthExcessive", kB2, {Set("PSINLET", 31, "25")}, kConduit, "Inlet", "txtWeirLength", 0, 0, "25"},
    {3036, "NoWeirLength", kB2, {Set("PSINLET", 31, "0")}, kConduit, "Inlet", "txtWeirLength", 0, 0, "0"},
    {3040, "NoHighStage", kB2, {Set("PSINLET", 41, "0")}, kConduit, "Inlet", "txtHighStage", 0, 0, "0"},
    {3038, "HighStageOutsideTable", kB2, {Set("PSINLET", 41, "1025")}, kConduit, "Inlet", "txtHighStage", 0, 0,
     "1025"},
    {3039, "HighStageBelowCrest", kB2, {Set("PSINLET", 41, "1002")}, kConduit, "Inlet", "txtHighStage", 0, 0, "1002"},
    {3044, "NoOrificeHeight", kB2, {Set("PSINLET", 51, "0")}, kConduit, "Inlet", "txtOrificeHeight", 0, 0, "0"},
    {2003, "OrificeHeightAboveWeirLength", kB2, {Set("PSINLET", 51, "13")}, kConduit, "Inlet", "txtOrificeHeight",
     0, 0, "13"},
    {3045, "NoOrificeWidth", kB2, {Set("PSINLET", 61, "0")}, kConduit, "Inlet", "txtOrificeWidth", 0, 0, "0"},
    {2004, "OrificeWidthAboveWeirLength", kB2, {Set("PSINLET", 61, "13")}, kConduit, "Inlet", "txtOrificeWidth", 0,
     0, "13"},
    {3046, "NoConduits", kB2, {Set("PSDATA", 11, "0")}, kConduit, "Conduit", "txtNumOfConduit", 0, 0, "0"},
    {3047, "NoConduitLength", kB2, {Set("PSDATA", 21, "")}, kConduit, "Conduit", "txtLengthOfConduit", 0, 0, ""},
    {3049, "NoConduitWidth", kB2, {Set("PSDATA", 31, "0")}, kConduit, "Conduit", "txtWidth", 0, 0, "0"},
    {3050, "NoConduitHeight", kB2, {Set("PSDATA", 41, "")}, kConduit, "Conduit", "txtHeight", 0, 0, ""},
    {3051, "NoManningsN", kB2, {Set("PSDATA", 51, "")}, kConduit, "Conduit", "txtManning", 0, 0, ""},
    {2005, "ManningsNLarge", kB2, {Set("PSDATA", 51, "0.2")}, kConduit, "Conduit", "txtManning", 0, 0, "0.2"},
    {3052, "NoHydraulicGradeLine", kB2, {Set("PSDATA", 61, "")}, kConduit, "Conduit", "txtHGL", 0, 0, ""},
    {3053, "HydraulicGradeLineAboveCrest", kB2, {Set("PSDATA", 61, "1010")}, kConduit, "Conduit", "txtHGL", 0, 0,
     "1010"},
    // Valley elevations.
    {3072, "ValleyFloorOutsideCoordinates", kB2, {Set("POOLDATA", 61, "1010")}, kValley, nullptr, "txtElevation", 0,
     0, "1010"},
    {3071, "NoValleyFloor", kB2, {Set("POOLDATA", 61, "0")}, kValley, nullptr, "txtElevation", 0, 0, "0"},
    {3203, "CoordinatesWithoutMaterials", kB2, {Cut("ASMATERIAL")}, kValley, nullptr, "txtElevation", 0, 0, "1000",
     Shown::Other},
};

// A unit field decides how the same box is judged. In ASINSURF and ASEXSURF a C in column 21 makes
// the surface value a retardance in place of Manning's n, so 1.5 in txtInlet raises 2055. In
// BTMWIDTH a V or S in column 11 makes the alternates velocities or stresses.
// FixedStationBeyondTieIn and FixedStationOutsideCoordinates share one edit: a station of 150
// breaks two rules, and each case looks up its own code.
const CodeCase kAuxSpillwayCases[] = {
    // The crest screen: the analysis on its first page, the crest data on the second.
    {3202, "ProfileReferenceOutOfRange", kB2, {Set("ASDATA", 11, "60 100")}, kCrest, "Options", "optStabIntegrity"},
    {3073, "NoTieInStation", kB2, {Set("ASDATA", 14, "0")}, kCrest, "Crest Data", "txtTieIn", 0, 0, "0"},
    {3074, "TieInOutsideCoordinates", kB2, {Set("ASDATA", 14, "200")}, kCrest, "Crest Data", "txtTieIn", 0, 0,
     "200"},
    {3109, "NoCrestElevation", kB2, {Set("ASCREST", 21, "0")}, kCrest, "Crest Data", "txtAux1", 0, 0, "0"},
    {3110, "CrestAboveTable", kB2, {Set("ASCREST", 21, "1025")}, kCrest, "Crest Data", "txtAux1", 0, 0, "1025"},
    // Without its unit the crest is the program's to set, which this analysis does not offer:
    // the first choice it does.
    {3113, "NoCrestUnits", kB2, {Set("ASCREST", 11, "")}, kCrest, "Crest Data", "Option2"},
    // The inlet template; its fixed point is checked for a template of one record.
    {3075, "InletManningsNBelowLimit", kB2, {Set("ASINSURF", 31, "0.001")}, kInletTemplate, nullptr, "txtInlet", 0,
     0, "0.001"},
    {2053, "InletManningsNSmall", kB2, {Set("ASINSURF", 31, "0.007")}, kInletTemplate, nullptr, "txtInlet", 0, 0,
     "0.007"},
    {2054, "InletManningsNLarge", kB2, {Set("ASINSURF", 31, "0.8")}, kInletTemplate, nullptr, "txtInlet", 0, 0,
     "0.8"},
    {2055, "InletRetardanceSmall", kB2, {Set("ASINSURF", 21, "C"), Set("ASINSURF", 31, "1.5")}, kInletTemplate,
     nullptr, "txtInlet", 0, 0, "1.5"},
    {2056, "InletRetardanceLarge", kB2, {Set("ASINSURF", 21, "C"), Set("ASINSURF", 31, "12")}, kInletTemplate,
     nullptr, "txtInlet", 0, 0, "12"},
    {3076, "GroundManningsNBelowLimit", kB2, {Set("ASINSURF", 41, "0.001")}, kInletTemplate, nullptr, "txtNatural",
     0, 0, "0.001"},
    {2012, "GroundManningsNSmall", kB2, {Set("ASINSURF", 41, "0.007")}, kInletTemplate, nullptr, "txtNatural", 0, 0,
     "0.007"},
    {2013, "GroundManningsNLarge", kB2, {Set("ASINSURF", 41, "0.8")}, kInletTemplate, nullptr, "txtNatural", 0, 0,
     "0.8"},
    {3077, "NoDistance2", kB2, {Set(kInlet, 41, "0")}, kInletTemplate, nullptr, "txtDis2", 0, 0, "0"},
    {2016, "Distance2Small", kB2, {Set(kInlet, 41, "20")}, kInletTemplate, nullptr, "txtDis2", 0, 0, "20"},
    {3078, "NoDepthAtPoint3", kB2, {Set(kInlet + "+1", 31, "0")}, kInletTemplate, nullptr, "txtDep3", 0, 0, "0"},
    {3079, "FixedStationBeyondTieIn", kB2, OneRowInlet({Set(kInletPoint, 21, "150")}), kInletTemplate, nullptr,
     "txtStation", 0, 0, "150", Shown::Other},
    {3080, "FixedStationOutsideCoordinates", kB2, OneRowInlet({Set(kInletPoint, 21, "150")}), kInletTemplate,
     nullptr, "txtStation", 0, 0, "150"},
    {3082, "FixedElevationAboveCrest", kB2, OneRowInlet({Set(kInletPoint, 31, "1006")}), kInletTemplate, nullptr,
     "txtElev", 0, 0, "1006"},
    {3081, "FixedElevationAboveTable", kB2, OneRowInlet({Cut("ASCREST"), Set(kInletPoint, 31, "1030")}),
     kInletTemplate, nullptr, "txtElev", 0, 0, "1030"},
    // The exit template; its fixed coordinate is checked for an inlet template of one record
    // without a fixed point.
    {3208, "GeneralFillWithoutMaterial", kB2, {Set("ASEXIT", 21, "Y"), Set("ASMATERIAL", 21, "")}, kExit, nullptr,
     "chkExit"},
    {3206, "TopsoilWithoutMaterial", kB2, {Set("ASMATERIAL", 11, "")}, kExit, nullptr, "txtTopsoilDepth", 0, 0,
     "0.5"},
    // Neither a slope nor a fixed station: the choice between them.
    {3083, "NoExitSlope", kB2, {Set("ASEXIT", 41, "")}, kExit, nullptr, "optSlope"},
    {3084, "NoExitStation", kB2, OneRowInlet({Cut(kInletPoint), Set("ASEXIT", 41, "0")}), kExit, nullptr,
     "txtStation", 0, 0, "0"},
    {3085, "ExitStationBeforeTieIn", kB2, OneRowInlet({Cut(kInletPoint), Set("ASEXIT", 41, "50")}), kExit, nullptr,
     "txtStation", 0, 0, "50"},
    {3200, "NoExitElevation", kB2, OneRowInlet({Cut(kInletPoint), Set("ASEXIT", 51, "0")}), kExit, nullptr,
     "txtElev", 0, 0, "0"},
    {3201, "ExitElevationOutsideBounds", kB2, OneRowInlet({Cut(kInletPoint)}), kExit, nullptr, "txtElev", 0, 0,
     "995"},
    {3086, "ChannelManningsNBelowLimit", kB2, {Set("ASEXSURF", 31, "0.001")}, kExit, nullptr, "txtManExit", 0, 0,
     "0.001"},
    {2017, "ChannelManningsNSmall", kB2, {Set("ASEXSURF", 31, "0.007")}, kExit, nullptr, "txtManExit", 0, 0,
     "0.007"},
    {2018, "ChannelManningsNLarge", kB2, {Set("ASEXSURF", 31, "0.8")}, kExit, nullptr, "txtManExit", 0, 0, "0.8"},
    {2019, "ChannelRetardanceSmall", kB2, {Set("ASEXSURF", 21, "C"), Set("ASEXSURF", 31, "1.5")}, kExit, nullptr,
     "txtManExit", 0, 0, "1.5"},
    {2020, "ChannelRetardanceLarge", kB2, {Set("ASEXSURF", 21, "C"), Set("ASEXSURF", 31, "12")}, kExit, nullptr,
     "txtManExit", 0, 0, "12"},
    {3102, "GroundManningsNBelowLimit", kB2, {Set("ASEXSURF", 41, "0.001")}, kExit, nullptr, "txtManGround", 0, 0,
     "0.001"},
    {2021, "GroundManningsNSmall", kB2, {Set("ASEXSURF", 41, "0.007")}, kExit, nullptr, "txtManGround", 0, 0,
     "0.007"},
    {2022, "GroundManningsNLarge", kB2, {Set("ASEXSURF", 41, "0.8")}, kExit, nullptr, "txtManGround", 0, 0, "0.8"},
    {3087, "GroundCoverAboveOne", kB2, {Set("ASEXSURF+1", 41, "1.5")}, kExit, nullptr, "txtVegGround", 0, 0, "1.5"},
    {2025, "ChannelCoverHigh", kB2, {Set("ASEXSURF+1", 31, "0.95")}, kExit, nullptr, "txtVegExit", 0, 0, "0.95"},
    {3088, "NoChannelMaintenance", kB2, {Set("ASEXSURF+2", 31, "0")}, kExit, nullptr, "txtMaintExit", 0, 0, "0"},
    {3089, "GroundMaintenanceAbove3", kB2, {Set("ASEXSURF+2", 41, "3.5")}, kExit, nullptr, "txtMaintGround", 0, 0,
     "3.5"},
    {3090, "GroundRootDepthNegative", kB2, {Set("ASEXSURF+3", 41, "-1")}, kExit, nullptr, "txtPotGround", 0, 0,
     "-1"},
    {3091, "NoTopsoilDiameter", kB2, {Set("ASEXSURF+4", 31, "0")}, kExit, nullptr, "txtTopExit", 0, 0, "0"},
    // The cross section: a bottom width is found by its value among the alternates.
    {3092, "SideSlopeNegative", kB2, {Set("ASDATA", 41, "-1")}, kCross, nullptr, "txtSide", 0, 0, "-1"},
    {2026, "SideSlopeSteep", kB2, {Set("ASDATA", 41, "5")}, kCross, nullptr, "txtSide", 0, 0, "5"},
    {2027, "SideSlopeFlat", kB2, {Set("ASDATA", 41, "0.5")}, kCross, nullptr, "txtSide", 0, 0, "0.5"},
    {3093, "NoBottomWidth", kB2, {Set("BTMWIDTH", 21, ""), Set("BTMWIDTH", 31, "")}, kCross, nullptr, "txtAlter(1)",
     0, 0, ""},
    {2028, "BottomWidthNarrow", kB2, {Set("BTMWIDTH", 31, "5")}, kCross, nullptr, "txtAlter(2)", 0, 0, "5"},
    {2057, "VelocityLow", kB2, {Set("BTMWIDTH", 11, "V"), Set("BTMWIDTH", 21, "4"), Set("BTMWIDTH", 31, "0.5")},
     kCross, nullptr, "txtAlter(2)", 0, 0, "0.5"},
    {2058, "VelocityHigh", kB2, {Set("BTMWIDTH", 11, "V"), Set("BTMWIDTH", 21, "4"), Set("BTMWIDTH", 31, "12")},
     kCross, nullptr, "txtAlter(2)", 0, 0, "12"},
    {2029, "StressHigh", kB2, {Set("BTMWIDTH", 11, "S"), Set("BTMWIDTH", 21, "0.1"), Set("BTMWIDTH", 31, "0.3")},
     kCross, nullptr, "txtAlter(2)", 0, 0, "0.3"},
    {2030, "StressLow", kB2, {Set("BTMWIDTH", 11, "S"), Set("BTMWIDTH", 21, "0.1"), Set("BTMWIDTH", 31, "0.005")},
     kCross, nullptr, "txtAlter(2)", 0, 0, "0.005"},
};

// Where several rules look at one value, a case removes the other causes. With a dry density of
// 150, clay 0 leaves the plasticity to raise 2033, plasticity 0 leaves the clay to raise 2034, and
// a diameter of 0.5 in place of 2 raises 2039. The field found may be one that was not edited:
// 2031 changes diameter and density and lands on the plasticity of 12. The last number is the
// material that must be in front; the fills give none, as they have another screen.
const CodeCase kMaterialCases[] = {
    // The properties of material 2, which is brought forward.
    {2031, "DiameterAbove12WithPlasticity", kB2, {Set(kMaterial2, 31, "15"), Set(kMaterial2, 51, "125")}, kMaterials,
     nullptr, "txtPlastic", 0, 0, "12", Shown::Value, 2},
    {2066, "PlasticityAbove100", kB2, {Set(kMaterial2, 21, "150")}, kMaterials, nullptr, "txtPlastic", 0, 0, "150",
     Shown::Value, 2},
    {2032, "DryDensityOutsideLimits", kB2, {Set(kMaterial2, 51, "70")}, kMaterials, nullptr, "txtDry", 0, 0, "70",
     Shown::Value, 2},
    {3095, "NoDryDensity", kB2, {Set(kMaterial2, 51, "0")}, kMaterials, nullptr, "txtDry", 0, 0, "0", Shown::Value, 2},
    {2033, "DenseWithPlasticity", kB2, {Set(kMaterial2, 51, "150"), Set(kMaterial2, 41, "0"), Set(kMaterial2, 31, "2")},
     kMaterials, nullptr, "txtDry", 0, 0, "150", Shown::Value, 2},
    {2034, "DenseWithClay", kB2, {Set(kMaterial2, 51, "150"), Set(kMaterial2, 21, "0"), Set(kMaterial2, 31, "2")},
     kMaterials, nullptr, "txtDry", 0, 0, "150", Shown::Value, 2},
    {3096, "NoHeadcutIndex", kB2, {Set(kMaterial2, 61, "0")}, kMaterials, nullptr, "txtHead", 0, 0, "0", Shown::Value,
     2},
    {2064, "HeadcutIndexOutsideLimits", kB2, {Set(kMaterial2, 61, "0.0008")}, kMaterials, nullptr, "txtHead", 0, 0,
     "0.0008", Shown::Value, 2},
    {2037, "HeadcutIndexWithPlasticity", kB2, {Set(kMaterial2, 61, "1.5"), Set(kMaterial2, 41, "0")}, kMaterials,
     nullptr, "txtHead", 0, 0, "1.5", Shown::Value, 2},
    {2038, "HeadcutIndexWithClay", kB2, {Set(kMaterial2, 61, "1.5"), Set(kMaterial2, 21, "0")}, kMaterials, nullptr,
     "txtHead", 0, 0, "1.5", Shown::Value, 2},
    {3098, "ClayAbove100", kB2, {Set(kMaterial2, 41, "120")}, kMaterials, nullptr, "txtPercent", 0, 0, "120",
     Shown::Value, 2},
    {3097, "DetachmentRateWithPlasticity", kB2, {Set(kMaterial2, 41, "-0.5")}, kMaterials, nullptr, "txtDetach", 0,
     0, "0.5", Shown::Negated, 2},
    {2035, "DetachmentRateLarge", kB2, {Set(kMaterial2, 41, "-15")}, kMaterials, nullptr, "txtDetach", 0, 0, "15",
     Shown::Negated, 2},
    {3099, "NoDetachmentRate", kB2, {Set(kMaterial2, 41, "-")}, kMaterials, nullptr, "txtDetach", 0, 0, "",
     Shown::Value, 2},
    {3100, "NoDiameter", kB2, {Set(kMaterial2, 31, "0")}, kMaterials, nullptr, "txtRepresent", 0, 0, "0",
     Shown::Value, 2},
    {2065, "DiameterAbove120", kB2, {Set(kMaterial2, 31, "130")}, kMaterials, nullptr, "txtRepresent", 0, 0, "130",
     Shown::Value, 2},
    {2039, "DenseWithSmallDiameter", kB2, {Set(kMaterial2, 51, "150"), Set(kMaterial2, 21, "0"), Set(kMaterial2, 31, "0.5")},
     kMaterials, nullptr, "txtRepresent", 0, 0, "0.5", Shown::Value, 2},
    {2040, "LightWithLargeDiameter", kB2, {Set(kMaterial2, 31, "15")}, kMaterials, nullptr, "txtRepresent", 0, 0,
     "15", Shown::Value, 2},
    {3094, "PlasticityOutsideLimits", kB2, {Set(kMaterial2, 21, "1500")}, kMaterials, nullptr, "txtPlastic", 0, 0,
     "1500", Shown::Value, 2},
    // A row of the table about the external fills: their tab pages on the fill screen.
    {2036, "GeneralFillHeadcutIndex", kB2, {Set(kGeneralFill, 61, "1.5")}, kFills, "Fill Material Properties",
     "txtHead(1)", 0, 0, "1.5"},
    {2032, "TopsoilDryDensity", kB2, {Set(kTopsoil, 51, "70")}, kFills, "Topsoil Material Properties", "txtDry(0)", 0,
     0, "70"},
    {3094, "TopsoilPlasticity", kB2, {Set(kTopsoil, 21, "1500")}, kFills, "Topsoil Material Properties",
     "txtPlastic(0)", 0, 0, "1500"},
    {3097, "GeneralFillDetachmentRate", kB2, {Set(kGeneralFill, 41, "-0.5")}, kFills, "Fill Material Properties",
     "txtDetach(1)", 0, 0, "0.5", Shown::Negated},
    {3100, "GeneralFillDiameter", kB2, {Set(kGeneralFill, 31, "0")}, kFills, "Fill Material Properties",
     "txtRepresent(1)", 0, 0, "0"},
    {3205, "GeneralFillNumberNotAMaterial", kB2, {Set("ASMATERIAL", 21, "5")}, kFills, "Fill Option", "txtNum2", 0,
     0, "5"},
    // The boundary points: the material and the point the message names by its position or
    // its value.
    {3101, "TooFewPoints", kB2, {Set(kCoord2, 31, ""), Set(kCoord2, 41, "")}, kMaterials, nullptr, "grdTable", 1, 1,
     "0", Shown::Other, 2},
    {3103, "StationsDecrease", kB2, {Set(kCoord2, 51, "100"), Set(kCoord2, 61, "985")}, kMaterials, nullptr,
     "grdTable", 1, 3, "100", Shown::Value, 2},
    {3104, "NoElevation", kB2, {Set(kCoord2, 41, "0")}, kMaterials, nullptr, "grdTable", 2, 2, "0", Shown::Value, 2},
    {3020, "FarthestPointAboveValleyFloor", kB2, {Set(kCoord1, 61, "1001")}, kMaterials, nullptr, "grdTable", 2, 3,
     "1001", Shown::Value, 1},
    {3020, "FarthestPointOfASecondMaterial", kB2, {Set(kCoord2, 31, "200"), Set(kCoord2, 41, "1001")}, kMaterials,
     nullptr, "grdTable", 2, 2, "1001", Shown::Value, 2},
};

// The same outlet structure: its principal spillway given by the table's discharges, its
// watershed and rainfall, the berms, the channel lengths of a rating, the records an analysis
// of the auxiliary spillway alone requires.
const std::vector<Edit> kTableDischarges = {Cut("PSINLET"), Cut("PSDATA")};
// Takes the base list by value, so kTableDischarges and kNoSection stay as they are for the next
// case. The added edits run after the base edits.
std::vector<Edit> With(std::vector<Edit> edits, std::initializer_list<Edit> more) {
    edits.insert(edits.end(), more);
    return edits;
}
// The KORVA record holds the run type from column 71, here changed from the fixture's B2. With B8
// the check asks for the records of the auxiliary spillway, so cutting one raises its own code:
// 3187 for BTMWIDTH, 3188 for ASDATA.
const Edit kAuxOnly = Set("KORVA", 71, "B8");
// 18 rows more after the table's three.
std::vector<Edit> TwentyOneRows() {
    // Each row goes in directly below the third, so the last one inserted stands first; counting
    // down from 18 therefore leaves the elevations rising from 1021 to 1038. For i = 1 the row has
    // 1021 in column 21 and a storage of 160 in column 61, which continues from the 150 of row 3.
    // With the three rows present that makes 21, one more than are loaded.
    std::vector<Edit> edits;
    for (int i = 18; i >= 1; --i)
        edits.push_back(After(kRow3, LeftJustify("", 20) + LeftJustify(std::to_string(1020 + i), 40) +
                                         std::to_string(150 + 10 * i)));
    return edits;
}
const Edit kRating = Set("GO,DESIGN", 11, "HL");
constexpr const char* kWatershedInfo = "WSDfrmWatershedInfo";
constexpr const char* kWatershed = "WSDfrmWatershed";
// The rainfall cases name the page Principal Spillway or Auxiliary Spillway. Those with entered
// runoff, 3010 and 3011, name none, so no tab is checked there.
constexpr const char* kRainfall = "WSDfrmRainfall";
constexpr const char* kEmbankment = "STRfrmEmbankTemplate";
constexpr const char* kLengths = "STRfrmAuxLength";

// Changing a unit makes the same number another quantity. AC-FT in column 11 of POOLDATA turns a
// permanent pool of 1000 into a volume, far above the largest storage of 150, whereas 1000 as an
// elevation is the table's first row. Cuts show which records need one another: without PSINLET
// and PSDATA the discharges of the structure table are checked, without PSINLET alone their
// absence is reported as 3184, and without PSDATA alone the missing conduit record as 3185.
const CodeCase kOutletStructureCases[] = {
    {3018, "FirstDischargeNotZero", kB2,
     With(kTableDischarges, {Set(kRow1, 41, "1"), Set(kRow2, 41, "5"), Set(kRow3, 41, "10")}), kTable, nullptr,
     "grdTable", 1, 3, "1"},
    {3017, "LastDischargeZero", kB2, With(kTableDischarges, {Set(kRow2, 41, "5"), Set(kRow3, 41, "0")}), kTable,
     nullptr, "grdTable", 3, 3, "0"},
    {3016, "DischargesDecrease", kB2, With(kTableDischarges, {Set(kRow2, 41, "20"), Set(kRow3, 41, "10")}), kTable,
     nullptr, "grdTable", 3, 3, "10"},
    {3184, "NoInletAndNoDischarges", kB2, {Cut("PSINLET")}, kTable, nullptr, "grdTable", 1, 3, ""},
    {3185, "NoConduitRecord", kB2, {Cut("PSDATA")}, kConduit, "Inlet", "txtLowStage", 0, 0, "1003", Shown::Other},
    // Without pool data the principal spillway has no screen.
    {3186, "NoPoolRecord", kB2, {Cut("POOLDATA")}, nullptr, nullptr, nullptr},
    // Opened, the element says that the rows after the 20th were not loaded.
    {3171, "MoreThan20Rows", kB2, TwentyOneRows(), kTable, nullptr, "grdTable", 1, 1, "1000", Shown::Other, 0,
     "The structure table of this structure has more than 20 rows; the rows after row 20 were not loaded."},
    {3026, "PermanentPoolOutsideStorages", kB2, {Set("POOLDATA", 11, "AC-FT"), Set("POOLDATA", 21, "1000")}, kPool,
     nullptr, "txtPermanent", 0, 0, "1000"},
    {3041, "HighStageOutsideStorages", kB2, {Set("PSINLET", 11, "AC-FT"), Set("PSINLET", 41, "1000")}, kConduit,
     "Inlet", "txtHighStage", 0, 0, "1000"},
    {3042, "HighStageBelowCrestInInches", kB2, {Set("PSINLET", 11, "INCHES"), Set("PSINLET", 41, "1000")}, kConduit,
     "Inlet", "txtHighStage", 0, 0, "1000"},
    {3112, "CrestVolumeAboveStorages", kB2,
     {Set("POOLDATA", 11, "AC-FT"), Set("POOLDATA", 31, "20"), Set("ASCREST", 11, "AC-FT"), Set("ASCREST", 21, "140")},
     kCrest, "Crest Data", "txtAux1", 0, 0, "140"},
    {3111, "NoCrestVolume", kB2, {Set("ASCREST", 11, "AC-FT"), Set("ASCREST", 21, "0")}, kCrest, "Crest Data",
     "txtAux1", 0, 0, "0"},
    {3199, "NoCrestForTheFixedPoint", kB2, OneRowInlet({Set("ASCREST", 21, "")}), kCrest, "Crest Data", "txtAux1",
     0, 0, ""},
    {3009, "UpstreamWithoutAuxDischarge", kB2, {Set("WSDATA", 16, "2", 1), Set("GO,DESIGN", 11, "QL")}, kTable,
     nullptr, "grdTable", 1, 5, ""},
    // Watershed data and rainfall.
    {3000, "NoDrainageArea", kB2, {Set("WSDATA", 31, "-1")}, kWatershedInfo, nullptr, "txtDrainage", 0, 0, "-1"},
    {3172, "UnknownDesignClass", kB2, {Set("WSDATA", 12, "X ", 2)}, kWatershedInfo, nullptr, "cmbDesignClass"},
    {3003, "CurveNumberOutsideLimits", kB2, {Set("WSDATA", 21, "39.9")}, kWatershed, nullptr, "txtCurve", 0, 0,
     "39.9"},
    {3002, "NoCurveNumber", kB2, {Set("WSDATA", 21, "0")}, kWatershed, nullptr, "txtCurve", 0, 0, "0"},
    {2068, "TimeOfConcentrationShort", kB2, {Set("WSDATA", 41, "0.5")}, kWatershed, nullptr, "txtTimeOfCon", 0, 0,
     "0.5"},
    {3001, "NoTimeOfConcentration", kB2, {Set("WSDATA", 41, "0")}, kWatershed, nullptr, "txtTimeOfCon", 0, 0, "0"},
    {2061, "ClimateZoneZeroWithoutRainfall", kB2,
     {Set("WSDATA", 11, "0", 1), Set("PDIRECT", 21, ""), Set("PDIRECT", 31, "")}, kWatershed, nullptr,
     "cmbClimateZone", 0, 0, "0"},
    {3007, "NoStabilityRainfall", kB2, {Set("PDIRECT", 41, "0")}, kRainfall, "Auxiliary Spillway", "txtSDH", 0, 0,
     "0.0"},
    {3008, "NoFreeboardRainfall", kB2, {Set("PDIRECT", 51, "0")}, kRainfall, "Auxiliary Spillway", "txtFBH", 0, 0,
     "0.0"},
    {2059, "PmpBelowDesignRainfalls", kB2, {Set("PDIRECT", 71, "9")}, kRainfall, "Auxiliary Spillway", "txtPMP", 0,
     0, "9"},
    // Stability berms: a single berm with its heights.
    {3161, "BermWidthNegative", kB2, {Set("STABERM", 11, "-1")}, kEmbankment, nullptr, "txtUp2", 0, 0, "-1"},
    {2049, "BermWidthAbove30", kB2, {Set("STABERM", 11, "35")}, kEmbankment, nullptr, "txtUp2", 0, 0, "35"},
    {3162, "DownstreamBermWidthNegative", kB2, {Set("STABERM", 21, "-1")}, kEmbankment, nullptr, "txtDown2", 0, 0,
     "-1"},
    {2050, "DownstreamBermWidthAbove50", kB2, {Set("STABERM", 21, "55")}, kEmbankment, nullptr, "txtDown2", 0, 0,
     "55"},
    {3163, "NoBermHeights", kB2, {Set("STABERM", 41, ""), Set("STABERM", 51, "")}, kEmbankment, nullptr, "txtUp3",
     0, 0, ""},
    {3164, "NoBermWidths", kB2, {Set("STABERM", 11, "0"), Set("STABERM", 21, "0")}, kEmbankment, nullptr, "txtUp2",
     0, 0, "0"},
    // The channel lengths of a rating.
    {3127, "InletChannelNegative", kB2, {kRating, Set("ASDATA", 21, "-5")}, kLengths, nullptr, "txtInlet", 0, 0,
     "-5"},
    {3128, "InletChannelShort", kB2, {kRating, Set("ASDATA", 21, "30")}, kLengths, nullptr, "txtInlet", 0, 0, "30"},
    {3129, "NoExitChannel", kB2, {kRating, Set("ASDATA", 21, "150")}, kLengths, nullptr, "txtExit", 0, 0, ""},
    // The records an analysis of the auxiliary spillway alone requires.
    {3187, "NoBottomWidthRecord", kB2, {kAuxOnly, Cut("BTMWIDTH")}, kCross, nullptr, "txtAlter(1)", 0, 0, "",
     Shown::Other},
    {3188, "NoDataRecord", kB2, {kAuxOnly, Cut("ASDATA")}, kCrest, "Options", "optStabIntegrity"},
    {3189, "NoInletSurfaceRecord", kB2, {kAuxOnly, Cut("ASINSURF")}, kInletTemplate, nullptr, "txtInlet", 0, 0, "",
     Shown::Other},
    {3190, "NoExitRecord", kB2, {kAuxOnly, Cut("ASEXIT")}, kExit, nullptr, "chkExit"},
    {3191, "NoExitSurfaceRecord", kB2, {kAuxOnly, Cut("ASEXSURF")}, kExit, nullptr, "chkExit"},
    {3192, "UpstreamWithoutCrestRecord", kB2, {kAuxOnly, Set("WSDATA", 16, "2", 1), Cut("ASCREST")}, kCrest,
     "Options", "optStabIntegrity"},
    {3195, "NoCoordinateRecord", kB2, {kAuxOnly, Cut("ASCOORD    1"), Cut("ASCOORD    2")}, kMaterials, nullptr,
     "txtDescript"},
    {3196, "NoMaterialRecord", kB2, {kAuxOnly, Cut("ASMATERIAL")}, kMaterials, nullptr, "txtDescript"},
};

// A network of run type B3: a subwatershed given by rainfall and a raintable, a reach given by
// its cross section and the outlet structure given by its hydrograph.
constexpr const char* kB3 = "runs/codes_B3.KCF";
// The screen shows the values of a record across one row: column 21 of RAINTABLE+1 is cell (1, 1),
// so RaintableDecreases, which changes column 51, is found in cell (1, 4).
constexpr const char* kRainTable = "WSDfrmRainfallTable";
constexpr const char* kHydrograph = "WSDfrmHydrographTable";
constexpr const char* kReachData = "RCHfrmReachData";
constexpr const char* kReachSection = "RCHfrmCrossSection";
// As with the material points, a profile point is a column of the screen's table, with the
// distance in row 1 and the elevation in row 2.
constexpr const char* kProfile = "STRfrmCenterlineProfile";
// A reach without a cross section. The table and its number in GO,REACH go together, as that
// number is checked against the section. The reach is then judged by its coefficients in columns
// 41 and 51, and the A that AttKinCoefficientMissing puts into column 16 selects another rule for
// them.
const std::vector<Edit> kNoSection = {Cut("XSECTN"), Set("GO,REACH", 21, "")};

// The fixture is chosen for each case, as a code can need another run type: 2067 takes kB2 and
// turns it into B3, and the runoff codes take codes_A1. NoStormAmount has no edits, because its
// fixture raises the code as it stands. A value kept in two records is changed in both, as with
// the raintable duration of 100.
const CodeCase kNetworkCases[] = {
    // The quick return flow is the outlet's, under a digit that designs the principal spillway.
    {2067, "QuickReturnFlowAbove10", kB2, {Set("KORVA", 71, "B3"), Set("WSDATA", 61, "12")}, kWatershed, nullptr,
     "txtQuickRet", 0, 0, "12"},
    {2000, "ClimaticIndexBelowLimit", kB3, {Set("PDIRECT", 11, "0.3")}, kWatershed, nullptr, "txtClimatic", 0, 0,
     "0.3"},
    {3173, "TenDayBelowOneDay", kB3, {Set("PDIRECT", 31, "2.0")}, kRainfall, "Principal Spillway", "txtOneDay", 0,
     0, "3.2"},
    {3031, "ClimaticIndexAbove1Upstream", kB3, {Set("PDIRECT", 11, "1.5")}, kWatershed, nullptr, "txtClimatic", 0,
     0, "1.5"},
    {3004, "NoOneDayRainfall", kB3, {Set("PDIRECT", 21, "0")}, kRainfall, "Principal Spillway", "txtOneDay", 0, 0, "0"},
    {3005, "NoTenDayRainfall", kB3, {Set("PDIRECT", 31, "0")}, kRainfall, "Principal Spillway", "txtTenDay", 0, 0, "0"},
    {3006, "NoHundredYearRainfall", kB3, {Set("PDIRECT", 61, ""), Set("PDIRECT", 31, "5.5")}, kRainfall, "Principal Spillway",
     "txtHundred", 0, 0, ""},
    {3176, "NoRainfallRecord", kB3, {Cut("PDIRECT")}, kRainfall, "Principal Spillway", "txtOneDay", 0, 0, ""},
    {3177, "NoWatershedRecord", kB3, {Cut("WSDATA")}, kWatershedInfo, nullptr, "txtWatershedId", 0, 0, "",
     Shown::Other},
    // The duration goes to the GO record as well.
    {2042, "RaintableLongerThan96Hours", kB3, {Set("RAINTABLE", 21, "100"), Set("GO,DESIGN", 31, "100")}, kRainTable, nullptr, "txtDuration", 0,
     0, "100"},
    {3132, "NoRaintableDuration", kB3, {Set("RAINTABLE", 21, "0"), Set("GO,DESIGN", 31, "0")}, kRainTable, nullptr, "txtDuration", 0, 0, "0"},
    {3133, "RaintableOfOneValue", kB3,
     {Set("RAINTABLE+1", 31, ""), Set("RAINTABLE+1", 41, ""), Set("RAINTABLE+1", 51, ""), Set("RAINTABLE+1", 61, "")},
     kRainTable, nullptr, "grdTable", 1, 1, "0.0"},
    {3134, "RaintableDecreases", kB3, {Set("RAINTABLE+1", 51, "0.4")}, kRainTable, nullptr, "grdTable", 1, 4, "0.4"},
    {3125, "CrossSectionOfOneRow", kB3, {Cut("XSECTN+2"), Cut("XSECTN+2")}, kReachSection, nullptr, "grdTable", 1,
     1, "1195", Shown::Other},
    {3126, "CrossSectionDecreases", kB3, {Set("XSECTN+3", 31, "100")}, kReachSection, nullptr, "grdTable", 3, 1,
     "1198", Shown::Other},
    {3181, "CrossSectionNumberDiffers", kB3, {Set("GO,REACH", 21, "4")}, kReachData, nullptr, "optCrossSection"},
    {3028, "NoReachLength", kB3, {Set("GO,REACH", 31, "")}, kReachData, nullptr, "txtReachLength", 0, 0, ""},
    {3029, "AttKinCoefficientMissing", kB3, With(kNoSection, {Set("GO,REACH", 16, "A", 1), Set("GO,REACH", 41, "0.5")}),
     kReachData, nullptr, "txtXC", 0, 0, "0.5"},
    {3030, "ConvexSecondCoefficient", kB3,
     With(kNoSection, {Set("GO,REACH", 41, "0.5"), Set("GO,REACH", 51, "0.3")}), kReachData, nullptr, "txtXC", 0, 0,
     "0.5", Shown::Other},
    {3182, "NoConvexCoefficient", kB3, With(kNoSection, {Set("GO,REACH", 41, "0")}), kReachData, nullptr, "txtXC", 0,
     0, "0"},
    {2041, "HydrographIncrementAbove2", kB3, {Set("HYD+1", 21, "2.5")}, kHydrograph, nullptr, "txtConst", 0, 0,
     "2.5"},
    {3106, "NoHydrographIncrement", kB3, {Set("HYD+1", 21, "0")}, kHydrograph, nullptr, "txtConst", 0, 0, "0"},
    {3108, "HydrographWithoutValues", kB3, {Cut("HYD+2")}, kHydrograph, nullptr, "grdTable", 1, 1, "",
     Shown::Other},
    {3179, "HydrographOfZeros", kB3,
     {Set("HYD+2", 21, "0"), Set("HYD+2", 31, "0"), Set("HYD+2", 41, "0"), Set("HYD+2", 51, "0")}, kHydrograph,
     nullptr, "grdTable", 1, 1, "0"},
    // The embankment template and the centre-line profile of the outlet structure.
    {3158, "CrownNegative", kB3, {Set("CROWN", 11, "-1")}, kEmbankment, nullptr, "txtCrown", 0, 0, "-1"},
    {2043, "CrownAbove9", kB3, {Set("CROWN", 11, "9.5")}, kEmbankment, nullptr, "txtCrown", 0, 0, "9.5"},
    {2044, "WaveBermAbove30", kB3, {Set("TEMPLATE", 41, "31")}, kEmbankment, nullptr, "txtWave", 0, 0, "31"},
    {3159, "NoUpstreamSlope", kB3, {Set("TEMPLATE", 21, "0")}, kEmbankment, nullptr, "txtUp", 0, 0, "0"},
    {2045, "UpstreamSlopeSteep", kB3, {Set("TEMPLATE", 21, "1.5")}, kEmbankment, nullptr, "txtUp", 0, 0, "1.5"},
    {2046, "UpstreamSlopeFlat", kB3, {Set("TEMPLATE", 21, "4.5")}, kEmbankment, nullptr, "txtUp", 0, 0, "4.5"},
    {3160, "NoDownstreamSlope", kB3, {Set("TEMPLATE", 31, "0")}, kEmbankment, nullptr, "txtDown", 0, 0, "0"},
    {2047, "DownstreamSlopeSteep", kB3, {Set("TEMPLATE", 31, "1.5")}, kEmbankment, nullptr, "txtDown", 0, 0, "1.5"},
    {2048, "DownstreamSlopeFlat", kB3, {Set("TEMPLATE", 31, "4.5")}, kEmbankment, nullptr, "txtDown", 0, 0, "4.5"},
    {3153, "ProfileWithoutPoints", kB3, {Cut("CLPROFILE+1"), Cut("CLPROFILE+1")}, kProfile, nullptr, "grdTable", 1,
     1, ""},
    {3154, "ProfileOfTwoPoints", kB3, {Cut("CLPROFILE+2"), Set("CLPROFILE+1", 51, ""), Set("CLPROFILE+1", 61, "")},
     kProfile, nullptr, "grdTable", 1, 1, "0", Shown::Other},
    {3155, "DistancesDoNotIncrease", kB3, {Set("CLPROFILE+1", 51, "40")}, kProfile, nullptr, "grdTable", 1, 3, "40"},
    {3157, "ElevationZero", kB3, {Set("CLPROFILE+1", 41, "0")}, kProfile, nullptr, "grdTable", 2, 2, "0"},
    // A subwatershed given by its runoff.
    {3010, "NoOneDayRunoff", "runs/codes_A1.KCF", {Set("QDIRECT", 21, "0")}, kRainfall, nullptr, "txtOneDay", 0, 0, "0"},
    {3011, "NoTenDayRunoff", "runs/codes_A1.KCF", {Set("QDIRECT", 31, "0")}, kRainfall, nullptr, "txtTenDay", 0, 0, "0"},
    // A subwatershed of a single storm: its amount on the storm screen; a storm without its
    // STORM record has no rainfall screen to show.
    {3131, "NoStormAmount", "runs/walk_F1.KCF", {}, "WSDfrmStormRainfall", nullptr, "txtAmount", 0, 0, ""},
    // A storm of the outlet whose structure records are missing: named with the climatic index.
    {3175, "StormWithoutStructure", "runs/walk_F1.KCF", {Set("GO,STORM", 31, "6.5"), Set("WSDATA", 16, "", 1)},
     kWatershed, nullptr, "txtClimatic", 0, 0, "", Shown::Other},
    // A run on entered hydrographs without one: there is no hydrograph screen to show.
    {3178, "HydrographRunWithoutHydrograph", "structure/walk_L.KCF", {Cut("HYD")}, nullptr, nullptr, nullptr},
    {3180, "StormWithoutRainfallRecord", "runs/walk_F1.KCF", {Set("GO,STORM", 31, "6.5"), Cut("STORM"), Cut("WSDATA")},
     nullptr, nullptr, nullptr},
};

// Outlet structures of run type H with a hood inlet, and of run type C with an entered surface
// profile and with the surface its material coordinates define.
constexpr const char* kH5 = "runs/codes_H5.KCF";
// The line keeps to the ten-column fields of the other records: the name in column 1, ELEV in
// column 11 and an entrance loss of 0.5 in column 21, where EntranceLossHigh writes its 2.5.
const Edit kHoodInlet = After("PSHOOD", "PSINLET   ELEV      0.5");
constexpr const char* kC3 = "runs/codes_C3.KCF";
constexpr const char* kSurfaceProfile = "STRfrmAuxSurfProfile";
// Here a table row is one line of ASSURFACE, and its fields at 11, 21, 31, 41, 51 and 61 are cells
// 1 to 6: begin, end, retardance or Manning's n, cover, maintenance and root depth. A change of
// ASSURFACE+2 in column 51 is therefore found in cell (2, 5).
constexpr const char* kSurface = "STRfrmAuxSurfCondition";

// An S in column 71 of PSHOOD makes the pipe straight and gives the same boxes other codes: a zero
// in txtHorizInToBen is 3062 for a bent pipe and 3068 for a straight one. Code 3048 appears for
// two fixtures, as the conduit diameter has one box for a hood inlet and another for a circular
// one. BeginIsNotTheEndBefore moves the second begin to 110 and is found there, while
// ProfileEndsElsewhere moves the profile's last station to 160 and lands on the surface table's
// end of 150.
const CodeCase kHoodAndSurfaceCases[] = {
    {3054, "HoodCrestNotPositive", kH5, {Set("POOLDATA", 31, "0")}, kConduit, "Inlet", "txtElevationOfCrest", 0, 0,
     "0"},
    {3055, "HoodCrestOutsideTable", kH5, {Set("POOLDATA", 31, "1030")}, kConduit, "Inlet", "txtElevationOfCrest", 0,
     0, "1030"},
    {3056, "HoodCrestVolumeNotPositive", kH5, {Set("POOLDATA", 11, "AC-FT"), Set("POOLDATA", 31, "0")}, kConduit,
     "Inlet", "txtElevationOfCrest", 0, 0, "0"},
    {3057, "HoodCrestVolumeOutsideTable", kH5, {Set("POOLDATA", 11, "AC-FT"), Set("POOLDATA", 31, "100")}, kConduit,
     "Inlet", "txtElevationOfCrest", 0, 0, "100"},
    {3058, "NoWeirCoefficient", kH5, {Set("PSHOOD", 51, "0")}, kConduit, "Inlet", "txtWeirCoef", 0, 0, "0"},
    {3059, "WeirCoefficientBelowLimit", kH5, {Set("PSHOOD", 51, "0.1")}, kConduit, "Inlet", "txtWeirCoef", 0, 0,
     "0.1"},
    {2006, "WeirCoefficientHigh", kH5, {Set("PSHOOD", 51, "3.1")}, kConduit, "Inlet", "txtWeirCoef", 0, 0, "3.1"},
    {3060, "NoEntranceCoefficient", kH5, {Set("PSHOOD", 61, "0")}, kConduit, "Inlet", "txtEntranceCoefficient", 0, 0,
     "0"},
    {3061, "EntranceCoefficientBelowLimit", kH5, {Set("PSHOOD", 61, "0.1")}, kConduit, "Inlet",
     "txtEntranceCoefficient", 0, 0, "0.1"},
    {2007, "EntranceCoefficientHigh", kH5, {Set("PSHOOD", 61, "2.5")}, kConduit, "Inlet", "txtEntranceCoefficient",
     0, 0, "2.5"},
    {3062, "NoDistanceToBend", kH5, {Set("PSHOOD", 11, "0")}, kConduit, "Conduit", "txtHorizInToBen", 0, 0, "0"},
    {3065, "NoDistanceBendToOutlet", kH5, {Set("PSHOOD", 21, "0")}, kConduit, "Conduit", "txtHorizBenToOut", 0, 0,
     "0"},
    {3063, "NoBendElevation", kH5, {Set("PSHOOD", 31, "0")}, kConduit, "Conduit", "txtElevationOfBend", 0, 0, "0"},
    {3064, "BendAboveCrest", kH5, {Set("PSHOOD", 31, "1005")}, kConduit, "Conduit", "txtElevationOfBend", 0, 0,
     "1005"},
    {3066, "NoOutletElevation", kH5, {Set("PSHOOD", 41, "0")}, kConduit, "Conduit", "txtElevationOfOutlet", 0, 0,
     "0"},
    {3067, "OutletAboveBend", kH5, {Set("PSHOOD", 41, "995")}, kConduit, "Conduit", "txtElevationOfOutlet", 0, 0,
     "995"},
    {3070, "OutletAboveCrest", kH5, {Set("PSHOOD", 41, "1004")}, kConduit, "Conduit", "txtElevationOfOutlet", 0, 0,
     "1004"},
    {3068, "NoLengthOfStraightPipe", kH5, {Set("PSHOOD", 71, "S"), Set("PSHOOD", 11, "0")}, kConduit, "Conduit",
     "txtHorizInToBen", 0, 0, "0"},
    {3069, "NoOutletOfStraightPipe", kH5, {Set("PSHOOD", 71, "S"), Set("PSHOOD", 41, "0")}, kConduit, "Conduit",
     "txtElevationOfOutlet", 0, 0, "0"},
    // The conduit of a hood inlet is checked beside an inlet record.
    {3048, "NoHoodConduitDiameter", kH5, {kHoodInlet, Set("PSDATA", 31, "0")}, kConduit, "Inlet", "txtDiameterOfConduitHood",
     0, 0, "0"},
    {3053, "HoodGradeLineAboveCrest", kH5, {kHoodInlet, Set("PSDATA", 61, "1010")}, kConduit, "Conduit", "txtHGL", 0, 0,
     "1010"},
    // A single-stage circular inlet.
    {3032, "SingleStageCrestNotPositive", kC3, {Set("POOLDATA", 31, "0")}, kConduit, "Inlet", "txtPrincipalCrest",
     0, 0, "0"},
    {3033, "SingleStageCrestOutsideTable", kC3, {Set("POOLDATA", 31, "1030")}, kConduit, "Inlet",
     "txtPrincipalCrest", 0, 0, "1030"},
    {3048, "NoConduitDiameter", kC3, {Set("PSDATA", 31, "0")}, kConduit, "Conduit", "txtDiameterOfConduit", 0, 0,
     "0"},
    // The entered surface profile: a point named by its value.
    {3135, "ProfileOfOnePoint", kC3, {Cut("ASSPRFL+2"), Set("ASSPRFL+1", 31, ""), Set("ASSPRFL+1", 41, ""),
                                      Set("ASSPRFL+1", 51, ""), Set("ASSPRFL+1", 61, "")},
     kSurfaceProfile, nullptr, "grdTable", 1, 1, "0", Shown::Other},
    {3135, "ProfileStationsDecrease", kC3, {Set("ASSPRFL+1", 51, "40")}, kSurfaceProfile, nullptr, "grdTable", 1, 3,
     "40"},
    {3136, "ProfileElevationZero", kC3, {Set("ASSPRFL+1", 41, "0")}, kSurfaceProfile, nullptr, "grdTable", 2, 2,
     "0"},
    {3142, "ProfileBeginsBeforeSurface", kC3, {Set("ASSURFACE+1", 11, "10")}, kSurfaceProfile, nullptr, "grdTable",
     1, 1, "0"},
    {3207, "TopsoilWithoutMaterial", kC3, {Set("ASMATERIAL", 11, "")}, kSurfaceProfile, nullptr, "txtTopsoil", 0, 0,
     "0.5"},
    // The surface conditions.
    {3137, "NoEndOfChannel", kC3, {Set("ASSURFACE", 21, "0")}, kSurface, nullptr, "txtEnd", 0, 0, "0"},
    {3138, "EndOfChannelOutsideProfile", kC3, {Set("ASSURFACE", 21, "200")}, kSurface, nullptr, "txtEnd", 0, 0,
     "200"},
    {3139, "NoSurfaceDiameter", kC3, {Set("ASSURFACE", 31, "0")}, kSurface, nullptr, "txtDiaSurface", 0, 0, "0"},
    {3140, "NoFirstBeginStation", kC3, {Set("ASSURFACE+1", 11, "")}, kSurface, nullptr, "grdTable", 1, 1, ""},
    {3144, "NoFirstEndStation", kC3, {Set("ASSURFACE+1", 21, "")}, kSurface, nullptr, "grdTable", 1, 2, ""},
    {3141, "BeginStationsDecrease", kC3, {Set("ASSURFACE+2", 11, "-10")}, kSurface, nullptr, "grdTable", 2, 1,
     "-10"},
    {3145, "EndStationsDecrease", kC3, {Set("ASSURFACE+2", 21, "90")}, kSurface, nullptr, "grdTable", 2, 2, "90"},
    {3143, "BeginIsNotTheEndBefore", kC3, {Set("ASSURFACE+2", 11, "110")}, kSurface, nullptr, "grdTable", 2, 1,
     "110"},
    {3146, "ProfileEndsElsewhere", kC3, {Set("ASSPRFL+2", 11, "160")}, kSurface, nullptr, "grdTable", 2, 2, "150"},
    {3147, "RetardanceBelowLimit", kC3, {Set("ASSURFACE+1", 31, "0.004")}, kSurface, nullptr, "grdTable", 1, 3,
     "0.004"},
    {2008, "ManningsNSmall", kC3, {Set("ASSURFACE+1", 31, "0.008")}, kSurface, nullptr, "grdTable", 1, 3, "0.008"},
    {2009, "ManningsNLarge", kC3, {Set("ASSURFACE+1", 31, "0.8")}, kSurface, nullptr, "grdTable", 1, 3, "0.8"},
    {2010, "RetardanceSmall", kC3, {Set("ASSURFACE+1", 31, "1.5")}, kSurface, nullptr, "grdTable", 1, 3, "1.5"},
    {2011, "RetardanceLarge", kC3, {Set("ASSURFACE+1", 31, "12")}, kSurface, nullptr, "grdTable", 1, 3, "12"},
    {3149, "CoverNegative", kC3, {Set("ASSURFACE+1", 41, "-0.1")}, kSurface, nullptr, "grdTable", 1, 4, "-0.1"},
    {2025, "CoverHigh", kC3, {Set("ASSURFACE+2", 41, "0.95")}, kSurface, nullptr, "grdTable", 2, 4, "0.95"},
    {3150, "NoMaintenance", kC3, {Set("ASSURFACE+1", 51, "0")}, kSurface, nullptr, "grdTable", 1, 5, "0"},
    {3151, "MaintenanceAbove3", kC3, {Set("ASSURFACE+2", 51, "3.5")}, kSurface, nullptr, "grdTable", 2, 5, "3.5"},
    {3152, "RootDepthNegative", kC3, {Set("ASSURFACE+2", 61, "-1")}, kSurface, nullptr, "grdTable", 2, 6, "-1"},
    {3193, "NoSurfaceRecord", kC3, {Set("ASCOORD    1", 31, "Y", 1), Cut("ASSURFACE")}, nullptr, nullptr, nullptr},
    // Direct coordinates: the crest is the boundary's highest points.
    {3215, "CrestOfOnePoint", "runs/codes_C3_existing.KCF", {Set("ASCOORD    1+1", 61, "1011")}, kMaterials, nullptr,
     "grdTable", 2, 1, "1010", Shown::Other, 1},
};

// Each table needs its own instantiation; the cases of a table without one would not run. The
// prefix separates the groups, so a code with its name has to be unique only within a table. A
// case runs as a test of its own, for example
// Structure/ErrorTableCodesTest.ADoubleClickFindsTheValueAtFault/Code3013_ElevationsDecrease.
INSTANTIATE_TEST_SUITE_P(Structure, ErrorTableCodesTest, testing::ValuesIn(kStructureCases), CaseName);
INSTANTIATE_TEST_SUITE_P(AuxSpillway, ErrorTableCodesTest, testing::ValuesIn(kAuxSpillwayCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Materials, ErrorTableCodesTest, testing::ValuesIn(kMaterialCases), CaseName);
INSTANTIATE_TEST_SUITE_P(OutletStructure, ErrorTableCodesTest, testing::ValuesIn(kOutletStructureCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Network, ErrorTableCodesTest, testing::ValuesIn(kNetworkCases), CaseName);
INSTANTIATE_TEST_SUITE_P(HoodAndSurface, ErrorTableCodesTest, testing::ValuesIn(kHoodAndSurfaceCases), CaseName);

}  // namespace
}  // namespace korva::test
