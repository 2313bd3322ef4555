/*
 * Sets the single WINCH sprite going for one cell. It swaps the wound piece for the unwound one,
 * places the winch body and its rope part, then slides the rope's rectangle down as a probe to
 * count the drops before hiding it again. The count decides the starting step; no rope is laid
 * here. While WINCH is on, further calls change nothing.
 */
#include "game/objects/rope_winch.h"

#include <algorithm>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/rope_checks.h"
#include "game/levels/lifts.h"
#include "game/objects/door_sprite.h"

namespace {
constexpr int8_t kWinchLayer = 4, kStampLayer = 8;
constexpr uint16_t kUnwound = 26, kRopeStop = 2312;
constexpr int16_t kDrop = 20, kTurns = 8, kLastFrame = 7, kLeastDrops = 4;

void MoveRect(Rect& r, int16_t dh, int16_t dv) {
    r.left = int16_t(r.left + dh);
    r.right = int16_t(r.right + dh);
    r.top = int16_t(r.top + dv);
    r.bottom = int16_t(r.bottom + dv);
}
}  // namespace

void DropRopeWinch(int32_t cell) {
    SpriteVT& winch = WINCH;
    if (winch.base.on) return;
    winch.Reset();
    Rect r = CellRect(cell);
    PutPiece(kWinchLayer, cell, kUnwound);
    StartAction(winch, action::ropewinch, 0);
    Rect main = r;
    MoveRect(main, 4, 5);
    // With no current frame, the cell's rectangle moved by 4 and 5 stays as the body.
    if (const Frame* frame = winch.base.CurrentFrame()) {
        const auto left = int16_t(CentreH(main) - frame->Width() / 2);
        main = Rect{main.top, left, int16_t(main.top + frame->Height()), int16_t(left + frame->Width())};
    }
    winch.base.rect = main;
    winch.Activate();

    SpritePart& rope = winch.parts[0];
    rope.prevAction = rope.action;
    rope.SetFrame(frameLIST[action::droprope]);
    rope.action = action::droprope;
    rope.step = 0;
    rope.actionCount = 0;
    rope.on = 1;
    const Frame& first = dropropeFRAME[0];
    const auto left = CentreH(main), top = int16_t(main.bottom - 6);
    const Rect start{top, left, int16_t(top + first.Height()), int16_t(left + first.Width())};
    // The clip's top is the rope's starting top. The hidden rope ends exactly there, so it comes
    // into the clip only as it is lowered.
    winch.clipRect = Rect{start.top, int16_t(start.left - 16), int16_t(start.bottom + 8), int16_t(start.right + 8)};
    Rect& hook = rope.rect;
    hook = start;
    MoveRect(hook, 0, int16_t(-first.Height()));
    const Rect hidden = hook;

    int16_t turnsLeft = kTurns, leastDrops = kLeastDrops;
    // The hook is the rope part's own rectangle, so each probe step changes WINCH itself. The
    // least count overrides a floor, but not the level's bottom or a stop stamp.
    while ((!RopeWinchTouchFloor() || leastDrops > 0) && hook.bottom < mainLEVEL.levelRect.bottom) {
        const int32_t under = mainLEVEL.GetPieceNumber(CentreH(hook), CentreV(hook));
        if (mainLEVEL.GetPiece(kStampLayer, under) == kRopeStop) break;
        MoveRect(hook, 0, kDrop);
        if (turnsLeft > 0) turnsLeft--;
        if (leastDrops > 0) leastDrops--;
    }
    lift::WaterLine(winch) = kLeastDrops;
    // Five drops leave 3 of the 8 turns and start on step 3; eight or more start on 0. A stop
    // before the first drop leaves 8, capped to the last frame, 7.
    winch.base.step = int8_t(std::min(turnsLeft, kLastFrame));
    hook = hidden;
    MoveRect(hook, int16_t(-winch.base.step), 0);
    lift::Cell(winch) = cell;
    winch.speedH = winch.speedV = 0;
    PlayLevelSound_RU3(&winchSND, NextChanRU3(), &r, 255, 60);
}
