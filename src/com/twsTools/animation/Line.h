#pragma once
#include "platform/display/Canvas.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>

// A straight stroke from one point to another, drawn as a filled rectangle
// and turned to point at the destination. The stroke starts exactly at the
// origin and lies on the side its own positive y axis turns to.
//
// The points are held by reference: the owner may change them in place and
// then call update() with them.
class Line : public platform::Canvas {
public:
    using PointPtr = std::shared_ptr<platform::Point>;

    explicit Line(std::uint32_t col = 0, double strokeWidth = 1, PointPtr origin = nullptr,
                  PointPtr destination = nullptr);

    // Takes the two point objects (not copies) and redraws.
    void update(PointPtr origin, PointPtr destination);

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t col);
    double strokeWidth() const { return _strokeWidth; }
    void setStrokeWidth(double width);
    const PointPtr& origin() const { return _origin; }
    const PointPtr& destination() const { return _destination; }

private:
    std::uint32_t _color;
    double _strokeWidth;
    PointPtr _origin, _destination;
    platform::Point _vector;

    void draw();
};
