/*
 * Both passes walk the pool from the highest slot down and pick each pest's routines from a table
 * indexed by its kind. The global pestNum is itself the loop variable, because the movers take no
 * argument and find their pest through it. A routine that shifts pestNum during a pass, as taking
 * a new slot does, must put it back or the walk goes astray. Stone, and in the animation pass
 * certain actions, take precedence over the kind.
 */
#include "game/enemies/pests/pest_driver.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/pests/grubs.h"
#include "game/enemies/pests/pest_base.h"
#include "game/enemies/pests/bats.h"
#include "game/enemies/pests/books.h"
#include "game/enemies/pests/bottles.h"
#include "game/enemies/pests/mosquitoes_and_birds.h"
#include "game/enemies/pests/plant_pods.h"
#include "game/enemies/pests/rats.h"
#include "game/enemies/pests/snakes.h"
#include "game/enemies/pests/spiders.h"
#include "game/enemies/pests/vultures.h"
#include "game/enemies/stoning.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/splash.h"

namespace {
constexpr int32_t kStoneSplashScale = 0x5555, kVultureSplashScale = 0x8000;
// Compared before the step advances, so step 3 still moves on to 4 and the pest goes on the tick
// that finds it at 4.
constexpr int8_t kLastDeathStep = 3;

// The null test keeps a pest without a table from matching a table pointer that is itself null.
bool Burning(const SpriteVT& p) { return p.lookup && p.lookup == fireTABLE; }

// Fills the table for kinds with no animation of their own, since AnimatePests calls the animate
// entry without a null test.
void AnimateNothing(SpriteVT&) {}

// The snake's tongue flicks out now and then, its back kept in place.
void FlickTongue(SpriteVT& snake) {
    // Step 0 alternates with step 1, and now and then step 2 with the sound takes the place of
    // step 1; both lead back to 0.
    if (snake.base.step == 0) {
        if (RandomOf(20) == 0) {
            PlayPestSound(snake, &snakeSND);
            snake.base.step = 2;
        } else {
            snake.base.step = 1;
        }
    } else {
        snake.base.step = 0;
    }
    PlacePest(snake, PestPlace::kBack);
    snake.base.actionCount = 1;  // each frame shows for two ticks
}

// Bats, rats, spiders and grubs: burning darkens them; a splat plays out.
void AnimateWalker(SpriteVT& p) {
    if (Burning(p)) AnimateSprite_Fire(&p);
    if (p.base.action != action::splat) return;
    if (p.base.step <= kLastDeathStep) {
        p.base.step++;
        PlacePest(p, PestPlace::kRecentred);
    } else {
        EnemyKill(&p);
    }
}

// Mosquitoes, snakes and birds: burning darkens them; a live flyer flaps;
// a killed one plays its death frames.
void AnimateFlyerOrSnake(SpriteVT& p) {
    // The order of tests matters: a crawling snake flicks its tongue before its alive flag is
    // looked at, and a landing one holds its frame. A live snake in another action also holds its
    // frame, as the kind test keeps it from flapping.
    if (Burning(p)) AnimateSprite_Fire(&p);
    if (p.base.action == action::snake) {
        FlickTongue(p);
        return;
    }
    if (p.base.action == action::snakeland) return;
    if (pest::Alive(p)) {
        if (pest::Kind(p) != pest::kSnake) FlapFlyer(p);
        return;
    }
    if (p.base.step <= kLastDeathStep) {
        p.base.step++;
        PlacePest(p, PestPlace::kRecentred);
    } else {
        EnemyOff(&p);
    }
}

// The mover works on the pest under pestNum, while the animator is handed its pest. Only the mover
// may be null.
struct PestKindSteps {
    void (*move)();
    void (*animate)(SpriteVT&);
};

// By kind, 0 to 11.
constexpr PestKindSteps kKindSteps[] = {
    {nullptr, AnimateNothing},             // 0: none
    {MoveBat, AnimateWalker},              // 1: bat
    {MoveRats, AnimateWalker},             // 2: rat
    {MoveFlyer, AnimateFlyerOrSnake},      // 3: mosquito
    {MoveSnakes, AnimateFlyerOrSnake},     // 4: snake
    {MoveVultures, AnimateNothing},        // 5: vulture (animated with the vultures)
    {MoveFlyer, AnimateFlyerOrSnake},      // 6: bird
    {MoveBook, AnimateNothing},            // 7: book
    {MovePlantPod, OpenPlantPod},          // 8: plant pod
    {MoveBottle, AnimateNothing},          // 9: bottle
    {MoveSpider, AnimateWalker},           // 10: spider
    {MoveGrubs, AnimateWalker},            // 11: grub
};
// Counted from the table, whose rows must stay in kind order because the kind is the index.
constexpr int8_t kKindCount = int8_t(sizeof kKindSteps / sizeof kKindSteps[0]);

// Null for a kind outside the table, which both passes check before using it.
const PestKindSteps* StepsOf(const SpriteVT& p) {
    const int8_t kind = pest::Kind(p);
    return kind >= 0 && kind < kKindCount ? &kKindSteps[kind] : nullptr;
}

bool Stoned(const SpriteVT& p) { return p.lookup && p.lookup == stoneTABLE; }

// A white bird keeps a third of the view's scroll, so it seems far off.
void KeepThirdOfScroll(SpriteVT& bird) {
    // A scroll of 9 moves the bird 3 in the level, so it slips only 6 across the view. The
    // division drops remainders, so a scroll of 2 in one step moves it not at all.
    int16_t h, v, oldH, oldV;
    mainLEVEL.GetXY(&h, &v);
    mainLEVEL.GetOldXY(&oldH, &oldV);
    OffsetSprite_VT(bird, int16_t((h - oldH) / 3), int16_t((v - oldV) / 3));
}
}  // namespace

