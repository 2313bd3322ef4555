// The hero standing, facing right and under control, on a small level with
// painted masks: 32 x 32 cells, a floor of wall value 255 from v = 320 down,
// every frame of his standing, running, jumping, falling, ducking and bumping
// 24 x 44 pixels.
#pragma once

#include <gtest/gtest.h>

#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/level_in_play.h"

class HeroOnFloor : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        SetupFrames();
        for (int16_t a : {act::stand, act::run, act::runjump, act::land, act::jump, act::fall, act::midair,
                          act::duck, act::crawl, act::bumphead, act::bumpwall, act::hitwall, act::hithead})
            for (int s = 0; s < kFrameArrays[a].count; s++) frameLIST[a][s].setFrame(0, 0, 24, 44);
        MakeLevel(32, 32);
        for (int16_t column = 0; column < 32; column++) Paint(column, 10, 3, 255);  // floor at v = 320
        HERO.Reset();
        HERO.base.rect = Rect{276, 100, 320, 124};
        HERO.base.on = 1;
        hero::Alive(HERO) = 1;
        HERO.health = 100;
        HERO.facing = 1;
        HeroStand();
    }
};
