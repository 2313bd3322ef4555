// The sheets of the room bosses, each with its alpha and its grid layout:
// "Enemies/Dragon" (awake and asleep), "Enemies/Wizard" (chanting,
// reading, turning a page, casting, and his lightning), "Enemies/Witch"
// (stirring, casting, the spoon) and "Objects/Skull Jaw".
#pragma once

#include <string>

void WriteRoomBossSheets(const std::string& dataFolder, std::string* problems);
void CheckRoomBossSheets(const std::string& dataFolder, std::string* problems);
