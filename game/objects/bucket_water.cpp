/*
 * Steps WATER through its falling frames and, on the last, hands over to a pouring column in SPEC.
 * The column copies its place and sheet from WATER, so it has to be made while WATER still holds
 * them.
 */
#include "game/objects/bucket_water.h"

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/objects/effect_roles.h"
#include "game/objects/poured_water.h"

namespace {

constexpr int8_t kLastFrame = 4;
constexpr int8_t kColumnFrame = 3;
constexpr int16_t kLingerSteps = 6;
constexpr int16_t kFloorBlindSteps = 2;
constexpr int8_t kHalfSeen = 16;

// The column takes frame 3 of the pouring water, hung under the falling
// water's lip, drawn from the bucket's sheet.
void StartPouringColumn() {
    SpriteVT* column = TakeEffectSlot(SPEC, specNum, action::pourwater, kColumnFrame);
    if (!column) return;
    CentreOnFrame(*column, int16_t(WATER.base.rect.left + 16), int16_t(WATER.base.rect.bottom + 6));
    // The rect ends 16 pixels above the frame's bottom, so it starts shorter than its picture.
    column->base.rect.bottom = int16_t(column->base.rect.bottom - 16);
    column->Activate();
    effect::LingerCount(*column) = kLingerSteps;
    effect::Stage(*column) = 0;
    effect::Growing(*column) = 1;
    effect::Timer3(*column) = kFloorBlindSteps;
    effect::Doused(*column) = 0;
    column->color.alpha = kHalfSeen;
    column->base.sheet = WATER.base.sheet;
}

}  // namespace

void AnimateWater() {
    if (!WATER.base.on) return;
    if (WATER.timer != 0) {
        WATER.timer--;
        return;
    }
    // Once frame 4 is reached each later call returns here, so the column is started only once.
    // WATER itself stays on.
    if (WATER.base.action != action::bulkwater || WATER.base.step > kLastFrame - 1) return;
    WATER.base.step++;
    // Each new frame is refitted about the old centre and then shifted by hand, 19 pixels down and
    // 2 right over the four frames.
    RefitCentred(WATER);
    switch (WATER.base.step) {
        case 1:
            PlaySound_RU3(&splashSND[2], heroCHAN, &WATER.base.rect, 255, 60, 0);
            OffsetSprite_VT(WATER, 0, 4);
            break;
        case 2: OffsetSprite_VT(WATER, 0, 7); break;
        case 3: OffsetSprite_VT(WATER, 2, 6); break;
        default:
            OffsetSprite_VT(WATER, 0, 2);
            StartPouringColumn();
            break;
    }
}
