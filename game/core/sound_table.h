// The table of the sounds loaded at start-up, and their loading.
#pragma once

#include "engine/sound/al_sound.h"

struct SoundTableRow {
    ALSound* target;
    const char* file;  // in the audio package's "Sounds" folder, without ".ogg"
};

constexpr int32_t kSoundTableSize = 187;
extern const SoundTableRow kSoundTable[kSoundTableSize];

// Loads every sound of the table, in order. Every sound may be rebuilt for
// any echo mode and is not ambient, except "Powers/Shield" (ambient: it
// loops) and "Interface/Pause" (mode 1 only: the pause sound never echoes).
// A file that cannot be read leaves its sound silent.
void LoadSounds();
