#pragma once
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

// A curve for a tween to follow. It is given by the points after the start;
// the start is wherever the object stands when its tween begins. Each
// segment takes an equal share of the tween's time.
class CurvedPath {
public:
    // Quadratic Bézier segments: control, end, control, end, ...
    static CurvedPath quadratic(std::vector<Point> points);
    // Cubic Bézier segments: control, control, end, ...
    static CurvedPath cubic(std::vector<Point> points);
    // A smooth curve through every point, ending at the last. With one middle
    // point it is the quadratic curve that passes through it at half time.
    static CurvedPath through(std::vector<Point> points);

    // Fixes the start; the curve is ready to be followed.
    void begin(Point start);
    bool begun() const { return !segments_.empty(); }
    // Where the curve is at fraction t (0..1) of its time.
    Point pointAt(double t) const;
    // Direction of travel at t, radians clockwise from +x (y grows downward);
    // none where the curve stands still.
    std::optional<double> angleAt(double t) const;

private:
    enum class Kind { Quadratic, Cubic, Through };
    struct Cubic {
        Point p0, c1, c2, p1;
    };
    CurvedPath(Kind kind, std::vector<Point> points) : kind_(kind), points_(std::move(points)) {}
    // The segment at t and t's place within it.
    const Cubic& segmentAt(double t, double& local) const;

    Kind kind_;
    std::vector<Point> points_;
    std::vector<Cubic> segments_;
};

} // namespace platform
