// The game view's drawers and the day-night sky, as far as the game screen
// needs them for now: the drawers draw nothing and the sky shows the day
// picture. The renderer replaces these routines.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Copies the level's day sky picture into the scene pixel map; nothing when
// the level's sky has no picture.
void UpdateSkyColors(uint8_t flag);

// Not built yet: each does nothing.
void CalcSkyColors();
void DayNightProcess();
void MoveSunMoon();
void ShowHideStars();
void DrawSunMoon();
void DrawFireplace_A();
void DrawFireplace_B();
void DrawTorches(const Rect* view);
void DrawScrollingForeground();
void DrawTowerClock();
