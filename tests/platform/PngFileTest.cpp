// Pictures are written whole or not at all: whatever stops a write, the name
// holds the earlier picture (or nothing) and no temporary file is left.
#include "platform/AtomicFile.h"
#include "platform/BitmapData.h"
#include "platform/PngFile.h"

#include "FolderContents.h"
#include "LogCapture.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A picture whose PNG is large: noise does not compress.
std::shared_ptr<BitmapData> noisyBitmap()
{
    // Fully opaque pixels of pseudo-random colour make a PNG big enough to pass the 16 KiB size
    // limit set below, so a limited write cannot finish.
    auto bitmap = std::make_shared<BitmapData>(256, 256, true, 0);
    std::uint32_t seed = 12345;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // A linear congruential step from a fixed seed, so every run writes the same picture;
            // the OR forces alpha to 0xFF.
            seed = seed * 1664525u + 1013904223u;
            bitmap->setPixel32(x, y, seed | 0xFF000000u);
        }
    return bitmap;
}

} // namespace

TEST(PngFile, WritesAPictureThatReadsBack)
{
    TempDataDir dir;
    auto bitmap = std::make_shared<BitmapData>(8, 4, true, 0xFF00FF00);
    const fs::path file = dir.path() / "green.png";
    ASSERT_TRUE(bitmap->savePng(file.string()));
    auto loaded = BitmapData::loadPng(file.string());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 8);
    EXPECT_EQ(loaded->getPixel32(2, 2), 0xFF00FF00u);
    // Only the picture's own name is listed, so no temporary file was left beside it.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"green.png"});
}

TEST(PngFile, AFailedWriteLeavesTheEarlierPictureAndNoTemporaryFile)
{
    // Each arranges for the next write to fail and returns its undo.
    using Arrange = std::function<std::function<void()>()>;
    struct Case {
        const char* label;
        Arrange arrange;
    };
    const Case cases[] = {
        {"a full disk (the file-size limit)",
         []() -> std::function<void()> {
             // The limit ends the process unless its signal is ignored;
             // ignored, the write fails as on a full disk.
             struct sigaction ignore {};
             struct sigaction saved {};
             // The old action goes into saved, so the undo can put it back.
             ignore.sa_handler = SIG_IGN;
             ::sigaction(SIGXFSZ, &ignore, &saved);
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             rlimit small = limit;
             // Only the soft limit drops to 16 KiB; the hard limit stays as it was, so the undo
             // can raise the soft limit back to its saved value.
             small.rlim_cur = 16 * 1024;
             EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
             return [limit, saved] {
                 ::setrlimit(RLIMIT_FSIZE, &limit);
                 ::sigaction(SIGXFSZ, &saved, nullptr);
             };
         }},
        {"the program ended between writing and renaming",
         []() -> std::function<void()> {
             // The rename reports EIO, so the bytes reach the temporary file but never the name,
             // and that file must still be gone for the folder check to pass.
             AtomicFile::setRenameFunctionForTesting([](const char*, const char*) {
                 errno = EIO;
                 return -1;
             });
             return [] { AtomicFile::setRenameFunctionForTesting({}); };
         }},
    };
    const auto picture = noisyBitmap();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDataDir dir;
        const fs::path file = dir.path() / "screen.png";
        // A few bytes of text stand for the earlier picture and must survive byte for byte.
        std::ofstream(file) << "the earlier picture";
        bool written = true;
        {
            LogCapture log;
            // The failure is arranged inside the capture and undone right after the write, so
            // neither the size limit nor the rename hook reaches the checks below or later cases.
            const std::function<void()> undo = c.arrange();
            written = picture->savePng(file.string());
            undo();
            EXPECT_TRUE(log.contains("screen.png"));
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(readFile(file) == "the earlier picture") << "the earlier picture was replaced";
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"screen.png"});
    }
}

TEST(PngFile, AFolderThatIsAFileGetsNoPicture)
{
    TempDataDir dir;
    // A plain file takes the folder's name, so no path beneath it can be created.
    std::ofstream(dir.path() / "folder") << "a file";
    auto bitmap = std::make_shared<BitmapData>(8, 4, true, 0xFF00FF00);
    LogCapture log;
    EXPECT_FALSE(bitmap->savePng((dir.path() / "folder" / "screen.png").string()));
    EXPECT_FALSE(log.lines().empty());
    // The folder still holds only that file: nothing was written beside it.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"folder"});
}
