/*
 * Runs the eyes of the EYE pool: wall eyes that look about, slide and shoot, a boss eye that bobs
 * and fires fans, and a medusa that spits snakes. Movement and animation depend on each other:
 * MoveEyes sets gaze targets and speeds, while AnimateEye blinks and turns the gaze one notch at a
 * time, and a wall eye acts again once its gaze has reached the targets. Shots go into the FIRE
 * and PEST pools through the shared cursors fireNum and pestNum. DisableEyes and EnableEyes work
 * as a pair through a special value in Delay.
 */
#include "game/enemies/wall_eyes.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/blit/blit_pixel_formats.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/math/math_utils.h"
#include "engine/math/momentum.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/colour_math_tables.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/enemies/stoning.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/bomb_blast.h"
#include "game/objects/effect_roles.h"
#include "game/objects/spark.h"

namespace {
enum : int8_t { kBurningEye = 0, kSlimeEye = 1, kBossEye = 2, kMedusa = 3 };
enum : int8_t { kLooking = 0, kClosed = 1, kWideOpen = 2 };
// The order matters: Toward steps through these values, so a gaze going from kUp to kDown passes
// kLevel.
enum : int8_t { kUp = 0, kLevel = 1, kDown = 2 };
// Held in Delay. MoveEye counts down positive values only, so a disabled eye does not wake by
// itself.
constexpr int16_t kDisabled = -1;
constexpr int16_t kFireballCooldown = 45;
constexpr int16_t kAcidCooldown[4] = {60, 30, 22, 15};  // by skill
constexpr int16_t kFanInterval = 49, kWideOpenSteps = 12, kBobFlip = 40;
constexpr int16_t kBossDrift = 96;
constexpr int16_t kBossFallStep = 4, kBossFallFastest = 24;
constexpr int16_t kShotBelow = 8;  // shots start this far below the eye's centre
constexpr int16_t kSlice = 8;
constexpr uint8_t kSolid = 139;
constexpr uint8_t kWater = 6, kSwampWater = 40;
constexpr int8_t kAimed = -1;  // the fire movers fly it along its angle
constexpr uint16_t kBurningShot = 0x7D20, kBossShot = 0x7DB9, kSnakeColour = 0x3205;
constexpr int8_t kSnake = 4;  // the pest kind of the medusa's snakes

bool IsEyeAction(int16_t a) { return a == action::burneye || a == action::medusa; }
bool Moving(const SpriteVT& e) { return e.speedH != 0 || e.speedV != 0; }
// Clamped because the result indexes kAcidCooldown and scales the medusa's odds.
int8_t Skill() { return std::clamp<int8_t>(heroFILE.SkillLevel(), 0, 3); }
// One step toward the goal, none when there: from 0 to 2 gives 1, from 2 to 2 gives 2.
int8_t Toward(int8_t from, int8_t to) { return int8_t(from + (to > from) - (to < from)); }

// The projectile's start: reset, its frame (a draw of 4), centred below the
// eye's centre.
void StartShot(SpriteVT& shot, int16_t action, const SpriteVT& eye) {
    shot.Reset();
    StartAction(shot, action, int8_t(RandomOf(4)));
    CentreOnFrame(shot, CentreH(eye.base.rect), int16_t(CentreV(eye.base.rect) + kShotBelow));
}

// Call it after the ball is centred, since the fine position is taken from the rectangle. It
// counts in 1/256 pixel: a centre at 100 becomes 25600.
void AimAlong(SpriteVT& ball, int16_t angle, int8_t speed) {
    effect::Angle(ball) = angle;
    effect::Radius(ball) = speed;
    effect::Kind(ball) = kAimed;
    ball.posH = int32_t(CentreH(ball.base.rect)) * 256;
    ball.posV = int32_t(CentreV(ball.base.rect)) * 256;
}

// Tests a single mask pixel, at the middle of the bottom edge, so the shot must already be
// centred.
bool StartsInWall(const SpriteVT& s) { return WallPixel(&mainLEVEL, CentreH(s.base.rect), s.base.rect.bottom) > kSolid; }

// A single fireball that flies the way the eye has travelled.
void FireFireball(SpriteVT& eye) {
    // Leaving here sets no cooldown, so the eye may try again on a later step.
    if (!FindFreeSlot(FIRE, fireNum)) return;
    SpriteVT& ball = FIRE[uint32_t(fireNum)];
    ball.Reset();
    enemy::Interval(eye) = kFireballCooldown;
    enemy::LookState(eye) = kClosed;
    StartAction(ball, action::fireball, int8_t(RandomOf(4)));
    CentreOnFrame(ball, CentreH(eye.base.rect), int16_t(CentreV(eye.base.rect) + kShotBelow));
    // The heading runs from the centre of oldRect to the present centre. The double remainder
    // brings it into 0 to 359: -30 becomes 330.
    const Point from = RectCentre(eye.oldRect), to = RectCentre(eye.base.rect);
    const int16_t angle = int16_t(((AngleFromCoords_Slow(from.h, from.v, to.h, to.v) % 360) + 360) % 360);
    AimAlong(ball, angle, 6);
    ball.color16 = kBurningShot;
    ball.color.red = 48, ball.color.green = 24, ball.color.blue = 24;
    PlayLevelSound_RU3(&fballSND, NextChanRU3(), &eye.base.rect, 255, 60);
    ball.SpriteBaseVT::Activate();
    effect::Timer2(ball) = 1;
}

void SpitSnake(SpriteVT& medusa) {
    if (!FindFreeSlot(PEST, pestNum)) return;
    SpriteVT& snake = PEST[uint32_t(pestNum)];
    StartShot(snake, action::stoneball, medusa);
    pest::Kind(snake) = kSnake;
    // Starts 2 to 5 to the left and 2 to 7 upward; half the draws then flip it to the right.
    snake.speedH = -(2 + int32_t(RandomOf(4)));
    snake.speedV = -(2 + int32_t(RandomOf(6)));
    if ((RandomOf(2) & 1) == 0) snake.speedH = -snake.speedH;
    snake.color16 = kSnakeColour;
    pest::Engaged(snake) = 0;
    snake.lookup = medusaTABLE;
    pest::Alive(snake) = 1;
    // Left before the sound and Activate, so a snake that would start inside a wall does not enter
    // play.
    if (StartsInWall(snake)) return;
    medusa.SetDrawRect();
    PlaySound_RU3(&snakeSND, NextChanRU3(), &medusa.base.drawRect, 255, 60, 0);
    snake.SpriteBaseVT::Activate();
    pest::TimerB(snake) = 1;
}

// The boss and the medusa get nothing here; they shoot through FireFan and SpitSnake.
void Shoot(SpriteVT& eye) {
    if (enemy::Kind(eye) == kBurningEye)
        FireFireball(eye);
    else if (enemy::Kind(eye) == kSlimeEye)
        AcidDrop(&eye);
}

void LockOn(SpriteVT& eye) {
    AimEyeAtHero(eye);
    // The horizontal target, -2 to 2, serves directly as the speed. The movement waits until
    // TurnGaze has brought the gaze round, because MoveEye checks that before calling
    // ActAsWallEye.
    eye.speedH = enemy::TargetH(eye);
    if (enemy::Kind(eye) != kSlimeEye)
        eye.speedV = enemy::TargetV(eye) == kUp ? -2 : enemy::TargetV(eye) == kDown ? 2 : 0;
    enemy::Delay(eye) = 0;
}

void Wander(SpriteVT& eye) {
    const int8_t oldH = enemy::TargetH(eye), oldV = enemy::TargetV(eye);
    // Redrawn until it differs from the old value, as is the row below, so both targets change and
    // the eye has to turn before it acts again. The speeds stay zero: it only looks around.
    do enemy::TargetH(eye) = int8_t(int32_t(RandomOf(5)) - 2);
    while (enemy::TargetH(eye) == oldH);
    do enemy::TargetV(eye) = int8_t(RandomOf(3));
    while (enemy::TargetV(eye) == oldV);
    enemy::SubState(eye) = int8_t(RandomOf(2));  // the gaze order
}

void ActAsWallEye(SpriteVT& eye) {
    const uint32_t odds = enemy::Kind(eye) == kSlimeEye ? 10 : 20;
    if (Moving(eye)) {
        OffsetSprite_VT(eye, int16_t(eye.speedH), int16_t(eye.speedV));
        // The draw comes after the cheaper tests and before the cooldown test, so an eye that is
        // closed or delayed uses no random number here.
        if (enemy::Delay(eye) == 0 && enemy::LookState(eye) == kLooking && RandomOf(odds) == 0 &&
            enemy::Interval(eye) == 0)
            Shoot(eye);
        const int8_t oldH = enemy::TargetH(eye), oldV = enemy::TargetV(eye);
        AimEyeAtHero(eye);
        // The hero has moved into another bracket, so the eye stops. It must turn to the new
        // targets before it can lock on again.
        if (enemy::TargetH(eye) != oldH || enemy::TargetV(eye) != oldV) eye.speedH = eye.speedV = 0;
        return;
    }
    if (!enemy::Alive(eye)) return;
    // A slime eye can drip while standing still too, with the same one in ten odds.
    if (enemy::Kind(eye) == kSlimeEye && RandomOf(odds) == 0 && enemy::Interval(eye) == 0) AcidDrop(&eye);
    // A slime eye locks on each time it gets here; the others do so one time in four.
    if (RandomOf(4) == 0 || enemy::Kind(eye) == kSlimeEye)
        LockOn(eye);
    else
        Wander(eye);
}

// A fan of 4 or 5 fireballs, every other fan 5, mirrored when the eye faces
// right; each ball starts 16 pixels out along its angle.
void FireFan(SpriteVT& eye) {
    eye.SetDrawRect();
    PlaySound_RU3(&fballSND, NextChanRU3(), &eye.base.drawRect, 255, 60, 0);
    enemy::LookState(eye) = kWideOpen;
    enemy::Countdown(eye) = kWideOpenSteps;
    enemy::Engaged(eye) = !enemy::Engaged(eye);  // the fan toggle
    const int16_t balls = int16_t(4 + enemy::Engaged(eye));
    for (int16_t i = 0; i < balls; i++) {
        // A ball without a slot is left out, but the sound and the wide-open look have already
        // happened.
        if (!FindFreeSlot(FIRE, fireNum)) continue;
        SpriteVT& ball = FIRE[uint32_t(fireNum)];
        StartShot(ball, action::fireball, eye);
        // Four balls go at 126, 162, 198 and 234, five at 90, 135, 180, 225 and 270: both sets are
        // centred on 180. Facing right adds a half turn, and the remainder keeps the table index
        // below 360, as 234 becomes 54.
        int16_t angle = balls == 4 ? int16_t(126 + 36 * i) : int16_t(90 + 45 * i);
        if (eye.facing == 1) angle = int16_t((angle + 180) % 360);
        AimAlong(ball, angle, 8);
        ball.lookup = bossEyeTABLE[0];
        ball.color16 = kBossShot;
        ball.SpriteBaseVT::Activate();
        // The offset is added to the fine position, and the sprite is then centred again so that
        // its rectangle agrees with it.
        ball.posH += cos360[angle] * 16;
        ball.posV += sin360[angle] * 16;
        CentreOnFrame(ball, int16_t(ball.posH / 256), int16_t(ball.posV / 256));
    }
}

void ActAsBossEye(SpriteVT& eye) {
    // The bob turns over every 41 steps: one that flips it and 40 that count down.
    if (enemy::Counter(eye) == 0) {
        enemy::SpeedTargetV(eye) = -enemy::SpeedTargetV(eye);
        enemy::Counter(eye) = kBobFlip;
    } else {
        enemy::Counter(eye)--;
    }
    const int32_t bob = enemy::SpeedTargetV(eye);
    // The speed changes by 1 a step toward the bob speed, so the turn is gradual.
    eye.speedV += (bob > eye.speedV) - (bob < eye.speedV);
    const Rect& view = mainLEVEL.viewRect;
    const int16_t home = CentreH(enemy::Other(eye));
    // The boss keeps 96 pixels inside the view's edge but does not pass its home. Facing left with
    // home at 500, a view edge at 640 gives 544, while one at 560 would give 464 and is held at
    // 500.
    const int16_t target = eye.facing == -1 ? std::max<int16_t>(int16_t(view.right - kBossDrift), home)
                                            : std::min<int16_t>(int16_t(view.left + kBossDrift), home);
    eye.posH = target;
    // MomentumCoord updates speed and state through pointers of other types than the fields, so
    // copies go in and are written back.
    auto speed = int16_t(eye.speedH);
    auto state = uint8_t(enemy::EaseState(eye));
    MomentumCoord(CentreH(eye.base.rect), target, &speed, &state, &enemy::EaseCount(eye), 4);
    enemy::EaseState(eye) = int8_t(state);
    eye.speedH = speed;
    OffsetSprite_VT(eye, int16_t(eye.speedH), int16_t(eye.speedV));
    if (enemy::Delay(eye) != 0 || !enemy::Alive(eye)) return;
    // The interval restarts even when the eye is out of view and the fan is skipped. MoveEye
    // counts it down, so the next chance comes 49 steps later.
    enemy::Delay(eye) = kFanInterval;
    if (RectsOverlap(eye.base.rect, mainLEVEL.viewRect)) FireFan(eye);
}

// Water, a floor or a tree under the middle of the eye's bottom edge.
bool FallStops(const SpriteVT& eye) {
    const int16_t h = CentreH(eye.base.rect), v = eye.base.rect.bottom;
    const uint8_t wall = WallPixel(&mainLEVEL, h, v);
    return wall == kWater || wall == kSwampWater || wall > kSolid || TreesPixel(h, v);
}

void Explode(SpriteVT& eye) {
    // Taken out of play before the slot search, so the eye vanishes even when no bomb can be made.
    eye.base.on = 0;
    if (!FindFreeSlot(BOMB, bombNum)) return;
    SpriteVT& bomb = BOMB[uint32_t(bombNum)];
    bomb.Reset();
    bomb.base.rect = eye.base.rect;
    // The blast starts from the lowest 16 pixels of the eye: a bottom at 200 gives a top at 184.
    bomb.base.rect.top = int16_t(bomb.base.rect.bottom - 16);
    bomb.SpriteBaseVT::Activate();
    bomb.SetDrawRect();
    bomb.count0 = int32_t(NextChanRU3());  // soundChannel
    ExplodeBomb(&bomb, 4, eye.lookup);
}

// Beaten: it falls faster and faster until water, a floor or a tree stops
// it, rises out of them and explodes.
void FallBossEye(SpriteVT& eye) {
    // The bob may have left an upward speed: -3 becomes 1, then 5, up to 24. While the sum is zero
    // or less the loop is skipped and the eye hangs for that step.
    eye.speedV = std::min<int32_t>(eye.speedV + kBossFallStep, kBossFallFastest);
    for (int32_t left = eye.speedV; left > 0;) {
        const auto part = int16_t(std::min<int32_t>(left, kSlice));
        OffsetSprite_VT(eye, 0, part);
        left -= part;
        // Past this test the eye is lifted a pixel at a time until nothing stops it. The level's
        // top bounds the lift, so it ends even inside a solid column.
        if (!FallStops(eye)) continue;
        while (FallStops(eye) && eye.base.rect.bottom > mainLEVEL.levelRect.top) OffsetSprite_VT(eye, 0, -1);
        Explode(eye);
        return;
    }
}

void MoveEye(SpriteVT& eye) {
    // Tested first: a statue no longer looks, shoots or counts its timers.
    if (IsStoned(eye)) {
        MoveEnemy_Stoned(eye, 0x10000);
        return;
    }
    if (!IsEyeAction(eye.base.action)) return;
    if (enemy::Interval(eye) != 0) enemy::Interval(eye)--;  // the shot cooldown
    if (enemy::Kind(eye) == kSlimeEye && RandomOf(3) == 0) {
        // Scattered from 8 pixels left of the centre to 7 right of it.
        const int16_t h = int16_t(CentreH(eye.base.rect) + int32_t(RandomOf(16)) - 8);
        DoSparks(1, 1, 1, QuickRGBA16(8, 31, 0, 32), h, int16_t(CentreV(eye.base.rect) + 8), 0, -1, -1, 1);
    }
    // When the delay runs out the eye comes alive again, except a boss without health, which must
    // stay beaten so that it keeps falling.
    if (enemy::Delay(eye) > 0 && --enemy::Delay(eye) == 0 &&
        !(enemy::Kind(eye) == kBossEye && eye.health <= 0))
        enemy::Alive(eye) = 1;
    if (enemy::Kind(eye) == kBossEye && !enemy::Alive(eye)) return FallBossEye(eye);
    // One chance in 70 a step at skill 0, rising to one in 40 at skill 3.
    if (enemy::Kind(eye) == kMedusa && enemy::Alive(eye) && RandomOf(70 - 10 * Skill()) == 0) SpitSnake(eye);
    if (enemy::Kind(eye) == kBossEye) return ActAsBossEye(eye);
    if (enemy::GazeH(eye) == enemy::TargetH(eye) && enemy::GazeRow(eye) == enemy::TargetV(eye))
        ActAsWallEye(eye);
}

// The gaze one notch toward its targets; the eye faces the side it looks to.
void TurnGaze(SpriteVT& eye) {
    // SubState chooses which way turns first: 0 the row, otherwise the column. The other waits
    // until the first has reached its target.
    if (enemy::SubState(eye) == 0 || enemy::GazeH(eye) == enemy::TargetH(eye))
        enemy::GazeRow(eye) = Toward(enemy::GazeRow(eye), enemy::TargetV(eye));
    if (enemy::SubState(eye) != 0 || enemy::GazeRow(eye) == enemy::TargetV(eye)) {
        const int8_t way =
            Toward(enemy::GazeH(eye), enemy::TargetH(eye)) - enemy::GazeH(eye);  // -1 left, 1 right, 0 there
        if (way != 0) {
            // The column is the distance from straight ahead, 0 to 2, and facing gives its side.
            // Going from -2 to 1, the column shrinks 2, 1, 0, facing becomes 1, and the column
            // grows to 1. From 0 to the left, the eye flips and takes column 1 in a single notch.
            if (eye.facing == way) {
                enemy::GazeColumn(eye) = std::min<int8_t>(int8_t(enemy::GazeColumn(eye) + 1), 2);
            } else if (enemy::GazeColumn(eye) == 0) {
                enemy::GazeColumn(eye) = 1;
                eye.facing = way;
            } else {
                enemy::GazeColumn(eye)--;
            }
        }
    }
    // Straight ahead has no side, so it is shown unflipped.
    if (enemy::GazeColumn(eye) == 0) eye.facing = 1;
    eye.CalcFlipH();
    enemy::GazeH(eye) = int8_t(eye.facing * enemy::GazeColumn(eye));
}
}  // namespace

