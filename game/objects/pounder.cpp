/*
 * Puts pounders into TRAP slots and moves them up and down by steps. Each step applies the current
 * speed first, then Rise or Fall, chosen by dirV, works out the next speed and turns dirV round at
 * its end of the travel. The travel rectangle that PlacePounder stores in HomeRect gives Rise its
 * resting height. MovePounder works on the slot trapNum names, so trapNum must point at the
 * pounder before the call.
 */
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/objects/machinery.h"
#include "game/objects/stamps.h"
#include "game/objects/trap_roles.h"
#include "game/objects/traps.h"
#include "game/core/sprite_moves.h"
#include "game/core/globals.h"
#include "game/levels/mask_pixels.h"

namespace {
constexpr uint16_t kLatePounder = 10052;
// The steps a 10052 pounder starts ahead, by skill.
constexpr int16_t kPhaseSteps[] = {12, 11, 10, 7};
// Speed gained in each step, by skill 0 to 3: from rest the limit of 32 takes 16 steps at skill 0
// and 4 at skill 3.
constexpr int8_t kAccel[] = {2, 3, 5, 8};
constexpr int8_t kMaxSpeed = 32;
constexpr int32_t kHeardStrike = 12, kBounce = -4;
constexpr int16_t kRestDrop = 112;  // the bottom's rest below the top of the travel
constexpr int16_t kRestMoves = 2;

bool Solid(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) >= kFloorMask; }

bool KnownSkill(int8_t skill) { return skill >= 0 && skill <= 3; }

// Rising: faster up to the limit, then resting once its bottom is back at
// the top of its travel.
void Rise(SpriteVT& pounder, int8_t max, int8_t accel) {
    if (pounder.speedV > -max) pounder.speedV -= accel;
    if (pounder.speedV < -max) pounder.speedV = -max;
    const auto rest = int16_t(trap::HomeRect(pounder).top + kRestDrop);
    // Once the bottom has risen past the rest, the overshoot is taken back, so each fall starts
    // from the same height.
    if (pounder.base.rect.bottom >= rest) return;
    OffsetSprite_VT(pounder, 0, int16_t(rest - pounder.base.rect.bottom));
    pounder.speedV = 0;
    pounder.dirV = 1;
    trap::Timer2(pounder) = kRestMoves;
}

// Falling: faster up to the limit; a hard strike is heard and bounces, a
// soft one starts the rise. It never stays sunk in the floor.
bool Fall(SpriteVT& pounder, int8_t max, int8_t accel) {
    if (trap::Timer2(pounder) > 0) {
        trap::Timer2(pounder)--;
        return false;
    }
    if (pounder.speedV < max) pounder.speedV += accel;
    if (pounder.speedV > max) pounder.speedV = max;
    const int16_t h = CentreH(pounder.base.rect);
    const Rect& r = pounder.base.rect;
    bool heard = false;
    // The second row, 16 pixels up, is there because one step can cover up to 32 pixels and carry
    // the bottom row through a thin floor.
    if (Solid(h, r.bottom) || Solid(h, int16_t(r.bottom - 16))) {
        if (pounder.speedV > kHeardStrike) {
            heard = true;
            // dirV stays 1, so the bounce is still run by Fall. On a flat floor at acceleration 8
            // the pounder moves 4 up, then 4 down, and lands at speed 12, which is not above
            // kHeardStrike: that second strike starts the rise.
            pounder.speedV = kBounce;
        } else {
            pounder.speedV = 0;
            pounder.dirV = -1;
        }
    }
    // Here r refers to the pounder's own rectangle, so each one-pixel lift is seen by the next
    // test; the level's top ends the loop inside solid wall.
    while ((Solid(h, int16_t(r.bottom - 1)) || Solid(h, int16_t(r.bottom - 17))) && r.top > mainLEVEL.levelRect.top)
        OffsetSprite_VT(pounder, 0, -1);
    return heard;
}
}  // namespace

// With an unknown skill both the limit and the acceleration are 0, which holds the pounder still.
int8_t PounderMaxSpeed() { return KnownSkill(heroFILE.SkillLevel()) ? kMaxSpeed : 0; }

int8_t PounderMaxAccel() {
    const int8_t skill = heroFILE.SkillLevel();
    return KnownSkill(skill) ? kAccel[skill] : 0;
}

bool MovePounder(int16_t count) {
    SpriteVT& pounder = TRAP[uint32_t(trapNum)];
    const int8_t max = PounderMaxSpeed(), accel = PounderMaxAccel();
    bool heard = false;
    for (int16_t i = 0; i < count; i++) {
        OffsetSprite_VT(pounder, int16_t(pounder.speedH), int16_t(pounder.speedV));
        if (pounder.dirV == -1)
            Rise(pounder, max, accel);
        else if (pounder.dirV == 1)
            heard |= Fall(pounder, max, accel);
    }
    return heard;
}

void PlacePounder(int32_t index, const Rect& cell, uint16_t piece) {
    const int8_t skill = heroFILE.SkillLevel();
    const int16_t steps = kPhaseSteps[skill < 0 ? 0 : skill > 3 ? 3 : skill];
    SpriteVT* pounder = TakeEffectSlot(TRAP, trapNum, action::pounder);
    if (!pounder) return;
    Rect r = cell;
    CheckOffsetStamp(index, -1, &r);
    pounder->Activate();
    Rect& travel = trap::HomeRect(*pounder);
    travel = r;
    travel.top = int16_t(travel.top - 64);
    travel.bottom = int16_t(travel.bottom + 96);
    pounder->dirV = 1;  // directionV: falling
    pounder->base.sheet = specPMAP;
    // The middle of the travel lies 16 pixels below the shifted cell's centre, so the pounder
    // starts 40 above that centre.
    CentreOnFrame(*pounder, CentreH(r), int16_t(CentreV(travel) - 56));
    MovePounder(piece == kLatePounder ? steps : 0);
}
