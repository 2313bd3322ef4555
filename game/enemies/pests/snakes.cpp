/*
 * Moves the current pest as a snake, one step per call, with its action as the state. A crawl
 * leads to a climb or a fall, a climb to twisting down the rope, the rope's end to a fall, and a
 * fall or a flight to a landing, after which the snake crawls again. SnakeFall and PestReverse
 * take no snake and work on the current pest, so the helpers here must be given that same one.
 * What has to last between steps, such as the rope choice and the exit flag, sits in the pest
 * fields.
 */
#include "game/enemies/pests/snakes.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/pests/floor_walk.h"
#include "game/enemies/pests/pest_base.h"
#include "game/herofile/hero_file.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_roles.h"
#include "game/levels/mask_pixels.h"

namespace {
constexpr int32_t kCrawlSpeed = 6;
constexpr int16_t kPassRope = 4;
constexpr int16_t kHeroWatch = 200;  // half the width of the box the snake watches for the hero
constexpr uint8_t kRopeWall = 41;

bool IsMedusaSnake(const SpriteVT& snake) { return snake.lookup && snake.lookup == medusaTABLE; }

// The sideways offset is mirrored by facing: 14 probes 14 pixels to the right for facing 1 and to
// the left for -1.
bool Ahead(SpriteVT& snake, int dh, int dv) {
    return CheckFloors(&snake, int8_t(dh * snake.facing), int8_t(dv), 1);
}

// The hero stands behind the snake on its floor, within 200 pixels.
bool HeroBehind(const SpriteVT& snake) {
    const Rect& r = snake.base.rect;
    const Rect& hero = HERO.base.rect;
    const int16_t x = CentreH(r);
    // A snake centred at 500 watches from 300 to 700, between its own top and bottom only.
    const Rect watch{r.top, int16_t(x - kHeroWatch), r.bottom, int16_t(x + kHeroWatch)};
    // The bottoms must match exactly, so a hero even one pixel higher draws no turn.
    if (!RectsOverlap(hero, watch) || hero.bottom != r.bottom) return false;
    const int16_t heroX = CentreH(hero);
    return (snake.facing == 1 && heroX < x) || (snake.facing == -1 && heroX > x);
}

// True when the snake turned at a wall, a ledge or the level's side. One
// that walks on into a bomb wall's crack instead has not turned.
bool TurnsAtEdges(SpriteVT& snake) {
    const Rect& r = snake.base.rect;
    const auto y = int16_t(r.bottom - 8);
    // A level side counts only when the snake faces it, or it would turn again just after turning
    // away.
    const bool mustTurn = Ahead(snake, 14, -4) || !Ahead(snake, 14, 4) ||
                          (BoundsPixel(r.left, y) && snake.facing == -1) ||
                          (BoundsPixel(r.right, y) && snake.facing == 1);
    if (!mustTurn) return false;
    pest::HideFlag(snake) = CheckBombWalls(&snake) ? 1 : 0;
    if (pest::HideFlag(snake)) return false;
    PestReverse();
    return true;
}

// The grip is searched for 24 pixels below the snake. Both speeds are cleared because the climb
// moves it by fixed offsets instead.
void StartClimbingDown(SpriteVT& snake) {
    const Rect& r = snake.base.rect;
    const int16_t grip = RopeGrip(CentreH(r), int16_t(r.bottom + 24), true);
    StartAction(snake, action::snakeclimb, 0);
    CentreWithParts(snake, int16_t(grip + 2 * snake.facing), int16_t(CentreV(r) + 8));
    snake.speedH = snake.speedV = 0;
}

// A choice of 3 passes two ropes (3 to 2, 2 to 1) and climbs the third; it then stays at 1, so
// later ropes are climbed at once. A choice of 0 gives an even chance at each rope. Passing one
// starts a wait of 4 steps during which Crawl does not call this.
void LookForRopeBelow(SpriteVT& snake) {
    if (!RopeBelow(snake)) return;
    int8_t& ropes = pest::RopeChoice(snake);
    bool climb = ropes == 1;
    if (ropes == 0) {
        climb = (RandomOf(2) & 1) == 0;
    } else if (ropes > 1) {
        ropes--;
    }
    if (climb)
        StartClimbingDown(snake);
    else
        pest::TimerB(snake) = kPassRope;
}

// The order matters: leaving is decided first because it switches off the turn tests, and ropes
// are looked for last, from the new place.
void Crawl(SpriteVT& snake) {
    const Rect& r = snake.base.rect;
    // Where no floor lies 12 pixels ahead, the snake leaves the ledge by an even chance, if there
    // is a drop stamp under it or it is a medusa's snake.
    if ((RandomOf(2) & 1) == 0 && !Ahead(snake, 12, 4) &&
        (StampUnder(int16_t(CentreH(r) - 8 * snake.facing), int16_t(r.bottom + 8)) == pest::kDropStamp ||
         IsMedusaSnake(snake)))
        pest::Exiting(snake) = 1;
    const bool turned = !pest::Exiting(snake) && TurnsAtEdges(snake);
    // Without the turned test the snake could reverse twice in one step and head back into the
    // wall.
    if (heroFILE.SkillLevel() > 0 && !turned && pest::TurnCooldown(snake) == 0 && !pest::Exiting(snake) &&
        RandomOf(20) == 0 && HeroBehind(snake)) {
        PlayPestSound(snake, &snakeSND);
        PestReverse();
    }
    // SnakeFall clears the speeds, so the push off the edge is a direct offset after it. The exit
    // flag is dropped so that edges turn the snake again once it has landed.
    if (!Ahead(snake, 6, 4)) {
        SnakeFall();
        OffsetSprite_VT(snake, int16_t(4 * snake.facing), 2);
        pest::FreeFall(snake) = 1;
        pest::Exiting(snake) = 0;
        return;
    }
    const bool biting =
        RectsOverlap(snake.base.rect, HERO.realRect) && hero::Alive(HERO) && !IsMedusaSnake(snake);
    // A bite holds the snake in place, but the exit test and the rope wait below still run.
    if (!biting) OffsetSprite_VT(snake, int16_t(snake.speedH), int16_t(snake.speedV));
    CheckPestExit(&snake);
    if (pest::TimerB(snake) != 0) {  // rope wait
        pest::TimerB(snake)--;
        return;
    }
    LookForRopeBelow(snake);
}

bool OnRope(int16_t x, int16_t y) {
    const uint8_t wall = WallPixel(&mainLEVEL, x, y);
    return wall == kRopeWall || wall == pest::kRopeStopper;
}

void Twist(SpriteVT& snake) {
    if (RandomOf(20) == 0) PlayPestSound(snake, &snakeSND);
    // The step advances before the offsets are read, so a twist begun at step 0 first uses entry
    // 1: 6 pixels straight down.
    snake.base.step = snake.base.step <= 2 ? int8_t(snake.base.step + 1) : 0;
    PlacePest(snake, PestPlace::kRecentred);
    // One turn of four steps: 18 pixels down, back where it began across.
    static constexpr int16_t kTwistH[4] = {-4, 0, 4, 0}, kTwistV[4] = {0, 6, 2, 10};
    OffsetSprite_VT(snake, int16_t(kTwistH[snake.base.step] * snake.facing), kTwistV[snake.base.step]);
    const Rect& r = snake.base.rect;
    const int16_t x = CentreH(r);
    // Both probes must miss the rope, 4 pixels above and 4 below the snake's bottom, before it
    // counts as ended.
    if (!OnRope(x, int16_t(r.bottom - 4)) && !OnRope(x, int16_t(r.bottom + 4))) {
        // Past the rope's end: it drops from the middle of its cell column.
        const int32_t cell = mainLEVEL.GetPieceNumber(x, int16_t(r.bottom - 4));
        const Rect column = mainLEVEL.GetPieceRect(cell);
        SnakeFall();
        CentreWithParts(snake, CentreH(column), CentreV(snake.base.rect));
        // A twist's last move (up to 10 pixels, the rope looked for 4 pixels
        // past its bottom) can carry it below the top of a ledge its rope
        // ends on.
        if (MetAFloorOnTheLastMove(snake)) StartPestAction(snake, action::snakeland, 0, PestPlace::kBottom);
    }
    // Its wiggle is not smoothed between frames.
    if (snake.base.action == action::snaketwist) snake.moveDelta.h = 0;
}

// A medusa's snake in flight: it lands facing either way.
void Flies(SpriteVT& snake) {
    OffsetSprite_VT(snake, int16_t(snake.speedH), 0);
    // Gravity adds 1 a step: a snake sent up at -3 has a speed of 0 after three steps.
    snake.speedV++;
    if (!MoveSprite_V(&snake, 0, 1)) return;
    StartPestAction(snake, action::snakeland, 0, PestPlace::kBottom);
    snake.speedV = 0;
    snake.facing = (RandomOf(2) & 1) ? -1 : 1;
    snake.base.flipH = snake.facing == -1 ? 1 : 0;
}
}  // namespace

