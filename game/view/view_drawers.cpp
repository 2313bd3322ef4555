/*
 * Fills the scene's sky from the level's first sky picture; the other routines leave the pixels
 * alone.
 */
#include "game/view/view_drawers.h"

#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/globals.h"
#include "game/core/work_pixmaps.h"
#include "platform/toolkit/drawing.h"

void UpdateSkyColors(uint8_t) {
    PixMapHandle day = mainLEVEL.skyMap.pictMap[0];
    // Both handles are dereferenced below, so either one missing ends the call and the scene keeps
    // its old picture.
    if (!day || !scenePMAP) return;
    // Using mainRECT on both sides copies the picture in place and unscaled.
    CopyBits(*day, *scenePMAP, &mainRECT, &mainRECT, 0, nullptr);
}

void CalcSkyColors() {}
void DayNightProcess() { TraceCall("DayNightProcess"); }
void MoveSunMoon() {}
void ShowHideStars() {}
void DrawSunMoon() { TraceCall("DrawSunMoon"); }
void DrawFireplace_A() { TraceCall("DrawFireplace_A"); }
void DrawFireplace_B() { TraceCall("DrawFireplace_B"); }
void DrawTorches(const Rect*) { TraceCall("DrawTorches"); }
void DrawScrollingForeground() { TraceCall("DrawScrollingForeground"); }
void DrawTowerClock() { TraceCall("DrawTowerClock"); }
