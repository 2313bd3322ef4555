/*
 * Places one link of an explosion chain in the EXPL pool, beside the sprite it spreads from;
 * AnimateExplosion then runs it.
 */
#include "game/objects/explosion.h"

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/objects/effect_roles.h"

namespace {

constexpr int16_t kLinkSpacing = 18;

}  // namespace

void DoExplosion(SpriteVT* source, int8_t dh, int8_t dv, int8_t delay, uint16_t* lookup) {
    SpriteVT* s = TakeEffectSlot(EXPL, explNum, action::bombfire);
    if (!s) return;
    const Point centre = RectCentre(source->base.rect);
    // A source centred on (200, 100) with dh 1 and dv 0 puts the link at (218, 100).
    CentreOnFrame(*s, int16_t(centre.h + dh * kLinkSpacing), int16_t(centre.v + dv * kLinkSpacing));
    s->SpriteBaseVT::Activate();
    s->facing = dh;
    s->dirV = dv;
    s->speedH = s->speedV = 0;
    effect::Ready(*s) = 1;
    s->animDir = 1;
    // AnimateExplosion lowers the count before it asks for a link, so the count copied here
    // shrinks along the chain and ends it.
    effect::Count(*s) = effect::Count(*source);  // links still to come
    s->timer = delay;
    s->lookup = lookup;
    s->base.flipH = source->base.flipH;
}
