/*
 * Creates mutants in the MUTANT pool and carries them through falling, landing, dying on landing
 * and reaching an exit. NewMutant takes a free slot, sets it up as a walker, slider, faller or
 * parachutist, and then links it to its generator. The falling and landing functions take no
 * argument but work on the slot that mutantNum names, so callers must set that cursor first. A
 * dead mutant falls on until MutantFalling finds a floor; a bomb carrier then explodes, and its
 * death settles the generator's count and tests whether the airborne wave is over.
 */
#include "game/enemies/mutants.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/mutant_steps.h"
#include "game/hero/floor_tests.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/bomb_blast.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/splash.h"
#include "game/objects/switch_channels.h"

using namespace mutant;

namespace {
constexpr int16_t kSlideType = 85, kChuteType = 125;  // the others (81) walk
constexpr int16_t kExitStamp = 3601;
constexpr int32_t kFullSpeed = 256, kSpeedStep = 8;
constexpr int16_t kSlice = 8;

bool Fail() {
    mutantNum = -1;
    return false;
}

// A walker or slider: the facing drawn, or set by a generator at a side.
bool StartGroundMutant(SpriteVT& m, int16_t h, int16_t v, int8_t generator, int16_t type, uint8_t onFloor) {
    m.facing = RandomOf(2) & 1 ? -1 : 1;
    if (generator >= 0) {
        // A mutant that comes in from beyond a side must face into the level, whatever was drawn.
        if (h < mainLEVEL.levelRect.left) m.facing = 1;
        if (h > mainLEVEL.levelRect.right) m.facing = -1;
    }
    m.CalcFlipH();
    if (generator < 0 || onFloor) {
        StartAction(m, action::mutwalk, int8_t(RandomOf(8)));
        CentreOnFrame(m, h, int16_t(v - 8));
        m.speedH = m.facing * 2;
        m.speedV = 0;
        m.CheckInBounds();
        // Outside the level the floor is looked for 32 pixels ahead, toward the level, and the
        // mutant is lowered pixel by pixel to that height, giving up at the bottom of
        // outerActionRect.
        if (!m.inBounds) {
            const Rect& r = m.base.rect;
            while (WallPixel(&mainLEVEL, int16_t(CentreH(r) + m.facing * 32), r.bottom) < kFloorMask) {
                if (r.bottom >= mainLEVEL.outerActionRect.bottom) return false;
                OffsetSprite_VT(m, 0, 1);
            }
        } else if (onFloor && !AdjustSpriteToFloor(&m, 0, 1)) {
            return false;
        }
        return true;
    }
    const bool slider = type == kSlideType;
    StartAction(m, slider ? action::mutslide : action::mutfall, 0);
    CentreOnFrame(m, int16_t(h + m.facing * 8), int16_t(v - 16));
    // A slider starts at 12 across and 12 down; its delay of 4 makes Slide hold that downward
    // speed for four steps before adding 4 a step. A faller starts at rest and gets its speed from
    // MutantFalling.
    m.speedH = slider ? m.facing * 12 : 0;
    m.speedV = slider ? 12 : 0;
    if (slider) enemy::Delay(m) = 4;
    RefitStanding(m);
    m.CheckInBounds();
    return true;
}

void StartParachutist(SpriteVT& m, int16_t h, int16_t v) {
    m.facing = 1;
    m.base.flipH = 0;
    StartAction(m, action::mutchute, 0);
    CentreOnFrame(m, h, v);
    m.speedV = 8;
    m.base.actionCount = int16_t(RandomRange(GameSecs(0.50), GameSecs(1.50)) + 1);  // frameDelay
    // This table is also the mark that IsBombMutant tests, so it makes the parachutist a bomb
    // carrier.
    m.lookup = bombMutantTABLE;
}

// The wave is over when none is left to drop and every mutant has gone
// (those still exploding aside).
void EndAirborneWave() {
    if (!levelEXTRA.airborne || levelEXTRA.levelFlag4 != 0) return;  // levelFlag4: parachutes left
    for (mutantNum = int8_t(MUTANT.Size() - 1); mutantNum >= 0; mutantNum--) {
        const SpriteVT& m = MUTANT[uint32_t(mutantNum)];
        if (m.base.on && m.base.action != action::bombexpl) return;
    }
    PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    DoSwitchPiece(0, 1);
    // Clearing airborne makes the sound and the switch happen once, as later calls return at the
    // first test.
    levelEXTRA.airborne = 0;
    for (generNum = int8_t(GENER.Size() - 1); generNum >= 0; generNum--) GENER[uint32_t(generNum)].active = 0;
}

// A mutant that was hit dies on landing: a bomb carrier explodes, any other
// splats and plays its death.
void DieOnLanding(SpriteVT& m) {
    if (IsBombMutant(m)) {
        m.count0 = NextChanRU3();  // soundChannel
        ExplodeBomb(&m, 1, purpleTABLE);
        UpdateGenerator_MutantParachute();
        return;
    }
    PlaySound_RU3(&splatSND, NextChanRU3(), &m.base.drawRect, 255, 60, 0);
    if (enemy::Burnt(m)) DoSmokePuff(CentreH(m.base.rect), m.base.rect.bottom);
    StartAction(m, action::mutdie, 0);
    OffsetSprite_VT(m, int16_t(m.facing * -4), 0);
}
}  // namespace

