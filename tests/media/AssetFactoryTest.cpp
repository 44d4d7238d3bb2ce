/*
 * Tests for the asset catalogue and the media it hands out, driven only through public calls. Each
 * image constant makes a new Bitmap, and several tests pass through the file-local sizeOf, which
 * makes one and reads its pixel size. Image sizes are checked against the layout measures written
 * in the tests. Copies made from one name must not share pixels that are written. The PNG header
 * reader, the PNG decoder, the embedded sound durations, the single data block and the font lookup
 * are checked against the same embedded files.
 */
#include "media/AssetFactory.h"
#include "media/EmbeddedFiles.h"
#include "media/ExtraMedia.h"
#include "media/PngDecoder.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/SoundFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Width and height in pixels, as sizeOf reads them from a made bitmap.
struct Size {
    int width;
    int height;
};

// Makes a new bitmap on every call and reads its BitmapData dimensions, so each use decodes or
// shares the picture the way a real caller would.
Size sizeOf(const ImageClass& image)
{
    auto bitmap = image.make();
    return {bitmap->bitmapData()->width(), bitmap->bitmapData()->height()};
}

} // namespace

TEST(AssetFactory, CataloguesEveryNameOnceWithItsKind)
{
    // 195 images, 52 sounds and 1 data block add up to the 248 that both sets below must reach, so
    // any duplicate name or file lowers a count.
    EXPECT_EQ(AssetFactory::images().size(), 195u);
    EXPECT_EQ(AssetFactory::sounds().size(), 14u + 38u);
    EXPECT_EQ(AssetFactory::dataBlocks().size(), 1u);
    std::set<std::string> names, files;
    for (const auto& e : AssetFactory::images()) {
        names.insert(std::string(e.name));
        files.insert(std::string(e.media->file()));
    }
    for (const auto& e : AssetFactory::sounds()) {
        names.insert(std::string(e.name));
        files.insert(std::string(e.media->file()));
    }
    names.insert(std::string(AssetFactory::dataBlocks()[0].name));
    files.insert(std::string(AssetFactory::dataBlocks()[0].media->file()));
    // Names and file paths go into separate sets: two constants could have distinct names yet
    // point at one file, and only the second check catches that.
    EXPECT_EQ(names.size(), 248u) << "logical names must be unique";
    EXPECT_EQ(files.size(), 248u) << "no two constants hold the same medium";
}

TEST(AssetFactory, EveryImageMakesAFreshBitmapFromItsOwnEmbeddedFile)
{
    for (const auto& e : AssetFactory::images()) {
        SCOPED_TRACE(std::string(e.name));
        // The file must be embedded before make is called, so a missing file fails here rather
        // than inside make.
        ASSERT_NE(EmbeddedFiles::find(e.media->file()), nullptr);
        auto bitmap = e.media->make();
        ASSERT_NE(bitmap, nullptr);
        ASSERT_NE(bitmap->bitmapData(), nullptr);
        // Requires at least two pixels, so a 1 x 1 result fails this check.
        EXPECT_GT(bitmap->bitmapData()->width() * bitmap->bitmapData()->height(), 1);
        EXPECT_FALSE(bitmap->smoothing());
        EXPECT_EQ(bitmap->pixelSnapping(), "auto");
        EXPECT_EQ(bitmap->x(), 0);
        EXPECT_EQ(bitmap->y(), 0);
        EXPECT_EQ(bitmap->parent(), nullptr);
    }
}

