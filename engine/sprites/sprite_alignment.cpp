/*
 * Turns align points and hot rectangles from sheet pixels into level positions and moves sprite
 * rectangles to match. Reading goes through MapPt and so follows the sprite's actual rectangle,
 * scaled or not. Placing works in unscaled frame pixels: TurnedPoint, then OffsetInFrame, then
 * PlaceAt, which sizes the rectangle to the frame. The step and action changes use
 * KeepPointAcrossFrames instead, which moves the rectangle by the difference of two offsets. Step,
 * flips and turns must be set before a placement, because the offset is computed from them; rectW
 * and rectH are shared, and later calls overwrite them.
 */
#include "engine/sprites/sprite_alignment.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/pixels/main_window.h"
#include "platform/toolkit/rects.h"

namespace {

bool QuarterTurned(const SpriteBase& sprite) { return sprite.turns == 1 || sprite.turns == 3; }

// One axis of a rectangle made `size` long by the mode.
void ResizeAxis(int16_t* low, int16_t* high, int16_t size, int8_t mode) {
    // A span 10 to 21 made 6 long has its centre at 15 and becomes 12 to 18; made 5 long it
    // becomes 13 to 18. Deriving high from low keeps the length exactly `size` despite the
    // halving.
    if (mode == 0) {
        const int16_t centre = int16_t(*low + (*high - *low) / 2);
        *low = int16_t(centre - size / 2);
        *high = int16_t(*low + size);
    } else if (mode < 0) {
        *low = int16_t(*high - size);
    } else {
        *high = int16_t(*low + size);
    }
}

void ResizeRect(Rect* rect, int16_t width, int16_t height, int8_t hMode, int8_t vMode) {
    rectW = width;
    rectH = height;
    ResizeAxis(&rect->left, &rect->right, width, hMode);
    ResizeAxis(&rect->top, &rect->bottom, height, vMode);
}

// The align point p of frame f as the sprite's quarter turns place it. E, the
// edge the turned h counts from, is the frame's right edge for a mirrored
// sprite that is being moved, else its left edge.
Point TurnedPoint(const Frame& f, Point p, int16_t turns, bool fromRightEdge) {
    const Rect& r = f.rect;
    // For a mirrored mover the right edge cancels against the one OffsetInFrame subtracts from,
    // leaving a distance that depends on the frame's height alone; the left edge would mix the
    // frame's width into it.
    const int32_t e = fromRightEdge ? r.right : r.left;
    switch (turns) {
        // Turn 1 is clockwise: in a frame 10 wide and 20 high at (0, 0), the point h 3, v 5 goes
        // to h 15, v 3 of the 20 by 10 result. Turn 2 gives h 7, v 15 and turn 3 gives h 5, v 7.
        case 1:
            return Point{int16_t(r.top + p.h - r.left), int16_t(e + r.bottom - p.v)};
        case 2:
            return Point{int16_t(r.top + r.bottom - p.v), int16_t(r.left + r.right - p.h)};
        case 3:
            return Point{int16_t(r.top + r.right - p.h), int16_t(e + p.v - r.top)};
        default:
            return p;
    }
}

// How far the moving sprite's (turned) point lies from the top left of its
// drawn rectangle, counted from the far edge on a mirrored axis.
struct PointOffset {
    int16_t dx, dy;
};

PointOffset OffsetInFrame(const SpriteBase& sprite, const Frame& f, Point turned) {
    const Rect& r = f.rect;
    return PointOffset{int16_t(sprite.flipH ? r.right - turned.h : turned.h - r.left),
                       int16_t(sprite.flipV ? r.bottom - turned.v : turned.v - r.top)};
}

PointOffset MovingPointOffset(const SpriteBase& sprite, const Frame& f, int16_t n) {
    const Point turned = TurnedPoint(f, f.AlignPoint(n), sprite.turns, sprite.flipH != 0);
    return OffsetInFrame(sprite, f, turned);
}

// Puts the sprite's top left at (x - dx, y - dy) and sizes it to the frame,
// turned where the sprite is quarter turned.
void PlaceAt(SpriteBase* sprite, const Frame& f, PointOffset offset, int16_t x, int16_t y) {
    const bool turned = QuarterTurned(*sprite);
    // The call counts for rectW and rectH only: the rectangle it writes is replaced on all four
    // sides below.
    if (turned) {
        ResizeSprite_Angle(sprite, 0, 0);
    } else {
        rectW = f.Width();
        rectH = f.Height();
    }
    Rect& r = sprite->rect;
    r.left = int16_t(x - offset.dx);
    r.top = int16_t(y - offset.dy);
    r.right = int16_t(r.left + (turned ? f.Height() : f.Width()));
    r.bottom = int16_t(r.top + (turned ? f.Width() : f.Height()));
}

// Moves the rectangle so that point p of frame `from` and point q of frame
// `to` fall on the same level pixel, then sizes it to `to`. Flips are
// honoured, turns are not.
void KeepPointAcrossFrames(SpriteBase* sprite, const Frame& from, Point p, const Frame& to, Point q) {
    // With left at 100 and horizontal offsets 3 and 7, the point sits at 103; left becomes 96, and
    // 96 + 7 is 103 again.
    const PointOffset was = OffsetInFrame(*sprite, from, p);
    const PointOffset now = OffsetInFrame(*sprite, to, q);
    Rect& r = sprite->rect;
    r.left = int16_t(r.left + was.dx - now.dx);
    r.top = int16_t(r.top + was.dy - now.dy);
    r.right = int16_t(r.left + to.Width());
    r.bottom = int16_t(r.top + to.Height());
}

// A point of the frame mapped onto the sprite's rectangle.
Point MapOntoSprite(Point p, const Frame& f, const SpriteBase& sprite) {
    // A frame spanning 40 to 60 on a sprite spanning 100 to 140 puts h 45 at 100 + 5 x 40 / 20 =
    // 110.
    MapPt(&p, &f.rect, &sprite.rect);
    return p;
}

}  // namespace

