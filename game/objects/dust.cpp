/*
 * Fills a free slot of the EXTRA pool with a puff or a leaf, then leaves it to the extras passes.
 * Without a slot both functions return false and change nothing more.
 */
#include "game/objects/dust.h"

#include "engine/app/random.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/objects/effect_roles.h"

namespace {

constexpr int32_t kDustSpeed = 768;  // three pixels a step, 24.8
constexpr int8_t kDustOpacity = 16;
constexpr int16_t kLeafSway = 4;
constexpr int16_t kLeafFall = 2;

}  // namespace

bool DoDust(int16_t h, int16_t v, int8_t facing) {
    SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action::puff);
    if (!s) return false;
    CentreOnFrame(*s, h, int16_t(v - 3));
    const Point centre = RectCentre(s->base.rect);
    // Positions are 24.8 fixed point: a centre at 100 is stored as 25600, and a speed of 768 makes
    // it 26368, pixel 103.
    s->posH = int32_t(centre.h) * 256;
    s->posV = int32_t(centre.v) * 256;
    s->SpriteBaseVT::Activate();
    s->facing = facing;
    s->speedH = facing * kDustSpeed;
    s->base.flipH = facing == -1 ? 1 : 0;
    s->timer = 1;
    s->color.alpha = kDustOpacity;
    return true;
}

bool DoLeaf(int16_t h, int16_t v, int8_t facing) {
    SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action::leaf);
    if (!s) return false;
    CentreOnFrame(*s, h, v);
    s->SpriteBaseVT::Activate();
    s->facing = facing;
    // Both values are kept beside the speeds because MoveLeaf reloads from them, the sway at each
    // turn and the fall while no floor is met.
    effect::SetH(*s) = kLeafSway;
    effect::FallSpeed(*s) = kLeafFall;
    s->speedH = facing * int32_t(effect::SetH(*s) != 0 ? RandomOf(effect::SetH(*s)) : 0);
    s->speedV = effect::FallSpeed(*s);
    s->base.flipH = facing == -1 ? 1 : 0;
    return true;
}
