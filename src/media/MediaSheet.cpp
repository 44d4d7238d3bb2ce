/*
 * Renders every embedded image, then each distinct tinted image, as labelled thumbnails into one
 * PNG sheet for inspecting the media. render lays out a grid ten cells wide, draws the plain
 * images through drawCell (decode, optional colour transform, thumbnail), then the tinted images
 * on rows of their own, and writes the sheet through PngFile. Light images get a solid green
 * backing and the others a checkerboard, so that transparent and white parts can be told apart.
 */
#include "media/MediaSheet.h"

#include "media/AssetFactory.h"
#include "media/EmbeddedFiles.h"
#include "media/PngDecoder.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/FontRegistry.h"
#include "platform/PngFile.h"
#include "shell/TintedImage.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The thumbnail box starts 6 pixels below the cell top, leaving 34 pixels under it for the label,
// whose baseline sits 14 above the cell bottom.
constexpr int kCellW = 250, kCellH = 200, kThumbW = 230, kThumbH = 160, kColumns = 10;

// Fills the box with 10-pixel squares of two light greys; the clip keeps the last row and column
// inside a box whose size is no multiple of 10, and save/restore drops the clip again.
void checker(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 10 < h; ++j)
        for (int i = 0; i * 10 < w; ++i) {
            double v = (i + j) % 2 ? 0.86 : 0.93;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

struct Transform {
    double mult[3];
    double offset[3];
};

// The colour transforms this product applies at run time, so that the sheet
// shows those images as the child sees them.
const Transform* shownTransform(std::string_view stem)
{
    // Per-channel multiplier and offset for red, green and blue, applied to unpremultiplied
    // values.
    static const Transform levelButtons{{1.1, 1.1, 1.1}, {2, -23, -150}};
    static const Transform sky{{1.25, 1.25, 1.25}, {-6, 10, -71}};
    if (stem == "bg")
        return &sky;
    // Every "btn_" image counts except disabled ones, btn_info, btn_clock and the btn_start,
    // btn_close and btn_split families.
    bool levelButton = stem.starts_with("btn_") && !stem.ends_with("_disabled") && stem != "btn_info" &&
                       !stem.starts_with("btn_start") && !stem.starts_with("btn_close") &&
                       !stem.starts_with("btn_split") && stem != "btn_clock";
    return levelButton ? &levelButtons : nullptr;
}

void applyTransform(cairo_surface_t* img, const Transform& t)
{
    // The pixels are read and written directly, so the surface is flushed first and marked dirty
    // afterwards.
    cairo_surface_flush(img);
    int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img),
        stride = cairo_image_surface_get_stride(img);
    unsigned char* d = cairo_image_surface_get_data(img);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* px = reinterpret_cast<uint32_t*>(d + y * stride + x * 4);
            // ARGB32 keeps alpha in the top byte and premultiplied colours below; fully
            // transparent pixels are left as they are.
            uint32_t a = *px >> 24;
            if (a == 0)
                continue;
            uint32_t out = a << 24;
            for (int c = 0; c < 3; ++c) {
                // c = 0 is red (bits 16 to 23), 1 green, 2 blue; dividing by alpha undoes
                // premultiplication, e.g. stored 64 at alpha 128 gives 127.5.
                double v = ((*px >> (16 - 8 * c)) & 0xFF) * 255.0 / a; // unpremultiplied
                v = std::clamp(v * t.mult[c] + t.offset[c], 0.0, 255.0);
                // The clamped value is premultiplied again and rounded to nearest.
                out |= static_cast<uint32_t>(v * a / 255.0 + 0.5) << (16 - 8 * c);
            }
            *px = out;
        }
    cairo_surface_mark_dirty(img);
}

// Light images (the symbols laid over buttons) are shown on a dark backing.
bool mostlyLight(cairo_surface_t* img)
{
    cairo_surface_flush(img);
    int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img),
        stride = cairo_image_surface_get_stride(img);
    const unsigned char* d = cairo_image_surface_get_data(img);
    double sum = 0, n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t px = *reinterpret_cast<const uint32_t*>(d + y * stride + x * 4);
            uint32_t a = px >> 24;
            // Pixels below half opacity are skipped, so faint antialiased edges do not sway the
            // average.
            if (a < 128)
                continue;
            // Brightness as the mean of the three channels over alpha, in 0..1; premultiplied
            // white gives 1 at any alpha.
            sum += (((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF)) / (3.0 * a);
            n += 1;
        }
    // An image with no counted pixels is not light.
    return n > 0 && sum / n > 0.9;
}

