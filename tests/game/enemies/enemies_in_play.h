// The effects' level in play with the enemy pools, the generators and the
// level's extra record emptied, Novice skill, and helpers to put enemies and
// generators in place.
#pragma once

#include "game/core/effect_spawning.h"
#include "game/core/level_extra.h"
#include "game/herofile/hero_file.h"
#include "game/objects/effects_in_play.h"

class EnemiesInPlay : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        EmptyPools();
        levelEXTRA.Reset();
        heroFILE.skill = 0;
    }
    void TearDown() override {
        EmptyPools();
        levelEXTRA.Reset();
        heroFILE.skill = 0;
        EffectsInPlay::TearDown();
    }
    static void EmptyPools() {
        for (auto* pool : {&MUTANT, &PEST, &ENEMY, &BROOM, &TRAP, &LIFT, &FLY, &EYE, &GDOOR, &CROW})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].Reset(), (*pool)[i].base.on = 0;
        for (uint32_t i = 0; i < GENER.Size(); i++) GENER[i].Reset();
    }
    // The sprite in `pool`'s highest free slot showing `action`, on, centred
    // on (h, v).
    static SpriteVT& Put(Array<SpriteVT>& pool, int8_t& cursor, int16_t action, int16_t h = 100, int16_t v = 100) {
        SpriteVT* s = TakeEffectSlot(pool, cursor, action);
        CentreOnFrame(*s, h, v);
        s->SpriteBaseVT::Activate();
        return *s;
    }
    // GENER[slot], on, of `type` at the spawn point (h, v).
    static Generator& Gen(int8_t slot, int16_t type, int16_t h = 300, int16_t v = 200) {
        Generator& g = GENER[uint32_t(slot)];
        g.Reset();
        g.active = 1;
        g.kind = type;
        g.spawnH = h;
        g.spawnV = v;
        return g;
    }
};
