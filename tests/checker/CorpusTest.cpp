#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "Checker.h"
#include "Console.h"

namespace vetra {
namespace {

namespace fs = std::filesystem;

// A written message file is a count line and that many 85-column records, each ended by CR LF.
void ExpectWellFormed(const std::string& text, const std::string& name) {
    ASSERT_GE(text.size(), 7u) << name;
    EXPECT_EQ(text.substr(5, 2), "\r\n") << name;
    const int count = std::stoi(text.substr(0, 5));
    EXPECT_EQ(text.size(), 7u + static_cast<size_t>(count) * 87u) << name;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(text.substr(7 + static_cast<size_t>(i) * 87 + 85, 2), "\r\n") << name;
    }
}

// Every input the fuzzer keeps runs through the checker here, with the normal compiler.
TEST(FuzzCorpusTest, EveryCorpusFileRunsThroughTheChecker) {
    const fs::path corpus = fs::path(KORVA_TEST_DATA_DIR) / "checker" / "corpus";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
        std::istringstream in;
        std::ostringstream out;
        Console console(in, out);
        const CheckResult result = CheckControlText(text, console);
        if (result.MessageFileWritten)
            ExpectWellFormed(result.MessageFileText, entry.path().string());
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace vetra
