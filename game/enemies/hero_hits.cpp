/*
 * Tests the hero against the level's hazards, one kind after another, and settles each touch by a
 * kill, a stun, lost health or a handler. HeroCheckHits leaves at once when he is out of reach,
 * then walks two tables with the swinging blade between them; a true from the blade ends the walk,
 * while the other tests return nothing and so cannot. The pool tests run on shared cursors such as
 * henchNum, eyeNum and fireNum, through which the handlers in hero_hazard_reactions.cpp find their
 * sprite.
 */
#include "game/enemies/hero_hits.h"

#include "engine/core/call_trace.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/black_knight/mugs.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/enemies/hero_hazard_reactions.h"
#include "game/enemies/hero_pest_hits.h"
#include "game/enemies/hit_rules.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/objects/effect_roles.h"
#include "game/objects/thrown_blades.h"
#include "game/objects/weapon_roles.h"
#include "game/screens/status_bar.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kHeadLossStalactite = -45, kLungeLoss = -45, kMugLoss = -35, kKnifeLoss = -45;
constexpr int8_t kThrownKnifeLoss = -30, kArrowLoss = -30, kBoulderLoss = -45, kSpikesLoss = -35;
constexpr int16_t kBladeKillDepth = 8;  // a blade tip this far below his top or less kills
constexpr int32_t kBurningParticles = 9;  // more dragon-fire particles than this burn
constexpr int32_t kHotParticle = 49;      // a particle above this size burns

bool Touches(const Rect& r) { return RectsOverlap(r, HERO.realRect); }

void Pummel() { PlaySound_RU3(&pummelSND, NextChanRU3(), &HERO.base.drawRect, 255, 60, 0); }
void PummelAtMain() { PlayLevelSound_RU3(&pummelSND, NextChanRU3(), &HERO.base.rect, 255, 60); }

// Body armour turns the blow into a stun; the stun then does not count as
// one for the black knight's lunge.
void StunInArmour(int8_t dir, int8_t loss) {
    // While the armour still shows, the blow passes without stun or loss; StatusArmor runs only
    // when HeroStun returns true.
    if (!ArmourShowing(kBodyArmourPiece) && HeroStun(dir, loss)) {
        StatusArmor(kBodyArmourPiece, 1, 1);
        HERO.stunned = 0;
    }
}

// A thrown mug or knife flies from where it is going, or from where it is
// when it lies still.
int8_t MissileDirection(const SpriteVT& s) { return s.speedH == 0 ? AwayDirection(s.realRect) : s.facing; }

void TestBarrier() {
    if (BARRIER.base.on && BARRIER.base.action == action::spikewall && Touches(BARRIER.realRect))
        HeroKill(AwayDirection(BARRIER.realRect));
}

void TestBlackKnight() {
    SpriteVT& knight = BKNIGHT;
    if (!knight.base.on || !boss::Alive(knight)) return;
    // The lunge strikes with hot rect 1, not his body, and only while he is moving.
    if (knight.base.action == action::bklunge && knight.speedH != 0 && Touches(GetHotRect(&knight.base, 1))) {
        Pummel();
        // Armour saves the hero only when he is not stunned already; a lunge that finds him
        // stunned kills.
        if (!HERO.stunned && OwnsArmour(kBodyArmourPiece)) {
            StatusArmor(kBodyArmourPiece, 1, 1);
            HeroStun(knight.facing, kLungeLoss);
        } else {
            HeroKill(knight.facing);
        }
        // Added after the stun or kill, so the knight's push comes on top of the speed those leave
        // him.
        HERO.speedH += knight.speedH;
    }
    // The body is tested apart from the lunge, and armour does not help against it.
    if (Touches(knight.realRect)) HeroKill(AwayDirection(knight.realRect));
}

