// The hero file's two lists turned into the record and back, shared by the
// current file layout (hero_file_format.cpp) and the old one
// (old_hero_files.cpp).
#pragma once

#include <cstdint>

#include "engine/data/plist_tag.h"
#include "game/herofile/hero_file.h"
#include "platform/types.h"

class HeroFileFormat {
public:
    // The settings list of the current layout, or of the old one, whose
    // keys are bits of the keyboard map and which has no joystick settings.
    enum class Layout { current, old };

    static void BuildPrefs(HeroFile& hero, PlistTag* prefs);
    static void ApplyPrefs(HeroFile& hero, PlistTag* prefs, Layout layout);
    static void BuildData(HeroFile& hero);
    // The progress tree `heroData` into the record's fields; skill -1 takes
    // the tree's skill.
    static void ApplyData(HeroFile& hero, int8_t skill);
    // The loaded hero's clock becomes the game's (and the sky's), his name
    // the hero's name.
    static void TakeClockAndName(HeroFile& hero);
    static OSErr WriteToFile(HeroFile& hero, const PlistTag* prefs, const PlistTag* data);
    // The alert naming the file that cannot be read; the record becomes a
    // fresh default hero. -1.
    static int16_t Refuse(HeroFile& hero);
};
