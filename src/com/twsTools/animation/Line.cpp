/*
 * Keeps a stroke's colour, width and two end points, and rebuilds the whole shape whenever one of
 * them is set.
 */
#include "com/twsTools/animation/Line.h"

#include "com/twsTools/utils/UNumber.h"

namespace {
// Replaces a null point with a new one, so draw can read both without a check.
Line::PointPtr orNewPoint(Line::PointPtr p) {
    return p ? std::move(p) : std::make_shared<platform::Point>();
}
} // namespace

Line::Line(std::uint32_t col, double strokeWidth, PointPtr origin, PointPtr destination)
    : _color(col & 0xFFFFFF), _strokeWidth(strokeWidth), _origin(orNewPoint(std::move(origin))),
      _destination(orNewPoint(std::move(destination))) {
    draw();
}

void Line::update(PointPtr origin, PointPtr destination) {
    _origin = orNewPoint(std::move(origin));
    _destination = orNewPoint(std::move(destination));
    draw();
}

void Line::setColor(std::uint32_t col) {
    // Keeps the low 24 bits: 0xFF336699 becomes 0x336699.
    _color = col & 0xFFFFFF;
    draw();
}

void Line::setStrokeWidth(double width) {
    _strokeWidth = width;
    draw();
}

void Line::draw() {
    setPosition(_origin->x, _origin->y);
    // From (10, 10) to (13, 14) this is (3, 4), a stroke 5 long.
    _vector = {_destination->x - _origin->x, _destination->y - _origin->y};
    clear();
    beginFill(_color);
    drawRectangle(0, 0, UNumber::getDistance(_vector), _strokeWidth);
    setRotation(UNumber::getRadians(_vector));
}
