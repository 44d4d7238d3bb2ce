/*
 * Builds a format from all its settings at once; only the low 24 bits of the colour are kept, and
 * letter spacing starts at 0.
 */
#include "platform/TextFormat.h"

TextFormat::TextFormat(std::string font, double size, std::uint32_t color, bool bold, bool italic, bool underline,
                       std::string align, double leftMargin, double rightMargin, double indent, double leading)
    : mFont(std::move(font)), mSize(size), mColor(color & 0xFFFFFF), mBold(bold), mItalic(italic),
      mUnderline(underline), mAlign(std::move(align)), mLeftMargin(leftMargin), mRightMargin(rightMargin),
      mIndent(indent), mLeading(leading)
{
}
