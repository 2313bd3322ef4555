// The sample piece sets (piece_set_tables.cpp) written into the levels
// package through the engine's own writer under the built-in key, and read
// back through the engine's own loader, as a generated room loads them.
#pragma once

#include <string>

// Each set's file, picture and, for sets with alpha pieces, alpha picture.
void WritePieceSets(const std::string& dataFolder, std::string* problems);
// Compares every loaded set with its table and its picture.
void CheckPieceSets(const std::string& dataFolder, std::string* problems);
