// The audio package's sounds and music, and the sound fixtures the tests
// read: a short synthesised tone for each sound the game loads at start-up,
// the interface controls' among them, and for the sounds loaded with the
// rooms that play them (one pitch per family of sounds), a short looping chord for each music,
// and files of the forms the loaders convert or refuse.
#pragma once

#include <cstdint>
#include <string>

void WriteSounds(const std::string& dataFolder, std::string* problems);
void CheckSounds(const std::string& dataFolder, std::string* problems);
// One short tone of the sample sounds' form (mono, 22,050 Hz, a tenth of a
// second) as "Sounds/<name>.ogg"; whether it was written. CheckSoundTone
// reads it back through the program's loader.
bool WriteSoundTone(const std::string& dataFolder, const char* name, float frequency, int32_t serial);
bool CheckSoundTone(const std::string& dataFolder, const char* name);
// Music of the sample chord, `seconds` long, as "Music/<name>.ogg"; whether
// it was written. CheckMusic reads it back through the program's loader.
bool WriteMusic(const std::string& dataFolder, const char* name, int32_t seconds, float root, int32_t serial);
bool CheckMusic(const std::string& dataFolder, const char* name, int32_t seconds);
