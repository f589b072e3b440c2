/*
 * Tests how the rainfall and hydrograph table screens save, open, import, export and convert their
 * grids, and how climatic-index rows are parsed and looked up. The screen tests share one fixture:
 * a test fills boxes and grids, queues a path as the file dialog's answer, runs a command, then
 * checks the grid, the bytes on disk, the recorded messages and the session's DataChanged flag.
 * The queued answer has to precede its command. Failure cases put a marker value such as "keep" in
 * place first, so an unwanted change shows. The climatic-index tests stand apart from the fixture
 * and work on parsed rows directly.
 */
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <fstream>

#include "app/GlobalDataScreen.h"
#include "core/watershed/WatershedTestSupport.h"
#include "elements/HydrographRecords.h"
#include "files/ClimaticIndexTable.h"
#include "files/FileIo.h"
#include "files/RainTableFile.h"
#include "screens/watershed/ClimaticIndexLookup.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "support/ScratchDir.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

namespace fs = std::filesystem;

// Names an input file in the test data folder, whose path is fixed at compile time through
// KORVA_TEST_DATA_DIR. The tests only read from there; what they write goes to the scratch folder
// or an install folder inside it.
std::string Fixture(const std::string& name) {
    return std::string(KORVA_TEST_DATA_DIR) + "/watershed/" + name;
}

// Joins the screens to a scratch folder, scripted dialog answers and the log of shown messages.
// GoogleTest builds a new instance for each TEST_F, so the folder, `listed` and `asked` start
// afresh every time.
class WatershedFiles : public SubwatershedTest {
  public:
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // ASSERT_TRUE needs a function returning void, and a failure here leaves only this helper: the
    // calling test is marked failed but runs on.
    void Write(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(WriteFileAtomic(Path(name), bytes));
    }
    // A file that is absent or unreadable yields "<missing>", so a comparison fails with readable
    // text instead of dereferencing an empty optional.
    std::string Read(const std::string& name) const {
        return ReadFileBytes(Path(name)).value_or("<missing>");
    }
    // Queues one reply for the file dialog. Commands that ask for a path need one reply each,
    // queued in the order the commands run.
    void Answer(const std::string& path) { fakes.files.answers.push_back(path); }
    // Copies the message texts in the order shown, so one comparison can check both their number
    // and their order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& m : fakes.messages.shown)
            t.push_back(m.text);
        return t;
    }

    RainfallTableScreen& Rain() { return Screen<RainfallTableScreen>(); }
    HydrographTableScreen& Hydro() { return Screen<HydrographTableScreen>(); }
    GridModel& Constant() { return Hydro().Grid("grdTable"); }
    GridModel& Variable() { return Hydro().Grid("varTable"); }
    // Fills one column from row 1 downwards, as value i goes to row i + 1: {"0", "120"} puts "120"
    // in row 2. An empty string is written too, which is how tests make gaps. Rows past the list
    // keep what they had, so a reused grid has to be cleared first.
    void Column(GridModel& g, int col, std::vector<std::string> values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            g.SetText(static_cast<int>(i) + 1, col, values[i]);
    }
    // A slot on the screen, as the information screen's Next leaves it.
    void SlotOnScreen(int slot = 1) {
        auto& s = session.hydrographs;
        s.HydrographSlotNeeded[static_cast<std::size_t>(slot)] = true;
        s.HydrographSlotName[static_cast<std::size_t>(slot)] = "Storm";
        // This number is what SaveFileAs writes at column 11 of the HYD record; ExportKorva leaves
        // that field out.
        s.HydrographSlotNumber[static_cast<std::size_t>(slot)] = "9";
        s.CurrentHydrographSlot = slot;
        LoadHydrographTable(session, s.HydrographSlotText[static_cast<std::size_t>(slot)]);
    }
    // Picks the entry `index` and records what the selection window listed.
    HydrographTableScreen::Chooser Pick(std::optional<int> index) {
        // The lambda holds a pointer to the fixture, so it must not outlive the test. A nullopt
        // index stands for closing the window without a choice. `asked` tells whether the window
        // appeared at all: 0 means the import finished or failed without it.
        return [this, index](const std::vector<std::string>& entries) {
            listed = entries;
            ++asked;
            return index;
        };
    }

    // Has to be declared before `dir`, because members are initialized in declaration order and
    // `dir` takes its path from here.
    test::ScratchDir scratch;
    fs::path dir = scratch.Path();
    std::vector<std::string> listed;
    int asked = 0;
};

// ---------------------------------------------------------------------------------------------
// Raintable file and tab text.

