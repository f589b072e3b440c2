// The help that ships: every topic that the program opens has its page, and the index reaches
// every page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace korva::test {
namespace {

const fs::path kSourceRoot = fs::path(KORVA_TEST_DATA_DIR).parent_path().parent_path();
const fs::path kHelp = kSourceRoot / "data" / "help";

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The page names of the topics the sources open, as "html/NAME.htm" or "html\\NAME.htm".
std::set<std::string> TopicsNamedInTheCode() {
    const std::regex topic(R"re("html(?:/|\\\\)([A-Za-z0-9_]+\.htm)")re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = ReadAll(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), topic), end; m != end; ++m)
            names.insert((*m)[1]);
    }
    return names;
}

TEST(HelpPages, EveryTopicTheProgramOpensHasItsPage) {
    const std::set<std::string> topics = TopicsNamedInTheCode();
    // The screens, dialogs and windows name some fifty topics; far fewer means the scan broke.
    ASSERT_GT(topics.size(), 40u);
    for (const std::string& name : topics) {
        const fs::path page = kHelp / "html" / name;
        ASSERT_TRUE(fs::is_regular_file(page)) << "no help page for the topic " << name;
        const std::string text = ReadAll(page);
        EXPECT_TRUE(std::regex_search(text, std::regex("<title>[^<]+</title>"))) << name;
        EXPECT_NE(text.find("href=\"../index.htm\""), std::string::npos) << name;
    }
}

TEST(HelpPages, TheIndexLinksEveryPageAndNoMissingOne) {
    const std::string index = ReadAll(kHelp / "index.htm");
    const std::regex link(R"re(href="html/([^"]+)")re");
    std::set<std::string> linked;
    for (std::sregex_iterator m(index.begin(), index.end(), link), end; m != end; ++m) {
        linked.insert((*m)[1]);
        EXPECT_TRUE(fs::is_regular_file(kHelp / "html" / (*m)[1].str())) << (*m)[1];
    }
    for (const auto& entry : fs::directory_iterator(kHelp / "html"))
        EXPECT_EQ(linked.count(entry.path().filename().string()), 1u) << entry.path().filename();
}

}  // namespace
}  // namespace korva::test
