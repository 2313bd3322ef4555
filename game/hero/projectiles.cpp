/*
 * Moves, animates and ends the sprites of the ROCK pool. MoveRocks sends bolts through
 * MoveSprite_Arrow and the rest through MoveRock, which repeats FlySubStep: advance, strike walls,
 * test water, then hit enemies. An impact leads to a splat, a bounce that marks the sprite spent,
 * or base.on being cleared, which takes it out of play. MoveRocks passes over splashes and splats,
 * and AnimateRocks plays them out. Both loops count with the global rockNum, through which
 * BounceRock finds its sprite, so it must hold the right index while hits are handled.
 */
#include "game/hero/projectiles.h"

#include "engine/core/call_trace.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/colour_math_tables.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/enemies/enemy_hits.h"
#include "game/hero/action_entry.h"
#include "game/hero/bricks.h"
#include "game/hero/explosion_mover.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_weapons.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/barrier.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/spark.h"
#include "game/objects/splash.h"
#include "game/objects/switch_channels.h"
#include "platform/toolkit/rects.h"
#include "game/hero/stalactites.h"

namespace {

constexpr int8_t kSubSteps = 4;
constexpr uint8_t kWall = 251, kWood = 138;
constexpr int8_t kFourthOfDrift = 64;  // a quarter of a pixel a step, in 24.8
constexpr float kFallGrowth = 30.0f, kSpentFallGrowth = 100.0f;
constexpr int8_t kBarrierTop = 0;
constexpr uint16_t kBrick = 149;
constexpr uint16_t kFireplaceTop = rule_piece::kFireplaceTop, kFireplaceBottom = rule_piece::kFireplaceDone;
constexpr uint16_t kBoltSwitch[2] = {3365, 3366}, kBoltSwitchInset[2] = {2852, 2855};
constexpr int8_t kFireplaceLit = 11, kFireplaceHeatStep = 10;
constexpr int8_t kPieceLayer = 4;
constexpr int16_t kBoltProbeReach = 12, kBoltBarrierReach = 24, kBoltProbeDrop = 14;
constexpr int8_t kBoltMaxDrop = 8, kBoltDropEvery = 10, kBoltStuckSteps = 20, kBoltQuiverAbove = 10;
constexpr int8_t kSplatSteps = 4, kSplatAlpha = 10;
// The hit kinds a projectile strikes enemies with.
constexpr int8_t kRockHit = 0, kFireballHit = 1, kStoneballHit = 2, kBoltHit = 6;

bool Solid(uint8_t wall) { return wall > kWall || wall == kWood; }

uint8_t Wall(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v); }

// The rock stays in the hand only while the hero stands or flies the chopper.
bool HandHoldsRock() { return IsAction(HERO.base.action, {act::stand, act::chopfly, act::chopland}); }

// The splat both splats share: the sound at the sprite, the splat picture
// centred where the projectile was, no more flight.
void Splat(SpriteVT& s, ALSound* sound) {
    PlayLevelSound_RU3(sound, NextChanRU3(), &s.base.rect, 255, 60);
    // The centre is taken before StartAction, since the splat's frame may differ in size and is
    // then centred on the old spot.
    const Point centre = RectCentre(s.base.rect);
    StartAction(s, action::splat);
    CentreOnFrame(s, centre.h, centre.v);
    hero::Speed(s) = 0;
}

// A hit wall turns the projectile back: spent, slow, away from the wall.
void Bounce(SpriteVT& s) {
    hero::Spent(s) = 1;
    hero::Speed(s) = 1;
    // Angles strictly between 90 and 270 point left and turn to 0, the others to 180: 120 becomes
    // 0, while 45 and 90 itself become 180.
    hero::Angle(s) = hero::Angle(s) > 90 && hero::Angle(s) < 270 ? 0 : 180;
}