void AimEyeAtHero(SpriteVT& eye) {
    const int32_t dx = CentreH(HERO.base.rect) - CentreH(eye.base.rect);
    const int32_t dy = HERO.posV - CentreV(eye.base.rect) - 32;
    // A dx of -100 gives -2, -50 gives -1, within 4 either way gives 0, 50 gives 1 and 100 gives
    // 2.
    int8_t h = dx < -96 ? -2 : dx < -4 ? -1 : dx <= 4 ? 0 : dx <= 96 ? 1 : 2;
    const int8_t v = dy < -8 ? kUp : dy <= 8 ? kLevel : kDown;
    // On the level row a slight sideways look becomes a full one, so the targets there are -2, 0
    // or 2.
    if (v == kLevel && (h == -1 || h == 1)) h = int8_t(h * 2);
    enemy::TargetH(eye) = h;
    enemy::TargetV(eye) = v;
}

void AcidDrop(SpriteVT* eye) {
    if (!FindFreeSlot(FIRE, fireNum)) return;
    SpriteVT& drop = FIRE[uint32_t(fireNum)];
    drop.Reset();
    enemy::Interval(*eye) = kAcidCooldown[Skill()];
    enemy::LookState(*eye) = kClosed;
    StartAction(drop, action::aciddrop, int8_t(RandomOf(4)));
    CentreOnFrame(drop, CentreH(eye->base.rect), int16_t(CentreV(eye->base.rect) + kShotBelow));
    drop.speedV = 2;
    // The cooldown and the closed eye are already set, so a drop blocked by a wall still costs the
    // eye its turn.
    if (StartsInWall(drop)) return;
    PlayLevelSound_RU3(&dripSND, NextChanRU3(), &eye->base.rect, 255, 60);
    drop.SpriteBaseVT::Activate();
    effect::Timer2(drop) = 1;
}

