// The audio package's sounds: a short synthesised tone for each sound the
// game loads at start-up, the interface controls' among them.
#pragma once

#include <string>

void WriteSounds(const std::string& dataFolder, std::string* problems);
void CheckSounds(const std::string& dataFolder, std::string* problems);