// The fireplace hit at its upper or lower cell takes the fireball: flames
// and smoke at the impact, and a fireplace not yet burning warms by 10,
// catching fire once above 11.
void HeatFireplace(SpriteVT& ball, int32_t cell, uint16_t piece) {
    LevelExtra& x = levelEXTRA;
    Rect r = mainLEVEL.GetPieceRect(cell);
    // Either cell gives the same result: a hit below extends the rectangle 32 pixels up, a hit
    // above extends it 32 down and moves cell one row down, so fireCell is the lower cell in both
    // cases.
    if (piece == kFireplaceBottom) {
        r.top = int16_t(r.top - 32);
    } else {
        r.bottom = int16_t(r.bottom + 32);
        cell += mainLEVEL.sizeX;
    }
    InsetRect(&r, 8, 8);
    // After the inset this leaves the rectangle at its full width but 8 pixels further right: 64
    // to 96 becomes 72 to 88, then 72 to 104.
    r.right = int16_t(r.right + 16);
    x.fireCell = int16_t(cell);
    x.fireRect = r;
    DoSmallFlames(&ball.realRect, 4);
    DoFireSmoke(&ball.realRect, 4);
    ball.base.on = 0;
    // A fire already burning still takes the ball but does not restart its sound. From a count of
    // 0 the first ball gives 10, not above 11, and the second gives 20, which lights it and starts
    // the loop.
    if (x.fireCount > kFireplaceLit) return;
    x.fireCount = int8_t(x.fireCount + kFireplaceHeatStep);
    if (x.fireCount <= kFireplaceLit) return;
    PlayLevelSound_RU3(&flameSND, NextChanRU3(), &x.fireRect, 255, 60);
    LoadSoundRU3(&fireplaceSND, "Loops/Fireplace", 1, -1);
    StartLoopSound(&fireplaceSND, loopCHAN[0], 320);
}

// What the projectile struck in the wall at (h, v) answers: the fireplace,
// a brick, a barrier, or the wall's sound.
void StrikeWall(SpriteVT& s, int16_t h, int16_t v, uint8_t wall) {
    const int32_t cell = mainLEVEL.GetPieceNumber(h, v);
    if (cell < 0 || cell >= mainLEVEL.NumPieces()) return;
    const uint16_t piece = mainLEVEL.GetPiece(kPieceLayer, cell);
    if (s.base.action == action::fireball && (piece == kFireplaceTop || piece == kFireplaceBottom))
        HeatFireplace(s, cell, piece);
    if (piece == kBrick && BreakBrick(cell))
        s.base.on = 0;
    else if (IsClosedBarrier(piece))
        DoBarrier(cell, int16_t(piece), 0, 1);
    else
        PlaySound_RU3(&rockSND[wall == kWood ? 1 : 0], NextChanRU3(), &s.base.drawRect, 255, 60, 0);
}

int8_t HitKind(const SpriteVT& s) {
    if (s.base.action == action::fireball) return kFireballHit;
    if (s.base.action == action::stoneball) return kStoneballHit;
    return kRockHit;
}

// One sub-step of a projectile's flight; false when it is the last.
bool FlySubStep(SpriteVT& s) {
    const bool splat = s.base.action == action::splat;
    s.posH += cos360[hero::Angle(s)] * hero::Speed(s);
    s.posV += sin360[hero::Angle(s)] * hero::Speed(s);
    if (!splat) s.posV = int32_t(hero::Gravity(s) + float(s.posV));
    // Positions hold 256 units to the pixel. A drift of 8 adds 8 * 64 = 512, or 2 pixels, in a
    // sub-step, which makes 8 pixels over four of them.
    s.posH += s.speedH * kFourthOfDrift;
    s.posV += s.speedV * kFourthOfDrift;
    CentreOnFrame(s, int16_t(s.posH >> 8), int16_t(s.posV >> 8));
    if (s.base.action == action::fireball || s.base.action == action::stoneball)
        SetSpriteReal(&s, 0);
    else
        s.realRect = s.base.rect;

    // A spent projectile skips the wall and enemy tests, so it falls through both, and is tested
    // for water alone.
    if (s.base.on && !hero::Spent(s) && !splat) {
        const Point at = RectCentre(s.realRect);
        const uint8_t wall = Wall(at.h, at.v);
        if (Solid(wall)) {
            StrikeWall(s, at.h, at.v, wall);
            if (!DoSplat(&s) && s.base.action != action::splat) Bounce(s);
        }
        if (CheckWaterSplash_Self(&s, 0, 0x5555, 0, 1)) return false;
    }
    if (s.base.on && hero::Spent(s)) CheckWaterSplash_Self(&s, 0, 0x5555, 0, 1);
    if (!s.base.on || s.base.action == action::splash || s.base.action == action::splat) return false;
    // Spent and the action are read again after HitEnemies, so a projectile that comes back spent
    // or as a splat stays in play; one that hit without either is switched off.
    if (!hero::Spent(s) && HitEnemies(&s, &s.realRect, HitKind(s), 0) && !DoSplat(&s) && !hero::Spent(s) &&
        s.base.action != action::splat)
        s.base.on = 0;
    if (!hero::Held(s)) {
        const Point at = RectCentre(s.realRect);
        if (s.base.action == action::fireball)
            DoSparks(1, 1, 1, QuickRGBA16(31, 24, 12, 32), at.h, at.v, 0, -1, -1, 1);
        else if (s.base.action == action::stoneball)
            DoSparks(5, 1, 1, QuickRGBA16(16, 31, 0, 32), at.h, at.v, 0, -1, -1, 1);
    }
    return true;
}

