// The room's music: chosen from its music stamps and a few room names, and
// switched only when the choice changes.
#pragma once

#include <string>

struct LevelMusicChoice {
    std::string main;    // for mainMUSIC; empty: none
    std::string second;  // loaded into altMUSIC for other code to start
};

// The music the current level asks for: the music stamp of layer 8 in the
// lowest cell, then the room names that override it.
LevelMusicChoice ChooseLevelMusic();

// Loads and starts the chosen music when the main choice differs from what
// mainMUSIC holds: both streams fade out first (for at most 2 seconds),
// the main one then loops at full volume, the second is only loaded. A
// file that does not load leaves its stream silent and unnamed.
void SetLevelMusic();