void MoveEyes() {
    for (eyeNum = int8_t(EYE.Size() - 1); eyeNum >= 0; eyeNum--) {
        SpriteVT& eye = EYE[uint32_t(eyeNum)];
        if (eye.base.on) MoveEye(eye);
    }
}

void AnimateEye(SpriteVT& eye) {
    const bool boss = enemy::Kind(eye) == kBossEye;
    // Counted ahead of the frame delay, so it runs on each call rather than every second one.
    if (boss && enemy::Countdown(eye) != 0 && enemy::Alive(eye) && --enemy::Countdown(eye) == 0)
        enemy::LookState(eye) = kLooking;
    if (eye.base.actionCount != 0) {  // frameDelay
        eye.base.actionCount--;
        return;
    }
    if (!IsEyeAction(eye.base.action)) return;
    eye.base.step = int8_t((eye.base.step + 1) & 3);
    // One call is skipped before the next frame, so everything below runs on every second call.
    eye.base.actionCount = 1;
    if (boss) {
        if (enemy::Countdown(eye) != 0) return;
        // The boss shuts its eye shortly before the next fan, and FireFan then throws it wide
        // open.
        if (enemy::Delay(eye) <= 4) {
            enemy::LookState(eye) = kClosed;
            return;
        }
    }
    if (enemy::Alive(eye)) {
        // A still eye blinks one time in five, a moving one one in twenty. Since a blink needs an
        // open eye, a closed one reopens at its next animation step; this also ends the closing
        // after a shot.
        const bool blink = RandomOf(Moving(eye) ? 20 : 5) == 0;
        enemy::LookState(eye) = blink && enemy::LookState(eye) == kLooking ? kClosed : kLooking;
    }
    // A closed eye does not turn, which holds a disabled eye's gaze in place.
    if (boss || enemy::LookState(eye) != kLooking) return;
    TurnGaze(eye);
}

