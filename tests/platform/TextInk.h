#pragma once

#include <string>

#include "platform/BitmapData.h"
#include "platform/TextField.h"

// Pixels with any coverage when the text is drawn at 40 px on a transparent
// bitmap: how a test tells that a font name really draws.
inline int textInk(const std::string& font, const std::string& text, bool bold = false)
{
    TextField field;
    field.setDefaultTextFormat(TextFormat(font, 40, 0x000000, bold));
    field.setAutoSize("left");
    field.setText(text);
    BitmapData canvas(300, 80, true, 0x00000000);
    canvas.draw(field);
    int covered = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            covered += (canvas.getPixel32(x, y) >> 24) > 0;
    return covered;
}