TEST(AssetFactory, ImagesHaveTheSizesTheLayoutsExpect)
{
    // Rows hold references to the catalogue constants, and the trailing comments give the layout
    // measure each size is tied to.
    const struct {
        const ImageClass& image;
        int width;
        int height;
    } table[] = {
        {AssetFactory::Bird, 18, 18}, // radius 9 bodies
        {AssetFactory::BirdInSling, 18, 18},
        {AssetFactory::BirdSplitWheel, 18, 18},
        {AssetFactory::BirdTrjectory, 4, 4}, // dots placed 2 px up and left of their point
        {AssetFactory::BirdTrjectory2, 4, 4},
        {AssetFactory::BirdTrace2, 4, 4},
        {AssetFactory::ImgTarget, 54, 54}, // 54 x 54 target boxes
        {AssetFactory::ImgTargetTrickShot, 54, 54},
        {AssetFactory::ImgFlyingTarget, 94, 66},
        {AssetFactory::TrickBar, 150, 40}, // 150 x 40 bar bodies
        {AssetFactory::TrickBarBack, 150, 40},
        {AssetFactory::ImgPhysicsBrick110x12, 110, 12},
        {AssetFactory::ImgPhysicsWheel20, 20, 20},
        {AssetFactory::ImgDefence1, 12, 10}, // 12 x 10 per armour step
        {AssetFactory::ImgDefence5, 12, 50},
        {AssetFactory::ImgDefence10, 12, 100},
        {AssetFactory::ImgBtnReset, 554, 121},        // the 554 x 121 outline
        {AssetFactory::ImgBtnBgSelectLeft, 277, 121}, // two halves side by side fill it
        {AssetFactory::ImgBtnBgSelectRight, 277, 121},
        {AssetFactory::ImgBtnBottom, 103, 103}, // fraction input buttons are 103 x 103
        {AssetFactory::ImgBtn_1, 192, 148},     // level grid pitch 216 x 192
        {AssetFactory::ImgBtn_14_H, 192, 148},
        {AssetFactory::ImgBtn_Star_Disabled, 192, 148},
        {AssetFactory::ImgBtn_Background, 200, 156}, // placed at (-4, -4) behind the button
        {AssetFactory::ImgStars_0, 150, 44},
        {AssetFactory::ImgD1, 200, 200}, // cards on a 261 px pitch
        {AssetFactory::ImgQuestion2, 200, 200},
    };
    for (const auto& row : table) {
        Size s = sizeOf(row.image);
        EXPECT_EQ(s.width, row.width) << row.image.file();
        EXPECT_EQ(s.height, row.height) << row.image.file();
    }
}

TEST(AssetFactory, SizesFitTheirLayouts)
{
    for (const ImageClass* bg : {&AssetFactory::ImgBg, &AssetFactory::ImgBgPromo, &ExtraMedia::CustomBackground}) {
        Size s = sizeOf(*bg);
        // Backgrounds must cover at least 1880 x 1000.
        EXPECT_GE(s.width, 1880) << bg->file();
        EXPECT_GE(s.height, 1000) << bg->file();
    }
    // Thirty segments 15 px apart fit into the design width.
    Size green = sizeOf(AssetFactory::ImgProgressGreen), grey = sizeOf(AssetFactory::ImgProgressGrey);
    EXPECT_EQ(green.width, grey.width);
    EXPECT_EQ(green.height, grey.height);
    // 29 gaps of 15 px take 435 px, so each segment may be at most 28 px wide: 30 x 28 + 435 =
    // 1275, which fits in 1280, while 29 px would need 1305.
    EXPECT_LE(30 * green.width + 29 * 15, 1280);
    // A level button with its star row hanging 12 px under it stays in its cell.
    EXPECT_LE(sizeOf(AssetFactory::ImgBtn_1).height - 12 + sizeOf(AssetFactory::ImgStars_3).height, 192);
    // The button must also fit the 216 px column pitch of the level grid.
    EXPECT_LE(sizeOf(AssetFactory::ImgBtn_1).width, 216);
    // Won panel (560 x 300): the star pictures fit the band above the button at y 160.
    for (const ImageClass* stars : {&AssetFactory::ImgYouWonSingleBigStar, &AssetFactory::ImgYouWonStars1,
                                    &AssetFactory::ImgYouWonStars3, &AssetFactory::ImgGameLostFace}) {
        EXPECT_LE(sizeOf(*stars).height, 160) << stars->file();
        EXPECT_LE(sizeOf(*stars).width, 560) << stars->file();
    }
    // The restart button starts at y 160, so it may be at most 140 px tall inside the 300 px
    // panel.
    EXPECT_LE(160 + sizeOf(AssetFactory::ImgBtn_Restart).height, 300);
    // Play-mode pictures fit the 400 x 200 faces at their offsets.
    for (const auto& e : AssetFactory::images()) {
        // Every image whose name starts with ImgBtn_Start is checked, so new play-mode pictures
        // are covered without editing this list.
        if (e.name.starts_with("ImgBtn_Start")) {
            // Starting at x 17 and leaving 60 px for the star count, the picture may be at most
            // 323 px wide.
            EXPECT_LE(17 + sizeOf(*e.media).width, 400 - 60) << e.name; // room for the star count
            // From y 28, the height may be at most 172 px.
            EXPECT_LE(28 + sizeOf(*e.media).height, 200) << e.name;
        }
    }
}

