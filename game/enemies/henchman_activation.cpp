/*
 * Turns a marker into a henchman in play. The three activations share one order: take a reset
 * slot, find the sheet, start the first action, place the sprite, then Activate, fill in the state
 * and call RecordOrigin last. The early returns come before Activate and before the marker is
 * touched. posH is taken only once the placing is done, because a later knock-down re-centres him
 * on it.
 */
#include "game/enemies/henchman_activation.h"

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/boss_pixmap.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/piece_params.h"
#include "game/objects/stamps.h"
#include "game/screens/help_system.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr uint16_t kWhipMarker = 1031;
constexpr uint16_t kRockMarker = 1543, kBreweryMarker = 1032, kSecondBreweryMarker = 1544, kCookMarker = 1288;
constexpr int16_t kLastShovelStage = 22;
// Rock throwers, fighters and the cook are pushed right until their left edge is this far inside
// the view: with the view at 100, a sprite at 105 ends at 120.
constexpr int16_t kLeftMargin = 20;
constexpr int8_t kWhipAlign = 0, kHandAlign = 4;
// Stored through henchman::Kind, which HitHenchmen also compares as plain numbers, so the values
// must stay in agreement.
enum HenchKind : int8_t { kWhip = 0, kRockThrower = 1, kShovel = 2, kFighter = 3, kCook = 4 };

// The free henchman with the highest index, reset, henchNum on it.
Henchman* TakeHenchSlot() {
    return TakeCleanSlot(HENCH, henchNum);
}

// The henchman keeps the marker as his origin and the marker leaves the
// level, so that the cell makes no second henchman while he lives.
void RecordOrigin(SpriteVT& hench, int32_t index, uint16_t piece) {
    henchman::OriginCell(hench) = index;
    henchman::OriginPiece(hench) = piece;
    if (index >= 0 && index < mainLEVEL.NumPieces()) mainLEVEL.SetPiece(8, index, 0);
}

// With no free weapon slot he stays in play unarmed. Reset must come before the whip's action and
// links, and the henchman must already be in his final place for the alignment.
void GiveWhip(Henchman& hench) {
    if (!FindFreeSlot(WEAP, weapNum)) return;
    Weapon& whip = WEAP[uint32_t(weapNum)];
    whip.Reset();
    StartAction(whip, action::whip);
    whip.base.flipH = 1;
    AlignSprite(&whip.base, kWhipAlign, &hench.base, kHandAlign);
    whip.Activate();
    hench.LinkWeapon(&whip);
    whip.blocked = 1;
}
}  // namespace

void ActivateWhipHench(const Rect& cell, int32_t index) {
    Henchman* hench = TakeHenchSlot();
    if (!hench) return;
    hench->base.sheet = BossPixmap("Enemies/Rock Henchman", nullptr);
    if (!hench->base.sheet) return;
    StartAction(*hench, action::henchstand);
    CentreOnFrame(*hench, int16_t(CentreH(cell) + 2), int16_t(CentreV(cell) - 12));
    CheckOffsetStamp(index, -1, &hench->base.rect);
    // Kept before the floor adjustment, so it may differ from where he ends up standing; the other
    // activations keep the cell here.
    henchman::Other(*hench) = hench->base.rect;
    AdjustSpriteToFloor(hench, 0, 0);
    hench->posH = CentreH(hench->base.rect);
    hench->Activate();
    SetSpriteReal(hench, 0);
    hench->base.flipH = 0;
    henchman::StateT(*hench) = 1;
    henchman::TimerG(*hench) = 2;
    hench->facing = 1;
    henchman::SubState(*hench) = 0;
    henchman::Kind(*hench) = kWhip;
    hench->animDir = 1;           // stepDir
    hench->base.actionCount = 2;  // frameDelay
    henchman::Alive(*hench) = 1;
    henchman::Cell(*hench) = index;
    hench->lookup = nullptr;
    hench->health = 100;
    GiveWhip(*hench);
    // No piece is passed in, so the marker number is supplied here.
    RecordOrigin(*hench, index, kWhipMarker);
}

void ActivateShovHench(const Rect& cell, int32_t index, uint16_t piece) {
    // Checked before a slot is taken, so a refused marker uses up nothing and stays.
    if (helpSYST.active == 1 && helpSYST.stage > kLastShovelStage) return;
    Henchman* hench = TakeHenchSlot();
    if (!hench) return;
    hench->base.sheet = BossPixmap("Enemies/Shovel Henchman", nullptr);
    if (!hench->base.sheet) return;
    StartAction(*hench, action::s_henchrest);
    CentreOnFrame(*hench, CentreH(cell), int16_t(CentreV(cell) - 10));
    CheckOffsetStamp(index, -1, &hench->base.rect);
    hench->posH = CentreH(hench->base.rect);
    hench->Activate();
    hench->facing = 1;
    hench->animDir = 1;                     // stepDir
    hench->base.actionCount = GameSecs(2);  // frameDelay
    henchman::Other(*hench) = cell;
    // With Alive at 0 HitHenchmen passes over him while he rests.
    henchman::Alive(*hench) = 0;
    hench->health = 100;
    henchman::Kind(*hench) = kShovel;
    hench->lookup = henchTABLE[1];
    RecordOrigin(*hench, index, piece);
}

void ActivateRockHench(const Rect& cell, int32_t index, uint16_t piece) {
    Henchman* hench = TakeHenchSlot();
    if (!hench) return;
    // Read after the slot is reset, since Reset clears both flags.
    CheckBasicOptionTags(index, "Henchman", "Lob Boulders", &hench->extraFlagA);
    CheckBasicOptionTags(index, "Henchman", "Pass Floors", &hench->extraFlagB);
    // Only 1543 uses the rock sheet; the cook shares the brewery one.
    hench->base.sheet =
        BossPixmap(piece == kRockMarker ? "Enemies/Rock Henchman" : "Enemies/Brewery Henchman", nullptr);
    if (!hench->base.sheet) return;
    StartAction(*hench, action::henchstand);
    CentreOnFrame(*hench, CentreH(cell), int16_t(CentreV(cell) - 11));
    CheckOffsetStamp(index, -1, &hench->base.rect);
    AdjustSpriteToFloor(hench, 0, 0);
    while (hench->base.rect.left - kLeftMargin < viewRECT.left) OffsetRect(&hench->base.rect, 1, 0);
    // Taken after the shift into view; an earlier value would pull him back out when he is
    // re-centred.
    hench->posH = CentreH(hench->base.rect);
    hench->Activate();
    henchman::TimerB(*hench) = 2;
    henchman::StateT(*hench) = 1;
    hench->facing = 1;
    hench->animDir = 1;    // stepDir
    henchman::Other(*hench) = cell;
    henchman::Cell(*hench) = index;
    henchman::Alive(*hench) = 1;
    // 1544 and 1032 give the same kind and differ only in the lookup table; a piece without a case
    // becomes a rock thrower.
    switch (piece) {
        case kCookMarker:
            hench->lookup = henchTABLE[2], henchman::Kind(*hench) = kCook;
            break;
        case kSecondBreweryMarker:
            hench->lookup = henchTABLE[3], henchman::Kind(*hench) = kFighter;
            break;
        case kBreweryMarker:
            hench->lookup = henchTABLE[1], henchman::Kind(*hench) = kFighter;
            break;
        default:
            hench->lookup = henchTABLE[0], henchman::Kind(*hench) = kRockThrower;
            break;
    }
    hench->health = 100;
    SetSpriteReal(hench, 0);
    RecordOrigin(*hench, index, piece);
}
