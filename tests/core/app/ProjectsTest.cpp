/*
 * Exercises the life of a project directory on a real file system: creating, checking a typed
 * path, opening and deleting, and then the recent-projects list and the window menus, which need
 * no files. A directory counts as a project through its flag file, but opening and deleting ask
 * different things of that file. The directory tests work below a scratch root, and opening also
 * changes the session and the process's current directory. The list and menu tests keep all their
 * state in local objects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Session.h"
#include "app/Projects.h"
#include "app/RecentProjects.h"
#include "app/WindowRegistry.h"
#include "files/FileIo.h"
#include "support/FakeServices.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace korva {
namespace {

class ProjectsTest : public testing::Test {
protected:
    void SetUp() override {
        saved = fs::current_path();
    }
    // Opening a project moves the process-wide current directory into the scratch tree. It is
    // restored here, before the scratch member is destroyed and the next test starts.
    void TearDown() override { fs::current_path(saved); }
    std::string P(const std::string& rel) { return (root / rel).string(); }
    // Must stay above root, whose initializer calls scratch.Path().
    test::ScratchDir scratch;
    fs::path root = scratch.Path(), saved;
    std::error_code ec;
};

TEST_F(ProjectsTest, CreatingAProjectWritesItsFlagFileAndSummary) {
    ASSERT_TRUE(CreateProjectDirectory(P("Dams")));
    EXPECT_TRUE(HasFlagFile(P("Dams")));
    EXPECT_TRUE(FlagFileIsKorva(P("Dams")));
    EXPECT_EQ(*ReadFileBytes(P("Dams/owner")),
              "This is the flag file of a valid KORVA project directory, the owner is\r\nKORVA\r\n");
    std::string summary = *ReadFileBytes(P("Dams/SUMMARY.IDE"));
    // Twelve characters cover the first two lines with their CR LF pairs and the third up to its
    // CR: 5 + 4 + 3.
    EXPECT_EQ(summary.substr(0, 12), " 47\r\n 0\r\n 1\r");
    EXPECT_EQ(summary.substr(summary.size() - 5), " 46\r\n");
    auto perms = fs::status(P("Dams/owner")).permissions();
    // The flag file is created read-only for its owner, so a deletion has to cope with files that
    // lack write permission.
    EXPECT_EQ(perms & fs::perms::owner_write, fs::perms::none);
}

// Each typed path gives one verdict plus the text to select. A nested path selects from the
// enclosing project's name onward ("Outer/Inner"), an existing one only its last part
// ("Existing"), and the other verdicts select nothing. Trailing slashes are dropped before the
// path is judged. "Plain" has no flag file, so a new directory inside it is allowed.
TEST_F(ProjectsTest, NewProjectChecksTheTypedPath) {
    ASSERT_TRUE(CreateProjectDirectory(P("Outer")));
    fs::create_directories(P("Plain/Existing"));
    struct Case {
        std::string typed;
        NewProjectCheck check;
        std::string selection;
    } cases[] = {
        {"", NewProjectCheck::Nothing, ""},
        {"\\\\", NewProjectCheck::Nothing, ""},
        {"Creek", NewProjectCheck::InvalidName, ""},
        {P("Outer/Inner"), NewProjectCheck::Nested, "Outer/Inner"},
        {P("Plain/Existing"), NewProjectCheck::Exists, "Existing"},
        {P("Plain/Existing") + "//", NewProjectCheck::Exists, "Existing"},
        {P("Missing/New"), NewProjectCheck::MissingParent, ""},
        {P("Plain/New") + "/", NewProjectCheck::Ok, ""},
    };
    for (const Case& c : cases) {
        NewProjectVerdict v = CheckNewProject(c.typed);
        EXPECT_EQ(v.check, c.check) << c.typed;
        EXPECT_EQ(v.selection, c.selection) << c.typed;
    }
    EXPECT_EQ(CheckNewProject(P("Plain/New") + "/").path, P("Plain/New"));
    // A path typed with doubled separators names the project in its clean form.
    EXPECT_EQ(CheckNewProject("/" + P("Plain//New")).path, P("Plain/New"));
    // The extra leading slash and the "." part must not hide that the directory already exists.
    EXPECT_EQ(CheckNewProject("/" + P("Plain/./Existing")).check, NewProjectCheck::Exists);
    EXPECT_EQ(NewProjectMessage(NewProjectCheck::Nested), "KORVA project directories cannot be nested!");
}

// Opening looks for the flag file by name without regard to letter case and ignores its contents:
// "OWNER" holding arbitrary text is enough. A refused open shows one message and leaves ProjectDir
// empty.
TEST_F(ProjectsTest, OpeningNeedsTheFlagFileOnly) {
    test::FakeServices fakes;
    Session s(fakes.Get());
    fs::create_directories(P("NotAProject"));
    EXPECT_FALSE(OpenProjectDirectory(s, P("NotAProject")));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Open Project");
    EXPECT_EQ(fakes.messages.shown[0].text, "This is not a valid KORVA project directory!");
    EXPECT_EQ(s.project.ProjectDir, "");

    fs::create_directories(P("Odd"));
    std::ofstream(P("Odd/OWNER")) << "anything at all";
    // Set beforehand so that the check below proves a successful open clears it.
    s.project.DataChanged = true;
    EXPECT_TRUE(OpenProjectDirectory(s, P("Odd") + "/"));
    EXPECT_EQ(s.project.ProjectDir, P("Odd"));
    EXPECT_EQ(fs::current_path(), fs::path(P("Odd")));
    EXPECT_FALSE(s.project.DataChanged);
    // Deleting it is refused: the flag file's third field is not "KORVA".
    EXPECT_EQ(DeleteProjectRefusal(P("Odd")), "This is not a valid project directory!");
}

// Only names ending in ".korvatmp" and digits, as in "plan.KCF.korvatmp904211", are cleaned up on
// opening. A looser pattern such as "*.tmp1" would delete the user's own files.
TEST_F(ProjectsTest, OpeningRemovesWhatASaveCutShortLeftBehind) {
    test::FakeServices fakes;
    Session s(fakes.Get());
    ASSERT_TRUE(CreateProjectDirectory(P("Proj")));
    for (const char* name :
         {"plan.KCF", "plan.KCF.korvatmp904211", "SUMMARY.IDE.korvatmp000001", "notes.txt.tmp1",
          "graphs.KCF.tmp1", "SUMMARY.IDE.tmp2"})
        std::ofstream(P(std::string("Proj/") + name)) << "x";
    // Each stream above was a temporary, closed at the end of its statement, so the files are
    // complete before the cleanup runs.
    ASSERT_TRUE(OpenProjectDirectory(s, P("Proj")));
    EXPECT_FALSE(fs::exists(P("Proj/plan.KCF.korvatmp904211")));
    EXPECT_FALSE(fs::exists(P("Proj/SUMMARY.IDE.korvatmp000001")));
    // Files the program did not write stay, whatever they look like.
    for (const char* name : {"plan.KCF", "notes.txt.tmp1", "graphs.KCF.tmp1", "SUMMARY.IDE.tmp2"})
        EXPECT_TRUE(fs::exists(P(std::string("Proj/") + name))) << name;
}

TEST_F(ProjectsTest, DeleteRefusesAnythingButARealProjectDirectory) {
    ASSERT_TRUE(CreateProjectDirectory(P("Real")));
    std::ofstream(P("file.txt")) << "x";
    // The link points at a valid project, so refusing it shows that the path itself is examined
    // and not just what it leads to.
    fs::create_directory_symlink(P("Real"), P("Link"));
    EXPECT_EQ(DeleteProjectRefusal(P("Real")), "");
    for (const std::string& dir : {P("file.txt"), P("Link"), P("Missing"), std::string("/"), std::string("")})
        EXPECT_NE(DeleteProjectRefusal(dir), "") << dir;
    // getenv returns null when HOME is unset, and the check is then skipped.
    if (const char* home = std::getenv("HOME")) {
        EXPECT_NE(DeleteProjectRefusal(home), "");
    }
}

// Covers two hazards of a recursive delete: a file with read permission only, and a directory link
// that leads out of the tree. The link must go with the project while the target keeps its
// contents.
TEST_F(ProjectsTest, DeletingATreeRemovesReadOnlyFilesButNeverFollowsLinks) {
    ASSERT_TRUE(CreateProjectDirectory(P("Proj")));
    fs::create_directories(P("Proj/run1/a"));
    std::ofstream(P("Proj/run1/a/H001.PHY")) << "x";
    fs::permissions(P("Proj/run1/a/H001.PHY"), fs::perms::owner_read, fs::perm_options::replace);
    fs::create_directories(P("Outside"));
    std::ofstream(P("Outside/keep.kcf")) << "keep";
    fs::create_directory_symlink(P("Outside"), P("Proj/linked"));
    ASSERT_TRUE(DeleteDirectoryTree(P("Proj")));
    EXPECT_FALSE(fs::exists(P("Proj")));
    EXPECT_TRUE(fs::exists(P("Outside/keep.kcf")));
}

// The list holds at most five entries, newest first. Updating with a known directory moves it to
// the top without growing the list, and removing one closes the gap.
TEST(RecentProjectsList, MovesUpPushesOutAndSaves) {
    RecentProjects list;
    for (const char* d : {"/a", "/b", "/c", "/d", "/e"}) list.Update(d);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/e", "/d", "/c", "/b", "/a"}));
    list.Update("/c");  // the third moves to the top
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/c", "/e", "/d", "/b", "/a"}));
    list.Update("/f");  // a sixth pushes the oldest out
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/f", "/c", "/e", "/d", "/b"}));
    list.Update("/F");  // another letter case is another directory
    EXPECT_EQ(list.Entries().front(), "/F");
    // Caption takes a zero-based index but shows a one-based number, so index 1 reads "&2".
    EXPECT_EQ(list.Caption(1), "&2 /f");
    list.Remove("/e");
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/F", "/f", "/c", "/d"}));
    EXPECT_EQ(list.Caption(2), "&3 /c");

    MemorySettings settings;
    list.Save(settings);
    // The count is stored under "n" and the entries from "Project1" on, newest first. Loading them
    // back must give the same order.
    EXPECT_EQ(settings.Get("ProjectHistory", "n", ""), "4");
    EXPECT_EQ(settings.Get("ProjectHistory", "Project1", ""), "/F");
    RecentProjects again;
    again.Load(settings);
    EXPECT_EQ(again.Entries(), list.Entries());
}

// Entries are compared in cleaned form but kept as last typed. "//dams//creek/" therefore replaces
// "/dams/creek" at the top, and "/dams/./river" removes "/dams/river".
TEST(RecentProjectsList, TwoSpellingsOfOneFolderAreOneEntry) {
    RecentProjects list;
    list.Update("/dams/creek");
    list.Update("/dams/river");
    list.Update("//dams//creek/");
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"//dams//creek/", "/dams/river"}));
    list.Remove("/dams/./river");
    EXPECT_EQ(list.Entries().size(), 1u);
}

TEST(RecentProjectsList, LoadingToleratesOddSettings) {
    MemorySettings settings;
    settings.Set("ProjectHistory", "n", "3");
    settings.Set("ProjectHistory", "Project1", "/only");
    RecentProjects list;
    list.Load(settings);
    // The stored count decides the length, so with n at 3 and one path present the two absent
    // entries load as empty strings.
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/only", "", ""}));
    MemorySettings saved;
    list.Save(saved);  // empty entries are dropped on saving
    EXPECT_EQ(saved.Get("ProjectHistory", "n", ""), "1");
    // A count that is not a whole number within the list's limit of five discards everything, even
    // though "Project1" holds a usable path. For example, "2.5" is not cut to 2, and "6" is not
    // lowered to 5.
    for (const char* n : {"x", "2.5", "-1", "6", ""}) {
        MemorySettings bad;
        bad.Set("ProjectHistory", "n", n);
        bad.Set("ProjectHistory", "Project1", "/p");
        RecentProjects l;
        l.Load(bad);
        EXPECT_TRUE(l.Entries().empty()) << n;
    }
    RecentProjects one;
    one.Update("/p");
    one.Remove("/p");
    EXPECT_TRUE(one.Entries().empty());
}

// Each window sees its own version of the menu: open windows are visible, and only the entry of
// the window that owns the menu is checked. With 1 and 2 open, window 1 checks entry 1 and window
// 2 checks entry 2.
TEST(WindowRegistryMenus, ListOpenWindowsAndCheckTheirOwn) {
    WindowRegistry r;
    r.AddData(1);
    auto home = r.MenuOf(1);
    EXPECT_TRUE(home[1].visible && home[1].checked);
    EXPECT_FALSE(home[2].visible);
    r.AddData(2);
    // Fetched again because the menu has to reflect the window that was just added.
    home = r.MenuOf(1);
    EXPECT_TRUE(home[2].visible);
    EXPECT_FALSE(home[2].checked);
    auto table = r.MenuOf(2);
    EXPECT_TRUE(table[1].visible && !table[1].checked);
    EXPECT_TRUE(table[2].visible && table[2].checked);
    r.RemoveData(2);
    EXPECT_FALSE(r.MenuOf(1)[2].visible);
    r.AddData(6);
    EXPECT_TRUE(r.IsOpen(6));
    EXPECT_FALSE(r.MenuOf(6)[1].visible);  // the error table has no Windows list
    // The second argument moves the access key of the same caption from "x" to "e". EXPECT_STREQ
    // compares the characters, where a plain comparison of C strings would compare pointers.
    EXPECT_STREQ(WindowRegistry::ItemCaption(4, true), "T&ext Editor");
    EXPECT_STREQ(WindowRegistry::ItemCaption(4), "Te&xt Editor");
}

}  // namespace
}  // namespace korva
