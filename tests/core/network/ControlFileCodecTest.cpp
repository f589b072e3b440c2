#include <array>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>

#include "app/GlobalDataScreen.h"
#include "core/network/NetworkTestSupport.h"
#include "elements/SaveDispatcher.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

using ControlFileCodec = NetworkTest;

const std::string kCrLf = "\r\n";

std::string Opening(int kind) {
    return std::string(kind <= 2 ? "SAVMOV    101  1    " : "SAVMOV    101  2    ") +
           std::string(50, ' ') + std::to_string(kind);
}
// A blank ID is saved as one blank in column 41.
std::string Closing(int slot, const std::string& id) {
    return "SAVMOV    2    101  " + LeftJustify(std::to_string(slot), 10) + std::string(10, ' ') + id;
}
std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + kCrLf;
    return out;
}

struct FixtureCase {
    const char* file;
    const char* shape;
};

TEST_F(ControlFileCodec, FixturesRebuildTheirNetworkAndSaveBackByteForByte) {
    const FixtureCase cases[] = {
        {"roundtrip/single-structure.KCF", "1:S*<0[]S1"},
        {"roundtrip/root-three-children.KCF", "1:S*<0[2,3,4]S1 2:W<1[]W1 3:W<1[]W2 4:S<1[]S2"},
        {"roundtrip/bifurcation-two-branches.KCF",
         "2:W<3[]W2 3:R<7[2]R3 4:W<5[]W4 5:R<7[4]R5 7:J*<0[3,5]J7"},
        {"roundtrip/bifurcation-three-branches.KCF",
         "1:J*<0[2,3,4]J1 2:W<1[]W2 3:J<1[5]J3 4:W<1[]W4 5:W<3[]W5"},
        {"roundtrip/ten-elements.KCF",
         "1:S*<0[2,8,9]OUT 2:R<1[3]R1 3:J<2[4,5,7]J1 4:W<3[]W1 5:R<3[6]R2 6:W<5[]W2 7:W<3[]W4 "
         "8:W<1[]W3 "
         "9:S<1[10]S2 10:W<9[]W5"},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(OpenFixture(c.file));
        EXPECT_EQ(Shape(session), c.shape);
        EXPECT_EQ(session.network.CurrIndex, session.network.RootIndex);
        EXPECT_EQ(Save(), ReadFixture(c.file));
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A file in the writers' own form is read into the network from the lines its reading found;
// every other file has its lines looked for again. Either way every file of the fixtures reads
// into the network, texts, IDs, messages and remaining text that the lines found anew give.
TEST_F(ControlFileCodec, TheLinesTheReadingFoundGiveTheNetworkTheTextGives) {
    struct Opened {
        bool read = false;
        std::string shape, rest, said;
        std::array<std::string, kMaxElements + 1> texts, ids;
    };
    auto open = [](const std::string& path, bool withFoundLines, bool* linesGiven) {
        FakeServices services;
        Session s(services.Get());
        Opened o;
        std::string text;
        TextLineEnds lineEnds;
        if (!LoadControlFileText(s, path, text, nullptr, &lineEnds)) return o;
        if (linesGiven) *linesGiven = !lineEnds.empty();
        o.read = withFoundLines ? GenerateTopoGraph(s, text, false, {}, lineEnds)
                                : GenerateTopoGraph(s, text, false);
        o.shape = Shape(s);
        o.rest = text;
        o.texts = s.elements.ElementText;
        o.ids = s.elements.ElementID;
        for (const ShownMessage& m : services.messages.shown)
            o.said += m.title + ": " + m.text + "\n";
        return o;
    };
    int given = 0;
    int files = 0;
    for (const char* folder : {"roundtrip", "settle", "convert", "fullwidth", "corpus", "refused"}) {
        for (const auto& entry : std::filesystem::directory_iterator(NetworkFixturePath(folder))) {
            const std::string path = entry.path().string();
            SCOPED_TRACE(path);
            bool linesGiven = false;
            const Opened found = open(path, true, &linesGiven);
            const Opened anew = open(path, false, nullptr);
            ++files;
            given += linesGiven ? 1 : 0;
            EXPECT_EQ(found.read, anew.read);
            EXPECT_EQ(found.shape, anew.shape);
            EXPECT_EQ(found.rest, anew.rest);
            EXPECT_EQ(found.said, anew.said);
            EXPECT_TRUE(found.texts == anew.texts);
            EXPECT_TRUE(found.ids == anew.ids);
        }
    }
    // The writers' own files take the found lines; the converted ones do not.
    EXPECT_GT(given, 0);
    EXPECT_LT(given, files);
}

TEST_F(ControlFileCodec, OlderJunkAndRemovedElementsSaveToTheExpectedFile) {
    const FixtureCase cases[] = {
        {"convert/empty-reach", "1:S*<0[3]S1 3:W<1[]W3"},
        {"convert/older-layout", "1:S*<0[]OLD1"},
        {"convert/pruxo-header", "1:S*<0[]S1"},
        {"convert/blank-and-junk", "1:S*<0[2]S1 2:W<1[]W2"},
        {"convert/lf-only", "1:S*<0[2]S1 2:W<1[]W2"},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(OpenFixture(std::string(c.file) + ".KCF"));
        const std::string saved = Save();
        EXPECT_EQ(Shape(session), c.shape);
        EXPECT_EQ(saved, ReadFixture(std::string(c.file) + ".expected"));
    }
}

TEST_F(ControlFileCodec, AStructureWithOneSubwatershedIsFramedUpstreamFirst) {
    Add(kStructure);
    int w = Add(kSubwatershed, 1);
    ASSERT_EQ(w, 2);
    Fill(1, "DAM1", "STRUCTURE DAM1\r\n");
    Fill(2, "W2", "WSDATA    1A1W21\r\n");
    GenerateFile(session);
    const std::string& text = session.project.ControlFileText;
    const std::string body = text.substr(text.find(kCrLf) + 2);
    EXPECT_EQ(body, Lines({"SAVMOV    0    101", Opening(2), "WSDATA    1A1W21", Closing(2, "W2"),
                           Opening(1), "STRUCTURE DAM1", Closing(1, "DAM1"), "ENDJOB", "ENDRUN"}));
    EXPECT_EQ(Opening(2).size(), 71u);
}

TEST_F(ControlFileCodec, ThreeChildrenGiveTwoJoinsAndTwoSeparators) {
    Add(kStructure);
    for (int i = 0; i < 3; ++i)
        Add(kSubwatershed, 1);
    GenerateFile(session);
    const std::string text = session.project.ControlFileText;
    EXPECT_EQ(text.substr(text.find(kCrLf) + 2),
              Lines({"SAVMOV    0    101", Opening(2), Closing(2, ""), "SAVMOV    0    101",
                     Opening(2), Closing(3, ""), "SAVMOV    0    101", Opening(2), Closing(4, ""),
                     "ADDMOV", "ADDMOV", Opening(1), Closing(1, ""), "ENDJOB", "ENDRUN"}));
}

TEST_F(ControlFileCodec, BifurcationPointsOfSeveralBranchesCloseWithTheIndexedJoin) {
    Add(kBifurcationPoint);
    for (int i = 0; i < 3; ++i)
        Add(kSubwatershed, 1);
    Fill(1, "JUNCTION12", "*         three creeks\r\n");
    GenerateFile(session);
    const std::string indexed =
        "ADDMOV    1                   JUNCTION12" + std::string(30, ' ') + "4";
    const std::string text = session.project.ControlFileText;
    EXPECT_EQ(text.substr(text.find(kCrLf) + 2),
              Lines({"SAVMOV    0    101", Opening(2), Closing(2, ""), "SAVMOV    0    101",
                     Opening(2), Closing(3, ""), "SAVMOV    0    101", Opening(2), Closing(4, ""),
                     "ADDMOV", "*         three creeks", indexed, "ENDJOB", "ENDRUN"}));
    // The indexed join reads back the ten characters it was written with.
    std::string copy = text;
    ASSERT_TRUE(Open(copy));
    EXPECT_EQ(session.elements.ElementID[1], "JUNCTION12");
    EXPECT_EQ(session.network.Node(1).tooltip, "Bifurcation Point: JUNCTION12");
    EXPECT_EQ(session.elements.ElementText[1], "*         three creeks\r\n");
}

TEST_F(ControlFileCodec, AReachWithNothingUpstreamIsRemovedPassByPass) {
    // A reach alone at the outlet: the file holds nothing but the framing of an empty job.
    Add(kReach);
    GenerateFile(session);
    EXPECT_EQ(session.network.NumImages, 0);
    const std::string text = session.project.ControlFileText;
    EXPECT_EQ(text.substr(text.find(kCrLf) + 2), Lines({"SAVMOV    0    101", "ENDJOB", "ENDRUN"}));

    // A structure with a chain of two reaches above it: one reach goes per pass.
    session.network.Clear();
    Add(kStructure);
    int r1 = Add(kReach, 1);
    int r2 = Add(kReach, r1);
    Fill(r1, "R1", "GO,REACH  1    AR1\r\n");
    GenerateFile(session);
    EXPECT_EQ(Shape(session), "1:S*<0[]");
    EXPECT_FALSE(session.network.IsLive(r2));
    EXPECT_EQ(session.network.CurrIndex, 1);
    // The snapshot taken before the last removal brings the lower reach back.
    Undo(session);
    EXPECT_EQ(Shape(session), "1:S*<0[2] 2:R<1[]R1");
}

TEST_F(ControlFileCodec, CollapsingIsNotSavedAndEmptyBlocksAreStillFramed) {
    Add(kStructure);
    int s2 = Add(kStructure, 1);
    int w = Add(kSubwatershed, s2);
    session.network.Select(s2);
    CollapseElements(session);
    GenerateFile(session);
    std::string text = session.project.ControlFileText;
    EXPECT_NE(text.find(Opening(2) + kCrLf + Closing(w, "") + kCrLf + Opening(1) + kCrLf +
                        Closing(s2, "")),
              std::string::npos);
    ASSERT_TRUE(Open(text));
    EXPECT_EQ(Shape(session), "1:S*<0[2] 2:S<1[3] 3:W<2[]");
}

TEST_F(ControlFileCodec, TheUndoSnapshotRemovesNothingAndLeavesTheFileTextAlone) {
    Add(kStructure);
    Add(kReach, 1);
    session.project.ControlFileText = "untouched";
    GenerateFile2(session);
    EXPECT_EQ(session.network.NumImages, 2);
    EXPECT_EQ(session.project.ControlFileText, "untouched");
    EXPECT_NE(session.network.UndoText.find(Opening(3)), std::string::npos);
}

TEST_F(ControlFileCodec, EmptyLinesOfABlockAreNotWritten) {
    Add(kStructure);
    Fill(1, "S1", "STRUCTURE S1\r\n\r\nPOOLDATA  ELEV\r\n");
    const std::string saved = Save();
    EXPECT_NE(saved.find("STRUCTURE S1\r\nPOOLDATA  ELEV\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("\r\n\r\n"), std::string::npos);
}

TEST_F(ControlFileCodec, SavingAfterDeleteAllWritesAnEmptyJob) {
    ASSERT_TRUE(OpenFixture("roundtrip/ten-elements.KCF"));
    DeleteAll(session);
    EXPECT_EQ(session.network.NumImages, 0);
    const std::string saved = Save();
    const std::string body = saved.substr(saved.find(kCrLf) + 2);
    EXPECT_EQ(body, Lines({"SAVMOV    0    101", "ENDJOB", "ENDRUN"}));
    EXPECT_TRUE(session.network.ConnectedPairs().empty());
}

TEST_F(ControlFileCodec, SavingNeverLeavesHalfAFile) {
    ASSERT_TRUE(OpenFixture("roundtrip/single-structure.KCF"));
    std::string error;
    EXPECT_FALSE(SaveControlFile(session, "/proc/no-such-folder/file.KCF", &error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos);
}

struct RunTypeCase {
    const char* columns;  // header columns 71-72
    const char* letter;   // the run type the file is read and saved with
    const char* digit;
    const char* option;
    bool psgx14;
    bool sdhgx14;
    bool message;         // the header names no valid run type
    bool settled;         // the header's run type is not the one a save writes: said at open
};

TEST_F(ControlFileCodec, TheHeaderCompletesTheRunTypeAndSetsTheDesignOptions) {
    const RunTypeCase cases[] = {
        {"D", "B", "3", "optBELMGX14", true, true, false, false},
        // J reads as F8, and a single event saves F as I.
        {"J", "I", "8", "optSINGLE", false, false, false, true},
        {"A", "A", "1", "optBELMGX14", true, false, false, false},
        {"E", "C", "3", "optBELMGX14", true, true, false, false},
        {"H6", "H", "6", "optBELMQ47", false, false, false, false},
        {"L", "A", "1", "optBELMGX14", true, false, true, true},
        {"C2", "C", "2", "optBELMGX14", false, true, false, false},
        {"A3", "B", "3", "optBELMGX14", true, true, false, true},
        {"F1", "A", "1", "optBELMGX14", true, false, false, true},
    };
    for (const RunTypeCase& c : cases) {
        SCOPED_TRACE(c.columns);
        fakes.messages.shown.clear();
        session.job.RunTypeDigit.clear();
        std::string header = "KORVA     01/01/2005WS12345678TITLE" + std::string(25, ' ') +
                             std::string(10, ' ') + c.columns;
        ASSERT_TRUE(Open(header + "\r\n"));
        EXPECT_EQ(session.job.RunTypeLetter, c.letter);
        EXPECT_EQ(session.job.RunTypeDigit, c.digit);
        const GlobalDataScreen& g = session.screens.Get<GlobalDataScreen>();
        EXPECT_TRUE(g.Value(c.option));
        EXPECT_EQ(g.Value("boxPSGX14"), c.psgx14);
        EXPECT_EQ(g.Value("boxSDHGX14"), c.sdhgx14);
        EXPECT_EQ(g.Text("txtWatershedId"), "WS123456");
        EXPECT_EQ(g.Text("txtTitle"), "TITLE");
        ASSERT_EQ(fakes.messages.shown.size(), (c.message ? 1u : 0u) + (c.settled ? 1u : 0u));
        if (c.message) {
            EXPECT_EQ(fakes.messages.shown[0].text,
                      "Invalid KORVA Record...Run Type not specified in columns 71-72.");
            EXPECT_EQ(fakes.messages.shown[0].title, kApplicationTitle);
        }
        if (c.settled) {
            EXPECT_EQ(fakes.messages.shown.back().title, "Run Type");
            EXPECT_NE(fakes.messages.shown.back().text.find(
                          "saved, with the run type \"" + std::string(c.letter) + c.digit + "\""),
                      std::string::npos);
        }
        // What the open settled on is what the save writes.
        GenerateFile(session);
        EXPECT_EQ(session.elements.ElementText[0].substr(70), std::string(c.letter) + c.digit);
    }
    const GlobalDataScreen& g = session.screens.Get<GlobalDataScreen>();
    EXPECT_FALSE(g.At("boxPS").visible);
    EXPECT_TRUE(g.At("boxSDHGX14").visible);
    EXPECT_FALSE(session.project.DataChanged);
}

// A header's run type is its own columns 71-72: what a file opened before gave fills none that
// the header leaves blank or does not reach.
struct OwnRunTypeCase {
    const char* columns;  // header columns 71-72, the record ending with them
    const char* read;     // the run type the file is read and saved with
    bool message;         // the header names no valid run type
    const char* said;     // the run type the header is said to give, or "" when nothing is said
};

TEST_F(ControlFileCodec, AHeaderGivesItsRunTypeFromItsOwnColumnsAlone) {
    const OwnRunTypeCase cases[] = {
        {"A", "A1", false, ""},
        {" 8", "I8", false, "8"},
        {"C ", "C3", false, ""},
        // A digit in the letter's column names no run type: said, and read as the message's own.
        {"1", "A1", true, "1"},
        // No run type at all: the file opens with none, as a new file does, and keeps none.
        {"", "", true, ""},
    };
    const std::string title = "KORVA     01/01/2005WS1       TITLE" + std::string(25, ' ') + std::string(10, ' ');
    for (const OwnRunTypeCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.columns + "\"");
        // A file of another run type open first.
        ASSERT_TRUE(Open(title + "H6\r\n"));
        ASSERT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, "H6");
        fakes.messages.shown.clear();
        ASSERT_TRUE(Open(title + c.columns + "\r\n"));
        EXPECT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, c.read);
        ASSERT_EQ(fakes.messages.shown.size(), (c.message ? 1u : 0u) + (*c.said ? 1u : 0u));
        if (c.message) {
            EXPECT_EQ(fakes.messages.shown[0].text, "Invalid KORVA Record...Run Type not specified in columns 71-72.");
        }
        if (*c.said) {
            EXPECT_EQ(fakes.messages.shown.back().text,
                      std::string("The header record gives the run type \"") + c.said +
                          "\", which its design option does not: the file is read, and will be saved, with the "
                          "run type \"" + c.read + "\".");
        }
        GenerateFile(session);
        EXPECT_EQ(session.elements.ElementText[0], title.substr(0, 70) + c.read);
    }
    // The file without a run type opens with the GX-14 option and neither of its boxes, as a
    // new file begins: saved again it still has none, byte for byte.
    const GlobalDataScreen& g = session.screens.Get<GlobalDataScreen>();
    EXPECT_TRUE(g.Value("optBELMGX14"));
    EXPECT_FALSE(g.Value("boxPSGX14"));
    EXPECT_FALSE(g.Value("boxSDHGX14"));
    EXPECT_TRUE(g.At("boxPSGX14").visible);
    const std::string saved = Save();
    EXPECT_EQ(saved.substr(0, saved.find(kCrLf)), title.substr(0, 70));
    ASSERT_TRUE(Open(saved));
    EXPECT_EQ(Save(), saved);
}

TEST_F(ControlFileCodec, KindsAndNamesComeFromTheBlockWhenTheFramingLacksThem) {
    const std::string text = Lines({"KORVA     01/01/2005",
                                    "SAVMOV    0    101",
                                    "SAVMOV    101  1",
                                    "WSDATA    1A1W7",
                                    "SAVMOV    2    101  3         STR",
                                    "SAVMOV    0    101",
                                    "SAVMOV    101  1",
                                    "WSDATA    1A101",
                                    "STRUCTURE POND4",
                                    "SAVMOV    2    101  4",
                                    "SAVMOV    0    101",
                                    "SAVMOV    101  1",
                                    "/*/ RCH reach kept",
                                    "/*/ XYZ dropped",
                                    "SAVMOV    2    101  5         STR" + std::string(7, ' '),
                                    "ADDMOV",
                                    "ADDMOV",
                                    "SAVMOV    101  1",
                                    "STRUCTURE OUTLET",
                                    "SAVMOV    2    101  1                   OUT1      tail",
                                    "ENDJOB",
                                    "ENDRUN"});
    ASSERT_TRUE(Open(text));
    // Blanks at the end of an ID are not kept.
    EXPECT_EQ(Shape(session), "1:S*<0[3,4,5]OUT1 3:W<1[]W7 4:S<1[]POND4 5:R<1[]");
    EXPECT_EQ(session.network.Node(3).tooltip, "Subwatershed: W7");
    EXPECT_EQ(session.elements.ElementText[5], "/*/ RCH reach kept\r\n");
    // ENDJOB and ENDRUN belong to no element.
    EXPECT_EQ(session.elements.ElementText[1], "STRUCTURE OUTLET\r\n");
}

// The records that name a block decide its kind wherever a "/*/" line stands in it; the mark
// names only a block they leave unnamed. Each block is the outlet, opened with the kind in
// column 71 and closed without an ID.
TEST_F(ControlFileCodec, AKindMarkNamesOnlyABlockThatItsRecordsLeaveUnnamed) {
    struct Case {
        const char* opened;  // column 71 of the opening record
        std::vector<std::string> block;
        const char* shape;
    };
    const Case cases[] = {
        // A subwatershed stays one, however its mark is placed.
        {"2", {"WSDATA    1A1W31", "/*/ RCH"}, "1:W*<0[]W3"},
        {"2", {"/*/ RCH", "WSDATA    1A1W31"}, "1:W*<0[]W3"},
        {"", {"/*/ STR", "WSDATA    1A1W31"}, "1:W*<0[]W3"},
        // A structure stays one: by its STRUCTURE record, or by the drainage area of a block
        // opened as a structure's.
        {"2", {"STRUCTURE S9", "/*/ WSD"}, "1:S*<0[]S9"},
        {"1", {"WSDATA    1A101", "/*/ RCH"}, "1:S*<0[]"},
        {"4", {"/*/ RCH", "GO,REACH  1    AR1", "/*/ WSD"}, "1:R*<0[]R1"},
        // A block that no record names takes the kind its mark names.
        {"2", {"*         only a comment", "/*/ STR"}, "1:S*<0[]"},
        {"", {"/*/ WSD"}, "1:W*<0[]"},
    };
    for (const Case& c : cases) {
        std::string text = Lines({"KORVA     01/01/2005", "SAVMOV    0    101",
                                  "SAVMOV    101  1    " + std::string(50, ' ') + c.opened});
        for (const std::string& line : c.block)
            text += line + kCrLf;
        text += Lines({"SAVMOV    2    101  1                   ", "ENDJOB", "ENDRUN"});
        SCOPED_TRACE(text);
        ASSERT_TRUE(Open(text));
        EXPECT_EQ(Shape(session), c.shape);
        // Saved, the element comes back the same (a reach outlet with nothing upstream is
        // removed by every save).
        if (session.network.KindOf(1) == kReach) continue;
        ASSERT_TRUE(Open(Save()));
        EXPECT_EQ(Shape(session), c.shape);
    }
}

// A file reads the same whatever ends its lines: CR LF, LF, a lone CR as older editors wrote
// it, or a mixture of them; its save has CR LF.
TEST_F(ControlFileCodec, EveryLineEndReadsTheSame) {
    const std::string crLf = ReadFixture("roundtrip/ten-elements.KCF");
    const std::string older = Lines({"KORVA     01/01/2005", "STRUCTURE OLD1", "ENDJOB", "ENDRUN"});
    auto ended = [](const std::string& text, std::vector<std::string> ends) {
        std::string out;
        std::size_t n = 0;
        LineCursor cursor(text);
        while (!cursor.AtEnd())
            out += std::string(cursor.Pop()) + ends[n++ % ends.size()];
        return out;
    };
    const std::string path = scratch.File("ends.KCF");
    for (const std::vector<std::string>& ends :
         {std::vector<std::string>{"\n"}, {"\r"}, {"\r", "\n", "\r\n"}, {"\r\n", "\r"}}) {
        std::string shown;
        for (const std::string& end : ends) shown += end == "\r" ? "CR " : end == "\n" ? "LF " : "CR LF ";
        SCOPED_TRACE(shown);
        ASSERT_TRUE(WriteFileAtomic(path, ended(crLf, ends)));
        std::string error;
        ASSERT_TRUE(LoadControlFileText(session, path, &error)) << error;
        EXPECT_EQ(session.project.ControlFileText, crLf);
        ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
        EXPECT_EQ(Save(), crLf);
        // A file of the older layout is wrapped as one element all the same.
        ASSERT_TRUE(WriteFileAtomic(path, ended(older, ends)));
        ASSERT_TRUE(LoadControlFileText(session, path, &error)) << error;
        EXPECT_NE(session.project.ControlFileText.find("SAVMOV    101  1\r\nSTRUCTURE OLD1\r\n"), std::string::npos);
    }
}

TEST_F(ControlFileCodec, ABlankLineEndsTheTextAndTheRestStaysWithTheCaller) {
    // A chain: the first three elements closed form a network of their own.
    Add(kStructure);
    Add(kSubwatershed, Add(kReach, Add(kStructure, 1)));
    GenerateFile(session);
    std::string text = session.project.ControlFileText;
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i)
        at = text.find("SAVMOV    2    101", at) + 1;
    at = text.find(kCrLf, at) + 2;
    const std::string rest = text.substr(at);
    text = text.substr(0, at) + kCrLf + rest;
    ASSERT_TRUE(GenerateTopoGraph(session, text, false));
    EXPECT_EQ(Shape(session), "2:S*<0[3] 3:R<2[4] 4:W<3[]");
    EXPECT_EQ(text, rest);
}

TEST_F(ControlFileCodec, TheSameTextTwiceGivesTheSameNetwork) {
    const std::string file = ReadFixture("roundtrip/ten-elements.KCF");
    ASSERT_TRUE(Open(file));
    const std::string first = Shape(session);
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(Shape(session), first);
}

struct Refusal {
    const char* closing;
    const char* says;
};

TEST_F(ControlFileCodec, AFileWithABadSlotIsRefusedAndTheOpenNetworkKept) {
    ASSERT_TRUE(OpenFixture("roundtrip/ten-elements.KCF"));
    const std::string before = Shape(session);
    const std::string header = session.elements.ElementText[0];
    const std::string text4 = session.elements.ElementText[4];
    const Refusal cases[] = {
        {"SAVMOV    2    101  X7", "\"X7\"; a slot must be a number from 1 to 100"},
        {"SAVMOV    2    101  101", "\"101\"; a slot must be a number from 1 to 100"},
        {"SAVMOV    2    101  0", "\"0\"; a slot must be a number from 1 to 100"},
        {"SAVMOV    2    101  2", "slot 2, which an earlier element of the file already holds"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.closing);
        fakes.messages.shown.clear();
        std::string text = Lines({"KORVA     01/01/2005OTHER", "SAVMOV    0    101", Opening(2),
                                  Closing(2, "A"), "SAVMOV    0    101", Opening(2), c.closing,
                                  "ADDMOV", Opening(1), Closing(3, "B")});
        EXPECT_FALSE(Open(text));
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].title, "Control File Error");
        EXPECT_NE(fakes.messages.shown[0].text.find(c.says), std::string::npos)
            << fakes.messages.shown[0].text;
        EXPECT_EQ(Shape(session), before);
        EXPECT_EQ(session.elements.ElementText[0], header);
        EXPECT_EQ(session.elements.ElementText[4], text4);
        EXPECT_EQ(session.screens.Get<GlobalDataScreen>().Text("txtWatershedId"), "TENEL");
    }

    // Elements that the framing leaves unconnected to the outlet would be lost by a save.
    fakes.messages.shown.clear();
    EXPECT_FALSE(Open(Lines({"KORVA     01/01/2005", "SAVMOV    0    101", Opening(2),
                             Closing(2, "A"), "SAVMOV    0    101", Opening(2), Closing(3, "B")})));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("1 element (slot 2) is not connected"),
              std::string::npos);

    // An opening record with a kind that no element has.
    fakes.messages.shown.clear();
    EXPECT_FALSE(
        Open(Lines({"KORVA     01/01/2005", "SAVMOV    0    101",
                    "SAVMOV    101  1    " + std::string(50, ' ') + "9", Closing(2, "A")})));
    EXPECT_EQ(Shape(session), before);
}

