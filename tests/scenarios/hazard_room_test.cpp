// The hero in the sample castle's room of hazards: a deadly pit that costs a
// life and restarts the room, a hard landing, water, a tree, a haystack, the
// tall wall and the low ceiling; and a recorded game with two deaths that
// plays back step for step.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/plist_tag.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/globals.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_standing.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/game_harness.h"
#include "support/own_custom_levels.h"
#include "support/playback_match.h"

namespace {

constexpr const char* kRoom = "Hazard Room";
// Cells are 32 pixels square. A row number times this gives a pixel height, so the water test's
// row 14 lies at 448.
constexpr int kCell = 32;

// Each test starts with the room freshly opened and three lives, so a lives count of 2 means
// exactly one death. The settings stay a member because the recording test passes the same ones to
// both the recording and the playback.
class HazardRoom : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the room
        // would still be opened.
        if (IsSkipped()) return;
        settings.lives = 3;
        game.OpenLevel(kRoom, settings);
    }

    static void PlaceHero(int column, int feetRow) { PlaceHeroStanding(column, feetRow); }

    GameHarness::Settings settings;
};

TEST_F(HazardRoom, ThePitKillsAndTheRoomRestartsFromTheStartWithALifeLess) {
    // Copied by value before any step, so the later checks measure from the place where the room
    // began.
    const Rect start = heroSTART.base.rect;
    ASSERT_EQ(HERO.base.rect.bottom, start.bottom);
    bool layDead = false;
    ASSERT_TRUE(StepUntil(kStepRight, [] { return HERO.deathDelay != 0; }, 100,
                          [&] { layDead |= HERO.base.action == act::dead; }));
    EXPECT_EQ(HERO.deathDelay, 29) << "30 steps, the first counted in the step that set it";
    EXPECT_EQ(HERO.health, 0);
    EXPECT_FALSE(HERO.byteP);
    // 87 pixels is more than two and a half rows of 32, so he must really have dropped into the
    // pit and not died at its edge.
    EXPECT_GT(HERO.base.rect.bottom, start.bottom + 87);
    // No key is held here: with right still down, the restarted hero could leave the start before
    // his position is compared with it.
    ASSERT_TRUE(StepUntil(0, [] { return HERO.deathDelay == 0; }, 40));
    EXPECT_TRUE(layDead || HERO.base.action == act::stand) << "the body lay dead before the restart";
    EXPECT_EQ(heroFILE.heroInfo.lives, 2);
    EXPECT_EQ(HERO.base.rect.bottom, start.bottom);
    EXPECT_EQ(CentreH(HERO.base.rect), CentreH(start)) << "standing where the start copy stands";
    EXPECT_EQ(HERO.health, 100);
    EXPECT_TRUE(HERO.byteP);
}

TEST_F(HazardRoom, ADropOfTwoRowsCostsFifteenAndEndsDizzyThenStanding) {
    PlaceHero(11, 12);
    std::vector<int> crashFrames;
    ASSERT_TRUE(StepUntil(kStepRight, [] { return HERO.base.action == act::fall && HERO.base.step > 0; }, 60));
    // The wait above ends on the first crash frame, before the next watcher exists, so that frame
    // is stored by hand. It is the leading 1 of the seven expected below.
    crashFrames.push_back(HERO.base.step);
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action != act::fall; }, 20,
                          [&] {
                              // The check on the action keeps the frame number of the pose that
                              // follows the fall out of the list.
                              if (HERO.base.action == act::fall) crashFrames.push_back(HERO.base.step);
                          }));
    EXPECT_EQ(HERO.health, 85);
    // One entry for each game step, so a repeated number is a frame held: frame 2 stays for three
    // steps, frame 1 returns for one, and frame 3 stays for two.
    EXPECT_EQ(crashFrames, (std::vector<int>{1, 2, 2, 2, 1, 3, 3}));
    EXPECT_EQ(HERO.base.action, act::dizzy);
    EXPECT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 200));
    EXPECT_TRUE(HERO.byteP);
    EXPECT_EQ(HERO.deathDelay, 0);
}

