#include "engine/math/geometry.h"
#include "game/levels/lifts.h"

#include "engine/core/call_trace.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/levels/lift_kinds.h"
#include "game/levels/lift_stoppers.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rope_winch.h"
#include "game/objects/piece_params.h"
#include "game/objects/splash.h"
#include "game/objects/stamps.h"
#include "platform/toolkit/rects.h"

namespace {
// A point this far below a band of the lift still stands on it: a sprite
// counts as on the lift from when its bottom reaches the lift's top until it
// is 8 pixels below the lift's bottom.
constexpr int16_t kStandingBand = 8;
constexpr int16_t kSplashAction = 240;
constexpr int16_t kStalactiteDebris = 243;                               // stalactite pieces lying on a lift
constexpr int8_t kLargePlatform = 1, kInactive = -1, kNeverBreaks = -1;  // 255 as signed bytes

bool InSpan(int16_t x, int16_t start, int16_t end) { return x >= start && x < end; }

// What a platform stamp makes: its kind, its first frame for a platform (the
// type) and its direction.
struct PlatformStamp {
    int16_t action;
    bool stepIsType;
    int8_t dirH, dirV;
};
bool PlatformStampOf(int16_t piece, PlatformStamp* made) {
    const int16_t kinds[] = {lift::kPlatform, lift::kSkeleton, lift::kTreeLift};
    int16_t index;
    bool vertical;
    if (piece >= 2304 && piece <= 2309) {
        index = int16_t(piece - 2304);
        vertical = false;
    } else if (piece >= 2560 && piece <= 2565) {
        index = int16_t(piece - 2560);
        vertical = true;
    } else {
        return false;
    }
    const int8_t dir = index % 2 == 0 ? -1 : 1;  // left or up, then right or down
    *made = PlatformStamp{kinds[index / 2], index / 2 == 0, vertical ? int8_t(0) : dir,
                          vertical ? dir : int8_t(0)};
    return true;
}

// Speeds by skill without "Platform" tags.
int8_t SpeedOfSkill() {
    constexpr int8_t kSpeeds[] = {2, 3, 4, 5};
    const int8_t skill = heroFILE.SkillLevel();
    return kSpeeds[skill < 0 ? 0 : skill > 3 ? 3 : skill];
}

bool MeetsLevel(const SpriteVT& lift) { return InBounds(&lift); }

// A stopper at the edge of the lift's cell that it starts away from (both
// halves of the cell for a vertical lift).
void AddStartStopper(const Rect& cell, int8_t dirH) {
    auto* stopper = new Stopper;
    stopper->leftRect = stopper->rightRect = cell;
    if (dirH == 1) OffsetRect(&stopper->leftRect, -32, 0);
    if (dirH == -1) OffsetRect(&stopper->rightRect, 32, 0);
    if (!EmptyRect(&stopper->leftRect)) stopper->leftRect.left = int16_t(stopper->leftRect.left + 16);
    if (!EmptyRect(&stopper->rightRect)) stopper->rightRect.right = int16_t(stopper->rightRect.right - 16);
    if (!stopLIST.AddLastItem(stopper)) delete stopper;
}

int8_t FreeLiftSlot() {
    for (int8_t slot = int8_t(LIFT.Size() - 1); slot >= 0; slot--)
        if (!LIFT[uint32_t(slot)].base.on) return slot;
    return -1;
}

// A lift that is not solid and comes down into water splashes and is gone,
// with the stalactite debris lying on it.
void SinkInWater(SpriteVT& lift) {
    if (!CheckWaterSplash_Self(&lift, 5, 0xC000, 0, 1)) return;
    for (SpriteClass* s = firstSPRITE; s; s = s->nextSprite)
        if (s->lift == &lift && s->base.action == kStalactiteDebris) s->base.on = 0;
}

// A falling log that lands in water rises to the surface, splashes, dives
// and starts bobbing back toward its new water line.
void LandInWater(SpriteVT& lift) {
    Rect& main = lift.base.rect;
    auto inWater = [&] {
        return IsWaterMask(WallPixel(&mainLEVEL, CentreH(main), main.bottom));
    };
    if (!inWater()) return;
    while (inWater() && main.bottom > mainLEVEL.levelRect.top) OffsetSprite_VT(lift, 0, -1);
    DoSplash(kSplashAction, CentreH(main), int16_t(main.bottom + 8), 0, 0, 1, 0x10000, 0);
    lift::WaterLine(lift) = main.bottom;
    lift.speedV = 8;
    lift.animDir = -1;
    lift.ResetClip();
    lift.clipRect.bottom = int16_t(lift::WaterLine(lift) + 8);
    OffsetSprite_VT(lift, int16_t(lift.speedH), int16_t(lift.speedV));
}

void GeneralMotion(SpriteVT& lift) {
    OffsetSprite_VT(lift, int16_t(lift.speedH), int16_t(lift.speedV));
    AdjustLiftSprites(&lift, int16_t(lift.speedH), int16_t(lift.speedV));
    const int16_t action = lift.base.action;
    if (!LiftIsSolid(lift) && action != lift::kRockLift && action != lift::kBoat &&
        action != lift::kFallingLog)
        SinkInWater(lift);
    if (action == lift::kFallingLog && lift.animDir == 1) LandInWater(lift);
    if (action == lift::kPlatform && !LiftIsSolid(lift) && lift.speedV < 8) lift.speedV += 2;
}
}  // namespace

