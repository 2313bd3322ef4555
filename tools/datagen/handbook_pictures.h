// The handbook's pictures in "RU3 Graphics.ru3data/Handbook", made at 1.6
// times the size they show at: the two halves of the open book, the cover,
// the paper of the left and right pages, the Exit, Prev and Next buttons, and
// the eighteen manual pages "Page 1" to "Page 18". Each manual page shows a
// pose of the hero, drawn as on his sheets, large in a framed box, over the
// arrow keys and the space bar with the key that page teaches lit.
//
// The cover is narrower than a page is wide, so that opening the book at the
// logs, the cover comes to rest before the sheet turning with it.
#pragma once

#include <string>

void WriteHandbookPictures(const std::string& dataFolder, std::string* problems);
// Every picture reads back through the image buffer at its size.
void CheckHandbookPictures(const std::string& dataFolder, std::string* problems);
