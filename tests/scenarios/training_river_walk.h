// A person taking the training's lessons outside "Corvin's House", from the
// jumping lesson to the side exit into "Training Yard", deciding each step
// from what he sees:
// - the jumps: one standing, one running onto the knee-high step at the
//   yard's right end (the running jump meets it on its way down), one
//   downward off the step;
// - the river: over the yard's left end down onto the near bank, then from
//   log to log against the stream to the dock under the arrow; from the
//   dock's end onto a log coming out from under it, riding it over to the
//   far bank and the bottle of elixir; and back from log to log;
// - the tree platforms: up the ladder beside the dock, a jump to the first
//   rope as it comes toward him, a jump to the second as the two meet, off
//   it onto the far platform at the end of its swing; and back the same way;
// - down the ladder and off the left side.
// He takes no notes: the walk's caller closes them.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "engine/math/geometry.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "game/screens/help_system.h"
#include "game/screens/training_marker.h"
#include "scenarios/training_house_walk.h"
#include "support/game_harness.h"

namespace river_walk {

// The ground, in level pixels: the yard's floor and the step at its right
// end; the river's near bank (its left edge), the dock's end and the
// ladder's column; the two tree platforms' near edges.
constexpr int kYardFloor = 192, kKneeStepTop = 182, kKneeStepLeft = 1184;
constexpr int kNearBankLeft = 576, kDockEnd = 128, kLadderH = 80;
constexpr int kLeftPlatformEnd = 128, kRightPlatformStart = 320;
// Where he takes off for the running jump onto the step.
constexpr int kRunningJumpTakeoff = 1070;
// A hop from log to log: he jumps when the next log's centre is this far
// ahead of his; on a log he keeps this far inside its ends.
constexpr int kHopNear = 70, kHopFar = 110, kFooting = 10, kHopSlack = 4;
// From a log this near the dock's end a jump lands on the dock.
constexpr int kDockReach = 70;
// He jumps for a rope when its end is this far ahead of him and swinging
// toward him; he lets go at the end of its swing, past these angles.
constexpr int kRopeNear = 28, kRopeFar = 40;
constexpr float kSwingEndRight = 40, kSwingEndLeft = 140;
// Where he stands on each tree platform to jump for its rope: as far from
// the rope's anchor on either side.
constexpr int kLeftRopeStand = 82, kRightRopeStand = 334;
constexpr uint8_t kSwingingLeft = 255;  // a rope's swing direction: rising angles

inline int Cx() { return CentreH(HERO.base.rect); }
inline uint32_t Bits(int8_t side) { return side < 0 ? uint32_t(kStepLeft) : side > 0 ? uint32_t(kStepRight) : 0u; }
// Toward a point, stopping within the dead band.
inline uint32_t Toward(int h, int deadBand = 4) {
    const int d = h - Cx();
    return d > deadBand ? uint32_t(kStepRight) : d < -deadBand ? uint32_t(kStepLeft) : 0u;
}
inline bool Doing(int16_t action) { return HERO.base.action == action; }
inline bool OnHisFeet() { return Doing(act::stand) || Doing(act::run); }
inline int MarkerH() { return CentreH(trainMARK.base.rect); }

inline bool IsLog(const SpriteVT& s) { return s.base.on && s.base.action == act::logfloat; }
inline const SpriteVT* LogUnderHim() {
    for (uint32_t i = 0; i < LIFT.Size(); i++)
        if (HERO.lift == &LIFT[i] && IsLog(LIFT[i])) return &LIFT[i];
    return nullptr;
}
// The nearest log ahead of him on the given side; none when there is none.
inline const SpriteVT* LogAhead(int8_t side) {
    const SpriteVT* nearest = nullptr;
    for (uint32_t i = 0; i < LIFT.Size(); i++) {
        const SpriteVT& s = LIFT[i];
        const int d = (CentreH(s.base.rect) - Cx()) * side;
        if (IsLog(s) && &s != LogUnderHim() && d > 0 && (!nearest || d < (CentreH(nearest->base.rect) - Cx()) * side))
            nearest = &s;
    }
    return nearest;
}
// A log under his feet's column, level with them.
inline bool LogUnderFoot() {
    for (uint32_t i = 0; i < LIFT.Size(); i++) {
        const Rect& l = LIFT[i].base.rect;
        if (IsLog(LIFT[i]) && l.left <= Cx() && Cx() < l.right && l.top < HERO.base.rect.bottom) return true;
    }
    return false;
}

// Turned to the side first (a press turns him round), then the move.
inline uint32_t Facing(int8_t side, uint32_t move) { return HERO.facing == side ? move : Bits(side); }

// Off the step at the yard's end with a jump down, facing the yard.
inline bool OnTheStep() { return HERO.base.rect.bottom == kKneeStepTop && Cx() >= kKneeStepLeft - 12; }
inline uint32_t DownOffTheStep() { return Facing(-1, kStepDown | kStepJump); }

// Over to the dock, against the stream: down onto the near bank, a jump
// onto a log coming by, from log to log, and onto the dock.
inline uint32_t OverToTheDock() {
    if (OnTheStep()) return DownOffTheStep();
    const SpriteVT* log = LogUnderHim();
    if (log && log->base.rect.left <= kDockEnd) return kStepLeft;
    if (log && Cx() - kDockEnd <= kDockReach) return Doing(act::stand) ? Facing(-1, kStepJump) : 0u;
    if (!log && Cx() < kDockEnd) return Toward(MarkerH());
    if (!log && Cx() > kNearBankLeft + 16) return kStepLeft;
    const SpriteVT* next = LogAhead(-1);
    const int ahead = next ? Cx() - CentreH(next->base.rect) : 0;
    if (next && ahead >= kHopNear && ahead <= kHopFar) return Doing(act::stand) ? Facing(-1, kStepJump) : 0u;
    if (!log) return 0;
    // The logs keep their distance while they float: he walks along his
    // toward the end that brings the next one into reach.
    const Rect& l = log->base.rect;
    if (next && ahead > kHopFar) return Toward(l.left + kFooting, kHopSlack);
    if (next && ahead < kHopNear) return Toward(l.right - kFooting, kHopSlack);
    return Toward(CentreH(l), kHopSlack);
}

// The item lying nearest him; none when there is none.
inline const ItemVT* ItemNearest() {
    const ItemVT* nearest = nullptr;
    for (uint32_t i = 0; i < ITEM.Size(); i++) {
        const ItemVT& item = ITEM[i];
        if (item.base.on && (!nearest || std::abs(CentreH(item.base.rect) - Cx()) <
                                             std::abs(CentreH(nearest->base.rect) - Cx())))
            nearest = &item;
    }
    return nearest;
}

// Over to the far bank with the stream: from the dock's end onto a log,
// riding it, off onto the bank, and the bottle picked up.
inline uint32_t OverToTheElixir() {
    if (const SpriteVT* log = LogUnderHim())
        return log->base.rect.right >= kNearBankLeft + 8 && Cx() >= kNearBankLeft - 8 ? uint32_t(kStepRight) : 0u;
    if (Cx() < kDockEnd) {
        if (Cx() < kDockEnd - 14) return kStepRight;
        return LogUnderFoot() ? uint32_t(kStepRight) : 0u;
    }
    const ItemVT* bottle = ItemNearest();
    if (!bottle) return 0;
    const uint32_t toBottle = Toward(CentreH(bottle->base.rect), 4);
    return toBottle ? toBottle : uint32_t(kStepAction);
}

// The rope nearest him on the given side; none when there is none.
inline const FreeSprite* RopeAhead(int8_t side) {
    const FreeSprite* nearest = nullptr;
    for (uint32_t i = 0; i < ROPE.Size(); i++) {
        const FreeSprite& rope = ROPE[i];
        const int d = (rope.long1 - Cx()) * side;
        if (rope.active && d > 0 && (!nearest || d < (nearest->long1 - Cx()) * side)) nearest = &rope;
    }
    return nearest;
}

// Over the ropes to the platform on the given side: he waits at the edge of
// his platform for the first rope to swing toward him, lets go of each at
// the end of its swing toward the other side, and walks on to the arrow.
inline uint32_t OverTheRopes(int8_t side) {
    if (Doing(act::swing)) {
        const FreeSprite& rope = ROPE[uint32_t(HERO.heroLong)];
        const bool atTheEnd = side > 0 ? rope.Angle() < kSwingEndRight : rope.Angle() > kSwingEndLeft;
        return atTheEnd ? uint32_t(kStepJump) : 0u;
    }
    if (!OnHisFeet()) return 0;
    const bool onTheFarSide = side > 0 ? Cx() > kRightPlatformStart : Cx() < kLeftPlatformEnd;
    if (onTheFarSide) return Toward(MarkerH());
    if (const uint32_t toStand = Toward(side > 0 ? kLeftRopeStand : kRightRopeStand, 2)) return toStand;
    const FreeSprite* rope = RopeAhead(side);
    if (!rope) return 0;
    const int ahead = (rope->rect.alignPoint[1].h - Cx()) * side;
    const bool coming = (rope->flag5 == kSwingingLeft) == (side > 0);
    return Facing(side, coming && ahead >= kRopeNear && ahead <= kRopeFar ? uint32_t(kStepJump) : 0u);
}

}  // namespace river_walk

