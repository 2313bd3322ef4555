// The title sequence's pictures and sounds: the night sky "Title Screen/Title
// Sky" (640 x 480), the landscape "Title Screen/Title Screen" with its alpha
// (hills, a dead tree and the vulture's body on its branch over see-through
// sky), the sheet "Title Screen/Title Animations" (the head's five frames,
// the branch's five and the star's five at the rectangles the title reads)
// and the title picture "Title Screen/Title" with its alpha; the sounds
// "Screens/Feather Shuffle", "Big Vulture", "Branch Creak" and "Title Boom".
#pragma once

#include <string>

void WriteTitleScene(const std::string& dataFolder, std::string* problems);
void CheckTitleScene(const std::string& dataFolder, std::string* problems);
