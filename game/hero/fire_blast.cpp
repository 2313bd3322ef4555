#include "game/hero/fire_blast.h"

#include "engine/app/random.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/objects/effect_roles.h"
#include "game/objects/spark.h"

namespace {

constexpr int16_t kSmokeInset = 16;  // a cloud starts this far inside either side

// A flame anywhere over the source's rectangle; it fades as it burns.
void PlaceFlame(SpriteVT& flame, const Rect& over) {
    const auto dy = int16_t(over.bottom != over.top ? RandomOfIn("FireBlast", over.bottom - over.top) : 0);
    const auto dx = int16_t(over.right != over.left ? RandomOfIn("FireBlast", over.right - over.left) : 0);
    CentreOnFrame(flame, int16_t(over.left + dx), int16_t(over.top + dy));
    effect::Fading(flame) = 1;
}

// A grey cloud across the source's middle that rises 1 or 2 pixels a step.
void PlaceSmoke(SpriteVT& cloud, const Rect& over) {
    const int32_t span = over.right - over.left - 2 * kSmokeInset;
    const auto dx = int16_t(span != 0 ? RandomOfIn("FireBlast", span) : 0);
    CentreOnFrame(cloud, int16_t(over.left + kSmokeInset + dx), int16_t((over.top + over.bottom) / 2));
    effect::Timer2(cloud) = 1;  // the steps a frame holds less one
    cloud.color = QuickRGBA16(12, 12, 12, 16);
    cloud.speedV = (RandomOfIn("FireBlast", 2) & 1) ? -2 : -1;
}

}  // namespace

void FireBlast(SpriteVT* source, int8_t count, int8_t sparks, uint8_t kind, Rect* area) {
    const Rect over = source->base.rect;
    for (int8_t i = 0; i < count; i++) {
        SpriteVT* s = TakeEffectSlot(SPEC, specNum, kind == 0 ? action::bombfire : action::smokecloud);
        if (!s) continue;
        if (kind == 0)
            PlaceFlame(*s, over);
        else
            PlaceSmoke(*s, over);
        s->SpriteBaseVT::Activate();
        if ((RandomOf(2) & 1) == 0) s->speedH = -s->speedH;
        s->animDir = 1;  // animDir: stepDir
        s->timer = int8_t(effect::Timer2(*s) + RandomOf(3));  // timer: stepDelay
    }
    if (!area) return;
    const Point centre = RectCentre(*area);
    DoSparks(sparks, 1, 20, QuickRGBA16(31, 24, 12, 32), centre.h, centre.v, 1, -1, -1, 1);
}
