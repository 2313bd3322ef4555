// Words on the sample pictures: text drawn anti-aliased with the free faces
// the data set ships as the game's fonts, onto a canvas before it is saved.
#pragma once

#include "plain_art.h"

// The shipped faces: those of "Gill Sans Bold", "BlackChancery" and
// "BlackwoodZorozu".
enum class Typeface { kSansBold, kSerif, kSerifBold };

// Alignment of a line about its x.
enum class Align { kLeft, kCentre, kRight };

// Draws one line with its baseline on row `baseline`; the glyphs' coverage
// lays the colour over what the canvas holds (over clear pixels the colour
// comes out with the coverage as its alpha).
void Letter(Canvas& canvas, const char* text, Typeface face, float size, int x, int baseline, Align align,
            Colour colour);

// The largest size up to `size` at which the text is no wider than `width`.
float FittingSize(const char* text, Typeface face, float size, int width);
