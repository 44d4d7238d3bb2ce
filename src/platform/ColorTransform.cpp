/*
 * Implements the per-channel colour arithmetic. apply runs each unpremultiplied channel of a
 * 0xAARRGGBB value through channel, which scales, adds the offset and clamps. concat folds a
 * second transform into this one, so a single apply does the work of both. The identity checks
 * compare every field exactly, with no tolerance.
 */
#include "platform/ColorTransform.h"

#include <cmath>

std::uint32_t ColorTransform::color() const
{
    // Offsets are truncated toward zero and masked to their low byte, so an offset of -1 reads as
    // 0xFF and 300.7 as 0x2C.
    auto ch = [](double o) { return static_cast<std::uint32_t>(static_cast<int>(o) & 0xFF); };
    return (ch(redOffset) << 16) | (ch(greenOffset) << 8) | ch(blueOffset);
}

void ColorTransform::setColor(std::uint32_t rgb)
{
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

void ColorTransform::concat(const ColorTransform& s)
{
    // Offsets must change before the multipliers: applying s and then this gives (c*sm + so)*m +
    // o. With m=2, o=10, sm=0.5, so=4 that is c + 18, so the offset becomes 10 + 4*2 and the
    // multiplier 1.
    redOffset += s.redOffset * redMultiplier;
    greenOffset += s.greenOffset * greenMultiplier;
    blueOffset += s.blueOffset * blueMultiplier;
    alphaOffset += s.alphaOffset * alphaMultiplier;
    redMultiplier *= s.redMultiplier;
    greenMultiplier *= s.greenMultiplier;
    blueMultiplier *= s.blueMultiplier;
    alphaMultiplier *= s.alphaMultiplier;
}

ColorTransform ColorTransform::concatenated(const ColorTransform& outer, const ColorTransform& inner)
{
    ColorTransform r = outer;
    r.concat(inner);
    return r;
}

bool ColorTransform::isIdentity() const
{
    return isAlphaOnly() && alphaMultiplier == 1;
}

bool ColorTransform::isAlphaOnly() const
{
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 && greenOffset == 0 &&
           blueOffset == 0 && alphaOffset == 0;
}

bool ColorTransform::equals(const ColorTransform& o) const
{
    return redMultiplier == o.redMultiplier && greenMultiplier == o.greenMultiplier &&
           blueMultiplier == o.blueMultiplier && alphaMultiplier == o.alphaMultiplier && redOffset == o.redOffset &&
           greenOffset == o.greenOffset && blueOffset == o.blueOffset && alphaOffset == o.alphaOffset;
}

std::uint8_t ColorTransform::channel(double v, double mult, double offset)
{
    double r = v * mult + offset;
    // The negated test also sends NaN to 0; values inside the range are truncated, so 127.9 gives
    // 127.
    if (!(r > 0))
        return 0;
    if (r >= 255)
        return 255;
    return static_cast<std::uint8_t>(r);
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const
{
    std::uint32_t a = channel((argb >> 24) & 0xFF, alphaMultiplier, alphaOffset);
    std::uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
    std::uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
    std::uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}
