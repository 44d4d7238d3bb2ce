/*
 * Lays out and draws a field's text with Cairo in a single format. layout() breaks the text into
 * lines and caches that result until relayout() discards it, but it recomputes each line's x from
 * the current field width on every call. Every setter that changes text, format, wrapping or size
 * goes through relayout(), which refits the box under autoSize and then bumps the content version.
 * Setters that only affect colours, background or border just bump the version.
 */
#include "platform/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/FontRegistry.h"
#include "platform/RenderContext.h"

namespace {
constexpr double kGutter = 2.0; // blank border around the text, every side

// Owns a Cairo scaled font for one format; it is not copyable because the destructor releases the
// font. The size is clamped to 1..1000, and italic is made by shearing the upright face.
struct Font {
    cairo_scaled_font_t* font = nullptr;
    double ascent = 0, descent = 0;

    explicit Font(const TextFormat& f)
    {
        cairo_font_face_t* face = FontRegistry::face(f.font(), f.bold());
        double size = std::clamp(f.size(), 1.0, 1000.0);
        cairo_matrix_t fm, ctm;
        cairo_matrix_init_scale(&fm, size, size);
        if (f.italic())
            fm.xy = -0.2 * size;
        cairo_matrix_init_identity(&ctm);
        cairo_font_options_t* opt = cairo_font_options_create();
        // With hinting off, advances are not snapped to whole pixels, so the widths measured for
        // wrapping match what is drawn.
        cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
        font = cairo_scaled_font_create(face, &fm, &ctm, opt);
        cairo_font_options_destroy(opt);
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(font, &fe);
        ascent = fe.ascent;
        descent = fe.descent;
    }
    ~Font() { cairo_scaled_font_destroy(font); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    double measure(const std::string& s) const
    {
        if (s.empty())
            return 0;
        cairo_text_extents_t te;
        cairo_scaled_font_text_extents(font, s.c_str(), &te);
        // The advance, not the ink box, is returned: trailing spaces count and glyph overhang does
        // not.
        return te.x_advance;
    }
};

// "\r\n" is one break; a lone "\r" or "\n" is one break each. The result always has at least one
// entry, and a trailing break adds an empty paragraph: "a\r\nb\n" gives {"a", "b", ""}.
std::vector<std::string> splitParagraphs(const std::string& text)
{
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

} // namespace

// The cached result of line breaking. Baselines are fixed when it is built; x is rewritten by
// every layout() call.
struct TextField::Layout {
    struct Line {
        std::string text;
        double width = 0;
        double x = 0;        // left edge in field space
        double baseline = 0; // in field space
    };
    std::vector<Line> lines;
    double textWidth = 0;
    double textHeight = 0;
    std::shared_ptr<Font> font;
};

TextField::TextField() = default;

TextField::~TextField() = default;

const TextField::Layout& TextField::layout() const
{
    if (!mLayout) {
        auto L = std::make_shared<Layout>();
        L->font = std::make_shared<Font>(mFormat);
        const Font& f = *L->font;
        // The width left for text. A default 100-wide field with no margins has 96.
        double avail = mFieldWidth - 2 * kGutter - mFormat.leftMargin() - mFormat.rightMargin();
        std::vector<std::string> texts;
        for (const std::string& para : splitParagraphs(mText)) {
            if (!mWordWrap) {
                texts.push_back(para);
                continue;
            }
            std::string line;
            std::size_t i = 0;
            // Words are split at single spaces, so runs of spaces give empty words and keep their
            // width. The <= also takes the empty word after a trailing space.
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                // The first word of a line is always accepted, so a word wider than avail
                // overflows instead of looping. With avail 96, if "hello world" measures over 96,
                // "hello" is pushed and "world" starts the next line.
                if (!line.empty() && f.measure(candidate) > avail) {
                    texts.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos)
                    break;
                i = sp + 1;
            }
            texts.push_back(line);
        }
        // Empty text gives no lines, although splitParagraphs returned one empty paragraph, so
        // textHeight is 0.
        if (mText.empty())
            texts.clear();
        double lineH = f.ascent + f.descent;
        double y = kGutter;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            Layout::Line ln;
            ln.text = texts[i];
            ln.width = f.measure(ln.text);
            ln.baseline = y + f.ascent;
            y += lineH + mFormat.leading();
            L->textWidth = std::max(L->textWidth, ln.width);
            L->lines.push_back(std::move(ln));
        }
        if (!L->lines.empty())
            L->textHeight = lineH * L->lines.size() + mFormat.leading() * (L->lines.size() - 1);
        mLayout = L;
        // Horizontal placement needs the final field width (autoSize may
        // change it), so it is done by placeLines.
    }
    // Place lines against the current width.
    for (auto& ln : mLayout->lines) {
        // This runs on every call because applyAutoSize reads the layout before it sets the new
        // width. For "center" with width 100 and a 40-wide line, x = 2 + (96 - 40)/2 = 30; any
        // other align string is left.
        double left = kGutter + mFormat.leftMargin();
        double right = mFieldWidth - kGutter - mFormat.rightMargin();
        if (mFormat.align() == "center")
            ln.x = left + (right - left - ln.width) / 2;
        else if (mFormat.align() == "right")
            ln.x = right - ln.width;
        else
            ln.x = left;
    }
    return *mLayout;
}

void TextField::relayout()
{
    // The cache must be dropped first, so that applyAutoSize measures the new text and format.
    mLayout.reset();
    applyAutoSize();
    contentChanged();
}

void TextField::contentChanged()
{
    ++mContentVersion;
    invalidate();
}

