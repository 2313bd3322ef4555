// The one random generator of the game. Its whole state is randomSEED, so a
// replay that stores the state at its start and puts it back at playback
// repeats every draw. Every draw carries its call site (file, line, function
// and the text of the call), which the replay layer can check against a
// trace of the recorded game.
//
// Game code draws only through the RandomOf and RandomRange macros, which
// supply the call site.
#pragma once

#include <cstdint>

#include "engine/app/replay.h"
#include "engine/math/random_step.h"

// The generator's state. Callers may read, save, set and restore it to get a
// repeatable sequence for one piece of work.
extern uint32_t randomSEED;

// Seeds the generator from the calendar clock (seconds since 1904, local).
void SeedRandom();

// Test seam: an observer told of every traced draw, after the state moved.
struct RandomCallSite {
    const char* file;
    int32_t line;
    const char* function;
    const char* text;
};
using RandomDrawObserver = void (*)(uint32_t state, const RandomCallSite& site, void* data);
void SetRandomDrawObserver(RandomDrawObserver observer, void* data);

namespace random_draws {
extern RandomDrawObserver observer;  // nil: none
// Tells the observer and the replay's sync trace of the draw just made.
void Report(const char* file, int32_t line, const char* function, const char* text);
}  // namespace random_draws

// Advances randomSEED once and reports the draw with its call site; returns
// the new state (always within 65089 to 199669847). Inline: a busy step
// draws thousands of times, and a draw is reported only while an observer or
// a replay's sync trace listens.
inline uint32_t SubRandom_Trace(const char* file, int32_t line, const char* function, const char* text) {
    randomSEED = NextRandomState(randomSEED);
    if (random_draws::observer || mainREPLAY.traceFile) [[unlikely]]
        random_draws::Report(file, line, function, text);
    return randomSEED;
}

// lo when lo equals hi (no draw); otherwise lo + one draw modulo (hi - lo),
// unsigned 32-bit: lo to hi - 1 for lo < hi, and lo plus the new state when
// hi is below lo.
inline int32_t RandomRange_Trace(int32_t lo, int32_t hi, const char* file, int32_t line, const char* function,
                                 const char* text) {
    if (lo == hi) return lo;
    const uint32_t draw = SubRandom_Trace(file, line, function, text);
    const uint32_t span = uint32_t(hi) - uint32_t(lo);
    return int32_t(uint32_t(lo) + draw % span);
}

// A draw reduced modulo n; 0 when n is 0 (the draw is still made).
inline uint32_t RandomModulo(uint32_t draw, uint32_t n) { return n == 0 ? 0 : draw % n; }

#define RandomOf(n) RandomModulo(SubRandom_Trace(__FILE__, __LINE__, __func__, "RandomOf( " #n " )"), uint32_t(n))
#define RandomRange(lo, hi) \
    RandomRange_Trace((lo), (hi), __FILE__, __LINE__, __func__, "RandomRange( " #lo ", " #hi " )")
// RandomOf reported under the name of the routine whose draw it is, for a
// routine that does its work in helpers.
#define RandomOfIn(function, n) \
    RandomModulo(SubRandom_Trace(__FILE__, __LINE__, function, "RandomOf( " #n " )"), uint32_t(n))

// The index of one set bit of the mask, chosen by one draw; -1 for 0 (no draw).
int32_t RandomBit(uint32_t mask);
// A random subset of `keep` of the mask's set bits: c - keep draws when the
// mask has c > keep set bits, none otherwise. A keep of 0 or less gives 0.
uint32_t RandomBits(uint32_t mask, int keep);
// Spreads total over the slots whose mask bit is set (slot i is bit i) as
// evenly as possible, leftover units going one each to randomly chosen set
// slots; clear slots, and slots from 32 on, get 0.
void DistributeNum(uint32_t mask, int total, int* values, int count);
int CountBits(uint32_t x);

