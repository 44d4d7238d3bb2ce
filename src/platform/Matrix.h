#pragma once

#include "platform/Point.h"
#include "platform/Rectangle.h"

// A 2D affine transform:  x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
// A small value type: fields are public. Angles are in radians here
// (display objects use degrees for `rotation`).
struct Matrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty)
    {
    }

    void identity() { *this = Matrix(); }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // After concat(m) this matrix first applies its old transform, then m.
    void concat(const Matrix& m);
    // Inverts in place; a singular matrix becomes the identity-less zero
    // scale (all zero) so that nothing maps anywhere.
    void invert();
    Matrix inverted() const
    {
        Matrix m = *this;
        m.invert();
        return m;
    }
    void translate(double dx, double dy)
    {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy);
    void rotate(double angle);
    // scale, then rotate, then translate.
    void createBox(double scaleX, double scaleY, double rotation = 0, double tx = 0, double ty = 0);
    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // Axis-aligned bounds of the transformed rectangle (empty stays empty).
    Rectangle transformRect(const Rectangle& r) const;
    Matrix clone() const { return *this; }
    bool equals(const Matrix& m) const;

    // this * then: the matrix that applies `first` and then `then`.
    static Matrix multiply(const Matrix& first, const Matrix& then);
};
