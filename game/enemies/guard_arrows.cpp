/*
 * Launches, flies and retires one arrow per guard, kept in the ARROW slot with the guard's own
 * number, so guardNum must be set before either public call. A launch places the arrow at the
 * guard's arm; each later step either flies it or lets it quiver, by its current action. Flight
 * ends in a wall or outside the level bounds, while a closed barrier only turns the arrow round.
 * TimerB serves both phases, first as the wait between drops, then as the time left stuck.
 */
#include "game/enemies/guard_arrows.h"

#include <algorithm>
#include <cstdlib>

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/barrier.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kArrowSpeed = 20, kProbeStride = 8;
constexpr int16_t kArrowWidth = 24, kArrowHeight = 4;
constexpr int16_t kDropInterval = 10, kFastestDrop = 8;
constexpr int16_t kStuckSteps = 20, kQuiverUntil = 11;

// Walls an arrow sticks in: the plain wall (138) and the solid values.
bool Sticks(uint8_t wall) { return wall == 138 || wall >= 252; }

// Probes the head's outermost column, 2 pixels below the top. The right edge is exclusive, hence
// the extra 1: an arrow from 100 to 124 has its centre at 112 and probes 123 facing right, 100
// facing left.
bool FrontInWall(const SpriteVT& arrow) {
    const int16_t h = int16_t(CentreH(arrow.base.rect) + 12 * arrow.facing - (arrow.facing == 1 ? 1 : 0));
    return Sticks(WallPixel(&mainLEVEL, h, int16_t(arrow.base.rect.top + 2)));
}

bool TailInWall(const SpriteVT& arrow) {
    const auto h = int16_t(CentreH(arrow.base.rect) - 12 * arrow.facing);
    return Sticks(WallPixel(&mainLEVEL, h, int16_t(arrow.base.rect.top + 2)));
}

bool InsideLevel(int16_t h, int16_t v) { return RectHolds(mainLEVEL.levelRect, h, v); }

// A barrier piece ahead is raised and the arrow turns back.
bool BouncesOffBarrier(SpriteVT& arrow) {
    // This is 12 pixels beyond the head, because the arrow has already been backed out of the
    // wall.
    const auto h = int16_t(CentreH(arrow.base.rect) + 24 * arrow.facing);
    const int16_t v = arrow.base.rect.top;
    if (!InsideLevel(h, v)) return false;
    const int32_t cell = mainLEVEL.GetPieceNumber(h, v);
    const uint16_t piece = mainLEVEL.GetPiece(4, cell);
    if (!IsClosedBarrier(piece)) return false;
    DoBarrier(cell, int16_t(piece), 0, 1);
    arrow.speedH = -arrow.speedH;
    arrow.facing = int8_t(-arrow.facing);
    arrow.CalcFlipH();
    henchman::StateE(arrow) = 1;  // turned back
    return true;
}

void Stick(SpriteVT& arrow) {
    PlayLevelSound_RU3(&vibrateSND, NextChanRU3(), &arrow.base.rect, 255, 60);
    AlignNextAction(&arrow, action::arrowstick, 0, 0, -1);
    henchman::TimerB(arrow) = kStuckSteps;
    arrow.speedH = arrow.speedV = 0;
}

// Flies on by its speed, at most 8 pixels between probes, and stops at the
// first wall its head is in while its tail is not.
void FlyAcross(SpriteVT& arrow) {
    const int8_t direction = arrow.speedH < 0 ? -1 : 1;
    // A step of 20 is taken as 8, 8 and 4, so a wall 8 or more pixels thick cannot be jumped over.
    for (int32_t left = std::abs(arrow.speedH); left > 0; left -= kProbeStride) {
        OffsetSprite_VT(arrow, int16_t(direction * std::min<int32_t>(left, kProbeStride)), 0);
        if (!FrontInWall(arrow) || TailInWall(arrow)) continue;
        // Back out of the wall, never past the level's sides.
        while (FrontInWall(arrow) && InsideLevel(CentreH(arrow.base.rect), arrow.base.rect.top))
            OffsetSprite_VT(arrow, int16_t(-arrow.facing), 0);
        if (!BouncesOffBarrier(arrow)) Stick(arrow);
        return;
    }
}

void Fly(SpriteVT& arrow) {
    // An arrow that sticks here still runs the rest of this step, so its 20 steps become 19 at
    // once.
    FlyAcross(arrow);
    OffsetSprite_VT(arrow, 0, int16_t(arrow.speedV));
    if (!InLevelBounds(&arrow)) {
        arrow.base.on = 0;
        return;
    }
    // The wait counts from 10 down to 0 and the speed rises on the step after, so the arrow falls
    // 1 pixel a step faster every 11 steps, up to 8.
    if (henchman::TimerB(arrow) == 0) {
        if (arrow.speedV < kFastestDrop) arrow.speedV++;
        henchman::TimerB(arrow) = kDropInterval;
    } else {
        henchman::TimerB(arrow)--;
    }
}

// Stuck, it quivers between frames 1 and 2 while 11 steps or more are left,
// then rests at frame 0 until it is gone.
void Quiver(SpriteVT& arrow) {
    if (henchman::TimerB(arrow) == 0) {
        arrow.base.on = 0;
        return;
    }
    henchman::TimerB(arrow)--;
    if (henchman::TimerB(arrow) >= kQuiverUntil)
        arrow.base.step = arrow.base.step == 1 ? 2 : 1;
    else
        arrow.base.step = 0;
}
}  // namespace

void LaunchGuardArrow(const SpriteVT& guard) {
    // The slot is overwritten whatever it holds, so the caller must first see that it is free, as
    // MaybeShoot does.
    SpriteVT& arrow = ARROW[uint32_t(guardNum)];
    arrow.Reset();
    StartAction(arrow, action::arrow);
    const Rect& arm = guard.parts[0].rect;
    const auto left = int16_t(CentreH(arm) - kArrowWidth / 2);
    // The arrow straddles the arm's top edge: an arm top of 50 gives 48 to 52.
    const auto top = int16_t(arm.top - kArrowHeight / 2);
    arrow.base.rect = Rect{top, left, int16_t(top + kArrowHeight), int16_t(left + kArrowWidth)};
    arrow.Activate();
    PlaySound_RU3(&arrowSND, NextChanRU3(), &arrow.base.drawRect, 255, 60, 0);
    arrow.facing = guard.facing;
    arrow.base.flipH = guard.base.flipH;
    arrow.speedV = 0;
    arrow.speedH = kArrowSpeed * guard.facing;
    henchman::TimerB(arrow) = kDropInterval;
    henchman::StateE(arrow) = 0;
}

void MoveGuardArrow() {
    SpriteVT& arrow = ARROW[uint32_t(guardNum)];
    if (!arrow.base.on) return;
    if (arrow.base.action == action::arrow)
        Fly(arrow);
    else if (arrow.base.action == action::arrowstick)
        Quiver(arrow);
}
