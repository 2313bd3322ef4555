// The input bits one hero input step reads, in replay order, as the sync
// trace of a recorded step shows them; and the bomb a press of the mouse
// button lays.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/app/replay.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/hero/aiming.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_input.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/level_in_play.h"
#include "game/screens/help_system.h"
#include "support/recorded_reads.h"

namespace {

// "function: text" of every input bit read in one recorded input step.
std::vector<std::string> RecordedReads() {
    std::vector<std::string> reads;
    for (const RecordedRead& read : RecordedReadsOf(HeroActions, "PlayerInput("))
        reads.push_back(read.function + ": " + read.text);
    return reads;
}

uint16_t plainTable[1], stoneTable[1];

class HeroInputReads : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        SetupFrames();
        MakeLevel(32, 32);
        helpSYST.EnableAll();
        HERO.Reset();
        HERO.base.rect = Rect{276, 100, 320, 124};
        HERO.base.on = 1;
        hero::Alive(HERO) = 1;
        HERO.facing = 1;
        HERO.lookup = plainTable;  // any table but the stone one
        HeroStand();
    }
    void TearDown() override {
        storyMODE = inputsLOCK = 0;
        levelEXTRA.airborne = 0;
        heroFILE.throwing = 0;
        heroINPUT.Clear(1);
        HERO.Reset();
        stoneTABLE = nullptr;
        MainLevelInPlay::TearDown();
    }
};

TEST_F(HeroInputReads, AStepReadsItsBitsInReplayOrderUnderTheirConditions) {
    static Weapon morningStar;
    const std::string duck = "HeroActions: PlayerInput( duck )", shoot = "HeroAimMouse: PlayerInput( shoot )",
                      down = "HeroActions: PlayerInput( down )", up = "HeroActions: PlayerInput( up )",
                      left = "HeroActions: PlayerInput( left )", right = "HeroActions: PlayerInput( right )",
                      teleport = "HeroActions: PlayerInput( teleport )",
                      weapon = "HeroActions: PlayerInput( weapon )", jump = "HeroActions: PlayerInput( jump )",
                      action = "HeroActions: PlayerInput( action )", key = "HeroActions_: PlayerInput( action )";
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<std::string> reads;
    };
    const Case cases[] = {
        {"standing, nothing held", [] {}, {duck, shoot, down, up, left, right, teleport, weapon, jump, key}},
        {"story mode", [] { storyMODE = 1; }, {}},
        {"turned to stone", [] { HERO.lookup = stoneTABLE = stoneTable; }, {}},
        {"spellbound", [] { hero::ActionMode(HERO) = 5; }, {}},
        {"inactive", [] { HERO.base.on = 0; }, {}},
        {"throwing", [] { heroFILE.throwing = 1; }, {duck, shoot}},
        {"down acts", [] { heroINPUT.down = 1; }, {duck, shoot, down, left, right, teleport, weapon, jump, key}},
        {"down locked", [] { heroINPUT.down = hero::DownLock(HERO) = 1; },
         {duck, shoot, down, up, left, right, teleport, weapon, jump, key}},
        {"left acts", [] { heroINPUT.left = 1; }, {duck, shoot, down, up, left, teleport, weapon, jump, key}},
        {"left held, no steering", [] { heroINPUT.left = hero::NoSteer(HERO) = 1; },
         {duck, shoot, down, up, left, right, teleport, weapon, jump, key}},
        {"airborne", [] { levelEXTRA.airborne = 1; }, {duck, shoot, down, up, left, right, teleport, weapon, key}},
        {"no teleport, weapons or jump in training",
         [] { helpSYST.controls.canTeleport = helpSYST.controls.canDrawWeapon = helpSYST.controls.canJump = 0; },
         {duck, shoot, down, up, left, right, key}},
        {"morning-star stance",
         [] {
             HERO.weapon = &morningStar;
             morningStar.base.action = act::mstar;
             HERO.base.action = act::mstarStance;
         },
         {duck, shoot, down, up, left, right, teleport, weapon, duck, jump, key}},
        {"morning-star stance, ducking",
         [] {
             HERO.weapon = &morningStar;
             morningStar.base.action = act::mstar;
             HERO.base.action = act::mstarStance;
             heroINPUT.duck = 1;
         },
         {duck, shoot, down, up, left, right, teleport, weapon, duck, action, jump, key}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setUp();
        EXPECT_EQ(RecordedReads(), c.reads) << c.name;
        HERO.weapon = nullptr;
    }
}

// A played step's record holds the bits the recording read, not what the
// viewer's hands left there (nothing, the playback's merge leaves it clear):
// a standing jump with the down input held but locked is a jump down in the
// recording (HeroJump reads the record's down flag) and in its playback.
TEST_F(HeroInputReads, APlayedStepJumpsWithTheRecordedDownBit) {
    const std::string path = testing::TempDir() + "played_step_" + std::to_string(::getpid());
    for (const bool playing : {false, true}) {
        TearDown();
        SetUp();
        hero::DownLock(HERO) = 1;
        mainREPLAY.file = std::fopen(path.c_str(), playing ? "rb" : "wb");
        if (playing) {
            mainREPLAY.Play();
        } else {
            heroINPUT.down = heroINPUT.jump = 1;
            mainREPLAY.Record();
        }
        HeroActions();
        EXPECT_EQ(HERO.jumpDown, 1) << (playing ? "played" : "recorded");
        mainREPLAY.Stop();
        mainREPLAY.Reset();
    }
    std::fclose(mainREPLAY.file);
    mainREPLAY.file = nullptr;
    std::remove(path.c_str());
}

// A fresh press of the mouse button lays a bomb from the kneel's third
// frame or a crawl, with bombs in hand and bombs allowed; held on, it lays
// no second one.
TEST_F(HeroInputReads, AFreshPressLaysABombKneelingOrCrawling) {
    struct Case {
        const char* name;
        int16_t action;
        int8_t step;
        uint8_t bombs, allowed, alreadyPressed;
        bool lays;
    };
    const Case cases[] = {
        {"kneeling", act::duck, 2, 1, 1, 0, true},
        {"crawling", act::crawl, 0, 1, 1, 0, true},
        {"still going down", act::duck, 1, 1, 1, 0, false},
        {"standing", act::stand, 0, 1, 1, 0, false},
        {"no bombs", act::duck, 2, 0, 1, 0, false},
        {"bombs not allowed", act::duck, 2, 1, 0, 0, false},
        {"button held on", act::duck, 2, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        for (uint32_t i = 0; i < BOMB.Size(); i++) BOMB[i].base.on = 0;
        HERO.base.action = c.action;
        HERO.base.step = c.step;
        hero::ShootUsed(HERO) = int8_t(c.alreadyPressed);
        heroFILE.heroInfo.bombs = c.bombs;
        helpSYST.controls.canBomb = c.allowed;
        heroINPUT.shoot = 1;
        HeroAimMouse();
        EXPECT_EQ(HERO.base.action == act::placebomb, c.lays) << c.name;
        EXPECT_EQ(heroFILE.heroInfo.bombs, c.lays ? c.bombs - 1 : c.bombs) << c.name;
        EXPECT_EQ(hero::ShootUsed(HERO), 1) << c.name << ": the press is used";
        heroINPUT.shoot = 0;
        HeroAimMouse();
        EXPECT_EQ(hero::ShootUsed(HERO), 0) << c.name << ": let go";
    }
    helpSYST.EnableAll();
}

}  // namespace
