// Heroes of the earlier file layout, converted once at start-up into hero
// files of the current one (old_hero_files.cpp).
#pragma once

#include "game/herofile/hero_file.h"
#include "platform/types.h"

// The settings, then the whole hero, from the old file that `hero`'s file
// names. Its keys are translated from the keyboard map's bits; the joystick
// settings stay as they are. LoadPrefs_Resource gives the fork's failure, or
// resNotFound when it holds neither list (the progress list stands in for
// missing settings). Load_Resource (skill -1: the file's) gives 0, or -1
// after the alert naming the file, the record then a fresh hero; it leaves
// the game clock, the sky and heroName as they are.
int16_t LoadPrefs_Resource(HeroFile* hero);
int16_t Load_Resource(HeroFile* hero, int8_t skill);
// Reads the old hero whose file `hero` names and saves him to a new file
// "Name.ru3hero" (numbered when the name is taken) in the heroes folder,
// keeping the clock his file had; `old` receives the old file. 0, or the
// failure after an alert naming the file; no new file is then left behind.
OSErr ConvertOldHeroFile(HeroFile* hero, FSRef* old);
// Moves the old file, with its companions, into "Old Hero Files" in the
// heroes folder under its own name, numbered when that is taken; `old`
// follows it. 0, or the failure with everything where it was.
OSErr MoveOldHeroFile(FSRef* old);
// Converts and moves every unlocked old hero file of the heroes folder; a
// file that cannot be is reported once and left as it is.
void ConvertOldHeroFiles();
