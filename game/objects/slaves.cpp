/*
 * Runs the three heads from the shared SLAVES record. ActivateSlaves lays out the heads and the
 * area around them; MoveSlaves then wakes them while a living hero overlaps that area and rests
 * them otherwise. Awake, they either follow the hero with FollowHero or swing with ShakeHeads, as
 * headShake was set by the step before.
 */
#include "game/objects/slaves.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/hero/hero_roles.h"
#include "game/levels/rule_pieces.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kSpacing = 40;
constexpr int16_t kAreaWidth = 304, kAreaHeight = 100;
constexpr uint8_t kRest = 0, kLookLeft = 2, kLookAhead = 3, kLookRight = 4;
constexpr int8_t kKeyholeLayer = 4;
constexpr int16_t kWarnReach = 32;

// The heads swing 2, 3, 4, 3, 2, ... one frame a step.
void ShakeHeads() {
    if (SLAVES.poseStep == -1) {
        // The turn moves straight to the middle frame, so an end frame shows for one step: 3, 2, 3
        // and not 3, 2, 2, 3.
        if (SLAVES.step <= kLookLeft)
            SLAVES.poseStep = 1, SLAVES.step = kLookAhead;
        else
            SLAVES.step--;
    } else {
        if (SLAVES.step >= kLookRight)
            SLAVES.poseStep = -1, SLAVES.step = kLookAhead;
        else
            SLAVES.step++;
    }
}

void FollowHero() {
    const int16_t hero = CentreH(HERO.realRect);
    if (hero < CentreH(SLAVES.heads[0])) {
        SLAVES.step = kLookLeft;
        // The direction is kept in line with the pose, so a swing starting from here turns back to
        // the middle first.
        SLAVES.poseStep = -1;
    } else if (hero > CentreH(SLAVES.heads[2])) {
        SLAVES.step = kLookRight;
        SLAVES.poseStep = 1;
    } else {
        SLAVES.step = kLookAhead;
    }
}

// The layer-4 piece under the point and its cell's rectangle; no piece
// outside the level.
uint16_t KeyholeAt(int16_t h, int16_t v, Rect* cell) {
    if (!PtInRect(Point{v, h}, &mainLEVEL.levelRect)) return 0;
    // Reached for points inside the level alone; for others the caller's rectangle stays as it
    // was.
    const int16_t c = mainLEVEL.GetPieceNumber(h, v);
    *cell = mainLEVEL.GetPieceRect(c);
    return mainLEVEL.GetPiece(kKeyholeLayer, c);
}

// Standing, running or in control mode 1 within 32 pixels of the keyhole
// that drops the weight this time.
uint8_t HeroAtTrappedKeyhole() {
    const int16_t action = HERO.base.action;
    if (action != action::stand && action != action::run && hero::ActionMode(HERO) != 1) return 0;
    const Rect& hero = HERO.base.rect;
    const int16_t centre = CentreH(hero);
    const uint8_t trapped = levelEXTRA.levelFlag2;  // trappedKeyhole
    Rect cell{};
    int16_t mark = 0;
    bool marked = false;
    const uint16_t left = KeyholeAt(int16_t(centre - 8), hero.top, &cell);
    // A left-hand piece counts when the flag is 0, a right-hand one when it is 1; a left piece
    // with the wrong flag still lets the right side be tried.
    if ((left == rule_piece::kKeyHookLeft || left == rule_piece::kKeyBunchLeft) && trapped == 0) {
        mark = int16_t(cell.right - 5);
        marked = true;
    } else {
        const uint16_t right = KeyholeAt(int16_t(centre + 8), hero.top, &cell);
        if ((right == rule_piece::kKeyHookRight || right == rule_piece::kKeyBunchRight) && trapped == 1) {
            mark = int16_t(cell.left + 5);
            marked = true;
        }
    }
    // The hero's whole rectangle must fit strictly inside the reach: with the mark at 200, his
    // left must be above 168 and his right below 232.
    return marked && hero.left > mark - kWarnReach && hero.right < mark + kWarnReach;
}
}  // namespace

void ActivateSlaves(const Rect& cell) {
    for (int16_t i = 0; i < 3; i++) {
        // With the cell's right edge at 200 the heads start at 188, 228 and 268, each 8 wide; the
        // middle one centres on 232, so the area below runs from 80 to 384.
        const auto left = int16_t(cell.right + kSpacing * i - 12);
        SLAVES.heads[i] = Rect{int16_t(cell.bottom - 6), left, int16_t(cell.bottom + 10), int16_t(left + 8)};
    }
    SLAVES.shown = 1;
    SLAVES.heroNear = 0;
    SLAVES.step = 0;
    SLAVES.poseStep = -1;
    const Rect& middle = SLAVES.heads[1];
    const auto left = int16_t(CentreH(middle) - kAreaWidth / 2);
    const auto top = int16_t(middle.bottom - kAreaHeight / 2);
    SLAVES.area = Rect{top, left, int16_t(top + kAreaHeight), int16_t(left + kAreaWidth)};
}
void MoveSlaves() {
    // While the delay runs nothing else is updated, not even whether the hero is near.
    if (SLAVES.slaveDelay != 0) {
        SLAVES.slaveDelay--;
        return;
    }
    if (!SLAVES.shown) return;
    if (RectsOverlap(HERO.base.rect, SLAVES.area) && hero::Alive(HERO)) {
        // The pose is set on arrival alone; setting it every step would hold a swing at its left
        // end.
        if (SLAVES.heroNear == 0) SLAVES.heroNear = 1, SLAVES.step = kLookLeft;
    } else {
        SLAVES.heroNear = 0;
        SLAVES.step = kRest;
    }
    if (SLAVES.heroNear != 1) return;
    if (SLAVES.headShake)
        ShakeHeads();
    else
        FollowHero();
    // Read after the heads have moved, so it takes effect on the next step; it keeps its value
    // while the hero is away.
    SLAVES.headShake = HeroAtTrappedKeyhole();
}
