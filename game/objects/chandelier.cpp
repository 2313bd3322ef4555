/*
 * Runs the chandelier held in CHAND from its swing to its wreck. ChandelierShake only sets a
 * timer; MoveChandelier counts it down each step, and the end of the second shake calls
 * ChandelierFall. From then on Fall moves it down until ChandelierCrash replaces it with a wreck,
 * debris and a sword. CHAND can carry other things too, so the entry points that move, shake or
 * drop it first check value1.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/black_knight/behaviour.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/fire_blast.h"
#include "game/hero/screen_shake.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/effect_roles.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/shatter.h"
#include "game/objects/spark.h"
#include "game/objects/swing_alignment.h"
#include "game/objects/weapon_drop.h"

namespace {
constexpr int16_t kHanging = 0, kFalling = 2;
constexpr int32_t kChandelierSwing = 100;  // the hero's swing while he holds the chandelier
constexpr int16_t kFallOffset = 64, kPivotDrop = 128;
constexpr float kFallSpin = -3;
constexpr int8_t kFirstShake = 4, kLastShake = 15, kShakesToFall = 2;

bool IsChandelier() { return CHAND.active && CHAND.value1 == action::chandelier; }

// Corrects by one turn at most, which is enough for small steps: 89 - 90 gives -1 and so 359.
float Wrapped(float a) {
    if (a >= 360) return a - 360;
    if (a < 0) return a + 360;
    return a;
}

// The ceiling mount: the upper half of the chandelier, `width` wide about
// its centre (0: its full width).
Rect Mount(int16_t width) {
    const Rect b = CHAND.GetBounds();
    Rect r{b.top, b.left, CentreV(b), b.right};
    if (width) {
        r.left = int16_t(CentreH(b) - width / 2);
        r.right = int16_t(r.left + width);
    }
    return r;
}

void Dust(Rect r, int8_t stones, int16_t sparks) {
    DoShatter(&r, action::stone, stones, 1, 0, 0);
    DoSparks(sparks, 4, 8, QuickRGBA16(16, 16, 16, 32), CentreH(r), r.top, 0, -1, -1, 1);
}

// The black knight looks up: an alert sign over him.
void AlertKnight() {
    if (!BKNIGHT.base.on) return;
    SpriteVT* sign = TakeEffectSlot(EXTRA, extraNum, action::bkalert);
    if (!sign) return;
    CentreOnFrame(*sign, 320, 320);
    sign->Activate();
    sign->base.sheet = bknightPMAP;
    BKNIGHT.attached = sign;  // master
    // On the second shake the sign's timer matches the length of that shake.
    if (CHAND.flag6 == 1) sign->timer = kLastShake;
}

// The pendulum: swung by the hero, it swings back toward hanging straight
// and dies down, but never quite stops the way it was last pushed.
void Swing(float a) {
    // An angle of 90 hangs straight down. Each step pulls the speed back by a twentieth of the
    // distance from it, then takes off one percent: at 100 degrees and speed 0 the new speed is
    // -0.495. Near zero the speed is held at 0.1 toward the side of the last push, so the pendulum
    // keeps stirring.
    double spin = double(CHAND.angleSpeed) + double(a - 90) * -0.05;
    spin = double(float(spin)) * 0.99;
    auto s = float(spin);
    const auto side = int8_t(CHAND.flag5);  // direction: the side of the last push
    if (s > -0.1f && s < 0 && side == -1) s = -0.1f;
    if (s >= 0 && s < 0.1f && side == 1) s = 0.1f;
    CHAND.angleSpeed = s;
}

void Creak(float a) {
    const float spin = CHAND.angleSpeed;
    // The slow ends of the swing clear the flag, so the creak sounds once as the chandelier comes
    // through 80 to 90 degrees with a rising angle. Its volume follows the speed: 2.5 gives 128,
    // and 5 or more gives the full 256.
    if (spin > -1 && spin < 1) CHAND.flag9 = 0;  // flag: the creak of this swing played
    if (a > 80 && a < 90 && !CHAND.flag9 && spin >= 1) {
        Rect at = CHAND.GetBounds();
        const auto volume = int16_t(std::min(256.0f, std::trunc(spin * 256 / 5)));
        PlayLevelSound_RU3(&creakSND, NextChanRU3(), &at, volume, 60);
        CHAND.flag9 = 1;
    }
}

void Shake() {
    auto timer = int8_t(CHAND.flag7);
    if (!timer) return;
    // Even counts move it right and odd ones left, so the first shake, 4 to 1, ends where it
    // started.
    OffsetFreeSprite(&CHAND, timer % 2 == 0 ? 1 : -1, 0);
    CHAND.flag7 = uint8_t(--timer);
    if (timer) return;
    CHAND.flag6++;  // stage: shakes done
    if (CHAND.flag6 == kShakesToFall) ChandelierFall();
}

// Falls in moves of at most 8 pixels until its body meets a floor; a
// chandelier that falls out of the level is gone.
void Fall() {
    // Each step adds 3 pixels to the speed. A fall of 20 is made as 8, 8 and 4 with a floor test
    // after each, so a floor is not jumped over at high speed. The point tested is floorOffset
    // below the centre of the bounds.
    auto speed = int8_t(int8_t(CHAND.flag3) + 3);  // vSpeed
    CHAND.flag3 = uint8_t(speed);
    const int16_t offset = CHAND.value2;  // floorOffset
    int16_t rest = speed;
    while (rest > 0) {
        const int16_t move = rest > 8 ? 8 : rest;
        rest = int16_t(rest - move);
        OffsetFreeSprite(&CHAND, 0, move);
        const Rect b = CHAND.GetBounds();
        const auto v = int16_t(CentreV(b) + offset);
        if (WallPixel(&mainLEVEL, CentreH(b), v) >= kFloorMask) {
            ChandelierCrash(Rect{int16_t(b.top + offset), b.left, v, b.right});
            return;
        }
        ClipFreeRect(&CHAND.rect, &mainLEVEL.levelRect);
        // Fewer than three corners left after clipping means that nothing of it is inside the
        // level.
        if (CHAND.rect.polygonCount < 3) {
            CHAND.active = 0;
            return;
        }
    }
}

// Takes every live candle in SPEC, wherever it came from, and sets each on the wreck's next
// alignment point, counting from 0.
void PlaceCandles(const SpriteVT& wreck) {
    int16_t k = 0;
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& candle = SPEC[uint32_t(specNum)];
        if (!candle.base.on || candle.base.action != action::candle) continue;
        candle.base.step = 0;
        effect::Angle(candle) = 0;
        AlignSprite(&candle.base, 0, &wreck.base, k++);
    }
}

void ThrowSword(const SpriteVT& wreck) {
    if (!FindFreeSlot(WEAP, weapNum)) return;
    Weapon& sword = WEAP[uint32_t(weapNum)];
    sword.Reset();
    StartAction(sword, action::sword, 16);
    CentreOnFrame(sword, int16_t(CentreH(wreck.base.rect) + 32), int16_t(wreck.base.rect.bottom - 16));
    sword.Activate();
    // The speeds are set after WeaponFall so that they hold whatever it does to them: the sword
    // flies up and to the right.
    WeaponFall(&sword);
    sword.speedH = 8;
    sword.speedV = -8;
    sword.facing = 1;
}
}  // namespace

void MoveChandelier() {
    if (!IsChandelier()) return;
    CHAND.flag1 = uint8_t((CHAND.flag1 + 1) & 3);  // speed: the candle flames' frame
    const float a = Wrapped(CHAND.Angle() + CHAND.angleSpeed);
    if (CHAND.state == kHanging) Swing(a);
    Creak(a);
    CHAND.ChangeAngle(a);
    Shake();
    // Shake may have just started the fall or, through it, changed the state, so both are read
    // afresh here and the first drop comes in the same step.
    if (CHAND.active && CHAND.state == kFalling) Fall();
    // A crash or a fall out of the level ends it, and there is nothing left to turn or to carry
    // the hero.
    if (!CHAND.active) return;
    CHAND.prevRect = CHAND.rect;
    // The picture's own angle is 0 when it hangs at 90. The hero is aligned last, to the rect as
    // it now stands.
    RotateFreeRect(&CHAND.rect, Wrapped(a - 90));
    if (HERO.base.action == action::swing && HERO.heroLong == kChandelierSwing) AlignHeroToSwing(&CHAND);
}

bool ChandelierHangs() { return IsChandelier() && CHAND.state == kHanging; }

void ChandelierShake() {
    if (!IsChandelier()) return;
    const Rect r = Mount(16);
    // The first shake lasts 4 steps and the second 15. A call during a shake restarts the timer,
    // and the stage still rises only once, when it runs out.
    CHAND.flag7 = CHAND.flag6 == 1 ? kLastShake : kFirstShake;  // timer by the shakes done
    Dust(r, 8, 32);
    Rect at = r;
    PlayLevelSound_RU3(&chandelierSND[1], NextChanRU3(), &at, 255, 60);
    AlertKnight();
}

void ChandelierFall() {
    if (!IsChandelier()) return;
    Rect r = Mount(0);
    Dust(r, 8, 16);
    PlayLevelSound_RU3(&crumbleSND, NextChanRU3(), &r, 255, 60);
    PlayLevelSound_RU3(&chandelierSND[0], NextChanRU3(), &r, 255, 60);
    CHAND.value2 = kFallOffset;  // floorOffset
    // It now turns about its body, not its mount.
    CHAND.rect.rotationV += kPivotDrop * 256;
    CHAND.rect.anchor.v = int16_t(CHAND.rect.anchor.v + kPivotDrop);
    // Fall adds the same 64 pixels back through value2 when it looks for the floor and when it
    // passes the crash rect on.
    OffsetFreeRect(&CHAND.rect, 0, -kFallOffset);
    CHAND.state = kFalling;
    // Two more steps of shaking. After the usual two shakes they raise the stage to 3, past
    // kShakesToFall, so the fall is not started again.
    CHAND.flag7 = 2;
    CHAND.flag2 = 0;
    // Swing works only while it hangs, so this spin stays constant: 3 degrees a step, a full turn
    // in 120.
    CHAND.angleSpeed = kFallSpin;
    CHAND.moveDelta = Point{};
    BK_Jump();
}

void ChandelierCrash(Rect r) {
    // The rect is fitted to the floor first, because the wreck stands on its bottom.
    AdjustRectToFloor(&r, 0, kFloorMask);
    PlayLevelSound_RU3(&chandelierSND[2], NextChanRU3(), &r, 255, 60);
    // With no free lift slot there is no wreck, debris, fire or sword, but the chandelier still
    // goes and the screen still shakes.
    if (SpriteVT* wreck = TakeEffectSlot(LIFT, liftNum, action::chandcrash)) {
        StandOnFrame(*wreck, CentreH(r), r.bottom);
        wreck->Activate();
        DoShatter(&wreck->base.rect, action::candle, 6, 0, 0, 1);
        DoShatter(&wreck->base.rect, action::wood, 16, 0, 0, 1);
        FireBlast(wreck, 8, 0, 1, nullptr);
        // Comes after the candle shatter, since it places only the candles that are live by then.
        PlaceCandles(*wreck);
        ThrowSword(*wreck);
    }
    CHAND.active = 0;
    ShakeScreen(0, 1, 0, 2, 7);
}
