/*
 * Moves the pool's weapons one step, choosing the motion by action number and by the falling,
 * onFloor and state fields. MoveWeapon runs its tests in sequence, and a later one sees what an
 * earlier one changed: a star that lands becomes mstarfloor, is then marked as on the floor, and
 * can ride a belt in the same step. Falling is both the loose flag and the tumble phase, so it
 * must stay nonzero while a weapon tumbles. The hero's star is placed inside the loop, and
 * HeroAlignWeapon runs after it.
 */
#include "game/objects/loose_weapons.h"

#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_hits.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_weapons.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/barrier.h"
#include "game/objects/belts.h"
#include "game/objects/thrown_blades.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/weapon_roles.h"

namespace {
// The countdown runs from 10 to 0 before speed is taken off, so a bounced knife loses 1 of
// horizontal speed every 11 steps.
constexpr int16_t kKnifeDragCount = 10;
constexpr int32_t kFastestKnifeFall = 24;
// Equal to the distance KnifeChunkStops looks ahead, so a fast knife cannot pass over a thin wall
// between two tests.
constexpr int8_t kMaxChunk = 8;
constexpr int16_t kHeroHand = 4;
constexpr int8_t kStarHitKind = 4;

void PlayViewSound(ALSound* sound, uint32_t channel, Weapon& w, int16_t volume) {
    PlaySound_RU3(sound, channel, &w.base.drawRect, volume, 60, 0);
}

void TurnBackHalf(Weapon& w) {
    // Division drops the fraction: 7 becomes -3, and 1 becomes 0, which ends the sideways motion.
    w.speedH = -w.speedH / 2;
    w.facing = int8_t(-w.facing);
}

// After each chunk of a flying knife's move: a knife not yet bounced meets a
// wall or a barrier in front of it; any knife off the visible level is
// switched off. True when the move stops there.
bool KnifeChunkStops(Weapon& w) {
    if (!weapon::Bounced(w)) {
        const Point centre = CentreOf(w.base.rect);
        // The probe lies 8 pixels from the centre on the side the knife faces, level with its
        // middle.
        const auto h = int16_t(centre.h + 8 * w.facing);
        const uint8_t wall = WallPixel(&mainLEVEL, h, centre.v);
        if (wall == 138 || wall >= 252) {
            BounceCleaver(&w, nullptr, 1);
            return true;
        }
        const int32_t cell = mainLEVEL.GetPieceNumber(h, centre.v);
        // The probe can fall outside the level, so the cell number is checked before its piece is
        // read.
        if (cell >= 0 && cell < mainLEVEL.NumPieces()) {
            const uint16_t piece = mainLEVEL.GetPiece(4, cell);
            if (IsClosedBarrier(piece)) {
                Rect barrier = DoBarrier(cell, int16_t(piece), 0, 1);
                BounceCleaver(&w, &barrier, 0);
                return true;
            }
        }
    }
    // This test also covers bounced knives, which skip the wall and barrier tests above.
    if (!RectsOverlap(w.base.rect, mainLEVEL.viewRect)) {
        w.base.on = 0;
        return true;
    }
    return false;
}

// A knife thrown by a cook or let fall by a henchman.
void FlyKnife(Weapon& w) {
    if (weapon::Bounced(w)) {
        if (w.speedV < kFastestKnifeFall) w.speedV++;
        int16_t& drag = weapon::TimerB(w);
        if (drag != 0) {
            drag--;
        } else {
            w.speedH = TowardZeroBy1(w.speedH);
            drag = kKnifeDragCount;
        }
        // A bounced knife ends once its alpha has run out, wherever it is.
        if (w.color.alpha <= 0) w.base.on = 0;
    }
    OffsetSprite_VT(w, 0, int16_t(w.speedV));
    // A speed of 20 is moved as 8, 8 and 4, and -20 as -8, -8 and -4. When a chunk stops the
    // knife, the rest of the distance is dropped.
    for (auto left = int16_t(w.speedH); left != 0;) {
        const auto chunk = int16_t(left > kMaxChunk ? kMaxChunk : left < -kMaxChunk ? -kMaxChunk : left);
        OffsetSprite_VT(w, chunk, 0);
        left = int16_t(left - chunk);
        if (KnifeChunkStops(w)) break;
    }
    // The step flips between 0 and 1 and a quarter turn is added on each return to 0, so a full
    // turn takes 8 game steps. The whoosh sounds once per full turn, and only before the bounce.
    if (w.base.step == 0) {
        w.base.step = 1;
        return;
    }
    w.base.step = 0;
    w.base.turns = int16_t((w.base.turns + 1) % 4);
    if (w.base.turns == 0 && !weapon::Bounced(w))
        PlayLevelSound_RU3(&whipSND[0], FreeChanRU3(), &w.base.rect, 255, 60);
}

void MoveCrossbow(Weapon& w) {
    if (MoveSprite_H(&w, 1)) {
        PlayLevelSound_RU3(&woodClunkSND[1], NextChanRU3(), &w.base.rect, 255, 60);
        TurnBackHalf(w);
    }
    if (weapon::StateE(w)) return;  // hung on a rack
    if (MoveSprite_V(&w, 0, 1)) {
        // A landing faster than 11 rebounds at a quarter of the speed, 16 giving -4; a slower one
        // stops dead, which keeps the crossbow from bouncing forever.
        if (w.speedV > 11) {
            PlayLevelSound_RU3(&woodClunkSND[1], NextChanRU3(), &w.base.rect, 255, 60);
            w.speedV = -w.speedV / 4;
        } else {
            w.speedV = 0;
        }
    }
    if (CheckFloors(&w, 0, 0, 1)) {
        w.speedH = TowardZeroBy1(w.speedH);
        w.onFloor = 1;
    } else {
        w.speedV += 4;
        w.onFloor = 0;
    }
}

// A morning star let go: it lies down as mstarfloor on its first landing.
void MoveLooseStar(Weapon& w) {
    if (MoveSprite_H(&w, 1)) {
        PlayViewSound(&weaponSND[0], NextChanRU3(), w, 255);
        TurnBackHalf(w);
    }
    // A star already supported only slides and slows; returning here keeps gravity from building
    // up speed under it.
    if (CheckFloors(&w, 0, 0, 1)) {
        w.speedH = TowardZeroBy1(w.speedH);
        return;
    }
    w.speedV += 4;
    if (!MoveSprite_V(&w, 0, 1)) return;
    // The action is still mstar only on the first landing, so later bounces make no sound.
    if (w.base.action == action::mstar) PlayViewSound(&weaponSND[0], NextChanRU3(), w, 255);
    StartAction(w, action::mstarfloor, 0);
    // The new action has another frame, so the rectangle is refitted before the star moves again.
    SetRectToFrame2(&w.base, w.base.CurrentFrame(), 0, -1);
    w.speedV = -w.speedV / 2;
}

// The mace group turns over as it falls: by phase 1 to 8, frames 5 and 0
// in turn, a quarter turn more every two phases.
void Tumble(Weapon& w) {
    // Phase 1 gives frame 5 with no turn, phase 2 frame 0 with no turn, phase 3 frame 5 with one
    // turn, and phase 8 frame 0 with three. After 8 it wraps to 1, not 0, because 0 would mean the
    // weapon is no longer falling.
    const int8_t phase = w.falling;
    w.base.step = int8_t(phase % 2 ? 5 : 0);
    w.base.turns = int16_t((phase - 1) / 2);
    SetRectToFrame2(&w.base, w.base.CurrentFrame(), 0, 0);
    w.falling = int8_t(phase >= 8 ? 1 : phase + 1);
}

// Every other falling weapon: the mace group tumbles, bounces and lies down.
void MoveFallingWeapon(Weapon& w) {
    if (MoveSprite_H(&w, 1)) {
        PlayViewSound(&weapdropSND[0], NextChanRU3(), w, 128);
        TurnBackHalf(w);
    }
    if (w.onFloor) {
        w.speedH = TowardZeroBy1(w.speedH);
        // When the support is gone, the weapon starts down at speed 2 and moves vertically from
        // the next step.
        if (!CheckFloors(&w, 0, 0, 1)) {
            w.onFloor = 0;
            w.speedV = 2;
        }
        return;
    }
    // Tumbling changes the rectangle, so it comes before the vertical move that tests it against
    // the floor.
    if (IsMaceGroup(w.base.action)) Tumble(w);
    if (w.lift) w.speedV += w.lift->speedV;
    if (MoveSprite_V(&w, 0, 1)) {
        // A landing at 4 or less lays the weapon down; a faster one bounces at half speed, 10
        // giving -5 before gravity adds 2.
        if (w.speedV <= 4) {
            WeaponOnFloor(&w);
        } else {
            // The channel is picked at the first bounce and kept, so later bounces of this weapon
            // reuse it.
            if (w.count0 == 0) w.count0 = int32_t(NextChanRU3());
            PlayViewSound(&weapdropSND[0], uint32_t(w.count0), w, 128);
            w.speedV = -w.speedV / 2;
        }
    }
    w.speedV += 2;
}

// The hero's ducking poses of the star by his step: the star's frame, its
// size, how far it hangs out in front of him and how far down.
struct DuckPose {
    int8_t step;
    int16_t width, height, ahead, down;
};
constexpr DuckPose kDuckPoses[] = {{0, 16, 24, 5, 34}, {1, 24, 24, 14, 40}, {6, 24, 24, 10, 45},
                                   {1, 24, 24, 14, 40}, {0, 16, 24, 5, 34}};

void PlaceDuckingStar(Weapon& w) {
    const int8_t heroStep = HERO.base.step;
    // A step outside the table leaves the star where it was.
    if (heroStep < 0 || heroStep > 4) return;
    const DuckPose& pose = kDuckPoses[heroStep];
    w.base.step = pose.step;
    // The reach is mirrored by facing. At step 2, with the hero's centre at 100, his top at 200
    // and facing -1, the centre is 90, so the star spans 78 to 102 across and 233 to 257 down.
    const auto centre = int16_t(CentreH(HERO.base.rect) + pose.ahead * HERO.facing);
    const auto top = int16_t(HERO.base.rect.top + pose.down - pose.height / 2);
    const auto left = int16_t(centre - pose.width / 2);
    w.base.rect = Rect{top, left, int16_t(top + pose.height), int16_t(left + pose.width)};
}

void PlaceHeroStar(Weapon& w) {
    const int16_t heroAction = HERO.base.action;
    // While he picks something up, the star is neither moved nor tested against enemies.
    if (heroAction == act::pickup) return;
    // Swing steps 0 to 3 show star frames 3 to 6. The frame is set before AlignSprite, which fits
    // the star to his hand.
    if (heroAction == act::swingmstar && HERO.base.step >= 0 && HERO.base.step <= 3)
        w.base.step = int8_t(3 + HERO.base.step);
    if (heroAction == act::duck) {
        PlaceDuckingStar(w);
    } else {
        if (heroAction == act::turnforw && (HERO.base.step == 0 || HERO.base.step == 1))
            w.base.step = HERO.base.step;
        if (heroAction == act::putaway) w.base.step = 1;
        AlignSprite(&w.base, 0, &HERO.base, kHeroHand);
    }
    // The test follows the placement so that it uses this step's rectangle. The timer counts steps
    // tested, whether or not an enemy was hit.
    if (weapon::StateT(w)) {
        HitEnemies(&w, &w.base.rect, kStarHitKind, 1);
        weapon::TimerB(w)++;
    }
}

// A weapon lying on a belt rides it, and drops off the belt's end once
// nothing is under one side of it.
void RideBelt(Weapon& w) {
    const int8_t d = CheckBeltRoll(&w, 1);
    if (d == 0) return;
    const Point centre = CentreOf(w.base.rect);
    const int16_t bottom = w.base.rect.bottom;
    // The weapon stays on while there is ground under both points, 4 pixels either side of its
    // centre.
    if (WallPixel(&mainLEVEL, int16_t(centre.h - 4), bottom) != 0 &&
        WallPixel(&mainLEVEL, int16_t(centre.h + 4), bottom) != 0)
        return;
    // It is pushed 2 pixels along the belt and 4 down to clear the edge; the nonzero falling value
    // hands it back to the falling motion on the next step.
    w.onFloor = 0;
    OffsetSprite_VT(w, int16_t(2 * d), 4);
    w.speedV = 4;
    w.falling = 2;
}

void MoveWeapon(Weapon& w) {
    // The action is read afresh at each use, because MoveLooseStar can change mstar to mstarfloor
    // between the tests.
    const auto isStar = [&w] {
        return w.base.action == action::mstar || w.base.action == action::mstarfloor;
    };
    if (w.base.action == action::knife && weapon::StateT(w)) FlyKnife(w);
    if (w.base.action == action::crossbow && !w.master) MoveCrossbow(w);
    if (w.falling && isStar()) MoveLooseStar(w);
    if (w.falling && !isStar() && w.base.action != action::whip && w.base.action != action::crossbow)
        MoveFallingWeapon(w);
    if (HERO.HasWeapon(0) == &w && isStar()) PlaceHeroStar(w);
    // For a star, onFloor follows from the action alone and overrides what the motion above left
    // there.
    if (w.base.action == action::mstar) w.onFloor = 0;
    if (w.base.action == action::mstarfloor) w.onFloor = 1;
    if (w.onFloor) RideBelt(w);
}
}  // namespace

int32_t TowardZeroBy1(int32_t v) { return v > 0 ? v - 1 : v < 0 ? v + 1 : 0; }

void MoveWeapons() {
    TraceCall("MoveWeapons");
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
        Weapon& w = WEAP[uint32_t(weapNum)];
        // Whips and splashes share the pool but are not moved here.
        if (!w.base.on || w.base.action == action::whip || w.base.action == action::splash) continue;
        MoveWeapon(w);
    }
    HeroAlignWeapon();
}
