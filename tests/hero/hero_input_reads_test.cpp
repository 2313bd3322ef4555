// The input bits one hero input step reads, in replay order, as the sync
// trace of a recorded step shows them.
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
#include "game/hero/hero_actions.h"
#include "game/hero/hero_input.h"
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
        HERO.byteP = 1;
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
        {"spellbound", [] { HERO.shortA = 5; }, {}},
        {"inactive", [] { HERO.base.on = 0; }, {}},
        {"throwing", [] { heroFILE.throwing = 1; }, {duck, shoot}},
        {"down acts", [] { heroINPUT.down = 1; }, {duck, shoot, down, left, right, teleport, weapon, jump, key}},
        {"down locked", [] { heroINPUT.down = HERO.heroByte29 = 1; },
         {duck, shoot, down, up, left, right, teleport, weapon, jump, key}},
        {"left acts", [] { heroINPUT.left = 1; }, {duck, shoot, down, up, left, teleport, weapon, jump, key}},
        {"left held, no steering", [] { heroINPUT.left = HERO.heroByte21 = 1; },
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

}  // namespace
