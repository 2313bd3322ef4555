/*
 * Puts the hero into a running action facing left and tells the main screen through mainScreenMode
 * what he is entering. Both entries switch action and frame first, because the fit reads the
 * current frame. The 4-pixel shift right is undone before the return, so it matters only to what
 * is computed in between.
 */
#include "game/core/walk_ins.h"

#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_roles.h"

uint8_t mainScreenMode;

namespace {
constexpr int16_t kRunEnterAction = 235;
constexpr int16_t kRunAction = 157;
constexpr int16_t kShiftRight = 4;

// The hero switched to the first frame of the action, his parts off.
void StartWalkIn(int16_t action) {
    HERO.base.prevAction = HERO.base.action;
    HERO.base.action = action;
    HERO.base.SetFrame(frameLIST[action]);
    HERO.base.step = 0;
    HERO.base.actionCount = 0;
    HERO.DisableParts();
}

// The rectangle resized to the current frame: its horizontal centre and
// its bottom stay.
void FitRectToFrame() {
    const Frame* frame = HERO.base.CurrentFrame();
    if (!frame) return;
    Rect& r = HERO.base.rect;
    const int16_t width = frame->Width();
    // The centre is read before either side changes: a centre of 100 and a width of 31 give left
    // 85 and right 116.
    r.left = int16_t(RectCentre(r).h - width / 2);
    r.right = int16_t(r.left + width);
    r.top = int16_t(r.bottom - frame->Height());
}
}  // namespace

void EnterZorozu() {
    StartWalkIn(kRunEnterAction);
    FitRectToFrame();
    HERO.facing = -1;
    HERO.animDir = 1;
    OffsetSprite(HERO, kShiftRight, 0);
    HERO.level = 32;
    hero::ExitVolume(HERO) = 255;
    hero::StanceGoal(HERO) = 1;
    hero::ActionCount(HERO) = 0;
    const Point centre = RectCentre(HERO.base.rect);
    // The shift is still in force here: a centre at 300 before it is stored as 304 * 256 = 77824.
    HERO.posH = int32_t(centre.h) * 256;
    HERO.posV = int32_t(centre.v) * 256;
    HERO.scale = 100;
    FitRectToFrame();
    OffsetSprite(HERO, -kShiftRight, 0);
    mainScreenMode = 1;
}

void EnterTraining() {
    StartWalkIn(kRunAction);
    HERO.base.flipH = 1;
    HERO.facing = -1;
    OffsetSprite(HERO, kShiftRight, 0);
    HERO.level = 32;
    hero::ExitVolume(HERO) = 255;
    hero::StanceGoal(HERO) = 2;
    FitRectToFrame();
    OffsetSprite(HERO, -kShiftRight, 0);
    mainScreenMode = 2;
}
