/*
 * Decides what a hit, carried as a HitCall, does to henchmen and hopping buckets. Each pass runs
 * its pool from the highest slot down with the shared cursor henchNum or enemyNum, tests the
 * rectangle with Meets and acts by the hit's kind; Count or End then settles whether the pass goes
 * on. The henchman kill calls take only the hit kind, so the cursor must still stand on the struck
 * one when Die runs. The hero's weapon goes through StrikeWithWeapon, where health, reeling and
 * the block are worked out.
 */
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_hits.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/henchmen/henchman_deaths.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/enemies/hit_call.h"
#include "game/enemies/hit_rules.h"
#include "game/enemies/stoning.h"
#include "game/hero/projectiles.h"
#include "game/herofile/hero_file.h"
#include "game/objects/shatter.h"
#include "game/objects/splash.h"
#include "game/objects/weapon_roles.h"

namespace {
// The hero's frame that strikes with the morning star he swings: only then
// does it kill a shovel or fighting henchman or the cook.
constexpr int16_t kStarStrikeFrame = 2;

void SoundAtScreen255(ALSound* sound, SpriteVT& s) { PlaySound_RU3(sound, NextChanRU3(), &s.base.drawRect, 255, 60, 0); }

// The henchman under the cursor dies by the hit of that kind.
void Die(int8_t henchKind, int8_t hitKind) {
    if (henchKind == kWhipHench || henchKind == kRockHench) KillWhipHench(hitKind);
    else KillShovelHench(hitKind);
}

void RealignWeapon(Henchman& hench, int16_t point) {
    if (Weapon* w = hench.HasWeapon(0)) AlignSprite(&w->base, 0, &hench.base, point);
}

// Down on the ground, re-centred on his column.
void KnockDown(Henchman& hench) {
    henchman::StateT(hench) = 0;
    ChangeActionStanding(hench,
                         henchman::Kind(hench) == kShovelHench ? action::s_henchfall : action::b_henchfall);
    // The new action's frame may have moved his centre: at 206 with a posH of 200 he goes 6 pixels
    // left. The weapon is aligned afterwards, to his final place.
    OffsetSprite(hench, int16_t(hench.posH - CentreH(hench.base.rect)), 0);
    if (Weapon* w = hench.HasWeapon(0)) {
        w->base.step = 15;
        AlignSprite(&w->base, 0, &hench.base, 0);
    }
}

// Acts only on step 0 of the from action; later steps play on undisturbed.
void TakeHitPose(Henchman& hench, int16_t from, int16_t pose) {
    if (hench.base.action != from || hench.base.step != 0) return;
    AlignNextAction(&hench, pose, 0, 6, -1);
    RealignWeapon(hench, 4);
    hench.base.actionCount = 1;  // frameDelay
}

// The shovel henchman and the fighter reel, and fall at low health.
void Reel(Henchman& hench) {
    const bool shovel = henchman::Kind(hench) == kShovelHench;
    // The limit is 62 at skill 0 and 26 at skill 3. KnockDown comes first, so a fall still on step
    // 0 goes straight into the second hit pose below.
    if (hench.health <= 62 - 12 * heroFILE.SkillLevel()) KnockDown(hench);
    TakeHitPose(hench, shovel ? action::s_henchswing : action::b_henchswing,
                shovel ? action::s_henchhit : action::b_henchhit);
    TakeHitPose(hench, shovel ? action::s_henchfall : action::b_henchfall,
                shovel ? action::s_henchhit2 : action::b_henchhit2);
}

// The hero's weapon on a henchman ends the henchmen's pass, uncounted.
void StrikeWithWeapon(Henchman& hench) {
    SoundAtScreen255(&pummelSND, hench);
    // At skill 0 four hits take 100 to 70, 40, 10 and 0; the recovery after the first three is 10,
    // 20, and 30 cut to 20. It stays within 10 to 20.
    hench.health = int8_t(hench.health - int8_t(weaponDAMAGE[heroFILE.SkillLevel() & 3]));
    if (hench.health < 0) hench.health = 0;
    int16_t recovery = int16_t((100 - hench.health) / 3);
    if (recovery > 20) recovery = 20;
    if (recovery <= 9) recovery = 10;
    henchman::FlagB(hench) = int8_t(recovery);
    // A killing hit leaves here, so the hero's swing is not thrown back.
    if (hench.health == 0) return Die(henchman::Kind(hench), kWeaponHit);
    SoundAtScreen255(&hgroanSND, hench);
    if (henchman::Kind(hench) == kShovelHench || henchman::Kind(hench) == kBreweryHench) Reel(hench);
    // His block throws the hero's swing back, the morning star's too.
    if (Weapon* w = HERO.HasWeapon(0)) w->blocked = 1;
    HERO.base.actionCount = 2;  // frameDelay
    HERO.animDir = -1;          // stepDir
}
}  // namespace

