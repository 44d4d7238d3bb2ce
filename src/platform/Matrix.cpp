/*
 * Implements the affine math; each in-place operation builds a new matrix through multiply and
 * assigns it, so every call appends its step after what the matrix already does.
 */
#include "platform/Matrix.h"

#include <algorithm>
#include <cmath>

Matrix Matrix::multiply(const Matrix& m, const Matrix& n)
{
    // Row vector times matrix. Example: m scales by 2, n moves by (5,0); the result is
    // (2,0,0,2,5,0), so (1,0) maps to (7,0); with the order swapped tx would be 10.
    return Matrix(m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d,
                  m.tx * n.a + m.ty * n.c + n.tx, m.tx * n.b + m.ty * n.d + n.ty);
}

void Matrix::concat(const Matrix& m)
{
    *this = multiply(*this, m);
}

void Matrix::invert()
{
    double det = a * d - b * c;
    // A zero or non-finite determinant has no usable inverse; the all-zero result maps every point
    // to the origin.
    if (det == 0.0 || !std::isfinite(det)) {
        *this = Matrix(0, 0, 0, 0, 0, 0);
        return;
    }
    double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    // The new translation is the old one run through the inverted 2x2 part and negated.
    double ntx = -(na * tx + nc * ty), nty = -(nb * tx + nd * ty);
    *this = Matrix(na, nb, nc, nd, ntx, nty);
}

void Matrix::scale(double sx, double sy)
{
    concat(Matrix(sx, 0, 0, sy, 0, 0));
}

void Matrix::rotate(double angle)
{
    double cs = std::cos(angle), sn = std::sin(angle);
    // Positive angles turn x toward y: (1,0) maps to (cos, sin).
    concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

void Matrix::createBox(double sx, double sy, double rotation, double ptx, double pty)
{
    double cs = std::cos(rotation), sn = std::sin(rotation);
    *this = Matrix(sx * cs, sx * sn, -sy * sn, sy * cs, ptx, pty);
}

Rectangle Matrix::transformRect(const Rectangle& r) const
{
    Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}), transformPoint({r.x, r.bottom()}),
                  transformPoint({r.right(), r.bottom()})};
    // All four corners are compared, since a rotation or negative scale can put any corner at any
    // extreme.
    double l = p[0].x, t = p[0].y, rr = p[0].x, b = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        b = std::max(b, q.y);
    }
    return {l, t, rr - l, b - t};
}

bool Matrix::equals(const Matrix& m) const
{
    return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty;
}
