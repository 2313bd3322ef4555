/*
 * Decides what a hit does to the guard under guardNum, and breaks him up once he is stone. Armour
 * is tested first, then stone, then the stone ball; what remains burns him or knocks him down
 * before a shared fall. The outcome is left in his timers and flags, which the guards' animation
 * steps read later to keep him lying, set off his blast or raise him.
 */
#include "game/core/action_numbers.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/effect_spawning.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/guards.h"
#include "game/enemies/small_fire_blast.h"
#include "game/hero/fire_blast.h"
#include "game/hero/hero_roles.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/hit_rules.h"
#include "game/enemies/stoning.h"
#include "game/hero/hero_weapons.h"
#include "game/herofile/hero_file.h"
#include "game/objects/shatter.h"

namespace {
constexpr float kDownSecondsBySkill[4] = {10, 8, 6, 5};

bool Armoured(const SpriteVT& guard) { return guard.lookup != nullptr && guard.lookup == bkguardTABLE; }

void GuardSound(ALSound* sound, SpriteVT& guard) {
    PlaySound_RU3(sound, uint32_t(guard.count0), &guard.base.drawRect, 255, 60, 0);  // soundChannel
}

// The bolt flies back the way it came.
void Rebound(SpriteBaseVT& bolt) {
    bolt.speedH = -bolt.speedH;
    bolt.facing = int8_t(-bolt.facing);
    bolt.base.flipH = uint8_t(!bolt.base.flipH);
    hero::Deflected(bolt) = 1;
}

void Burn(SpriteVT& guard, int8_t kind, Rect* hitRect) {
    GuardSound(&blastSND, guard);
    FireBlast(&guard, 0, 20, 0, hitRect);
    DoSmallFireBlast(CentreH(*hitRect), CentreV(*hitRect), 0);
    guard.lookup = fireTABLE;
    // Restarts the burn count that Lie raises to 9; TimerB below gives him 2 seconds of lying
    // before Lie sets off his blast.
    henchman::TimerG(guard) = 0;
    henchman::Burnt(guard) = 1;
    if (kind == kBlastHit) guard.generator = -1;
    henchman::TimerB(guard) = GameSecs(2);
}

void KnockDown(SpriteVT& guard, int8_t kind) {
    GuardSound(&guardhitSND, guard);
    henchman::AuxLong(guard) = 0;
    henchman::TimerG(guard) = 0;
    henchman::Burnt(guard) = 0;
    const bool forGood = kind == kThrownWeaponHit || kind == kWeaponHit || kind == kSwordHit;
    // Lie counts down only a positive timer and raises him only at 0, so -1 keeps him down.
    // Otherwise skill 2, for example, gives 6 seconds.
    henchman::TimerB(guard) = forGood ? -1 : GameSecs(kDownSecondsBySkill[heroFILE.SkillLevel() & 3]);
}

void Fall(SpriteVT& guard) {
    // A walk frame can be as high as 7, so a walking guard starts the fall from 0; one already
    // falling keeps his frame and is not stood up again.
    if (guard.base.action == action::guardwalk) guard.base.step = 0;
    ChangeActionStanding(guard, action::guardfall, guard.base.step);
    guard.animDir = 1;  // stepDir
    henchman::StateO(guard) = 1;  // the fall sound to play
}

// The shattered guard's crossbow lies where he stood; the first one won
// plays the secret.
void LeaveCrossbow(const SpriteVT& guard) {
    // Takes the highest free slot and leaves weapNum on it; with none free there is no crossbow
    // and gotCrossbow stays as it was.
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
        Weapon& bow = WEAP[uint32_t(weapNum)];
        if (bow.base.on) continue;
        bow.Reset();
        StartAction(bow, action::crossbow);
        CentreOnFrame(bow, CentreH(guard.base.rect), CentreV(guard.base.rect));
        bow.SpriteBaseVT::Activate();
        if (!heroFILE.gotCrossbow) {
            PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
            heroFILE.gotCrossbow = 1;
        }
        return;
    }
}
}  // namespace

uint8_t HitGuard(SpriteBaseVT* hitter, int8_t kind, Rect* hitRect) {
    SpriteVT& guard = GUARD[uint32_t(guardNum)];
    guard.count0 = int32_t(NextChanRU3());  // soundChannel
    if (Armoured(guard) && kind != kStoneballHit && kind != kSwordHit) {
        GuardSound(&guardhitSND, guard);
        if (kind == kBoltHit && hitter) Rebound(*hitter);
        if (kind == kWeaponHit) HeroReverseWeaponSwing();
        return 1;
    }
    if (IsStoned(guard)) {
        if (!Shatters(kind)) return 0;
        GuardShatter(&guard);
        return 1;
    }
    if (kind == kStoneballHit) {
        // Armour is known by the lookup table, so it is read before the stoning works on the
        // guard.
        const bool armoured = Armoured(guard);
        if (!HitEnemy_Stone(guard, nullptr)) return 0;
        guard.color.SetBright(armoured ? 16 : 28);
        SetGuardArmPosition();
        return 1;
    }
    if (BurnsKind(kind)) Burn(guard, kind, hitRect);
    else KnockDown(guard, kind);
    Fall(guard);
    return 1;
}

void GuardShatter(SpriteVT* guard) {
    PlaySound_RU3(&crumbleSND, uint32_t(guard->count0), &guard->base.drawRect, 256, 72, 0);
    // The table is read from the slot under guardNum, not from the guard passed in, so both must
    // mean the same guard; a negative guardNum gives false.
    const bool dark = guardNum >= 0 && GUARD[uint32_t(guardNum)].lookup2 != nullptr &&
                      GUARD[uint32_t(guardNum)].lookup2 == bkguardTABLE;
    DoShatter(&guard->base.rect, action::stone, 20, 0, dark, 1);
    EnemyKill(guard);
    LeaveCrossbow(*guard);
}
