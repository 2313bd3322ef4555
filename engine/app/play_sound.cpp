#include "engine/app/play_sound.h"

#include <cmath>

#include "engine/app/audio_prefs.h"

namespace {
SoundRequest lastRequest{};
SoundPlayer soundPlayer = nullptr;

// The pitch factors of notes 60 to 71: 2^(k/12).
constexpr float kSemitonePitch[12] = {1.0f,      1.059463f, 1.122462f, 1.189207f, 1.259921f, 1.334840f,
                                      1.414214f, 1.498307f, 1.587401f, 1.681793f, 1.781797f, 1.887749f};
}  // namespace

int PlaySound(ALSound* sound, uint32_t source, Rect* r, float volume, float pitch, uint8_t loop) {
    if (!sound || source == 0 || !r || !audioPREFS.soundOn) return 0;
    lastRequest = SoundRequest{sound, source, *r, volume, pitch, loop};
    if (soundPlayer) soundPlayer(lastRequest);
    return 0;
}

const SoundRequest& LastSoundRequest() { return lastRequest; }

void SetSoundPlayer(SoundPlayer player) { soundPlayer = player; }

float GetNotePitch(uint8_t note) {
    const int32_t fromMiddle = int32_t(note) - 60;
    const int32_t octave = fromMiddle >= 0 ? fromMiddle / 12 : -((11 - fromMiddle) / 12);
    const int32_t semitone = fromMiddle - octave * 12;
    return std::ldexp(kSemitonePitch[semitone], octave);
}
