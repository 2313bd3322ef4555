// The game's fonts: the FreeType faces of the GL texts, read from the
// Resources folder's "Fonts", and the family numbers of the fonts the
// pixel-map texts are drawn in.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

// Faces; nil when the font's file is missing.
extern FT_Face vtFONT, noteFONT, gillsansFONT, blackchanceryFONT[2];
// Family numbers; kInvalidFontFamily when the name is not registered.
extern int16_t zorozuFONT, chanceryFONT, berlinFONT, hoboFONT, newyorkFONT, appleChanceryFONT, blackmoorFONT;

// Starts FreeType and loads the faces; a missing one stays nil, silently.
void LoadGameFonts();
// Looks up the family numbers.
void GetGameFontNumbers();
