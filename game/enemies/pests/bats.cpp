/*
 * Moves the current bat through its life: hanging, flying after the hero, falling dead, lying on
 * the floor and being removed. MoveBat chooses the step by the action, and bathang serves twice: a
 * live bat hangs in it, a dead one falls. TimerB is shared between the phases, as the wait before
 * take-off, the wait between steering turns and the time left lying dead, so TakeOff and the
 * landing in FallDead set it afresh.
 */
#include "game/enemies/pests/bats.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/pests/pest_base.h"
#include "game/hero/floor_tests.h"
#include "game/levels/mask_pixels.h"

namespace {
constexpr int16_t kFlapSoundWait = 15, kSteerWait = 2, kLyingDead = 30;
constexpr int32_t kMaxSteer = 3, kFallStep = 2, kFastestFall = 23;

// Ceilings, floors and water turn a flying bat back vertically.
bool Bounces(uint8_t wall) { return wall > 251 || wall == 6 || wall == 40; }
uint8_t WallAt(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v); }

void TakeOff(SpriteVT& bat) {
    PlayPestSound(bat, &batSND[0]);
    StartPestAction(bat, action::batflap, 0, PestPlace::kRecentred);
    pest::TimerB(bat) = 0;
    pest::TimerG(bat) = kFlapSoundWait;
    bat.animDir = 1;
    pest::Engaged(bat) = 1;
}

void Hang(SpriteVT& bat) {
    if (pest::TimerB(bat) != 0) {
        if (--pest::TimerB(bat) == 0) TakeOff(bat);
        return;
    }
    auto& awake = pest::StateD(bat);
    // A sleeping bat has 1 chance in 100 a step to wake. Once awake, another 1 in 100 sets TimerB
    // to 1, and the next step counts it to 0 and takes off.
    if (RandomOfIn("MovePests", 100) == 0 && awake == 0) awake = 1;
    if (awake != 1) return;
    if (bat.base.step == 0) bat.base.step = 1;
    if (RandomOfIn("MovePests", 30) == 0 && bat.base.step != 0) bat.base.step = 0;  // a twitch
    if (RandomOfIn("MovePests", 100) == 0) pest::TimerB(bat) = 1;
}

void FallDead(SpriteVT& bat) {
    // Tested before adding: the 12 set by HitPest grows to 14, 16 and so on up to 24, where it
    // stays.
    if (bat.speedV <= kFastestFall) bat.speedV += kFallStep;
    if (!MoveSprite_V(&bat, 0, 1)) return;
    StartPestAction(bat, action::batdead, 0, PestPlace::kBottom);
    bat.speedV = bat.speedH = 0;
    pest::TimerB(bat) = kLyingDead;
}

void LieDead(SpriteVT& bat) {
    if (pest::TimerB(bat) == 0) {
        EnemyKill(&bat);
        return;
    }
    pest::TimerB(bat)--;
    // If the floor goes away the bat falls again, and its next landing starts the full 30 steps
    // anew.
    if (!CheckFloors(&bat, 0, 1, 1)) {
        StartPestAction(bat, action::bathang, 0, PestPlace::kRecentred);
        bat.speedH = bat.speedV = 0;
    }
}

// Pushes the bat by one pixel a time while the wall at the probe bounces it.
void PushOut(SpriteVT& bat, bool top) {
    const Rect& r = bat.base.rect;
    // r refers to the bat's own rectangle, so each push also moves the probe; InBounds ends the
    // loop for a bat pushed out of bounds.
    while (Bounces(WallAt(CentreH(r), top ? r.top : r.bottom)) && InBounds(&bat))
        OffsetSprite_VT(bat, 0, int16_t(top ? 1 : -1));
    bat.speedV = -bat.speedV;
}

void BounceOffSides(SpriteVT& bat) {
    const Rect& r = bat.base.rect;
    const int16_t y = CentreV(r);
    const uint8_t left = WallAt(r.left, y), right = WallAt(int16_t(r.right - 1), y);
    // Needs the opposite side clear: in a gap narrower than the bat both sides read as wall, and
    // pushing from one would only drive it into the other.
    if (bat.speedH < 0 && left > 251 && right <= 251) {
        while (WallAt(r.left, y) > 251) OffsetSprite_VT(bat, 1, 0);
        bat.speedH = -bat.speedH;
    }
    if (bat.speedH > 0 && right > 251 && left <= 251) {
        while (WallAt(int16_t(r.right - 1), y) > 251) OffsetSprite_VT(bat, -1, 0);
        bat.speedH = -bat.speedH;
    }
}

// Every third step the speeds turn one pixel toward the hero.
void Steer(SpriteVT& bat) {
    if (pest::TimerB(bat) != 0) {
        pest::TimerB(bat)--;
        return;
    }
    // Steering keeps the speeds within -3 to 3. A bat flying right at 3 past the hero needs six
    // turns, three steps apart, to reach -3.
    const Point me = CentreOf(bat.base.rect), hero = CentreOf(HERO.base.rect);
    if (me.v < hero.v && bat.speedV <= kMaxSteer - 1) bat.speedV++;
    if (me.v > hero.v && bat.speedV > -kMaxSteer) bat.speedV--;
    if (me.h < hero.h && bat.speedH <= kMaxSteer - 1) bat.speedH++;
    if (me.h > hero.h && bat.speedH > -kMaxSteer) bat.speedH--;
    pest::TimerB(bat) = kSteerWait;
}

void Fly(SpriteVT& bat) {
    OffsetSprite_VT(bat, int16_t(bat.speedH), int16_t(bat.speedV));
    const Rect& r = bat.base.rect;
    if (Bounces(WallAt(CentreH(r), r.top))) PushOut(bat, true);
    if (Bounces(WallAt(CentreH(r), r.bottom))) PushOut(bat, false);
    BounceOffSides(bat);
    Steer(bat);
    // With a wait of 15 the flap sound gets one draw in 16 steps, at 1 chance in 4.
    if (pest::TimerG(bat) != 0) {
        pest::TimerG(bat)--;
    } else {
        if (RandomOfIn("MovePests", 4) == 0) PlayPestSound(bat, &batSND[0]);
        pest::TimerG(bat) = kFlapSoundWait;
    }
    bat.base.step = bat.base.step == 0 ? 2 : 0;
    PlacePest(bat, PestPlace::kTop);
}
}  // namespace

void MoveBat() {
    SpriteVT& bat = CurrentPest();
    switch (bat.base.action) {
        case action::bathang:
            if (pest::Alive(bat)) Hang(bat);
            else FallDead(bat);
            break;
        case action::batdead:
            LieDead(bat);
            break;
        case action::batflap:
            Fly(bat);
            break;
        default:
            break;
    }
    bat.realRect = bat.base.rect;
}
