#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The checker program starts and ends with exit code 0 without a file name.
TEST(VetraProgram, ExitsCleanlyWithoutArguments) {
    std::string cmd = std::string(VETRA_EXE) + " < /dev/null > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}