TEST(AssetFactory, DigitsAndSignsShareOneCellInEveryColour)
{
    const ImageClass* normal[] = {&AssetFactory::Img0, &AssetFactory::Img1, &AssetFactory::Img2, &AssetFactory::Img3,
                                  &AssetFactory::Img4, &AssetFactory::Img5, &AssetFactory::Img6, &AssetFactory::Img7,
                                  &AssetFactory::Img8, &AssetFactory::Img9};
    const ImageClass* red[] = {&AssetFactory::Img0W, &AssetFactory::Img1W, &AssetFactory::Img2W, &AssetFactory::Img3W,
                               &AssetFactory::Img4W, &AssetFactory::Img5W, &AssetFactory::Img6W, &AssetFactory::Img7W,
                               &AssetFactory::Img8W, &AssetFactory::Img9W};
    const ImageClass* green[] = {&AssetFactory::Img0R, &AssetFactory::Img1R, &AssetFactory::Img2R, &AssetFactory::Img3R,
                                 &AssetFactory::Img4R, &AssetFactory::Img5R, &AssetFactory::Img6R, &AssetFactory::Img7R,
                                 &AssetFactory::Img8R, &AssetFactory::Img9R};
    // The cell height comes from Img0, and all the other digits and signs are measured against it.
    const int cell = sizeOf(AssetFactory::Img0).height;
    EXPECT_EQ(cell, 131); // the fraction layouts take 131 as a line of digits
    for (int d = 0; d < 10; ++d) {
        Size n = sizeOf(*normal[d]), r = sizeOf(*red[d]), g = sizeOf(*green[d]);
        EXPECT_GE(n.width, 60);
        EXPECT_LE(n.width, 80);
        EXPECT_EQ(n.width, r.width);
        EXPECT_EQ(n.width, g.width);
        EXPECT_EQ(n.height, r.height);
        EXPECT_EQ(n.height, g.height);
    }
    for (const auto& e : AssetFactory::images()) {
        std::string_view f = e.media->file();
        bool equationSign = f.starts_with("img/img_") || f.starts_with("img/comma") || f.starts_with("img/dot") ||
                            f.starts_with("img/bracket");
        // Files starting with img/img_line match the img/img_ prefix but are left out of the
        // shared-height check.
        if (equationSign && !f.starts_with("img/img_line")) {
            EXPECT_EQ(sizeOf(*e.media).height, cell) << f;
        }
    }
}

TEST(AssetFactory, TwoMakesOfOneNameDoNotSharePixels)
{
    auto first = AssetFactory::ImgBtnClose.make();
    auto second = AssetFactory::ImgBtnClose.make();
    // The two makes must have distinct BitmapData objects before any pixel is compared.
    ASSERT_NE(first->bitmapData(), second->bitmapData());
    const int cx = first->bitmapData()->width() / 2, cy = first->bitmapData()->height() / 2;
    const std::uint32_t original = second->bitmapData()->getPixel32(cx, cy);
    // The marker must differ from the pixel already there; otherwise the write below could not be
    // told apart from no write.
    ASSERT_NE(original, 0xFF123456u);
    first->bitmapData()->setPixel32(cx, cy, 0xFF123456u); // as a tint would
    EXPECT_EQ(first->bitmapData()->getPixel32(cx, cy), 0xFF123456u);
    EXPECT_EQ(second->bitmapData()->getPixel32(cx, cy), original);
    // A third make after the write still reads the original, so the write did not reach the source
    // pixels that makes start from.
    EXPECT_EQ(AssetFactory::ImgBtnClose.make()->bitmapData()->getPixel32(cx, cy), original);
}

