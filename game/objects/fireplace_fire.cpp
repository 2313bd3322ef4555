/*
 * Steps the fire through one counter in levelEXTRA: 0 is out, 1 to 11 dies down, and from 12 it
 * feeds itself until the way opens.
 */
#include "game/objects/fireplace_fire.h"

#include "engine/levels/piece_updates.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/objects/fire_smoke.h"

namespace {
constexpr int8_t kBurning = 12, kOpensAt = 80;

// The fire gone out: the fireplace's loop stops and the way behind it shows.
void OpenTheWayBehind(LevelExtra& x) {
    PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    StopLoopChannel(loopCHAN[0]);
    DisposeSoundRU3(&fireplaceSND);
    // Subtracting one row's width gives the cell directly above.
    const int32_t above = x.fireCell - mainLEVEL.sizeX;
    SetUpdatePiece(4, above, 0, 8809);
    SetUpdatePiece(4, x.fireCell, 0, 9065);
    SetUpdatePiece(4, above + 1, 0, 0);
    SetUpdatePiece(4, x.fireCell + 1, 0, 0);
    SetUpdatePiece(4, x.fireCell + 2, 0, 0);
    // With the count at 0 the next step returns at once, so the opening runs only once.
    x.fireCount = 0;
    heroFILE.witchCaveOpen = 1;
}
}  // namespace

void FireplaceStep() {
    LevelExtra& x = levelEXTRA;
    if (x.fireCount == 0) return;
    if (x.fireCount < kBurning) {
        if (x.fireDelay) {
            x.fireDelay--;
        } else {
            x.fireCount--;
            x.fireDelay = 1;
        }
        return;
    }
    DoSmallFlames(&x.fireRect, 2);
    DoFireSmoke(&x.fireRect, 2);
    // From 12 it takes 68 steps to reach 80, and the 69th opens the way.
    if (x.fireCount < kOpensAt)
        x.fireCount++;
    else
        OpenTheWayBehind(x);
}
