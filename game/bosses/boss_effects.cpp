/*
 * Runs the BOSSPOW pool in two separate passes: one moves the effects, the other advances their
 * frames and fades them. Each pass walks the slots in use with the shared cursor bossPowNum and
 * picks a handler by the sprite's action. An effect ends when a handler clears its on flag,
 * whether from its scale, its transparency or leaving the view. The white flash, whiteFade, is
 * counted down apart from both passes, but its strength sets how fast the burst and glow shrink.
 */
#include "game/bosses/boss_effects.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/sprites/sprite_alignment.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/effect_roles.h"
#include "game/objects/thrown_blades.h"
#include "platform/toolkit/rects.h"

int8_t whiteFade;

namespace {
constexpr int32_t kBobAccel = 32;   // a ship side's speed change a step, 24.8
constexpr int16_t kSubStep = 8;     // knives move at most this far between wall tests
constexpr int32_t kKnifeFallLimit = 23;
constexpr int8_t kSlowFade = 16;    // the burst shrinks slowly while the flash is brighter
constexpr double kDrag = 0.85;      // particles keep this share of their speed each step
constexpr int32_t kFullFire = 100;  // fire and smoke scale, per cent

SpriteVT& Current() { return BOSSPOW[uint32_t(bossPowNum)]; }

int16_t Chunk(int32_t left) { return int16_t(std::clamp<int32_t>(left, -kSubStep, kSubStep)); }

void MoveShipSide(SpriteVT& side) {
    // The sign of the limit is the direction of the swing. At -128 the speed falls by 32 a step to
    // -128, the limit flips to 128, and the speed then climbs for 8 steps before it flips again. A
    // limit of 0 leaves the speed unchanged.
    int32_t& limit = effect::SwingLimit(side);
    if (limit < 0) {
        side.speedV -= kBobAccel;
        if (side.speedV <= limit) limit = -limit;
    } else if (limit > 0) {
        side.speedV += kBobAccel;
        if (side.speedV >= limit) limit = -limit;
    }
    side.posV += side.speedV;
    // Positions are kept in 256ths of a pixel, so the slow bob adds up between whole pixels.
    CentreWithParts(side, int16_t(side.posH >> 8), int16_t(side.posV >> 8));
    CalculateMoveDelta(side);
    if (RandomOf(20) == 0) PlayLevelSound_RU3(&logSND, FreeChanRU3(), &side.base.rect, 256, 48);
}

void ShrinkBurst(SpriteVT& burst) {
    // A scale of 30000 lasts 10 steps at the faster rate and would last 30 at the slower one.
    burst.scale -= whiteFade > kSlowFade ? 1000 : 3000;
    // Switched off before fitting, so a scale of 0 or less is not used to size the rectangle.
    if (burst.scale <= 0)
        burst.base.on = 0;
    else
        FitScaledCentred(burst);
}

bool Solid(int16_t h, int16_t v) {
    const uint8_t wall = WallPixel(&mainLEVEL, h, v);
    // Wall values are 138 and 252 to 255; the rest count as open.
    return wall == 138 || wall > 251;
}

// The knife's point and the end of its handle, one pixel in from its edges
// on the side it flies to.
bool TipSolid(const SpriteVT& knife) {
    const Point centre = RectCentre(knife.base.rect);
    const int16_t half = int16_t((knife.base.rect.right - knife.base.rect.left) / 2);
    // The right edge lies just outside the rectangle, hence the pixel taken off when flying right:
    // edges 100 and 120 put the tip at 119, and at 100 when flying left.
    return Solid(int16_t(centre.h + half * knife.facing - (knife.facing == 1)), centre.v);
}

bool TailSolid(const SpriteVT& knife) {
    const Point centre = RectCentre(knife.base.rect);
    const int16_t half = int16_t((knife.base.rect.right - knife.base.rect.left) / 2);
    return Solid(int16_t(centre.h - half * knife.facing + (knife.facing == 1)), centre.v);
}

// Backs the knife out of the wall its tip met, never further than the
// level is wide, and sticks it there.
void Stick(SpriteVT& knife) {
    const int16_t width = int16_t(mainLEVEL.levelRect.right - mainLEVEL.levelRect.left);
    // The step count also ends the loop for a facing of 0, which would not move the knife at all.
    for (int16_t moved = 0; TipSolid(knife) && moved < width; moved++) OffsetSprite_VT(knife, int16_t(-knife.facing), 0);
    StickKnife();
}

void MoveKnife(SpriteVT& knife) {
    if (effect::Bounced(knife)) {
        // The test lets 23 through and then adds 1, so a bounced knife falls at 24 at most.
        if (knife.speedV <= kKnifeFallLimit) knife.speedV++;
        if (knife.speedH != 0) knife.speedH += knife.speedH > 0 ? -1 : 1;
    }
    // A speed of 20 is taken as 8, 8 and 4 with a test after each part, so a thin wall is not
    // jumped over.
    for (int32_t left = int16_t(knife.speedH); left != 0;) {
        const int16_t chunk = Chunk(left);
        OffsetSprite_VT(knife, chunk, 0);
        left -= chunk;
        // It sticks only while entering a wall, with the tip in and the tail still out. A knife
        // with both ends in a wall flies on, and a bounced one passes through walls.
        if (!effect::Bounced(knife) && TipSolid(knife) && !TailSolid(knife)) {
            Stick(knife);
            break;
        }
    }
    for (int32_t left = int16_t(knife.speedV); left != 0;) {
        const int16_t chunk = Chunk(left);
        OffsetSprite_VT(knife, 0, chunk);
        left -= chunk;
    }
    // Done after both moves, so the attached sprite lines up with where the knife ends this step.
    if (knife.attached) AlignSprite(&knife.attached->base, 0, &knife.base, 1);  // master
    SetSpriteReal(&knife, 0);
    if (!RectsOverlap(knife.base.rect, mainLEVEL.viewRect)) knife.base.on = 0;
}

// Fire and smoke drift by their speeds, which fall off, and take their
// frame's size at their scale, turned.
void Drift(SpriteVT& s) {
    s.posH += s.speedH;
    s.posV += s.speedV;
    // The conversion drops the fraction toward zero, so drifting really stops: 256 becomes 217,
    // then 184, and a speed of 1 becomes 0.
    s.speedH = int32_t(s.speedH * kDrag);
    s.speedV = int32_t(s.speedV * kDrag);
    const Frame* frame = s.base.CurrentFrame();
    if (!frame) return;
    // An odd number of quarter turns swaps the frame's sides: a frame 40 wide and 60 high at scale
    // 50 gives 30 by 20.
    const bool turned = s.base.turns & 1;
    const int32_t width = int32_t(turned ? frame->Height() : frame->Width()) * s.scale / kFullFire;
    const int32_t height = int32_t(turned ? frame->Width() : frame->Height()) * s.scale / kFullFire;
    const auto left = int16_t((s.posH >> 8) - width / 2), top = int16_t((s.posV >> 8) - height / 2);
    s.base.rect = Rect{top, left, int16_t(top + height), int16_t(left + width)};
    CalculateMoveDelta(s);
}

void FadeStuckKnife(SpriteVT& knife) {
    if (--knife.color.alpha <= 0) knife.base.on = 0;
}

void AnimateSmoke(SpriteVT& smoke) {
    if (--smoke.color.alpha <= 0 || --smoke.scale <= 0) {
        smoke.base.on = 0;
        return;
    }
    // Each new frame holds the smoke for two passes, so until step 7 it fades and shrinks only on
    // every third pass, and afterwards on every pass.
    if (smoke.base.step <= 6) {
        smoke.base.step++;
        smoke.base.actionCount = 2;  // stepTime
    }
}

void AnimateFire(SpriteVT& fire) {
    // Lingering fire loses transparency and size independently, and whichever runs out first ends
    // it.
    if (effect::Lingering(fire) == 1) {
        fire.scale -= 1;
        fire.color.alpha = int8_t(fire.color.alpha - 2);
        if (fire.scale <= 0 || fire.color.alpha <= 0) fire.base.on = 0;
        return;
    }
    fire.scale -= 6;
    // Here alpha follows the scale: from 100 the first pass gives scale 94 and alpha 30, and the
    // seventeenth switches the fire off.
    if (fire.scale <= 0)
        fire.base.on = 0;
    else
        fire.color.alpha = int8_t(fire.scale * 32 / kFullFire);
}
}  // namespace

