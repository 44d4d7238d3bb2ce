#include "media/AssetFactory.h"
#include "media/MediaSheet.h"
#include "platform/AtomicFile.h"
#include "platform/BitmapData.h"
#include "platform/LogCapture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

// The contact sheet: one 250 x 200 cell per image, ten to a row, each with a
// label drawn in the game's font. Run under the leak checker, this also
// shows that drawing the labels leaves nothing behind at exit.
TEST(MediaSheet, DrawsEveryImageWithALabel)
{
    AssetFactory::registerFonts();
    // A file of its own: several test runs may share the machine.
    auto path = std::filesystem::temp_directory_path() / ("media-sheet-test-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(MediaSheet::render(path.string()));
    auto sheet = BitmapData::loadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->width(), 2500);
    EXPECT_EQ(sheet->height() % 200, 0);
    EXPECT_GE(sheet->height(), static_cast<int>((AssetFactory::images().size() + 9) / 10) * 200);

    // The first label's strip, below the first thumbnail: dark text.
    int dark = 0;
    for (int y = 172; y < 196; ++y)
        for (int x = 0; x < 250; ++x)
            dark += (sheet->getPixel(x, y) & 0xFF) < 120;
    EXPECT_GT(dark, 40);
}

TEST(MediaSheet, AnUnwritablePathFails)
{
    EXPECT_FALSE(MediaSheet::render("/nonexistent-dir/sheet.png"));

    // A write stopped before the sheet has its name leaves the earlier
    // sheet as it was, and no partial file beside it.
    const auto folder = std::filesystem::temp_directory_path() / ("media-sheet-fail-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sheet.png") << "the earlier sheet";
    AtomicFile::setRenameFunctionForTesting([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(MediaSheet::render((folder / "sheet.png").string()));
    AtomicFile::setRenameFunctionForTesting({});
    std::ifstream in(folder / "sheet.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the earlier sheet");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    std::filesystem::remove_all(folder);
}

// `--media-sheet /dev/null`: a name that holds no regular file is refused
// with the reason, and the device stays as it was. Every rename is refused
// here as well, so that no fault could ever replace the device.
TEST(MediaSheet, ADeviceIsRefusedAndLeftAsItWas)
{
    struct stat before {};
    if (::lstat("/dev/null", &before) != 0 || !S_ISCHR(before.st_mode))
        GTEST_SKIP() << "no /dev/null device here";
    bool renamed = false;
    AtomicFile::setRenameFunctionForTesting([&](const char*, const char*) {
        renamed = true;
        errno = EIO;
        return -1;
    });
    bool written = true;
    {
        LogCapture log;
        written = MediaSheet::render("/dev/null");
        EXPECT_TRUE(log.contains("cannot replace /dev/null: it is a character device, not a regular file"));
    }
    AtomicFile::setRenameFunctionForTesting({});
    EXPECT_FALSE(written);
    EXPECT_FALSE(renamed);
    struct stat after {};
    ASSERT_EQ(::lstat("/dev/null", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_FALSE(std::filesystem::exists("/dev/.null.tmp-" + std::to_string(::getpid()))) << "no file beside it";
}
