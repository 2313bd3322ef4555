// The hero in a level of 40 x 14 cells with frames for his actions and for
// what he holds: every hero frame 24 x 44 with its feet, hand, shoulder and
// hips at fixed points, weapons 16 x 32 held at their top, the orb and its
// glows 16 x 16. The pools he takes from start empty.
#pragma once

#include <gtest/gtest.h>

#include "engine/sprites/layout.h"
#include "engine/sprites/sprite_alignment.h"
#include "engine/text/strings.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_input.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"

class HandsFixture : public MainLevelInPlay {
protected:
    static constexpr int16_t kColumns = 40, kRows = 14;

    void SetUp() override {
        MainLevelInPlay::SetUp();
        InitLayouts(frameLIST, &curFrame);
        SetupFrames();
        for (int16_t a = act::stand; a <= act::shielduse; a++) SizeFrames(a, 24, 44, kHeroPoints);
        for (int16_t a : {act::mstar, int16_t(action::mstarfloor), int16_t(322), act::shovel, int16_t(327),
                          act::sword, act::crossbow})
            SizeFrames(a, 16, 32, kWeaponPoints);
        for (int16_t a : {int16_t(action::orb), int16_t(action::glow), int16_t(action::orbshine)})
            SizeFrames(a, 16, 16, kWeaponPoints);
        MakeLevel(kColumns, kRows);
        mainLEVEL.builtIn = 1;
        SetRoom("Ante Room ll");
        HERO.Reset();
        HERO.base.on = 1;
        HERO.health = 100;
        Face(1);
        HERO.base.rect = Rect{276, 196, 320, 220};  // feet on row 10's floor, over column 6
        heroINPUT = InputData{};
        duckKey = downKey = upKey = 0;  // as an input step starts: the tests aim and press outside one
        ClearHeroFile();
        gameSAVE = 0;
        for (uint32_t i = 0; i < WEAP.Size(); i++) WEAP[i].Reset();
        for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].Reset();
        ORB.Reset();
    }
    void TearDown() override {
        HERO.weapon = nullptr;
        HERO.attached = nullptr;
        for (uint32_t i = 0; i < WEAP.Size(); i++) WEAP[i].Reset();
        ClearHeroFile();
        MainLevelInPlay::TearDown();
    }

    static void ClearHeroFile() {
        heroFILE.heroInfo = HeroInfo{};
        heroFILE.weaponInHand = heroFILE.weaponSwap = heroFILE.takeOut = heroFILE.aimBack = heroFILE.replayActive = 0;
        heroFILE.weapon = 0;
        for (uint8_t& p : heroFILE.powers) p = 0;
        for (HeroFile::OrbLocation& orb : heroFILE.orbs) orb = HeroFile::OrbLocation{};
    }
    static void SetRoom(const char* name) { CToPStr(name, levelNAME); }
    static void Face(int8_t facing) {
        HERO.facing = facing;
        HERO.base.flipH = facing == -1 ? 1 : 0;
    }
    static int32_t Cell(int16_t column, int16_t row) { return int32_t(row) * kColumns + column; }
    static uint16_t Piece(int32_t cell, int8_t layer = 4) { return mainLEVEL.GetPiece(layer, cell); }
    static void Put(int32_t cell, uint16_t piece, int8_t layer = 4) { mainLEVEL.SetPiece(layer, cell, piece); }

    // The hero starts the action at the step, as the action key leaves him.
    static void Start(int16_t action, int8_t step, int8_t animDir) {
        TakeAction(HERO, action, step);
        HERO.base.actionCount = 0;
        HERO.animDir = animDir;
    }
    // Animation steps until the hero's action is none of those given (at
    // most `limit`); the steps taken.
    static int Until(std::initializer_list<int16_t> leaving, int limit = 200) {
        int steps = 0;
        while (IsAction(HERO.base.action, leaving) && steps < limit) {
            AnimateHero();
            steps++;
        }
        return steps;
    }
    // A weapon of the kind in the free slot with the highest index, in the
    // hero's hand.
    static Weapon& Hold(int16_t kind) {
        weapNum = int8_t(WEAP.Size() - 1);
        Weapon& w = WEAP[uint32_t(weapNum)];
        w.Reset();
        StartAction(w, kind, 0);
        w.Activate();
        HERO.LinkWeapon(&w);
        heroFILE.weaponInHand = 1;
        return w;
    }

private:
    // Align points (v, h) of every frame of an array.
    struct Points {
        Point p[8];
    };
    static constexpr Points kHeroPoints{{{40, 12}, {2, 12}, {16, 12}, {20, 20}, {22, 18}, {12, 16}, {43, 12},
                                         {30, 12}}};
    static constexpr Points kWeaponPoints{{{2, 8}, {30, 8}, {2, 2}, {2, 4}, {2, 6}, {2, 8}, {2, 10}, {2, 12}}};
    static void SizeFrames(int16_t action, int16_t width, int16_t height, const Points& points) {
        for (int s = 0; s < kFrameArrays[action].count; s++) {
            Frame& f = frameLIST[action][s];
            f.setFrame(0, 0, width, height);
            for (int16_t n = 0; n < 8; n++) f.SetAlignPoint(n, points.p[n]);
        }
    }
};