void CenterRectToFrame(Rect* rect, int16_t h, int16_t v, const Frame* frame) {
    if (!rect || !frame) return;
    rectW = frame->Width();
    rectH = frame->Height();
    rect->left = int16_t(h - rectW / 2);
    rect->top = int16_t(v - rectH / 2);
    rect->right = int16_t(rect->left + rectW);
    rect->bottom = int16_t(rect->top + rectH);
}

void SetRectToFrame_Angle(Rect* rect, const Frame* frame, int8_t hMode, int8_t vMode) {
    if (!rect || !frame) return;
    ResizeRect(rect, frame->Height(), frame->Width(), hMode, vMode);
}

// Width and height are exchanged whatever the sprite's turns; SetRectToFrame2 is the one that
// looks at them.
void ResizeSprite_Angle(SpriteBase* sprite, int8_t hMode, int8_t vMode) {
    if (!sprite) return;
    SetRectToFrame_Angle(&sprite->rect, sprite->CurrentFrame(), hMode, vMode);
}

void SetRectToFrame2(SpriteBase* sprite, const Frame* frame, int8_t hMode, int8_t vMode) {
    if (!sprite || !frame) return;
    if (QuarterTurned(*sprite)) {
        ResizeRect(&sprite->rect, frame->Height(), frame->Width(), hMode, vMode);
    } else {
        ResizeRect(&sprite->rect, frame->Width(), frame->Height(), hMode, vMode);
    }
}