TEST_F(ControlFileCodec, OpeningClearsTheUndoSnapshotButUndoAndPasteKeepIt) {
    Add(kStructure);
    Add(kSubwatershed, 1);
    ASSERT_FALSE(session.network.UndoText.empty());
    std::string snapshot = session.network.UndoText;
    Undo(session);
    EXPECT_EQ(session.network.UndoText, snapshot);
    ASSERT_TRUE(OpenFixture("roundtrip/single-structure.KCF"));
    EXPECT_TRUE(session.network.UndoText.empty());
    Undo(session);
    EXPECT_EQ(Shape(session), "1:S*<0[]S1");
}

TEST_F(ControlFileCodec, ReadingDropsLinesBeforeTheHeaderAndBlankLines) {
    std::string error;
    ASSERT_TRUE(
        LoadControlFileText(session, NetworkFixturePath("convert/blank-and-junk.KCF"), &error))
        << error;
    const std::string& text = session.project.ControlFileText;
    EXPECT_EQ(text.substr(0, 5), "KORVA");
    EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(text.find("\r\n     \r\n"), std::string::npos);
    // Table rows keep their leading blanks.
    EXPECT_NE(text.find("\r\n                    1000.0"), std::string::npos);
    EXPECT_EQ(fakes.progress.Value(), 2);
    EXPECT_EQ(fakes.progress.Maximum(), 2);
}

