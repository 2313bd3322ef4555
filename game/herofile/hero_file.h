// The current hero's file: saved progress and preferences, with the record of
// the game in progress. For now only the per-game record and the video
// effect; loading, saving and the progress the score counts come with the
// hero files.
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
    int8_t videoMode = 0;  // the view's video effect: 0 none, 1 grayscale, 2 sepia, 3 black and white
};

extern HeroFile heroFILE;