Rect GetHotRect(const SpriteBase* sprite, int16_t n) {
    const Frame* f = sprite ? sprite->CurrentFrame() : nullptr;
    if (!f || n < 0 || n >= f->HotRectCount()) return Rect{};
    const Rect hot = f->HotRect(n);
    const Point topLeft = MapOntoSprite(Point{hot.top, hot.left}, *f, *sprite);
    const Point bottomRight = MapOntoSprite(Point{hot.bottom, hot.right}, *f, *sprite);
    Rect mapped{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
    if (sprite->flipH) {
        // Mirroring swaps the edges' roles, so left comes from the old right: on a sprite spanning
        // 100 to 140, 110 to 120 becomes 120 to 130. The new left waits in a local because the
        // next line still needs the old one.
        const int32_t mirror = sprite->rect.left + sprite->rect.right;
        const int16_t left = int16_t(mirror - mapped.right);
        mapped.right = int16_t(mirror - mapped.left);
        mapped.left = left;
    }
    return mapped;
}

void SetSpriteReal(SpriteClass* sprite, uint8_t useRect) {
    if (!sprite) return;
    sprite->realRect = GetHotRect(&sprite->base, 0);
    // GetHotRect is also empty when there is no current frame, so the fallback covers that case
    // too.
    if (useRect && EmptyRect(&sprite->realRect)) sprite->realRect = sprite->base.rect;
}

bool IsValidAlignPoint(const SpriteBase* sprite, int16_t n) {
    const Frame* f = sprite ? sprite->CurrentFrame() : nullptr;
    // A point really placed at sheet pixel (0, 0) cannot be told from an unset one.
    return f && !(f->AlignPoint(n) == Point{});
}

Point GetAlignPoint(const SpriteBase* sprite, int16_t n) {
    if (!IsValidAlignPoint(sprite, n)) return Point{};
    const Frame* f = sprite->CurrentFrame();
    Point p = MapOntoSprite(f->AlignPoint(n), *f, *sprite);
    if (sprite->flipH) p.h = int16_t(sprite->rect.left + sprite->rect.right - p.h);
    return p;
}

void AlignSprite(SpriteBase* sprite, int16_t n, const SpriteBase* target, int16_t m) {
    if (!sprite || !target) return;
    const Frame* f = sprite->CurrentFrame();
    const Frame* g = target->CurrentFrame();
    if (!f || !g) return;
    const PointOffset offset = MovingPointOffset(*sprite, *f, n);
    const Point q = TurnedPoint(*g, g->AlignPoint(m), target->turns, false);
    // The target's point is taken relative to its frame, then laid off from its real edges: an
    // offset of 15 on a target spanning 200 to 220 gives x 215, or 205 when mirrored.
    const int16_t qh = int16_t(q.h - g->rect.left), qv = int16_t(q.v - g->rect.top);
    const int16_t x = int16_t(target->flipH ? target->rect.right - qh : target->rect.left + qh);
    const int16_t y = int16_t(target->flipV ? target->rect.bottom - qv : target->rect.top + qv);
    PlaceAt(sprite, *f, offset, x, y);
    // A quarter-turned sprite on a mirrored target hangs left of the point.
    if (QuarterTurned(*sprite) && target->flipH) {
        // For a mover mirrored like its target dx is negative: a point 15 from the left of a 20
        // wide turned picture gives dx -15 and left x + 15. That is really the right edge, so the
        // rectangle becomes x - 5 to x + 15, with the point 5 from its left.
        sprite->rect.right = sprite->rect.left;
        sprite->rect.left = int16_t(sprite->rect.right - f->Height());
    }
}

void AlignPart(SpriteBase* sprite, int16_t n, const SpriteBase* target, int16_t m) {
    if (!sprite || !target) return;
    // Copied first, since AlignSprite computes the sprite's offset from these fields.
    sprite->flipH = target->flipH;
    sprite->flipV = target->flipV;
    sprite->turns = target->turns;
    AlignSprite(sprite, n, target, m);
}

void AlignSpriteToPart(SpriteBase* sprite, int16_t n, SpriteClass* target, int16_t p, int16_t m) {
    // The part's on flag is not looked at: a part that is off still serves as a target while it
    // has a frame.
    if (!target || p < 0 || uint32_t(p) >= SpriteClass::kPartCount) return;
    AlignSprite(sprite, n, &target->parts[p], m);
}

void AlignSpriteToCoord(SpriteBase* sprite, int16_t n, int16_t x, int16_t y) {
    if (!sprite) return;
    const Frame* f = sprite->CurrentFrame();
    if (!f) return;
    PlaceAt(sprite, *f, MovingPointOffset(*sprite, *f, n), x, y);
}

void AlignNextStep(SpriteClass* sprite, int16_t n, int16_t newStep) {
    if (!sprite) return;
    SpriteBase& body = sprite->base;
    // Steps do not wrap: from step 0 with animDir -1 this gives -1, GetFrame finds no frame and
    // the sprite stays as it is. Wrapping is left to the caller.
    if (newStep < 0) newStep = int8_t(body.step + sprite->animDir);
    if (sprite->animDir == 0) {
        ErrorDialog("The sprite has an animation direction value of 0.", "AlignNextStep()", 0, 1);
        return;
    }
    const Frame* from = body.CurrentFrame();
    const Frame* to = body.GetFrame(newStep);
    if (!from || !to) return;
    KeepPointAcrossFrames(&body, *from, from->AlignPoint(n), *to, to->AlignPoint(n));
    body.step = int8_t(newStep);
}

void AlignNextAction(SpriteClass* sprite, int16_t action, int16_t newStep, int16_t n, int16_t m) {
    if (!sprite || !APPL.frameList || !APPL.curFrameCount) return;
    if (action < 0 || action >= *APPL.curFrameCount) return;
    SpriteBase& body = sprite->base;
    Frame* array = APPL.frameList[action];
    const Frame* from = body.CurrentFrame();
    // An array of size 0 or less counts as one frame, as in SpriteBase::GetFrame, so step 0 is
    // accepted there. A negative newStep is refused here, not derived from animDir as in
    // AlignNextStep.
    if (!array || !from || newStep < 0 || newStep >= std::max<int16_t>(array->FrameCount(), 1)) return;
    const Frame& to = array[newStep];
    KeepPointAcrossFrames(&body, *from, from->AlignPoint(n), to, to.AlignPoint(m < 0 ? n : m));
    // Must precede the change of action below. SetFrame switches array, sheet and mask but leaves
    // action and step to be set here.
    body.prevAction = body.action;
    body.SetFrame(array);
    body.action = action;
    body.step = int8_t(newStep);
    body.actionCount = 0;
    sprite->DisableParts();
}
