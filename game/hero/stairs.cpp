#include "game/hero/stairs.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_probes.h"

namespace {
Hero& H = HERO;

// The layers that hold stair marks, searched in this order.
constexpr int16_t kStairLayers[] = {4, 8, 3};
constexpr uint8_t kStairsLeft = 2, kStairsRight = 1;
constexpr int8_t kStairSteps = 8;

uint8_t Mark(int16_t h, int16_t v, int16_t layer) { return mainLEVEL.GetMaskPixel8(h, v, layer, 0); }

bool InsideLevelH(int16_t h) { return h > mainLEVEL.levelRect.left && h < mainLEVEL.levelRect.right - 1; }

// Moves h by dh while the mark at h + offset is (or, with `until`, is not)
// the value; the level's sides end the walk.
int16_t WalkMark(int16_t h, int16_t v, int16_t layer, int16_t offset, int16_t dh, uint8_t value, bool until) {
    while (InsideLevelH(int16_t(h + offset)) && (Mark(int16_t(h + offset), v, layer) == value) != until)
        h = int16_t(h + dh);
    return h;
}

// The first of the two probes that reads the value, or 0 when neither does.
int16_t FirstMarked(int16_t h1, int16_t h2, int16_t v, int16_t layer, uint8_t value) {
    if (Mark(h1, v, layer) == value) return h1;
    if (Mark(h2, v, layer) == value) return h2;
    return 0;
}

void SetFacing(int8_t facing) {
    H.facing = facing;
    H.base.flipH = facing == -1 ? 1 : 0;
}

// The stair entry common to both directions: the action at step 0 fitted
// centred on its bottom, the hero stopped and facing the walk, recentred on
// the stairs with the shift of his centre kept for the stair animation.
void EnterStairs(int16_t action, int8_t facing, int16_t h, int16_t v) {
    EnterAction(H, action, 0, 0, FitV::bottom);
    H.speedV = H.speedH = 0;
    H.onStairs = 1;
    SetFacing(facing);
    const Point before = RectCentre(H.base.rect);
    CenterRectToFrame(&H.base.rect, h, v, H.base.CurrentFrame());
    const Point after = RectCentre(H.base.rect);
    H.anchorH = int16_t(before.h - after.h);
    H.anchorV = int16_t(before.v - after.v);
}
}  // namespace

void HeroDownStairs2(int8_t newFacing, int16_t h) {
    const int16_t bottom = H.base.rect.bottom;
    EnterStairs(act::downstair, newFacing, int16_t(newFacing == -1 ? h + 4 : h - 3), int16_t(bottom - 24));
}

void HeroUpStairs2(int8_t newFacing, int16_t h) {
    const int16_t bottom = H.base.rect.bottom;
    EnterStairs(act::upstair, newFacing, int16_t(newFacing == -1 ? h + 8 : h - 7), int16_t(bottom - 22));
}

void CheckStairsUp() {
    const Rect& r = H.base.rect;
    const int16_t cx = CentreH(r), v = int16_t(r.bottom - 4);
    for (int16_t layer : kStairLayers) {
        if (int16_t h = FirstMarked(int16_t(cx - 16), int16_t(cx - 8), v, layer, kStairsLeft)) {
            HeroUpStairs2(-1, WalkMark(h, v, layer, 0, 1, kStairsLeft, false));
            return;
        }
        if (int16_t h = FirstMarked(int16_t(cx + 8), int16_t(cx + 16), v, layer, kStairsRight)) {
            HeroUpStairs2(1, WalkMark(h, v, layer, 0, -1, kStairsRight, false));
            return;
        }
    }
}

void CheckStairsDown() {
    const Rect& r = H.base.rect;
    const int16_t cx = CentreH(r), v = int16_t(r.bottom + 8);
    for (int16_t layer : kStairLayers) {
        if (int16_t h = FirstMarked(int16_t(cx - 12), int16_t(cx - 4), v, layer, kStairsLeft)) {
            h = WalkMark(h, v, layer, 4, -1, kStairsLeft, true);
            HeroDownStairs2(-1, WalkMark(h, v, layer, 5, 1, kStairsLeft, false));
            return;
        }
        if (int16_t h = FirstMarked(int16_t(cx + 4), int16_t(cx + 12), v, layer, kStairsRight)) {
            h = WalkMark(h, v, layer, -4, 1, kStairsRight, true);
            HeroDownStairs2(1, WalkMark(h, v, layer, -5, -1, kStairsRight, false));
            return;
        }
    }
}

void TurnOnStairs(int8_t newFacing, int16_t stairAction) {
    int8_t step = H.base.step;
    if (step >= 0 && step < kStairSteps) step = int8_t(kStairSteps - 1 - step);
    SetFacing(newFacing);
    TakeAction(H, stairAction, step);
    if (stairAction == act::downstair) {
        FitToFrame(H, 0, FitV::bottom);
        OffsetSprite(H, int16_t(-2 * H.facing), -4);
    } else if (stairAction == act::upstair) {
        FitToFrame(H, 0, FitV::bottom);
        OffsetSprite(H, int16_t(-3 * H.facing), 2);
    }
}

void HeroRollStairs() {
    const int16_t action = H.base.action;
    if (action == act::downstair) {
        EnterAction(H, act::fallforw, 0, 0, FitV::centre);
        H.base.prevAction = act::downstair;
        OffsetSprite(H, int16_t(8 * H.facing), -6);
    } else if (action == act::upstair) {
        EnterAction(H, act::fallback, 0, 0, FitV::centre);
        H.base.prevAction = act::upstair;
        OffsetSprite(H, 0, -10);
    } else {
        return;
    }
    H.base.nextAction = act::roll;
}
