// "Piece Masks (indexed).png" in the levels package: the 8-bit mask tiles,
// 20 x 15 tiles of 32 x 32 pixels, whose values the game's movement reads
// (walls, platforms, ropes, doors, exits, stairs, trees, water).
#pragma once

#include <string>

void WritePieceMasks(const std::string& dataFolder, std::string* problems);
void CheckPieceMasks(const std::string& dataFolder, std::string* problems);
