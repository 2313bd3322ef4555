// The hero's sample sheets and their layouts, drawn from one table of poses:
// "Hero/Hero Animations" (640 x 480, with the face, heads and stars the game
// cuts from it by fixed rectangles), "Hero/Hero Animations 2" with its
// "(overlay)", and "Hero/Hero Animations Main" (320 x 240 each) in the
// graphics package, and the layouts "Hero Animations" (actions 156 to 215),
// "Hero Animations 2" (216 to 233) and "Hero Animations Main" (234 and 235)
// in "Resources/Layouts".
#pragma once

#include <string>

// Writes them under the data set's folder; what could not be written is
// added to `problems`, a line each.
void WriteHeroSheets(const std::string& dataFolder, std::string* problems);
// Reads them back through the program's loaders: every sheet at its size,
// every frame of the hero's actions from 156 to 235 in its pose's cell.
void CheckHeroSheets(const std::string& dataFolder, std::string* problems);
