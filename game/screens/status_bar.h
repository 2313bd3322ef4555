// The status bar along the bottom of the game view: its own rectangle and the
// regions where each count and icon is drawn. The regions are set in the
// coordinates of the 640 x 40 strip and moved into the view once at start-up.
// Its drawing, counters and pixel map come with the status bar screen.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct StatusBar {
    static constexpr int kWeaponSlot = 4;

    Rect barRect;
    Rect levelNameRect;
    Rect skillRect;
    Rect spareRect;
    Rect rocksRect;
    Rect healthRect;
    Rect scoreRect;
    Rect livesRect;
    Rect elixirsRect;
    Rect warpsRect;
    Rect keysRect;
    Rect bombsRect;
    Rect gasRect;
    Rect timeRect;
    Rect ampmRect;  // derived from timeRect by the drawing
    Rect spareRects[3];
    Rect slotRect[5];  // the powers 0 to 3, then the weapon
    Rect armorRect[4];
};
extern StatusBar statusBAR;

// The bar at (0, 440)-(640, 480) of the view, every region moved down into it.
void SetupStatusBar();
