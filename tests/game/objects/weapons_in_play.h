// A level of 32 x 32 cells with a floor along row 10 (its top at 320) for the
// weapons: every weapon frame 16 x 24, the lying frames (mace group 9, the
// sword's 1) 32 x 8, knives 16 x 8 and a stuck knife 10 x 6; the weapon
// pool empty with its sprite type, the hero and the henchmen off.
#pragma once

#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/objects/effects_in_play.h"
#include "game/objects/loose_weapons.h"

class WeaponsInPlay : public EffectsInPlay {
protected:
    static constexpr int16_t kFloorRow = 10, kFloorTop = kFloorRow * 32;
    static constexpr int8_t kWeaponType = 4;

    void SetUp() override {
        EffectsInPlay::SetUp();
        for (int16_t a : {action::mstar, action::mstarfloor, action::mace, action::shovel, action::hammer,
                          action::sword, action::crossbow})
            for (int s = 0; s < kFrameArrays[a].count; s++) frameLIST[a][s].setFrame(0, 0, 16, 24);
        for (int16_t a : {action::mace, action::shovel, action::hammer}) frameLIST[a][9].setFrame(0, 0, 32, 8);
        frameLIST[action::sword][1].setFrame(0, 0, 32, 8);
        frameLIST[action::mstarfloor][0].setFrame(0, 0, 24, 12);
        for (int16_t a : {action::knife, action::bkknife})
            for (int s = 0; s < kFrameArrays[a].count; s++) frameLIST[a][s].setFrame(0, 0, 16, 8);
        frameLIST[action::knifestick][0].setFrame(0, 0, 10, 6);
        for (int16_t column = 0; column < 32; column++) Paint(column, kFloorRow, 3, 200);
        for (uint32_t i = 0; i < WEAP.Size(); i++) {
            WEAP[i].Reset();
            WEAP[i].SetType(kWeaponType);
        }
        for (uint32_t i = 0; i < HENCH.Size(); i++) HENCH[i].Reset(), HENCH[i].base.on = 0;
        HERO.Reset();
        HERO.base.on = 0;
        HERO.weapon = nullptr;
    }
    void TearDown() override {
        HERO.weapon = nullptr;
        for (uint32_t i = 0; i < WEAP.Size(); i++) WEAP[i].Reset();
        EffectsInPlay::TearDown();
    }

    // A weapon of the kind at the step in slot 9, centred on (h, v).
    static Weapon& Put(int16_t kind, int8_t step, int16_t h, int16_t v) {
        Weapon& w = WEAP[9];
        w.Reset();
        StartAction(w, kind, step);
        CentreOnFrame(w, h, v);
        w.Activate();
        return w;
    }
    // One game step of the weapons, the previous rectangles kept first.
    static void Step() {
        SetSpriteOldRects();
        MoveWeapons();
    }
};