void NewLift(int32_t cell, int16_t h, int16_t v, int16_t piece) {
    PlatformStamp made;
    liftNum = -1;
    if (!PlatformStampOf(piece, &made)) return;

    int8_t type = kLargePlatform, speed = SpeedOfSkill(), breakHits = kNeverBreaks;
    uint8_t stop = 0;
    if (CheckPlatformTags(cell, &type, &speed, &breakHits, &stop) && type == kInactive) return;

    const Rect unshifted = mainLEVEL.GetPieceRect(cell);
    Rect shifted = unshifted;
    if (CheckOffsetStamp(cell, -1, &shifted)) {
        h = int16_t(h + (CentreH(shifted) - CentreH(unshifted)));
        v = int16_t(v + (CentreV(shifted) - CentreV(unshifted)));
    }
    int8_t channel = CheckSwitchActionStamp(cell, -1);
    if (channel == 0) channel = CheckSwitchActionStamp(cell, 1);

    const int8_t slot = FreeLiftSlot();
    if (slot < 0) return;
    liftNum = slot;
    SpriteVT& lift = LIFT[uint32_t(slot)];
    lift.Reset();
    lift.base.SetFrame(frameLIST[made.action]);
    lift.base.action = made.action;
    lift.base.step = made.stepIsType ? type : 0;
    lift.base.actionCount = 0;
    lift.DisableParts();
    lift::Solid(lift) = 1;
    lift.facing = made.dirH;
    lift.dirV = made.dirV;

    const Frame* frame = lift.base.CurrentFrame();
    const int16_t width = frame ? frame->Width() : 0, height = frame ? frame->Height() : 0;
    Rect& main = lift.base.rect;
    main.left = int16_t(h - width / 2);
    main.right = int16_t(main.left + width);
    main.top = v;
    main.bottom = int16_t(v + height);

    while (WallPixel(&mainLEVEL, main.left, CentreV(main)) >= kFloorMask && MeetsLevel(lift))
        OffsetSprite(lift, 1, 0);
    while (WallPixel(&mainLEVEL, int16_t(main.right - 1), CentreV(main)) >= kFloorMask && MeetsLevel(lift))
        OffsetSprite(lift, -1, 0);

    lift.Activate();
    lift::Timer3(lift) = 0;
    lift.speedH = made.dirH * speed;
    lift.speedV = made.dirV * speed;
    lift::HitsLeft(lift) = breakHits;
    lift::Variant(lift) = type;
    if (stop) AddStartStopper(shifted, made.dirH);
    if (channel) {
        lift::Held(lift) = 1;
        lift::Channel(lift) = channel;
    }
    SetSpriteReal(&lift, 0);
}

void MoveLifts() {
    TraceCall("MoveLifts");
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        SpriteVT& lift = LIFT[uint32_t(liftNum)];
        if (!lift.base.on) continue;
        const LiftKind* kind = LiftKindOf(lift.base.action);
        if (kind && kind->stepRule) kind->stepRule(lift);
        if (!lift::Held(lift) && (!kind || kind->generalMotion)) GeneralMotion(lift);
        SetSpriteReal(&lift, 1);
    }
    LowerRopeWinch();
}

void AnimateLifts() {
    TraceCall("AnimateLifts");
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        SpriteVT& lift = LIFT[uint32_t(liftNum)];
        if (!lift.base.on) continue;
        if (lift.base.actionCount != 0) {
            lift.base.actionCount--;
            continue;
        }
        const LiftKind* kind = LiftKindOf(lift.base.action);
        if (kind && kind->animRule) kind->animRule(lift);
    }
}

bool CheckLifts(int16_t h, int16_t v) {
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        const SpriteVT& lift = LIFT[uint32_t(liftNum)];
        if (!lift.base.on || !LiftIsSolid(lift)) continue;
        const Rect& r = lift.realRect;
        if (InSpan(h, r.left, r.right) &&
            (InSpan(v, r.top, r.bottom) || InSpan(int16_t(v - kStandingBand), r.top, r.bottom)))
            return true;
    }
    return false;
}

void AdjustLiftSprites(SpriteVT* lift, int16_t dh, int16_t dv) {
    for (curSPRITE = firstSPRITE; curSPRITE; curSPRITE = curSPRITE->nextSprite) {
        if (curSPRITE->lift != lift) continue;
        // Sprites that stand on lifts are the game's: weapons, or sprites
        // of SpriteVT and the classes built on it.
        if (IsWeapon(curSPRITE)) {
            OffsetSprite_VT(*static_cast<Weapon*>(curSPRITE), dh, dv);
            continue;
        }
        auto& rider = *static_cast<SpriteVT*>(curSPRITE);
        OffsetSprite_VT(rider, dh, dv);
        // The hero's floor is tested at his own column while he is dizzy or shakes.
        if (&rider == &HERO && (HERO.base.action == act::dizzy || HERO.base.action == act::shake))
            HERO.driftH = int16_t(HERO.driftH + dh);
        if (Weapon* weapon = rider.HasWeapon(0)) OffsetSprite_VT(*weapon, dh, dv);
    }
}

void BobLog() {
    SpriteVT& log = LIFT[uint32_t(liftNum)];
    const int16_t centre = CentreV(log.base.rect);
    if (centre < lift::WaterLine(log)) log.speedV = log.speedV < -1 ? -1 : log.speedV + 1;
    if (centre > lift::WaterLine(log)) log.speedV = log.speedV < 2 ? log.speedV - 1 : log.speedV - 2;
}

bool IsWeapon(const SpriteClass* sprite) {
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--)
        if (sprite == &WEAP[uint32_t(weapNum)]) return true;
    return false;
}
