/*
 * Defines the records' globals and their resets, and hands out enemy generators from the pool.
 */
#include "game/core/game_records.h"

#include "game/core/pools.h"

ChopInfo CHOP;
Fireplace FPLACE;
SlaveHeads SLAVES;

void Generator::Reset() {
    *this = Generator{};
    genLong3 = genLong4 = -1;
}

void ChopInfo::Reset() { *this = ChopInfo{}; }

void Fireplace::Init() {
    present = count = 0;
    ripple.Init();
}

Generator* TakeGenerator() {
    // Searches from the highest index down and leaves the slot's index in generNum, or -1 when all
    // are taken. The caller has to set active, or the next call returns the same slot.
    for (generNum = int8_t(GENER.Size() - 1); generNum >= 0; generNum--) {
        Generator& generator = GENER[uint32_t(generNum)];
        if (generator.active) continue;
        generator.Reset();
        return &generator;
    }
    return nullptr;
}
