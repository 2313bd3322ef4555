/*
 * Seeds the generator and builds bit picks and even splits on single draws. DistributeNum relies
 * on RandomBits, which relies on RandomBit, so the number of draws depends on the masks and counts
 * passed in.
 */
#include "engine/app/random.h"

#include "engine/app/replay.h"
#include "platform/date_time.h"

uint32_t randomSEED = 0;

namespace {
void* observerData = nullptr;
}  // namespace

namespace random_draws {
RandomDrawObserver observer = nullptr;

void Report(const char* file, int32_t line, const char* function, const char* text) {
    if (observer) observer(randomSEED, RandomCallSite{file, line, function, text}, observerData);
    CheckReplay_Trace(file, line, function, text);
}
}  // namespace random_draws

void SeedRandom() { randomSEED = PlatformDateTime(); }

int32_t RandomBit(uint32_t mask) {
    if (mask == 0) return -1;
    const int count = CountBits(mask);
    uint32_t k = RandomOf(count);
    for (int32_t bit = 0; bit < 32; bit++) {
        if (!(mask & (1u << bit))) continue;
        // k counts down over the set bits: for mask 0b10110 and k 2, bits 1 and 2 are passed and 4
        // is returned.
        if (k == 0) return bit;
        k--;
    }
    return -1;
}

uint32_t RandomBits(uint32_t mask, int keep) {
    if (keep <= 0 || mask == 0) return 0;
    // Each round removes one set bit, so keep rises towards the original count.
    for (int count = CountBits(mask); keep < count; keep++) mask -= 1u << RandomBit(mask);
    return mask;
}

void DistributeNum(uint32_t mask, int total, int* values, int count) {
    const int setSlots = CountBits(mask);
    const int share = setSlots != 0 ? total / setSlots : 0;
    const int rest = total - share * setSlots;
    // With total 11 and three set slots, share is 3 and rest 2, so two slots get 4 and one gets 3.
    const uint32_t extra = RandomBits(mask, rest);
    for (int i = 0; i < count; i++) {
        const bool set = i < 32 && (mask & (1u << i));
        values[i] = set ? share + ((extra >> i) & 1u) : 0;
    }
}

int CountBits(uint32_t x) {
    int count = 0;
    for (; x != 0; x &= x - 1) count++;
    return count;
}

void SetRandomDrawObserver(RandomDrawObserver observer, void* data) {
    random_draws::observer = observer;
    observerData = data;
}
