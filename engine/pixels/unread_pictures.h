// What the program says of a picture it could not read. A picture it cannot
// do without is an error in the window that names the picture and says
// whether it is not there or is there but damaged; one it goes on without is
// said once in the run on standard error, with its path.
#pragma once

#include <cstdint>
#include <string>

// The picture's file cannot be opened: not there, or no file the program
// reads (a FIFO, a folder), which its opener has said on standard error.
bool PictureIsMissing(const std::string& path);

// The error "Image file is missing:" for a picture that cannot be opened,
// "Image file is damaged:" for one that opens but does not read whole (cut
// short, not a PNG, bytes changed, a size no picture may have), with the
// picture's name as its detail; fatal or not.
void ReportUnreadPicture(const std::string& path, const char* name, uint8_t fatal);

// The picture as the player finds it in the data: the last `items` items of
// its path ("Sample.ru3levels/Piece Sets/Basic Stamps.png" for 3), in Mac
// OS Roman as the dialogs show it.
std::string PictureNameInData(const std::string& path, int items);

// Once in the run, on standard error, for a picture the program goes on
// without: the file "<path>" cannot be used, with why. A picture that may be
// left out (an alpha picture) is said only when it is there but does not read.
void SayPictureGoneWithout(const std::string& path, bool mayBeLeftOut);
