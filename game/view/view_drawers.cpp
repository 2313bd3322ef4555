#include "game/view/view_drawers.h"

#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/globals.h"
#include "game/core/work_pixmaps.h"
#include "platform/toolkit/drawing.h"

void UpdateSkyColors(uint8_t) {
    PixMapHandle day = mainLEVEL.skyMap.pictMap[0];
    if (!day || !scenePMAP) return;
    CopyBits(*day, *scenePMAP, &mainRECT, &mainRECT, 0, nullptr);
}

void CalcSkyColors() {}
void DayNightProcess() { TraceCall("DayNightProcess"); }
void MoveSunMoon() {}
void ShowHideStars() {}
void DrawSunMoon() { TraceCall("DrawSunMoon"); }
void DrawTreasure(uint8_t front) { TraceCall(front ? "DrawTreasure(1)" : "DrawTreasure(0)"); }
void DrawFireplace_A() { TraceCall("DrawFireplace_A"); }
void DrawFireplace_B() { TraceCall("DrawFireplace_B"); }
void DrawItems(uint8_t front) { TraceCall(front ? "DrawItems(1)" : "DrawItems(0)"); }
void DrawTorches(const Rect*) { TraceCall("DrawTorches"); }
void DrawWizard() { TraceCall("DrawWizard"); }
void DrawTraps(uint8_t front) { TraceCall(front ? "DrawTraps(1)" : "DrawTraps(0)"); }
void DrawDoor() { TraceCall("DrawDoor"); }
void DrawBarrier() { TraceCall("DrawBarrier"); }
void DrawSwitch() { TraceCall("DrawSwitch"); }
void DrawSkullJaw() { TraceCall("DrawSkullJaw"); }
void DrawWeaponsA() { TraceCall("DrawWeaponsA"); }
void DrawWeaponsB() { TraceCall("DrawWeaponsB"); }
void DrawLifts() { TraceCall("DrawLifts"); }
void DrawHenchmen() { TraceCall("DrawHenchmen"); }
void DrawEnemies() { TraceCall("DrawEnemies"); }
void DrawGuards() { TraceCall("DrawGuards"); }
void DrawMutants() { TraceCall("DrawMutants"); }
void DrawMarker() {}
void DrawBoulders() { TraceCall("DrawBoulders"); }
void DrawGargoyle() { TraceCall("DrawGargoyle"); }
void DrawExtras() { TraceCall("DrawExtras"); }
void DrawEyes() { TraceCall("DrawEyes"); }
void DrawWater() { TraceCall("DrawWater"); }
void DrawRocks() { TraceCall("DrawRocks"); }
void DrawLights() { TraceCall("DrawLights"); }
void DrawSparks() { TraceCall("DrawSparks"); }
void DrawScrollingForeground() { TraceCall("DrawScrollingForeground"); }
void DrawTowerClock() { TraceCall("DrawTowerClock"); }

void DrawRock() {}
void DrawDizzyStars(Hero&) {}
