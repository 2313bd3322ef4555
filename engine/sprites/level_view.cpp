/*
 * Answers the sprites' questions about the level in play, reading APPL.level anew on each call, so
 * a change of level shows at once.
 */
#include "engine/sprites/level_view.h"

#include "engine/core/application.h"
#include "engine/levels/level.h"

ViewPlacement CurrentViewPlacement() {
    ViewPlacement view{};
    if (const Level* level = APPL.level) {
        level->GetDestRect(&view.destRect);
        level->GetXY(&view.scrollH, &view.scrollV);
    }
    return view;
}

Rect LevelBounds() { return APPL.level ? APPL.level->levelRect : Rect{}; }

bool InLevelBounds(const Rect& r) { return RectsOverlap(r, LevelBounds()); }