void TestMugs() {
    for (mugNum = int8_t(MUG.Size() - 1); mugNum >= 0; mugNum--) {
        SpriteVT& mug = MUG[uint32_t(mugNum)];
        if (!mug.base.on || HERO.timer != 0 || !Touches(mug.realRect)) continue;  // timer: hitTimer
        const int8_t dir = MissileDirection(mug);
        if (OwnsArmour(kBodyArmourPiece)) HeroStun(dir, kMugLoss);
        else HeroKill(dir);
        // Asked after the stun, so a hero killed by the loss gets no armour update.
        if (OwnsArmour(kBodyArmourPiece) && HERO.health > 0) StatusArmor(kBodyArmourPiece, 1, 1);
        // BounceMug is handed no sprite; mugNum is on the mug that hit when it is called.
        BounceMug(0);
        // One timer covers the whole pool: of two mugs touching him in one step, the second finds
        // it set and is skipped.
        HERO.timer = GameSecs(0.75f);
    }
}

void TestKnives() {
    for (bossPowNum = int8_t(FirstOn(BOSSPOW)); bossPowNum >= 0; bossPowNum = NextOn(BOSSPOW, bossPowNum)) {
        SpriteVT& knife = BOSSPOW[uint32_t(bossPowNum)];
        // A bounced knife counts no more, even when it still overlaps him.
        if (!knife.base.on || knife.base.action != action::bkknife || effect::Bounced(knife)) continue;
        if (!Touches(knife.realRect)) continue;
        const int8_t dir = MissileDirection(knife);
        if (OwnsArmour(kBodyArmourPiece)) {
            HeroStun(dir, kKnifeLoss);
            BounceKnife(0);
        } else {
            HeroKill(dir);
        }
        if (OwnsArmour(kBodyArmourPiece) && HERO.health > 0) StatusArmor(kBodyArmourPiece, 1, 1);
    }
}

void TestThrownKnives() {
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
        Weapon& knife = WEAP[uint32_t(weapNum)];
        if (!knife.base.on || !weapon::StateT(knife) || knife.base.action != action::knife || weapon::Bounced(knife))
            continue;
        // InsetReal rebuilds the knife's real rect drawn in by 4 pixels both ways, so a graze does
        // not count.
        if (!Touches(InsetReal(knife, 4, 4))) continue;
        // A knife with no sideways speed counts as flying right.
        const int8_t dir = knife.speedH < 0 ? -1 : 1;
        if (!ArmourShowing(kBodyArmourPiece)) PummelAtMain();
        if (OwnsArmour(kBodyArmourPiece)) StunInArmour(dir, kThrownKnifeLoss);
        else HeroKill(dir);
    }
}

// Poison gas poisons at most once a gas timer; ten hot dragon-fire
// particles at once burn.
void TestGasAndDragonFire() {
    int32_t hotParticles = 0;
    for (bossPowNum = int8_t(FirstOn(BOSSPOW)); bossPowNum >= 0; bossPowNum = NextOn(BOSSPOW, bossPowNum)) {
        SpriteVT& p = BOSSPOW[uint32_t(bossPowNum)];
        if (!p.base.on) continue;
        if (p.base.action == action::smokecloud) {
            // Old or faint smoke is harmless: step 5 with alpha 4 still poisons, step 6 or alpha 3
            // does not.
            if (p.base.step > 5 || p.color.alpha < 4) continue;
            if (HERO.hitDelay != 0 || !Touches(p.base.rect)) continue;  // hitDelay: gasTimer
            const int16_t a = HERO.base.action;
            const bool reeling = a == action::dizzy || a == action::shake || a == action::fall;
            // A hero already poisoned and reeling is not poisoned anew, but the gas timer below
            // starts again all the same.
            if (!(HERO.poisonState && reeling)) {
                PlaySound_RU3(&yuckSND, NextChanRU3(), &HERO.base.drawRect, 255, 60, 0);
                HeroPoison(2);
            }
            HERO.hitDelay = int8_t(GameSecs(1));
        } else if (p.base.action == action::dragfire && p.scale > kHotParticle && Touches(p.base.rect)) {
            hotParticles++;
        }
    }
    // Asked after the whole pool is counted: nine hot particles do nothing, ten burn him, and
    // thirty still burn him once.
    if (hotParticles > kBurningParticles) HeroShock(1);
}

// The blade's tip high on the hero kills him; lower down he hangs on it.
// Either way nothing else is tested this step.
bool TestSwingBlade() {
    if (!swingBLADE.active || swingBLADE.flag1 == 0 || !Touches(swingBLADE.hitRect)) return false;  // flag1: speed
    // With his top at 100, a tip at 107 kills him outright and one at 108 leaves him hanging.
    if (swingBLADE.hitRect.bottom < HERO.base.rect.top + kBladeKillDepth) HeroKill(AwayDirection(swingBLADE.hitRect));
    else HeroHitSwingBlade();
    return true;
}