// Makings share the decoded pixels: a physics game making a bird per shot
// copies nothing until it tints one.
TEST(AssetFactory, MakingsShareTheDecodedPixelsUntilOneIsWritten)
{
    auto first = AssetFactory::Bird.makeBitmapData();
    auto second = AssetFactory::Bird.make()->bitmapData();
    // Both are read through const references, so the reads use the const accessor and do not
    // themselves count as a write.
    const BitmapData& readFirst = *first;
    const BitmapData& readSecond = *second;
    // Before any write, the two makings give equal results from pixelsPremultiplied.
    EXPECT_EQ(readFirst.pixelsPremultiplied(), readSecond.pixelsPremultiplied());
    const auto original = second->getVector(second->rect());
    // Writing through first must separate it from second; second and any later making keep the
    // original pixels.
    first->colorTransform(first->rect(), ColorTransform(0, 0, 0, 1, 200, 10, 10, 0));
    EXPECT_NE(readFirst.pixelsPremultiplied(), readSecond.pixelsPremultiplied());
    EXPECT_NE(first->getVector(first->rect()), original);
    EXPECT_EQ(second->getVector(second->rect()), original);
    auto later = AssetFactory::Bird.makeBitmapData();
    EXPECT_EQ(later->getVector(later->rect()), original);
}

// A made image knows its size from the picture's header before it is
// decoded; the decoded pixels must then have exactly that size, in the
// bitmaps' format, or the image would show transparent.
TEST(AssetFactory, EveryPictureHeaderGivesTheSizeOfItsDecodedPixels)
{
    for (const auto& f : EmbeddedFiles::all()) {
        if (!f.name.starts_with("img/"))
            continue;
        SCOPED_TRACE(std::string(f.name));
        int width = 0, height = 0;
        // The size comes from the header alone; the decode below must give exactly that size.
        ASSERT_TRUE(PngDecoder::readSize(f.data, f.size, width, height));
        // The decoder returns a cairo surface that this test owns and must destroy once it has
        // been checked.
        cairo_surface_t* decoded = PngDecoder::decodeToSurface(f.data, f.size);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(cairo_image_surface_get_width(decoded), width);
        EXPECT_EQ(cairo_image_surface_get_height(decoded), height);
        EXPECT_EQ(cairo_image_surface_get_format(decoded), CAIRO_FORMAT_ARGB32);
        cairo_surface_destroy(decoded);
    }
    // A picture without alpha (the menu background) shows opaque.
    auto background = ExtraMedia::CustomBackground.makeBitmapData();
    // A corner pair, top-left and bottom-right, is sampled; the top byte of each 32-bit pixel must
    // be 0xFF.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{background->width() - 1, background->height() - 1}})
        EXPECT_EQ(background->getPixel32(x, y) >> 24, 0xFFu);
}