void FadeDefeatFlash() {
    if (whiteFade > 0) whiteFade--;
}

void MoveBossEffects() {
    // The loop goes on from bossPowNum itself, so a handler must leave the cursor on its own slot.
    for (bossPowNum = int8_t(FirstOn(BOSSPOW)); bossPowNum >= 0; bossPowNum = NextOn(BOSSPOW, bossPowNum)) {
        SpriteVT& s = Current();
        switch (s.base.action) {
        case action::shipside: MoveShipSide(s); break;
        case action::bkexplode:
        case action::bkglow: ShrinkBurst(s); break;
        case action::bkknife: MoveKnife(s); break;
        case action::smokecloud:
        case action::dragfire:
        case action::smallfire: Drift(s); break;
        default: break;  // the armour pieces move with the armour chase
        }
    }
}

void AnimateBossEffects() {
    for (bossPowNum = int8_t(FirstOn(BOSSPOW)); bossPowNum >= 0; bossPowNum = NextOn(BOSSPOW, bossPowNum)) {
        SpriteVT& s = Current();
        // A count of n skips n passes, and the handler runs on the one after them.
        if (s.base.actionCount > 0) {  // stepTime
            s.base.actionCount--;
            continue;
        }
        switch (s.base.action) {
        case action::bkknife: AnimateKnife(); break;
        // The moving pass has no case for this action, so a stuck knife stays where it is and only
        // fades.
        case action::knifestick: FadeStuckKnife(s); break;
        case action::smokecloud: AnimateSmoke(s); break;
        case action::dragfire:
        case action::smallfire: AnimateFire(s); break;
        default: break;
        }
    }
}
