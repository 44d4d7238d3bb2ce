#include <gtest/gtest.h>

#include <cairo.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TextInk.h"
#include "platform/FontRegistry.h"
#include "platform/HeadlessRuntime.h"

namespace {

using Bytes = std::shared_ptr<const std::vector<unsigned char>>;

Bytes installedFontBytes()
{
    std::ifstream in(FontRegistry::defaultFontPath(false), std::ios::binary);
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
    return bytes;
}

} // namespace

// A font registered from bytes in memory draws without the file it came
// from; bold is synthesised from the same outlines, so it covers more.
TEST(FontRegistry, AFontFromBytesDrawsRegularAndBold)
{
    HeadlessRuntime rt;
    Bytes bytes = installedFontBytes();
    ASSERT_GT(bytes->size(), 1000u);
    LogCapture log;
    FontRegistry::registerFontBytes("MemoryFont", bytes);
    ASSERT_TRUE(FontRegistry::hasFont("MemoryFont"));

    int regular = textInk("MemoryFont", "3 + 4 = 7");
    EXPECT_GT(regular, 100);
    EXPECT_GT(textInk("MemoryFont", "3 + 4 = 7", true), regular);
    EXPECT_GT(textInk("MemoryFont", "пять"), 50);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// Bad font data never breaks text: empty data registers nothing, data that
// is no font falls back to the installed font; both are logged.
TEST(FontRegistry, BadFontBytesAreLoggedAndTextStillDraws)
{
    HeadlessRuntime rt;
    LogCapture log;
    FontRegistry::registerFontBytes("EmptyFont", std::make_shared<const std::vector<unsigned char>>());
    EXPECT_FALSE(FontRegistry::hasFont("EmptyFont"));
    EXPECT_TRUE(log.contains("\"EmptyFont\" not registered"));

    FontRegistry::registerFontBytes("NotAFont", std::make_shared<const std::vector<unsigned char>>(500, 0x5A));
    EXPECT_GT(textInk("NotAFont", "12"), 30);
    EXPECT_GT(textInk("NotAFont", "12", true), 30);
    EXPECT_TRUE(log.contains("cannot load a font from memory"));
}

// A face handed out stays usable after its name is registered again (text
// fields in use keep drawing with it).
TEST(FontRegistry, ReRegisteringKeepsFacesInUseAlive)
{
    HeadlessRuntime rt;
    Bytes bytes = installedFontBytes();
    FontRegistry::registerFontBytes("SwappedFont", bytes);
    cairo_font_face_t* before = FontRegistry::face("SwappedFont", false);
    ASSERT_TRUE(before);
    FontRegistry::registerFontBytes("SwappedFont", bytes);
    bytes.reset();

    // Reading a destroyed face would be caught by the address sanitizer.
    EXPECT_EQ(cairo_font_face_status(before), CAIRO_STATUS_SUCCESS);
    EXPECT_GT(textInk("SwappedFont", "8"), 30);
}
