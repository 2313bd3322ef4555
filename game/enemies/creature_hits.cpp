/*
 * Applies a hit to the creature whose slot number (crowNum, broomNum, eyeNum or bossNum) the
 * caller has already set. A stoned crow or broom either shatters or ignores the hit, a stoneball
 * mostly hands over to HitEnemy_Stone, and any other hit sets up a fall, a pause, a closed eye or
 * a burning body. The reactions only prepare actions, timers and speeds, which the creatures' own
 * step functions then play out. The functions with a result return 0 only when a stoned creature
 * withstands the hit, or pass on what HitEnemy_Stone returns.
 */
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/lookup_tables.h"
#include "game/core/new_item.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/hit_rules.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/enemies/stoning.h"
#include "game/herofile/hero_file.h"
#include "game/objects/shatter.h"

namespace {
// Has to equal kBossEye of EyeKind in enemy_activation.cpp, since ActivateEye stores that value in
// enemy::Kind.
constexpr int8_t kBossEye = 2;
constexpr int8_t kSmallestBroom = 2;
constexpr int8_t kEyeClosed = 1;

void KillCrow(SpriteVT& crow, int8_t kind) {
    SoundAtMain(&crowSND[1], crow);
    ChangeActionStanding(crow, action::crowfall);
    pest::SetH(crow) = 0;
    crow.speedH = crow.speedV = 0;
    // Fall in crows.cpp adds 4 a step up to this limit, so from rest the speed runs 4, 8, 12, 16
    // and stays there.
    pest::StateF(crow) = 16;  // its fall speed limit
    pest::TimerB(crow) = 0;
    pest::Alive(crow) = 0;
    if (BurnsKind(kind)) FireFinish(crow);
    else
        enemy::Burnt(crow) = 0;
}

void CloseEye(SpriteVT& eye) {
    eye.speedH = eye.speedV = 0;
    enemy::GazeColumn(eye) = enemy::TargetH(eye) = enemy::GazeH(eye) = 0;
    enemy::TargetV(eye) = enemy::GazeRow(eye) = 1;
    eye.facing = 1;
    eye.base.flipH = 0;
    enemy::LookState(eye) = kEyeClosed;
    enemy::Alive(eye) = 0;
    // A negative delay keeps an eye that DisableEyes closed shut until
    // EnableEyes; on Novice every eye hit reopens by itself, a disabled one
    // too.
    int16_t& delay = enemy::Delay(eye);
    if (delay >= 0) delay = GameSecs(6);
    // Comes last so that it overrides both the six seconds and a negative delay.
    if (heroFILE.SkillLevel() == 0) delay = GameSecs(10);
}
}  // namespace

uint8_t HitCrow(int8_t kind) {
    SpriteVT& crow = CROW[uint32_t(crowNum)];
    // Tested before the stoneball, so a crow that is already stone is never stoned again but
    // shatters or stays whole.
    if (IsStoned(crow)) {
        if (!Shatters(kind)) return 0;
        SoundAtMain(&crumbleSND, crow, 256, 78);
        DoShatter(&crow.base.rect, action::stone, 8, 1, 0, 1);
        EnemyKill(&crow);
        return 1;
    }
    // A crow drawn with bombMutantTABLE does not turn to stone; the stoneball kills it like a
    // plain hit.
    if (kind == kStoneballHit && crow.lookup != bombMutantTABLE) return HitEnemy_Stone(crow, nullptr);
    KillCrow(crow, kind);
    return 1;
}

uint8_t HitBroom(int8_t kind) {
    SpriteVT& broom = BROOM[uint32_t(broomNum)];
    const int8_t size = enemy::BroomSize(broom);
    if (IsStoned(broom)) {
        if (!Shatters(kind)) return 0;
        SoundAtMain(&crumbleSND, broom, 256, 72);
        // The third argument falls with the size: 9 for size 0, 6 for size 1, 3 for size 2.
        DoShatter(&broom.base.rect, action::stone, int8_t(9 - 3 * size), 0, 0, 1);
        EnemyKill(&broom);
        return 1;
    }
    if (kind == kStoneballHit) return HitEnemy_Stone(broom, nullptr);
    Rect& r = broom.base.rect;
    // Each size has four frames in a row, so size 1 starts at offset 4 and size 2 at offset 8. The
    // rectangle is refitted around its old centre to match step 0, set next.
    CenterRectToFrame(&r, CentreH(r), CentreV(r), frameLIST[action::broom] + 4 * size);
    broom.base.step = 0;
    enemy::State(broom) = 1;  // pausing
    const bool splits = size != kSmallestBroom;
    SoundAtScreen(&broomSND[splits ? 1 : 0], broom);
    enemy::Countdown(broom) = splits ? 4 : 16;
    enemy::Engaged(broom) = splits ? 1 : 0;  // a split is pending
    return 1;
}

uint8_t HitEye(int8_t kind) {
    SpriteVT& eye = EYE[uint32_t(eyeNum)];
    if (kind == kStoneballHit && eye.base.action != action::medusa) return HitEnemy_Stone(eye, nullptr);
    SoundAtScreen(&hiteyeSND, eye);
    if (enemy::Kind(eye) == kBossEye) {
        // With a health of 2 the first hit leaves 1 and only makes the sound; the second reaches 0
        // and shuts the eye.
        if (--eye.health > 0) return 1;
        enemy::LookState(eye) = kEyeClosed;
        enemy::Alive(eye) = 0;
        eye.speedV = 0;
        return 1;
    }
    CloseEye(eye);
    return 1;
}

uint8_t HitBigBird(int8_t kind) {
    Boss& bird = BOSS[uint32_t(bossNum)];
    if (kind == kStoneballHit) return HitEnemy_Stone(bird, nullptr);
    ChangeActionCentred(bird, action::bbirddead);
    bird.speedH = bird.speedV = 0;
    bird.base.actionCount = 1;  // frameDelay
    if (BurnsKind(kind)) {
        SoundAtScreen(&dragonSND[0], bird);
        bird.lookup = fireTABLE;
        boss::TimerG(bird) = 0;
        boss::Burnt(bird) = 1;
    } else {
        SoundAtScreen(&bigbirdSND, bird);
    }
    if (levelEXTRA.levelFlag1) NewItem(1, CentreH(bird.base.rect), CentreV(bird.base.rect), 0);  // invadersLevel
    return 1;
}

void HitBoss(int8_t kind) {
    // Anything but a fireball leaves the gargoyle untouched.
    if (kind != kFireballHit) return;
    Boss& gargoyle = BOSS[uint32_t(bossNum)];
    SoundAtScreen(&dragonSND[0], gargoyle);
    ChangeActionStanding(gargoyle, action::gargflame);
    gargoyle.speedH = gargoyle.facing * 8;
    gargoyle.speedV = 0;
    gargoyle.base.actionCount = 1;  // frameDelay
    boss::StateT(gargoyle) = 1;
    boss::AuxLong(gargoyle) = 0;
    boss::TimerG(gargoyle) = 0;
    gargoyle.lookup = fireTABLE;
    boss::Burnt(gargoyle) = 1;
}