void MoveRock(SpriteVT& s) {
    // A held rock does not fly: it follows the hand while it is the attached one, and is switched
    // off, with the attachment cleared, once the hero's action no longer holds it.
    if (hero::Held(s)) {
        if (HERO.attached == &s && HandHoldsRock()) HeroAlignRock();
        if (!HandHoldsRock()) {
            HERO.attached = nullptr;
            hero::Held(s) = 0;
            s.base.on = 0;
        }
        return;
    }
    for (int8_t i = 0; i < kSubSteps && FlySubStep(s); i++) {
    }
    // Gravity grows once a step but is added in each sub-step, so 30 lengthens the next step's
    // fall by 4 * 30 = 120/256, about half a pixel, and a spent rock's 100 by about 1.6 pixels.
    hero::Gravity(s) += hero::Spent(s) ? kSpentFallGrowth : kFallGrowth;
    if (!RectsOverlap(s.base.rect, mainLEVEL.actionRect)) s.base.on = 0;
    CalculateMoveDelta(s);
}

// The bolt's frame width and height around its current rectangle, after
// its front edge was snapped.
void RefitBoltAfterSnap(SpriteVT& bolt) {
    const Frame* frame = bolt.base.GetFrame(bolt.base.step);
    if (!frame) return;
    Rect& r = bolt.base.rect;
    const int16_t width = int16_t(frame->rect.right - frame->rect.left);
    const int16_t height = int16_t(frame->rect.bottom - frame->rect.top);
    if (bolt.facing == 1) {
        r.left = int16_t(r.right - width);
    } else if (bolt.facing == -1) {
        r.right = int16_t(r.left + width);
    } else {
        r.left = int16_t(CentreH(r) - width / 2);
        r.right = int16_t(r.left + width);
    }
    r.top = int16_t(CentreV(r) - height / 2);
    r.bottom = int16_t(r.top + height);
}

// A bolt meeting a switch target sticks in its cell (16 pixels inside for the
// inset targets) and fires the switch; true when it did.
bool StickInSwitch(SpriteVT& bolt) {
    const Rect& r = bolt.base.rect;
    const int32_t cell = mainLEVEL.GetPieceNumber(CentreH(r), int16_t(CentreV(r) - kBoltProbeDrop));
    if (cell < 0 || cell >= mainLEVEL.NumPieces()) return false;
    const uint16_t piece = mainLEVEL.GetPiece(kPieceLayer, cell);
    int16_t inset;
    if (piece == kBoltSwitch[0] || piece == kBoltSwitch[1])
        inset = 0;
    else if (piece == kBoltSwitchInset[0] || piece == kBoltSwitchInset[1])
        inset = 16;
    else
        return false;
    DoSwitchPiece(cell, 0);
    // ArrowHitWall comes before the snap because it changes to the arrowstick picture, whose frame
    // the refit measures. The snap moves one edge only, so the width is wrong until
    // RefitBoltAfterSnap. An inset target with its right edge at 320 leaves a bolt facing right
    // with its tip at 304.
    ArrowHitWall(bolt);
    const Rect c = mainLEVEL.GetPieceRect(cell);
    if (bolt.facing == -1)
        bolt.base.rect.left = int16_t(c.left + inset);
    else
        bolt.base.rect.right = int16_t(c.right - inset);
    RefitBoltAfterSnap(bolt);
    return true;
}

