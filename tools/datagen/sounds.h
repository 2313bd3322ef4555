// The audio package's sounds and music, and the sound fixtures the tests
// read: a short synthesised tone for each sound the game loads at start-up,
// the interface controls' among them (one pitch per family of sounds), a short looping chord for each music,
// and files of the forms the loaders convert or refuse.
#pragma once

#include <string>

void WriteSounds(const std::string& dataFolder, std::string* problems);
void CheckSounds(const std::string& dataFolder, std::string* problems);
