#include "views/YouLost.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/TapByName.h"

#include <gtest/gtest.h>

#include <memory>

// The face is tinted to one colour, as the buttons are: only its alpha is
// left to draw with, so its eyes and its smile must be holes in the disc.
// Counted here: clear pixels between the first and the last solid pixel of
// each row, above and below the face's middle.
TEST(YouLost, TheTintedFaceKeepsItsEyesAndItsSmile)
{
    HeadlessRuntime runtime;
    YouLost panel(nullptr);
    const auto face = std::dynamic_pointer_cast<Bitmap>(findByName(panel, "youLostFace"));
    ASSERT_NE(face, nullptr);
    const BitmapData& pixels = *face->bitmapData();
    const auto alpha = [&](int x, int y) { return pixels.getPixel32(x, y) >> 24; };
    int holesAbove = 0, holesBelow = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < pixels.width(); ++x)
            if (alpha(x, y) > 0xC0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        for (int x = first + 1; x < last; ++x)
            if (alpha(x, y) < 0x40)
                ++(y < pixels.height() / 2 ? holesAbove : holesBelow);
    }
    EXPECT_GT(holesAbove, 300) << "two eyes";
    EXPECT_GT(holesBelow, 300) << "a smile";
}
