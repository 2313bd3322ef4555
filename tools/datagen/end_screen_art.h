// The end screen's sample data: the knight's ship with its sails, ropes,
// hull splash and hull masks ("The End/End Ship" and its layout), the ocean,
// the stars and the space sheet the telescope shows ("Objects/Space" and its
// layout), the telescope's sound and the "Credits" music, long enough for the
// credits to start rising 26 seconds in.
#pragma once

#include <string>

void WriteEndScreenArt(const std::string& dataFolder, std::string* problems);
void CheckEndScreenArt(const std::string& dataFolder, std::string* problems);
