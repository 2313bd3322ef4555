/*
 * Keeps a quad in two forms: 24.8 corners around a rotation point, and whole-pixel draw vertices
 * made from them. The placing functions set both, RotateFreeRect makes the vertices afresh from
 * the corners, and ClipFreeRect cuts the vertices into the polygon that the outline functions
 * follow. The rotation point has to be set before a turn, since every corner is measured from it.
 * A nil clipKey tells the next user that the polygon no longer fits the vertices and must be cut
 * again.
 */
#include "game/view/free_rect.h"

#include <algorithm>

#include "engine/sprites/frame.h"
#include "game/core/colour_math_tables.h"
#include "platform/toolkit/pen.h"

namespace {

// 32-bit products that wrap as the game's integer arithmetic does.
int32_t Times(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }

// A distance from the rotation point (24.8) scaled by s (0: unscaled),
// truncated toward zero.
int32_t Scaled(int32_t distance, float s) { return s != 0.0f ? int32_t(float(distance) * s) : distance; }

// The point (dh, dv) from the rotation point turned by (c, n), in whole
// pixels of the plane.
Point Turned(const FreeRect& quad, int32_t dh, int32_t dv, int32_t c, int32_t n) {
    // A 24.8 distance times a sine with 256 as 1.0 needs two shifts by 8 to become whole pixels.
    // At 90 degrees (c 0, n 256) a point 10 pixels to the right, dh 2560, gives h + 0 and v + 10:
    // right turns to down, clockwise on screen. The shifts round negative results down, not toward
    // zero.
    const int32_t h = (quad.rotationH >> 8) + (((Times(c, dh) >> 8) - (Times(n, dv) >> 8)) >> 8);
    const int32_t v = (quad.rotationV >> 8) + (((Times(n, dh) >> 8) + (Times(c, dv) >> 8)) >> 8);
    return Point{int16_t(v), int16_t(h)};
}

// One Sutherland-Hodgman pass against one side of the clip rectangle.
// `Inside` tells a vertex in; `Cross` makes the crossing of an edge.
constexpr int kWorkVertices = 16;  // room for any polygon the four passes can make of four vertices

// Walks the edges p to c and writes the part of the polygon on the inner side, keeping the vertex
// order. A box from 0 to 10 cut at left 4 starts with edge 3-0, wholly outside; edge 0-1 gives the
// crossing (4, 0) and vertex 1, edge 1-2 gives vertex 2, and edge 2-3 gives (4, 10): four vertices
// again.
template <class Inside, class Cross>
int ClipPass(const QuadVertex* in, int count, QuadVertex* out, Inside inside, Cross cross) {
    int made = 0;
    auto emit = [&](const QuadVertex& vertex) {
        if (made < kWorkVertices) out[made++] = vertex;
    };
    // Starting from the last vertex brings in the closing edge. It needs a count of at least 1,
    // which the caller's check guarantees.
    const QuadVertex* p = &in[count - 1];
    for (int i = 0; i < count; i++) {
        const QuadVertex* c = &in[i];
        const bool pIn = inside(*p), cIn = inside(*c);
        if (pIn && cIn) {
            emit(*c);
        } else if (pIn) {
            emit(cross(*p, *c));
        } else if (cIn) {
            // An edge coming in yields two vertices, crossing first; swapping them would break the
            // order around the polygon.
            emit(cross(*p, *c));
            emit(*c);
        }
        p = c;
    }
    return made;
}

// The texture coordinates at fraction t of the edge from p to c.
void Interpolate(const QuadVertex& p, const QuadVertex& c, float t, QuadVertex* at) {
    at->th = int32_t(float(c.th - p.th) * t + float(p.th));
    at->tv = int32_t(float(c.tv - p.tv) * t + float(p.tv));
}

// One end is inside and the other outside, so their h differ and the divisions never meet zero.
// For p (0, 0), c (10, 20) and x 5 the slope is 2, v becomes 10 and the texel is taken at t 0.5,
// halfway between the ends.
QuadVertex CrossVertical(const QuadVertex& p, const QuadVertex& c, int32_t x) {
    const float slope = float(c.v - p.v) / float(c.h - p.h);
    QuadVertex at{x, int32_t(float(x - p.h) * slope + float(p.v)), 0, 0};
    Interpolate(p, c, float(x - p.h) / float(c.h - p.h), &at);
    return at;
}

QuadVertex CrossHorizontal(const QuadVertex& p, const QuadVertex& c, int32_t y) {
    const float slope = float(c.h - p.h) / float(c.v - p.v);
    QuadVertex at{int32_t(float(y - p.v) * slope + float(p.h)), y, 0, 0};
    Interpolate(p, c, float(y - p.v) / float(c.v - p.v), &at);
    return at;
}

// Outlines the clipped polygon with the current port's pen: from vertex 0
// through each following one and back, at the point `at` takes of each.
template <class At>
void OutlinePolygon(FreeRect* quad, const Rect* clip, At at) {
    // After a move or turn the key is nil, so a real clip forces a new cut here. A nil clip cuts
    // nothing and outlines the polygon as it last was.
    if (clip != quad->clipKey) ClipFreeRect(quad, clip);
    const int8_t n = quad->polygonCount;
    if (n < 3) return;
    MoveTo(at(quad->polygon[0]).h, at(quad->polygon[0]).v);
    for (int8_t i = 1; i < n; i++) LineTo(at(quad->polygon[i]).h, at(quad->polygon[i]).v);
    LineTo(at(quad->polygon[0]).h, at(quad->polygon[0]).v);
}

}  // namespace

