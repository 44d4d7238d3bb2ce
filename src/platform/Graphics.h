#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Rectangle.h"

class BitmapData;
class DisplayObject;
struct RenderContext;

// Vector drawing of a Sprite or Shape: commands are recorded and replayed
// through Cairo, antialiased. Fills use the even-odd rule; a fill is closed
// by endFill, by the next beginFill or at the end. Lines have round caps and
// joints unless asked otherwise and scale with the object.
class Graphics {
public:
    explicit Graphics(DisplayObject* owner = nullptr);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    void beginFill(std::uint32_t color, double alpha = 1.0);
    // Fills with the bitmap, placed by the matrix (identity: the bitmap's
    // top-left at the origin), tiled when repeat.
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = Matrix(), bool repeat = true,
                         bool smooth = false);
    void endFill();
    // thickness NaN (the default): no line. 0: a hairline.
    // caps: "round" (default), "none", "square"; joints: "round" (default),
    // "miter", "bevel". pixelHinting and scaleMode are accepted and ignored
    // (lines always scale with the object).
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), std::uint32_t color = 0,
                   double alpha = 1.0, bool pixelHinting = false, const std::string& scaleMode = "normal",
                   const std::string& caps = "", const std::string& joints = "", double miterLimit = 3);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // Quadratic curve through the control point (cx, cy) to the anchor (ax, ay).
    void curveTo(double cx, double cy, double ax, double ay);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
    void drawRect(double x, double y, double w, double h);
    // ellipseWidth/ellipseHeight are the corner ellipse's diameters
    // (ellipseHeight NaN: same as ellipseWidth).
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);
    void copyFrom(const Graphics& other);

    bool empty() const;
    // Local bounds of everything drawn (withStrokes: half the line thickness
    // around stroked segments).
    Rectangle bounds(bool withStrokes) const;
    // Point over a fill or a line.
    bool hitTest(double x, double y) const;
    // The hit test of an object whose content is this drawing: shapeFlag asks
    // for the exact shape, otherwise its bounds with strokes count.
    bool hitTestContent(double x, double y, bool shapeFlag) const;
    // Replays onto the context's cairo_t (its matrix already set).
    void render(RenderContext& ctx) const;
    // Moves with every change of the drawing and of its fill bitmaps' pixels.
    std::uint64_t version() const;

    struct Data;

private:
    void changed();
    DisplayObject* mOwner;
    std::unique_ptr<Data> mData;
    std::uint64_t mVersion = 1;
};
