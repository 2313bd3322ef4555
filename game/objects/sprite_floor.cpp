#include "game/objects/sprite_floor.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/sprite_classes.h"
#include "game/core/sprite_moves.h"
#include "game/hero/floor_tests.h"

Point GetSpriteFloorPoint(const SpriteClass* sprite, int8_t point) {
    if (point >= 0 && IsValidAlignPoint(&sprite->base, point)) {
        Point p = GetAlignPoint(&sprite->base, point);
        p.v = int16_t(p.v + 1);
        return p;
    }
    const Rect& r = sprite->base.rect;
    return Point{r.bottom, int16_t(r.left + (r.right - r.left) / 2)};
}

bool AdjustSpriteToFloor(SpriteBaseVT* sprite, int16_t dh, uint8_t) {
    const auto side = int8_t(dh);
    int16_t moved = 0;
    // One pixel at a time; false, with the sprite back in place, once it
    // leaves the level, so a column without floor cannot hold it forever.
    auto step = [&](int16_t dv) {
        OffsetSprite(*sprite, 0, dv);
        moved = int16_t(moved + dv);
        if (InBounds(sprite)) return true;
        OffsetSprite(*sprite, 0, int16_t(-moved));
        return false;
    };
    while (!CheckFloors(sprite, side, 0, false))
        if (!step(1)) return false;
    while (CheckFloors(sprite, side, -1, false))
        if (!step(-1)) return false;
    return true;
}
