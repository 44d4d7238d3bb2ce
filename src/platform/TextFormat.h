/*
 * A copyable value holding the font, size, colour, style and paragraph settings that one TextField
 * applies to all of its text. Equality compares every member.
 */
#pragma once

#include <cstdint>
#include <string>

// Character and paragraph format of a TextField. A value: a field copies it.
// font is a registered font name ("MainAppFont", "MainAppFontRu"; see
// FontRegistry). align: "left", "center", "right". leading: extra pixels
// between lines (may be negative).
class TextFormat {
public:
    // Every argument has a default, so TextFormat() is the 12-pixel black left-aligned format a
    // field starts with.
    TextFormat(std::string font = "MainAppFont", double size = 12, std::uint32_t color = 0, bool bold = false,
               bool italic = false, bool underline = false, std::string align = "left", double leftMargin = 0,
               double rightMargin = 0, double indent = 0, double leading = 0);

    const std::string& font() const { return mFont; }
    void setFont(const std::string& v) { mFont = v; }
    double size() const { return mSize; }
    // When building its font, TextField clamps this to 1..1000, but the underline thickness uses
    // the value as stored.
    void setSize(double v) { mSize = v; }
    std::uint32_t color() const { return mColor; }
    void setColor(std::uint32_t v) { mColor = v; }
    bool bold() const { return mBold; }
    void setBold(bool v) { mBold = v; }
    bool italic() const { return mItalic; }
    void setItalic(bool v) { mItalic = v; }
    bool underline() const { return mUnderline; }
    void setUnderline(bool v) { mUnderline = v; }
    const std::string& align() const { return mAlign; }
    // TextField treats only "center" and "right" specially; any other string lays out as left.
    void setAlign(const std::string& v) { mAlign = v; }
    double leftMargin() const { return mLeftMargin; }
    // TextField subtracts both margins, as well as its gutters, from the width it wraps to and
    // places lines in.
    void setLeftMargin(double v) { mLeftMargin = v; }
    double rightMargin() const { return mRightMargin; }
    void setRightMargin(double v) { mRightMargin = v; }
    double indent() const { return mIndent; }
    void setIndent(double v) { mIndent = v; }
    double leading() const { return mLeading; }
    // TextField adds this after each line's height when placing the next line, and counts it only
    // between lines in textHeight.
    void setLeading(double v) { mLeading = v; }
    double letterSpacing() const { return mLetterSpacing; }
    void setLetterSpacing(double v) { mLetterSpacing = v; }

    // TextField::setText uses this to skip work when neither the text nor the format would change;
    // letter spacing takes part too.
    bool operator==(const TextFormat& o) const = default;

private:
    std::string mFont;
    double mSize;
    std::uint32_t mColor;
    bool mBold;
    bool mItalic;
    bool mUnderline;
    std::string mAlign;
    double mLeftMargin;
    double mRightMargin;
    double mIndent;
    double mLeading;
    double mLetterSpacing = 0;
};
