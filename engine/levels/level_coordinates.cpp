/*
 * Shifts level coordinates by the view's offset; MapLevelRect does it for the rectangle, sound and
 * frame calls, while the single-coordinate functions work out the same sum themselves.
 */
#include "engine/levels/level_coordinates.h"

#include "engine/app/play_sound.h"
#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "platform/toolkit/pen.h"

void MapLevelRect(Level* level, Rect* r) {
    // With destRect.left 100 and viewH 340, dh is -240, so a left edge of 400 lands at 160.
    const auto dh = int16_t(level->destRect.left - level->viewH);
    const auto dv = int16_t(level->destRect.top - level->viewV);
    r->left = int16_t(r->left + dh);
    r->right = int16_t(r->right + dh);
    r->top = int16_t(r->top + dv);
    r->bottom = int16_t(r->bottom + dv);
}

Rect GetLevelRect(const Rect* r, Level* level) {
    Rect moved = *r;
    MapLevelRect(level ? level : APPL.level, &moved);
    return moved;
}

// APPL.level must be set before this call.
int16_t GetLevelLocH(int16_t h) { return int16_t(h + APPL.level->destRect.left - APPL.level->viewH); }

int16_t GetLevelLocV(int16_t v) { return int16_t(v + APPL.level->destRect.top - APPL.level->viewV); }

int PlayLevelSound(ALSound* sound, uint32_t source, Rect* r, int16_t volume, uint8_t note) {
    return PlayLevelSound_(APPL.level, sound, source, r, volume, note);
}

int PlayLevelSound_(Level* level, ALSound* sound, uint32_t source, Rect* r, int16_t volume, uint8_t note) {
    // Shifting a copy leaves the caller's rectangle in level pixels.
    Rect moved = *r;
    MapLevelRect(level, &moved);
    // A volume of 128 becomes 0.5.
    return PlaySound(sound, source, &moved, float(volume) / 256.0f, GetNotePitch(note), 0);
}

void FrameLevelRect(Rect* r) {
    const Rect moved = GetLevelRect(r, nullptr);
    FrameRect(&moved);
}