TEST_F(HazardRoom, TheWaterSplashesSinksHimOnePixelAStepAndKills) {
    PlaceHero(15, 14);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return HERO.heroSunk != 0; }, 60));
    EXPECT_FALSE(HERO.byteP);
    EXPECT_EQ(HERO.deathDelay, 30) << "started in the motion, after the step's count";
    // Row 14 starts at 14 * 32 = 448, and the clip ends 4 pixels lower, at 452.
    EXPECT_EQ(HERO.clipRect.bottom, 14 * kCell + 4) << "drawn only above the surface";
    // The one pixel a step holds only once his falling speed has come down to 1, so the
    // measurement waits for that.
    ASSERT_TRUE(StepUntil(0, [] { return HERO.speedV == 1; }, 20));
    const int16_t bottom = HERO.base.rect.bottom;
    game.Step(0);
    EXPECT_EQ(HERO.base.rect.bottom, bottom + 1);
    ASSERT_TRUE(StepUntil(0, [] { return HERO.deathDelay == 0; }, 40));
    EXPECT_EQ(heroFILE.heroInfo.lives, 2);
    EXPECT_EQ(HERO.heroSunk, 0);
}

TEST_F(HazardRoom, TheTreeKills) {
    PlaceHero(21, 14);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return !HERO.byteP; }, 60));
    EXPECT_EQ(HERO.health, 0);
    // The tree takes his health and clears byteP first. The death count is waited for separately,
    // with the keys released.
    ASSERT_TRUE(StepUntil(0, [] { return HERO.deathDelay != 0; }, 60));
}

TEST_F(HazardRoom, TheHaystackBreaksTheFallBouncesOnceAndLetsHimClimbOut) {
    PlaceHero(25, 14);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return HERO.inHay != 0; }, 60));
    // Taken once he is in the hay and compared again after the crash frames begin, so the check
    // covers the landing itself.
    const int8_t healthInHay = HERO.health;
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::fall && HERO.base.step > 0; }, 20));
    EXPECT_EQ(HERO.health, healthInHay) << "the hay breaks the fall";
    int bounces = 0;
    int16_t lastHayCount = -1;
    bool climbedOut = false;
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 300, [&] {
        // A bounce is the hay count going from 1 to 0 between two steps of the fall: 2, 1, 0 adds
        // one, while a count that stays at 0 adds nothing more.
        if (HERO.base.action == act::fall && HERO.shortG == 0 && lastHayCount == 1) bounces++;
        // Stored after the comparison, so the next step sees this step's count. Outside the fall
        // it is -1, which can never pass for the 1 that a bounce needs.
        lastHayCount = HERO.base.action == act::fall ? HERO.shortG : int16_t(-1);
        climbedOut |= HERO.base.action == act::dturnforw || HERO.base.action == act::dustoff;
    }));
    EXPECT_EQ(bounces, 1);
    EXPECT_TRUE(climbedOut);
    EXPECT_TRUE(HERO.byteP);
    EXPECT_EQ(HERO.inHay, 0);
    EXPECT_EQ(HERO.deathDelay, 0);
}

TEST_F(HazardRoom, ARunIntoTheTallWallBumpsGoesDizzyAndStands) {
    bool bumped = false, dizzy = false;
    // The condition reads the flag that the watcher sets. Both poses are remembered as they pass,
    // because the bump is already over when the dizzy pose ends the wait.
    ASSERT_TRUE(StepUntil(kStepLeft, [&] { return dizzy; }, 60, [&] {
        bumped |= HERO.base.action == act::bumpwall;
        dizzy |= HERO.base.action == act::dizzy;
    }));
    EXPECT_TRUE(bumped);
    EXPECT_EQ(HERO.health, 85);
    EXPECT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 200));
}

TEST_F(HazardRoom, JumpWhileCrawlingUnderTheLowCeilingBumpsTheHeadSevenTimes) {
    PlaceHero(35, 14);
    EnterAction(HERO, act::crawl, 0, 0, FitV::bottom);
    game.Step(kStepJump | kStepDuck);
    ASSERT_EQ(HERO.base.action, act::bumphead);
    // Checked after the very first step, so the 15 points are the cost of entering the bump,
    // before the counted knocks.
    EXPECT_EQ(HERO.health, 85);
    int knocks = 0, shakes = 0;
    ASSERT_TRUE(StepUntil(kStepDuck, [] { return HERO.base.action != act::bumphead; }, 200, [&] {
        const int8_t step = HERO.base.step;
        // A frame can last several steps. Asking for actionCount 0 as well counts each showing of
        // frame 4 once.
        if (HERO.base.action == act::bumphead && step == 4 && HERO.base.actionCount == 0) knocks++;
        if (HERO.base.action == act::bumphead && step == 7) shakes++;
    }));
    EXPECT_EQ(knocks, 7);
    EXPECT_EQ(shakes, 2) << "the third arrival at frame 7 ends the bump";
    EXPECT_EQ(HERO.base.action, act::duck);
    EXPECT_EQ(HERO.base.step, 2);
}

