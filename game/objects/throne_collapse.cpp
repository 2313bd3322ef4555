/*
 * Moves the throne, which lives in the free sprite CHAND, through shaking and collapse. MoveThrone
 * runs the step for the current state and then rebuilds the drawn rectangle from the angle. Rock
 * hands over to Collapse by changing the state after the fatal hit, and both read the same CHAND
 * flags. Those flags are unsigned bytes holding signed speeds and tilt, so they are cast to int8_t
 * on every read: -2 is stored as 254.
 */
#include "engine/levels/piece_updates.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sound_channels.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/item_roles.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/shatter.h"

namespace {
constexpr int16_t kStill = 0, kShaking = 1, kCollapsing = 2;
constexpr int8_t kFatalHit = 5;
constexpr float kTipLeft = 88, kTipRight = 92;

void Crumble(Rect r, int16_t volume, uint8_t note) { PlaySound_RU3(&crumbleSND, NextChanRU3(), &r, volume, note, 0); }

// Each hit rocks the throne left, left, right, right for 13 steps; the
// fifth brings it down.
void Rock(const Rect& r) {
    // A full cycle moves the throne by -2, -2, 0, 2, 2, 0, which adds up to nothing. The timer
    // drops once a cycle, as tilt turns from -1 to 1. Entering with speed -2, tilt -1 and timer 3,
    // it runs out on steps 1, 7 and 13.
    auto h = int8_t(CHAND.flag2), tilt = int8_t(CHAND.flag8);  // hSpeed, tilt
    OffsetFreeSprite(&CHAND, h, int8_t(CHAND.flag3));
    if (tilt == -1) {
        if (h >= 0) {
            h = int8_t(h - 2);
        } else {
            tilt = 1;
            if (--CHAND.flag7 == 0) {  // timer
                if (CHAND.flag6 == kFatalHit) {  // stage: hits taken
                    Crumble(r, 255, 60);
                    CHAND.state = kCollapsing;
                    // Reused by Collapse as the number of tips still to make. Tilt is already 1
                    // here, so the collapse begins by lowering the angle.
                    CHAND.flag7 = 2;
                    h = 0;
                } else {
                    CHAND.state = kStill;
                }
            }
        }
    } else if (tilt == 1) {
        if (h <= 0)
            h = int8_t(h + 2);
        else
            tilt = -1;
    }
    CHAND.flag2 = uint8_t(h);
    CHAND.flag8 = uint8_t(tilt);
}

// The throne's stones break where the room shows its pieces.
void BreakPieces() {
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const uint16_t floor = mainLEVEL.GetPiece(3, cell), wall = mainLEVEL.GetPiece(2, cell);
        bool broke = false;
        if (floor == rule_piece::kThroneFloorStone || floor == 13619) {
            SetUpdatePiece(3, cell, 13363);
            SetUpdatePiece(3, cell + 1, 13364);
            broke = true;
        }
        if (wall == rule_piece::kThroneWallStone || wall == 13621) {
            SetUpdatePiece(2, cell, 13365);
            SetUpdatePiece(2, cell + 1, 13366);
            broke = true;
        }
        if (!broke) continue;
        Rect r = mainLEVEL.GetPieceRect(cell);
        // The stone spans two cells, so the burst is moved half a cell right and narrowed. For a
        // cell 32 pixels wide starting at 0 it covers 24 to 40, centred on the seam.
        r = Rect{int16_t(r.top + 4), int16_t(r.left + 16 + 8), int16_t(r.bottom - 4), int16_t(r.right + 16 - 8)};
        DoShatter(&r, action::stone, 4, 0, 0, 1);
    }
}

void Break(const Rect& r) {
    Crumble(r, 256, 72);
    CHAND.flag8 = 0;
    // Counts down with the shared cursor itemNum, which is left at -1 afterwards.
    for (itemNum = int8_t(ITEM.Size() - 1); itemNum >= 0; itemNum--) {
        ItemVT& item = ITEM[uint32_t(itemNum)];
        if (item.base.on && item.base.action == action::armor) item::Option(item) = 0;  // no longer on the throne
    }
    BreakPieces();
}

// It tips 88 to 92 degrees twice, breaks, and falls out of view.
void Collapse(Rect r) {
    // From 90 degrees it falls to 88, rises to 92, and does both once more; the second arrival at
    // 92 takes flag7 to 0.
    float a = CHAND.Angle();
    const auto tilt = int8_t(CHAND.flag8);
    if (tilt != 0) DoShatter(&r, action::stone, 1, 1, 0, 1);
    if (tilt == 1) {
        a -= 1;
        if (a <= kTipLeft) CHAND.flag8 = uint8_t(-1);
    } else if (tilt == -1) {
        a += 1;
        if (a >= kTipRight) {
            // This has to be set before Break, which clears flag8 to 0 and so switches the next
            // step to the fall.
            CHAND.flag8 = 1;
            if (--CHAND.flag7 == 0) Break(r);
        }
    } else {
        CHAND.flag3 = uint8_t(int8_t(CHAND.flag3) + 1);  // vSpeed
        OffsetFreeSprite(&CHAND, int8_t(CHAND.flag2), int8_t(CHAND.flag3));
        // The rectangle was taken before this step's move, so the throne is switched off one step
        // after its base leaves the view.
        if (!RectsOverlap(r, mainLEVEL.viewRect)) CHAND.active = 0;
    }
    CHAND.ChangeAngle(a);
}
}  // namespace

void MoveThrone() {
    if (!CHAND.active || CHAND.value1 != action::bkthrone) return;
    const Rect b = CHAND.GetBounds();
    const Rect r{int16_t(b.bottom - 8), b.left, int16_t(b.bottom + 8), b.right};
    if (CHAND.state == kShaking)
        Rock(r);
    else if (CHAND.state == kCollapsing)
        Collapse(r);
    CHAND.prevRect = CHAND.rect;
    // An angle of 90 is upright and drawn unturned; 92 gives 2, while 88 gives -2 and is wrapped
    // to 358.
    float drawn = CHAND.Angle() - 90;
    if (drawn < 0) drawn += 360;
    RotateFreeRect(&CHAND.rect, drawn);
}
