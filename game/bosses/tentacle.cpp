#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_pixmap.h"
#include "game/bosses/boss_placement.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_images.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kBandReach = 96;    // the band it surfaces in, beyond its cell on each side
constexpr int16_t kWaterMargin = 12;  // its clip ends this far above its resting bottom
}  // namespace

void PlaceTentacle(const Rect& cell) {
    Boss* tentacle = TakeBossSlot();
    if (!tentacle) return;
    tentacle->base.sheet = BossPixmap("Enemies/Tentacle", nullptr);
    if (!tentacle->base.sheet) return;
    tentacle->base.mask = GetPixMapAlpha(tentacle->base.sheet);
    LoadImageRU3("Enemies/Tentacle (alpha)", tentacle->base.mask, 0, 0, nullptr);
    StartAction(*tentacle, action::tentacle);
    StandOnFrame(*tentacle, CentreH(cell), cell.bottom);
    Rect& main = tentacle->base.rect;
    OffsetRect(&main, 0, -16);
    Rect& band = tentacle->rect2;  // other
    band = main;
    band.left = int16_t(cell.left - kBandReach);
    band.right = int16_t(cell.right + kBandReach);
    tentacle->clipRect = mainLEVEL.levelRect;
    tentacle->clipRect.bottom = int16_t(main.bottom - kWaterMargin);
    tentacle->Activate();
    SetSpriteReal(tentacle, 0);
    OffsetRect(&main, 0, int16_t(main.bottom - main.top));
    const int16_t width = int16_t(band.right - band.left);
    const int16_t surface = width > 0 ? int16_t(RandomOf(width)) : 0;  // no draw for a band without width
    CentreOnFrame(*tentacle, int16_t(band.left + surface), CentreV(main));
    tentacle->byteB = 0;  // state: waiting below
    tentacle->health = 100;
    tentacle->shortB = RandomRange(GameSecs(3), GameSecs(4));  // countdown
    tentacle->byteP = 1;                                       // alive
    tentacle->level = 32;                                      // glow
}
