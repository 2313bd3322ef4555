/*
 * Decides what a hit by the hero's weapons or projectiles does to the black knight and to the
 * other bosses. Handlers test their rectangles with the HitCall's Meets and report through its
 * Count or End; HitBosses stops as soon as the call is done. HitBosses picks a handler by the
 * boss's current action, while the knight has his own entry points. The shared indexes rockNum,
 * specNum and bossNum are used along the way.
 */
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/black_knight/behaviour.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/boss_roles.h"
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
#include "game/enemies/enemy_hits.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/hit_call.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/hit_rules.h"
#include "game/enemies/stoning.h"
#include "game/hero/hero_weapons.h"
#include "game/hero/projectiles.h"
#include "game/herofile/hero_file.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/shatter.h"
#include "game/objects/switch_channels.h"

namespace {
// Damage by skill, Novice to Advanced: the sword on the black knight and
// any weapon of the hero on the tentacle; a fireball in the knight's face.
constexpr int8_t bkWeaponDAMAGE[4] = {11, 9, 7, 5};
constexpr int8_t fireballDAMAGE[4] = {6, 5, 4, 3};
constexpr int16_t kHeadHeight = 16;

int8_t BySkill(const int8_t (&table)[4]) { return table[heroFILE.SkillLevel() & 3]; }

void Clang(SpriteVT& s, int16_t volume = 255, uint8_t note = 60) { SoundAtMain(&guardhitSND, s, volume, note); }

void GlanceOffArmour() {
    BounceRock(&BKNIGHT.base.rect);
    Clang(BKNIGHT);
}

// The knight's face catches fire: he reels, the fireball bursts on his
// visor and a burning face is drawn over his.
void BurnFace(Rect head) {
    PlayLevelSound_RU3(&groanSND, NextChanRU3(), &head, 255, 60);
    PlayLevelSound_RU3(&pummelSND, NextChanRU3(), &head, 255, 60);
    // He turns before the reaction, because the fireball's place and the burning face below follow
    // his facing and flipH.
    if (BK_CheckRangeV()) BK_FaceHero();
    if (BKNIGHT.base.action == action::bkwalk) ChangeActionStanding(BKNIGHT, action::bkhit);
    else AlignNextAction(&BKNIGHT, action::bkhit, 0, 6, -1);
    // rockNum must still name the fireball that hit; an index outside ROCK skips the burst, while
    // the burning face and the damage go ahead.
    if (rockNum >= 0 && uint32_t(rockNum) < ROCK.Size()) {
        SpriteVT& fireball = ROCK[uint32_t(rockNum)];
        SplatFireball(&fireball);
        const Rect& r = fireball.base.rect;
        // Moves the fireball's centre to 4 pixels behind the head's centre: head at 200, facing 1
        // and fireball at 190 give a shift of 200 - 4 - 190 = 6, to 196.
        OffsetSprite_VT(fireball, int16_t(CentreH(head) - 4 * BKNIGHT.facing - CentreH(r)), 0);
        DoSmallFlames(&fireball.base.rect, 4);
    }
    BKNIGHT.base.actionCount = 2;  // frameDelay
    // Takes the highest free SPEC slot; with none free specNum ends at -1 and no burning face is
    // drawn, though he still loses health.
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& face = SPEC[uint32_t(specNum)];
        if (face.base.on) continue;
        face.Reset();
        StartAction(face, action::fireface);
        face.base.flipH = BKNIGHT.base.flipH;
        AlignSprite(&face.base, 2, &BKNIGHT.base, 2);
        face.SpriteBaseVT::Activate();
        BKNIGHT.attached = &face;  // master
        break;
    }
    BK_Health(int8_t(-BySkill(fireballDAMAGE)), 1);
    boss::TimerG(BKNIGHT)++;  // counter: fireballs taken
}

bool ProjectileKind(int8_t kind) { return kind == kRockHit || kind == kFireballHit || kind == kStoneballHit; }

// The tentacle beaten: the secret opens and the music changes.
void BeatTentacle(Boss& tentacle) {
    SoundAtMain(&tentacleSND[1], tentacle);
    PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    DoSwitchPiece(0, 1);
    // The last blow can take health below zero, as 3 - 11 = -8, so it is set to 0; clearing Alive
    // then makes HitTentacle ignore later hits.
    tentacle.health = 0;
    boss::Alive(tentacle) = 0;
    tentacle.color.red = 40;
    mainMUSIC.FadeOut(1);
    altMUSIC.active = 1;  // resumable
    altMUSIC.MinVolume();
    PlayMusic(&altMUSIC, 1);
    altMUSIC.FadeIn(1);
}

void HitTentacle(HitCall& call, Boss& tentacle) {
    if (!boss::Alive(tentacle) || !call.Meets(tentacle.realRect)) return;
    if (ProjectileKind(call.kind)) {
        SoundAtMain(&rockSND[0], tentacle);
        BounceRock(&tentacle.realRect);
        call.Count();
        return;
    }
    if (!call.WeaponKind()) return;
    SoundAtMain(&pummelSND, tentacle);
    tentacle.level = 40;  // glow
    tentacle.health = int8_t(tentacle.health - BySkill(bkWeaponDAMAGE));
    if (tentacle.health >= 1) {
        SoundAtMain(&tentacleSND[0], tentacle);
        tentacle.color.green = 40;
    } else {
        BeatTentacle(tentacle);
    }
    HeroReverseWeaponSwing();
}

