// The hero's sample sheets and their layouts, drawn from one table of poses:
// "Hero/Hero Animations" (640 x 480, with the face, heads and stars the game
// cuts from it by fixed rectangles), "Hero/Hero Animations 2" with its
// "(overlay)", and "Hero/Hero Animations Main" (320 x 240 each) in the
// graphics package, and the layouts "Hero Animations" (actions 156 to 215),
// "Hero Animations 2" (216 to 233) and "Hero Animations Main" (234 and 235)
// in "Resources/Layouts".
#pragma once

#include <string>

// Writes them under the data set's folder (the folder of the executable) and
// reads them back through the program's loaders: false, with a message on
// standard error, when anything fails.
bool WriteHeroSheets(const std::string& dataFolder);
