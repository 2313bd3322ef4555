// From level pixels to the destination pixels of a level's view, and the
// sounds and debugging frames placed by level coordinates. A level pixel
// (x, y) is drawn at (x - viewH + destRect.left, y - viewV + destRect.top);
// the arithmetic is 16-bit and wraps.
#pragma once

#include <cstdint>

#include "platform/types.h"

class Level;
struct ALSound;

// Moves the rectangle in place; the level must not be nil.
void MapLevelRect(Level* level, Rect* r);
// A moved copy; a nil level means the application's level.
Rect GetLevelRect(const Rect* r, Level* level);
// One coordinate of the application's level.
int16_t GetLevelLocH(int16_t h);
int16_t GetLevelLocV(int16_t v);

// Plays the sound placed at a rectangle of level pixels, at volume / 256
// (256 full) and the pitch of the note (60: the sound's own), not looping;
// answers what PlaySound answers. The first form uses the application's level.
int PlayLevelSound(ALSound* sound, uint32_t source, Rect* r, int16_t volume, uint8_t note);
int PlayLevelSound_(Level* level, ALSound* sound, uint32_t source, Rect* r, int16_t volume, uint8_t note);

// Frames the rectangle of the application's level in the current port.
void FrameLevelRect(Rect* r);
