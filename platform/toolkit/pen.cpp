#include "platform/toolkit/pen.h"

#include <cstdlib>

#include "platform/toolkit/port_painting.h"
#include "platform/toolkit/regions.h"

namespace {

bool PenDraws(const GWorld& port) { return port.penSize.h > 0 && port.penSize.v > 0; }

// The pen's rectangle with its top-left corner at (h, v).
Rect PenAt(const GWorld& port, int32_t h, int32_t v) {
    return Rect{ClampToShort(v), ClampToShort(h), ClampToShort(v + port.penSize.v),
                ClampToShort(h + port.penSize.h)};
}

// A frame: the shape less the same shape inset by the pen's size (the whole
// shape when the pen is at least half as wide or as high as it); while a
// region is recorded, the shape's outline instead.
template <class Record, class NewShape>
void Frame(const Rect* shape, Record record, NewShape newShape) {
    GWorld* port = CurrentPort();
    if (!port || !shape) return;
    if (RecordingRegion()) {
        record(*shape);
        return;
    }
    if (!PenDraws(*port)) return;
    const Point pen = port->penSize;
    const Rect inside{ClampToShort(shape->top + pen.v), ClampToShort(shape->left + pen.h),
                      ClampToShort(shape->bottom - pen.v), ClampToShort(shape->right - pen.h)};
    RgnHandle band = inside.top < inside.bottom && inside.left < inside.right
                         ? NewXorRgn(newShape(*shape), newShape(inside))
                         : newShape(*shape);
    PaintRgn(band);
    DisposeRgn(band);
}

}  // namespace

void MoveTo(int16_t h, int16_t v) {
    if (GWorld* port = CurrentPort()) port->pen = Point{v, h};
}

void Move(int16_t dh, int16_t dv) {
    if (GWorld* port = CurrentPort())
        port->pen = Point{ClampToShort(port->pen.v + dv), ClampToShort(port->pen.h + dh)};
}

void GetPen(Point* pen) {
    if (!pen) return;
    const GWorld* port = CurrentPort();
    *pen = port ? port->pen : Point{0, 0};
}

void PenSize(int16_t width, int16_t height) {
    if (GWorld* port = CurrentPort()) port->penSize = Point{height, width};
}

void PenNormal() { PenSize(1, 1); }

// Steps from one end to the other along the major axis (Bresenham), the
// pen painted at every step.
void LineTo(int16_t h, int16_t v) {
    GWorld* port = CurrentPort();
    if (!port) return;
    const Point from = port->pen, to{v, h};
    port->pen = to;
    if (RecordingRegion()) {
        RecordLineShape(from, to);
        return;
    }
    if (!PenDraws(*port)) return;
    const int32_t dh = std::abs(to.h - from.h), dv = std::abs(to.v - from.v);
    const int32_t stepH = to.h < from.h ? -1 : 1, stepV = to.v < from.v ? -1 : 1;
    int32_t x = from.h, y = from.v, error = dh - dv;
    for (;;) {
        PaintPortRect(*port, PenAt(*port, x, y), port->foreColor);
        if (x == to.h && y == to.v) break;
        const int32_t twice = 2 * error;
        if (twice > -dv) {
            error -= dv;
            x += stepH;
        }
        if (twice < dh) {
            error += dh;
            y += stepV;
        }
    }
}

void FrameRect(const Rect* rect) { Frame(rect, RecordRectShape, NewRectRgn); }

void FrameOval(const Rect* rect) { Frame(rect, RecordOvalShape, NewOvalRgn); }

void FrameRoundRect(const Rect* rect, int16_t ovalWidth, int16_t ovalHeight) {
    Frame(
        rect, [=](const Rect& r) { RecordRoundRectShape(r, ovalWidth, ovalHeight); },
        [=](const Rect& r) { return NewRoundRectRgn(r, ovalWidth, ovalHeight); });
}

void PaintRoundRect(const Rect* rect, int16_t ovalWidth, int16_t ovalHeight) {
    if (!rect || !CurrentPort()) return;
    RgnHandle shape = NewRoundRectRgn(*rect, ovalWidth, ovalHeight);
    PaintRgn(shape);
    DisposeRgn(shape);
}
