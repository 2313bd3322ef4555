// The per-game part of the hero's file: score, lives, the stock of rocks,
// elixirs, warps, keys, bombs and gas, and where the hero came from.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct HeroInfo {
    // Every field cleared, except the stock counts, which the hero keeps
    // from game to game, and the hero file's game in progress with them
    // (the weapon in hand among it); then the score and the full count of
    // lives are calculated afresh from the hero's progress.
    void Reset();

    uint8_t score;  // the percentage the status bar shows
    uint8_t info1, info2;
    uint8_t lives;
    uint8_t info3;
    uint8_t rocks, elixirs, warps, keys, bombs, gas;  // gas at most 99
    uint8_t info4, info5, info6, info7, info8, info9;
    int32_t infoLong;
    uint8_t info10, info11, info12, info13;
    Str31 prevLevel;  // the level the hero came from
    Str31 doorName;   // the name the entered door leads to
    int16_t doorPiece;
    uint8_t info14, info15;
};
