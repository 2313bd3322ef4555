/*
 * Moves and animates the enemies by walking two fixed tables of routines from the first entry to
 * the last. Most entries belong to the families' own code; the passes defined here cover eyes,
 * traps, glowing buckets and striding brooms. Those passes use the global slot numbers (eyeNum,
 * trapNum, enemyNum, broomNum) as their loop counters, so a routine called inside a loop must
 * leave that number as it found it. Eyes and brooms that are stoned are skipped and keep their
 * frame.
 */
#include "game/enemies/enemy_dispatch.h"

#include <algorithm>

#include "engine/core/call_trace.h"
#include "game/bosses/bosses.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/brooms.h"
#include "game/enemies/buckets.h"
#include "game/enemies/crows.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/enemy_steps.h"
#include "game/enemies/guard_steps.h"
#include "game/enemies/henchmen/henchman_drivers.h"
#include "game/enemies/mutants.h"
#include "game/enemies/pests/pest_driver.h"
#include "game/enemies/pests/vultures.h"
#include "game/enemies/stoning.h"
#include "game/enemies/wall_eyes.h"
#include "game/objects/boulders.h"
#include "game/objects/dust.h"
#include "game/objects/extras_passes.h"
#include "game/objects/specials_passes.h"
#include "game/objects/splash.h"
#include "game/objects/traps.h"

namespace {
constexpr int8_t kPlainLevel = 32;  // a tint level that leaves its channel alone
constexpr int8_t kGlowFade = 2;
constexpr int8_t kBroomLastFrame = 3, kBroomFramesPerKind = 4;
constexpr int8_t kBroomWalking = 0, kSmallBroom = 2;
constexpr int16_t kDustAhead = 12, kDustBelow = 3;
constexpr int8_t kFlagLastFrame = 9, kGearsLastFrame = 3;

// The wall eyes' own animation, the last eye first; a stoned eye is frozen.
void AnimateEyes() {
    // The index is signed so that the loop can end at -1; an empty pool starts there and runs no
    // pass.
    for (eyeNum = int8_t(EYE.Size() - 1); eyeNum >= 0; eyeNum--) {
        SpriteVT& eye = EYE[uint32_t(eyeNum)];
        if (eye.base.on && !IsStoned(eye)) AnimateEye(eye);
    }
}

// The broom's rectangle fitted, about its centre, to frame `step` of its
// kind's row of broomFRAME.
void RefitBroom(SpriteVT& broom) {
    // The sizes share one row of frames, four to a size, so the small broom (2) at step 3 uses
    // frame 2 * 4 + 3 = 11.
    const Frame& frame =
        frameLIST[action::broom][enemy::BroomSize(broom) * kBroomFramesPerKind + broom.base.step];
    Rect& r = broom.base.rect;
    const int16_t w = frame.Width(), h = frame.Height();
    // The new left comes from the old centre, and the right only then from the new left. A broom
    // from 100 to 140 given a frame 30 wide goes to 100 + 20 - 15 = 105 and ends at 135.
    r.left = int16_t(r.left + (r.right - r.left) / 2 - w / 2);
    r.right = int16_t(r.left + w);
    r.top = int16_t(r.top + (r.bottom - r.top) / 2 - h / 2);
    r.bottom = int16_t(r.top + h);
}

// Out to frame 3, where the broom sweeps up dust (the smallest kind none),
// then back to frame 0, where it turns about and steps on.
void StrideWalkingBroom(SpriteVT& broom) {
    const int8_t kind = enemy::BroomSize(broom);
    int8_t& stride = broom.animDir;   // stepDir
    // The stride is 1 on the way out and -1 on the way back; with another value the broom holds
    // its frame.
    if (stride == 1) {
        if (broom.base.step < kBroomLastFrame) {
            broom.base.step++;
            RefitBroom(broom);
        }
        if (broom.base.step != kBroomLastFrame) return;
        // Turned before the small broom leaves, since it too must go back to frame 0 although it
        // raises no dust.
        stride = -1;
        if (kind == kSmallBroom) return;
        // The dust rises on the side the broom faces: from 100 to 140 and flipped, it starts at
        // 120 - 12 = 108.
        const int8_t d = broom.base.flipH ? -1 : 1;
        const Rect& r = broom.base.rect;
        DoDust(int16_t(r.left + (r.right - r.left) / 2 + kDustAhead * d), int16_t(r.bottom + kDustBelow), d);
    } else if (stride == -1) {
        if (broom.base.step > 0) {
            broom.base.step--;
            RefitBroom(broom);
        }
        if (broom.base.step != 0) return;
        stride = 1;
        // The flip comes before the step, so the pace of 5 pixels (1 for the small broom) goes the
        // way the broom now faces.
        broom.base.flipH = !broom.base.flipH;
        const int16_t pace = kind == kSmallBroom ? 1 : 5;
        OffsetSprite_VT(broom, broom.base.flipH ? int16_t(-pace) : pace, 0);
    }
}

// Steps the frame through 0 to `last` and round again.
void CycleFrame(SpriteVT& s, int8_t last) { s.base.step = s.base.step < last ? int8_t(s.base.step + 1) : 0; }
}  // namespace

