// "Black Knight's Throne Room" in the running game: the knight sits on his
// throne behind his opening story, which any input ends; then he drinks and
// throws mugs at the hero; the hero's pulls on the two levers bring the
// chandelier down, he jumps to the room's middle, lands, stands and fights
// on foot with full health; the sword brings him to zero and he laughs; a
// person comes in from "Great Hall" and walks to both levers and pulls
// them; a person without armour jumps the mugs, pulls both levers and takes
// the sword; and the recorded games play back with the same hashes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/levels/level.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/math/geometry.h"
#include "game/bosses/black_knight/armour.h"
#include "game/bosses/black_knight/end_story.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/boss_effects.h"
#include "game/core/action_numbers.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/objects/item_roles.h"
#include "game/screens/status_bar.h"
#include "game/screens/story_text.h"
#include "platform/toolkit/drawing.h"
#include "scenarios/build_pixels.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/throne_room_people.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"
#include "support/saved_hero_flag.h"

namespace {

using namespace throne_room;

constexpr const char* kRoom = "Black Knight's Throne Room";
constexpr int kFloorRow = 13;

int LiveMugs() {
    int n = 0;
    for (uint32_t i = 0; i < MUG.Size(); i++) n += MUG[i].base.on;
    return n;
}

constexpr int kLeverRow = 11;
constexpr int kLedgeRow = 8;                    // its top 160 pixels above the floor
constexpr int kBarLeft = 22, kBarTop = 8;       // the knight's health bar's place
constexpr uint16_t kLever = 1556;
constexpr int8_t kElixir = 2;  // the item kind

// Walking right from the door, the hero pulls each lever he reaches.
ScriptedStep PullLevers(int step) {
    const bool free = HERO.base.action == act::stand || HERO.base.action == act::run;
    uint32_t bits = free && HERO.base.rect.left < 7 * 32 ? uint32_t(kStepRight) : 0u;
    if (step % 2) bits |= kStepAction;
    return ScriptedStep{bits, 0};
}

class ThroneRoom : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (IsSkipped()) return;
        settings.lives = 9;
        settings.prepare = [] {
            // The knight's defeat saves the hero: he has a file to save to.
            heroFILE.file.ref.path = ScratchPath("throne-room.ru3hero");
            WearSavedArmour();
        };
    }
    void TearDown() override {
        game.Close();
        SteppedScenario::TearDown();
    }
    // The hero, standing just right of the lever's middle where his reach
    // finds it, pulls it and lets it go back; a mug that stuns him first
    // makes him try again.
    bool Pull(int column) {
        for (int attempt = 0; attempt < 5; attempt++) {
            PlaceHeroStanding(column, kFloorRow);
            OffsetSprite(HERO, 8, 0);
            HERO.oldRect = HERO.base.rect;
            if (!StepUntil(kStepAction, [] { return SWITCH.base.on != 0; }, 20)) continue;
            return StepUntil(0, [] { return !SWITCH.base.on; }, 120);
        }
        return false;
    }

    GameHarness::Settings settings;
};

TEST_F(ThroneRoom, HeSitsThroughHisStoryUntilAnInputThenDrinksAndThrowsMugsAtTheHero) {
    game.OpenLevel(kRoom, settings);
    const SpriteVT& k = BKNIGHT;
    ASSERT_TRUE(k.base.on);
    EXPECT_EQ(k.base.action, action::bksit);
    EXPECT_EQ(k.health, 100);
    game.Step(0);
    EXPECT_EQ(bkStartStory, 1);
    EXPECT_EQ(storyMODE, 1);
    for (int step = 0; step < 20; step++) game.Step(0);
    EXPECT_EQ(k.base.action, action::bksit) << "he waits while the story runs";
    EXPECT_EQ(LiveMugs(), 0);
    EXPECT_TRUE(StepUntil(kStepLeft, [] { return storyMODE == 0; }, 5)) << "any input ends the story";
    EXPECT_TRUE(StepUntil(0, [] { return LiveMugs() > 0; }, 60)) << "a mug thrown";
    EXPECT_TRUE(StepUntil(0, [] { return BKNIGHT.base.action == action::bksit; }, 20)) << "back to his seat";
}

