/*
 * Runs the built checker as a separate process in a scratch directory and judges it from outside:
 * by its exit code, its console text and the message file it writes. RunVetra sends the console
 * output to console.txt and Console reads it back; each run overwrites that file, so it must be
 * read before the next run. Expected message files come from the test data directory and are
 * compared byte for byte. The commands rely on a POSIX shell and its wait status.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/Sanitizers.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the CR LF pairs, which the comparisons depend on. A file that cannot be opened
// yields an empty string, the same as an empty file, so a test that must tell them apart also
// needs fs::exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces what the file held and writes line ends as given. The stream closes on return, so a
// program started afterwards sees the whole text.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

// A scratch working directory for one run of the program.
class VetraProgramTest : public ::testing::Test {
  protected:
    // Runs Vetra in the scratch directory with its input closed; returns the exit code.
    int RunVetra(const std::string& arguments) {
        // The quotes keep spaces in the two paths together, while the arguments stay unquoted so
        // that the shell splits them into words. The redirections belong to the program and not to
        // cd, so console.txt lands in the scratch directory. With /dev/null as input, a prompt for
        // <Enter> meets the end of input at once instead of hanging the test.
        const std::string command = "cd '" + dir_.string() + "' && '" + VETRA_EXE + "' " +
                                    arguments + " < /dev/null > console.txt 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code itself. An abnormal end becomes -1,
        // which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Console() { return ReadFile(dir_ / "console.txt"); }

    // Must stay above dir_: members are initialized in order of declaration, and dir_ takes its
    // path from this one. GoogleTest makes a new fixture for each test, so tests do not see each
    // other's files.
    korva::test::ScratchDir scratch_;
    fs::path dir_ = scratch_.Path();
};

TEST_F(VetraProgramTest, WholeControlFilesGiveTheirMessageFiles) {
    const fs::path data = fs::path(KORVA_TEST_DATA_DIR) / "checker";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().extension() != ".KCF") continue;
        const std::string name = entry.path().stem().string();
        // The program writes its message file into the working directory, so running on a copy
        // leaves the expected .ERR files untouched.
        fs::copy_file(entry.path(), dir_ / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
        EXPECT_EQ(RunVetra(entry.path().filename().string()), 0) << name;
        EXPECT_EQ(ReadFile(dir_ / (name + ".ERR")), ReadFile(data / (name + ".ERR"))) << name;
        EXPECT_EQ(Console(), "") << name;
        ++checked;
    }
    // Without this count the test would pass on a directory where the loop finds no .KCF file.
    EXPECT_GE(checked, 8);
    // Messages are kept in memory: no scratch file is left behind.
    EXPECT_FALSE(fs::exists(dir_ / "Temp"));
}

TEST_F(VetraProgramTest, TheExampleProjectChecksWithoutAMessage) {
    fs::copy_file(fs::path(KORVA_INSTALL_DIR) / "Example" / "Example.KCF", dir_ / "Example.KCF");
    EXPECT_EQ(RunVetra("Example.KCF"), 0);
    // A run without messages still writes one line, a zero right-aligned in five columns.
    EXPECT_EQ(ReadFile(dir_ / "Example.ERR"), "    0\r\n");
    EXPECT_EQ(Console(), "");
}

TEST_F(VetraProgramTest, LineFeedOnlyFilesReadLikeCrLfFiles) {
    const fs::path data = fs::path(KORVA_TEST_DATA_DIR) / "checker";
    std::string text = ReadFile(data / "faults.KCF");
    std::string lf;
    for (char c : text) {
        if (c != '\r') lf += c;
    }
    // The lower-case extension is part of the test: the message file is still faults.ERR, and its
    // line ends stay CR LF whatever the input had.
    WriteFile(dir_ / "faults.kcf", lf);
    EXPECT_EQ(RunVetra("faults.kcf"), 0);
    EXPECT_EQ(ReadFile(dir_ / "faults.ERR"), ReadFile(data / "faults.ERR"));
}

TEST_F(VetraProgramTest, AnUnknownControlWordStopsWithAnEmptyMessageFile) {
    WriteFile(dir_ / "bad.KCF",
              "KORVA     01/01/2005TEST                                                B3\r\n"
              "SAVMOV    0    101\r\n"
              "NOSUCHWORD 12\r\n"
              "ENDRUN\r\n");
    // A file of this name belongs to the user here and must survive the run.
    WriteFile(dir_ / "Temp", "the user's own file");
    EXPECT_EQ(RunVetra("bad.KCF"), 0);
    // The record is echoed at its full width of 80 columns: 13 characters and 67 blanks.
    EXPECT_EQ(Console(), "Invalid Control Word\nNOSUCHWORD 12" + std::string(67, ' ') +
                             "\nPress <ENTER> to exit.\n");
    // ASSERT stops the test here, since fs::file_size throws for a missing file. Zero bytes also
    // differ from a run without messages, which writes a count line.
    ASSERT_TRUE(fs::exists(dir_ / "bad.ERR"));
    EXPECT_EQ(fs::file_size(dir_ / "bad.ERR"), 0u);
    EXPECT_EQ(ReadFile(dir_ / "Temp"), "the user's own file");
}

TEST_F(VetraProgramTest, CommandLineStops) {
    EXPECT_EQ(RunVetra(""), 0);
    EXPECT_EQ(Console(), "A File Name must be supplied.\n");
    EXPECT_EQ(RunVetra("missing.KCF"), 0);
    EXPECT_EQ(Console(), "File does not exist -- Exiting Program\n");
    EXPECT_FALSE(fs::exists(dir_ / "missing.ERR"));
    // A folder with a fitting name gets the same answer as a missing file.
    fs::create_directory(dir_ / "folder.KCF");
    EXPECT_EQ(RunVetra("folder.KCF"), 0);
    EXPECT_EQ(Console(), "File does not exist -- Exiting Program\n");
    EXPECT_FALSE(fs::exists(dir_ / "folder.ERR"));
}

TEST_F(VetraProgramTest, AControlFileLargerThanTheMemoryAllowedStopsAsOneThatCannotBeRead) {
    if (korva::test::kAddressSanitized)
        GTEST_SKIP() << "AddressSanitizer cannot map its shadow memory under the address-space limit";
    WriteFile(dir_ / "big.KCF", "KORVA");
    fs::resize_file(dir_ / "big.KCF", std::uintmax_t{1} << 32);  // 4 GB with no room taken on the disk
    // ulimit counts in kilobytes, so 262144 allows 256 MB against a file of 4 GB. The limit holds
    // for this shell and the program it starts, not for the test process.
    const std::string command = "cd '" + dir_.string() + "' && ulimit -v 262144 && '" + VETRA_EXE +
                                "' big.KCF < /dev/null > console.txt 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Console(), "File does not exist -- Exiting Program\n");
    EXPECT_FALSE(fs::exists(dir_ / "big.ERR"));
}

TEST_F(VetraProgramTest, AControlFileWithoutASizeIsReadToItsEnd) {
    // A pipe gives no size: its bytes are read as they come, however many reads they take.
    const fs::path data = fs::path(KORVA_TEST_DATA_DIR) / "checker";
    // Input comes from the pipe, so RunVetra with its /dev/null does not fit here. The shell
    // returns the status of the last command in a pipeline, which is the checker's and not that of
    // cat.
    const std::string command = "cd '" + dir_.string() + "' && cat '" +
                                (data / "aux_spillway_faults.KCF").string() + "' | '" + VETRA_EXE +
                                "' /dev/stdin piped.ERR > console.txt 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(dir_ / "piped.ERR"), ReadFile(data / "aux_spillway_faults.ERR"));
}

TEST_F(VetraProgramTest, TheSecondArgumentNamesTheMessageFile) {
    fs::copy_file(fs::path(KORVA_TEST_DATA_DIR) / "checker" / "reach.KCF", dir_ / "reach.KCF");
    EXPECT_EQ(RunVetra("reach.KCF out.txt"), 0);
    EXPECT_TRUE(fs::exists(dir_ / "out.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "reach.ERR"));
    EXPECT_EQ(ReadFile(dir_ / "out.txt").substr(0, 7), "    1\r\n");
}

TEST_F(VetraProgramTest, AnOlderLongerMessageFileIsReplacedWhole) {
    const fs::path data = fs::path(KORVA_TEST_DATA_DIR) / "checker";
    fs::copy_file(data / "reach.KCF", dir_ / "reach.KCF");
    // At 5002 bytes, the old text would leave a tail of x behind the new messages if the file were
    // overwritten without being cut first.
    WriteFile(dir_ / "reach.ERR", std::string(5000, 'x') + "\r\n");
    EXPECT_EQ(RunVetra("reach.KCF"), 0);
    EXPECT_EQ(ReadFile(dir_ / "reach.ERR"), ReadFile(data / "reach.ERR"));
}

TEST_F(VetraProgramTest, AGoRecordErrorWaitsOnlyForAnOpenConsole) {
    WriteFile(dir_ / "nogo.KCF",
              "KORVA     01/01/2005TEST                                                B3\r\n"
              "SAVMOV    0    101\r\n"
              "SAVMOV    101  1                                                      1\r\n"
              "CROWN     1\r\n"
              "SAVMOV    2    101  1                   D1\r\n"
              "ENDJOB\r\nENDRUN\r\n");
    // No job here has a GO record. Unlike the stop at an unknown control word, this one keeps the
    // messages posted so far.
    EXPECT_EQ(RunVetra("nogo.KCF"), 0);
    EXPECT_EQ(Console(), " GO record error.\n<Enter> to exit program\n");
    // 3177 (no WSDATA) was posted first, so the message file holds it.
    EXPECT_EQ(ReadFile(dir_ / "nogo.ERR").substr(0, 7), "    1\r\n");
}

TEST_F(VetraProgramTest, AMessageFileThatCannotBeWrittenIsNamedWithItsReason) {
    fs::copy_file(fs::path(KORVA_TEST_DATA_DIR) / "checker" / "reach.KCF", dir_ / "reach.KCF");
    // A folder in the message file's place, and a message file in a folder that is not there.
    fs::create_directory(dir_ / "reach.ERR");
    // Failing to write the messages ends with exit code 1, whereas a missing input file ends with
    // 0.
    EXPECT_EQ(RunVetra("reach.KCF"), 1);
    EXPECT_EQ(Console(), "Cannot write the message file reach.ERR: it is a folder\n");
    EXPECT_EQ(RunVetra("reach.KCF missing/out.ERR"), 1);
    EXPECT_EQ(Console(),
              "Cannot write the message file missing/out.ERR: No such file or directory\n");
    // A file that opens but takes no bytes fails at the end of the run.
    if (fs::exists("/dev/full")) {
        // On Linux this device opens normally and fails each write for lack of space; elsewhere it
        // may not exist, hence the condition around it.
        EXPECT_EQ(RunVetra("reach.KCF /dev/full"), 1);
        EXPECT_EQ(Console(), "Cannot write the message file /dev/full: No space left on device\n");
    }
}

TEST_F(VetraProgramTest, AMessageFileNamedLikeItsControlFileIsRefused) {
    const std::string reach = ReadFile(fs::path(KORVA_TEST_DATA_DIR) / "checker" / "reach.KCF");
    WriteFile(dir_ / "reach.KCF", reach);
    WriteFile(dir_ / "plan.ERR", reach);
    // The second argument names the control file itself, or the control file is named like the
    // message file it would get: the input stays as it was.
    for (const std::string& arguments :
         {std::string("reach.KCF reach.KCF"), std::string("reach.KCF ./reach.KCF"),
          std::string("plan.ERR")}) {
        EXPECT_EQ(RunVetra(arguments), 1) << arguments;
        EXPECT_NE(Console().find("is the control file itself"), std::string::npos) << arguments;
    }
    EXPECT_EQ(ReadFile(dir_ / "reach.KCF"), reach);
    EXPECT_EQ(ReadFile(dir_ / "plan.ERR"), reach);
}

}  // namespace