// The length is written out here and in the header's extern declaration, so a new family must
// change both. MoveEnemies runs the routines without reading the names.
const EnemyFamilyStep kMoveEnemySteps[12] = {
    {"MoveBosses", MoveBosses},     {"MoveCrows", MoveCrows},       {"MoveGuards", MoveGuards},
    {"MovePests", MovePests},       {"MoveHenchmen", MoveHenchmen}, {"MoveBoulders", MoveBoulders},
    {"MoveBuckets", MoveBuckets},   {"MoveBrooms", MoveBrooms},     {"MoveMutants", MoveMutants},
    {"MoveExtras", MoveExtras},     {"MoveSpecials", MoveSpecials}, {"MoveEyes", MoveEyes},
};

const EnemyFamilyStep kAnimateEnemySteps[11] = {
    {"AnimateGuards", AnimateGuards},
    {"AnimateHenchmen", AnimateHenchmen},
    {"AnimatePests", AnimatePests},
    {"AnimateMutants", AnimateMutants},
    {"AnimateCrows", AnimateCrows},
    {"AnimateEyes", AnimateEyes},
    {"AnimateExtras", AnimateExtras},
    {"AnimateVultures", AnimateVultures},
    {"AnimateTraps", AnimateTraps},
    {"FadeBucketGlows", FadeBucketGlows},
    {"StrideBrooms", StrideBrooms},
};

void MoveEnemies() {
    TraceCall("MoveEnemies");
    for (const EnemyFamilyStep& step : kMoveEnemySteps) step.routine();
}

void AnimateEnemies() {
    TraceCall("AnimateEnemies");
    for (const EnemyFamilyStep& step : kAnimateEnemySteps) step.routine();
}

void AnimateTraps() {
    // Only slots that are on are visited, and a negative number ends the walk. AnimateSpikes takes
    // no argument; trapNum holds the current trap while it runs.
    for (trapNum = int8_t(FirstOn(TRAP)); trapNum >= 0; trapNum = NextOn(TRAP, trapNum)) {
        SpriteVT& trap = TRAP[uint32_t(trapNum)];
        if (trap.base.action == action::flag)
            CycleFrame(trap, kFlagLastFrame);
        else if (trap.base.action == action::gears)
            CycleFrame(trap, kGearsLastFrame);
        else if (trap.base.action == action::spikes)
            AnimateSpikes();
    }
}

void FadeBucketGlows() {
    for (enemyNum = int8_t(ENEMY.Size() - 1); enemyNum >= 0; enemyNum--) {
        SpriteVT& bucket = ENEMY[uint32_t(enemyNum)];
        if (!bucket.base.on || bucket.base.action != action::buckethop || bucket.level <= kPlainLevel) continue;
        // The lower bound makes an odd level end exactly at the plain one: 33 would fall to 31 and
        // is held at 32.
        bucket.level = std::max(int8_t(bucket.level - kGlowFade), kPlainLevel);  // glow
        bucket.color.blue = uint8_t(bucket.level);
        // Green gets half of blue's excess over the plain level, so at level 46 blue is 46 and
        // green is 14 / 2 + 32 = 39.
        bucket.color.green = uint8_t((bucket.level - kPlainLevel) / 2 + kPlainLevel);
    }
}

void StrideBrooms() {
    for (broomNum = int8_t(BROOM.Size() - 1); broomNum >= 0; broomNum--) {
        SpriteVT& broom = BROOM[uint32_t(broomNum)];
        if (!broom.base.on || IsStoned(broom)) continue;
        // A delay of 3 uses up three passes and the broom acts on the fourth. It holds back the
        // splash as well as the stride, and stands still while the broom is stoned.
        if (broom.base.actionCount) {  // frameDelay
            broom.base.actionCount--;
            continue;
        }
        if (broom.base.action == action::splash)
            AnimateSprite_Splash(&broom);
        else if (broom.base.action == action::broom && enemy::State(broom) == kBroomWalking)
            StrideWalkingBroom(broom);
    }
}
