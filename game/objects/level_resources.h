// The sounds, loops, pictures and music that only some rooms need, loaded
// once when a room is entered (and those of the room left that this one
// does not need disposed of), and the room's loop chosen among them.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

struct ALSound;
class Music;

// How the room's resources are loaded: the game's loaders, replaced by
// tests that record what a room asks for.
struct LevelResourceLoader {
    void (*loadSound)(ALSound* sound, const char* name, uint8_t loop);
    void (*disposeSound)(ALSound* sound);
    void (*loadImage)(const char* name, PixMapHandle pixMap);
    void (*loadMusic)(Music* music, const char* name);
};
extern LevelResourceLoader levelResourceLOADER;

// Scans the room's pieces for what needs a resource (engines, rivers,
// waterfalls, fountains, rain, the forest foreground, the witch) and tests
// its name for the rooms with resources of their own; the rain pieces are
// shuffled. The loop chosen goes by engine, then river or waterfall, then
// an ambient sound, then the fireplace: the later one wins.
void LoadSpecialObjects();
// Loads the loop sound of that name into ambientSND and makes it the
// room's loop.
void LoadBackgroundSound(const char* name);
