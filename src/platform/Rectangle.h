#pragma once

#include "platform/Point.h"

// An axis-aligned rectangle (x, y = top-left). A small value type: fields are
// public. A rectangle whose width or height is <= 0 is empty.
struct Rectangle {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    Rectangle() = default;
    Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {x + width, y + height}; }
    Point size() const { return {width, height}; }

    bool isEmpty() const { return !(width > 0.0) || !(height > 0.0); }
    void setEmpty() { x = y = width = height = 0.0; }
    // Half-open: the right and bottom edges are outside.
    bool contains(double px, double py) const;
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& r) const;
    bool intersects(const Rectangle& r) const;
    // The common area; an empty Rectangle(0,0,0,0) when there is none.
    Rectangle intersection(const Rectangle& r) const;
    // The smallest rectangle holding both; an empty operand is ignored.
    Rectangle unionWith(const Rectangle& r) const;
    void inflate(double dx, double dy);
    void offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
    bool equals(const Rectangle& r) const;
    Rectangle clone() const { return *this; }
};
