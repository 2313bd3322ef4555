/*
 * Fills an EXTRA slot with the divide picture and sets its size, side and flicker.
 */
#include "game/objects/broom_divide.h"

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/objects/effect_roles.h"

namespace {
constexpr int32_t kThreeQuarters = 0xC000;  // 16.16
}

void SplitBroom(int16_t h, int16_t v, int8_t facing, int8_t subKind) {
    SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action::divide);
    if (!s) return;
    // The rect starts as an empty one at (h, v), and the scale is set before the fit that uses
    // them both.
    s->base.rect = Rect{v, h, v, h};
    if (subKind != 0) s->scale = kThreeQuarters;
    FitScaledKeepingBottom(*s);
    s->SpriteBaseVT::Activate();
    s->base.flipH = facing == -1 ? 1 : 0;
    s->speedH = 0;
    s->facing = facing;
    effect::SubKind(*s) = subKind;
    effect::Timer3(*s) = 1;  // the flicker's phase
}
