// The intro films of the audio package's "Music" folder, made with the
// Theora and Vorbis encoders: 320 x 240 pictures at 15 frames a second, a
// light square moving across and a band that shows each frame's number in
// binary (white cells for ones), over a stereo tone. And the player's pacing
// fixture (a small silent film at 30 frames a second) and a small film with
// sound.
#pragma once

#include <string>

void WriteFilms(const std::string& dataFolder, std::string* problems);
void CheckFilms(const std::string& dataFolder, std::string* problems);