void SnakeFall() {
    SpriteVT& snake = CurrentPest();
    StartPestAction(snake, action::snakefall, 0, PestPlace::kRecentred);
    snake.speedH = snake.speedV = 0;
}

void MoveSnakes() {
    SpriteVT& snake = CurrentPest();
    switch (snake.base.action) {
        case action::snake:
            Crawl(snake);
            break;
        case action::snakeland:
            // Landing lasts one step; the crawl speed is rebuilt from facing because a fall leaves
            // it at 0.
            StartPestAction(snake, action::snake, 0, PestPlace::kBottom);
            snake.speedH = kCrawlSpeed * snake.facing;
            snake.speedV = 0;
            break;
        case action::snakeclimb:
            StartPestAction(snake, action::snaketwist, 0, PestPlace::kRecentred);
            OffsetSprite_VT(snake, int16_t(-4 * snake.facing), 6);
            snake.speedH = snake.speedV = 0;
            break;
        case action::snaketwist:
            Twist(snake);
            break;
        case action::snakefall:
            if (WalkerFalls(snake)) StartPestAction(snake, action::snakeland, 0, PestPlace::kBottom);
            break;
        case action::stoneball:
            Flies(snake);
            break;
        default:
            break;
    }
    snake.realRect = snake.base.rect;
    CheckPestBounds();
}
