// "Default Replay" in the Resources folder: the replay the main screen plays
// when the player has been away for a minute. It is written through the
// game's own replay writer: the replay's head (the level, the version, a
// fresh hero's blocks), the generator's seed, then for each step the input
// reads a walking hero's step makes, in the game's order, with the walk's
// bits. The check reads it back through the game's replay reader.
#pragma once

#include <string>

void WriteDefaultReplay(const std::string& dataFolder, std::string* problems);
void CheckDefaultReplay(const std::string& dataFolder, std::string* problems);