// A warp does not take the hero away while the bands of the knight's story
// are still shown; once they are gone, the next press of the key does.
TEST_F(ThroneRoom, NoWarpWhileHisStorysBandsAreShownAndOneAfterwards) {
    settings.prepare = [] { heroFILE.heroInfo.warps = 1; };
    game.OpenLevel(kRoom, settings);
    game.Step(0);
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return storyMODE == 0; }, 5)) << "any input ends the story";
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 10));
    ASSERT_TRUE(StoryTextBusy()) << "its bands fade out";
    game.Step(kStepTeleport);
    EXPECT_EQ(heroFILE.heroInfo.warps, 1) << "the story holds him";
    ASSERT_TRUE(StepUntil(0, [] { return !StoryTextBusy() && HERO.base.action == act::stand; }, 120));
    game.Step(kStepTeleport);
    EXPECT_EQ(heroFILE.heroInfo.warps, 0) << "the warp used";
    EXPECT_TRUE(StepUntil(0, [] { return HERO.base.action == act::teleport; }, 30)) << "he turns and goes";
}

TEST_F(ThroneRoom, TheTwoLeversDropTheChandelierAndBringHimDownToFightOnFootWithFullHealth) {
    game.OpenLevel(kRoom, settings);
    game.Step(kStepLeft);
    game.Step(kStepLeft);
    BKNIGHT.health = 60;
    for (const int column : kLeverColumns) {
        SCOPED_TRACE(column);
        ASSERT_TRUE(Pull(column)) << "the lever pulled and back";
        EXPECT_EQ(mainLEVEL.GetPiece(4, kLeverRow * mainLEVEL.sizeX + column), kLever);
        if (column == kLeverColumns[0]) {
            EXPECT_NE(BKNIGHT.base.action, action::bkjump) << "one shake does not bring it down";
        }
    }
    ASSERT_TRUE(StepUntil(0, [] { return BKNIGHT.base.action == action::bkjump; }, 60))
        << "the chandelier fell at the second shake";
    EXPECT_NEAR(CentreH(BKNIGHT.base.rect), 320, 2) << "centred on the middle, then 2 pixels left a step";
    ASSERT_TRUE(StepUntil(0, [] { return BKNIGHT.base.action == action::bkstand; }, 60));
    EXPECT_EQ(BKNIGHT.base.rect.bottom, kFloorRow * 32) << "on his floor";
    ASSERT_TRUE(StepUntil(0, [] { return BKNIGHT.base.action != action::bkstand; }, 20));
    EXPECT_EQ(BKNIGHT.health, 100);
    EXPECT_EQ(knight::OnFeet(BKNIGHT), 1);

    BK_Health(-100, 5);
    EXPECT_EQ(BKNIGHT.base.action, action::bklaugh) << "beaten, he laughs";
    EXPECT_TRUE(StepUntil(0, [] { return bkEndStory != 0; }, 60)) << "and the closing story follows";
}

// At every skill the last blow writes the victory to the hero's file, and
// a closing story follows: below Advanced the knight's own after his laugh,
// at Advanced the ending's once Halvek has shaken himself off and turned.
TEST_F(ThroneRoom, TheDefeatSavesTheVictoryToDiskAndTheClosingStoryStartsAtEverySkill) {
    const std::string path = ScratchPath("throne-room-defeat.ru3hero");
    const char* const skillNames[] = {"Novice", "Beginner", "Intermediate", "Advanced"};
    for (const int8_t skill : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(skill));
        std::remove(path.c_str());
        settings.skill = skill;
        settings.prepare = [&path] {
            heroFILE.file.ref.path = path;
            heroFILE.bkDefeated = heroFILE.gotSword = 0;
            WearSavedArmour();
        };
        game.OpenLevel(kRoom, settings);
        ASSERT_TRUE(StepUntil(kStepLeft, [] { return storyMODE == 0; }, 5)) << "the opening story ends";
        BK_Health(-100, 5);

        EXPECT_EQ(SavedHeroFlag(path, skillNames[skill], "BK Defeated"), 1) << "the victory written to disk";
        EXPECT_EQ(SavedHeroFlag(path, skillNames[skill], "Got Sword"), 1);

        if (skill < 3) {
            EXPECT_TRUE(StepUntil(0, [] { return bkEndStory != 0; }, 40)) << "30 steps after his laugh";
        } else {
            EXPECT_TRUE(StepUntil(0, [] { return HALVEK.base.action == act::turnforw; }, 200)) << "Halvek turns";
        }
        EXPECT_EQ(storyMODE, 1) << "the closing story runs";
    }
    std::remove(path.c_str());
}