namespace mutant {
void Start(SpriteVT& m, int16_t action, int8_t frame) {
    StartAction(m, action, frame);
    RefitStanding(m);
}

void WalkOn(SpriteVT& m) {
    m.speedH = m.facing * 2;
    m.CalcFlipH();
}

void LiftOutOfFloor(SpriteVT& m) {
    for (int16_t n = 0; n < mainLEVEL.levelRect.bottom && CheckFloors(&m, 0, -1, 1); n++) OffsetSprite(m, 0, -1);
}
}  // namespace mutant

bool IsBombMutant(const SpriteVT& m) { return m.lookup && m.lookup == bombMutantTABLE; }

bool NewMutant(int16_t h, int16_t v, int8_t generator, int16_t type, uint8_t onFloor) {
    if (!FindFreeSlot(MUTANT, mutantNum)) return false;
    SpriteVT& m = MUTANT[uint32_t(mutantNum)];
    m.Reset();
    // An index past the pool is treated as no generator, so the link below is skipped.
    if (generator < 0 || uint32_t(generator) >= GENER.Size()) generator = -1;
    if (type == kChuteType)
        StartParachutist(m, h, v);
    else if (!StartGroundMutant(m, h, v, generator, type, onFloor))
        return Fail();
    // Done only after placing has succeeded, so a failed start leaves the slot inactive and the
    // generator's live count untouched.
    m.SpriteBaseVT::Activate();
    enemy::Kind(m) = 1;
    enemy::Counter(m) = 1;
    enemy::Alive(m) = 1;
    enemy::Cell(m) = -1;
    m.generator = generator;
    if (generator >= 0) {
        Generator& g = GENER[uint32_t(generator)];
        g.live++;
        enemy::SpawnH(m) = g.spawnH;
        enemy::SpawnV(m) = g.spawnV;
    }
    return true;
}

void MutantFall() {
    SpriteVT& m = MUTANT[uint32_t(mutantNum)];
    Start(m, action::mutfall, 0);
    m.speedH = m.speedV = 0;
}

void MutantFalling() {
    SpriteVT& m = MUTANT[uint32_t(mutantNum)];
    // From 0 a bomb carrier falls at 4, 8, then 12 pixels a step, any other mutant at 8, 16, then
    // 24, and each keeps its last speed.
    if (IsBombMutant(m))
        m.speedV = m.speedV > 11 ? 12 : m.speedV + 4;
    else
        m.speedV = m.speedV > 23 ? 24 : m.speedV + 8;
    // Slices of at most 8 pixels keep a fall of 24 from passing a floor, water or leaves between
    // two tests.
    for (int32_t left = m.speedV; left > 0;) {
        const int16_t slice = int16_t(left < kSlice ? left : kSlice);
        OffsetSprite_VT(m, 0, slice);
        left -= slice;
        if (CheckWaterSplash_Self(&m, 0, kHalfSplash, 0, 1)) return;
        if (CheckFloors(&m, 0, 0, 1)) {
            LiftOutOfFloor(m);
            if (enemy::Alive(m)) {
                // A live mutant lands into a single wave, during which Walk keeps it in place,
                // rather than walking at once.
                StartAction(m, action::mutwave, 1);
                enemy::Counter(m) = 1;
                enemy::Kind(m) = -1;
            } else if (IsBombMutant(m)) {
                // Returns before the refit and the clearing of speeds below, since the sprite has
                // now been turned into an explosion.
                return DieOnLanding(m);
            } else {
                DieOnLanding(m);
            }
            RefitStanding(m);
            m.speedH = m.speedV = 0;
            return;
        }
        const Rect& r = m.base.rect;
        if (TreesPixel(CentreH(r), r.bottom) && !enemy::LeafSplashDone(m)) {
            DoSmallSplash(action::hay, CentreH(r), r.bottom);
            enemy::LeafSplashDone(m) = 1;
        }
        if (!RectsOverlap(m.base.rect, mainLEVEL.outerActionRect)) return EnemyOff(&m);
    }
}

void MutantLand() {
    SpriteVT& m = MUTANT[uint32_t(mutantNum)];
    Start(m, action::mutwalk, int8_t(RandomOf(8)));
    WalkOn(m);
    AdjustSpriteToFloor(&m, 0, 0);
}

bool CheckMutantExit(SpriteVT* m) {
    const Rect& r = m->base.rect;
    const int32_t cell = mainLEVEL.GetPieceNumber(CentreH(r), int16_t(r.bottom - 4));
    if (cell >= 0 && cell < mainLEVEL.NumPieces() && mainLEVEL.GetPiece(8, cell) == kExitStamp) {
        const int16_t d = int16_t(CentreH(r) - CentreH(mainLEVEL.GetPieceRect(cell)));
        // The window runs from -7 to 7, 15 pixels wide, so a walker moving 2 a step does not skip
        // it. The flag is not cleared here, so once set the function keeps returning true.
        if (d > -8 && d < 8) enemy::ExitReached(*m) = 1;
    }
    return enemy::ExitReached(*m) != 0;
}

void UpdateGenerator_MutantParachute() {
    SpriteVT& m = MUTANT[uint32_t(mutantNum)];
    if (m.generator >= 0 && uint32_t(m.generator) < GENER.Size()) {
        Generator& g = GENER[uint32_t(m.generator)];
        g.live--;
        // The gain stops at 256: 252 + 8 would be 260 and is stored as 256.
        g.genLong2 = std::min(g.genLong2 + kSpeedStep, kFullSpeed);  // speed
        // Counted out here, so that the end of its explosion does not count
        // it out a second time.
        m.generator = -1;
    }
    // EndAirborneWave uses mutantNum as its own loop cursor; if it were not put back, MoveMutants
    // would go on from the wrong slot.
    const int8_t dying = mutantNum;
    EndAirborneWave();
    mutantNum = dying;
}
