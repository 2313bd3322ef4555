/*
 * Paces the game-over rats around the hero, with a random turn now and then and a forced one when
 * a rat strays too far. It walks the whole pool with pestNum as its cursor, because CurrentPest
 * reads it, and leaves pestNum at -1.
 */
#include "game/enemies/pests/death_rats.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/pests/pest_base.h"

namespace {
constexpr int16_t kPaceReach = 96;
}

void MoveDeathRats() {
    const int16_t hero = CentreH(HERO.base.rect);
    for (pestNum = int8_t(PEST.Size() - 1); pestNum >= 0; pestNum--) {
        SpriteVT& rat = CurrentPest();
        if (!rat.base.on || rat.base.action != action::ratwalk) continue;
        const int16_t x = CentreH(rat.base.rect);
        // With the hero at 500, a rat facing left at 403 turns back but one at 404 walks on. A rat
        // already heading toward him is turned only by the random draw.
        const bool turn = RandomOf(100) == 0 || (x < hero - kPaceReach && rat.facing == -1) ||
                          (x > hero + kPaceReach && rat.facing == 1);
        if (turn) {
            rat.facing = int8_t(-rat.facing);
            rat.base.flipH = rat.base.flipH == 0 ? 1 : 0;
            rat.speedH = -rat.speedH;
        }
        OffsetSprite_VT(rat, int16_t(rat.speedH), int16_t(rat.speedV));
        rat.SetDrawRect();
        rat.base.step = rat.base.step <= 2 ? int8_t(rat.base.step + 1) : 0;
    }
}