TEST_F(ThroneRoom, AMugStunsAnArmouredHeroAndKillsOneWithoutArmour) {
    for (const bool armoured : {true, false}) {
        SCOPED_TRACE(armoured);
        settings.prepare = [armoured] {
            for (uint8_t& piece : heroFILE.armor) piece = armoured;
        };
        game.OpenLevel(kRoom, settings);
        ASSERT_TRUE(StepUntil(kStepLeft, [] { return storyMODE == 0; }, 5)) << "the story ends";
        PlaceHeroStanding(11, kFloorRow);
        ASSERT_TRUE(StepUntil(0, [] { return HERO.timer != 0; }, 400)) << "a mug reached him";
        if (armoured) {
            EXPECT_NE(HERO.stunned, 0);
            EXPECT_GT(HERO.health, 0);
        } else {
            EXPECT_EQ(HERO.health, 0) << "killed";
        }
    }
}

TEST_F(ThroneRoom, OnFootHeCallsBatsOnlyOnceTheHeroIsUpOnTheLedge) {
    game.OpenLevel(kRoom, settings);
    game.Step(kStepLeft);
    for (const int column : kLeverColumns) ASSERT_TRUE(Pull(column));
    ASSERT_TRUE(StepUntil(0, [] { return BKNIGHT.base.action == action::bkwalk; }, 120)) << "on foot";
    const auto bats = [] {  // the room has no other pests
        int n = 0;
        for (uint32_t i = 0; i < PEST.Size(); i++) n += PEST[i].base.on;
        return n;
    };
    for (int step = 0; step < 20; step++) game.Step(0);
    EXPECT_EQ(bats(), 0) << "none while the hero is on the knight's floor";
    PlaceHeroStanding(2, kLedgeRow);
    EXPECT_TRUE(StepUntil(0, [&] { return bats() > 0; }, 300)) << "the hero 160 pixels up on the ledge";
}

// While the knight fights on foot the ledge's generator makes an elixir:
// it comes dark and fades in, floating, then drops onto the ledge.
TEST_F(ThroneRoom, OnFootHeLetsAnElixirFadeInOnTheLedge) {
    game.OpenLevel(kRoom, settings);
    game.Step(kStepLeft);
    for (const int column : kLeverColumns) ASSERT_TRUE(Pull(column));
    ASSERT_TRUE(StepUntil(0, [] { return knight::OnFeet(BKNIGHT) != 0; }, 120)) << "on foot";
    const auto elixir = []() -> ItemVT* {
        for (uint32_t i = 0; i < ITEM.Size(); i++)
            if (ITEM[i].base.on && item::Kind(ITEM[i]) == kElixir) return &ITEM[i];
        return nullptr;
    };
    ASSERT_TRUE(StepUntil(0, [&] { return elixir() != nullptr; }, 160)) << "made within one rest of the generator";
    ItemVT& made = *elixir();
    EXPECT_EQ(made.level, 0) << "dark";
    const int16_t top = made.base.rect.top;
    bool floating = true;
    ASSERT_TRUE(StepUntil(0, [&] { return made.level == 32; }, 40, [&] {
        floating &= made.level == 32 || made.base.rect.top == top;
    })) << "it fades in";
    EXPECT_TRUE(floating) << "in the air until it is bright";
    EXPECT_TRUE(StepUntil(0, [&] { return made.base.rect.bottom == kLedgeRow * 32; }, 20)) << "then on the ledge";
}

