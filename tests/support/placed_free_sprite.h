// A free sprite placed by hand, for the tests and benchmarks that draw the
// rotating objects before their placers exist.
#pragma once

#include "engine/sprites/frame.h"
#include "game/core/frame_registry.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/view/free_rect.h"

// The frame's quad with its top left at (h, v) of the level, its picture
// from the sheet at full size, turned about the frame's align point 0 by
// `angle`, which it also turned by on its last step (from angle - 8), with
// a pending move of (4, -6); active.
inline void PlaceFreeSprite(FreeSprite* sprite, const Frame& frame, PixMapHandle sheet, int16_t h, int16_t v,
                            int16_t angle) {
    const Rect& r = frame.rect;
    SetFreeRect(&sprite->rect, h, v, int16_t(h + r.right - r.left), int16_t(v + r.bottom - r.top));
    SetTextureRect(&sprite->rect, &r);
    sprite->rect.texturePixmap(sheet);
    sprite->rect.scale = 0x10000;
    SetRotationPoint(&sprite->rect, &frame, 0);
    RotateFreeRect(&sprite->rect, angle);
    sprite->StartAngle(float(angle - 8));
    sprite->ChangeAngle(angle);
    sprite->moveDelta = Point{4, -6};
    sprite->active = 1;
}

// Rope 0, the swinging blade, the catapult's arm and bowl and the hanging
// chandelier, candles burning, about the sample room "Ante Room ll", from
// the game's sheets.
inline void PlaceRotatingObjects() {
    PlaceFreeSprite(&ROPE[0], ropeFRAME[0], specPMAP, 200, 40, 20);
    PlaceFreeSprite(&swingBLADE, swingbladeFRAME[0], specPMAP, 420, 40, 340);
    PlaceFreeSprite(&CATAPULT, catapultFRAME[0], specPMAP, 560, 330, 30);
    PlaceFreeSprite(&cataBOWL, catabowlFRAME[0], specPMAP, 610, 300, 30);
    PlaceFreeSprite(&CHAND, chandelierFRAME[0], bknightPMAP, 330, 180, 10);
    CHAND.value1 = 1;  // the chandelier, its candles burning
}