FreeRect::FreeRect() {
    Reset();
    // At this scale a corner 10 pixels right of the rotation point, 2560, shrinks to 2559 and
    // lands 9 pixels away at angle 0, while one 10 pixels left becomes -2559 and still lands at
    // -10.
    scale = 0xFFFF;
}

Rect FreeRect::GetBounds() const {
    return Rect{int16_t(cornerV[0] >> 8), int16_t(cornerH[0] >> 8), int16_t(cornerV[2] >> 8),
                int16_t(cornerH[2] >> 8)};
}

// Covers the turned shape, where GetBounds tells only the unturned one. All four vertices are
// compared because a turn can make any of them the outermost.
Rect FreeRect::GetDrawVertexBounds() const {
    int32_t left = drawVertex[0].h, right = left, top = drawVertex[0].v, bottom = top;
    for (const QuadVertex& vertex : drawVertex) {
        left = std::min(left, vertex.h);
        right = std::max(right, vertex.h);
        top = std::min(top, vertex.v);
        bottom = std::max(bottom, vertex.v);
    }
    return Rect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}

void FreeRect::texturePixmap(PixMapHandle sheet) {
    if (!sheet || !*sheet) return;
    const PixMap& map = **sheet;
    // The raw address is kept, so the sheet's pixels must stay where they are for as long as the
    // quad uses them.
    textureBase = static_cast<const uint16_t*>(map.baseAddr);
    textureRowBytes = map.rowBytes & 0x3FFF;
    const int32_t rows = map.bounds.bottom - map.bounds.top;
    // Row bytes are halved because the pointer counts 16-bit pixels: 128 bytes and 10 rows put the
    // end 640 pixels after the base.
    textureEnd = textureBase + int32_t(textureRowBytes / 2) * rows;
}

// Drops any earlier turn from the vertices but leaves the rotation point where it was, so a quad
// placed anew needs its point set again before it is turned.
FreeRect* SetFreeRect(FreeRect* quad, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    const int16_t h[4] = {left, right, right, left};
    const int16_t v[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; i++) {
        quad->cornerH[i] = h[i] * 256;
        quad->cornerV[i] = v[i] * 256;
        quad->drawVertex[i].h = h[i];
        quad->drawVertex[i].v = v[i];
    }
    quad->clipKey = nullptr;
    return quad;
}

FreeRect* CenterFreeRect(FreeRect* quad, int16_t h, int16_t v, int16_t width, int16_t height) {
    // Right and bottom are built from left and top, so an odd size is kept whole: width 7 around h
    // 100 runs from 97 to 104.
    const auto left = int16_t(h - width / 2), top = int16_t(v - height / 2);
    return SetFreeRect(quad, left, top, int16_t(left + width), int16_t(top + height));
}

// The shift is added to the vertices as they stand, so a turned quad stays turned, unlike with
// MoveFreeRectTo. Corners and rotation point move along, so the next turn starts from the new
// place.
FreeRect* OffsetFreeRect(FreeRect* quad, int16_t dh, int16_t dv) {
    for (int i = 0; i < 4; i++) {
        quad->drawVertex[i].h += dh;
        quad->drawVertex[i].v += dv;
        quad->cornerH[i] += dh * 256;
        quad->cornerV[i] += dv * 256;
    }
    quad->rotationH += dh * 256;
    quad->rotationV += dv * 256;
    quad->clipKey = nullptr;
    return quad;
}

FreeRect* SetRotationPoint(FreeRect* quad, const Frame* frame, int8_t n) {
    quad->anchor = frame ? frame->AlignPoint(n) : Point{};
    const Rect bounds = quad->GetBounds();
    const Rect source = frame ? frame->rect : Rect{};
    // The anchor is in sheet coordinates, so the frame's left is taken off first: quad left 100,
    // frame left 30 and anchor 42 give 112, stored as 28672. Without a frame the point is the
    // quad's top-left corner.
    quad->rotationH = (bounds.left + quad->anchor.h - source.left) * 256;
    quad->rotationV = (bounds.top + quad->anchor.v - source.top) * 256;
    quad->frame = frame;
    quad->anchorIndex = n;
    return quad;
}

FreeRect* StartFreeRect(FreeRect* quad, int16_t h, int16_t v) {
    quad->rotationH = h * 256;
    quad->rotationV = v * 256;
    return quad;
}

FreeRect* SetTextureRect(FreeRect* quad, const Rect* texture) {
    return SetTextureRect2(quad, texture->left, texture->top, texture->right, texture->bottom);
}

