#pragma once

#include <cstdint>

// Per-channel colour change: c' = clamp(c * multiplier + offset, 0, 255),
// for red, green, blue and alpha (unpremultiplied). A small value type:
// fields are public.
struct ColorTransform {
    double redMultiplier = 1.0;
    double greenMultiplier = 1.0;
    double blueMultiplier = 1.0;
    double alphaMultiplier = 1.0;
    double redOffset = 0.0;
    double greenOffset = 0.0;
    double blueOffset = 0.0;
    double alphaOffset = 0.0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am = 1.0, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am), redOffset(ro),
          greenOffset(go), blueOffset(bo), alphaOffset(ao)
    {
    }

    // The RGB colour of the offsets (0xRRGGBB).
    std::uint32_t color() const;
    // Sets the offsets to the colour and the RGB multipliers to 0: every pixel
    // takes that colour (alpha is kept).
    void setColor(std::uint32_t rgb);

    // After concat(second) this transform applies `second` first, then the
    // old one. A parent's transform concatenated with a child's gives the
    // child's on-screen transform: parent.concat(child).
    void concat(const ColorTransform& second);
    static ColorTransform concatenated(const ColorTransform& outer, const ColorTransform& inner);

    bool isIdentity() const;
    // Only alphaMultiplier differs from the identity.
    bool isAlphaOnly() const;
    bool equals(const ColorTransform& o) const;

    // Applies to one unpremultiplied 0xAARRGGBB colour.
    std::uint32_t apply(std::uint32_t argb) const;
    // Applies to one channel value with the given multiplier and offset.
    static std::uint8_t channel(double v, double mult, double offset);
};