TEST(AssetFactory, BytesThatAreNoPictureHaveNoSize)
{
    // ImgStar's embedded bytes serve as a valid PNG that each case below damages in one place.
    const EmbeddedFile* star = EmbeddedFiles::find(AssetFactory::ImgStar.file());
    ASSERT_NE(star, nullptr);
    std::vector<unsigned char> bytes(star->data, star->data + star->size);
    std::vector<unsigned char> noSignature = bytes, noHeader = bytes, noWidth = bytes;
    // Breaks the 8-byte PNG signature.
    noSignature[1] = 'Q';
    // Offset 12 is the type field of the first chunk, which PNG requires to be the header.
    noHeader[12] = 'X';
    // Offsets 16 to 19 hold the header's width, set to zero here.
    std::fill(noWidth.begin() + 16, noWidth.begin() + 20, 0);
    const struct {
        const char* name;
        const unsigned char* data;
        std::size_t size;
    } cases[] = {
        {"nothing", nullptr, 0},
        {"cut short", bytes.data(), 23},
        {"no signature", noSignature.data(), noSignature.size()},
        {"no header first", noHeader.data(), noHeader.size()},
        {"zero width", noWidth.data(), noWidth.size()},
    };
    for (const auto& c : cases) {
        // Width and height start at -1; only the return value is checked, not what readSize leaves
        // in them.
        int width = -1, height = -1;
        EXPECT_FALSE(PngDecoder::readSize(c.data, c.size, width, height)) << c.name;
    }
}

TEST(AssetFactory, NotepadResetIsTheButtonBottomPicture)
{
    auto a = AssetFactory::ImgBtnBottom.make()->bitmapData();
    auto b = ExtraMedia::ImgBtnResetNotepad.make()->bitmapData();
    // Sizes must match first, so the pixel vectors below are compared over the same area.
    ASSERT_EQ(a->width(), b->width());
    ASSERT_EQ(a->height(), b->height());
    EXPECT_EQ(a->getVector(a->rect()), b->getVector(b->rect()));
    // The remaining extra images only need to be embedded.
    for (const ImageClass* extra :
         {&ExtraMedia::ImgBtnShowNotepad, &ExtraMedia::ImgBtnHideNotepad, &ExtraMedia::ImgBtnHideNotepadTop,
          &ExtraMedia::ImgBtnResetNotepadTop, &ExtraMedia::CustomBackground})
        EXPECT_NE(EmbeddedFiles::find(extra->file()), nullptr) << extra->file();
}

TEST(AssetFactory, EverySoundIsAPlayableRecordingAndTheLanguagesDiffer)
{
    for (const auto& e : AssetFactory::sounds()) {
        const EmbeddedFile* f = EmbeddedFiles::find(e.media->file());
        ASSERT_NE(f, nullptr) << e.name;
        // Each sound must be longer than 20 ms and shorter than 4 s, as SoundFormat measures it
        // from the embedded bytes.
        double ms = SoundFormat::durationMs(f->data, f->size);
        EXPECT_GT(ms, 20) << e.name;
        EXPECT_LT(ms, 4000) << e.name;
    }
    const EmbeddedFile* de = EmbeddedFiles::find(AssetFactory::DeSnd1.file());
    const EmbeddedFile* en = EmbeddedFiles::find(AssetFactory::EnSnd1.file());
    ASSERT_TRUE(de && en);
    // The German and English d1 files must differ in size or in at least one byte.
    EXPECT_FALSE(de->size == en->size && std::equal(de->data, de->data + de->size, en->data))
        << "d1 must be two recordings";
}

TEST(AssetFactory, DataBlockAndFonts)
{
    auto bytes = AssetFactory::VectorCollector.make();
    ASSERT_FALSE(bytes.empty());
    // XOR with 0xFF always changes the byte, so a fresh make can only match it if makes share one
    // buffer.
    bytes[0] ^= 0xFF; // makers may change their copy in place
    EXPECT_NE(AssetFactory::VectorCollector.make()[0], bytes[0]);

    auto main = AssetFactory::fontBytes("MainAppFont");
    auto ru = AssetFactory::fontBytes("MainAppFontRu");
    ASSERT_GT(main.size(), 1000u);
    // Both names return the same data pointer, so one embedded font answers both lookups.
    EXPECT_EQ(main.data(), ru.data()); // one font serves both names
    const unsigned char ttf[] = {0x00, 0x01, 0x00, 0x00};
    EXPECT_TRUE(std::equal(ttf, ttf + 4, main.data()));
    // A name outside the two font names gives empty bytes rather than failing.
    EXPECT_TRUE(AssetFactory::fontBytes("Other").empty());
}
