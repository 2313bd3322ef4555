// The mutants' game step: walking with its turns, rope scan, waves and
// throws; sliding in from a generator; climbing down a rope; the hovering
// mutant's bob; the parachute; and leaving play.
#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/mutant_steps.h"
#include "game/enemies/mutants.h"
#include "game/enemies/stoning.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/range_check.h"

using namespace mutant;

namespace {
constexpr uint16_t kNoClimbStamp = 2310, kRopeGuideStamp = 3341;
constexpr int16_t kRopeTop = 41;
constexpr int16_t kThrowReach = 64, kThrowHeight = 95;

// A cell number outside the level, such as -1 for no cell, gives false before GetPiece can be
// asked for it.
bool StampAt(int32_t cell, uint16_t stamp) {
    return cell >= 0 && cell < mainLEVEL.NumPieces() && mainLEVEL.GetPiece(8, cell) == stamp;
}

// Turning back: pulled inside the level's sides, then the other way.
void TurnAbout(SpriteVT& m) {
    const Rect& level = mainLEVEL.levelRect;
    // Each loop takes at most level.right one-pixel steps, so it still ends for a mutant that
    // cannot be brought inside.
    for (int16_t n = 0; m.base.rect.left < level.left && n < level.right; n++) OffsetSprite_VT(m, 1, 0);
    for (int16_t n = 0; m.base.rect.right > level.right && n < level.right; n++) OffsetSprite_VT(m, -1, 0);
    m.facing = int8_t(-m.facing);
    WalkOn(m);
}

// Looks 8 pixels ahead: floor 4 pixels above the feet is a wall, no floor 4 pixels below them is a
// ledge. A mutant that has reached its exit is exempt, so it can walk on past the level's side,
// where MoveMutant removes it.
bool ShouldTurn(SpriteVT& m) {
    if (!m.inBounds || enemy::RopeGuide(m) || enemy::ExitReached(m)) return false;
    const Rect& r = m.base.rect;
    return CheckFloors(&m, int8_t(m.facing * 8), -4, 0) || !CheckFloors(&m, int8_t(m.facing * 8), 4, 0) ||
           (m.facing == -1 && BoundsPixel(r.left, int16_t(r.bottom - 8))) ||
           (m.facing == 1 && BoundsPixel(r.right, int16_t(r.bottom - 8)));
}

// Passing over a rope's top, the mutant may climb down it: where the guide
// says, or by a draw of 1 in 3 without a guide; never at a no-climb stamp.
void ScanForRope(SpriteVT& m) {
    const Rect& r = m.base.rect;
    const int32_t cell = mainLEVEL.GetPieceNumber(CentreH(r), int16_t(r.bottom + 24));
    // The cell looked at last is remembered, so a rope is counted once although the mutant takes
    // several steps to cross its cell.
    if (cell == enemy::Cell(m)) return;
    const Rect cellRect = mainLEVEL.GetPieceRect(cell);
    if (RopePixel(CentreH(cellRect), int16_t(r.bottom + 24)) == kRopeTop) {
        // With RopesToPass 2 the first two rope tops are met at counts 0 and 1 and passed, and the
        // third, met at count 2, is climbed.
        const bool climb =
            enemy::RopeGuide(m) ? enemy::RopesPassed(m) == enemy::RopesToPass(m) : RandomOf(3) == 0;
        if (climb && !StampAt(cell, kNoClimbStamp)) {
            Start(m, action::mutclimb, 0);
            const int16_t v = RectCentre(m.base.rect).v;
            CentreOnFrame(m, int16_t(CentreH(cellRect) + m.facing * 2), v);
            m.speedH = m.speedV = 0;
            m.base.actionCount = 1;  // frameDelay
        }
        enemy::RopesPassed(m)++;
    }
    enemy::Cell(m) = cell;
}

// Reserves a rock of FIRE for the throw: a slot neither in use nor reserved.
SpriteVT* ReserveRock(SpriteVT& m) {
    // fireNum stays on the reserved slot, or ends at -1 when no rock is free. The rock remains
    // switched off; its attached pointer alone marks it as taken.
    for (fireNum = int8_t(FIRE.Size() - 1); fireNum >= 0; fireNum--) {
        SpriteVT& rock = FIRE[uint32_t(fireNum)];
        if (rock.base.on || rock.attached) continue;
        rock.attached = &m;  // master
        return &rock;
    }
    return nullptr;
}

void StartThrow(SpriteVT& m) {
    SpriteVT* rock = ReserveRock(m);
    // Without a rock nothing changes, not even the cooldown, so the mutant may try again on a
    // later step.
    if (!rock) return;
    m.facing = CentreH(m.base.rect) < CentreH(HERO.base.rect) ? 1 : -1;
    m.CalcFlipH();
    Start(m, action::mutthrow, 0);
    m.animDir = 1;            // stepDir: the throw runs
    m.base.actionCount = 1;  // frameDelay
    m.attached = rock;       // master: the reserved rock
    enemy::Countdown(m) = GameSecs(3);  // the throw cooldown
}

bool HeroCloseAbove(const SpriteVT& m) {
    const Rect& r = m.base.rect;
    const Rect& hero = HERO.base.rect;
    // Heights grow downward: feet at 300 with the hero's at 210 give a rise of 90, in reach; a
    // hero standing lower gives a negative rise and is refused.
    const int16_t rise = int16_t(r.bottom - hero.bottom);
    return rise >= 0 && rise <= kThrowHeight && CentreH(hero) > CentreH(r) - kThrowReach &&
           CentreH(hero) < CentreH(r) + kThrowReach;
}

void Wave(SpriteVT& m) {
    PlaySound_RU3(&mutantSND[0], NextChanRU3(), &m.base.drawRect, 255, 60, 0);
    Start(m, action::mutwave, 0);
    enemy::Counter(m) = 10;
    m.base.actionCount = 0;
    enemy::Kind(m) = 2;
}

void Walk(SpriteVT& m) {
    const bool onLift = m.lift != nullptr;
    // Off a lift the floor is looked for 4 pixels lower, so a small step down is left to
    // AdjustSpriteToFloor instead of starting a fall. This precedes the wave test so that a waving
    // mutant can fall too.
    if ((onLift && !CheckFloors(&m, 0, 0, 0)) || (!onLift && !CheckFloors(&m, 0, 4, 0))) return MutantFall();
    if (m.base.action == action::mutwave) return;
    AdjustSpriteToFloor(&m, 0, 0);
    CheckMutantExit(&m);
    if (!m.inBounds) m.CheckInBounds();
    if (ShouldTurn(m)) {
        TurnAbout(m);
    } else {
        OffsetSprite_VT(m, int16_t(m.speedH), 0);
        if (m.inBounds) ScanForRope(m);
    }
    // ScanForRope may just have started a climb, which a wave or a throw must not replace.
    if (m.base.action != action::mutwalk) return;
    if (IsBombMutant(m)) {
        if (enemy::Countdown(m) == 0 && HeroCloseAbove(m)) StartThrow(m);
    } else if (m.inBounds && !enemy::RopeGuide(m) && RandomOf(150) == 0) {
        return Wave(m);
    }
    // A bomb mutant may have begun its throw above; a second StartThrow would reserve another rock
    // and lose track of the first.
    if (m.base.action != action::mutwalk) return;
    if (HERO.chopperWorn && hero::Alive(HERO) && HERO.base.rect.top < m.base.rect.bottom &&
        RectsOverlap(m.base.rect, mainLEVEL.viewRect) && RandomOf(55 - heroFILE.SkillLevel() * 10) == 0 &&
        enemy::Countdown(m) == 0)
        StartThrow(m);
}

void Slide(SpriteVT& m) {
    if (enemy::Delay(m) > 0)
        enemy::Delay(m)--;
    else
        m.speedV += 4;
    // Moved in parts of at most 4 pixels so that water, guide stamps and floors are tested all
    // along the path; a speed of 16 takes four tests.
    for (int32_t left = m.speedV; left > 0;) {
        const int16_t part = int16_t(left < 4 ? left : 4);
        OffsetSprite_VT(m, 0, part);
        left -= part;
        if (CheckWaterSplash_Self(&m, 0, kHalfSplash, 0, 1)) return;
        const Rect& r = m.base.rect;
        if (!enemy::RopeGuide(m) &&
            StampAt(mainLEVEL.GetPieceNumber(CentreH(r), r.bottom), kRopeGuideStamp)) {
            // Further stamps are ignored while the guide is set. ScanForRope then works to the
            // drawn count of 0 to 2 ropes, and cell -1 makes its first scan start fresh.
            enemy::RopeGuide(m) = 1;
            enemy::RopesToPass(m) = int8_t(RandomOf(3));
            enemy::RopesPassed(m) = 0;
            enemy::Cell(m) = -1;
        }
        if (CheckFloors(&m, 0, 0, 1)) {
            LiftOutOfFloor(m);
            Start(m, action::mutland, 0);
            OffsetSprite_VT(m, int16_t(m.facing * 8), 0);
            m.speedH = m.speedV = 0;
            break;
        }
    }
    OffsetSprite_VT(m, int16_t(m.speedH), 0);
}

// Frames 0 to 3 stay in place. After them the mutant goes down in parts of at most 8 pixels and
// lets go where the rope mask reads 0, leaving out the rest of the distance.
void Climb(SpriteVT& m) {
    if (m.base.step < 4) return;
    for (int32_t left = m.speedV; left > 0;) {
        const int16_t part = int16_t(left < 8 ? left : 8);
        OffsetSprite_VT(m, 0, part);
        left -= part;
        const Rect& r = m.base.rect;
        if (RopePixel(int16_t(CentreH(r) + m.facing * 4), int16_t(r.bottom - 8)) == 0) {
            Start(m, action::mutfall, 0);
            m.speedV = 2;
            enemy::RopeGuide(m) = 0;
            return;
        }
    }
}

void Hover(SpriteVT& m) {
    // posV and speedV count in 1/256 pixel. With dirV 1 the speed climbs by 16 a step from 0 to
    // 128, which flips dirV, then sinks to -128 and flips it back: half a pixel a step at most.
    m.speedV += m.dirV * 16;
    if (m.speedV < -127 || m.speedV > 127) m.dirV = int8_t(-m.dirV);
    m.posV += m.speedV;
    CentreWithParts(m, int16_t(m.posH / 256), int16_t(m.posV / 256));
}

void Parachute(SpriteVT& m) {
    OffsetSprite_VT(m, int16_t(m.speedH), int16_t(m.speedV));
    const Rect& r = m.base.rect;
    if (WallPixel(&mainLEVEL, CentreH(r), r.bottom) < kFloorMask) return;
    // Only the left turn is needed, as StartParachutist sets facing to 1. It must come before
    // MutantLand, whose walking speed follows the facing.
    if (CentreH(HERO.base.rect) < CentreH(r)) m.facing = -1;
    MutantLand();
}

// A throw cut short (the mutant hit, switched off or in another action
// before the release) gives its reserved rock back.
void DropAbandonedRock(SpriteVT& m) {
    SpriteVT* rock = m.attached;  // master: the reserved rock
    if (!rock || (m.base.on && m.base.action == action::mutthrow)) return;
    // A rock already switched on, or attached to another sprite, is no longer this mutant's
    // reservation, so only the mutant's own pointer is dropped.
    if (!rock->base.on && rock->attached == &m) rock->attached = nullptr;
    m.attached = nullptr;
}

void MoveMutant(SpriteVT& m) {
    if (IsStoned(m)) {
        MoveEnemy_Stoned(m, kHalfSplash);
    } else {
        if (m.base.action == action::mutwalk) {
            // Held at 2 seconds outside the view, so a mutant that comes into sight walks that
            // long before it can throw.
            if (!RectsOverlap(m.base.rect, mainLEVEL.viewRect))
                enemy::Countdown(m) = GameSecs(2);
            else if (enemy::Countdown(m) > 0)
                enemy::Countdown(m)--;
        }
        switch (m.base.action) {
            case action::mutwalk:
            case action::mutwave: Walk(m); break;
            case action::mutslide: Slide(m); break;
            case action::mutland: MutantLand(); break;
            case action::mutclimb: Climb(m); break;
            case action::mutfall:
                if (enemy::WaitMode(m) == kHovering)
                    Hover(m);
                else
                    MutantFalling();
                break;
            case action::mutchuterip: MutantFalling(); break;
            case action::mutchute:
            case action::mutchutefloat: Parachute(m); break;
            default: break;
        }
    }
    if (!m.base.on) return;
    if ((!enemy::Alive(m) && !RectsOverlap(m.base.rect, mainLEVEL.outerActionRect)) ||
        (enemy::ExitReached(m) && !RectsOverlap(m.base.rect, mainLEVEL.levelRect)))
        return EnemyOff(&m);
    if (m.inBounds) CheckSpriteBounds(&m);
}
}  // namespace

void MoveMutants() {
    // MutantFall, MutantFalling and MutantLand take their mutant from mutantNum, so it must name m
    // during each call. Slots that are off still reach DropAbandonedRock, which frees the rock of
    // a mutant removed in this step.
    for (mutantNum = int8_t(MUTANT.Size() - 1); mutantNum >= 0; mutantNum--) {
        SpriteVT& m = MUTANT[uint32_t(mutantNum)];
        if (m.base.on) MoveMutant(m);
        DropAbandonedRock(m);
    }
}
