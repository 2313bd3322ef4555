// The enemies' level in play with the boss pools emptied, the black knight
// away, the hero standing alive on the floor of row 10 in the middle of the
// view, the frame arrays known to the alignment calls, and the call trace
// on.
#pragma once

#include "engine/core/call_trace.h"
#include "engine/sprites/layout.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_effects.h"
#include "game/bosses/bosses.h"
#include "game/core/level_extra.h"
#include "game/enemies/enemies_in_play.h"

class BossesInPlay : public EnemiesInPlay {
protected:
    void SetUp() override {
        EnemiesInPlay::SetUp();
        InitLayouts(frameLIST, &curFrame);  // bosses change actions keeping an align point
        EmptyBosses();
        BKNIGHT.Reset();
        BKNIGHT.base.on = 0;
        HERO.Reset();
        StartAction(HERO, action::stand);
        HERO.base.rect = Rect{288, 312, 320, 328};
        HERO.realRect = HERO.base.rect;
        HERO.byteP = 1;  // alive
        HERO.base.on = 1;
        whiteFade = 0;
        SetCallTraceOn(true);
    }
    void TearDown() override {
        SetCallTraceOn(false);
        EmptyBosses();
        HERO.Reset();
        HERO.base.on = 0;
        EnemiesInPlay::TearDown();
    }
    static void EmptyBosses() {
        for (uint32_t i = 0; i < BOSS.Size(); i++) BOSS[i].Reset(), BOSS[i].base.on = 0;
        for (uint32_t i = 0; i < BOSSPOW.Size(); i++) BOSSPOW[i].Reset(), BOSSPOW[i].base.on = 0;
    }
    // BOSS[slot], on, showing `action` (or a state without frames) centred
    // on (h, v); bossNum is left on it.
    static Boss& PutBoss(int8_t slot, int16_t action, int16_t h = 500, int16_t v = 200) {
        Boss& b = BOSS[uint32_t(slot)];
        b.Reset();
        if (action >= 0) {
            StartAction(b, action);
            CentreOnFrame(b, h, v);
        } else {
            b.base.action = action;
        }
        b.SpriteBaseVT::Activate();
        bossNum = slot;
        return b;
    }
    static int Calls(const char* name) {
        int n = 0;
        for (const std::string& call : CallTraceLog()) n += call == name;
        return n;
    }
};
