// The room bosses in their sample rooms. "Dragon's Lair": the dragon waits,
// comes out of the wall over the walk with its neck stretched, its harmful
// part only past the lair's mouth, and withdraws home. "Ante Room ll": the
// skull's jaw hangs over the fireplace, and the last orb starts it: it
// shakes, lowers past 72 pixels and opens the way through its mouth.
// "Witch's Hut" and "Wizard's Study" hold the room's orb: the hero who
// walks into the chant zone is held; the witch laughs, casts at once and
// stones him; the wizard chants 0, 7, 8 and shocks him. A walk through the
// dragon's lair plays back with the same hashes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/enemies/stoning.h"
#include "platform/toolkit/rects.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"

namespace {

Boss* FindBoss(int16_t first, int16_t last) {
    for (uint32_t i = 0; i < BOSS.Size(); i++)
        if (BOSS[i].base.on && BOSS[i].base.action >= first && BOSS[i].base.action <= last) return &BOSS[i];
    return nullptr;
}

GameHarness::Settings Lives() {
    GameHarness::Settings settings;
    settings.lives = 9;
    return settings;
}

// ---------------------------------------------------------------- Dragon's Lair

class DragonsLair : public SteppedScenario {};

TEST_F(DragonsLair, TheDragonComesOutOfTheWallStretchesItsNeckAndWithdrawsHome) {
    game.OpenLevel("Dragon's Lair", Lives());
    Boss* found = FindBoss(action::dragon, action::dragsleep);
    ASSERT_NE(found, nullptr);
    Boss& d = *found;
    const int16_t mouth = d.rect2.right;  // other: the lair's mouth
    EXPECT_EQ(d.facing, 1);
    EXPECT_EQ(d.base.rect.right, mouth) << "at home in the wall";
    EXPECT_TRUE(EmptyRect(&d.realRect));
    for (int i = 0; i < 20; i++) game.Step(0);
    EXPECT_EQ(d.base.rect.right, mouth) << "it waits before it first comes out";
    ASSERT_TRUE(StepUntil(0, [&] { return d.base.rect.left == mouth; }, 60)) << "fully out";
    EXPECT_EQ(d.base.step, 2) << "the neck stretched";
    EXPECT_EQ(d.realRect.left, mouth) << "only the part past the mouth can hurt";
    EXPECT_EQ(d.realRect.right, d.base.rect.right);
    ASSERT_TRUE(StepUntil(0, [&] { return d.animDir == -1; }, 60)) << "the fire hold ends";
    ASSERT_TRUE(StepUntil(0, [&] { return d.animDir == 1; }, 60)) << "home again, re-armed";
    EXPECT_EQ(d.base.rect.right, mouth);
    EXPECT_TRUE(EmptyRect(&d.realRect));
    EXPECT_GE(d.shortB, 9) << "the pause at home at Beginner";
    EXPECT_LE(d.shortB, 24);
    EXPECT_GT(HERO.byteP, 0) << "the hero stood out of its reach";
}

// ---------------------------------------------------------------- Ante Room ll

class AnteRoomJaw : public SteppedScenario {};

TEST_F(AnteRoomJaw, TheLastOrbStartsTheJawWhichLowersAndOpensTheWay) {
    game.OpenLevel("Ante Room ll", Lives());
    Boss* found = FindBoss(action::skulljaw, action::skulljaw);
    ASSERT_NE(found, nullptr) << "the jaw hangs over the fireplace";
    Boss& jaw = *found;
    EXPECT_EQ(CentreH(jaw.base.rect), 320);
    EXPECT_EQ(CentreV(jaw.base.rect), 264);
    for (int i = 0; i < 30; i++) game.Step(0);
    EXPECT_EQ(jaw.base.rect.top, jaw.rect1.top) << "still before the last orb";
    jaw.shortB = 10;  // what the tenth orb on its pedestal does
    ASSERT_TRUE(StepUntil(0, [&] { return jaw.speedV != 0; }, 12));
    ASSERT_TRUE(StepUntil(0, [&] { return jaw.speedV == 0; }, 200)) << "it stops";
    EXPECT_GT(jaw.base.rect.top - jaw.rect1.top, 72);
    const int32_t cell =
        mainLEVEL.GetPieceNumber(int16_t(jaw.base.rect.left + 16), int16_t(jaw.base.rect.top + 16));
    EXPECT_EQ(mainLEVEL.GetPiece(3, cell), 17893);
    EXPECT_EQ(mainLEVEL.GetPiece(3, cell + 1), 17894);
}

// ---------------------------------------------------------------- the chants

class ChantRooms : public SteppedScenario {};

TEST_F(ChantRooms, WithTheOrbInTheHutTheWitchLaughsCastsAtOnceAndStonesTheHero) {
    game.OpenLevel("Witch's Hut", Lives());
    Boss* found = FindBoss(action::witchstir, action::witchspoon);
    ASSERT_NE(found, nullptr);
    Boss& witch = *found;
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return HERO.base.action == action::turnforw; }, 300))
        << "he walks into her zone and is held";
    EXPECT_EQ(witch.byteQ, 1) << "the room still holds its orb";
    EXPECT_EQ(witch.base.action, action::witchcast);
    EXPECT_EQ(CentreH(HERO.base.rect), CentreH(witch.zone));
    EXPECT_TRUE(StepUntil(0, [&] { return witch.base.step == 3; }, 20));
    EXPECT_TRUE(StepUntil(0, [] { return IsStoned(HERO); }, 40)) << "stoned during her hold";
}

TEST_F(ChantRooms, WithTheOrbInTheStudyTheWizardChantsZeroSevenEightAndShocksTheHero) {
    game.OpenLevel("Wizard's Study", Lives());
    Boss* found = FindBoss(action::wizchant, action::wizcast);
    ASSERT_NE(found, nullptr);
    Boss& wizard = *found;
    ASSERT_TRUE(StepUntil(kStepRight, [&] { return wizard.base.action == action::wizchant; }, 300))
        << "he walks into the zone";
    EXPECT_EQ(wizard.byteQ, 1);
    std::vector<int> frames{wizard.base.step};
    ASSERT_TRUE(StepUntil(0, [&] { return wizard.base.action == action::wizcast; }, 40, [&] {
        if (wizard.base.action == action::wizchant && frames.back() != wizard.base.step)
            frames.push_back(wizard.base.step);
    }));
    EXPECT_EQ(frames, (std::vector<int>{0, 7, 8}));
    EXPECT_TRUE(StepUntil(0, [] { return HERO.base.action == action::shock; }, 120)) << "the cast ends in a shock";
}

// ---------------------------------------------------------------- the walk

class RoomBossesWalk : public SteppedScenario {};

TEST_F(RoomBossesWalk, ThroughTheDragonsLairItPlaysBackWithTheSameHashes) {
    const std::string file(DTV_SAMPLE_DATA_DIR "/scenario-room-bosses.ru3replay");
    GameHarness::Settings settings = Lives();
    const std::vector<StepHashes> recorded = game.Record(
        file, "Dragon's Lair", 240, [&](int step) { return ScriptedStep{step < 60 ? kStepLeft : 0u, 0}; },
        settings);
    ASSERT_EQ(recorded.size(), 240u);
    ASSERT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace
