#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/FileIo.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace korva {
namespace {

class FileIoTest : public testing::Test {
protected:
    test::ScratchDir scratch;
    fs::path dir = scratch.Path();
};

TEST_F(FileIoTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    std::string path = (dir / "run.KCF").string();
    ASSERT_TRUE(WriteFileAtomic(path, "old\r\n"));
    ASSERT_TRUE(WriteFileAtomic(path, "new\r\n"));
    EXPECT_EQ(*ReadFileBytes(path), "new\r\n");
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir)) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1);
}

TEST_F(FileIoTest, AFailedWriteKeepsTheOldFile) {
    std::string path = (dir / "keep.kcf").string();
    ASSERT_TRUE(WriteFileAtomic(path, "kept"));
    std::string error;
    EXPECT_FALSE(WriteFileAtomic((dir / "missing" / "x.kcf").string(), "y", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(*ReadFileBytes(path), "kept");
}

TEST_F(FileIoTest, SiblingFilesAreFoundWithoutRegardToCase) {
    std::ofstream(dir / "RUN1.ERR") << "x";
    auto found = ResolveNoCase((dir / "run1.err").string());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(fs::path(*found).filename(), "RUN1.ERR");
    EXPECT_TRUE(FileExistsNoCase((dir / "Run1.Err").string()));
    EXPECT_FALSE(FileExistsNoCase((dir / "run2.err").string()));
    EXPECT_FALSE(ReadFileBytes((dir / "nothing").string()).has_value());
}

}  // namespace
}  // namespace korva
