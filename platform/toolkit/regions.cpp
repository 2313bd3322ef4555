#include "platform/toolkit/regions.h"

#include <algorithm>
#include <vector>

#include "platform/toolkit/port_painting.h"

namespace {

struct Shape {
    enum Kind : uint8_t { kRect, kRoundRect, kPolygon } kind;
    Rect bounds;                    // the rectangle, or the polygon's extent
    int32_t ovalWidth, ovalHeight;  // round rectangles (an oval rounds its whole rectangle)
    std::vector<Point> points;      // polygons: the corners in order, closed back to the first
};

}  // namespace

struct Region {
    std::vector<Shape> shapes;
};

namespace {

bool InRect(Point p, const Rect& r) {
    return p.v >= r.top && p.v < r.bottom && p.h >= r.left && p.h < r.right;
}

// A pixel belongs to a rounded rectangle when it is inside the rectangle and,
// in a corner, inside the ellipse whose quarter rounds that corner.
bool InRoundRect(Point p, const Rect& r, int32_t ovalWidth, int32_t ovalHeight) {
    if (!InRect(p, r)) return false;
    double rx = std::min<int32_t>(ovalWidth, r.right - r.left) / 2.0;
    double ry = std::min<int32_t>(ovalHeight, r.bottom - r.top) / 2.0;
    if (rx <= 0 || ry <= 0) return true;
    double x = p.h + 0.5, y = p.v + 0.5;
    double cx = x < r.left + rx ? r.left + rx : (x > r.right - rx ? r.right - rx : x);
    double cy = y < r.top + ry ? r.top + ry : (y > r.bottom - ry ? r.bottom - ry : y);
    double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// Even-odd rule: a ray from the pixel's centre to the right crosses the
// closed outline an odd number of times.
bool InPolygon(Point p, const std::vector<Point>& points) {
    const double x = p.h + 0.5, y = p.v + 0.5;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point a = points[j], b = points[i];
        if ((a.v > y) == (b.v > y)) continue;
        const double crossing = a.h + (y - a.v) * (b.h - a.h) / double(b.v - a.v);
        if (x < crossing) inside = !inside;
    }
    return inside;
}

bool InShape(Point p, const Shape& shape) {
    switch (shape.kind) {
        case Shape::kRect:
            return InRect(p, shape.bounds);
        case Shape::kRoundRect:
            return InRoundRect(p, shape.bounds, shape.ovalWidth, shape.ovalHeight);
        case Shape::kPolygon:
            return InRect(p, shape.bounds) && InPolygon(p, shape.points);
    }
    return false;
}

// A rectangle's or rounded rectangle's pixels of row v between columns lo
// and hi, as [*from, *to): a row crosses such a shape in one run, and the
// pixel nearest the middle of the shape is in it whenever any is (its
// distance from the shape's straight middle grows each way from there).
void RowRun(const Shape& shape, int32_t v, int32_t lo, int32_t hi, int32_t* from, int32_t* to) {
    *from = *to = lo;
    const Rect& bounds = shape.bounds;
    lo = std::max<int32_t>(lo, bounds.left);
    hi = std::min<int32_t>(hi, bounds.right);
    if (lo >= hi || v < bounds.top || v >= bounds.bottom) return;
    const auto in = [&](int32_t h) { return InShape(Point{int16_t(v), int16_t(h)}, shape); };
    // The middle falls in this pixel or, halved towards zero, the next one.
    int32_t seed = std::clamp<int32_t>((bounds.left + bounds.right) / 2, lo, hi - 1);
    if (!in(seed)) {
        if (seed == lo || !in(seed - 1)) return;
        seed--;
    }
    int32_t first = lo, last = seed;  // the run's first pixel lies in [first, last]
    while (first < last) {
        const int32_t middle = first + (last - first) / 2;
        if (in(middle))
            last = middle;
        else
            first = middle + 1;
    }
    *from = first;
    first = seed;  // its last pixel, in [first, last]
    last = hi - 1;
    while (first < last) {
        const int32_t middle = first + (last - first + 1) / 2;
        if (in(middle))
            first = middle;
        else
            last = middle - 1;
    }
    *to = first + 1;
}

Shape RectShape(const Rect& rect) { return Shape{Shape::kRect, rect, 0, 0, {}}; }

Shape RoundRectShape(const Rect& rect, int32_t ovalWidth, int32_t ovalHeight) {
    return Shape{Shape::kRoundRect, rect, ovalWidth, ovalHeight, {}};
}

Shape OvalShape(const Rect& rect) {
    return RoundRectShape(rect, rect.right - rect.left, rect.bottom - rect.top);
}

// The polygon's bounds hold every pixel whose centre can lie inside it.
void GrowToHold(Rect* bounds, Point point) {
    bounds->top = std::min(bounds->top, point.v);
    bounds->left = std::min(bounds->left, point.h);
    bounds->bottom = std::max(bounds->bottom, point.v);
    bounds->right = std::max(bounds->right, point.h);
}

Region* RecordedRegion() {
    GWorld* port = CurrentPort();
    return port ? port->recordedRegion : nullptr;
}

}  // namespace