TEST_F(WatershedFiles, RaintableSavedAndOpenedComesBackWithRowsMovedUp) {
    Rain().SetText("txtID", "R7");
    Rain().SetText("txtDuration", "24");
    Rain().SetText("txtTitle", "Type B storm");
    GridModel& g = Rain().Table();
    // Grid column c is written at record column 11 + 10 * c, so columns 1 to 5 land at 21, 31, 41,
    // 51 and 61. Their values 0 to 4 differ so that a shifted field would show.
    for (int c = 1; c <= 5; ++c)
        g.SetText(1, c, std::to_string(c - 1));
    g.SetText(2, 3, "orphan");  // a row without a first value is not part of the file
    g.SetText(3, 1, "5");
    g.SetText(3, 2, "6");
    Answer(Path("r.RTB"));
    Rain().SaveFileAs();
    // Grid row 3 becomes the second data record, as row 2 has no first value and is skipped. The
    // width of 60 goes with a record whose fifth value is empty: nothing is padded out for the
    // field at column 61.
    EXPECT_EQ(Read("r.RTB"), Rec({{1, "RAINTABLE"}, {11, "R7"}, {21, "24"}, {31, "Type B storm"}}) +
                                 Rec({{21, "0"}, {31, "1"}, {41, "2"}, {51, "3"}, {61, "4"}}) +
                                 Rec({{21, "5"}, {31, "6"}}, 60) + "ENDTABLE\r\n");
    EXPECT_EQ(fakes.files.requests.back().filters[1].second, "*.RTB");

    // Title and grid are emptied so that the values checked below can only have come from the
    // file.
    Rain().SetText("txtTitle", "");
    ClearFormGrid(g);
    Answer(Path("r.RTB"));
    Rain().OpenFile();
    EXPECT_EQ(Rain().Text("txtTitle"), "Type B storm");
    EXPECT_EQ(g.Text(1, 5), "4");
    // The value typed in row 3 comes back in row 2, because the file keeps no trace of the skipped
    // row.
    EXPECT_EQ(g.Text(2, 1), "5");
    EXPECT_EQ(g.Text(3, 1), "");
    EXPECT_TRUE(session.project.DataChanged);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(WatershedFiles, RaintableHeadsThatDoNotReachAFieldLeaveItsBox) {
    Rain().SetText("txtID", "KEEP");
    Rain().SetText("txtTitle", "kept title");
    Rain().Table().SetText(4, 4, "old");
    // The head is just the 9 characters of RAINTABLE, so it ends before the ID field at column 11
    // and the title field at column 31. Both boxes keep their text, while the grid is still
    // replaced as a whole, which empties the old cell at row 4, column 4.
    Write("head.RTB", "RAINTABLE\r\n" + Rec({{21, "0"}, {31, "1"}}) + "ENDTABLE\r\n");
    Answer(Path("head.RTB"));
    Rain().OpenFile();
    EXPECT_EQ(Rain().Text("txtID"), "KEEP");
    EXPECT_EQ(Rain().Text("txtTitle"), "kept title");
    EXPECT_EQ(Rain().Table().Text(4, 4), "");
    EXPECT_EQ(Rain().Table().Text(1, 2), "1");
}

TEST_F(WatershedFiles, RaintableFilesThatAreNotRaintablesChangeNothing) {
    Rain().Table().SetText(1, 1, "keep");
    struct Case {
        const char* bytes;
        const char* message;
        const char* title;
    };
    // The keyword is case-sensitive, and a wrong one gets the format message. A correct head
    // without an ENDTABLE record and an empty file both count as failed reads and get the general
    // error.
    const Case cases[] = {
        {"raintable R1\r\nENDTABLE\r\n", "The selected file is not in the correct format.",
         "Select File"},
        {"RAINTABLE R1\r\n                    1\r\n", "Open File Error", "Error Message"},
        {"", "Open File Error", "Error Message"},
    };
    for (const Case& c : cases) {
        // Shown messages pile up over a test, so each case clears them before counting its own.
        fakes.messages.shown.clear();
        Write("bad.RTB", c.bytes);
        Answer(Path("bad.RTB"));
        Rain().OpenFile();
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.bytes;
        EXPECT_EQ(fakes.messages.shown[0].text, c.message);
        EXPECT_EQ(fakes.messages.shown[0].title, c.title);
        EXPECT_EQ(Rain().Table().Text(1, 1), "keep");
        EXPECT_EQ(Rain().Text("txtID"), "");
    }
    EXPECT_FALSE(session.project.DataChanged);
}

TEST_F(WatershedFiles, ARaintableFileOfMoreThanSixtyRowsSaysWhatWasLeftOut) {
    std::string bytes = "RAINTABLE LONG\r\n";
    // Each row holds its own number, so "60" in row 60 proves that the first 60 rows were kept in
    // order and the last five were dropped.
    for (int r = 1; r <= 65; ++r)
        bytes += Rec({{21, std::to_string(r)}});
    Write("long.RTB", bytes + "ENDTABLE\r\n");
    Answer(Path("long.RTB"));
    Rain().OpenFile();
    EXPECT_EQ(Rain().Table().Text(60, 1), "60");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_NE(Texts()[0].find("more than 60 rows"), std::string::npos);
}

TEST_F(WatershedFiles, RaintableTabTextExportAndImport) {
    GridModel& g = Rain().Table();
    g.SetText(1, 1, "a");
    g.SetText(1, 2, "b");
    g.SetText(2, 2, "no first value");
    Answer(Path("t.txt"));
    Rain().ExportText();
    // All five columns are written, so the three empty ones still leave their tabs: four tabs in
    // all. Row 2 is left out because its first value is empty.
    EXPECT_EQ(Read("t.txt"), "a\tb\t\t\t\r\n");

    // Row 1 is filled completely so that the check on column 3 proves an import empties cells its
    // line does not reach.
    for (int c = 1; c <= 5; ++c)
        g.SetText(1, c, "x");
    Write("in.txt", "1\t 2 \r\n");
    Answer(Path("in.txt"));
    Rain().ImportText();
    EXPECT_EQ(g.Text(1, 1), "1");
    // The blanks around the value survive, so this import does not trim. Row 2, which the file
    // does not have, is emptied.
    EXPECT_EQ(g.Text(1, 2), " 2 ");
    EXPECT_EQ(g.Text(1, 3), "");
    EXPECT_EQ(g.Text(2, 2), "");
}

TEST_F(WatershedFiles, RaintableTabImportKeepsSixtyRowsAndRefusesLongValues) {
    std::string bytes;
    for (int i = 1; i <= 70; ++i)
        bytes += std::to_string(i) + "\r\n";
    Write("70.txt", bytes);
    Answer(Path("70.txt"));
    Rain().ImportText();
    EXPECT_EQ(Rain().Table().Text(60, 1), "60");
    EXPECT_EQ(Texts().size(), 1u);

    // The second value has 11 characters, one over the limit. The import is refused as a whole: an
    // accepted one-line file would have emptied row 60, which still holds "60" from the import
    // before.
    Write("long.txt", "1\t12345678901\r\n");
    Answer(Path("long.txt"));
    Rain().ImportText();
    EXPECT_EQ(Texts().back(), "Values cannot exceed 10 characters.");
    EXPECT_EQ(Rain().Table().Text(60, 1), "60");
}

TEST_F(WatershedFiles, AnEmptyFileNameIsACancel) {
    Rain().Table().SetText(1, 1, "keep");
    // The four commands have the same signature, so the braces form one list of member pointers
    // and each is called on the same screen. Each call uses up one empty answer.
    for (auto command : {&RainfallTableScreen::OpenFile, &RainfallTableScreen::SaveFileAs,
                         &RainfallTableScreen::ImportText, &RainfallTableScreen::ExportText}) {
        Answer("");
        (Rain().*command)();
    }
    Answer("");
    Hydro().SaveFileAs();
    Answer("");
    Hydro().ExportTab();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_TRUE(fs::is_empty(dir));
    // An empty answer must not fall back to the default file. That happens only for a name made of
    // blanks, as the next test shows.
    EXPECT_FALSE(fs::exists(fs::path(session.installDir) / "hydro.KHY"));
    EXPECT_EQ(Rain().Table().Text(1, 1), "keep");
}

TEST_F(WatershedFiles, SaveAsWithoutAFileNameWritesTheDefaultFileOfTheInstallFolder) {
    // The install folder is moved into the scratch folder before anything is saved, so the default
    // files are written there and removed with it. It has to exist, as the last part of this test
    // shows that saving into an absent folder fails.
    session.installDir = Path("install");
    fs::create_directory(session.installDir);
    Rain().SetText("txtID", "R7");
    Rain().SetText("txtDuration", "24");
    Column(Rain().Table(), 1, {"0", ".5"});
    Column(Rain().Table(), 2, {".1", "1"});
    // Each command first writes to a chosen name without any message. These three files are the
    // reference that the default files are compared with byte for byte.
    Answer(Path("chosen.RTB"));
    Rain().SaveFileAs();
    SlotOnScreen();
    Hydro().SetText("txtTitle", "Storm");
    Hydro().SetText("txtConst", "0.5");
    Column(Constant(), 1, {"0", "120", "40"});
    Answer(Path("chosen.KHY"));
    Hydro().SaveFileAs();
    Answer(Path("chosen-korva.KHY"));
    Hydro().ExportKorva();
    ASSERT_TRUE(fakes.messages.shown.empty());

    // A name of blanks only is no file name: the message names the default, which is written.
    const std::string hydro = JoinPath(session.installDir, "hydro.KHY");
    // The rainfall message names the path without an extension, "R7", although the file written is
    // "R7.RTB". The hydrograph messages name the complete file. The wording also differs: "is
    // provided" against "was provided".
    struct Case {
        std::function<void()> command;
        std::string message;
        std::string written;  // the default file
        std::string sameAs;   // the file the command writes to a chosen name
    } cases[] = {
        {[this] { Rain().SaveFileAs(); }, "No filename is provided, default to " + JoinPath(session.installDir, "R7"),
         JoinPath(session.installDir, "R7.RTB"), Path("chosen.RTB")},
        {[this] { Hydro().SaveFileAs(); }, "No filename was provided, default to " + hydro, hydro, Path("chosen.KHY")},
        {[this] { Hydro().ExportKorva(); }, "No filename was provided, default to " + hydro, hydro,
         Path("chosen-korva.KHY")},
    };
    for (const Case& c : cases) {
        fakes.messages.shown.clear();
        // Both hydrograph commands share hydro.KHY, so the earlier copy is removed to make sure
        // that the command under test wrote the file. Removing a file that is not there is no
        // error.
        fs::remove(c.written);
        Answer(Path("   "));
        c.command();
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.message;
        EXPECT_EQ(fakes.messages.shown[0].title, "Save File");
        EXPECT_EQ(fakes.messages.shown[0].text, c.message);
        EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(ReadFileBytes(c.written), ReadFileBytes(c.sameAs)) << c.message;
    }

    // A default file that cannot be written says so, and why.
    session.installDir = Path("no/such/folder");
    // Two messages are expected, in this order: the notice that the default is used, then the
    // failure to write it. The blank name here has no folder in front, and it is treated like the
    // one that had.
    for (auto command : {&HydrographTableScreen::SaveFileAs, &HydrographTableScreen::ExportKorva}) {
        fakes.messages.shown.clear();
        Answer("  ");
        (Hydro().*command)();
        ASSERT_EQ(fakes.messages.shown.size(), 2u);
        EXPECT_EQ(fakes.messages.shown[1].title, "Error Message");
        EXPECT_EQ(fakes.messages.shown[1].text, "Save File Error\n\nUnable to write " +
                                                    JoinPath(session.installDir, "hydro.KHY") +
                                                    ": No such file or directory");
    }
    fakes.messages.shown.clear();
    Answer("  ");
    Rain().SaveFileAs();
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    // rfind with position 0 can match only at the start, so this is a prefix test. The system's
    // reason after the colon is not compared here.
    EXPECT_EQ(fakes.messages.shown[1].text.rfind("Save File Error\n\nUnable to write " +
                                                     JoinPath(session.installDir, "R7.RTB") + ": ",
                                                 0),
              0u);
}

// ---------------------------------------------------------------------------------------------
// Hydrograph file.

TEST_F(WatershedFiles, HydrographFileWithAndWithoutTheNumberLoadsAlike) {
    SlotOnScreen();
    Hydro().SetText("txtTitle", "Storm of record");
    Hydro().SetText("txtConst", "0.5");
    // Rows are written in groups of five. The empty third value leaves its field at column 41
    // blank while the values after it keep their places, and rows 6 and 7 make up the second
    // record.
    Column(Constant(), 1, {"0", "120", "", "280", "150", "80", "20"});
    Answer(Path("n.KHY"));
    Hydro().SaveFileAs();
    Answer(Path("k.KHY"));
    Hydro().ExportKorva();
    const std::string body = Rec({{21, "0.5"}}) +
                             Rec({{21, "0"}, {31, "120"}, {51, "280"}, {61, "150"}}) +
                             Rec({{21, "80"}, {31, "20"}}, 60) + "ENDTABLE\r\n";
    // The two files differ in just one field, the slot number at column 11. The increment record
    // and the data are the same.
    EXPECT_EQ(Read("n.KHY"), Rec({{1, "HYD"}, {11, "9"}, {31, "Storm of record"}}) + body);
    EXPECT_EQ(Read("k.KHY"), Rec({{1, "HYD"}, {31, "Storm of record"}}) + body);

    for (const char* file : {"n.KHY", "k.KHY"}) {
        ClearGridCells(Constant());
        Hydro().SetText("txtConst", "");
        Answer(Path(file));
        Hydro().OpenFile();
        EXPECT_EQ(Constant().Text(2, 1), "120");
        EXPECT_EQ(Constant().Text(3, 1), "");
        EXPECT_EQ(Constant().Text(7, 1), "20");
        // The time beside row r is (r - 1) times the increment: 2 * 0.5 = 1 for row 3, with the
        // number text's leading blank. The row has a time although its discharge is empty.
        EXPECT_EQ(Constant().Text(3, 0), " 1");
        EXPECT_EQ(Hydro().Text("txtConst"), "0.5");
    }
    // The slot takes the file's records; the slot's own number is written when it is stored.
    EXPECT_EQ(session.hydrographs.HydrographSlotText[1],
              Rec({{1, "HYD"}, {31, "Storm of record"}}) + body);
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(WatershedFiles, AHydrographFileStopsAtAGroupWithoutItsFirstValue) {
    SlotOnScreen();
    Hydro().SetText("txtTitle", "");
    // Row 6 would open the second group. As it is empty, writing ends there and the 7 in row 7 is
    // not saved, whereas an empty value later in a group would only leave a blank field.
    Column(Constant(), 1, {"1", "2", "3", "4", "5", "", "7"});
    Answer(Path("gap.KHY"));
    Hydro().ExportKorva();
    // An empty last field is not padded, so the head is 30 wide without a title and the increment
    // record 20 wide without an increment.
    EXPECT_EQ(Read("gap.KHY"), Rec({{1, "HYD"}}, 30) + Rec({}, 20) +
                                   Rec({{21, "1"}, {31, "2"}, {41, "3"}, {51, "4"}, {61, "5"}}) +
                                   "ENDTABLE\r\n");
    Hydro().SetText("txtTitle", "kept");
    Answer(Path("gap.KHY"));
    Hydro().OpenFile();
    // The head ends just before the title field at column 31, so the box keeps its text. The grid
    // is replaced all the same, which removes the 7, and without an increment every time shown is
    // 0.
    EXPECT_EQ(Hydro().Text("txtTitle"), "kept");
    EXPECT_EQ(Hydro().Text("txtConst"), "");
    EXPECT_EQ(Constant().Text(7, 1), "");
    EXPECT_EQ(Constant().Text(2, 0), " 0");
}

TEST_F(WatershedFiles, HydrographFilesThatFailChangeNothing) {
    SlotOnScreen();
    session.hydrographs.HydrographSlotText[1] = "slot text";
    Constant().SetText(1, 1, "keep");
    Write("rain.KHY", "RAINTABLE X\r\nENDTABLE\r\n");
    Write("short.KHY", "HYD       1\r\n                    1\r\n");
    Write("empty.KHY", "");
    Answer(Path("rain.KHY"));
    Hydro().OpenFile();
    // A file that does not start with a HYD record is passed over without a message. The two files
    // below, one lacking ENDTABLE and one empty, do report an error.
    EXPECT_TRUE(fakes.messages.shown.empty());
    for (const char* file : {"short.KHY", "empty.KHY"}) {
        Answer(Path(file));
        Hydro().OpenFile();
        EXPECT_EQ(Texts().back(), "Open File Error");
    }
    EXPECT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Constant().Text(1, 1), "keep");
    EXPECT_EQ(session.hydrographs.HydrographSlotText[1], "slot text");
    EXPECT_FALSE(session.project.DataChanged);
}

TEST_F(WatershedFiles, WithoutACurrentSlotOnlyExportKorvaWrites) {
    // Slot 0 means that no slot is current. Opening and saving both need one, and their two errors
    // come in that order; the export adds no message and still writes its file.
    session.hydrographs.CurrentHydrographSlot = 0;
    Write("h.KHY", "HYD       1\r\n                    1\r\nENDTABLE\r\n");
    Answer(Path("h.KHY"));
    Hydro().OpenFile();
    Answer(Path("s.KHY"));
    Hydro().SaveFileAs();
    Answer(Path("k.KHY"));
    Hydro().ExportKorva();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Open File Error", "Save File Error"}));
    EXPECT_FALSE(fs::exists(Path("s.KHY")));
    EXPECT_TRUE(fs::exists(Path("k.KHY")));
}

// ---------------------------------------------------------------------------------------------
// The simulator's hydrograph output, the GX-71 file and tab text.

TEST_F(WatershedFiles, RunHydrographsOfferTheOddNumbersAndImportTheChosenOne) {
    SlotOnScreen();
    session.hydrographs.HydrographSlotText[1] = "old";
    Answer(Fixture("run.DHY"));
    Hydro().ImportKorva(Pick(1));
    EXPECT_EQ(listed, (std::vector<std::string>{"PSH Inflow Hydrograph", "SDH Inflow Hydrograph"}));
    // The response holds the hydrograph's own number, not its place in the list: entry 1 is number
    // 3, and entry 0 in the next test is number 1.
    EXPECT_EQ(Hydro().selectResponse, "3");
    EXPECT_EQ(Variable().Text(1, 0), " 0");
    EXPECT_EQ(Variable().Text(2, 0), " .25");
    EXPECT_EQ(Variable().Text(3, 1), "15.0");
    EXPECT_EQ(Variable().Text(4, 0), "");
    EXPECT_EQ(Constant().Text(2, 1), "30.0");
    // The times beside the constant table follow the increment imported down to its last row.
    EXPECT_EQ(Constant().Text(4, 0), NumberText(0.75));
    EXPECT_EQ(Constant().Text(HydrographTableScreen::kRows, 0), NumberText((HydrographTableScreen::kRows - 1) * 0.25));
    // The stored increment is shown without the leading blank of the number text, while the wanted
    // increment keeps it.
    EXPECT_EQ(Hydro().Text("txtConst"), ".25");
    EXPECT_EQ(Hydro().Text("txtDesired"), " .25");
    EXPECT_TRUE(Hydro().Value("optConst"));
    // The import fills the tables but does not store records, so the slot's earlier text is
    // emptied rather than left to disagree with the screen.
    EXPECT_EQ(session.hydrographs.HydrographSlotText[1], "");
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(WatershedFiles, TrailingZeroFlowsLeaveOneZeroRow) {
    SlotOnScreen();
    Answer(Fixture("run.DHY"));
    Hydro().ImportKorva(Pick(0));
    EXPECT_EQ(Hydro().selectResponse, "1");
    EXPECT_EQ(Variable().Text(2, 0), " .5");
    // Row 5 keeps a single zero to close the hydrograph. From row 6 on, both time and discharge
    // are empty.
    EXPECT_EQ(Variable().Text(5, 1), "0.0");
    EXPECT_EQ(Variable().Text(6, 1), "");
    EXPECT_EQ(Variable().Text(6, 0), "");
    EXPECT_EQ(Constant().Text(7, 1), "");
}

TEST_F(WatershedFiles, ClosingTheSelectionWindowImportsNothing) {
    SlotOnScreen();
    Constant().SetText(1, 1, "keep");
    Answer(Fixture("run.DHY"));
    Hydro().ImportKorva(Pick(std::nullopt));
    Answer(Fixture("storms.hyd"));
    Hydro().ImportGX71(Pick(std::nullopt));
    // The window opened once for each import, so it was the missing choice that stopped both and
    // not an error before it.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Constant().Text(1, 1), "keep");
    EXPECT_FALSE(session.project.DataChanged);
}

TEST_F(WatershedFiles, HydrographNumbersAreComparedWhole) {
    SlotOnScreen();
    Answer(Fixture("eleven.DHY"));
    Hydro().ImportKorva(Pick(0));
    // The selection window never opened, so the import failed while looking for hydrographs,
    // before any choice could be made.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Open Korva Hydrograph File Error"}));
}

TEST_F(WatershedFiles, ASingleHydrographNeedsNoChoiceAndOneRecordIsNoIncrement) {
    SlotOnScreen();
    Constant().SetText(1, 1, "keep");
    // An increment is the difference between two times, so a hydrograph with one record cannot
    // supply it and the import fails. With only one hydrograph there is nothing to choose, hence
    // no window.
    Write("one.DHY", "3   1\r\n" + Rec({{1, "4"}, {19, "0.0"}}) + "5        0.0        7.0\r\n");
    Answer(Path("one.DHY"));
    Hydro().ImportKorva(Pick(0));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Open Korva Hydrograph File Error"}));
    EXPECT_EQ(Constant().Text(1, 1), "keep");
}

TEST_F(WatershedFiles, AHydTableInsideAnyFileIsReadAsAHydrographFile) {
    SlotOnScreen();
    // The HYD table follows an unrelated first record, so the import has to find it further down.
    // With an increment of 1, row 2 is at time 1.
    Write("control.kcf", "KORVA     01/01/2005\r\n" +
                             Rec({{1, "HYD"}, {11, "1"}, {31, "From a file"}}) + Rec({{21, "1"}}) +
                             Rec({{21, "4"}, {31, "8"}}) + "ENDTABLE\r\n");
    Answer(Path("control.kcf"));
    Hydro().ImportKorva(Pick(0));
    EXPECT_EQ(Hydro().Text("txtTitle"), "From a file");
    EXPECT_EQ(Constant().Text(2, 1), "8");
    EXPECT_EQ(Constant().Text(2, 0), " 1");
}

TEST_F(WatershedFiles, WithoutACurrentSlotTheRunImportChangesNothing) {
    session.hydrographs.CurrentHydrographSlot = 0;
    Constant().SetText(1, 1, "keep");
    Answer(Fixture("run.DHY"));
    Hydro().ImportKorva(Pick(0));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Open Korva Hydrograph File Error"}));
    EXPECT_EQ(Constant().Text(1, 1), "keep");
}

TEST_F(WatershedFiles, GX71ImportTakesTheEntryTheListShowedWithItsAddedAmount) {
    Answer(Fixture("storms.hyd"));
    Hydro().ImportGX71(Pick(1));
    EXPECT_EQ(listed, (std::vector<std::string>{"1         EAST FORK", "2         WEST FORK"}));
    // Here the response is the zero-based place in the list, unlike the run import, which keeps
    // the hydrograph's number: entry 1 is the one listed as 2.
    EXPECT_EQ(Hydro().selectResponse, "1");
    EXPECT_EQ(Hydro().Text("txtTitle"), "WEST FORK");
    EXPECT_EQ(Hydro().Text("txtConst"), "0.25");
    EXPECT_EQ(Constant().Text(1, 1), "15");
    EXPECT_EQ(Constant().Text(2, 1), "17.5");
    EXPECT_EQ(Constant().Text(3, 1), "25");
    EXPECT_EQ(Constant().Text(4, 1), "8");
    EXPECT_EQ(Constant().Text(5, 1), "");
    EXPECT_EQ(Constant().Text(2, 0), " .25");

    Answer(Fixture("storms.hyd"));
    Hydro().ImportGX71(Pick(0));
    EXPECT_EQ(Hydro().Text("txtTitle"), "EAST FORK");
    EXPECT_EQ(Constant().Text(2, 1), "12.5");
    // The second import is shorter, so row 3, which held "25" from the first, has to be emptied.
    EXPECT_EQ(Constant().Text(3, 1), "");
}

TEST_F(WatershedFiles, GX71ValuesThatAreNoNumbersChangeNothing) {
    // The title and the value 12 before "x4" are both readable, yet none of it may reach the
    // screen: the whole entry has to be parsed before a box is changed.
    Write("bad.hyd", Rec({{1, "INPUT HYDROGRAPH:"}}) + "\r\n" +
                         Rec({{1, "1"}, {11, "BAD"}, {51, "1"}}) + "\r\n" +
                         Rec({{21, "12"}, {31, "x4"}}) + "\r\n");
    Hydro().SetText("txtTitle", "keep");
    Answer(Path("bad.hyd"));
    Hydro().ImportGX71(Pick(0));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Open GX71 Hydrograph File Error"}));
    EXPECT_EQ(Hydro().Text("txtTitle"), "keep");
}

TEST_F(WatershedFiles, TabTextFillsTheVariableTableAndExportsTheTableInUse) {
    std::string bytes;
    // The table ends at row 5000, which takes the line for i = 4999 and so holds 4999 and 9998.
    // The 1000 lines beyond it lead to one message, and the third field of a line is dropped.
    for (int i = 0; i < 6000; ++i)
        bytes += std::to_string(i) + "\t" + std::to_string(i * 2) + "\tignored\r\n";
    Write("big.txt", bytes);
    Answer(Path("big.txt"));
    Hydro().ImportTab();
    EXPECT_TRUE(Hydro().Value("optVariable"));
    EXPECT_EQ(Variable().Text(5000, 0), "4999");
    EXPECT_EQ(Variable().Text(5000, 1), "9998");
    EXPECT_EQ(Texts().size(), 1u);

    ClearGridCells(Variable());
    Column(Variable(), 0, {"0", "1", "2", "3", "4"});
    Column(Variable(), 1, {"5", " 6 ", "7", "", "9"});
    Answer(Path("out.txt"));
    Hydro().ExportTab();
    // The export ends at row 4, whose discharge is empty, so the complete row 5 is not written
    // either. The blanks around the 6 are trimmed.
    EXPECT_EQ(Read("out.txt"), "0\t5\r\n1\t6\r\n2\t7\r\n");
}

// ---------------------------------------------------------------------------------------------
// Time-increment conversion.

TEST_F(WatershedFiles, ConvertingToVariableAndBackReturnsTheDischarges) {
    Hydro().SetText("txtConst", "0.5");
    Column(Constant(), 1, {"0", "12.50", "30", "4"});
    Hydro().Convert();
    EXPECT_TRUE(Hydro().Value("optVariable"));
    EXPECT_EQ(Hydro().Text("txtDesired"), " .5");
    // Times are filled in for the whole table and not just the four discharges: 4999 * 0.5 =
    // 2499.5 in row 5000.
    EXPECT_EQ(Variable().Text(5000, 0), " 2499.5");
    EXPECT_EQ(Hydro().At("cmdConvert").caption, HydrographTableScreen::ConvertToConstantCaption());
    EXPECT_FALSE(Hydro().At("mnuOpen").enabled);
    // Convert picks its direction from the option now selected, so the same call goes back to
    // constant increments. The menu items disabled for the variable table are enabled again.
    Hydro().Convert();
    EXPECT_TRUE(Hydro().Value("optConst"));
    // The discharges and the increment, which the records store, come back as typed values are,
    // without the blank of the number text; the wanted increment and the times above keep it.
    EXPECT_EQ(Constant().Text(2, 1), "12.5");
    EXPECT_EQ(Constant().Text(4, 1), "4");
    EXPECT_EQ(Constant().Text(5, 1), "");
    EXPECT_EQ(Hydro().Text("txtConst"), ".5");
    EXPECT_TRUE(Hydro().At("mnuSaveAs").enabled);
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(WatershedFiles, ConversionInterpolatesExtrapolatesAndCaps) {
    Hydro().Select("optVariable");
    Column(Variable(), 0, {"0", "1", "2"});
    Column(Variable(), 1, {"0", "10", "0"});
    Hydro().SetText("txtDesired", "0.3");
    Hydro().Convert();
    // Row r stands for time (r - 1) * 0.3. Row 2 is on the rising segment, 0.3 * 10 = 3; row 7, at
    // 1.8, is on the falling one, 10 - 0.8 * 10 = 2. Row 8, at 2.1, would be -1 and is raised to
    // 0. The span of 2 takes 6.67 steps, which are rounded up to 7, so there are 8 rows and row 9
    // is empty.
    EXPECT_EQ(Constant().Text(2, 1), "3");
    EXPECT_EQ(Constant().Text(7, 1), "2");
    EXPECT_EQ(Constant().Text(8, 1), "0");  // 2.1 hours, below 0 along the last segment
    EXPECT_EQ(Constant().Text(9, 1), "");

    Hydro().Select("optVariable");
    ClearGridCells(Variable());
    Column(Variable(), 0, {"0", "100"});
    Column(Variable(), 1, {"1", "1"});
    // An increment of 0.01 over 100 would need 10000 steps. The table has 5000 rows, so the
    // increment is widened to 100 / 4999, which makes the last row fall on the last time.
    Hydro().SetText("txtDesired", "0.01");
    Hydro().Convert();
    EXPECT_EQ(Constant().Text(5000, 1), "1");
    // The number text's first ten characters, blank and all, without the blank.
    EXPECT_EQ(Hydro().Text("txtConst"), Trim(NumberText(100.0 / 4999).substr(0, 10)));
    // Times are calculated from the full increment and not from the shortened text in the box, so
    // the error of the shortening does not grow over 4999 steps.
    EXPECT_EQ(Constant().Text(5000, 0), NumberText(4999 * (100.0 / 4999)));

    Hydro().Select("optVariable");
    ClearGridCells(Variable());
    Column(Variable(), 0, {"0", "0.001"});
    Column(Variable(), 1, {"1", "2"});
    // An empty wanted increment does not stop the conversion: one is derived from the times, here
    // .0009 for points 0.001 apart.
    Hydro().SetText("txtDesired", "");
    Hydro().Convert();
    EXPECT_EQ(Hydro().Text("txtConst"), ".0009");
    EXPECT_EQ(Constant().Text(2, 0), " .0009");
}

TEST_F(WatershedFiles, TimesRunningBackwardsConvertNothing) {
    // Both times lie below the first one, 10. With an increment of 1, last minus first plus 1
    // gives -9 and -14, neither of them a usable number of rows.
    for (const char* second : {"0", "-5"}) {
        fakes.messages.shown.clear();
        Hydro().Select("optVariable");
        Constant().SetText(1, 1, "keep");
        ClearGridCells(Variable());
        Column(Variable(), 0, {"10", second});
        Column(Variable(), 1, {"1", "2"});
        Hydro().SetText("txtDesired", "1");
        Hydro().Convert();
        ASSERT_EQ(Texts().size(), 1u) << second;
        EXPECT_EQ(Texts()[0], "Unable to convert coordinates. Check data.");
        EXPECT_EQ(fakes.messages.shown[0].title, "Error Message");
        EXPECT_TRUE(Hydro().Value("optVariable"));
        EXPECT_EQ(Constant().Text(1, 1), "keep");
        // A successful conversion from this option would select the constant table, so the option
        // and the old cell together show that nothing was switched or written.
        EXPECT_TRUE(Hydro().At("mnuOpen").enabled);
    }
    // A count of 0 (times 1 and 0) is refused as well, rather than emptying the table.
    ClearGridCells(Variable());
    Column(Variable(), 0, {"1", "0"});
    Column(Variable(), 1, {"1", "2"});
    Hydro().Convert();
    EXPECT_EQ(Constant().Text(1, 1), "keep");
}

TEST_F(WatershedFiles, ConversionReadsUpToTheFirstIncompleteRow) {
    Hydro().Select("optVariable");
    Column(Variable(), 0, {"0", "1", "2", "3"});
    Column(Variable(), 1, {"4", "4", "", "9"});
    Hydro().SetText("txtDesired", "1");
    Hydro().Convert();
    // Only rows 1 and 2 count, because the third has no discharge. They span times 0 to 1, which
    // gives two rows of 4; the 9 at time 3 plays no part.
    EXPECT_EQ(Constant().Text(2, 1), "4");
    EXPECT_EQ(Constant().Text(3, 1), "");
    // Two equal times: the first one's discharge.
    Hydro().Select("optVariable");
    ClearGridCells(Variable());
    Column(Variable(), 0, {"0", "0", "1"});
    Column(Variable(), 1, {"3", "8", "8"});
    Hydro().Convert();
    EXPECT_EQ(Constant().Text(1, 1), "3");
    // Converting to variable increments with no increment puts every time at 0.
    Hydro().SetText("txtConst", "");
    Hydro().Convert();
    EXPECT_EQ(Hydro().Text("txtDesired"), " 0");
    EXPECT_EQ(Variable().Text(3000, 0), " 0");
}

// ---------------------------------------------------------------------------------------------
// Climatic-index table and lookup.

TEST(ClimaticIndex, TheOutletSeesEveryStationAndOtherElementsTheSmallIndices) {
    // The flag is true for the outlet, which gets all six stations, and false for other elements,
    // which lose the one with index 1.2.
    const std::string bytes = *ReadFileBytes(Fixture("climatic.txt"));
    std::vector<ClimaticIndexRow> all = ParseClimaticIndexTable(bytes, true);
    // The first line is the header even though it looks like a station.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0].station, "Station B");
    EXPECT_EQ(all[2].index, "0.7");
    std::vector<ClimaticIndexRow> small = ParseClimaticIndexTable(bytes, false);
    EXPECT_EQ(small.size(), 5u);
    for (const auto& row : small)
        EXPECT_NE(row.index, "1.2");
}

TEST(ClimaticIndex, ListsFollowRunsOfRowsAndTheFirstIndexWins) {
    ClimaticIndexLookup lookup(
        ParseClimaticIndexTable(*ReadFileBytes(Fixture("climatic.txt")), true));
    // Only neighbouring repeats are merged, so Alpha is listed twice with Beta between. Choosing
    // Alpha still covers both of its runs, which is why the counties One and Two appear twice as
    // well.
    EXPECT_EQ(lookup.States(), (std::vector<std::string>{"Alpha", "Beta", "Alpha"}));
    EXPECT_EQ(lookup.Counties(), (std::vector<std::string>{"One", "Two", "One", "Two"}));
    EXPECT_EQ(lookup.Stations(), (std::vector<std::string>{"Station B", "Station A", "Station B"}));
    // A new lookup starts on the first state, county and station. Station B occurs twice under
    // Alpha and One, and the first match supplies the index.
    EXPECT_EQ(lookup.Result(), "1.2");
    lookup.StationChanged("Station A");
    EXPECT_EQ(lookup.Result(), "0.9");
    // Changing a level selects the first entry of each level below it, so the result is up to date
    // without a further call: Two leads to Station C, and Beta below leads to Three and its
    // station.
    lookup.CountyChanged("Two");
    EXPECT_EQ(lookup.Stations(), (std::vector<std::string>{"Station C", "Station C"}));
    EXPECT_EQ(lookup.Result(), "0.25");
    lookup.StateChanged("Beta");
    EXPECT_EQ(lookup.Counties(), (std::vector<std::string>{"Three"}));
    EXPECT_EQ(lookup.Result(), "0.7");
    // A station that is not in the list gives the not-found text instead of keeping the previous
    // index.
    lookup.StationChanged("Nowhere");
    EXPECT_EQ(lookup.Result(), ClimaticIndexLookup::kNotFound);
}

TEST(ClimaticIndex, TheInstalledExampleTableReads) {
    // The session is built from these services, so they are declared first and outlive it.
    FakeServices fakes;
    Session session(fakes.Get(), KORVA_INSTALL_DIR);
    std::vector<ClimaticIndexRow> rows;
    ASSERT_EQ(LoadClimaticIndexRows(session, rows), ClimaticTableStatus::Ok);
    // Only a lower bound is checked, so rows can be added to the installed table without touching
    // this test.
    EXPECT_GE(rows.size(), 5u);
    Session nowhere(fakes.Get(), "/nonexistent-install");
    EXPECT_EQ(LoadClimaticIndexRows(nowhere, rows), ClimaticTableStatus::Missing);
}

}  // namespace
}  // namespace korva::test
