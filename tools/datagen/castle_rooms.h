// The sample castle's first rooms, each drawn as rows of characters, written
// as level files into the levels package through the engine's own writer
// under the built-in key, and read back through the engine's own loader
// with their piece sets; and the castle's sky map with its four pictures.
#pragma once

#include <string>

void WriteCastleRooms(const std::string& dataFolder, std::string* problems);
void CheckCastleRooms(const std::string& dataFolder, std::string* problems);

void WriteCastleSky(const std::string& dataFolder, std::string* problems);
void CheckCastleSky(const std::string& dataFolder, std::string* problems);
