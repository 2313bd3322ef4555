/*
 * Decides what a hit does to the pest that pestNum names: nothing, turning to stone, shattering,
 * or a death that depends on its kind. HitPest returns 0 when the hit has no effect and 1 when it
 * counts. The immune and stoned pests are sorted out before the switch over the kinds, so a stoned
 * pest can only shatter. A death by falling just sets the action and speed here and clears the
 * alive flag; the fall itself is left to the pest's movement steps.
 */
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/small_fire_blast.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/hit_rules.h"
#include "game/enemies/pest_kinds.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/enemies/stoning.h"
#include "game/objects/shatter.h"
#include "game/objects/switch_channels.h"
#include "game/screens/training_script.h"

namespace {
void BurstIfFire(SpriteVT& pest, int8_t kind) {
    if (kind == kFireballHit) DoSmallFireBlast(CentreH(pest.base.rect), CentreV(pest.base.rect), 0);
}

void BurnIfFire(SpriteVT& pest, int8_t kind) {
    if (kind != kFireballHit) return;
    BurstIfFire(pest, kind);
    pest.lookup = fireTABLE;
}

// In "Invaders" the last vulture shot down opens the secret.
void CountInvaders(SpriteVT& vulture) {
    if (!levelEXTRA.levelFlag1) return;  // invadersLevel
    // Cleared before the search, or the vulture just shot would be found as one still alive.
    pest::Alive(vulture) = 0;
    for (uint32_t i = 0; i < PEST.Size(); i++) {
        const SpriteVT& p = PEST[i];
        if (p.base.on && pest::Alive(p) && pest::Kind(p) == kVulturePest) return;
    }
    PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    DoSwitchAction(0, -1, 0);
}

void KillVulture(SpriteVT& vulture, int8_t kind) {
    SoundAtScreen(&birdSND[2], vulture);
    CheckTraining_Rocks();
    if (kind == kFireballHit) {
        BurstIfFire(vulture, kind);
        vulture.lookup = fireTABLE;
        vulture.color.Reset();
        vulture.color.red = 40;
        vulture.color.green = 36;
    }
    ChangeActionCentred(vulture, action::vultfall);
    vulture.speedH = vulture.speedV = 0;
    vulture.base.turns = 0;  // rotation
    CountInvaders(vulture);
}

void Splat(SpriteVT& pest) {
    ChangeActionCentred(pest, action::splat);
    pest.speedH = pest.speedV = 0;
}
}  // namespace

uint8_t HitPest(int8_t kind) {
    SpriteVT& pest = PEST[uint32_t(pestNum)];
    const int8_t pestKind = pest::Kind(pest);
    if (pest.base.action == action::whitebird || pestKind == kPodPest || pestKind == kBottlePest) return 0;
    if (IsStoned(pest)) {
        if (!Shatters(kind)) return 0;
        PestShatter(&pest);
        return 1;
    }
    // A pest that already has medusaTABLE is not stoned but goes on to the death of its kind.
    // Where HitEnemy_Stone refuses, the hit has no effect.
    if (kind == kStoneballHit && pest.lookup != medusaTABLE) {
        if (!HitEnemy_Stone(pest, nullptr)) return 0;
        if (pestKind == kVulturePest) CheckTraining_Rocks();
        pest.color.SetBright(36);
        return 1;
    }
    switch (pestKind) {
    case kBatPest:
        SoundAtScreen(&batSND[1], pest);
        BurstIfFire(pest, kind);
        // MoveBat takes bathang with the alive flag clear as a dead bat falling, which starts here
        // at a speed of 12.
        ChangeActionCentred(pest, action::bathang);
        pest.speedH = 0;
        pest.speedV = 12;
        if (kind == kFireballHit) pest.lookup = fireTABLE;
        break;
    case kRatPest:
        SoundAtMain(&ratSND[1], pest);
        if (kind == kWeaponHit) Splat(pest);
        else EnemyKill(&pest);
        BurstIfFire(pest, kind);
        break;
    case kMosquitoPest:
    case kMosquitoBirdPest:
    case kSnakePest:
    case kGrubPest:
        SoundAtScreen(&splatSND, pest);
        Splat(pest);
        // Set before BurnIfFire so that a fireball's table replaces it.
        if (pestKind == kMosquitoPest || pestKind == kGrubPest) pest.lookup = splatTABLE;
        BurnIfFire(pest, kind);
        break;
    case kVulturePest:
        KillVulture(pest, kind);
        break;
    case kSpiderPest:
        SoundAtScreen(&spiderSND[1], pest);
        ChangeActionCentred(pest, action::spiderfall);
        pest.speedH = 0;
        pest.speedV = 8;
        BurnIfFire(pest, kind);
        break;
    // Kinds without a case, such as kBookPest, only lose their alive flag, and the hit still
    // returns 1.
    default:
        break;
    }
    pest::Alive(pest) = 0;
    return 1;
}

void PestShatter(SpriteVT* pest) {
    SoundAtMain(&crumbleSND, *pest, 256, 72);
    // The pieces are placed by the pest's rectangle, so this comes before EnemyKill gives the pest
    // up.
    DoShatter(&pest->base.rect, action::stone, 3, 1, 0, 1);
    EnemyKill(pest);
}
