// Which sounds the game gave to a channel of the sound pool: each look
// answers whether a sound was handed to a channel since the last look.
#pragma once

#include <AL/al.h>

#include <cstdint>
#include <set>

#include "engine/sound/al_sources.h"
#include "engine/sound/al_sound.h"

class SoundsGiven {
public:
    // A channel keeps the buffer it was last given after its sound ends, and
    // a sound is seen as its channel's buffer changes: the channel the
    // pool's turn comes to may be one an earlier test (in the same process)
    // gave the same sound, which would go unseen. The channels that play
    // nothing now forget their buffer as the watch begins; the pool keeps it
    // only to stop a sound still playing.
    SoundsGiven() {
        for (int32_t i = 0; i < kALSourcePoolSize; i++) {
            ALint state = AL_STOPPED;
            if (mainALSOURCE[i]) alGetSourcei(mainALSOURCE[i], AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) playedBuffer[i] = 0;
        }
        Look();
    }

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
