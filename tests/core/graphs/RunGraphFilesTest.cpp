// The names of a run's files and the small readers of the control file and summary values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/graphs/GraphFixtures.h"
#include "graphs/RunGraphFiles.h"

namespace korva::test {
namespace {

using namespace graphs;

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line reads it. Binary mode keeps each \n as one byte on every platform.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(RunGraphFilesTest, FilesAreNamedFromTheControlFileWhateverTheCaseOfItsExtension) {
    ScratchDir scratch;
    // A folder whose name ends like a control file does not disturb the naming.
    const std::filesystem::path folder = scratch.Path() / "dams.kcf";
    std::filesystem::create_directories(folder);
    Write(folder / "RUN1.Kcf", "x\n");
    Write(folder / "RUN1.DIS", "x\n");
    const std::string control = (folder / "RUN1.Kcf").string();
    EXPECT_EQ(RunFilePath(control, "dis"), (folder / "RUN1.DIS").string());
    // No file with this extension exists in any case, so the name is built with the extension as
    // it was passed in.
    EXPECT_EQ(RunFilePath(control, "dhy"), (folder / "RUN1.dhy").string());
    EXPECT_TRUE(ReadRunFile(control, "dis").has_value());
    EXPECT_FALSE(ReadRunFile(control, "dhy").has_value());
    // An empty first argument gives the path made of folder, name and .kcf; a control file that is
    // given comes back unchanged, as the next line checks.
    EXPECT_EQ(GraphControlFile("", "/p/proj", "plan"), "/p/proj/plan.kcf");
    EXPECT_EQ(GraphControlFile(control, "/p/proj", "plan"), control);
}

TEST(RunGraphFilesTest, TheMaterialFileIsDg1ElseDg2) {
    ScratchDir scratch;
    Write(scratch.Path() / "r.kcf", "x\n");
    Write(scratch.Path() / "r.dg2", "second\n");
    const std::string control = scratch.File("r.kcf");
    // This must run before r.dg1 is written: it shows the second choice being taken. Afterwards
    // both files exist and r.dg1 wins.
    EXPECT_EQ(LoadRunGraphFiles(control).geology->Path(), scratch.File("r.dg2"));
    Write(scratch.Path() / "r.dg1", "first\n");
    EXPECT_EQ(LoadRunGraphFiles(control).geology->Path(), scratch.File("r.dg1"));
    EXPECT_FALSE(LoadRunGraphFiles(control).ratings.has_value());
}

TEST(RunGraphFilesTest, RunTypeIsColumn71OfTheHeader) {
    // A header of 70 characters has no column 71 and gives an empty letter, while a missing file
    // gives no value at all.
    EXPECT_EQ(ReadRunTypeLetter(LinesOf(std::string(70, 'K'))), "");
    EXPECT_EQ(ReadRunTypeLetter(LinesOf(std::string(70, 'K') + "H2")), "H");
    EXPECT_EQ(ReadRunTypeLetter(std::nullopt), std::nullopt);
    EXPECT_EQ(ReadRunTypeLetter(LoadRunGraphFiles(StandInControlFile()).control), "B");
}

TEST(RunGraphFilesTest, SummaryTextsAreLines30And32) {
    std::string text;
    // Every line but the 30th holds its own number, so a reader off by one would return 29 or 31
    // instead of the crest.
    for (int i = 1; i <= 31; ++i) text += (i == 30 ? " 1022.00 " : std::to_string(i)) + "\n";
    SummaryTexts texts = ReadSummaryTexts(LinesOf(text));
    EXPECT_EQ(texts.auxCrest, "1022.00");
    EXPECT_EQ(texts.auxBottomWidth, std::nullopt);  // a file of 31 lines gives the crest only
    texts = ReadSummaryTexts(LoadRunGraphFiles(StandInControlFile()).summary);
    EXPECT_EQ(texts.auxCrest, "1022.00");
    EXPECT_EQ(texts.auxBottomWidth, "60.0");
}

TEST(RunGraphFilesTest, TopsoilDepthOfTheStructureWrittenLast) {
    struct Case {
        const char* name;
        std::string text;
        std::string depth;
    };
    // Exactly 30 columns long, so text appended to it starts in column 31, where an exit record
    // holds its depth. An ASSPRFL record holds it from column 21.
    const std::string exit = "ASEXIT    41        N         ";
    const Case cases[] = {
        {"exit template", exit + "1.5\n", "1.5"},
        {"surface profile", "ASSPRFL   41        2.0\n", "2.0"},
        {"a later record with blanks empties it", "ASSPRFL   41        2.0\n" + exit + "          X\n", ""},
        {"an exit record of 30 columns is passed over", "ASSPRFL   41        2.0\n" + exit + "\n", "2.0"},
        {"a new structure starts afresh", exit + "1.5\nSTRUCTURE S2\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadTopsoilDepth(LinesOf(c.text)), c.depth) << c.name;
    EXPECT_EQ(ReadTopsoilDepth(std::nullopt), std::nullopt);
    EXPECT_EQ(ReadTopsoilDepth(LoadRunGraphFiles(StandInControlFile()).control), "1.5");
}

TEST(RunGraphFilesTest, BarrierStationOfTheFirstCoordinateRecord) {
    const std::string head = "ESCOORD    1        CLAY      ";
    auto read = [](const std::string& text) { return ReadBarrierStation(LinesOf(text)); };
    // Both records carry a number from column 41 on; 160 rather than 200 shows that the first one
    // decides.
    auto given = read(head + "          160\nASCOORD    2        SAND                200\n");
    ASSERT_TRUE(given);
    EXPECT_TRUE(given->given);
    EXPECT_EQ(given->station, 160);
    EXPECT_FALSE(read(head + "\n")->given);  // a blank field: no barrier
    EXPECT_EQ(read(head + "          1x0\n"), std::nullopt);  // not a number: nothing changes
    // Without a coordinate record the result is empty, as for an unreadable number; only a blank
    // field gives a result whose flag is false.
    EXPECT_EQ(read("STRUCTURE S1\n"), std::nullopt);
}

}  // namespace
}  // namespace korva::test