TEST_F(ControlFileCodec, AnOlderFileIsWrappedAsOneElement) {
    const std::string path = scratch.File("older.KCF");
    ASSERT_TRUE(WriteFileAtomic(path, Lines({"KORVA     01/01/2005", "STRUCTURE OLD1",
                                             "RECORD    1", "RECORD    2", "ENDJOB", "ENDRUN"})));
    ASSERT_TRUE(LoadControlFileText(session, path));
    EXPECT_EQ(session.project.ControlFileText,
              Lines({"KORVA     01/01/2005", "SAVMOV    0    101", "SAVMOV    101  1",
                     "STRUCTURE OLD1", "RECORD    1", "RECORD    2",
                     "SAVMOV    2    101  1         STR", "ENDJOB", "ENDRUN"}));

    // Without ENDJOB (or a header) the file is no control file at all.
    ASSERT_TRUE(WriteFileAtomic(path, Lines({"KORVA     01/01/2005", "STRUCTURE OLD1"})));
    std::string error;
    EXPECT_FALSE(LoadControlFileText(session, path, &error));
    EXPECT_NE(error.find("is not a KORVA control file"), std::string::npos);
    EXPECT_TRUE(session.project.ControlFileText.empty());
}

// ---- random networks -------------------------------------------------------------------

