// The scenery behind and in front of the rooms: "Scenery/Mountains" (640 x
// 136, a ridge of peaks with its alpha) and "Scenery/Forest Foreground" (640
// x 64, tree tops on see-through white), both repeating seamlessly across
// their width; and the fireplace's work picture "Objects/Fireplace" (320 x
// 208 with its alpha: the ripple's mask, the fire turned a quarter turn and
// the flicker's glow).
#pragma once

#include <string>

void WriteSceneryPictures(const std::string& dataFolder, std::string* problems);
// Each picture reads back at its size.
void CheckSceneryPictures(const std::string& dataFolder, std::string* problems);