// The mirrored game shows the same view flipped left to right, but his bar
// stays top left.
TEST_F(ThroneRoom, HisHealthBarFillsTheTopLeftAlsoInAMirroredGame) {
    std::vector<uint16_t> plain;
    for (const uint8_t mirrored : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int(mirrored));
        settings.prepare = [mirrored] {
            for (uint8_t& piece : heroFILE.armor) piece = 1;
            heroFILE.videoFlipH = mirrored;
        };
        game.OpenLevel(kRoom, settings);
        ASSERT_TRUE(StepUntil(kStepLeft, [] { return storyMODE == 0; }, 5)) << "the story ends";
        for (int step = 0; step < 40; step++) game.Step(0);  // and its letterbox opens
        const std::vector<uint16_t> pixels = BuildPixels();
        const Rect& hero = statusBAR.healthRect;
        // Within the fill of a full bar: past its label, short of its end.
        const int h = kBarLeft + (hero.right - hero.left) / 2 + 10, v = kBarTop + (hero.bottom - hero.top) / 2;
        const auto fill = uint16_t(ColorToPixel((*mainCLUT)->ctTable[3].rgb, *buildPMAP));
        EXPECT_EQ(pixels[size_t(v * 640 + h)], fill) << "top left";
        EXPECT_NE(pixels[size_t(v * 640 + (639 - h))], fill) << "not mirrored to the right";
        heroFILE.videoFlipH = 0;
        if (!mirrored) {
            plain = pixels;
            continue;
        }
        // Rows of the room clear of the bar and the letterbox's bands.
        for (int row = 160; row < 320; row++)
            for (int column = 0; column < 640; column++)
                ASSERT_EQ(pixels[size_t(row * 640 + column)], plain[size_t(row * 640 + 639 - column)])
                    << "the view flipped: " << column << ", " << row;
    }
}

// ---------------------------------------------------------------- a person's way in

// What a person does, chosen each step from what he sees: he ends the story
// with a key, then walks to each lever in turn and pulls it.
class PersonAtTheLevers {
public:
    uint32_t Input() {
        const bool pressing = ++step % 2 == 0;  // keys are let go between presses
        if (storyMODE) return kStepLeft;
        if (switchWasOn && !SWITCH.base.on) levers++;
        switchWasOn = SWITCH.base.on != 0;
        const int16_t a = HERO.base.action;
        if (levers >= 2 || (a != act::stand && a != act::run)) return 0;
        const int dx = kLeverColumns[levers] * 32 + 16 + 8 - CentreH(HERO.base.rect);
        if (std::abs(dx) > 4) return dx < 0 ? kStepLeft : kStepRight;
        return pressing ? kStepAction : 0u;
    }

    int levers = 0;

private:
    int step = 0;
    bool switchWasOn = false;
};

class ThroneRoomWayIn : public ThroneRoom {};

// He comes in through the doorway of "Great Hall", walks under the mugs to
// the levers and pulls both: the chandelier falls and the knight jumps down
// to fight on foot with full health.
TEST_F(ThroneRoomWayIn, APersonComesInFromTheHallPullsBothLeversAndBringsTheKnightDown) {
    constexpr int kHallDoorColumn = 15, kHallFloorRow = 27;
    game.OpenLevel("Great Hall", settings);
    PlaceHeroStanding(kHallDoorColumn, kHallFloorRow);
    ASSERT_TRUE(StepUntil(kStepUp, [] { return IsLevel(kRoom); }, 200)) << "in through the hall's doorway";
    PersonAtTheLevers person;
    bool jumped = false;
    for (int step = 0; step < 300 && !(jumped && BKNIGHT.base.action == action::bkstand); step++) {
        game.Step(person.Input());
        jumped |= BKNIGHT.base.action == action::bkjump;
    }
    EXPECT_EQ(person.levers, 2);
    EXPECT_TRUE(jumped) << "the chandelier fell and he jumped down";
    ASSERT_EQ(BKNIGHT.base.action, action::bkstand) << "landed";
    EXPECT_EQ(knight::OnFeet(BKNIGHT), 1);
    EXPECT_EQ(BKNIGHT.health, 100);
    EXPECT_TRUE(HERO.byteP) << "the person lives";
}

