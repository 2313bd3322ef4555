// The built-in levels package, "RU3 Levels.ru3levels", in the sample data's
// folder, with its "Piece Sets" and "Sky Maps" folders. Writing it empties
// the package first, so the kinds that fill it come after it.
#pragma once

#include <string>

#include "engine/files/file_class.h"

// The package in the data folder.
FileClass LevelsPackage(const std::string& dataFolder);

void WriteLevelsPackage(const std::string& dataFolder, std::string* problems);
void CheckLevelsPackage(const std::string& dataFolder, std::string* problems);