FreeRect* SetTextureRect2(FreeRect* quad, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    // Same corner order as SetFreeRect, so each texel corner meets its screen corner. Passing left
    // and right swapped mirrors the picture.
    const int16_t h[4] = {left, right, right, left};
    const int16_t v[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; i++) {
        quad->drawVertex[i].th = h[i];
        quad->drawVertex[i].tv = v[i];
    }
    return quad;
}

FreeRect* MoveFreeRectTo(FreeRect* quad, int16_t h, int16_t v) {
    // The distance must be taken before the rotation point is overwritten below.
    const int32_t dh = h * 256 - quad->rotationH, dv = v * 256 - quad->rotationV;
    quad->rotationH = h * 256;
    quad->rotationV = v * 256;
    for (int i = 0; i < 4; i++) {
        quad->cornerH[i] += dh;
        quad->cornerV[i] += dv;
        quad->drawVertex[i].h = quad->cornerH[i] >> 8;
        quad->drawVertex[i].v = quad->cornerV[i] >> 8;
    }
    quad->clipKey = nullptr;
    return quad;
}

FreeRect* RotateFreeRect(FreeRect* quad, int16_t angle) {
    // 0 stands for unscaled here, which spares the float product. Scale 0x8000 gives 0.5, so a
    // corner 2560 from the point is turned from 1280, 5 pixels away.
    const float s = quad->scale != 0x10000 ? float(quad->scale) / 65536.0f : 0.0f;
    const int32_t c = cos360[angle], n = sin360[angle];
    for (int i = 0; i < 4; i++) {
        const Point at = Turned(*quad, Scaled(quad->cornerH[i] - quad->rotationH, s),
                                Scaled(quad->cornerV[i] - quad->rotationV, s), c, n);
        quad->drawVertex[i].h = at.h;
        quad->drawVertex[i].v = at.v;
    }
    if (quad->frame) {
        // alignPoint has room for 8; further points of the frame are not turned. The anchor itself
        // has distance 0 and so always lands on the rotation point.
        const int16_t count = std::min<int16_t>(quad->frame->AlignPointCount(), 8);
        for (int16_t j = 0; j < count; j++) {
            const Point a = quad->frame->AlignPoint(j);
            quad->alignPoint[j] = Turned(*quad, Scaled((a.h - quad->anchor.h) * 256, s),
                                         Scaled((a.v - quad->anchor.v) * 256, s), c, n);
        }
    }
    quad->angle = float(angle);
    quad->clipKey = nullptr;
    return quad;
}

FreeRect* RotateFreeRect(FreeRect* quad, float angle) { return RotateFreeRect(quad, int16_t(angle)); }

FreeRect* ClipFreeRect(FreeRect* quad, const Rect* clip) {
    if (!clip) return quad;
    QuadVertex work[2][kWorkVertices];
    int count = 4;
    std::copy(quad->drawVertex, quad->drawVertex + 4, work[0]);
    const int32_t left = clip->left, right = clip->right, top = clip->top, bottom = clip->bottom;
    int from = 0;
    auto pass = [&](auto inside, auto cross) {
        // With two or fewer vertices left there is no area to cut, and an empty list would make
        // ClipPass read before its start. The small count stays, and the outline functions then
        // draw nothing.
        if (count <= 2) return;
        count = ClipPass(work[from], count, work[1 - from], inside, cross);
        // The two buffers swap roles after each pass, so `from` names the one holding the latest
        // result.
        from = 1 - from;
    };
    pass([&](const QuadVertex& p) { return p.h >= left; },
         [&](const QuadVertex& p, const QuadVertex& c) { return CrossVertical(p, c, left); });
    pass([&](const QuadVertex& p) { return p.h <= right; },
         [&](const QuadVertex& p, const QuadVertex& c) { return CrossVertical(p, c, right); });
    pass([&](const QuadVertex& p) { return p.v >= top; },
         [&](const QuadVertex& p, const QuadVertex& c) { return CrossHorizontal(p, c, top); });
    pass([&](const QuadVertex& p) { return p.v <= bottom; },
         [&](const QuadVertex& p, const QuadVertex& c) { return CrossHorizontal(p, c, bottom); });
    // A convex quad never makes more than 8; a shape bent by SetFreeRectCorn
    // is cut to what the polygon holds rather than overrun it.
    count = std::min(count, FreeRect::kMaxPolygon);
    std::copy(work[from], work[from] + count, quad->polygon);
    quad->polygonCount = int8_t(count);
    quad->clipKey = clip;
    return quad;
}

FreeRect* SetFreeRectCorn(FreeRect* quad, int8_t i, int16_t h, int16_t v) {
    if (i < 0 || i > 3) return quad;
    quad->cornerH[i] = h * 256;
    quad->cornerV[i] = v * 256;
    quad->drawVertex[i].h = h;
    quad->drawVertex[i].v = v;
    return quad;
}

void FrameFreeRect(FreeRect* quad, const Rect* clip) {
    OutlinePolygon(quad, clip, [](const QuadVertex& p) { return Point{int16_t(p.v), int16_t(p.h)}; });
}

void FrameTextureRect(FreeRect* quad, const Rect* clip) {
    OutlinePolygon(quad, clip, [](const QuadVertex& p) { return Point{int16_t(p.tv), int16_t(p.th)}; });
}