// After a move: a tip in a wall with the tail free is a hit. The bolt backs
// out of the wall, then turns back at a barrier or sticks; true on a hit.
bool BoltHitsWall(SpriteVT& bolt) {
    const auto tip = [&bolt] {
        const Rect& r = bolt.base.rect;
        // With the centre at 100 and facing right, the tip is 111 and the tail 88: the 1 comes off
        // because a right edge lies one past the last pixel.
        return int16_t(CentreH(r) + bolt.facing * kBoltProbeReach - (bolt.facing == 1 ? 1 : 0));
    };
    const auto probeV = [&bolt] { return int16_t(bolt.base.rect.top + 2); };
    const int16_t tail = int16_t(CentreH(bolt.base.rect) - bolt.facing * kBoltProbeReach);
    // A tail inside the wall means no hit. The free tail also bounds the backing out: moving a
    // pixel at a time, the tip reaches the tail's free spot after at most 24 moves.
    if (!Solid(Wall(tip(), probeV())) || Solid(Wall(tail, probeV()))) return false;
    while (Solid(Wall(tip(), probeV()))) OffsetSprite(bolt, int16_t(-bolt.facing), 0);
    const int32_t cell =
        mainLEVEL.GetPieceNumber(int16_t(CentreH(bolt.base.rect) + bolt.facing * kBoltBarrierReach), bolt.base.rect.top);
    const uint16_t piece = cell >= 0 && cell < mainLEVEL.NumPieces() ? mainLEVEL.GetPiece(kPieceLayer, cell) : 0;
    if (IsClosedBarrier(piece)) {
        DoBarrier(cell, int16_t(piece), kBarrierTop, 1);
        // The reversed bolt keeps its speed and is marked Deflected, which keeps FlyBolt from
        // removing it when it hits an enemy.
        bolt.speedH = -bolt.speedH;
        bolt.facing = int8_t(-bolt.facing);
        bolt.base.flipH = bolt.base.flipH ? 0 : 1;
        hero::Deflected(bolt) = 1;
    } else {
        ArrowHitWall(bolt);
    }
    return true;
}

void FlyBolt(SpriteVT& bolt, bool hitEnemies) {
    auto d = int16_t(bolt.speedH);
    while (d != 0) {
        // A speed of 20 goes as 8, 8 and 4, so switches and walls are tested along the way, and
        // the first hit drops the rest of the distance.
        const int16_t move = d >= -8 && d <= 8 ? d : int16_t(d > 0 ? 8 : -8);
        OffsetSprite(bolt, move, 0);
        d = int16_t(d - move);
        if (StickInSwitch(bolt) || BoltHitsWall(bolt)) break;
    }
    bolt.base.rect.top = int16_t(bolt.base.rect.top + int16_t(bolt.speedV));
    bolt.base.rect.bottom = int16_t(bolt.base.rect.bottom + int16_t(bolt.speedV));
    if (!InLevelBounds(&bolt) || !RectsOverlap(bolt.base.rect, mainLEVEL.outerActionRect)) bolt.base.on = 0;
    if (hitEnemies && HitEnemies(&bolt, &bolt.base.rect, kBoltHit, 0) && !hero::Deflected(bolt))
        bolt.base.on = 0;
    // The timer runs from 10 down to 0 before the next increase, so speedV grows every 11th step,
    // up to 8. A bolt that stuck above passes here too: its 20 is already 19 when StuckBolt first
    // sees it.
    int16_t& timer = hero::ActionTimer(bolt);
    if (timer != 0) {
        timer--;
    } else {
        if (bolt.speedV <= kBoltMaxDrop - 1) bolt.speedV++;
        timer = kBoltDropEvery;
    }
}

void StuckBolt(SpriteVT& bolt) {
    int16_t& timer = hero::ActionTimer(bolt);
    if (timer == 0)
        bolt.base.on = 0;
    else
        timer--;
    // Steps 1 and 2 alternate while the timer is above 10, then step 0 rests. Coming from 19,
    // eight calls quiver (18 to 11), eleven rest (10 to 0), and the next one removes the bolt.
    if (timer > kBoltQuiverAbove)
        AlignNextAction(&bolt, action::arrowstick, bolt.base.step == 1 ? 2 : 1, 0, -1);
    else if (bolt.base.step != 0)
        AlignNextAction(&bolt, action::arrowstick, 0, 0, -1);
}

}  // namespace

