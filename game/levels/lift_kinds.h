// The kinds of lift, one row each: the action (its frame array), whether
// the general motion moves it, its rule in the game step (run before the
// general motion) and in the animation step, and whether BounceLifts turns
// it back while it is solid. The creators (NewLift, the object placers, a
// log going over a fall, a broken tombstone, the chandelier's crash) set
// each kind's start values.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"

namespace lift {
constexpr int16_t kThrone = 30, kChandelierWreck = 152, kPlatform = 244, kSkeleton = 245, kChainLift = 251,
                  kSlidingPlatform = 262, kFloatingLog = 272, kFallingLog = 273, kTreeLift = 275,
                  kTombstone = 278, kRockLift = 282, kBoat = 316;
}  // namespace lift

struct LiftKind {
    int16_t action;
    bool generalMotion;
    bool bounces;
    void (*stepRule)(SpriteVT& lift);  // nil: none
    void (*animRule)(SpriteVT& lift);  // nil: none
};

// The kind of the action; nil for an action that is no lift.
const LiftKind* LiftKindOf(int16_t action);
