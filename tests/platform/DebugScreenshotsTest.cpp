/*
 * Checks that screenshots are written as PNG files to the chosen folder, and that the running
 * counter skips any name already on disk.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "TempDataDir.h"
#include "platform/BitmapData.h"
#include "platform/DebugScreenshots.h"

TEST(DebugScreenshots, WritesPngsAndNeverOverwritesAnExistingOne)
{
    TempDataDir dir;
    DebugScreenshots::setDirectory(dir.path() / "shots");
    std::filesystem::create_directories(dir.path() / "shots");
    std::ofstream(dir.path() / "shots" / "screen2.png") << "keep me";

    auto bitmap = std::make_shared<BitmapData>(8, 4, true, 0xFFFF0000);
    int counter = 1;
    // Counter 1 gives screen1.png and moves to 2; screen2.png already exists, so the next save
    // skips to screen3.png and leaves the counter at 4.
    EXPECT_EQ(DebugScreenshots::save(*bitmap, counter).filename(), "screen1.png");
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(DebugScreenshots::save(*bitmap, counter).filename(), "screen3.png");
    EXPECT_EQ(counter, 4);

    std::ifstream kept(dir.path() / "shots" / "screen2.png");
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(text, "keep me");
    auto loaded = BitmapData::loadPng((dir.path() / "shots" / "screen3.png").string());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 8);
    EXPECT_EQ(loaded->getPixel32(1, 1), 0xFFFF0000u);
    DebugScreenshots::setDirectory({});
}
