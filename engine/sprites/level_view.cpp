#include "engine/sprites/level_view.h"

#include "engine/core/application.h"
#include "engine/levels/level.h"

namespace {
// The start of one span lies in the other's half-open span.
bool SpansOverlap(int16_t start, int16_t end, int16_t otherStart, int16_t otherEnd) {
    return (start >= otherStart && start < otherEnd) || (otherStart >= start && otherStart < end);
}
}  // namespace

ViewPlacement CurrentViewPlacement() {
    ViewPlacement view{};
    if (const Level* level = APPL.level) {
        level->GetDestRect(&view.destRect);
        level->GetXY(&view.scrollH, &view.scrollV);
    }
    return view;
}

Rect LevelBounds() { return APPL.level ? APPL.level->levelRect : Rect{}; }

bool RectsOverlap(const Rect& a, const Rect& b) {
    return SpansOverlap(a.left, a.right, b.left, b.right) && SpansOverlap(a.top, a.bottom, b.top, b.bottom);
}

bool InLevelBounds(const Rect& r) { return RectsOverlap(r, LevelBounds()); }