void HitWarthog(HitCall& call, Boss& hog) {
    if (!call.Meets(InsetReal(hog, 4, 4))) return;
    if (IsStoned(hog)) {
        // A stoned hog ends the call either way: false when this kind of hit cannot shatter it,
        // true once it is broken and killed.
        if (!Shatters(call.kind)) return call.End(false);
        SoundAtMain(&crumbleSND, hog);
        DoShatter(&hog.base.rect, action::stone, 24, 0, 0, 1);
        EnemyKill(&hog);
        return call.End(true);
    }
    if (call.kind == kRockHit || call.kind == kFireballHit) {
        BounceRock(&hog.realRect);
        SoundAtMain(&warthogSND[1], hog);
        call.Count();
    } else if (call.kind == kStoneballHit) {
        if (HitEnemy_Stone(hog, nullptr)) hog.speedH *= hog.facing;
        call.Count();
    }
}

void HitGargoyle(HitCall& call, Boss& gargoyle) {
    if (!call.Meets(gargoyle.realRect)) return;
    // A stoneball counts here only when the stoning takes; against an unstoned warthog it counts
    // either way.
    if (call.kind == kFireballHit) {
        HitBoss(kFireballHit);
        call.Count();
    } else if (call.kind == kStoneballHit && HitEnemy_Stone(gargoyle, nullptr)) {
        gargoyle.speedV = 0;
        call.Count();
    }
}
}  // namespace

void HitBlackKnight(HitCall& call) {
    SpriteVT& knight = BKNIGHT;
    if (!knight.base.on || !boss::StateT(knight)) return;  // engaged
    const int8_t kind = call.kind;
    // The knight's hot rectangle is tried first and stops every projectile while he lives; a
    // stoneball is counted there without a clang. A weapon falls through to the body test below.
    if (boss::Alive(knight) && call.Meets(GetHotRect(&knight.base, 1))) {
        if (kind == kRockHit || kind == kFireballHit) GlanceOffArmour();
        if (ProjectileKind(kind)) {
            call.Count();
            return;
        }
    }
    if (!call.Meets(knight.realRect)) return;
    // A weapon hit is passed on without testing Alive; only projectiles need him living.
    if (kind == kWeaponHit || kind == kSwordHit) return HitBlackKnight_Weapon();
    if (!boss::Alive(knight) || !ProjectileKind(kind)) return;
    Rect head = knight.realRect;
    head.bottom = int16_t(head.top + kHeadHeight);
    // In these two actions the face cannot be hit, so even a fireball to the head glances off. A
    // stoneball in the open face counts even when the stoning does not take.
    const bool faceOpen = call.Meets(head) && knight.base.action != action::bkjump &&
                          knight.base.action != action::bkstand;
    if (faceOpen && kind == kFireballHit) {
        BurnFace(head);
    } else if (faceOpen && kind == kStoneballHit) {
        if (HitEnemy_Stone(knight, nullptr)) {
            knight.speedV = 0;
            boss::TimerD(knight) = GameSecs(6);  // delay: the time he stays stone
        }
    } else {
        GlanceOffArmour();
    }
    call.Count();
}

void HitBosses(HitCall& call) {
    // Runs from the last slot down on the shared bossNum, signed so that the loop can end at -1.
    // HitBigBird and HitBoss are passed only the hit kind, not the boss.
    for (bossNum = int8_t(BOSS.Size() - 1); bossNum >= 0; bossNum--) {
        Boss& boss = BOSS[uint32_t(bossNum)];
        if (!boss.base.on) continue;
        switch (boss.base.action) {
        case action::gargflap: HitGargoyle(call, boss); break;
        case action::bigbird:
            if (call.Meets(InsetReal(boss, 4, 4))) {
                HitBigBird(call.kind);
                call.Count();
            }
            break;
        case action::hogrun: HitWarthog(call, boss); break;
        case action::tentacle: HitTentacle(call, boss); break;
        default: break;
        }
        if (call.done) return;
    }
}

void HitBlackKnight_Weapon() {
    if (!HERO.HasWeapon(0)) return;
    if (HERO.HasWeapon(0)->base.action == action::sword) {
        BK_Health(int8_t(-BySkill(bkWeaponDAMAGE)), 5);
        // Tested after the damage, so a fatal blow plays neither of these sounds here; any weapon
        // but the sword only clangs.
        if (BKNIGHT.health > 0) {
            SoundAtMain(&pummelSND, BKNIGHT);
            SoundAtMain(&hgroanSND, BKNIGHT);
        }
    } else {
        Clang(BKNIGHT, 256, 58);
    }
    HeroReverseWeaponSwing();
}
