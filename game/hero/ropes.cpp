#include "game/hero/ropes.h"

#include "game/core/globals.h"
#include "game/levels/mask_pixels.h"

bool HeroCheckRopes(Hero&) { return false; }
bool RopeCheckSide(int16_t) { return false; }
bool RopeCheckSwap(int16_t) { return false; }
void AdjustRopeJump() {}
bool AdjustHeroToBar() { return false; }
void HeroRopeDefault() {}
void AdjustRopeStoppers() {}

bool RopeWinchTouchFloor() {
    const Rect& hook = WINCH.parts[0].rect;
    if (hook.bottom > mainLEVEL.levelRect.bottom) return true;
    const auto h = int16_t(hook.left + (hook.right - hook.left) / 2);
    for (int16_t below : {16, 24, 32, 40})
        if (WallPixel(&mainLEVEL, h, int16_t(hook.bottom + below)) >= kFloorMask) return true;
    return false;
}
