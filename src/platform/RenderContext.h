#pragma once

#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Rectangle.h"

#include <vector>

typedef struct _cairo cairo_t;
class FrameDamage;

// What the renderer passes down the tree: the target, the full matrix from
// the object's space to device pixels and the concatenated colour transform.
struct RenderContext {
    cairo_t* cr = nullptr;
    Matrix matrix;
    ColorTransform color;
    // Device-space clip (objects entirely outside are skipped).
    Rectangle clip;
    // False while drawing into a cache (no nested caches).
    bool allowCache = true;
    // Objects drawn (for the benchmark and tests).
    int drawn = 0;
    // When set, nothing is drawn: each piece of content that would be is
    // reported to it with its device rectangle.
    FrameDamage* collect = nullptr;
    // When set, receives the device rectangles of content drawn from a
    // cached image at a rounded place (drawn exactly once it rests).
    std::vector<Rectangle>* approximate = nullptr;
};
