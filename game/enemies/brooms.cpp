#include "game/enemies/brooms.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/stoning.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/broom_divide.h"
#include "game/objects/extras_passes.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/range_check.h"

namespace {
constexpr int8_t kLarge = 0, kSmall = 2;
constexpr int8_t kWalking = 0, kPausing = 1;
constexpr int8_t kFramesPerSize = 4;
constexpr int16_t kStartPause = 8;
constexpr int16_t kPushPart = 8;       // a push or a fall moves at most this far at once
constexpr int16_t kKneeAhead = 12;     // how far ahead a wall stops a push or turns a walker
constexpr int16_t kGroundAhead = 8;    // how far ahead a push needs ground
constexpr uint16_t kTurnStamp = 2311;  // a walking broom reverses here
constexpr uint16_t kPassStamp = 3598;  // a small broom here walks through walls and off edges
constexpr uint8_t kSolid = 139;        // wall values above this are solid
constexpr int32_t kHalfSplash = 0x8000;

// From the centre of the broom's rectangle down to its feet.
int16_t FootOffset(int8_t size) {
    switch (size) {
        case 0: return 24;
        case 1: return 18;
        case 2: return 14;
        default: return 0;
    }
}

uint8_t Wall(int32_t h, int32_t v) { return WallPixel(&mainLEVEL, int16_t(h), int16_t(v)); }

bool StampUnder(int32_t h, int32_t v, uint16_t stamp) {
    return mainLEVEL.GetPiece(8, mainLEVEL.GetPieceNumber(int16_t(h), int16_t(v))) == stamp;
}

void Reverse(SpriteVT& b) {
    b.facing = int8_t(-b.facing);
    b.speedH = b.facing * 2;
}

// Sideways by `push` in parts of at most 8 pixels, stopping after the part
// that leaves something at knee height ahead or nothing to stand on ahead.
void Push(SpriteVT& b, int16_t push) {
    const int16_t d = push < 0 ? -1 : 1;
    const int16_t foot = FootOffset(enemy::BroomSize(b));
    for (int16_t left = push; left != 0;) {
        const auto part = int16_t(std::clamp<int16_t>(left, -kPushPart, kPushPart));
        OffsetSprite_VT(b, part, 0);
        left = int16_t(left - part);
        const Rect& r = b.base.rect;
        const int32_t h = CentreH(r), v = CentreV(r);
        if (Wall(h + d * kKneeAhead, v + foot - 4) != 0 || Wall(h + d * kGroundAhead, v + foot + 4) == 0) break;
    }
}

bool ShouldTurn(SpriteVT& b, int16_t foot) {
    const Rect& r = b.base.rect;
    const int32_t h = CentreH(r), feet = CentreV(r) + foot;
    if (Wall(h + b.facing * kKneeAhead, feet - 4) > kSolid) return true;
    const bool turnsAtLedges = enemy::BroomSize(b) != kSmall || enemy::LedgeKeeper(b);
    if (turnsAtLedges && Wall(h + foot / 3 * b.facing, feet + 4) <= kSolid) return true;
    const Rect& bounds = mainLEVEL.levelRect;
    return (b.facing == -1 && r.left < bounds.left) || (b.facing == 1 && r.right > bounds.right);
}

// True when the broom landed in water and left play.
bool Fall(SpriteVT& b, int16_t foot) {
    const Rect& r = b.base.rect;
    if (Wall(r.left + 6, CentreV(r) + foot + 4) == 0 && Wall(r.right - 7, CentreV(r) + foot + 4) == 0 &&
        !enemy::LedgeKeeper(b))
        b.speedV += 2;
    const auto solidUnderFoot = [&] {
        const int32_t line = CentreV(r) + foot - 2;
        return Wall(r.left + 6, line) > kSolid || Wall(r.right - 7, line) > kSolid;
    };
    for (int32_t left = b.speedV; left > 0;) {
        const auto part = int16_t(std::min<int32_t>(left, kPushPart));
        OffsetSprite_VT(b, 0, part);
        left -= part;
        if (CheckWaterSplash_Self(&b, 0, kHalfSplash, 0, 1)) return true;
        if (!solidUnderFoot()) continue;
        // Landed: up out of the floor, never above the level.
        while (solidUnderFoot() && r.bottom > mainLEVEL.levelRect.top) OffsetSprite_VT(b, 0, -1);
        b.speedV = 0;
        break;
    }
    return false;
}

void Walk(SpriteVT& b) {
    const int16_t foot = FootOffset(enemy::BroomSize(b));
    const Rect& r = b.base.rect;
    if (StampUnder(CentreH(r) + foot / 2 * b.facing, CentreV(r), kTurnStamp)) Reverse(b);
    if (ShouldTurn(b, foot)) {
        if (!(enemy::BroomSize(b) == kSmall && StampUnder(CentreH(r), CentreV(r), kPassStamp))) Reverse(b);
    } else if (Fall(b, foot)) {
        return;
    }
    OffsetSprite_VT(b, int16_t(b.speedH), 0);
}

void PauseStep(SpriteVT& b) {
    if (enemy::Countdown(b) > 0) {  // the pause
        enemy::Countdown(b)--;
        return;
    }
    if (!enemy::Engaged(b)) {  // no split pending
        enemy::State(b) = kWalking;
        return;
    }
    b.base.on = 0;
    const Rect& r = b.base.rect;
    SplitBroom(int16_t(CentreH(r) + b.base.flipH * 4 - 2), r.bottom, b.facing, enemy::BroomSize(b));
}

// Out of range: a broom that is down, or a middle or small one, leaves play;
// a large one puts its marker back so that its level object brings it back.
void CheckRange(SpriteVT& b) {
    const bool inRange = RectsOverlap(b.base.rect, mainLEVEL.outerActionRect);
    if (!enemy::Alive(b) && !inRange) EnemyOff(&b);
    if (!b.base.on) return;
    if (enemy::BroomSize(b) != kLarge) {
        if (!inRange) EnemyOff(&b);
    } else {
        CheckSpriteBounds(&b);
    }
}
}  // namespace