std::string WithoutMarks(std::string shape) {
    shape.erase(std::remove(shape.begin(), shape.end(), '*'), shape.end());
    for (char& c : shape)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return shape;
}

TEST_F(ControlFileCodec, RandomNetworksComeBackAsTheSameTreeAndTheSameBytes) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto pick = [&rng](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(rng);
        };
        Session first(fakes.Get());
        ElementTree& t = first.network;
        const int size = pick(1, 100);
        t.Select(1);
        AddElement(first, pick(1, 4));
        while (t.NumImages < size) {
            std::vector<int> live;
            for (int s = 1; s <= kMaxElements; ++s)
                if (t.IsLive(s)) live.push_back(s);
            t.Select(live[static_cast<std::size_t>(pick(0, static_cast<int>(live.size()) - 1))]);
            t.AddUpstream = pick(0, 3) != 0;
            AddElement(first, pick(1, 4));
        }
        for (int s = 1; s <= kMaxElements; ++s) {
            if (!t.IsLive(s)) continue;
            const std::string id = "E" + std::to_string(pick(0, 9999));
            first.elements.ElementID[static_cast<std::size_t>(s)] = id;
            // Table rows only in structures: the screens of the other kinds would not keep
            // rows of no table, and the file would be refused.
            const bool structure = BaseKind(t.Node(s).kind) == kStructure;
            std::string text;
            for (int r = pick(0, 4); r > 0; --r) {
                text += r % 2 || !structure
                            ? "*         note " + std::to_string(pick(0, 999)) + "\r\n"
                            : std::string(20, ' ') + std::to_string(pick(0, 99)) + ".5\r\n";
            }
            first.elements.ElementText[static_cast<std::size_t>(s)] = text;
            // Each element in the form its writer gives it, as an open leaves it.
            StoreElementUnchanged(first, s);
        }
        // Some branches are folded; folding is not saved.
        for (int i = pick(0, 3); i > 0; --i) {
            t.Select(pick(1, kMaxElements));
            CollapseElements(first);
        }

        GenerateFile(first);
        const std::string text1 = first.project.ControlFileText;
        Session second(fakes.Get());
        std::string copy = text1;
        ASSERT_TRUE(GenerateTopoGraph(second, copy, false));
        EXPECT_EQ(WithoutMarks(Shape(second)), WithoutMarks(Shape(first)));
        // The open lays the tree out in one pass; the tree's own element-by-element layout
        // must find nothing to change.
        ElementTree relaid = second.network;
        for (int s = 1; s <= kMaxElements; ++s) {
            if (relaid.IsLive(s)) {
                ASSERT_TRUE(relaid.ComputeBreadths(s));
            }
        }
        relaid.ComputeOffsets(relaid.RootIndex);
        for (int s = 1; s <= kMaxElements; ++s) {
            if (!relaid.IsLive(s)) continue;
            SCOPED_TRACE(s);
            const ElementNode& read = second.network.Node(s);
            const ElementNode& own = relaid.Node(s);
            EXPECT_EQ(read.breadth, own.breadth);
            EXPECT_EQ(read.offset, own.offset);
            EXPECT_EQ(read.left, own.left);
            EXPECT_EQ(read.top, own.top);
        }
        for (int s = 1; s <= kMaxElements; ++s) {
            if (!first.network.IsLive(s)) continue;
            EXPECT_EQ(second.elements.ElementText[static_cast<std::size_t>(s)],
                      first.elements.ElementText[static_cast<std::size_t>(s)]);
        }
        GenerateFile(second);
        EXPECT_EQ(second.project.ControlFileText, text1);
    }
}

}  // namespace
}  // namespace korva::test