void MoveRocks() {
    TraceCall("MoveRocks");
    for (rockNum = int8_t(ROCK.Size() - 1); rockNum >= 0; rockNum--) {
        SpriteVT& s = ROCK[uint32_t(rockNum)];
        if (!s.base.on || s.base.action == action::splash || s.base.action == action::splat) continue;
        if (s.base.action == action::arrow || s.base.action == action::arrowstick)
            MoveSprite_Arrow(s, true);
        else
            MoveRock(s);
    }
    MoveStalactites();
    MoveExplosions();
}

void AnimateRocks() {
    TraceCall("AnimateRocks");
    for (rockNum = int8_t(ROCK.Size() - 1); rockNum >= 0; rockNum--) {
        SpriteVT& s = ROCK[uint32_t(rockNum)];
        if (!s.base.on) continue;
        if (s.base.actionCount != 0) {  // stepDelay
            s.base.actionCount--;
            continue;
        }
        switch (s.base.action) {
            case action::splat:
                // Delays aside, a splat starting at step 0 with alpha 10 reaches step 4 in four
                // calls with alpha 2, and the fifth switches it off as alpha reaches 0.
                if (s.base.step < kSplatSteps)
                    s.base.step++;
                else
                    s.base.on = 0;
                s.color.alpha = int8_t(s.color.alpha - 2 < 0 ? 0 : s.color.alpha - 2);
                break;
            case action::rock:
                if (halloweenMODE) hero::Spin(s) = int16_t((hero::Spin(s) + 1) % 4);  // the egg's picture
                break;
            case action::splash:
                AnimateSprite_Splash(&s);
                break;
            case action::fireball:
            case action::stoneball:
                s.base.step = int8_t((s.base.step + 1) % 4);
                hero::GlowPulse(s) = int8_t(!hero::GlowPulse(s));
                break;
            default:
                break;
        }
    }
}

void MoveSprite_Arrow(SpriteVT& bolt, bool hitEnemies) {
    if (bolt.base.action == action::arrow)
        FlyBolt(bolt, hitEnemies);
    else if (bolt.base.action == action::arrowstick)
        StuckBolt(bolt);
}

void ArrowHitWall(SpriteVT& bolt) {
    PlayLevelSound_RU3(&vibrateSND, NextChanRU3(), &bolt.base.rect, 255, 60);
    AlignNextAction(&bolt, action::arrowstick, 0, 0, -1);
    hero::ActionTimer(bolt) = kBoltStuckSteps;
    bolt.speedH = 0;
    bolt.speedV = 0;
}

bool DoSplat(SpriteVT* s) {
    if (!s) return false;
    // The null test keeps a sprite without a table from matching a null medusaTABLE. A medusa
    // sprite splats whatever its action, fireballs included, and keeps its table, while other
    // stoneballs get glowTABLE.
    const bool medusa = s->lookup && s->lookup == medusaTABLE;
    if (s->base.action == action::stoneball || medusa) {
        Splat(*s, &splatSND);
        s->color.alpha = kSplatAlpha;
        if (!medusa) s->lookup = glowTABLE;
        return true;
    }
    if (halloweenMODE && s->base.action != action::fireball) {
        Splat(*s, &splatSND);
        s->lookup = eggTable;
        return true;
    }
    return false;
}

bool SplatFireball(SpriteVT* s) {
    if (!s || s->base.action != action::fireball) return false;
    Splat(*s, &flameSND);
    s->color.alpha = kSplatAlpha;
    s->lookup = fireTABLE;
    return true;
}

void BounceRock(Rect* target) {
    // An index outside the pool, such as the -1 left when the MoveRocks loop ends, makes the call
    // do nothing.
    if (rockNum < 0 || uint32_t(rockNum) >= ROCK.Size()) return;
    SpriteVT& rock = ROCK[uint32_t(rockNum)];
    if (DoSplat(&rock)) return;
    hero::Spent(rock) = 1;
    hero::Speed(rock) = 1;
    // A rock centred at 120 on a target centred at 100 leaves to the right, angle 0; equal centres
    // or a null target send it left.
    hero::Angle(rock) = target && CentreH(rock.base.rect) > CentreH(*target) ? 0 : 180;
}
