#pragma once
// The colours of our art. Button-like silhouettes are drawn in the product's
// button colour (the game tints them anyway); recoloured images are drawn in
// the colour that the run-time colour transform turns into the wanted one.

#include "ArtKit.h"

namespace palette {

inline const Rgb kButton = Rgb::hex(0x628F4A);     // product button colour (tint of silhouettes)
inline const Rgb kButtonDown = Rgb::hex(0xE43A19); // pressed-button colour
inline const Rgb kBackground = Rgb::hex(0xFFFBF1); // menu background
inline const Rgb kInk = Rgb::hex(0x2C3E58);        // digits and signs, normal
inline const Rgb kRed = Rgb::hex(0xE53935);        // wrong answer
inline const Rgb kGreen = Rgb::hex(0x2E9E48);      // right answer
inline const Rgb kGold = Rgb::hex(0xFFC21A);       // stars
inline const Rgb kGoldDeep = Rgb::hex(0xF08C00);
inline const Rgb kSkyTop = Rgb::hex(0x5FB8F0);
inline const Rgb kSkyBottom = Rgb::hex(0xD8F1FF);
inline const Rgb kGrass = Rgb::hex(0x7CC24A);
inline const Rgb kBird = Rgb::hex(0xF4513B); // our bird: a round red-orange bird
inline const Rgb kBirdBelly = Rgb::hex(0xFFE0B8);
inline const Rgb kWood = Rgb::hex(0xB0713A);
inline const Rgb kTarget = Rgb::hex(0x8E5BD6); // targets: purple crates with a bullseye
inline const Rgb kLocked = Rgb::hex(0xB8BEC6);

// Level buttons pass through a colour transform of (1.1, 1.1, 1.1) with
// offsets (2, -23, -150); the sky through (1.25, 1.25, 1.25) with (-6, 10, -71).
inline Rgb levelButton(const Rgb& wanted)
{
    return wanted.beforeTransform(1.1, 1.1, 1.1, 2, -23, -150);
}
inline Rgb sky(const Rgb& wanted)
{
    return wanted.beforeTransform(1.25, 1.25, 1.25, -6, 10, -71);
}

} // namespace palette
