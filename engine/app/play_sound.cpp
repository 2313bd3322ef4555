/*
 * Passes sounds to a registered player with a rectangle's centre as their position, and turns note
 * numbers into pitch factors.
 */
#include "engine/app/play_sound.h"

namespace {
SoundPointPlayer soundPlayer = nullptr;

// The pitch factors of notes 60 to 71, as the sound set was tuned to.
constexpr float kNoteMultiplier[12] = {1.0f,    1.05946f, 1.12246f, 1.18921f, 1.25992f, 1.33484f,
                                       1.41421f, 1.49831f, 1.5874f,  1.68179f, 1.7818f,  1.88775f};
}  // namespace

void SetSoundPlayer(SoundPointPlayer player) { soundPlayer = player; }

int PlaySound(ALSound* sound, uint32_t source, Rect* rect, float volume, float pitch, uint8_t loop) {
    if (!sound || !soundPlayer) return 0;
    Point centre{int16_t(rect->top + (rect->bottom - rect->top) / 2),
                 int16_t(rect->left + (rect->right - rect->left) / 2)};
    // The centre is a local variable, so the player must not keep the pointer after it returns.
    soundPlayer(sound, source, &centre, volume, pitch, loop);
    return 0;
}

float GetNotePitch(uint8_t note) {
    int32_t n = note;
    float factor = 1.0f;
    // Whole octaves bring the note into the table's range: note 50 becomes 62 with factor 0.5,
    // giving 0.56123.
    for (; n < 60; n += 12) factor /= 2.0f;
    for (; n > 71; n -= 12) factor *= 2.0f;
    return kNoteMultiplier[n - 60] * factor;
}
