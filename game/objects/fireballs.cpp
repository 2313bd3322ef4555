/*
 * Runs each live object of FIRE through the same three stages: move by its action, choose the next
 * frame, then drop it if it has left the action rectangle. A stage that switches the object off
 * ends its step. Positions are kept in 256ths of a pixel for flight along an angle, while the
 * other motions shift the rectangle by whole pixels. Timer2 and Count mean different things for
 * different actions, so a helper must only see the actions it was written for.
 */
#include "game/objects/fireballs.h"

#include "engine/app/random.h"
#include "engine/blit/blit_pixel_formats.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/colour_math_tables.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/enemies/hero_hazard_reactions.h"
#include "game/levels/lifts.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/effect_roles.h"
#include "game/objects/spark.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int32_t kMovesPerStep = 4;
constexpr int32_t kThirdSplash = 0x5555;
constexpr int16_t kSlice = 8;
constexpr int16_t kAcidFallLimit = 15;
constexpr int16_t kPuddleFadeFrom = 31, kPuddleSparksAbove = 8;

// Wall values below kFloorMask do not count, so a drop falls through them.
bool Solid(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) >= kFloorMask; }

// The link to the master is cleared with the switch, so the free slot keeps no pointer to another
// sprite.
void SwitchOff(SpriteVT& s) {
    s.base.on = 0;
    s.attached = nullptr;  // master
}

// A move along the angle, flightSpeed units, then by the speeds in quarter
// pixels; the rectangle centred there.
void MoveAlongAngle(SpriteVT& s, bool gravity) {
    s.posH += effect::Radius(s) * cos360[effect::Angle(s)];
    s.posV += effect::Radius(s) * sin360[effect::Angle(s)];
    // FallAccel is added to the position, not to speedV, so it acts as a falling speed that
    // MoveRock raises after each step. The sum is cut back to whole 256ths.
    if (gravity) s.posV = int32_t(double(s.posV) + double(effect::FallAccel(s)));
    // A speed of 4 adds 256, which is one pixel a move.
    s.posH += s.speedH * 64;
    s.posV += s.speedV * 64;
    CentreWithParts(s, int16_t(s.posH / 256), int16_t(s.posV / 256));
}

// A wait of 3 skips three steps and the rock flies on the fourth. The action rectangle is still
// tested during the wait, so a rock waiting outside it is switched off.
void MoveRock(SpriteVT& rock) {
    if (effect::Timer2(rock) > 0) {  // the wait before it flies
        effect::Timer2(rock)--;
        return;
    }
    // The bounds are tested after each of the four moves, so a rock that leaves makes no further
    // move in that step.
    for (int32_t move = 0; move < kMovesPerStep && rock.base.on; move++) {
        MoveAlongAngle(rock, true);
        if (!RectsOverlap(rock.base.rect, mainLEVEL.actionRect)) SwitchOff(rock);
    }
    effect::FallAccel(rock) += effect::Option(rock) ? 100.0f : 10.0f;  // heavier
    CalculateMoveDelta(rock);
}

void MoveFireball(SpriteVT& ball) {
    if (effect::Kind(ball) == -1) {  // aimed
        MoveAlongAngle(ball, false);
        if (!RectsOverlap(ball.base.rect, mainLEVEL.viewRect)) SwitchOff(ball);
        CalculateMoveDelta(ball);
    } else {
        OffsetSprite_VT(ball, int16_t(ball.speedH), int16_t(ball.speedV));
        const int16_t heroH = CentreH(HERO.base.rect);
        // The test is one-sided: with the hero at 100 and the ball at 96, the ball is put on 100
        // and stops sideways. As it repeats each step, the ball follows a hero who walks right but
        // not one who walks left.
        if (effect::Kind(ball) == 1 && CentreH(ball.base.rect) < heroH) {
            const Rect& r = ball.base.rect;
            OffsetSprite_VT(ball, int16_t(heroH - CentreH(r)), 0);
            ball.speedH = 0;
        }
    }
    if (ball.base.on && CheckWaterSplash_Self(&ball, 0, kThirdSplash, 0, 0)) ball.attached = nullptr;
}

// On a lift the puddle slides onto the lift's top, by at most the lift's
// width; with no place found there it is switched off.
void SettleOnLift(SpriteVT& puddle, const Rect& lift) {
    const int16_t width = int16_t(lift.right - lift.left);
    const auto onLift = [&](int16_t h) { return RectHolds(lift, h, int16_t(puddle.base.rect.bottom - 4)); };
    int16_t n = 0;
    // The left end is brought onto the lift first, then the right end. With a lift from 100 to 164
    // and a puddle from 90 to 122, ten steps right are enough and the second walk does nothing.
    for (; n <= width && !onLift(puddle.base.rect.left); n++) OffsetSprite_VT(puddle, 1, 0);
    for (int16_t m = 0; m <= width && !onLift(int16_t(puddle.base.rect.right - 1)); m++, n++)
        OffsetSprite_VT(puddle, -1, 0);
    // Both ends are tested again because the walk to the left can pull the left end off, as with a
    // puddle wider than the lift.
    if (!onLift(puddle.base.rect.left) || !onLift(int16_t(puddle.base.rect.right - 1))) SwitchOff(puddle);
}