void DisableEyes() {
    for (eyeNum = int8_t(EYE.Size() - 1); eyeNum >= 0; eyeNum--) {
        SpriteVT& eye = EYE[uint32_t(eyeNum)];
        if (!eye.base.on || !IsEyeAction(eye.base.action)) continue;
        eye.speedH = eye.speedV = 0;
        // Gaze and targets are made equal, here and in the row, so no half-finished turn is left
        // over when the eye is enabled.
        enemy::GazeH(eye) = enemy::TargetH(eye) = enemy::GazeColumn(eye) = 0;
        enemy::GazeRow(eye) = enemy::TargetV(eye) = kLevel;
        eye.facing = 1;
        eye.base.flipH = 0;
        enemy::LookState(eye) = kClosed;
        // Overwrites any delay still running, so EnableEyes wakes such an eye at once.
        enemy::Delay(eye) = kDisabled;
        enemy::Alive(eye) = 0;
    }
}

void EnableEyes() {
    for (eyeNum = int8_t(EYE.Size() - 1); eyeNum >= 0; eyeNum--) {
        SpriteVT& eye = EYE[uint32_t(eyeNum)];
        // Eyes that DisableEyes did not mark are passed over and keep their own delay.
        if (!eye.base.on || enemy::Delay(eye) != kDisabled || !IsEyeAction(eye.base.action)) continue;
        enemy::Delay(eye) = 0;
        // LookState is still closed; the eye opens at its next animation step, now that it is
        // alive.
        enemy::Alive(eye) = 1;
    }
}
