// The current hero's file: saved progress and preferences, with the record of
// the game in progress. For now only the per-game record, the video
// effect, the skill and the replay flag; loading, saving and the progress
// the score counts come with the hero files.
#pragma once

#include <cstdint>

#include "game/core/hero_info.h"

class HeroFile {
public:
    // Stores the score percentage of the hero's progress in heroInfo.score;
    // there is no saved progress yet, so it is 0.
    void CalculateScore(uint8_t flag);
    // The life count a fresh game starts with.
    uint8_t FullLives() const { return 5; }
    // 0 Novice, 1 Beginner, 2 Intermediate, 3 Advanced.
    int8_t SkillLevel() const { return skill; }
    // Puts the hero file back as it was last saved; nothing is saved yet.
    void Restore() {}
    // Saves the hero file (0: into the hero's own file, 1: into the replay
    // being recorded); nothing is written yet.
    void Save(uint8_t toReplay) {}

    HeroInfo heroInfo{};
    uint8_t videoFlipH = 0;  // "Video FlipH": the view is shown mirrored left to right
    int8_t videoMode = 0;  // the view's video effect: 0 none, 1 grayscale, 2 sepia, 3 black and white
    int8_t skill{};
    // The game is a replay being played: the hero file's own saves write
    // nothing and quitting needs no confirmation.
    uint8_t replay{};
};

extern HeroFile heroFILE;
