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
void DrawTreasure(uint8_t front);
void DrawFireplace_A();
void DrawFireplace_B();
void DrawItems(uint8_t front);
void DrawTorches(const Rect* view);
void DrawWizard();
void DrawTraps(uint8_t front);
void DrawDoor();
void DrawBarrier();
void DrawSwitch();
void DrawSkullJaw();
void DrawWeaponsA();
void DrawWeaponsB();
void DrawLifts();
void DrawHenchmen();
void DrawEnemies();
void DrawGuards();
void DrawMutants();
void DrawMarker();
void DrawBoulders();
void DrawGargoyle();
void DrawExtras();
void DrawEyes();
void DrawWater();
void DrawRocks();
// The rock of the ROCK pool under rockNum.
void DrawRock();
class Hero;
// The stars circling over a dizzy hero's head.
void DrawDizzyStars(Hero& hero);
void DrawLights();
void DrawSparks();
void DrawScrollingForeground();
void DrawTowerClock();
