/*
 * Value types for 2D geometry: points, rectangles held as a corner and a size, and affine matrices
 * that map one space to another. Rectangles are half-open, and a width or height of zero or less
 * counts as empty. Sizes are not normalised, so callers must not expect a negative one to be
 * turned round.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // The right and bottom edges are outside: with x 0 and width 10, 9.9 is in and 10 is not, so
    // neighbours never share a point.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    Rect united(const Rect& o) const;
    Rect intersected(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this followed by `next` (apply this first, then next).
    Matrix then(const Matrix& next) const;
    // None for a matrix that flattens the plane (a zero scale): no point
    // maps back through it.
    std::optional<Matrix> inverted() const;
    // Moves the result, after any scale or turn, so dx and dy are in the space the matrix maps to.
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    // Bounds of a local rectangle after this transform.
    Rect transformRect(const Rect& r) const;
    bool operator==(const Matrix&) const = default;
};

// An empty rectangle still counts: {0,0,0,0} united with {5,5,2,2} gives {0,0,7,7}. Start a
// running union from the first real rectangle.
inline Rect Rect::united(const Rect& o) const {
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), btm = std::max(bottom(), o.bottom());
    return {l, t, r - l, btm - t};
}

inline Rect Rect::intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), btm = std::min(bottom(), o.bottom());
    // Rectangles that only touch have nothing in common: {0,0,4,4} and {4,0,4,4} give {4,0,0,0}.
    if (r <= l || btm <= t) return {l, t, 0, 0};
    return {l, t, r - l, btm - t};
}

inline Matrix Matrix::then(const Matrix& n) const {
    return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
            c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

inline std::optional<Matrix> Matrix::inverted() const {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverted scale: x' = 2x + 6 gives ia 0.5 and tx -3, so 10
    // maps back to 2.
    return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The upright box round the four moved corners; for a turned rectangle it is larger than the shape
// itself.
inline Rect Matrix::transformRect(const Rect& r) const {
    Point p[4] = {transform({r.x, r.y}), transform({r.right(), r.y}), transform({r.x, r.bottom()}),
                  transform({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

} // namespace platform
