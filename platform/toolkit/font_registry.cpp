/*
 * Maps font names to family numbers and font files by searching one constant table. Name lookups
 * compare length and bytes, so case counts, and an unknown name yields nil or kInvalidFontFamily.
 * Lookups by family number instead fall back to the first row, so they always give a path. The
 * paths are string literals, so callers may keep the pointers.
 */
#include "platform/toolkit/font_registry.h"

#include <cstring>

namespace {

struct RegisteredFont {
    const char* name;  // Mac OS Roman
    int16_t family;
    const char* file;
    // When nil, a request for bold gets the plain file, and the caller has to thicken the letters
    // itself.
    const char* boldFile;  // nil: none
};

// Debian's fonts-dejavu-core and fonts-dejavu-extra.
#define DEJAVU_FOLDER "/usr/share/fonts/truetype/dejavu/"
#define SANS DEJAVU_FOLDER "DejaVuSans.ttf"
#define SANS_BOLD DEJAVU_FOLDER "DejaVuSans-Bold.ttf"
#define SERIF DEJAVU_FOLDER "DejaVuSerif.ttf"
#define SERIF_BOLD DEJAVU_FOLDER "DejaVuSerif-Bold.ttf"
#define SERIF_ITALIC DEJAVU_FOLDER "DejaVuSerif-Italic.ttf"
#define MONO DEJAVU_FOLDER "DejaVuSansMono.ttf"
#define MONO_BOLD DEJAVU_FOLDER "DejaVuSansMono-Bold.ttf"

// The first row is the system font, the fallback of every unknown number.
constexpr RegisteredFont kRegisteredFonts[] = {
    {"System Font", systemFont, SANS, SANS_BOLD},
    {"Application Font", applFont, SANS, SANS_BOLD},
    {"New York", 2, SERIF, SERIF_BOLD},
    {"VT Dialog Font", 3, SANS, SANS_BOLD},
    {"BlackChancery", 4, SERIF, SERIF_BOLD},
    {"BlackChancery-Italic", 5, SERIF_ITALIC, nullptr},
    {"BlackwoodZorozu", 6, SERIF_BOLD, nullptr},
    {"Corsiva", 7, SERIF_ITALIC, nullptr},
    {"Gill Sans Bold", 8, SANS_BOLD, nullptr},
    {"\245Berlin", 9, SANS, SANS_BOLD},  // \245: the bullet of Mac OS Roman
    {"\245Hobo", 10, SANS_BOLD, nullptr},
    {"\245 Apple Chancery", 11, SERIF, SERIF_BOLD},
    {"Blackmoor LET", 12, SERIF_BOLD, nullptr},
    {"Geneva", 13, SANS, SANS_BOLD},
    {"Monaco", 14, MONO, MONO_BOLD},
};

#undef SANS
#undef SANS_BOLD
#undef SERIF
#undef SERIF_BOLD
#undef SERIF_ITALIC
#undef MONO
#undef MONO_BOLD
#undef DEJAVU_FOLDER

// The length is passed separately because a length-prefixed name has no terminating zero. The
// first matching row wins.
const RegisteredFont* FontNamed(const char* name, size_t length) {
    for (const RegisteredFont& font : kRegisteredFonts)
        if (std::strlen(font.name) == length && std::memcmp(font.name, name, length) == 0) return &font;
    return nullptr;
}

int16_t FamilyNamed(const char* name, size_t length) {
    const RegisteredFont* font = FontNamed(name, length);
    return font ? font->family : int16_t(kInvalidFontFamily);
}

}  // namespace

const char* RegisteredFontFile(const char* name) {
    const RegisteredFont* font = name ? FontNamed(name, std::strlen(name)) : nullptr;
    return font ? font->file : nullptr;
}

// Byte 0 holds the length and the characters follow: 6 then "Geneva" compares six bytes and gives
// 13, while "geneva" gives -1.
int16_t FMGetFontFamilyFromName(ConstStringPtr name) {
    return name ? FamilyNamed(reinterpret_cast<const char*>(name + 1), name[0]) : int16_t(kInvalidFontFamily);
}

int16_t GetFontNum(ConstStringPtr name) { return FMGetFontFamilyFromName(name); }

int16_t GetFontNum(const char* name) {
    return name ? FamilyNamed(name, std::strlen(name)) : int16_t(kInvalidFontFamily);
}

// The result is the row's own pointer, so asking for bold and plain in a family without a bold
// file returns the same pointer; StrikeFor relies on that to detect the missing file.
const char* FontFamilyFile(int16_t family, bool bold) {
    const RegisteredFont* found = &kRegisteredFonts[0];
    // The search runs through the whole table, so family numbers must stay distinct: with a
    // duplicate, the last row would win here but the first in FontNamed.
    for (const RegisteredFont& font : kRegisteredFonts)
        if (font.family == family) found = &font;
    return bold && found->boldFile ? found->boldFile : found->file;
}
