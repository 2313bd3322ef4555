// The level in play as the sprites see it (the one the application record
// points at): its bounds and where its view is drawn. Without a level the
// bounds are empty and the view sits at the origin.
#pragma once

#include "platform/types.h"

// Where the view shows the level: its destination rectangle on screen and
// the scroll position, the level point shown at the view's top left. A level
// point (x, y) is drawn at (x + dest.left - scrollH, y + dest.top - scrollV).
struct ViewPlacement {
    Rect destRect;
    int16_t scrollH, scrollV;

    int16_t ToScreenH() const { return int16_t(destRect.left - scrollH); }
    int16_t ToScreenV() const { return int16_t(destRect.top - scrollV); }
};
ViewPlacement CurrentViewPlacement();

// The whole level in pixels.
Rect LevelBounds();

// The start of one span lies in the other's half-open span.
inline bool SpansOverlap(int16_t start, int16_t end, int16_t otherStart, int16_t otherEnd) {
    return (start >= otherStart && start < otherEnd) || (otherStart >= start && otherStart < end);
}
// The rectangles overlap: on each axis the start of one lies in the other's
// half-open span, so edges that only touch do not. Inline: the per-step
// passes ask it of every cell near the view and of every moving sprite.
inline bool RectsOverlap(const Rect& a, const Rect& b) {
    return SpansOverlap(a.left, a.right, b.left, b.right) && SpansOverlap(a.top, a.bottom, b.top, b.bottom);
}
// The rectangle overlaps the level's bounds, as RectsOverlap.
bool InLevelBounds(const Rect& r);