void TestStalactites() {
    for (stalacNum = int8_t(STALAC.Size() - 1); stalacNum >= 0; stalacNum--) {
        SpriteVT& s = STALAC[uint32_t(stalacNum)];
        if (!s.base.on || hero::ActionTimer(s) != 0 || s.base.action != action::stalac) continue;  // still hanging
        if (!Touches(s.base.rect)) continue;
        // No helmet means death; a helmet turns the blow into a loss of 45; a helmet still showing
        // from the last blow costs nothing, so one stalactite does not hit on step after step.
        if (!OwnsArmour(kHelmetPiece)) {
            HeroKill(AwayDirection(s.base.rect));
        } else if (!ArmourShowing(kHelmetPiece)) {
            HeroHitHead(0, kHeadLossStalactite);
            StatusArmor(kHelmetPiece, 1, 1);
        }
    }
}

void TestCrows() {
    for (crowNum = int8_t(CROW.Size() - 1); crowNum >= 0; crowNum--) {
        SpriteVT& c = CROW[uint32_t(crowNum)];
        if (!c.base.on || !pest::Alive(c) || c.base.action == action::dead ||
            c.base.action == action::splash)
            continue;
        if (Touches(c.realRect)) HeroKill(AwayDirection(c.realRect));
    }
}

void TestArrow(SpriteVT& arrow) {
    if (!arrow.base.on || arrow.base.action != action::arrow || !Touches(arrow.base.rect)) return;
    if (!OwnsArmour(kBodyArmourPiece)) {
        HeroKill(arrow.facing);
    } else {
        // Unlike StunInArmour, this tries the stun even while the armour shows; only the sound is
        // held back.
        if (!ArmourShowing(kBodyArmourPiece)) PummelAtMain();
        if (HeroStun(arrow.facing, kArrowLoss)) {
            StatusArmor(kBodyArmourPiece, 1, 1);
            HERO.stunned = 0;
        }
    }
    // The arrow is spent on touch, whatever it did to him.
    arrow.base.on = 0;
}

// The guard's raised crossbow arm is part of him.
void TestGuardsAndArrows() {
    // One cursor serves both pools: arrow n is tested with guard n, even when that guard is off or
    // has fallen, so ARROW needs a slot for each guard.
    for (guardNum = int8_t(GUARD.Size() - 1); guardNum >= 0; guardNum--) {
        SpriteVT& g = GUARD[uint32_t(guardNum)];
        if (g.base.on && henchman::Alive(g) && g.base.action != action::guardfall) {
            const SpritePart& arm = g.parts[0];
            const bool armRaised = arm.on && henchman::StateT(g) && henchman::StateD(g) == 4;
            if (Touches(g.realRect) || (armRaised && Touches(arm.rect))) HeroKill(AwayDirection(g.realRect));
        }
        TestArrow(ARROW[uint32_t(guardNum)]);
    }
}

void TestHenchmen() {
    // HeroHitHench reads henchNum, so the loop must run on that global and not on a local index.
    for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0; henchNum--) {
        Henchman& h = HENCH[uint32_t(henchNum)];
        if (!h.base.on || h.base.action == action::henchfall ||
            (h.base.action == 1 && henchman::Kind(h) != 1))
            continue;
        HeroHitHench();
    }
}

void TestBoulders() {
    for (bouldNum = int8_t(BOULD.Size() - 1); bouldNum >= 0; bouldNum--) {
        SpriteVT& b = BOULD[uint32_t(bouldNum)];
        const int16_t a = b.base.action;
        // Action 0, barrsplat and splash do no harm; a boulder in another action strikes toward
        // its facing.
        if (!b.base.on || a == action::barrsplat || a == action::splash || a == 0 || !Touches(b.base.rect)) continue;
        if (!ArmourShowing(kBodyArmourPiece)) PummelAtMain();
        if (OwnsArmour(kBodyArmourPiece)) StunInArmour(b.facing, kBoulderLoss);
        else HeroKill(b.facing);
    }
}

