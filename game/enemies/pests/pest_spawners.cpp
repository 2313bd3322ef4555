/*
 * Builds new pests in free pool slots: rats, snakes and grubs share one routine, and spiders have
 * their own. The slot is taken first, so a full pool ends the call before a generator is touched.
 * Facing is settled before placement, because the rope offsets depend on it, while flip and speed
 * come after the labyrinth turn, which may reverse it.
 */
#include "game/enemies/pests/pest_spawners.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/enemies/pests/pest_base.h"
#include "game/hero/floor_tests.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/floor_fitting.h"

namespace {
constexpr int16_t kRopeLayer = 4;
constexpr int32_t kRatSpeed = 2, kSnakeSpeed = 6, kRopeSlide = 10;

// The pool's free slot with the highest index, reset; none when full.
SpriteVT* TakePestSlot() {
    return TakeCleanSlot(PEST, pestNum);
}

// "West Labyrinth" and "East Labyrinth": a pest facing a wall within 24
// pixels turns back before its first step, and takes the first rope it
// meets.
void TurnFromLabyrinthWall(SpriteVT& p) {
    if (!IsLevel("East Labyrinth") && !IsLevel("West Labyrinth")) return;
    const int16_t x = CentreH(p.base.rect), y = int16_t(p.base.rect.bottom - 4);
    // The break matters: after a turn, the remaining reaches would probe the other side and could
    // turn the pest back again.
    for (int16_t reach : {8, 16, 24}) {
        if (WallPixel(&mainLEVEL, int16_t(x + reach * p.facing), y) > pest::kPassable) {
            p.facing = int8_t(-p.facing);
            break;
        }
    }
    // Set whether or not a wall was met, replacing any count drawn from the generator.
    pest::RopeChoice(p) = 1;
}

// Starts the pest down the rope at (h, v).
void StartOnRope(SpriteVT& p, int8_t kind, int16_t h, int16_t v) {
    // The centre is set a little behind the rope point: at h 100 facing right a rat goes to 94 and
    // a snake to 98, facing left to 106 and 102.
    if (kind == pest::kRat) {
        StartPestActionAt(p, action::ratfall, 0, int16_t(h - 6 * p.facing), v);
        p.speedV = kRopeSlide;
    } else if (kind == pest::kSnake) {
        StartPestActionAt(p, action::snaketwist, 0, int16_t(h - 2 * p.facing), v);
    } else {
        // A grub cannot climb: it drops from the point.
        StartPestActionAt(p, action::grubfall, 0, h, v);
    }
}

void StartOnFloor(SpriteVT& p, int8_t kind, int16_t h, int16_t v, bool onFloor) {
    if (kind == pest::kGrub && !onFloor) {
        StartPestActionAt(p, action::grubfall, 0, h, v);
    } else {
        // A random first step keeps pests that appear together from moving in unison.
        if (kind == pest::kSnake) {
            StartAction(p, action::snake, int8_t(RandomOf(2)));
        } else if (kind == pest::kGrub) {
            StartAction(p, action::grub, int8_t(RandomOf(4)));
            // A grub that starts on step 3 runs its frames backward, from any other step forward.
            p.animDir = p.base.step == 3 ? -1 : 1;
        } else {
            StartAction(p, action::ratwalk, int8_t(RandomOf(4)));
        }
        StandOnFrame(p, h, v);
    }
    // With onFloor the pest is set down unconditionally; without it, only if CheckFloors finds a
    // floor where it was placed.
    if (onFloor) AdjustSpriteToFloor(&p, 0, 0);
    if (CheckFloors(&p, 0, 0, 1)) AdjustSpriteToFloor(&p, 0, 0);
}
}  // namespace

bool NewRat(int16_t h, int16_t v, int8_t generator, uint8_t onFloor, int8_t kind) {
    SpriteVT* slot = TakePestSlot();
    if (!slot) return false;
    SpriteVT& p = *slot;
    // An index of -1 or beyond the pool counts as no generator: no sound and no live count.
    const Generator* gen = generator >= 0 && uint32_t(generator) < GENER.Size() ? &GENER[uint32_t(generator)] : nullptr;
    if (gen) p.facing = gen->param;  // its direction
    // Zero, either from the reset slot or from the generator's parameter, means that the direction
    // is drawn at random.
    if (p.facing == 0) {
        p.facing = 1;
        if ((RandomOf(2) & 1) == 0) p.facing = -1;
    }
    const auto ropeCount = uint8_t(gen ? gen->genByte2 : 0);
    // A count of 3 gives 1 to 3 ropes; a count of 0 makes no draw and leaves the reset value.
    if (ropeCount != 0) pest::RopeChoice(p) = int8_t(RandomOf(ropeCount) + 1);
    const bool onRope = mainLEVEL.GetMaskPixel8(h, v, kRopeLayer, 0) == pest::kRopeMask;
    if (onRope)
        StartOnRope(p, kind, h, v);
    else
        StartOnFloor(p, kind, h, v, onFloor != 0);
    p.Activate();
    pest::Alive(p) = 1;
    p.realRect = p.base.rect;
    // A pest on a rope is left out, since its placement already used its facing.
    if (!onRope) TurnFromLabyrinthWall(p);
    p.base.flipH = p.facing == -1 ? 1 : 0;
    // A grub gets no speed here.
    p.speedH = kind == pest::kRat ? kRatSpeed * p.facing : kind == pest::kSnake ? kSnakeSpeed * p.facing : 0;
    pest::Kind(p) = kind;
    pest::TimerB(p) = 0;  // rope wait
    // The pest's generator index and the generator's live count are set together, once the pest is
    // sure to exist.
    if (gen) {
        if (kind == pest::kRat) PlayPestSound(p, &ratSND[0]);
        if (kind == pest::kSnake) PlayPestSound(p, &snakeSND);
        p.generator = generator;
        GENER[uint32_t(generator)].live++;
    }
    return true;
}

bool NewSnake(int16_t h, int16_t v, int8_t generator, uint8_t onFloor) {
    return NewRat(h, v, generator, onFloor, pest::kSnake);
}

bool NewGrub(int16_t h, int16_t v, int8_t generator, uint8_t onFloor) {
    return NewRat(h, v, generator, onFloor, pest::kGrub);
}

bool NewSpider(int16_t h, int16_t v) {
    SpriteVT* slot = TakePestSlot();
    if (!slot) return false;
    SpriteVT& p = *slot;
    p.facing = 1;
    if ((RandomOf(2) & 1) == 0) p.facing = -1;
    StartPestActionAt(p, action::spider, 0, h, v);
    // The spider is first centred on the point and then moved to the ceiling, before realRect
    // copies its final place.
    AdjustSpriteToCeiling(&p, 0, 140);
    p.Activate();
    pest::Alive(p) = 1;
    p.realRect = p.base.rect;
    p.base.flipH = p.facing == -1 ? 1 : 0;
    pest::Kind(p) = pest::kSpider;
    pest::TimerB(p) = 0;
    SetSpriteReal(&p, 0);
    return true;
}
