#pragma once

#include <cmath>

namespace qm {

struct Point {
    float x = 0;
    float y = 0;
};

struct Size {
    float width = 0;
    float height = 0;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Rect intersection(const Rect& o) const {
        float l = std::fmax(x, o.x), t = std::fmax(y, o.y);
        float r = std::fmin(right(), o.right()), b = std::fmin(bottom(), o.bottom());
        return {l, t, std::fmax(0.0f, r - l), std::fmax(0.0f, b - t)};
    }
};

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// This transform applied after `inner`.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Matrix inverted() const {
        float det = a * d - b * c;
        if (det == 0) {
            return {0, 0, 0, 0, 0, 0};
        }
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

/// An angle in degrees brought into (-180, 180], as objects hold their rotation.
inline float wrapDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r > 180) {
        r -= 360;
    } else if (r <= -180) {
        r += 360;
    }
    return r;
}

/// Rounds to the nearest integer, halves upwards, as layouts in this game expect.
inline float roundHalfUp(float v) {
    return std::floor(v + 0.5f);
}

} // namespace qm