// Walks a pool from the top slot down. keep is asked before InsetReal, so a sprite it turns away
// keeps its old real rect; dh narrows the rect sideways only.
template <class Pool, class Cursor, class Filter>
void TestInset(Pool& pool, Cursor& cursor, int16_t dh, Filter keep) {
    for (cursor = Cursor(pool.Size() - 1); cursor >= 0; cursor--) {
        SpriteVT& s = pool[uint32_t(cursor)];
        if (!s.base.on || !keep(s)) continue;
        if (Touches(InsetReal(s, dh, 0))) HeroKill(AwayDirection(s.realRect));
    }
}

void TestBucketsBroomsMutants() {
    TestInset(ENEMY, enemyNum, 4, [](const SpriteVT& s) { return enemy::Alive(s) != 0; });
    TestInset(BROOM, broomNum, 4, [](const SpriteVT& s) { return enemy::Alive(s) && enemy::State(s) == 0; });
    // Every mutant that is on gets its real rebuilt; only a live one kills.
    for (mutantNum = int8_t(MUTANT.Size() - 1); mutantNum >= 0; mutantNum--) {
        SpriteVT& m = MUTANT[uint32_t(mutantNum)];
        if (!m.base.on) continue;
        // Touches comes first in the test because InsetReal must run for a dead mutant too.
        if (Touches(InsetReal(m, 4, 0)) && enemy::Alive(m)) HeroKill(AwayDirection(m.realRect));
    }
}

void TestEyes() {
    for (eyeNum = int8_t(EYE.Size() - 1); eyeNum >= 0; eyeNum--) {
        SpriteVT& e = EYE[uint32_t(eyeNum)];
        if (!e.base.on || !enemy::Alive(e)) continue;
        // Eyes in other actions are passed over here; HeroTouchEye then chooses the harm by kind,
        // not by action.
        if (e.base.action != action::burneye && e.base.action != action::medusa) continue;
        if (Touches(InsetReal(e, 2, 2)) && enemy::Alive(e)) HeroTouchEye();
    }
}

void TestFires() {
    for (fireNum = int8_t(FIRE.Size() - 1); fireNum >= 0; fireNum--) {
        SpriteVT& f = FIRE[uint32_t(fireNum)];
        if (!f.base.on) continue;
        // The real rect is made afresh on each pass; a fireball then gets SetSpriteReal's, the
        // others are tested with their full rect.
        f.realRect = f.base.rect;
        if (f.base.action == action::fireball) SetSpriteReal(&f, 0);
        if (Touches(f.realRect)) HeroTouchFireball();
    }
}

void TestLasers() {
    for (laserNum = 0; laserNum < int8_t(LASER.Size()); laserNum++) {
        SpriteVT& l = LASER[uint32_t(laserNum)];
        if (l.base.on && l.base.action != -1 && Touches(l.realRect)) HeroShock(2);
    }
}

// Spikes hurt a hero coming down onto them, not one rising, standing
// below them or bouncing off them.
void Spiked(const SpriteVT& spikes) {
    const int8_t dir = AwayDirection(spikes.base.rect);
    // The sound comes first and is heard also when he dies; boots still showing mean neither sound
    // nor harm.
    if (!ArmourShowing(kBootsPiece)) PlayLevelSound_RU3(&spikesSND, NextChanRU3(), &HERO.base.rect, 255, 60);
    if (!OwnsArmour(kBootsPiece)) return HeroKill(dir);
    if (ArmourShowing(kBootsPiece)) return;
    HeroHealth(kSpikesLoss);
    if (HERO.health == 0) return HeroKill(dir);
    // Reached only alive, as the loss may have brought his health to 0.
    StatusArmor(kBootsPiece, 1, 1);
    PlaySound_RU3(&owSND, NextChanRU3(), &HERO.base.drawRect, 255, 60, 0);
}

