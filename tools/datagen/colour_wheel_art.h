// The colour chooser's wheel in "RU3 Graphics.ru3data": "Interface/ColorWheel"
// and its soft shadow "Interface/ColorWheel-Shadow". The wheel shows each
// colour where the chooser reads it: the hue runs counter-clockwise on
// screen from red at the right, and the saturation grows from white at the
// centre to full at the rim, 63 view pixels out; every colour at full
// brightness (the chooser darkens the whole picture).
#pragma once

#include <string>

void WriteColourWheel(const std::string& dataFolder, std::string* problems);
// Both pictures read back at their size, the centre white and the rim's
// right end red.
void CheckColourWheel(const std::string& dataFolder, std::string* problems);
