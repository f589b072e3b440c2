// The extension a save dialog adds to a name typed without one.
#include <gtest/gtest.h>

#include "platform/FileDialogService.h"

namespace korva::test {
namespace {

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

}  // namespace
}  // namespace korva::test