// The lessons from the jumps (lesson 9) to the side exit (lesson 16): the
// input of one step.
inline uint32_t AlongTheRiver() {
    using namespace river_walk;
    const TrainingControls& c = helpSYST.controls;
    switch (helpSYST.stage) {
        case 9:
            if (!OnHisFeet()) return 0;
            if (!c.standJumpDone) return Doing(act::stand) ? uint32_t(kStepJump) : 0u;
            if (!c.runJumpDone) {
                if (Cx() < kRunningJumpTakeoff) return kStepRight;
                return Doing(act::run) ? uint32_t(kStepRight | kStepJump) : uint32_t(kStepLeft);
            }
            return Doing(act::stand) ? DownOffTheStep() : 0u;
        case 10:
        case 12:
            if (!OnHisFeet()) return 0;
            return OverToTheDock();
        case 11:
            if (!OnHisFeet()) return 0;
            return OverToTheElixir();
        case 13:
            if (Doing(act::climb) || Doing(act::endclimb)) return kStepUp;
            if (!OnHisFeet()) return 0;
            return Toward(kLadderH, 2) ? Toward(kLadderH, 2) : uint32_t(kStepUp);
        case 14:
            return OverTheRopes(1);
        case 15:
            return OverTheRopes(-1);
        case 16:
            if (Doing(act::climb) || Doing(act::downclimb)) return kStepDown;
            if (!OnHisFeet()) return 0;
            if (HERO.base.rect.bottom < kYardFloor) return Toward(kLadderH, 2) ? Toward(kLadderH, 2) : uint32_t(kStepDown);
            return kStepLeft;
        default:
            return 0;
    }
}

// The training's player from the welcome: the running lesson's arrows, the
// house's lessons, then the jumps and the river's lessons out to its side.
inline uint32_t FromTheWelcomeAlongTheRiver() {
    if (helpSYST.stage <= 1) return TowardTheArrow();
    if (helpSYST.stage <= 8) return ThroughTheHouse();
    return AlongTheRiver();
}