void SettleOnFloor(SpriteVT& puddle) {
    const Rect& r = puddle.base.rect;
    const int16_t limit = int16_t(mainLEVEL.levelRect.right);
    // The count is capped by the level's right edge, so a place without floor cannot hold the
    // loop. Unlike on a lift, the puddle stays wherever the walks end.
    for (int16_t n = 0; n < limit && !Solid(r.left, int16_t(r.bottom - 6)); n++) OffsetSprite_VT(puddle, 1, 0);
    for (int16_t n = 0; n < limit && !Solid(int16_t(r.right - 1), int16_t(r.bottom - 6)); n++)
        OffsetSprite_VT(puddle, -1, 0);
}

void MoveAcidDrop(SpriteVT& drop) {
    if (drop.speedV <= kAcidFallLimit) drop.speedV++;
    // The fall is cut into slices of at most 8 pixels with a test after each, so a fast drop
    // cannot skip a thin floor: a speed of 10 is tested after 8 and again after 2.
    for (int32_t left = drop.speedV; left > 0;) {
        const int16_t part = int16_t(left < kSlice ? left : kSlice);
        OffsetSprite_VT(drop, 0, part);
        left -= part;
        const Rect& r = drop.base.rect;
        if (Solid(CentreH(r), r.bottom)) {
            // The slice may have ended inside the floor, so the drop is raised until the row below
            // it is free before it becomes a puddle.
            for (int16_t n = 0; n < mainLEVEL.levelRect.bottom && Solid(CentreH(r), r.bottom); n++)
                OffsetSprite_VT(drop, 0, -1);
            AcidPuddle(&drop);
            return SettleOnFloor(drop);
        }
        if (CheckLifts(int16_t(CentreH(r) - 8), r.bottom)) {
            // The lift's rectangle is copied before the drop is changed, so the puddle settles on
            // the lift that was found. Floor is tested first and wins over a lift.
            const Rect lift = LIFT[uint32_t(liftNum)].base.rect;
            AcidPuddle(&drop);
            return SettleOnLift(drop, lift);
        }
    }
}

void SparkFromPuddle(SpriteVT& puddle) {
    // The draw comes before the life test, so every puddle uses one random number a step, even
    // when it is too old to spark.
    if (RandomOf(3) != 0 || effect::Count(puddle) <= kPuddleSparksAbove) return;
    const Point c = RectCentre(puddle.base.rect);
    DoSparks(1, 1, 5, *QuickRGBA16(8, 31, 0, 32), int16_t(c.h + (int32_t(RandomOf(32)) - 16)), int16_t(c.v - 9), 0,
             -1, -1, 1);
}

void NextFrame(SpriteVT& s) { s.base.step = int8_t(s.base.step < 3 ? s.base.step + 1 : 0); }

// Fireballs, eye fire and puddles take a frame every second step.
void PacedFrames(SpriteVT& s) {
    if (effect::Timer2(s) > 0) {
        effect::Timer2(s)--;
        return;
    }
    NextFrame(s);
    if (s.base.action == action::fireball) effect::Toggle(s) = !effect::Toggle(s);
    effect::Timer2(s) = 1;
}

// A puddle's life runs out a step at a time, fading over its last 31 steps.
void AgePuddle(SpriteVT& puddle) {
    RefitStanding(puddle);
    // A life of 32 drops to 31 and sets alpha 31; a life of 1 drops to 0 and ends in the same
    // call. A negative life neither ages nor ends.
    int16_t& life = effect::Count(puddle);
    if (life > 0) {
        life--;
        if (life <= kPuddleFadeFrom) puddle.color.alpha = int8_t(life);
    }
    if (life == 0) SwitchOff(puddle);
}

void MoveFireObject(SpriteVT& s) {
    switch (s.base.action) {
        case action::stoneball:
            OffsetSprite_VT(s, int16_t(s.speedH), int16_t(s.speedV));
            s.speedV++;
            break;
        case action::rock: MoveRock(s); break;
        case action::fireball:
        case action::eyefire: MoveFireball(s); break;
        case action::aciddrop: MoveAcidDrop(s); break;
        case action::acidpuddle: SparkFromPuddle(s); break;
        default: break;
    }
    if (!s.base.on) return;
    // The action is read again because the move may have changed it, as when a drop lands and
    // becomes a puddle.
    switch (s.base.action) {
        case action::fireball:
        case action::eyefire: PacedFrames(s); break;
        case action::acidpuddle:
            PacedFrames(s);
            AgePuddle(s);
            break;
        case action::rock:
        case action::splash: break;
        default: NextFrame(s); break;
    }
    if (s.base.on && !RectsOverlap(s.base.rect, mainLEVEL.actionRect)) SwitchOff(s);
}
}  // namespace

void MoveFireballs() {
    // The loop runs on the shared cursor, so code called from here must leave fireNum alone or
    // slots would be skipped or repeated. It ends at -1.
    for (fireNum = int8_t(FIRE.Size() - 1); fireNum >= 0; fireNum--) {
        SpriteVT& s = FIRE[uint32_t(fireNum)];
        if (s.base.on) MoveFireObject(s);
    }
}
