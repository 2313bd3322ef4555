/*
 * Fills two independent sets of font globals: faces loaded from files, and family numbers looked
 * up by registered name. FreeType has to be started before the first face is loaded.
 */
#include "game/core/game_fonts.h"

#include "engine/gl/freetype_text.h"
#include "game/core/game_images.h"
#include "platform/toolkit/font_registry.h"

FT_Face vtFONT, noteFONT, gillsansFONT, blackchanceryFONT[2];
int16_t zorozuFONT, chanceryFONT, berlinFONT, hoboFONT, newyorkFONT, appleChanceryFONT, blackmoorFONT;

void LoadGameFonts() {
    InitFreeType();
    LoadGameFont(&vtFONT, "BlackwoodZorozu");
    LoadGameFont(&noteFONT, "Corsiva");
    LoadGameFont(&gillsansFONT, "Gill Sans Bold");
    LoadGameFont(&blackchanceryFONT[0], "BlackChancery");
    LoadGameFont(&blackchanceryFONT[1], "BlackChancery-Italic");
}

void GetGameFontNumbers() {
    zorozuFONT = GetFontNum("VT Dialog Font");
    chanceryFONT = GetFontNum("BlackChancery");
    // The octal escape ends after three digits; a hexadecimal one would take the B and e as digits
    // too.
    berlinFONT = GetFontNum("\245Berlin");  // \245: the bullet of Mac OS Roman, part of the name
    hoboFONT = GetFontNum("\245Hobo");
    newyorkFONT = GetFontNum("New York");
    appleChanceryFONT = GetFontNum("\245 Apple Chancery");
    blackmoorFONT = GetFontNum("Blackmoor LET");
}
