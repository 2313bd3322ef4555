// The status bar along the bottom of the game view (rows 440 to 479): the
// room's name, the skill, the percentage, the lives with the hero's face,
// health, the six counters, the clock or the day, armour, the stored weapon
// and the powers.
//
// The bar is composed once per game-screen opening into statusPMAP (its
// art and icons), copied into the back and build pixel maps at every room
// set-up, and from then on kept current field by field: each field routine
// restores its own rectangle from backPMAP and draws the value anew, so a
// value may shrink without leaving marks. Nothing is drawn once the black
// knight is defeated: the ending owns the lower part of the screen then.
//
// Name map: the four flash counters the game core and the hero's weapon
// steps have called the lives, score, auto-save and explosion flashes are
// livesGlow, scoreGlow, skillGlow and powerGlow, in that order.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

struct StatusBar {
    // Clears the counters and glows; the game screen's opening.
    void Reset();

    // Set in bar coordinates by the frame set-up, in view coordinates after
    // SetupStatusBar.
    Rect barRect;
    Rect nameRect;
    Rect skillRect;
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
    Rect ampmRect;  // the bottom-right 12 x 8 of timeRect
    Rect powerRect[4];
    Rect weaponRect;
    Rect armorRect[4];
    uint8_t statsDelay;  // steps until the safe room's refill of the hero's stats
    Rect livesIconRect;  // the face, 16 x 16 at the top-left of livesRect
    uint8_t refillActive;  // the lives are being refilled one by one
    uint8_t livesGlow;     // glow countdowns, 32 when a glow starts
    uint8_t refillDelay;   // steps until the refill's next life
    Rect scoreIconRect;    // 24 x 24, centred on the score's icon square
    uint8_t scoreGlow;
    uint8_t skillGlow;
    uint8_t powerGlow;
};
extern StatusBar statusBAR;
// The clean bar: its art and icons, bounds barRect (view coordinates).
extern PixMapHandle statusPMAP;

// The bar at (0, 440)-(640, 480) of the view, every field moved down into
// it, and its pixel map. Once, at start-up.
void SetupStatusBar();
// Composes statusPMAP: the back and front art, the item icons, the score
// icon, the hero's face in his colours, the health and clock icons.
void BuildStatusBar();
// Every field redrawn into the build pixel map.
void DrawStatusBar();

// The 16 x 16 square at the field's top-left; rectW and rectH become 16.
Rect GetStatusIconRect(const Rect* field);
// "x" and the amount, the amount in the highlight colour when asked.
void DrawStatusAmount(int8_t amount, Rect field, uint8_t highlight);

// The field routines: each redraws one field into the build pixel map.
void DrawLevelName();
void DisplaySkill();
void DisplayRocks();
void DisplayLives(uint8_t highlight);
void DisplayElixirs();
void DisplayWarps();
void DisplayKeys();
void DisplayBombs();
void DisplayGas();
void DisplayScore();
// The clock with its morning or afternoon mark when the hero shows the
// clock, else DisplayDays.
void DisplayTime();
void DisplayDays();
// The owned powers and armour pieces in their slots.
void DisplayPowers();
void DisplayWeapon();
// The health bar at the hero's health, in its colour: from the low health
// colour to the high one between 20 and 80, the warning colour at 20 or
// less, the poison colour while poisoned above 20.
void DrawHealthBar();
// out = from + (to - from) x num / den per channel, truncated toward zero.
void BlendRGBColors(const RGBColor* from, const RGBColor* to, RGBColor* out, int16_t num, int16_t den);

// Armour piece 0 to 3 (0 the helmet) gained or at work (owned 1: it
// flashes in its slot, with "Armor Use" when it was not flashing already) or
// lost (owned 0: it fades out); the hero file's flag follows at once. While
// the flash runs, statARMOR[piece] is on.
void StatusArmor(int8_t piece, uint8_t owned, uint8_t withSound);
// Power 0 to 3 (0 the shield, 3 an orb in the pocket) fading into its slot
// (owned 1) or out of it (owned 0), the hero file's flag set at once.
void StatusPower(int8_t power, uint8_t owned);
// store 1: the given weapon action (or the held weapon's when 0) becomes
// the hero file's stored weapon and fades into the slot; the fatal error
// "No weapon to store." when there is neither. store 0: the stored weapon
// fades out of the slot and is cleared.
void StatusWeapon(uint8_t store, int16_t weaponAction);
// The frame of the weapon icons for the stored weapon, -1 for none.
int16_t GetStatusWeaponStep();