void MovePests() {
    // The index must be signed for the walk to end at -1; an empty pool starts there and does
    // nothing.
    for (pestNum = int8_t(PEST.Size() - 1); pestNum >= 0; pestNum--) {
        SpriteVT& p = CurrentPest();
        if (!p.base.on) continue;
        if (Stoned(p)) {
            MoveEnemy_Stoned(p, pest::Kind(p) == pest::kVulture ? kVultureSplashScale : kStoneSplashScale);
        } else if (const PestKindSteps* steps = StepsOf(p); steps && steps->move) {
            steps->move();
        }
        // This and what follows also run for stoned pests and for one its mover has just switched
        // off; CheckPestBounds tests the on flag again itself.
        if (pest::TurnCooldown(p) != 0) pest::TurnCooldown(p)--;
        if (p.base.action == action::whitebird) KeepThirdOfScroll(p);
        if (pest::Kind(p) != pest::kVulture || pest::Exiting(p)) CheckPestBounds();
    }
}

void AnimatePests() {
    for (pestNum = int8_t(PEST.Size() - 1); pestNum >= 0; pestNum--) {
        SpriteVT& p = CurrentPest();
        if (!p.base.on || Stoned(p)) continue;
        // Done before the frame hold below, so that it toggles on every tick even while the frame
        // is held.
        if (p.lookup && p.lookup == medusaTABLE) pest::StateT(p) = int8_t(pest::StateT(p) ? 0 : 1);
        if (p.base.actionCount != 0) {
            p.base.actionCount--;
            continue;
        }
        // These actions animate alike whatever the pest's kind; the kind's own animator gets the
        // rest.
        switch (p.base.action) {
            case action::bottleslide:
            case action::bottle:
                AnimateBottle(p);
                break;
            case action::splash:
                AnimateSprite_Splash(&p);
                break;
            case action::stoneball:
                // Cycles through steps 0 to 3.
                p.base.step = p.base.step <= 2 ? int8_t(p.base.step + 1) : 0;
                break;
            default:
                if (const PestKindSteps* steps = StepsOf(p)) steps->animate(p);
                break;
        }
    }
}
