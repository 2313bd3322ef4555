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

bool InLevelBounds(const Rect& r) {
    const Rect bounds = LevelBounds();
    return SpansOverlap(r.left, r.right, bounds.left, bounds.right) &&
           SpansOverlap(r.top, r.bottom, bounds.top, bounds.bottom);
}
