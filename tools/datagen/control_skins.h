// The GL controls' pictures in "RU3 Graphics.ru3data", drawn at 1.6 times
// the size they show at (the interface scale is 0.625): the three-piece
// button skin, the check boxes and radio buttons off and on, the slider
// tracks and thumb, the scroll arrow (pointing up), the colour chooser's
// Reset button and its wheel's dot, and the cursor, an arrow whose tip is at
// its hot spot (4, 4). Smooth edges on clear pixels.
#pragma once

#include <string>

void WriteControlSkins(const std::string& dataFolder, std::string* problems);
// Every picture reads back through the image buffer at its size.
void CheckControlSkins(const std::string& dataFolder, std::string* problems);
