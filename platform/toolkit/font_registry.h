// The TrueType files that stand in for the fonts the program names. Each row
// of the registry is a font family: a name, the family number the drawing
// model knows it by, and its plain and bold files. The game looks its own
// fonts up by name in its "Fonts" folder; where a font of that name is not
// shipped, the file registered under the name here is used. To add a font,
// add a row to the table in font_registry.cpp.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Family numbers: the system font, the application font; -1 is no family.
enum : int16_t { kInvalidFontFamily = -1, systemFont = 0, applFont = 1 };

// The path of the font file registered under `name` (compared exactly), or
// nil when none is.
const char* RegisteredFontFile(const char* name);

// The family number of a Mac OS Roman name (compared exactly), or
// kInvalidFontFamily.
int16_t FMGetFontFamilyFromName(ConstStringPtr name);

// The same, as the program asks for its font numbers: by a length-prefixed
// name or by a C string.
int16_t GetFontNum(ConstStringPtr name);
int16_t GetFontNum(const char* name);

// The file of a family, plain or bold (the plain file when the family has no
// bold one); a number that names no family gives the system font's.
const char* FontFamilyFile(int16_t family, bool bold);
