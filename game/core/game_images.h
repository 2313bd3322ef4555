// The loaders of the graphics package's pictures: GL pictures (whole, or
// cut in three for skins that stretch), pictures placed into pixel maps, the
// placement that skips a sheet the pixel map already holds, and the game's
// fonts from the Resources folder's "Fonts".
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

#include "platform/toolkit/pixmap.h"

class ImageGL;

// The three parts of a picture W x H cut for stretching along one axis:
// the source rectangles on the picture (overlapping their neighbours so
// that filtering at the seams reads real pixels) and the drawn part of each
// texture. q = floor(length x 0.25); the caps draw q pixels each.
struct ThreePartCut {
    Rect source[3];
    Rect drawn[3];
};
ThreePartCut CutInThree(int16_t width, int16_t height, bool vertical);

// "<graphics package>/<name>.png" into the image (through imageBUFF). A
// picture that cannot be read is fatal, "Image file is missing:" or "Image
// file is damaged:" with its name, as for LoadImageRU3 below.
void LoadGameImage(ImageGL* image, const char* name, uint8_t alpha);
// The same into three consecutive images: left (top), middle, right (bottom).
void LoadGameImage_3Part(ImageGL* images, const char* name, uint8_t alpha);
void LoadGameImage_3Part_Vertical(ImageGL* images, const char* name, uint8_t alpha);

// Places the picture into the pixel map with its top-left corner at (h, v)
// (centred there when imagePARAMS asks) and returns the rectangle it covers,
// also in *placed. A name holding "(alpha)" is an alpha picture, rescaled to
// the blitters' 0 to 32. A picture that cannot be placed is fatal, "Image
// file is missing:" or, for one that is there but does not read, "Image file
// is damaged:", with its name, unless imagePARAMS's report flag was turned
// off for the call.
Rect LoadImageRU3(const char* name, PixMapHandle pmap, int16_t h, int16_t v, Rect* placed);
Rect LoadImageRU3(const char* name, PixMapHandle pmap, Rect* at, Rect* placed);
// Places the picture unless the pixel map already holds one of the same file
// name, then marks it in use: 1; 0 (nothing done) when it was in use.
uint8_t LoadImageRU3_Smart(const char* name, PixMapHandle pmap, Rect* at, Rect* bounds);

// "<Resources>/Fonts/<name>", then with ".ttf": 0, or -1 with *face nil.
int16_t LoadGameFont(FT_Face* face, const char* name);
