/*
 * Advances the single sprite WINCH by one step per call. The call moves the hook, looks for a
 * secret at the hook's bottom centre, then tests whether to stop. On stopping, the sprite is
 * switched off and level pieces take its place, so later calls return at once.
 */
#include "game/levels/rope_winch.h"

#include "engine/levels/piece_updates.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/rope_checks.h"
#include "game/herofile/hero_file.h"
#include "game/levels/lifts.h"
#include "game/objects/secrets.h"

namespace {
constexpr int16_t kRopeWinchAction = 319;
constexpr int8_t kLastTurn = 7;
constexpr int16_t kHookDrop = 20;
constexpr int8_t kRopeLayer = 4, kStampLayer = 8;
constexpr uint16_t kWinchWithRope = 27, kHookStopper = 2312;
constexpr uint16_t kRope = 276, kRopeOverBeam = 281, kRopeOverLedge = 537, kRopeEnd = 532;
constexpr uint16_t kBeam = 2069, kLedge = 2325;

void MoveHook(int16_t dh, int16_t dv) {
    Rect& hook = WINCH.parts[0].rect;
    hook.left = int16_t(hook.left + dh);
    hook.right = int16_t(hook.right + dh);
    hook.top = int16_t(hook.top + dv);
    hook.bottom = int16_t(hook.bottom + dv);
}

// The rope's rows below the winch, drawn over the pieces it may cross, and
// its end one row lower.
void LayRope(int32_t cell, int32_t rows) {
    const int32_t count = mainLEVEL.NumPieces();
    for (int32_t i = 0; i < rows; i++) {
        cell += mainLEVEL.sizeX;
        // Rows past the level's end are skipped; cell keeps growing, so the rope's end is skipped
        // as well.
        if (cell >= count) continue;
        // The piece is read once before the writes, so one replacement cannot trigger the next.
        // Pieces other than these three stay, and the rope shows a gap there.
        const uint16_t under = mainLEVEL.GetPiece(kRopeLayer, cell);
        if (under == 0) SetUpdatePiece(kRopeLayer, cell, kRope);
        if (under == kBeam) SetUpdatePiece(kRopeLayer, cell, kRopeOverBeam);
        if (under == kLedge) SetUpdatePiece(kRopeLayer, cell, kRopeOverLedge);
    }
    cell += mainLEVEL.sizeX;
    if (cell < count) SetUpdatePiece(kRopeLayer, cell, kRopeEnd);
}
}  // namespace

void LowerRopeWinch() {
    SpriteVT& winch = WINCH;
    if (!winch.base.on || winch.base.action != kRopeWinchAction) return;
    if (winch.base.step < kLastTurn) {
        winch.base.step++;
        // The hook drifts one pixel left with each turn of the winch, and once more when held is
        // set; after that it falls straight.
        MoveHook(-1, kHookDrop);
    } else {
        if (!lift::Held(winch)) {
            SetUpdatePiece(kRopeLayer, lift::Cell(winch), kWinchWithRope);
            MoveHook(-1, 0);
            lift::Held(winch) = 1;
        }
        MoveHook(0, kHookDrop);
    }
    const Rect& hook = winch.parts[0].rect;
    const int16_t h = int16_t(hook.left + (hook.right - hook.left) / 2);
    const int32_t hookCell = mainLEVEL.GetPieceNumber(h, hook.bottom);
    const int16_t column = int16_t(hookCell % mainLEVEL.sizeX), row = int16_t(hookCell / mainLEVEL.sizeX);
    if (RevealSecret(column, row, nullptr)) {
        PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
        heroFILE.SaveSecret(levelNAME, hookCell);
    }
    // Counted down before the test, so a count of 1 already lets the floor stop the hook in this
    // step. The level's bottom and a stopper stop it whatever the count.
    if (lift::WaterLine(winch) != 0) lift::WaterLine(winch)--;

    const bool stops = (RopeWinchTouchFloor() && lift::WaterLine(winch) == 0) ||
                       hook.bottom >= mainLEVEL.levelRect.bottom ||
                       mainLEVEL.GetPiece(kStampLayer, hookCell) == kHookStopper;
    if (!stops) return;
    // Written again because the hook may stop before the last turn, when the held branch has not
    // yet placed this piece.
    SetUpdatePiece(kRopeLayer, lift::Cell(winch), kWinchWithRope);
    winch.base.on = 0;
    // The last row is left for the rope's end: a hook bottom 200 pixels below the clip's top gives
    // 200 / 32 - 1 = 5 rows of rope and the end in the sixth.
    LayRope(lift::Cell(winch), (hook.bottom - winch.clipRect.top) / 32 - 1);
}