void TestTraps() {
    for (trapNum = int8_t(FirstOn(TRAP)); trapNum >= 0; trapNum = NextOn(TRAP, trapNum)) {
        SpriteVT& t = TRAP[uint32_t(trapNum)];
        if (!t.base.on || t.base.action != action::spikes || t.base.step < 2 || !Touches(t.base.rect)) continue;
        const bool bouncing = HERO.base.action == action::land && HERO.base.nextAction == action::jump;
        // With the spikes' bottom at 200, a hero bottom of 201 still counts and 202 is too low;
        // speedV below 0 means he is rising.
        if (HERO.base.rect.bottom > t.base.rect.bottom + 1 || HERO.speedV < 0 || bouncing) continue;
        Spiked(t);
    }
    // A second walk, so gears are tested after the spikes have been settled; their kill has no
    // direction.
    for (trapNum = int8_t(FirstOn(TRAP)); trapNum >= 0; trapNum = NextOn(TRAP, trapNum)) {
        SpriteVT& t = TRAP[uint32_t(trapNum)];
        if (t.base.on && t.base.action == action::gears && Touches(t.realRect)) HeroKill(0);
    }
}

void TestClouds() {
    for (cloudNum = int8_t(CLOUD.Size() - 1); cloudNum >= 0; cloudNum--) {
        SpriteVT& c = CLOUD[uint32_t(cloudNum)];
        if (c.base.on && c.base.step != 0 && !hero::ShieldCharged(HERO) && Touches(c.realRect)) HeroShock(0);
    }
}

// The big bird is made harmless by its own touch, stepping on a frame.
void TouchBigBird(Boss& bird) {
    // The old centre is kept because the next frame may differ in size; without it the bird could
    // jump aside.
    const Rect old = bird.base.rect;
    bird.base.step++;
    CenterRectToFrame(&bird.base.rect, CentreH(old), CentreV(old), bird.base.CurrentFrame());
    boss::StateT(bird) = 0;  // harmless now
    // The shield saves him, but the bird has stepped on either way.
    if (HERO.base.action != action::shielduse) HeroKill(0);
}

void TestBosses() {
    for (bossNum = int8_t(BOSS.Size() - 1); bossNum >= 0; bossNum--) {
        Boss& b = BOSS[uint32_t(bossNum)];
        if (!b.base.on || !boss::Alive(b)) continue;
        switch (b.base.action) {
        case action::bigbird:
            if (Touches(b.base.rect)) TouchBigBird(b);
            break;
        case action::dragon:
        case action::dragsleep:
            // A dragon with an empty real rect has no body to touch.
            if (!EmptyRect(&b.realRect) && Touches(b.realRect)) HeroKill(AwayDirection(b.realRect));
            break;
        case action::hogrun:
            if (Touches(InsetReal(b, 4, 4))) HeroKill(AwayDirection(b.realRect));
            break;
        case action::tentacle:
            if (Touches(b.realRect)) HeroKill(AwayDirection(b.realRect));
            break;
        default: break;
        }
    }
}

bool HeroOutOfReach() {
    // One of these is enough to skip the whole walk, a set exitLevel included: its first byte is 0
    // while no exit is named.
    const Hero& h = HERO;
    return h.base.action == action::flying || h.heroSunk || EmptyRect(&h.realRect) || !h.base.on ||
           !hero::Alive(h) || hero::ShieldCharged(h) ||
           heroFILE.exitLevel[0] != 0;  // heroSunk: inWater; heroByte5: shieldCharging
}

using HazardTest = void (*)();
// The hazards in the order they are tested; the swinging blade, which can
// end the walk, comes between the dragon fire and the stalactites.
constexpr HazardTest kBeforeBlade[] = {TestBarrier, TestBlackKnight, TestMugs, TestKnives, TestThrownKnives,
                                       TestGasAndDragonFire};
constexpr HazardTest kAfterBlade[] = {TestStalactites, TestCrows,   TestGuardsAndArrows,
                                      HeroTouchPests,  TestHenchmen, TestBoulders,
                                      TestBucketsBroomsMutants, TestEyes, TestFires,
                                      TestLasers,      TestTraps,   TestClouds,
                                      TestBosses};
}  // namespace

void HeroCheckHits() {
    TraceCall("HeroCheckHits");
    if (HeroOutOfReach()) return;
    // A kill does not stop the walk, so later tests still run and may call HeroKill again in the
    // same step.
    for (HazardTest test : kBeforeBlade) test();
    if (TestSwingBlade()) return;
    for (HazardTest test : kAfterBlade) test();
}
