#include "game/screens/training_marker.h"

#include <algorithm>
#include <initializer_list>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_actions.h"
#include "game/screens/help_system.h"
#include "game/screens/marker_roles.h"

namespace {

constexpr int8_t kMarkerFrames = 16;
constexpr int8_t kFullyShown = 32;
constexpr int8_t kTrainingFadeStep = 3;
constexpr int8_t kBobLimit = 3;
// The spot under the arrow where the hero stands: the arrow's rectangle,
// narrower by 8 on each side, 32 lower.
constexpr int16_t kHitInset = 8, kHitDrop = 32;
constexpr int8_t kExitFadeStep = 8;

// The lessons that send the hero to more than one marker: the running
// lesson's second marker, and the stairs lesson's four (the last reached
// going down).
constexpr uint8_t kRunningLesson = 1, kStairsLesson = 4;
constexpr uint8_t kLastStairsMarker = 3;
struct MarkerSpot {
    int32_t piece;
    int16_t dx, dy;
};
constexpr MarkerSpot kSecondRunningMarker = {195, 0, 0};
constexpr MarkerSpot kLaterStairsMarkers[] = {{248, -16, 0}, {229, 0, 0}, {248, -16, 0}};
constexpr float kMarkerReminderSecs = 20;

SpriteVT& T = trainMARK;

bool HeroDoes(std::initializer_list<int16_t> actions) {
    return std::find(actions.begin(), actions.end(), HERO.base.action) != actions.end();
}

// Whether the hero at the marker is doing what the stage asks there.
bool ReachedAsAsked(uint8_t stage, uint8_t subStep) {
    switch (stage) {
        case 1: return HeroDoes({act::stand, act::run});
        case 3:
        case 8: return HeroDoes({act::enterdoor});
        case 4:
            return subStep < kLastStairsMarker ? HeroDoes({act::downstair, act::upstair}) : HeroDoes({act::downstair});
        case 6: return HeroDoes({act::crawl, act::duck});
        case 10:
        case 12: return HeroDoes({act::downstair, act::upstair, act::stand, act::run});
        case 13: return HeroDoes({act::endclimb});
        case 14:
        case 15: return HeroDoes({act::jump, act::runjump, act::land, act::stand, act::run});
        default: return false;
    }
}

// The marker reached: the lessons of several markers wait for the next one
// (placed once this one has faded), the others move on.
void MarkerReached(uint8_t stage) {
    HelpSystem& t = helpSYST;
    if (stage == kRunningLesson || stage == kStairsLesson) {
        LessonSignal();
        const uint8_t last = stage == kRunningLesson ? 1 : kLastStairsMarker;
        if (t.subStep < last) {
            t.stageDelay = GameSecs(kMarkerReminderSecs);
            return;
        }
        if (stage == kStairsLesson) t.controls.canUseStairs = 0;
        t.NextStage(GameSecs(1));
        return;
    }
    CompleteLesson(stage, stage == 3 || stage == 8 ? 1.5f : 1.0f);
}

// Once a marker has faded with the lesson's note read, a lesson of several
// markers shows its next one.
void PlaceNextMarker() {
    HelpSystem& t = helpSYST;
    const MarkerSpot* next = nullptr;
    if (t.stage == kRunningLesson && t.subStep == 0)
        next = &kSecondRunningMarker;
    else if (t.stage == kStairsLesson && t.subStep < kLastStairsMarker)
        next = &kLaterStairsMarkers[t.subStep];
    if (!next) return;
    t.subStep++;
    SetTrainingMarker(next->piece, next->dx, next->dy);
}

void AnimateTrainingMarker() {
    if (!T.base.on) return;
    T.base.step = int8_t((T.base.step + 1) % kMarkerFrames);
    RefitCentred(T);
    if (T.color.alpha == kFullyShown) {
        if (RectsOverlap(HERO.base.rect, marker::Hit(T)) && ReachedAsAsked(helpSYST.stage, helpSYST.subStep))
            MarkerReached(helpSYST.stage);
        return;
    }
    T.color.alpha = int8_t(T.color.alpha - kTrainingFadeStep);
    if (T.color.alpha > 0) return;
    T.base.on = 0;
    if (helpSYST.helpRead) PlaceNextMarker();
}

// A speed steps one unit toward its limit; reaching it, the limit changes
// side, so the speed swings between the limit and its negation.
void Swing(int32_t& speed, int8_t& limit) {
    if (speed < limit)
        speed++;
    else if (speed > limit)
        speed--;
    if (speed == limit) limit = int8_t(-limit);
}

// The exit marker fades in to full brightness, or out until it is gone.
void AnimateExitMarker() {
    SpriteVT& marker = exitMARK;
    if (!marker.base.on) return;
    if (marker.animDir == 1) {
        marker.level = int8_t(std::min(marker.level + kExitFadeStep, int(kFullyShown)));
    } else if (marker.animDir == -1) {
        marker.level = int8_t(std::max(marker.level - kExitFadeStep, 0));
        if (marker.level == 0) marker.base.on = 0;
    }
    marker.color.alpha = int8_t(marker.level);
}

}  // namespace

void SetTrainingMarker(int32_t piece, int16_t dx, int16_t dy) {
    if (!helpSYST.active) return;
    T.Reset();
    StartAction(T, action::marker, 0);
    Point at{dy, dx};
    if (piece != 0) {
        const Rect cell = mainLEVEL.GetPieceRect(piece);
        at = Point{int16_t(cell.top + dy), int16_t(CentreH(cell) + dx)};
    }
    marker::Home(T) = at;
    CentreWithParts(T, at.h, at.v);
    T.Activate();
    T.speedV = 0;
    marker::BobLimit(T) = kBobLimit;
    T.color.Reset();
    T.color.alpha = kFullyShown;
    const Rect& r = T.base.rect;
    marker::Hit(T) = Rect{int16_t(r.top + kHitDrop), int16_t(r.left + kHitInset),
                          int16_t(r.bottom + kHitDrop), int16_t(r.right - kHitInset)};
}

void MoveMarker() {
    if (T.base.on) {
        OffsetSprite_VT(T, 0, int16_t(T.speedV));
        Swing(T.speedV, marker::BobLimit(T));
    }
    SpriteVT& exit = exitMARK;
    if (!exit.base.on) return;
    OffsetSprite_VT(exit, int16_t(exit.speedH), int16_t(exit.speedV));
    Swing(exit.speedH, marker::SwingLimit(exit));
}

void AnimateMarker() {
    AnimateTrainingMarker();
    AnimateExitMarker();
}
