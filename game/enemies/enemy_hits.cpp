/*
 * Carries one blow through the enemy families. HitEnemies packs its arguments into a HitCall and
 * hands it by reference to the passes of kFamilies in turn. A pass goes through its pool, skips
 * members that are off or cannot be struck, tests the hitter's rectangle and calls the family's
 * reaction, mostly with the member named by a global slot number. A hit that counts is reported
 * through Count, whose true answer ends the pass; the call's done mark then ends the walk over the
 * families, and its answer is the result.
 */
#include "game/enemies/enemy_hits.h"

#include "engine/sprites/level_view.h"
#include "game/bosses/black_knight/mugs.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/hit_call.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/hit_rules.h"
#include "game/hero/projectiles.h"
#include "game/objects/boulders.h"
#include "game/objects/effect_roles.h"
#include "game/objects/thrown_blades.h"
#include "game/objects/weapon_roles.h"

// The area is held as a pointer and read at every test, so it must not be null and must stay valid
// for the whole call.
bool HitCall::Meets(const Rect& r) const { return RectsOverlap(*area, r); }

namespace {
// A statue can still be struck even when its alive mark is clear.
bool AliveOrStoned(const SpriteVT& s) { return enemy::Alive(s) || IsStoned(s); }

void HitMugs(HitCall& call) {
    if (!call.WeaponKind()) return;
    for (mugNum = int8_t(MUG.Size() - 1); mugNum >= 0; mugNum--) {
        SpriteVT& mug = MUG[uint32_t(mugNum)];
        // A mug that has already bounced is passed over, so a second blow neither turns it again
        // nor counts.
        if (!mug.base.on || boss::Bounced(mug) || !call.Meets(mug.realRect)) continue;
        BounceMug(1);
        if (call.Count()) return;
    }
}

void HitKnives(HitCall& call) {
    if (!call.WeaponKind()) return;
    for (bossPowNum = int8_t(FirstOn(BOSSPOW)); bossPowNum >= 0; bossPowNum = NextOn(BOSSPOW, bossPowNum)) {
        SpriteVT& knife = BOSSPOW[uint32_t(bossPowNum)];
        // The action picks the knives out of BOSSPOW, and one that has bounced is left to fly on.
        if (!knife.base.on || knife.base.action != action::bkknife || effect::Bounced(knife)) continue;
        if (!call.Meets(knife.realRect)) continue;
        BounceKnife(0);
        if (call.Count()) return;
    }
}

void HitCleavers(HitCall& call) {
    if (!call.WeaponKind()) return;
    for (int32_t i = int32_t(WEAP.Size()) - 1; i >= 0; i--) {
        Weapon& cleaver = WEAP[uint32_t(i)];
        if (!cleaver.base.on || cleaver.base.action != action::knife || !call.Meets(cleaver.base.rect)) continue;
        // A cleaver that was not thrown is no target, nor is one already knocked away.
        if (!weapon::StateT(cleaver) || weapon::Bounced(cleaver)) continue;  // thrown, bounced
        BounceCleaver(&cleaver, nullptr, 1);
        if (call.Count()) return;
    }
}

void HitBoulders(HitCall& call) {
    // A blast is let through as well as the weapon kinds, because it can burst a barrel.
    if (call.kind != kBlastHit && !call.WeaponKind()) return;
    for (bouldNum = int8_t(BOULD.Size() - 1); bouldNum >= 0; bouldNum--) {
        SpriteVT& boulder = BOULD[uint32_t(bouldNum)];
        // Only rolling ones are struck. A burst barrel has its speed set to 0 below, so later
        // blows pass it by.
        if (!boulder.base.on || boulder.speedH == 0 || !call.Meets(boulder.base.rect)) continue;
        if (boulder.base.action == action::barrel) {
            PlaySound_RU3(&splatSND, NextChanRU3(), &boulder.base.drawRect, 256, 54, 0);
            ChangeActionCentred(boulder, action::barrsplat);
            boulder.speedH = boulder.speedV = 0;
            boulder.animDir = 1;  // stepDir
        } else if (call.kind != kBlastHit && boulder.facing != HERO.facing) {
            // A boulder is turned back only when it faces the other way from the hero, and never
            // by a blast. The hit counts below even if nothing was turned, so it can still use up
            // a projectile.
            BoulderHitWall(0, 0);
        }
        if (call.Count()) return;
    }
}

void HitCrows(HitCall& call) {
    for (crowNum = int8_t(CROW.Size() - 1); crowNum >= 0; crowNum--) {
        SpriteVT& crow = CROW[uint32_t(crowNum)];
        if (!crow.base.on || !AliveOrStoned(crow) || !call.Meets(crow.realRect)) continue;
        // Count is reached only when the reaction accepts the hit; a crow that refuses it leaves
        // the blow free for the next one.
        if (HitCrow(call.kind) && call.Count()) return;
    }
}

void HitGuards(HitCall& call) {
    for (guardNum = int8_t(GUARD.Size() - 1); guardNum >= 0; guardNum--) {
        SpriteVT& guard = GUARD[uint32_t(guardNum)];
        if (!guard.base.on || guard.base.action != action::guardwalk || !call.Meets(guard.realRect)) continue;
        // A guard that refuses the blow neither bounces a rock nor counts. Unlike the other
        // reactions called here, this one also receives the hitter and its area.
        if (!HitGuard(call.hitter, call.kind, call.area)) continue;
        if (guard.lookup == bkguardTABLE && (call.kind == kRockHit || call.kind == kFireballHit))
            BounceRock(&guard.realRect);
        if (call.Count()) return;
    }
}

void HitPests(HitCall& call) {
    for (pestNum = int8_t(PEST.Size() - 1); pestNum >= 0; pestNum--) {
        SpriteVT& pest = PEST[uint32_t(pestNum)];
        if (!pest.base.on || !AliveOrStoned(pest) || !call.Meets(pest.realRect)) continue;
        if (HitPest(call.kind) && call.Count()) return;
    }
}

void HitBrooms(HitCall& call) {
    for (broomNum = int8_t(BROOM.Size() - 1); broomNum >= 0; broomNum--) {
        SpriteVT& broom = BROOM[uint32_t(broomNum)];
        // A pausing broom cannot be struck, not even as a statue.
        if (!broom.base.on || enemy::State(broom) != 0 || !AliveOrStoned(broom)) continue;  // 0 walking
        if (!call.Meets(InsetReal(broom, 4, 0))) continue;
        if (HitBroom(call.kind) && call.Count()) return;
    }
}

void HitMutants(HitCall& call) {
    for (mutantNum = int8_t(MUTANT.Size() - 1); mutantNum >= 0; mutantNum--) {
        SpriteVT& mutant = MUTANT[uint32_t(mutantNum)];
        if (!mutant.base.on || !AliveOrStoned(mutant)) continue;
        if (!call.Meets(InsetReal(mutant, 4, 0))) continue;
        if (HitMutant(call.kind) && call.Count()) return;
    }
}

// The slime eye's hot part is its upper half, the others' their lower.
void HitEyes(HitCall& call) {
    for (eyeNum = int8_t(EYE.Size() - 1); eyeNum >= 0; eyeNum--) {
        SpriteVT& eye = EYE[uint32_t(eyeNum)];
        if (!eye.base.on || (eye.base.action != action::burneye && eye.base.action != action::medusa)) continue;
        // This refers to the eye's own rectangle, so the 16 pixels cut off below stay cut off in
        // the sprite after the test.
        Rect& r = eye.realRect;
        InsetReal(eye, 2, 2);
        // With a rectangle from 100 to 132 down the screen, the slime eye is struck between 100
        // and 116, the others between 116 and 132.
        if (enemy::Kind(eye) == 1)
            r.bottom = int16_t(r.bottom - 16);
        else r.top = int16_t(r.top + 16);
        if (!call.Meets(r)) continue;
        // The reaction's result is not asked for: touching the hot part counts whatever the eye
        // does.
        HitEye(call.kind);
        if (call.Count()) return;
    }
}

using FamilyPass = void (*)(HitCall&);
// The order in which the families are struck: replays depend on it.
constexpr FamilyPass kFamilies[] = {
    HitBlackKnight, HitBosses, HitMugs,  HitKnives,   HitCleavers, HitBoulders, HitBuckets,
    HitCrows,       HitGuards, HitPests, HitHenchmen, HitBrooms,   HitMutants,  HitEyes,
};
}  // namespace

bool HitEnemies(SpriteBaseVT* hitter, Rect* area, int8_t kind, uint8_t hitAll) {
    // The four values are matched by position, so their order must follow that of HitCall.
    HitCall call{hitter, area, kind, hitAll};
    for (FamilyPass pass : kFamilies) {
        pass(call);
        // Looked at between passes: a blow used up on a boss never reaches the mugs or anything
        // after them.
        if (call.done) break;
    }
    return call.answer;
}