// A suite of its own, so a process of its own: its hero has no armour. Armour
// given after the game has started and its status bar is built shows in the
// bar only in the playback, whose hero carries it from the start; and a hero
// given armour by an earlier game of the process would start with it.
class ThroneRoomRecording : public ThroneRoom {};

// The person without armour, whom a single mug would kill: he pulls both
// levers and takes the sword, having lost only what time takes, and the
// game plays back the same.
TEST_F(ThroneRoomRecording, APersonJumpsTheMugsPullsBothLeversAndTakesTheSwordUnhurt) {
    settings.prepare = [] {};
    const std::string file = ScratchPath("scenario-throne-room-sword.ru3replay");
    PersonToTheSword person;
    constexpr int kSteps = 180;
    int jumps = 0, swordTakenAt = -1, healthThen = 0, aliveThen = 0;
    int16_t before = 0;
    bool knightDown = false;
    const auto play = [&](int step) {
        jumps += HERO.base.action == act::jump && before != act::jump;
        before = HERO.base.action;
        knightDown |= knight::OnFeet(BKNIGHT) != 0;
        if (swordTakenAt < 0 && HERO.HasWeapon(act::sword)) {
            swordTakenAt = step;
            healthThen = HERO.health;
            aliveThen = HERO.byteP;
        }
        return ScriptedStep{swordTakenAt < 0 ? person.Input() : 0u, 0};
    };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, kSteps, play, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    EXPECT_EQ(person.levers, 2);
    EXPECT_GE(jumps, 2) << "over the mugs";
    EXPECT_TRUE(knightDown) << "the chandelier fell and he came down";
    ASSERT_GE(swordTakenAt, 0) << "the sword in his hand";
    EXPECT_TRUE(aliveThen) << "no mug touched him";
    EXPECT_GE(healthThen, 100 - kSteps / 57) << "only the point the time takes every 57 steps gone";
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

TEST_F(ThroneRoomRecording, ARecordedFightPlaysBackWithTheSameHashes) {
    settings.prepare = [] {};
    const std::string file = ScratchPath("scenario-throne-room.ru3replay");
    const auto walk = [](int step) { return step < 2 ? ScriptedStep{kStepLeft, 0} : PullLevers(step); };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, 200, walk, settings);
    ASSERT_EQ(recorded.size(), 200u);
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}


// ---------------------------------------------------------------- a person's win

// A suite of its own, so a process of its own (as ThroneRoomRecording).
class ThroneRoomWin : public ThroneRoom {};

