#include "game/enemies/dragon_fire_gas.h"

#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"

namespace {
constexpr int32_t kFullSize = 100, kSmallestSize = 25;
constexpr int32_t kPixel = 256;  // one pixel in 24.8
constexpr int32_t kFastSpeed = 14, kSlowSpeed = 4;
constexpr uint8_t kPlainLevel = 32;  // a tint level that leaves its channel alone
constexpr uint8_t kHorizontal = 0, kVertical = 1;

// The particle's first fields, the same for flames and gas: the slot, its
// frame centred on the point, its size (one particle in three smaller).
// None, and no draw, when the pool is full.
SpriteVT* NewParticle(int16_t action, int16_t x, int16_t y) {
    SpriteVT* p = TakeEffectSlot(BOSSPOW, bossPowNum, action);
    if (!p) return nullptr;
    CentreWithParts(*p, x, y);
    p->scale = RandomOf(3) != 0 ? kFullSize : kSmallestSize + int32_t(RandomOf(76));
    return p;
}

// Thrown along its axis at (base + 0 to 7) pixels a step, drifting up to
// 4 pixels a step across it; vertically thrown particles are drawn turned.
void Throw(SpriteVT& p, int8_t direction, uint8_t mode, int32_t base) {
    const int32_t along = direction * (base + int32_t(RandomOf(8))) * kPixel;
    const int32_t across = int32_t(RandomOf(2048)) - 1024;
    if (mode == kHorizontal) {
        p.speedH = along;
        p.speedV = across;
    } else {
        p.speedV = along;
        p.speedH = across;
        p.base.turns = 1;
    }
}

// The random mirrors, the position and the activation that end every spawn.
void Finish(SpriteVT& p, int16_t x, int16_t y) {
    p.base.flipH = uint8_t(RandomOf(2));
    p.base.flipV = int16_t(RandomOf(2));
    p.posH = int32_t(x) * kPixel;
    p.posV = int32_t(y) * kPixel;
    p.SpriteBaseVT::Activate();
}
}  // namespace

void DoDragonFire(int16_t x, int16_t y, int8_t direction, uint8_t mode) {
    TraceCall("DoDragonFire");
    SpriteVT* flame = NewParticle(action::dragfire, x, y);
    if (!flame) return;
    if (mode == kHorizontal || mode == kVertical) Throw(*flame, direction, mode, kFastSpeed);
    flame->color.red = flame->color.green = uint8_t(kPlainLevel + RandomOf(16));
    Finish(*flame, x, y);
}

void DoPoisonGas(int16_t x, int16_t y, int8_t direction, uint8_t mode) {
    SpriteVT* gas = NewParticle(action::smokecloud, x, y);
    if (!gas) return;
    if (mode == kHorizontal) {
        // Drifting sideways and sinking, never rising.
        gas->speedH = direction * (kSlowSpeed + int32_t(RandomOf(8))) * kPixel;
        gas->speedV = int32_t(RandomOf(1024));
    } else if (mode == kVertical) {
        Throw(*gas, direction, mode, kFastSpeed);
    }
    // A translucent violet puff.
    gas->color.red = uint8_t(kPlainLevel + RandomOf(8));
    gas->color.blue = uint8_t(kPlainLevel + RandomOf(8));
    gas->color.green = 0;
    gas->color.alpha = int8_t(12 + RandomOf(4));
    Finish(*gas, x, y);
}
