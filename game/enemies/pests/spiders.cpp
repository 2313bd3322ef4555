/*
 * Moves the current pest as a spider, one step per call, with its action as the state. Under the
 * ceiling it runs, brakes to a stop and, only when at rest, may squeak, flee a rock or let go. On
 * its thread it speeds up downward until it lands or reaches the bottom of the view, then climbs
 * until it meets a ceiling and waits before it may drop again. The falling and dead states follow
 * one another and end in EnemyKill. The vertical direction tells the two halves of the thread ride
 * apart.
 */
#include "game/enemies/pests/spiders.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/pests/pest_base.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/floor_fitting.h"

namespace {
constexpr int32_t kRunSpeed = 8, kBrake = 2;
constexpr int16_t kRockFear = 96;    // a rock this near makes a standing spider run
constexpr int16_t kDropReach = 96;   // the drop column reaches this far beside and below the hero
constexpr int16_t kCeilingGap = 12;  // the climb ends at a ceiling this far below the spider's top
constexpr int32_t kFastestDrop = 7, kFastestClimb = -8, kFastestFall = 23;
constexpr int8_t kThreadDown = 1, kThreadUp = -1;

void Squeak(SpriteVT& spider, uint32_t channel) {
    PlayLevelSound_RU3(&spiderSND[2], channel, &spider.base.rect, 255, 60);
}

// Flipping both values keeps the picture in line with facing only if they agreed before; flipH
// must be 0 or 1.
void TurnAround(SpriteVT& spider) {
    spider.facing = int8_t(-spider.facing);
    spider.base.flipH = int16_t(1 - spider.base.flipH);
}

// The direction away from the last rock in flight near the spider; 0 for none.
int8_t FlightFromRocks(const SpriteVT& spider) {
    int8_t flight = 0;
    // The loop runs on the shared cursor rockNum and leaves it at -1. It does not stop at the
    // first hit, so of several near rocks the one with the lowest index decides.
    for (rockNum = int8_t(ROCK.Size() - 1); rockNum >= 0; rockNum--) {
        const SpriteVT& rock = ROCK[uint32_t(rockNum)];
        if (!rock.base.on || rock.base.action == action::splash || rock.base.action == action::splat) continue;
        Rect reach = rock.base.rect;
        reach = Rect{int16_t(reach.top - kRockFear), int16_t(reach.left - kRockFear),
                     int16_t(reach.bottom + kRockFear), int16_t(reach.right + kRockFear)};
        if (RectsOverlap(reach, spider.base.rect))
            flight = CentreH(rock.base.rect) < CentreH(spider.base.rect) ? 1 : -1;
    }
    return flight;
}

// True when the spider lets go of the ceiling.
bool MayDrop(SpriteVT& spider, bool touching) {
    const Rect& hero = HERO.base.rect;
    // Touching the hero overrides the tests below: on each path a touching spider drops.
    if (hero.top <= spider.base.rect.bottom && !touching) return false;
    const int16_t heroX = CentreH(hero);
    // The column runs from the top of the view to 96 pixels below the hero's centre. With the hero
    // centred at 400 it spans 304 to 496.
    const Rect column{mainLEVEL.viewRect.top, int16_t(heroX - kDropReach), int16_t(CentreV(hero) + kDropReach),
                      int16_t(heroX + kDropReach)};
    if (!RectsOverlap(spider.base.rect, column)) return touching;
    return RandomOf(10) == 0 || touching;
}

void StartDrop(SpriteVT& spider) {
    Squeak(spider, NextChanRU3());
    // The anchor is the spider's place before the drop frame is set, and OnThread swings it about
    // this point.
    pest::ThreadAnchorH(spider) = CentreH(spider.base.rect);
    pest::ThreadAnchorV(spider) = spider.base.rect.top;
    StartPestAction(spider, action::spiderdrop, 0, PestPlace::kTop);
    spider.dirV = kThreadDown;
    spider.speedV = 0;
    pest::FloatA(spider) = float(spider.facing);
    pest::SwingSpeed(spider) = pest::FloatA(spider);          
}

// A standing spider: squeaks, runs, or drops. True when it dropped.
bool Stands(SpriteVT& spider) {
    const bool touching = RectsOverlap(HERO.base.rect, spider.base.rect);
    const int8_t flight = FlightFromRocks(spider);
    if (RandomOf(100) == 0) {
        Squeak(spider, FreeChanRU3());
        TurnAround(spider);
    }
    if (RandomOf(100) == 0 || flight != 0) {
        PlayLevelSound_RU3(&spiderSND[0], FreeChanRU3(), &spider.base.rect, 255, 60);
        // A rock overrides the chance turn above; without one the spider runs the way it faces.
        if (flight != 0) spider.facing = flight;
        spider.speedH = kRunSpeed * spider.facing;
        pest::TimerB(spider) = GameSecs(1);  // the run lasts before braking
        spider.base.flipH = spider.facing == -1 ? 1 : 0;
    }
    // While this wait runs the spider can still squeak and run, since both come earlier.
    if (pest::TimerG(spider) != 0) {  // drop wait
        pest::TimerG(spider)--;
        return false;
    }
    if (!MayDrop(spider, touching)) return false;
    StartDrop(spider);
    return true;
}

bool MustTurn(const SpriteVT& spider) {
    const Rect& r = spider.base.rect;
    const auto x = int16_t(CentreH(r) + 12 * spider.facing);
    // A wall 12 pixels ahead, just below the ceiling line, turns the spider.
    if (WallPixel(&mainLEVEL, x, int16_t(r.top + 4)) > pest::kPassable) return true;
    // So does a gap where the ceiling should go on, except at the level's top, where there is no
    // ceiling above to read.
    if (WallPixel(&mainLEVEL, x, int16_t(r.top - 4)) == 0 && r.top - 4 > mainLEVEL.levelRect.top) return true;
    const int16_t y = CentreV(r);
    return BoundsPixel(r.left, y) || BoundsPixel(r.right, y);
}

void UnderCeiling(SpriteVT& spider) {
    if (pest::TimerB(spider) != 0) {
        pest::TimerB(spider)--;
    } else {
        // A run at 8 brakes through 6, 4 and 2 to 0. Run speeds must stay multiples of the brake:
        // a speed of 1 would become -1 and then 1 again in the same step, and never reach rest.
        if (spider.speedH > 0) spider.speedH -= kBrake;
        if (spider.speedH < 0) spider.speedH += kBrake;
    }
    // A spider that has just dropped must skip the rest, which would move it and set it as if it
    // still hung from the ceiling.
    if (spider.speedH == 0 && Stands(spider)) return;
    if (!pest::Exiting(spider) && MustTurn(spider)) {
        TurnAround(spider);
        spider.speedH = -spider.speedH;
    }
    OffsetSprite_VT(spider, int16_t(spider.speedH), int16_t(spider.speedV));
    CheckPestExit(&spider);
    if (spider.speedH != 0) {
        spider.base.step = spider.base.step == 0 ? 1 : 0;
        // Aligning by the top keeps the feet on the ceiling when the frame changes.
        PlacePest(spider, PestPlace::kTop);
    }
}

void OnThread(SpriteVT& spider) {
    OffsetSprite_VT(spider, int16_t(spider.speedH), int16_t(spider.speedV));
    // It swings about the point where it let go, undamped.
    const int16_t x = CentreH(spider.base.rect);
    if (x < pest::ThreadAnchorH(spider)) pest::SwingSpeed(spider) += 0.5f;
    if (x > pest::ThreadAnchorH(spider)) pest::SwingSpeed(spider) -= 0.5f;
    // The cast drops the fraction, so swing speeds of 0.5 and -0.5 both hold the spider still for
    // a step.
    spider.speedH = int32_t(pest::SwingSpeed(spider));
    if (spider.dirV == kThreadDown) {
        // The test comes before the increment, so the drop tops out at 8, as the climb below does
        // at -8.
        if (spider.speedV <= kFastestDrop) spider.speedV++;
        const bool landed = MoveSprite_V(&spider, 0, 1);
        if (landed || spider.base.rect.bottom >= mainLEVEL.viewRect.bottom) {
            spider.lift = nullptr;
            spider.speedV = -1;
            spider.dirV = kThreadUp;
        }
        return;
    }
    if (spider.speedV > kFastestClimb) spider.speedV--;
    const Rect& r = spider.base.rect;
    const auto probe = int16_t(r.top + kCeilingGap);
    // It climbs on while the point 12 pixels below its top is passable and still inside the level.
    if (WallPixel(&mainLEVEL, CentreH(r), probe) <= pest::kPassable && probe > mainLEVEL.levelRect.top) return;
    StartPestAction(spider, action::spider, 0, PestPlace::kTop);
    spider.dirV = 0;
    spider.speedV = spider.speedH = 0;
    pest::TimerG(spider) = GameSecs(2);
    // The top may already be inside the ceiling, so the spider is moved down by the probe's 12
    // pixels before it is fitted.
    OffsetSprite_VT(spider, 0, kCeilingGap);
    AdjustSpriteToCeiling(&spider, 0, 140);
}

void FallsHit(SpriteVT& spider) {
    // From rest the speed grows by 2 up to 24; from an odd speed it can reach 25.
    if (spider.speedV <= kFastestFall) spider.speedV += 2;
    if (!MoveSprite_V(&spider, 0, 1)) return;
    StartPestAction(spider, action::spiderdead, 0, PestPlace::kBottom);
    spider.speedH = spider.speedV = 0;
}

void LiesDead(SpriteVT& spider) {
    // An alpha of 100 takes 100 steps to fade; at 0 the spider is removed in the same step.
    if (spider.color.alpha != 0) spider.color.alpha--;
    if (spider.color.alpha == 0) EnemyKill(&spider);
}
}  // namespace

void MoveSpider() {
    SpriteVT& spider = CurrentPest();
    switch (spider.base.action) {
        case action::spider:
            UnderCeiling(spider);
            break;
        case action::spiderdrop:
            OnThread(spider);
            break;
        case action::spiderfall:
            FallsHit(spider);
            break;
        case action::spiderdead:
            LiesDead(spider);
            break;
        default:
            break;
    }
    SetSpriteReal(&spider, 0);
}
