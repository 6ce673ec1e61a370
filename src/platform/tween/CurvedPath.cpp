#include "platform/tween/CurvedPath.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
} // namespace

CurvedPath CurvedPath::quadratic(std::vector<Point> points) {
    return {Kind::Quadratic, std::move(points)};
}
CurvedPath CurvedPath::cubic(std::vector<Point> points) {
    return {Kind::Cubic, std::move(points)};
}
CurvedPath CurvedPath::through(std::vector<Point> points) {
    return {Kind::Through, std::move(points)};
}

void CurvedPath::begin(Point start) {
    segments_.clear();
    // A quadratic segment is the cubic with controls two thirds of the way
    // from each end to its control.
    auto addQuadratic = [&](Point p0, Point c, Point p1) {
        segments_.push_back({p0, p0 + (c - p0) * (2.0 / 3), p1 + (c - p1) * (2.0 / 3), p1});
    };
    Point at = start;
    switch (kind_) {
    case Kind::Quadratic:
        for (std::size_t i = 0; i + 1 < points_.size(); i += 2) {
            addQuadratic(at, points_[i], points_[i + 1]);
            at = points_[i + 1];
        }
        if (points_.size() % 2) addQuadratic(at, points_.back(), points_.back()); // a lone point: its end
        break;
    case Kind::Cubic:
        for (std::size_t i = 0; i + 2 < points_.size(); i += 3) {
            segments_.push_back({at, points_[i], points_[i + 1], points_[i + 2]});
            at = points_[i + 2];
        }
        for (std::size_t i = points_.size() - points_.size() % 3; i < points_.size(); ++i) {
            segments_.push_back({at, at, points_[i], points_[i]}); // a short tail ends at its last point
            at = points_[i];
        }
        break;
    case Kind::Through: {
        std::vector<Point> all{start};
        all.insert(all.end(), points_.begin(), points_.end());
        if (all.size() == 3) {
            // The control that puts the curve through the middle point at half time.
            addQuadratic(all[0], all[1] * 2 - (all[0] + all[2]) * 0.5, all[2]);
            break;
        }
        // Catmull-Rom: each point's tangent follows its neighbours.
        for (std::size_t i = 0; i + 1 < all.size(); ++i) {
            Point before = all[i == 0 ? 0 : i - 1], after = all[std::min(i + 2, all.size() - 1)];
            segments_.push_back({all[i], all[i] + (all[i + 1] - before) * (1.0 / 6),
                                 all[i + 1] - (after - all[i]) * (1.0 / 6), all[i + 1]});
        }
        break;
    }
    }
    if (segments_.empty()) segments_.push_back({start, start, start, start});
}

const CurvedPath::Cubic& CurvedPath::segmentAt(double t, double& local) const {
    const double n = double(segments_.size());
    t = std::clamp(t, 0.0, 1.0) * n;
    std::size_t i = std::min(std::size_t(t), segments_.size() - 1);
    local = t - double(i);
    return segments_[i];
}

Point CurvedPath::pointAt(double t) const {
    if (segments_.empty()) return {};
    // Eases that overshoot carry t past the ends; the end segment's curve
    // goes on there rather than stopping dead.
    double u;
    const Cubic& s = segmentAt(t, u);
    if (t > 1) u = 1 + (t - 1) * double(segments_.size());
    if (t < 0) u = t * double(segments_.size());
    const double v = 1 - u;
    return s.p0 * (v * v * v) + s.c1 * (3 * v * v * u) + s.c2 * (3 * v * u * u) + s.p1 * (u * u * u);
}

std::optional<double> CurvedPath::angleAt(double t) const {
    if (segments_.empty()) return std::nullopt;
    double u;
    const Cubic& s = segmentAt(t, u);
    const double v = 1 - u;
    Point d = (s.c1 - s.p0) * (3 * v * v) + (s.c2 - s.c1) * (6 * v * u) + (s.p1 - s.c2) * (3 * u * u);
    if (std::hypot(d.x, d.y) < 1e-9) {
        // A control on top of an end: look a little either side.
        d = pointAt(std::min(1.0, t + 1e-3)) - pointAt(std::max(0.0, t - 1e-3));
        if (std::hypot(d.x, d.y) < 1e-9) return std::nullopt;
    }
    return std::atan2(d.y, d.x);
}

} // namespace platform
