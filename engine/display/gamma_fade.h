// Screen fades through the display's gamma: working gamma tables, reading
// and setting the display's table, and fades from the table in force to a
// target in a number of steps, one step a tick. The display takes a table
// only in full screen; in a window a table is only recorded (fades visible
// in a window are the GL fader's). The older colour-table family does the
// same for indexed screens; on the direct-colour screens of this system it
// only records the table.
//
// Fades block the caller: n steps show n - 1 intermediate tables, each for
// at least one tick, then the exact target.
#pragma once

#include <cstdint>

#include "engine/pixels/gamma_table.h"
#include "platform/toolkit/drawing.h"
#include "platform/types.h"

// The gamma tables exist and the display's gamma could be read; without it
// every gamma operation does nothing (or answers -1).
extern uint8_t gammaFadingINITED;
// The working colour tables exist.
extern uint8_t clutFadingINITED;
// The table in force as far as the engine knows (also when only recorded),
// the working table and the target of a fade, and the display's table at
// initialisation.
extern GammaTable* currentGAMMA;
extern GammaTable* fadeGAMMA;
extern GammaTable* tempGAMMA;
extern GammaTable* origGAMMA;
// The display's table as last read or set, and its entries per channel.
extern float curGamma[3][256];
extern int32_t curGammaCount;
// The colour-table counterparts: the recorded screen table, the working
// table, the target, and the device's table at initialisation.
extern CTabHandle currentCLUT;
extern CTabHandle fadeCLUT;
extern CTabHandle tempCLUT;
extern CTabHandle origCLUT;

// Makes the working tables and reads the display's gamma; alerts once when
// gamma fading is not available. A later call makes the gamma tables anew.
void InitFading();
// Frees the tables; with the game window, the display gets its original
// gamma back at once.
void DisposeFading();

// A new table holding a copy of origGAMMA (nothing without gamma fading);
// nil when memory runs out.
void NewGTable(GammaTable** table);
// Copies source (nil: origGAMMA) into destination; nothing when they are the
// same or without gamma fading.
void CopyGTable(const GammaTable* source, GammaTable* destination);
GammaTable* GetOrigGTable();
// Copies currentGAMMA into the table.
void GetGammaTable(GammaTable* table, GDHandle device);
// A straight ramp per channel from offset to offset + m, where offset =
// brightness x (1 - contrast) / 2 and m = channel / 65535 x brightness x
// contrast. A nil colour is white; brightness and contrast are limited to
// 0.0-1.0.
void BuildGTable(GammaTable* table, const RGBColor* color, float brightness, float contrast);

// The display's table as last read or set, stretched to 256 entries a
// channel (nil table: nothing copied). 0, or -1 without gamma fading.
int16_t GetDeviceGammaTable(GammaTable* table, GDHandle device);
// Records the table as the display's; in full screen the display takes it
// (nil device: the main screen) and the display's answer is returned, in a
// window it becomes currentGAMMA and the answer is 0. -1 without gamma fading.
int16_t SetDeviceGammaTable(const GammaTable* table, GDHandle device);

// Gives the display the table of the screen mode the game window comes to
// (also when it keeps its mode): covering the screen, the table recorded
// last; in a window, the display's table from before the game. A window
// only records tables, so a table the display took in full screen would
// otherwise go on darkening the window (the fade to black of a start that
// prefers full screen, whose window then opens in a window because another
// has the focus), and one recorded in a window would never reach the
// screen. Nothing without gamma fading.
void DisplayTakesScreenModeGamma(bool fullScreen);

// Fades from the display's table to the target in `steps` steps; 0 steps
// only records the target in currentGAMMA.
void FadeGammaTable(const GammaTable* target, int16_t steps, GDHandle device);
// The same toward a flat table of the colour (black fades the screen out).
void FadeGammaColor(const RGBColor* color, int16_t steps, GDHandle device);
void SetGammaTable(const GammaTable* table, GDHandle device);
void SetGammaColor(const RGBColor* color, GDHandle device);
// Sets the table `step` of `steps` of the way from `from` to `to`.
void FadeGammaTable_Step(const GammaTable* from, const GammaTable* to, int16_t step, int16_t steps,
                         GDHandle device);

// Resamples `count` floats to `n` by linear interpolation (count <= 0: n
// zeros). Nothing when source and destination are the same array.
void InterpolateFloats(const float* source, float* destination, int32_t count, int32_t n);

// The main device's colour table at initialisation (its own on an indexed
// device).
CTabHandle GetOrigCTable();
void GetScreenTable(CTabHandle table, GDHandle device);
void FadeScreenTable(CTabHandle target, int16_t steps, GDHandle device);
void FadeScreenColor(const RGBColor* color, int16_t steps, GDHandle device);
void SetScreenTable(CTabHandle table, GDHandle device);
void SetScreenColor(const RGBColor* color, GDHandle device);
// Does nothing.
void FadeScreenTable_Step(CTabHandle from, CTabHandle to, int16_t step, int16_t steps, GDHandle device);