void HitHenchmen(HitCall& call) {
    for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0; henchNum--) {
        Henchman& hench = HENCH[uint32_t(henchNum)];
        if (!hench.base.on || !henchman::Alive(hench) || !call.Meets(hench.realRect)) continue;
        const int8_t henchKind = henchman::Kind(hench);
        switch (call.kind) {
        case kBoltHit:
        case kSwordHit: Die(henchKind, int8_t(call.kind)); break;
        case kThrownWeaponHit:
            if (weapNum >= 0 && weapon::TimerB(WEAP[uint32_t(weapNum)]) > 1) {  // the swing's hit steps
                // Kinds 0 and 1 die in any of the hero's frames, the others only on the strike
                // frame; the hit is counted either way.
                if (henchKind == 0 || henchKind == 1 || HERO.base.step == kStarStrikeFrame) Die(henchKind, kThrownWeaponHit);
            }
            break;
        case kWeaponHit:
            return StrikeWithWeapon(hench);
        case kRockHit:
        case kFireballHit:
            // Rocks and fireballs make him groan and bounce, but take no health here.
            SoundAtScreen255(&hgroanSND, hench);
            BounceRock(&hench.realRect);
            break;
        default: break;
        }
        if (call.Count()) return;
    }
}

void HitBuckets(HitCall& call) {
    for (enemyNum = int8_t(ENEMY.Size() - 1); enemyNum >= 0; enemyNum--) {
        SpriteVT& bucket = ENEMY[uint32_t(enemyNum)];
        const bool stoned = IsStoned(bucket);
        // A stoned bucket can be hit even when it is not alive.
        if (!bucket.base.on || !(enemy::Alive(bucket) || stoned) || bucket.base.action != action::buckethop)
            continue;
        if (!call.Meets(bucket.base.rect)) continue;
        // Stone is dealt with before the switch on the kind, so a bolt is judged by Shatters here
        // instead of passing through.
        if (stoned) {
            if (!Shatters(call.kind)) return call.End(false);
            SoundAtMain(&crumbleSND, bucket);
            DoShatter(&bucket.base.rect, action::stone, 8, 0, 0, 1);
            EnemyKill(&bucket);
            return call.End(true);
        }
        switch (call.kind) {
        case kStoneballHit: return call.End(HitEnemy_Stone(bucket, nullptr));
        case kRockHit:
        case kFireballHit:
            SoundAtMain(&broomSND[0], bucket);
            BounceRock(&bucket.base.rect);
            // Driven away from the hero: left of him the speed is -8, otherwise 8.
            bucket.facing = int8_t(CentreH(bucket.base.rect) < CentreH(HERO.base.rect) ? -1 : 1);
            bucket.speedH = bucket.facing * 8;
            bucket.level = 48;  // glow
            bucket.color.blue = 48;
            bucket.color.green = (48 - 32) / 2 + 32;
            break;
        case kBoltHit: continue;  // the bolt passes through
        default: SmashBucket(&bucket); break;
        }
        if (call.Count()) return;
    }
}

// The bucket leaves play by clearing on, without EnemyKill; its splash starts 12 pixels below its
// centre.
void SmashBucket(SpriteVT* bucket) {
    SoundAtMain(&boardsSND, *bucket);
    DoShatter(&bucket->base.rect, action::wood, 8, 0, 0, 1);
    DoSplash(action::splash, CentreH(bucket->base.rect), int16_t(CentreV(bucket->base.rect) + 12), 0, 0, 1, 0x10000, 0);
    bucket->base.on = 0;
}
