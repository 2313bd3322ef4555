// The sample custom level set "Sample.ru3levels" in the "RU3 Custom Levels"
// folder: its options file enciphered with the options key, one plain room
// "Test Room" with a floor and a start stamp, and copies of the piece sets
// and the sky map the room uses. The level editor's test run plays it.
#pragma once

#include <string>

void WriteCustomLevels(const std::string& dataFolder, std::string* problems);
void CheckCustomLevels(const std::string& dataFolder, std::string* problems);
