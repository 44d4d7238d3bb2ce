#pragma once

// A 2D point or vector. A small value type: fields are public.
struct Point {
    double x = 0.0;
    double y = 0.0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    double length() const;
    Point add(const Point& v) const { return {x + v.x, y + v.y}; }
    Point subtract(const Point& v) const { return {x - v.x, y - v.y}; }
    void offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
    // Scales the vector to the given length (a zero vector stays zero).
    void normalize(double thickness);
    bool equals(const Point& p) const { return x == p.x && y == p.y; }
    Point clone() const { return *this; }

    static double distance(const Point& a, const Point& b);
    // f = 1 gives a, f = 0 gives b.
    static Point interpolate(const Point& a, const Point& b, double f);
    // The point at the given length and angle (radians).
    static Point polar(double len, double angle);
};
