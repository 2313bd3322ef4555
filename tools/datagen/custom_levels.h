// The sample custom level sets in the "RU3 Custom Levels" folder, each with
// its options file enciphered with the options key and copies of the piece
// sets and the sky map its rooms use, their files enciphered with the set's
// key as the set's own are read: "Sample.ru3levels" with one plain
// room "Test Room" with a floor, a start stamp and the set's trophy, which
// the level editor's test run plays, and "Sample 2.ru3levels" with a
// "Lower Room" (its start) and an "Upper Room": no room name is in both
// sets.
#pragma once

#include <string>

void WriteCustomLevels(const std::string& dataFolder, std::string* problems);
void CheckCustomLevels(const std::string& dataFolder, std::string* problems);
