// A rotatable textured quad: a rectangle of a 16-bit sprite sheet placed,
// moved, turned about a chosen point by whole degrees and scaled, then
// clipped to a rectangle for the quad rasterisers. The rotating objects
// (ropes, the swinging blade, the catapult's arm and bowl, the chandelier,
// the throne, the tumbling chopper pack) are drawn as such quads.
//
// Coordinates are pixels of the caller's plane (level coordinates for a free
// sprite's current quad, view coordinates for its draw quad); fixed-point
// values are 24.8 (256 = one pixel), the scale is 16.16 and angles are whole
// degrees looked up in cos360 and sin360 (256 = 1.0). The vertical axis
// points down, so a positive angle turns the picture clockwise on screen.
//
// The corners are the reference shape every rotation starts from, so
// rotations never accumulate rounding; the draw vertices are what is drawn.
// The vertex order 0-1-2-3 is clockwise on screen, which the rasterisers
// rely on.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

class Frame;

// A vertex as drawn: whole pixels and whole texels.
struct QuadVertex {
    int32_t h, v;    // pixel
    int32_t th, tv;  // texel of the sheet
};

struct FreeRect {
    static constexpr int kMaxPolygon = 8;  // four clip passes each add at most one vertex to a convex quad

    // Reset, and the scale 0xFFFF: just below 1.0, so a quad never given a
    // scale is drawn at 65535/65536 of its size. The placers rely on setting
    // the scale themselves; the odd start value is the game's own.
    FreeRect();
    // The anchor index back to 0; nothing else.
    void Reset() { anchorIndex = 0; }

    // The unrotated box: corners 0 and 2 in whole pixels.
    Rect GetBounds() const;
    // The smallest and largest h and v of the draw vertices; right and
    // bottom are the largest coordinates themselves, not one past them.
    Rect GetDrawVertexBounds() const;
    // The sheet's pixels and row bytes (flag bits cleared); nil changes
    // nothing.
    void texturePixmap(PixMapHandle sheet);

    int32_t cornerH[4]{};  // unrotated, unscaled corners, 24.8: 0 top-left, 1 top-right,
    int32_t cornerV[4]{};  // 2 bottom-right, 3 bottom-left
    QuadVertex polygon[kMaxPolygon]{};  // the quad after the last clipping
    // The clip rectangle the polygon was made for, nil when stale. It is
    // compared by address, not by contents: a caller that reuses one
    // rectangle with new contents must change the quad before drawing again
    // (the free-sprite drawer always moves its quad first).
    const Rect* clipKey{};
    const uint16_t* textureBase{};
    uint32_t textureRowBytes{};
    const Frame* frame{};  // whose align points turn with the quad; nil for none
    QuadVertex drawVertex[4]{};
    int32_t rotationH{}, rotationV{};  // centre of rotation and scaling, 24.8
    int8_t polygonCount{};
    Point alignPoint[8]{};  // the frame's align points after the last rotation
    Point anchor{};         // the frame align point that is the rotation point, sheet coordinates
    int8_t anchorIndex{};
    int32_t scale{};  // 16.16; 0x10000 and 0 both mean unscaled
    float angle{};    // the last whole-degree angle given to RotateFreeRect
    // One past the sheet's last pixel: the rasterisers check their texel
    // reads against it in debug builds.
    const uint16_t* textureEnd{};
};

// The free functions take signed 16-bit pixel coordinates; those that
// return the quad return it for chaining. The ones that move or reshape the
// quad make its polygon stale.

// Corners and draw vertices 0 (left, top), 1 (right, top), 2 (right,
// bottom), 3 (left, bottom); texture coordinates stay.
FreeRect* SetFreeRect(FreeRect* quad, int16_t left, int16_t top, int16_t right, int16_t bottom);
// SetFreeRect of a width x height box centred on (h, v), halves truncating.
FreeRect* CenterFreeRect(FreeRect* quad, int16_t h, int16_t v, int16_t width, int16_t height);
// Moves the draw vertices, corners and rotation point; the align points and
// the polygon stay.
FreeRect* OffsetFreeRect(FreeRect* quad, int16_t dh, int16_t dv);
// The rotation point on the frame's align point n (0 to 7); the quad must
// already have the frame's size.
FreeRect* SetRotationPoint(FreeRect* quad, const Frame* frame, int8_t n);
// The rotation point at (h, v).
FreeRect* StartFreeRect(FreeRect* quad, int16_t h, int16_t v);
// Texture coordinates of the draw vertices from a sheet rectangle. An
// existing polygon keeps its old ones until the quad next changes.
FreeRect* SetTextureRect(FreeRect* quad, const Rect* texture);
FreeRect* SetTextureRect2(FreeRect* quad, int16_t left, int16_t top, int16_t right, int16_t bottom);
// Translates the quad so that its rotation point lies at (h, v); the draw
// vertices take the unrotated shape, the align points stay.
FreeRect* MoveFreeRectTo(FreeRect* quad, int16_t h, int16_t v);
// Turns and scales the corners about the rotation point into the draw
// vertices, and the frame's align points with them. angle: 0 to 359.
FreeRect* RotateFreeRect(FreeRect* quad, int16_t angle);
// The angle truncated toward zero to a whole degree.
FreeRect* RotateFreeRect(FreeRect* quad, float angle);
// Cuts the draw vertices to the clip rectangle (sides included) into the
// polygon and records the clip as the key; nil does nothing.
FreeRect* ClipFreeRect(FreeRect* quad, const Rect* clip);
// Corner i and draw vertex i at (h, v); the polygon is kept.
FreeRect* SetFreeRectCorn(FreeRect* quad, int8_t i, int16_t h, int16_t v);
// Outline the polygon clipped to `clip` (clipping again only for a clip
// other than the key) with the current port's pen, through the vertices'
// pixels or through their texels: a look at a quad while working on it.
// Nothing for fewer than 3 vertices.
void FrameFreeRect(FreeRect* quad, const Rect* clip);
void FrameTextureRect(FreeRect* quad, const Rect* clip);
