// The marker room (floor top at pixel 384, every frame 16 x 16) with the
// henchmen, weapons and boulders emptied, and ways to set a henchman or a
// weapon down in it and to seed the draws a test needs.
#pragma once

#include <utility>
#include <vector>

#include "engine/sprites/layout.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/objects/marker_room_fixture.h"
#include "support/seed_draws.h"

class HenchmanRoom : public MarkerRoom {
protected:
    static constexpr int16_t kFloorTop = 384;

    void SetUp() override {
        MarkerRoom::SetUp();
        InitLayouts(frameLIST, &curFrame);  // frames change action by alignment
        HERO.Reset();
        HERO.base.on = 1;
    }
    void TearDown() override {
        HERO.Reset();
        MarkerRoom::TearDown();
    }

    // A live henchman of the kind in the slot, on `action` frame 0, standing
    // with his bottom centre at (h, bottom), facing right, henchNum on him.
    static Henchman& PutHench(int8_t slot, int8_t kind, int16_t action, int16_t h, int16_t bottom = kFloorTop) {
        henchNum = slot;
        Henchman& hench = HENCH[uint32_t(slot)];
        hench.Reset();
        StartAction(hench, action);
        StandOnFrame(hench, h, bottom);
        hench.Activate();
        henchman::Kind(hench) = kind;
        henchman::Alive(hench) = 1;
        hench.health = 100;
        hench.facing = 1;
        hench.animDir = 1;
        hench.realRect = hench.base.rect;
        henchman::Other(hench) = hench.base.rect;
        hench.posH = h;
        return hench;
    }
    // A loose weapon of the action in the slot, centred at (h, v).
    static Weapon& PutWeapon(int8_t slot, int16_t action, int16_t h, int16_t v) {
        Weapon& w = WEAP[uint32_t(slot)];
        w.Reset();
        StartAction(w, action);
        CentreOnFrame(w, h, v);
        w.Activate();
        return w;
    }
    // The hero standing with his feet at (h, feet), his hot rectangle his
    // frame's.
    static void PutHero(int16_t h, int16_t feet = kFloorTop) {
        HERO.base.rect = Rect{int16_t(feet - 16), int16_t(h - 8), feet, int16_t(h + 8)};
        HERO.realRect = HERO.base.rect;
        HERO.posV = feet;
    }
};
