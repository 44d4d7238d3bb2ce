// Files written whole or not at all.
#include "platform/AtomicFile.h"

#include "FolderContents.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A screenshot is never seen half written: its bytes are named only once
// they are all on disk.
TEST(AtomicFile, ANewFileIsNamedOnlyOnceWritten)
{
    TempDataDir dir;
    const fs::path file = dir.path() / "screen1.png";
    AtomicFile::setRenameFunctionForTesting([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(AtomicFile::writeNew(file, "bytes"));
    AtomicFile::setRenameFunctionForTesting({});
    EXPECT_TRUE(filesIn(dir.path()).empty());

    ASSERT_TRUE(AtomicFile::writeNew(file, "bytes"));
    EXPECT_FALSE(AtomicFile::writeNew(file, "other bytes"));
    EXPECT_EQ(readFile(file), "bytes");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"screen1.png"});
}
