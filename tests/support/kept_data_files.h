// The game's data packages and folders as a test found them, put back when
// it ends: a test that points them at a temporary tree leaves the sample
// data in place for the tests that follow in the same process.
#pragma once

#include "game/core/globals.h"

class KeptDataFiles {
public:
    KeptDataFiles()
        : heroes(heroFOLD),
          levels(levelsFOLD),
          audio(audioFILE),
          replays(replayFOLD),
          graphics(graphicsFILE),
          builtInLevels(ru3LevelsFILE),
          customLevels(levelsFILE) {}
    ~KeptDataFiles() {
        heroFOLD = heroes;
        levelsFOLD = levels;
        audioFILE = audio;
        replayFOLD = replays;
        graphicsFILE = graphics;
        ru3LevelsFILE = builtInLevels;
        levelsFILE = customLevels;
    }
    KeptDataFiles(const KeptDataFiles&) = delete;
    KeptDataFiles& operator=(const KeptDataFiles&) = delete;

private:
    FileClass heroes, levels, audio, replays, graphics, builtInLevels, customLevels;
};