void NewBroom(int16_t h, int16_t v, int8_t direction, int8_t size, int8_t push) {
    if (!FindFreeSlot(BROOM, broomNum)) return;
    SpriteVT& b = BROOM[uint32_t(broomNum)];
    b.Reset();
    StartAction(b, action::broom);
    CenterRectToFrame(&b.base.rect, h, v, &frameLIST[action::broom][size * kFramesPerSize]);
    b.SpriteBaseVT::Activate();
    b.facing = RandomOf(2) % 2 ? -1 : 1;
    b.speedH = b.facing * 2;
    enemy::BroomSize(b) = size;
    b.base.step = 0;
    enemy::State(b) = kPausing;
    b.animDir = RandomOf(2) % 2 ? -1 : 1;
    b.base.flipH = direction == -1 ? 1 : 0;
    enemy::Countdown(b) = kStartPause;
    enemy::Engaged(b) = 0;
    enemy::LedgeKeeper(b) = 0;
    enemy::Alive(b) = 1;
    Push(b, push);
    AdjustSpriteToFloor(&b, 0, 0);
}

void MoveBrooms() {
    for (broomNum = int8_t(BROOM.Size() - 1); broomNum >= 0; broomNum--) {
        SpriteVT& b = BROOM[uint32_t(broomNum)];
        if (!b.base.on) continue;
        if (IsStoned(b))
            MoveEnemy_Stoned(b, kHalfSplash);
        else if (b.base.action == action::broom && enemy::State(b) == kWalking)
            Walk(b);
        else if (b.base.action == action::broom && enemy::State(b) == kPausing)
            PauseStep(b);
        if (b.base.on) CheckRange(b);
    }
    MoveExtrasBySpeed();
}
