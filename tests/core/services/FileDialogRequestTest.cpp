// The extension a save dialog adds to a name typed without one, and a dialog confirmed without
// a file name.
#include <gtest/gtest.h>

#include "platform/FileDialogService.h"

namespace korva::test {
namespace {

// An extension is added only when the last part of the path has none and the pattern names a
// single one. The dot in "/p.old/picture" belongs to a folder, so ".bmp" is still added, while
// "*.*", two patterns or an empty pattern add nothing.
TEST(FileDialogRequest, TheFiltersExtensionGoesOnlyToANameWithoutOne) {
    const struct {
        const char* path;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"/p/picture", "*.bmp", "/p/picture.bmp"},
        {"C:\\p\\picture", "*.bmp", "C:\\p\\picture.bmp"},
        {"/p.old/picture", "*.bmp", "/p.old/picture.bmp"},
        {"/p/picture.png", "*.bmp", "/p/picture.png"},
        {"/p/picture", "*.*", "/p/picture"},
        {"/p/picture", "*.txt;*.csv", "/p/picture"},
        {"/p/picture", "", "/p/picture"},
        {"", "*.bmp", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFilterExtension(c.path, c.pattern), c.expected) << c.path << " " << c.pattern;
}

// Only what follows the last slash or backslash counts: "/p/q/" leaves nothing and "/p/q/  " only
// blanks, but "/p/  .RTB" still has visible characters.
TEST(FileDialogRequest, ANameOfBlanksOnlyIsNoFileNameAndAnEmptyPathACancel) {
    const struct {
        const char* path;
        bool noName;
    } cases[] = {
        {"", false},  // a cancel
        {"   ", true},
        {"/p/q/  ", true},
        {"/p/q/", true},
        {"C:\\p\\ ", true},
        {"/p/ q", false},
        {"/p/  .RTB", false},
        {"name", false},
    };
    for (const auto& c : cases) EXPECT_EQ(GivesNoFileName(c.path), c.noName) << "\"" << c.path << "\"";
}

}  // namespace
}  // namespace korva::test
