// The TrueType files that stand in for the fonts the game names. The game
// looks its fonts up by name in its own "Fonts" folder; where a font of that
// name is not shipped, the free font registered under the name here is used.
// To add a font, add a row to the table in font_registry.cpp.
#pragma once

// The path of the font file registered under `name` (compared exactly), or
// nil when none is.
const char* RegisteredFontFile(const char* name);
