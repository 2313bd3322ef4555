#include "game/core/pools.h"

namespace {

// Room for the bits of every pool; a pool that found none left would keep
// none and be read slot by slot, slower but alike.
constexpr uint32_t kPoolWords = 48;
uint64_t poolOnBits[kPoolWords];
uint32_t poolWordsUsed;

template <class Sprite>
void MirrorFlags(Array<Sprite>& pool) {
    const uint32_t words = (pool.Size() + 63) / 64;
    if (words == 0 || poolWordsUsed + words > kPoolWords) return;
    uint64_t* bits = &poolOnBits[poolWordsUsed];
    poolWordsUsed += words;
    for (uint32_t n = 0; n < pool.Size(); n++) pool[n].base.on.Mirror(&bits[n / 64], uint8_t(n % 64));
}

}  // namespace

void MirrorPoolFlags() {
    MirrorFlags(PEST);
    MirrorFlags(ITEM);
    MirrorFlags(WEAP);
    MirrorFlags(MUG);
    MirrorFlags(HENCH);
    MirrorFlags(CROW);
    MirrorFlags(SPEC);
    MirrorFlags(CLOUD);
    MirrorFlags(EXTRA);
    MirrorFlags(TRAP);
    MirrorFlags(GUARD);
    MirrorFlags(ARROW);
    MirrorFlags(GDOOR);
    MirrorFlags(ENEMY);
    MirrorFlags(BOULD);
    MirrorFlags(BROOM);
    MirrorFlags(MUTANT);
    MirrorFlags(EYE);
    MirrorFlags(LIFT);
    MirrorFlags(STALAC);
    MirrorFlags(EXPL);
    MirrorFlags(LASER);
    MirrorFlags(ROCK);
    MirrorFlags(FIRE);
    MirrorFlags(BOMB);
    MirrorFlags(FLY);
    MirrorFlags(BOSS);
    MirrorFlags(BOSSPOW);
    MirrorFlags(STAR);
    MirrorFlags(TORCH);
}
