// The screen's 49 brightness levels: 0 black, 24 normal, 48 white. Every
// level has a prepared gamma table, so that brightness changes and fades are
// table switches. Screens deeper than 8 bits (all of this system's) show a
// level through the display's gamma; 8-bit screens would switch among 49
// prepared colour tables instead, which this Part also keeps, with the
// engine's main colour table and a four-phase colour cycle.
#pragma once

#include <cstdint>

#include "engine/pixels/gamma_table.h"
#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

constexpr int8_t kBlackLevel = 0;
constexpr int8_t kNormalLevel = 24;
constexpr int8_t kWhiteLevel = 48;
constexpr int kBrightLevels = 49;

// The level shown, 24 at load.
extern int8_t mainBRIGHT;
extern GammaTable* brightGAMMA[kBrightLevels];
extern CTabHandle brightCLUT[kBrightLevels];
// For each level: every index of the level-24 table mapped to the nearest
// colour of that level's table.
extern uint8_t brightTABLE[kBrightLevels][256];
// The resource id of the main colour table (set by the game), the seed of
// the screen's table after SetScreenClut, and the colour cycle's phases.
extern int16_t clutID;
extern int32_t clutSEED;
extern CTabHandle oldAnimCLUT[4];

// Fills the brightness slot of the engine's hook table and sets up fading.
void PrepAnimation();
void StopAnimation();

// The 49 gamma tables from a base table (nil: the gamma read when the game
// window was made, or before it the display's original gamma): level i
// below 24 is base x i / 24, level i above 24 moves toward white by
// (i - 24) / 24. Nothing without gamma fading.
void BuildBrightGammas(const GammaTable* base);

// Showing a level (levels outside 0-48 are taken as the nearest end).
void SetBright(int8_t level);      // then waits 2 ticks
void SetFastBright(int8_t level);  // without waiting
void MinBright();                  // black, 2 ticks
int32_t NormBright_Displays();     // normal, 2 ticks; answers 0
void MaxBright();                  // white, 2 ticks
void Brighter();                   // one level up, at most 48
void Darker();                     // one level down, at least 0
void FadeIn();                     // to normal in 24 steps
void FadeOut();                    // to black in 24 steps
void WhiteIn();                    // white down to normal, one level a tick
void WhiteOut();                   // normal up to white, one level a tick

// The 49 colour tables and their lookup tables, from the colour table clutID.
void BuildBrightCluts(int16_t unused);
// The index of the entry nearest the colour (squared distance; among equals
// the highest index), 0 for an empty table.
int16_t ClosestClutMatch(CTabHandle table, const RGBColor* color);
// Loads the main colour table (-1: keeps the current one) and records it
// as the screen's table.
void SetScreenClut(int16_t id);
void ChangeScreenClut(int16_t id, uint8_t rebuild);
// The four phases of a colour cycle: phase k gives entry start + j the
// colour of main table entry (a, b, c, d)[(j - k) mod 4].
void CycleEntries(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t start, uint8_t unused);
// Checks that the colour table and the window exist (this system's windows
// take no palette).
void SetWindowClut(int16_t id, WindowRef window);
