// A level of 32 x 32 cells in play for the short-lived effects: every effect
// frame 16 x 16 (a stone piece 12 x 12), the effect pools, items and bombs
// emptied, the trigonometry tables in place and a game being played.
#pragma once

#include <optional>

#include "engine/app/random.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_roles.h"
#include "game/level_in_play.h"
#include "support/kept_frames.h"
#include "view/quad_fixture.h"

class EffectsInPlay : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        SetupFrames();
        found = {cos360, sin360, randomSEED, gamePLAY};
        UseTrigTables(cosTable, sinTable);
        // Frames a program started earlier in the process loaded are kept
        // for the suites after this one; the test sees plain ones.
        keptFrames.emplace();
        KeptFrames::MakePlain(16, 16);
        for (int s = 0; s < kFrameArrays[action::stone].count; s++) frameLIST[action::stone][s].setFrame(0, 0, 12, 12);
        MakeLevel(32, 32);
        // The level's extra record and fireplace as a new level's: no fire burning.
        levelEXTRA.Reset();
        FPLACE.Init();
        EmptyEffectPools();
        gamePLAY = 1;
        randomSEED = 4242;
    }
    void TearDown() override {
        // No effect the test left goes on being drawn in the suites after
        // (the wizard's spell, drawn by the next pause's picture).
        EmptyEffectPools();
        keptFrames.reset();
        // The tables, the generator and the game's state as a program
        // started earlier in the process left them, for the suites after.
        cos360 = found.cos;
        sin360 = found.sin;
        randomSEED = found.seed;
        gamePLAY = found.playing;
        MainLevelInPlay::TearDown();
    }
    static void EmptyEffectPools() {
        for (auto* pool : {&EXTRA, &SPEC, &EXPL, &BOMB, &BOSSPOW, &STALAC, &FIRE, &BOULD, &MUG})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].Reset(), (*pool)[i].base.on = 0;
        for (uint32_t i = 0; i < ITEM.Size(); i++) ITEM[i].SpriteVT::Reset(), ITEM[i].base.on = 0;
        for (uint32_t i = 0; i < SPARK.Size(); i++) SPARK[i].Reset();
        SPELL.Reset();
    }

    // Seeds the generator with the first seed from 1 whose draw after `skip`
    // others (of any modulus: each draw advances the state alike) gives
    // RandomOf(n) below `below`, or at least `below` when `under` is false.
    static void SeedForDraw(uint32_t n, uint32_t below, bool under, int skip = 0) {
        for (uint32_t seed = 1;; seed++) {
            randomSEED = seed;
            for (int i = 0; i < skip; i++) (void)RandomOf(2);
            if ((RandomOf(n) < below) == under) {
                randomSEED = seed;
                return;
            }
        }
    }

    // The hero standing in control at the rectangle, his collision rectangle
    // the same.
    static void StandHero(const Rect& r) {
        HERO.Reset();
        HERO.base.rect = r;
        HERO.realRect = r;
        HERO.base.action = action::stand;
        hero::Alive(HERO) = 1;  // in control
    }

    static int32_t LiveSparks() {
        int32_t live = 0;
        for (uint32_t i = 0; i < SPARK.Size(); i++) live += SPARK[i].active != 0;
        return live;
    }

    int32_t cosTable[360], sinTable[360];

private:
    std::optional<KeptFrames> keptFrames;
    struct Found {
        int32_t *cos, *sin;
        decltype(randomSEED) seed;
        decltype(gamePLAY) playing;
    } found{};
};