RgnHandle NewRgn() { return new Region{}; }

RgnHandle NewRectRgn(const Rect& rect) { return new Region{{RectShape(rect)}}; }

RgnHandle NewRoundRectRgn(const Rect& rect, int16_t ovalWidth, int16_t ovalHeight) {
    return new Region{{RoundRectShape(rect, ovalWidth, ovalHeight)}};
}

RgnHandle NewOvalRgn(const Rect& rect) { return new Region{{OvalShape(rect)}}; }

// Parity combines by adding up: the shapes of both, together, make the
// exclusive-or of the two regions.
RgnHandle NewXorRgn(RgnHandle a, RgnHandle b) {
    RgnHandle both = NewRgn();
    for (RgnHandle part : {a, b})
        if (part) both->shapes.insert(both->shapes.end(), part->shapes.begin(), part->shapes.end());
    DisposeRgn(a);
    DisposeRgn(b);
    return both;
}

void DisposeRgn(RgnHandle region) { delete region; }

bool PtInRgn(Point point, RgnHandle region) {
    if (!region) return false;
    bool inside = false;
    for (const Shape& shape : region->shapes)
        if (InShape(point, shape)) inside = !inside;
    return inside;
}

void RegionRows::Fill(int32_t v) {
    row = v;
    inside.assign(size_t(std::max<int32_t>(right - left, 0)), 0);
    if (!region) return;
    for (const Shape& shape : region->shapes) {
        if (shape.kind == Shape::kPolygon) {
            for (int32_t h = left; h < right; h++)
                if (InShape(Point{int16_t(v), int16_t(h)}, shape)) inside[size_t(h - left)] ^= 1;
            continue;
        }
        int32_t from, to;
        RowRun(shape, v, left, right, &from, &to);
        for (int32_t h = from; h < to; h++) inside[size_t(h - left)] ^= 1;
    }
}

Rect RegionBounds(RgnHandle region) {
    if (!region || region->shapes.empty()) return Rect{0, 0, 0, 0};
    Rect bounds = region->shapes.front().bounds;
    for (const Shape& shape : region->shapes) {
        bounds.top = std::min(bounds.top, shape.bounds.top);
        bounds.left = std::min(bounds.left, shape.bounds.left);
        bounds.bottom = std::max(bounds.bottom, shape.bounds.bottom);
        bounds.right = std::max(bounds.right, shape.bounds.right);
    }
    return bounds;
}

void OpenRgn() {
    GWorld* port = CurrentPort();
    if (!port) return;
    DisposeRgn(port->recordedRegion);
    port->recordedRegion = NewRgn();
}

void CloseRgn(RgnHandle region) {
    GWorld* port = CurrentPort();
    Region* recorded = port ? port->recordedRegion : nullptr;
    if (region) region->shapes = recorded ? std::move(recorded->shapes) : std::vector<Shape>{};
    if (port) port->recordedRegion = nullptr;
    DisposeRgn(recorded);
}

void PaintRgn(RgnHandle region) {
    GWorld* port = CurrentPort();
    if (!port || !region) return;
    const Rect bounds = RegionBounds(region);
    RegionRows rows(region, bounds.left, bounds.right);
    PaintPortPixels(*port, bounds, port->foreColor, &rows);
}

void GetClip(RgnHandle region) {
    GWorld* port = CurrentPort();
    if (port && region) region->shapes = {RectShape(port->clipRect)};
}

void SetClip(RgnHandle region) {
    GWorld* port = CurrentPort();
    if (port && region) port->clipRect = RegionBounds(region);
}

bool RecordingRegion() { return RecordedRegion() != nullptr; }

void RecordRectShape(const Rect& rect) {
    if (Region* region = RecordedRegion()) region->shapes.push_back(RectShape(rect));
}

void RecordOvalShape(const Rect& rect) {
    if (Region* region = RecordedRegion()) region->shapes.push_back(OvalShape(rect));
}

void RecordRoundRectShape(const Rect& rect, int16_t ovalWidth, int16_t ovalHeight) {
    if (Region* region = RecordedRegion()) region->shapes.push_back(RoundRectShape(rect, ovalWidth, ovalHeight));
}

void RecordLineShape(Point from, Point to) {
    Region* region = RecordedRegion();
    if (!region) return;
    std::vector<Shape>& shapes = region->shapes;
    const bool continues =
        !shapes.empty() && shapes.back().kind == Shape::kPolygon && shapes.back().points.back() == from;
    if (!continues)
        shapes.push_back(Shape{Shape::kPolygon, Rect{from.v, from.h, from.v, from.h}, 0, 0, {from}});
    shapes.back().points.push_back(to);
    GrowToHold(&shapes.back().bounds, to);
}