// A thumbnail of `img` over a backing that lets it be seen, in cell `index`,
// with `label` under it.
void drawThumbnail(cairo_t* cr, cairo_surface_t* img, const std::string& label, int index)
{
    // Cells fill left to right, ten per row: index 23 lands in column 3, row 2, at (750, 400).
    double x = (index % kColumns) * kCellW, y = (index / kColumns) * kCellH;
    if (img) {
        int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        // Scales down to fit the box, never up: a 460x160 image gets 0.5.
        double s = std::min({1.0, double(kThumbW) / w, double(kThumbH) / h});
        // Tiny images are shown enlarged so they can be judged at all.
        if (w <= 24 && h <= 24)
            s = 4;
        // Centred horizontally in the cell and vertically in the thumbnail box; the backing covers
        // only the scaled image.
        double tw = w * s, th = h * s, tx = x + (kCellW - tw) / 2, ty = y + 6 + (kThumbH - th) / 2;
        if (mostlyLight(img)) {
            cairo_set_source_rgb(cr, 0.38, 0.56, 0.29);
            cairo_rectangle(cr, tx, ty, tw, th);
            cairo_fill(cr);
        } else {
            checker(cr, tx, ty, tw, th);
        }
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // The game's own font face, not a font looked up by family name: that
    // lookup goes through fontconfig, whose caches stay allocated until exit.
    cairo_set_font_face(cr, FontRegistry::face(std::string(AssetFactory::MAIN_FONT_NAME), false));
    cairo_set_font_size(cr, 13);
    cairo_text_extents_t e;
    cairo_text_extents(cr, label.c_str(), &e);
    cairo_set_source_rgb(cr, 0.15, 0.2, 0.3);
    // Subtracting x_bearing centres the drawn glyphs rather than the pen's start point.
    cairo_move_to(cr, x + (kCellW - e.width) / 2 - e.x_bearing, y + kCellH - 14);
    cairo_show_text(cr, label.c_str());
}

std::string sizeOf(cairo_surface_t* img)
{
    return std::to_string(cairo_image_surface_get_width(img)) + "x" +
           std::to_string(cairo_image_surface_get_height(img));
}

void drawCell(cairo_t* cr, const EmbeddedFile& f, int index)
{
    cairo_surface_t* img = PngDecoder::decodeToSurface(f.data, f.size);
    // Cuts the 4-character prefix and suffix: "img/star.png" gives "star"; render passes only
    // names starting with "img/".
    std::string_view stem = f.name.substr(4, f.name.size() - 8); // "img/" .. ".png"
    std::string label(stem);
    if (img) {
        label += "  " + sizeOf(img);
        if (const Transform* t = shownTransform(stem)) {
            applyTransform(img, *t);
            label += " (as shown)";
        }
    } else {
        // An image that does not decode still gets its labelled cell, without a thumbnail.
        label += "  (unreadable)";
    }
    drawThumbnail(cr, img, label, index);
    // The decoded surface belongs to this call and is freed once drawn.
    if (img)
        cairo_surface_destroy(img);
}

// The page of tinted images, from cell `first` on: each as the game tints it.
void drawTintedPage(cairo_t* cr, const std::vector<const TintedImage*>& tinted, int first)
{
    int index = first;
    for (const TintedImage* t : tinted) {
        // Made as the game makes it, so the tint is applied; the surface stays owned by this
        // bitmap and is not destroyed here.
        auto image = t->make();
        const std::string_view file = t->image().file();
        std::string label(file.substr(4, file.size() - 8));
        cairo_surface_t* img = image->bitmapData()->surface();
        label += "  " + sizeOf(img) + " (" + std::string(t->colourName()) + " tint)";
        drawThumbnail(cr, img, label, index++);
    }
}

bool sameLook(const TintedImage& a, const TintedImage& b)
{
    // Alike means the same file tinted with the very same colour object, compared by address, not
    // by value.
    return a.image().file() == b.image().file() && &a.colour() == &b.colour();
}

} // namespace

std::vector<const TintedImage*> MediaSheet::tintedImages()
{
    std::vector<const TintedImage*> all = TintedImage::all();
    // Sorting by file, then colour name, groups the entries of one file and fixes the page's
    // order.
    std::sort(all.begin(), all.end(), [](const TintedImage* a, const TintedImage* b) {
        return std::pair(a->image().file(), a->colourName()) < std::pair(b->image().file(), b->colourName());
    });
    std::vector<const TintedImage*> page;
    for (const TintedImage* t : all)
        if (std::none_of(page.begin(), page.end(), [t](const TintedImage* shown) { return sameLook(*shown, *t); }))
            page.push_back(t);
    return page;
}

bool MediaSheet::render(const std::string& pngPath)
{
    std::vector<const EmbeddedFile*> images;
    for (const auto& f : EmbeddedFiles::all())
        if (f.name.starts_with("img/"))
            images.push_back(&f);
    // Rounded up: 23 images give 3 rows.
    int rows = (static_cast<int>(images.size()) + kColumns - 1) / kColumns;
    // The tinted images follow on rows of their own.
    const int tintedFirst = rows * kColumns;
    const std::vector<const TintedImage*> tinted = tintedImages();
    rows += (static_cast<int>(tinted.size()) + kColumns - 1) / kColumns;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kColumns * kCellW, std::max(1, rows) * kCellH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1.0, 0.984, 0.945);
    cairo_paint(cr);
    for (size_t i = 0; i < images.size(); ++i)
        drawCell(cr, *images[i], static_cast<int>(i));
    drawTintedPage(cr, tinted, tintedFirst);
    cairo_destroy(cr);
    // The sheet is freed whether or not writing succeeds.
    const bool written = PngFile::write(sheet, pngPath);
    cairo_surface_destroy(sheet);
    if (!written) {
        std::fprintf(stderr, "media sheet: cannot write %s\n", pngPath.c_str());
        return false;
    }
    // The count covers the plain images only, not the tinted cells.
    std::printf("media sheet: %zu images written to %s\n", images.size(), pngPath.c_str());
    return true;
}
