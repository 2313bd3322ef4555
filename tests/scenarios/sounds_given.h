// Which sounds the game gave to a channel of the sound pool: each look
// answers whether a sound was handed to a channel since the last look.
#pragma once

#include <cstdint>
#include <set>

#include "engine/sound/al_sources.h"
#include "engine/sound/al_sound.h"

class SoundsGiven {
public:
    SoundsGiven() { Look(); }

    // The buffers given to a channel since the last look.
    std::set<uint32_t> Look() {
        std::set<uint32_t> given;
        for (int32_t i = 0; i < kALSourcePoolSize; i++) {
            if (playedBuffer[i] != last[i] && playedBuffer[i]) given.insert(playedBuffer[i]);
            last[i] = playedBuffer[i];
        }
        return given;
    }
    bool Given(const ALSound& sound) { return Look().count(sound.Buffer(0)) > 0; }

private:
    uint32_t last[kALSourcePoolSize]{};
};
