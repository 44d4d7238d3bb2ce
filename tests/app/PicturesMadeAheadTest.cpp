// The start-up makes the screens' pictures ahead, beside the first screen:
// once the pixel maker has come to them, no screen owes a picture, and the
// first Fendrix level shows the background that was made ahead (decoding
// it and changing its colours was the slowest part of a level's first
// showing).
#include "StartUpFixture.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/PixelMaker.h"
#include "views/MainView.h"

#include <vector>

namespace {

// Every bitmap below `container`, on shown and hidden screens alike.
void collectBitmaps(const DisplayObjectContainer& container, std::vector<const Bitmap*>& bitmaps)
{
    for (const auto& child : container.children()) {
        if (const auto* bitmap = dynamic_cast<const Bitmap*>(child.get()))
            bitmaps.push_back(bitmap);
        if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            collectBitmaps(*inner, bitmaps);
    }
}

} // namespace

class PicturesMadeAhead : public StartUpFixture {};

TEST_F(PicturesMadeAhead, NoScreenOwesAPictureOnceTheFirstScreenShowsAndTheMakerIsDone)
{
    Main& app = start();
    runtime.renderToBitmap();
    startUp->pixelMaker().waitUntilIdle();

    std::vector<const Bitmap*> bitmaps;
    collectBitmaps(runtime.stage(), bitmaps);
    ASSERT_GT(bitmaps.size(), 50u) << "the screens are built";
    for (const Bitmap* bitmap : bitmaps) {
        if (bitmap->bitmapData()) {
            EXPECT_TRUE(bitmap->bitmapData()->pixelsMade()) << "\"" << bitmap->name() << "\" still owes its pixels";
        }
    }

    ASSERT_TRUE(tapNamed("topic1"));
    ASSERT_TRUE(tapNamed("playModeFendrix"));
    ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
    ASSERT_TRUE(app.mGameView->levelRunning());
    ASSERT_TRUE(shownOnScreen(*app.mImgBgSky));
    EXPECT_TRUE(app.mImgBgSky->bitmapData()->pixelsMade());
}
