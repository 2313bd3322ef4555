// The status bar along the bottom of the game view: its own rectangle and the
// regions where each count and icon is drawn. The regions are set in the
// coordinates of the 640 x 40 strip and moved into the view once at start-up.
// The bar is drawn from its picture, "Interface/Status Bar"; the counts and
// icons over it come with the status bar's own drawing.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"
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
    // Flash counters, each set to 32 when its flash starts.
    int16_t livesFlash, scoreFlash, autoSaveFlash, explosionFlash;
    uint8_t refillLives;  // lives are being refilled, one at a time
    int16_t livesDelay;   // steps until the next life of a refill
    // Steps until the hero's stats are refilled; the safe-room save waits
    // while it is above 0.
    int16_t statsDelay;
};
extern StatusBar statusBAR;
// The bar's picture, 640 x 40.
extern PixMapHandle statusPMAP;

// The bar at (0, 440)-(640, 480) of the view, every region moved down into
// it, and its pixel map.
void SetupStatusBar();
// Paints the bar's picture into its place in the build pixel map.
void DrawStatusBar();
// Redraw the lives (flashing with 1) and the score; drawn with the counts.
void DisplayLives(uint8_t flash);
void DisplayScore();
// Redraw the rocks, elixirs, warps, keys, bombs and gas carried.
void DisplayRocks();
void DisplayElixirs();
void DisplayWarps();
void DisplayKeys();
void DisplayBombs();
void DisplayGas();
// Redraw the clock (the time from GetRealTime, or the day number); drawn with
// the counts, not built yet: nothing is drawn.
void DisplayTime();

// Armour piece 0 to 3 (0 the Magic Helmet) gained or at work (owned 1: it
// flashes in its slot, with "Armor Use" when it was not flashing already) or
// lost (owned 0: it fades out); the hero file's flag follows at once. While
// the flash runs, statARMOR[piece] is on.
void StatusArmor(int8_t piece, uint8_t owned, uint8_t withSound);
// Power 0 to 3 (0 the shield, 3 an orb in the pocket) shown as gained (on 1)
// or gone (on 0) in the hero file; the icon's flight is not built yet.
void StatusPower(int8_t power, uint8_t on);
// store 1: the held weapon's action (or kind when nonzero) becomes the hero
// file's stored weapon, the fatal error "No weapon to store." when there is
// neither; store 0: the stored weapon is cleared. The icon's flight into and
// out of the weapon slot is not built yet.
void StatusWeapon(uint8_t store, int16_t kind);
