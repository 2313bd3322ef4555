// The hero and the enemies face to face on a small level in play: every
// frame 16 x 16, a floor of wall value 255 from v = 320 down, the hero's
// real and main 24 x 44 standing on it at h = 100, every pool the hits walk
// emptied, no armour, no elixirs, Beginner, and lookup tables of their own
// so that stone, fire and the rest can be told apart.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/application.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/enemies/hit_rules.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/objects/effects_in_play.h"
#include "platform/toolkit/rects.h"

class HitsInPlay : public EffectsInPlay {
protected:
    static constexpr int16_t kFloorV = 320;
    static constexpr Rect kHeroRect{276, 100, 320, 124};

    void SetUp() override {
        tilesPainted = 0;  // a table of cases sets the fixture up anew
        EffectsInPlay::SetUp();
        for (int16_t column = 0; column < 32; column++) Paint(column, 10, 3, 255);
        for (auto& table : tables) table.assign(65536, 0);
        saved = {stoneTABLE, fireTABLE, splatTABLE, medusaTABLE, bkguardTABLE, bombMutantTABLE, purpleTABLE,
                 poisonTABLE};
        stoneTABLE = tables[0].data(), fireTABLE = tables[1].data(), splatTABLE = tables[2].data(), medusaTABLE = tables[3].data();
        bkguardTABLE = tables[4].data(), bombMutantTABLE = tables[5].data(), purpleTABLE = tables[6].data(), poisonTABLE = tables[7].data();
        for (auto* pool : {&PEST, &CROW, &GUARD, &ARROW, &ENEMY, &BROOM, &MUTANT, &EYE, &LASER, &ROCK, &TRAP,
                           &CLOUD})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].Reset(), (*pool)[i].base.on = 0;
        for (uint32_t i = 0; i < HENCH.Size(); i++) HENCH[i].Reset(), HENCH[i].base.on = 0;
        for (uint32_t i = 0; i < BOSS.Size(); i++) BOSS[i].Reset(), BOSS[i].base.on = 0;
        for (uint32_t i = 0; i < WEAP.Size(); i++) WEAP[i].Reset(), WEAP[i].base.on = 0;
        for (SpriteVT* s : {&BKNIGHT, &BARRIER}) s->Reset(), s->base.on = 0;
        for (SpriteVT& s : statARMOR) s.base.on = 0;
        swingBLADE.active = 0;
        for (uint8_t& piece : heroFILE.armor) piece = 0;
        heroFILE.heroInfo.elixirs = 0;
        heroFILE.skill = 1;
        heroFILE.exitLevel[0] = 0;
        heroFILE.gotCrossbow = 1;
        levelEXTRA.levelFlag1 = 0;
        bknightDEFEAT = 0;
        rockNum = -1;
        // Actions aligned across frames read the frame registry.
        keptFrameList = APPL.frameList, keptFrameCount = APPL.curFrameCount;
        APPL.frameList = frameLIST, APPL.curFrameCount = &frameArrayCount;
        HERO.Reset();
        StartAction(HERO, action::stand);
        HERO.base.rect = HERO.realRect = kHeroRect;
        HERO.base.on = 1;
        hero::Alive(HERO) = 1;
        HERO.health = 100;
        HERO.facing = 1;
    }
    void TearDown() override {
        stoneTABLE = saved[0], fireTABLE = saved[1], splatTABLE = saved[2], medusaTABLE = saved[3];
        bkguardTABLE = saved[4], bombMutantTABLE = saved[5], purpleTABLE = saved[6], poisonTABLE = saved[7];
        APPL.frameList = keptFrameList, APPL.curFrameCount = keptFrameCount;
        HERO.Reset();
        EffectsInPlay::TearDown();
    }

public:
    // The member on and alive showing the action, its main and real the
    // rectangle.
    template <class Sprite>
    static Sprite& Put(Sprite& s, const Rect& r, int16_t action, int8_t kind = 0) {
        s.Reset();
        StartAction(s, action);
        s.base.rect = s.realRect = r;
        s.base.on = 1;
        s.byteP = 1;  // alive
        s.byteJ = kind;
        s.facing = 1;
        return s;
    }
    // A rectangle 16 x 16 over the hero's middle.
    static Rect OnHero(int16_t dh = 0) { return Rect{290, int16_t(104 + dh), 306, int16_t(120 + dh)}; }
    static bool HeroHurt() { return hero::Alive(HERO) == 0 || HERO.health < 100; }

protected:
    std::vector<uint16_t> tables[8]{};
    std::array<uint16_t*, 8> saved{};
    int16_t frameArrayCount = kFrameArrayCount;
    decltype(APPL.frameList) keptFrameList{};
    decltype(APPL.curFrameCount) keptFrameCount{};
};
