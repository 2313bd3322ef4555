// The graphics package's "Color Tables" (the eleven recolouring lookup
// pictures and "Shadows CLUT.plist") and the Resources folder's sine and
// cosine tables.
#pragma once

#include <string>

void WriteColourMathTables(const std::string& dataFolder, std::string* problems);
void CheckColourMathTables(const std::string& dataFolder, std::string* problems);
