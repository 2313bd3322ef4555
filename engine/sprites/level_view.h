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

// The rectangles overlap: on each axis the start of one lies in the other's
// half-open span, so edges that only touch do not.
bool RectsOverlap(const Rect& a, const Rect& b);
// The rectangle overlaps the level's bounds, as RectsOverlap.
bool InLevelBounds(const Rect& r);