// The hero at the top of a laboratory tube with the set named for slot 0;
// the level he is in after the tube's last step.
std::string RideTheTube(GameHarness& game, const char* setName) {
    heroFILE.customSlot = 0;
    CToPStr(setName, heroFILE.customLevels[0]);
    HeroFall(0, 0);
    HERO.shortA = 9;
    HERO.shortB = 1;
    HERO.speedV = 0;
    game.Step(0);
    // A Pascal string holds at most 255 characters, so 256 bytes leave room for the closing zero.
    char level[256];
    PToCStr(levelNAME, level);
    return level;
}

TEST_F(HazardRoom, TheTubeEntersTheChosenSetsStartLevelWithItsKey) {
    EXPECT_EQ(RideTheTube(game, "Sample"), "Test Room");
    EXPECT_EQ(filePREFS.version, 1);
    EXPECT_EQ(filePREFS.cryptKey[0], 0);
}

TEST_F(HazardRoom, ASetNamedOnlyAlikeOrMissingLoadsNothingAndHeStands) {
    // One name differs only in case, one is a prefix of the real name, and one matches nothing.
    // The room is not reopened between them, so each ride relies on the one before having left him
    // in it.
    for (const char* name : {"sample", "Sampl", "Gone"}) {
        EXPECT_EQ(RideTheTube(game, name), kRoom) << name;
        EXPECT_EQ(HERO.base.action, act::stand) << name;
    }
}

TEST_F(HazardRoom, ASetWithAStartLevelTooLongToKeepIsRefusedAndHeStands) {
    const OwnCustomLevelsFolder custom("program with a broken set");
    // The folder's name is the set's name plus the extension, and RideTheTube is given just
    // "Broken".
    const std::filesystem::path set = custom.Path() + "/Broken.ru3levels";
    std::filesystem::create_directories(set);
    FileClass folder = FileClassOfPath(set.string());
    FileClass options;
    PlistTag root;
    root.NewShort("Version", 1);
    root.NewString("Crypt Key", "");
    // Forty characters are more than the start level's field can keep. The other two entries are
    // there so that the length is what gets the set refused.
    root.NewString("Start Level", std::string(40, 'x').c_str());
    ASSERT_EQ(FindNewFile(&options, "Options.txt", &folder), 0);
    ASSERT_EQ(OpenFile(&options), 0);
    ASSERT_EQ(root.SaveEncryptedFile(&options, optionsCryptKEY), 0);
    // Closed before the ride, so the options are complete on disk when the game looks for them.
    CloseFile(&options);
    root.DeleteChildren();
    // A marker planted before the ride: if any part of the refused start level were copied, the
    // comparison at the end would no longer find it.
    CToPStr("Kept", filePREFS.startLevel);
    EXPECT_EQ(RideTheTube(game, "Broken"), kRoom);
    EXPECT_EQ(HERO.base.action, act::stand);
    EXPECT_TRUE(EqualStr("Kept", filePREFS.startLevel)) << "nothing of the bad options is kept";
    std::filesystem::remove_all(set);
}

// Runs right into the pit, waits for the restart, and again.
ScriptedStep TwoDeaths(int step) { return ScriptedStep{step % 90 < 30 ? uint32_t(kStepRight) : 0u, 0}; }

TEST_F(HazardRoom, ARecordedGameWithTwoDeathsPlaysBackStepForStep) {
    // SetUp has already opened the room, and that game is ended before Record starts its own from
    // the file's first step.
    game.Close();
    const std::string file = ScratchPath("scenario-two-deaths.ru3replay");
    int restarts = 0;
    // 180 steps are two rounds of 90. Right is held in steps 0 to 29 and 90 to 119, and the idle
    // 60 steps after each run leave time for the 30-step death count and the restart.
    const std::vector<StepHashes> recorded = game.Record(
        file, kRoom, 180,
        [&](int step) {
            // The script is asked before each step is played, so it sees the state the previous
            // step left. The count passes 1 once for each death, and at step 0 no step of this
            // recording has run yet.
            if (step > 0 && HERO.deathDelay == 1) restarts++;
            return TwoDeaths(step);
        },
        settings);
    ASSERT_EQ(recorded.size(), 180u);
    EXPECT_EQ(restarts, 2);
    // Three lives less two deaths. This is read before Play, which runs the game again over the
    // same globals.
    EXPECT_EQ(heroFILE.heroInfo.lives, 1);
    const std::vector<StepHashes> played = game.Play(file, settings);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