void TextField::applyAutoSize()
{
    if (mAutoSize == "none")
        return;
    const Layout& L = layout();
    // The height always follows the text. The width does too, unless wordWrap is on, where lines
    // were broken to the current width.
    double newH = L.textHeight + 2 * kGutter;
    double oldW = mFieldWidth;
    double newW = mWordWrap ? mFieldWidth : L.textWidth + 2 * kGutter + mFormat.leftMargin() + mFormat.rightMargin();
    // x moves by the change in width, times scaleX, to keep the right edge fixed (or half of it
    // for the centre). Shrinking from 100 to 60 at scale 1 moves x by 40, or by 20 for "center".
    if (mAutoSize == "right")
        setX(x() + (oldW - newW) * scaleX());
    else if (mAutoSize == "center")
        setX(x() + (oldW - newW) / 2 * scaleX());
    mFieldWidth = newW;
    mFieldHeight = newH;
}

void TextField::setText(const std::string& utf8)
{
    // Otherwise the current format is replaced by the default, so a setTextFormat change lasts
    // only until the next setText with a default that differs.
    if (mText == utf8 && mFormat == mDefaultFormat)
        return;
    mText = utf8;
    mFormat = mDefaultFormat;
    relayout();
}

void TextField::appendText(const std::string& utf8)
{
    // Appending keeps the current format.
    mText += utf8;
    relayout();
}

void TextField::setDefaultTextFormat(const TextFormat& f)
{
    // Nothing is laid out again; the new default applies at the next setText.
    mDefaultFormat = f;
}

void TextField::setTextFormat(const TextFormat& f)
{
    mFormat = f;
    relayout();
}

void TextField::setAutoSize(const std::string& v)
{
    mAutoSize = (v == "left" || v == "right" || v == "center") ? v : "none";
    relayout();
}

void TextField::setMultiline(bool v)
{
    mMultiline = v;
    relayout();
}

void TextField::setWordWrap(bool v)
{
    mWordWrap = v;
    relayout();
}

void TextField::setTextColor(std::uint32_t c)
{
    // Both formats are set so the colour survives the next setText. Colour does not affect layout,
    // so only the version changes.
    mFormat.setColor(c);
    mDefaultFormat.setColor(c);
    contentChanged();
}

void TextField::setBackground(bool v)
{
    mBackground = v;
    contentChanged();
}

void TextField::setBackgroundColor(std::uint32_t v)
{
    // Alpha bits are dropped; drawing adds full opacity.
    mBackgroundColor = v & 0xFFFFFF;
    contentChanged();
}

void TextField::setBorder(bool v)
{
    mBorder = v;
    contentChanged();
}

void TextField::setBorderColor(std::uint32_t v)
{
    mBorderColor = v & 0xFFFFFF;
    contentChanged();
}

double TextField::textWidth() const
{
    return layout().textWidth;
}

double TextField::textHeight() const
{
    return layout().textHeight;
}

int TextField::numLines() const
{
    // Reports at least 1, even for empty text.
    return std::max<int>(1, static_cast<int>(layout().lines.size()));
}

int TextField::length() const
{
    // Counts UTF-8 bytes, not characters.
    return static_cast<int>(mText.size());
}

void TextField::setFieldSize(double w, double h)
{
    // Negative sizes become 0, and under autoSize relayout may override them.
    mFieldWidth = std::max(0.0, w);
    mFieldHeight = std::max(0.0, h);
    relayout();
}

void TextField::setWidth(double w)
{
    if (std::isfinite(w))
        setFieldSize(w, mFieldHeight);
}

void TextField::setHeight(double h)
{
    if (std::isfinite(h))
        setFieldSize(mFieldWidth, h);
}

bool TextField::hasContent() const
{
    // Always true, so even an empty field is drawn and hit across its whole box.
    return true;
}

Rectangle TextField::contentBounds(bool) const
{
    return Rectangle(0, 0, mFieldWidth, mFieldHeight);
}

bool TextField::hitTestContent(double lx, double ly, bool) const
{
    return lx >= 0 && ly >= 0 && lx < mFieldWidth && ly < mFieldHeight;
}

static void setColor(cairo_t* cr, std::uint32_t rgb, const ColorTransform& ct)
{
    // The colour is made opaque before the transform, so the drawn alpha comes only from the
    // colour transform.
    std::uint32_t c = ct.apply(0xFF000000u | rgb);
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                          ((c >> 24) & 0xFF) / 255.0);
}

void TextField::renderContent(RenderContext& ctx) const
{
    cairo_t* cr = ctx.cr;
    if (mBackground) {
        cairo_rectangle(cr, 0, 0, mFieldWidth, mFieldHeight);
        setColor(cr, mBackgroundColor, ctx.color);
        cairo_fill(cr);
    }
    const Layout& L = layout();
    if (!L.lines.empty()) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, mFieldWidth, mFieldHeight);
        // Clipping to the box cuts lines that overflow it.
        cairo_clip(cr);
        cairo_set_scaled_font(cr, L.font->font);
        setColor(cr, mFormat.color(), ctx.color);
        for (const auto& ln : L.lines) {
            // Blank lines still take vertical space; they simply draw nothing.
            if (ln.text.empty())
                continue;
            cairo_move_to(cr, ln.x, ln.baseline);
            cairo_show_text(cr, ln.text.c_str());
            if (mFormat.underline()) {
                // The underline sits 1 px below the baseline and is size/16 thick, at least 1:
                // size 12 gives 1, size 32 gives 2.
                cairo_rectangle(cr, ln.x, ln.baseline + 1, ln.width, std::max(1.0, mFormat.size() / 16));
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
    }
    if (mBorder) {
        // Inset by half a pixel so the 1-px stroke covers whole pixels inside the box.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, mFieldWidth - 1), std::max(0.0, mFieldHeight - 1));
        setColor(cr, mBorderColor, ctx.color);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}