// The person takes the sword, stones the knight and strikes until the last
// blow beats him: the blows land, his bar falls, he laughs and the closing
// story follows; the recorded game plays back with the same hashes.
TEST_F(ThroneRoomWin, APersonStonesTheKnightStrikesHimDownWithTheSwordAndThePlaybackMatches) {
    settings.skill = 0;
    settings.progress = FoundInTheCastle;
    settings.prepare = CarriedIntoTheRoom;
    const std::string file = ScratchPath("scenario-throne-room-win.ru3replay");
    PersonBeatingTheKnight person;
    constexpr int kSteps = 620;
    int swordAt = -1, beatenAt = -1, storyAt = -1, blows = 0, stonings = 0;
    int8_t health = 0;
    bool stone = false, barFull = false, barEmptied = false;
    const Rect& heroBar = statusBAR.healthRect;
    const int barH = kBarLeft + 28, barV = kBarTop + (heroBar.bottom - heroBar.top) / 2;  // inside a full bar's fill
    const auto play = [&](int step) {
        const SpriteVT& k = BKNIGHT;
        if (swordAt < 0 && HERO.HasWeapon(act::sword)) swordAt = step;
        blows += k.health < health && HERO.base.action == act::weapswing;
        health = k.health;
        stonings += k.lookup && !stone;
        stone = k.lookup != nullptr;
        if (knight::OnFeet(BKNIGHT) && whiteFade == 0) {
            const auto fill = uint16_t(ColorToPixel((*mainCLUT)->ctTable[3].rgb, *buildPMAP));
            const bool lit = BuildPixels()[size_t(barV * 640 + barH)] == fill;
            barFull |= lit && k.health == knight::kFullHealth;
            barEmptied |= barFull && !lit;
        }
        if (beatenAt < 0 && PersonBeatingTheKnight::Beaten()) beatenAt = step;
        if (storyAt < 0 && bkEndStory) storyAt = step;
        return person.Input();
    };
    const std::vector<StepHashes> recorded = game.Record(file, kRoom, kSteps, play, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    ASSERT_GE(swordAt, 0) << "the sword in his hand";
    EXPECT_GE(stonings, 2) << "stoned more than once";
    EXPECT_GE(blows, 10) << "eleven points a blow at Novice";
    EXPECT_TRUE(barFull && barEmptied) << "his bar fell from full";
    ASSERT_GT(beatenAt, swordAt) << "beaten";
    EXPECT_GT(storyAt, beatenAt) << "the closing story";
    const std::vector<StepHashes> played = game.Play(file, settings, kSteps);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}


// A suite of its own: the whole last game at Advanced, recorded.
class ThroneRoomToTheEnd : public ThroneRoom {};

// From the throne room's door in "Great Hall" the person goes in, takes the
// sword and beats the knight; the flash, Halvek, the ending's walk into "The
// End", the armour chase and the fade follow to the end screen. The playback
// shows the same picture at every step and holds the same state up to the
// game's end (from there the recorder's frame count, which the state's hash
// holds, is a frame apart, as at any game over).
TEST_F(ThroneRoomToTheEnd, FromTheDoorThroughTheFightAndTheEndingARecordedGamePlaysBackAlike) {
    constexpr int kHallDoorColumn = 15, kHallFloorRow = 27;
    settings.skill = 3;
    settings.progress = FoundInTheCastle;
    settings.prepare = [] {
        CarriedIntoTheRoom();
        PlaceHeroStanding(kHallDoorColumn, kHallFloorRow);
    };
    const std::string file = ScratchPath("scenario-throne-room-to-the-end.ru3replay");
    PersonBeatingTheKnight person;
    int inAt = -1, beatenAt = -1, theEnd = -1, chase = -1, gameOver = -1, endScreen = -1;
    const auto play = [&](int step) {
        if (inAt < 0 && IsLevel(kRoom)) inAt = step;
        if (beatenAt < 0 && inAt >= 0 && PersonBeatingTheKnight::Beaten()) beatenAt = step;
        if (theEnd < 0 && IsLevel("The End")) theEnd = step;
        if (chase < 0 && armorChase) chase = step;
        if (gameOver < 0 && gameOVER) gameOver = step;
        if (endScreen < 0 && GetCurrentScreen() == &endSCREEN) endScreen = step;
        if (inAt < 0) return ScriptedStep{kStepUp, 0};
        return beatenAt < 0 ? person.Input() : ScriptedStep{0, 0};
    };
    constexpr int kSteps = 2800;
    const std::vector<StepHashes> recorded = game.Record(file, "Great Hall", kSteps, play, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    ASSERT_GE(inAt, 0) << "in through the hall's doorway";
    ASSERT_GT(beatenAt, inAt) << "the knight beaten";
    ASSERT_GT(theEnd, beatenAt) << "both walked into \"The End\"";
    EXPECT_GT(chase, theEnd) << "the armour chase flew";
    ASSERT_GT(gameOver, chase) << "the fade ended the game";
    ASSERT_GT(endScreen, gameOver) << "and the end screen opened";
    EXPECT_TRUE(PlaysAsRecordedToTheGameOver(recorded, game.Play(file, settings, kSteps), gameOver));
}

}  // namespace
