// The current hero's file: saved progress and preferences, with the record of
// the game in progress. For now only the per-game record; loading, saving
// and the progress the score counts come with the hero files.
#pragma once

#include <cstdint>

#include "game/core/hero_info.h"

class HeroFile {
public:
    // Stores the score percentage of the hero's progress in heroInfo.score;
    // there is no saved progress yet, so it is 0.
    void CalculateScore(uint8_t flag);

    HeroInfo heroInfo{};
    uint8_t videoFlipH = 0;  // "Video FlipH": the view is shown mirrored left to right
};

extern HeroFile heroFILE;
