/*
 * Looks a font name up in a small fixed table and returns the path stored beside it. The strings
 * are literals, so a caller may keep the result and must not free it.
 */
#include "engine/graphics/font_registry.h"

#include <cstring>

namespace {

struct RegisteredFont {
    const char* name;
    const char* file;
};

// Debian's fonts-dejavu-core.
#define DEJAVU_FOLDER "/usr/share/fonts/truetype/dejavu/"

constexpr RegisteredFont kRegisteredFonts[] = {
    {"BlackwoodZorozu", DEJAVU_FOLDER "DejaVuSerif-Bold.ttf"},
    {"Corsiva", DEJAVU_FOLDER "DejaVuSerif-Italic.ttf"},
    {"Gill Sans Bold", DEJAVU_FOLDER "DejaVuSans-Bold.ttf"},
    {"BlackChancery", DEJAVU_FOLDER "DejaVuSerif.ttf"},
    {"BlackChancery-Italic", DEJAVU_FOLDER "DejaVuSerif-Italic.ttf"},
};

#undef DEJAVU_FOLDER

}  // namespace

const char* RegisteredFontFile(const char* name) {
    if (!name) return nullptr;
    // Case and spaces count: "Corsiva" matches, "corsiva" runs through to nil.
    for (const RegisteredFont& font : kRegisteredFonts)
        if (std::strcmp(font.name, name) == 0) return font.file;
    return nullptr;
}
