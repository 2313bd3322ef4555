// Entering and restarting rooms of the sample castle: each room plays the
// music its stamps and name choose and changes it only when the choice
// changes; a restart after a death puts the pieces back and draws the switch
// combination and the coin, a restart on entry leaves the pieces alone; a
// recorded walk through four rooms that ends in a death plays back with the
// same hashes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/sound/music.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_entry.h"
#include "game/levels/level_reset.h"
#include "game/screens/status_bar.h"
#include "game/screens/story_text.h"
#include "support/game_harness.h"
#include "support/playback_match.h"
#include "support/random_draw_log.h"
#include "support/scratch_folder.h"
#include "support/sets_sharing_a_room_name.h"

namespace {

// Rooms, hero, lives and music are program-wide globals, so the tests set up and read state there,
// while the harness member opens levels and steps the game.
class RoomEntry : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    // Start is called again before each test for its result; without a display the test is
    // skipped, not failed.
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
    }
    // Walks the whole pool and counts the entries whose on flag is set, so lifts that are off add
    // nothing.
    static int LiftsOn() {
        int on = 0;
        for (uint32_t i = 0; i < LIFT.Size(); i++) on += LIFT[i].base.on ? 1 : 0;
        return on;
    }
    // Needs both the name and the playing state, so a tune that was chosen but has stopped does
    // not pass.
    static bool Plays(const char* music) { return mainMUSIC.name == music && mainMUSIC.Playing(); }
    // Joins the drawing function and the text of each draw, so one vector comparison checks who
    // drew, from what range and in which order.
    static std::vector<std::string> DrawTexts(const RandomDrawLog& log) {
        std::vector<std::string> texts;
        for (const RecordedDraw& d : log.draws()) texts.push_back(d.function + ": " + d.text);
        return texts;
    }

    GameHarness game;
};

TEST_F(RoomEntry, EachRoomPlaysItsChoiceAndTheMusicChangesOnlyWhenTheChoiceDoes) {
    game.OpenLevel("Workshop");
    EXPECT_TRUE(Plays("Forest")) << "2319 in cell 3 before 2316 in cell 10: " << mainMUSIC.name;
    // GoToLevel gives 1 when the room was entered and 0 when it was not found. The assertion stops
    // the test there, since the checks after it would otherwise read the room before.
    ASSERT_EQ(GoToLevel("Flooded Cellar", 0, ""), 1);
    EXPECT_TRUE(Plays("Underground")) << mainMUSIC.name;
    ASSERT_EQ(GoToLevel("Ante Room ll", 0, ""), 1);
    EXPECT_TRUE(Plays("Ante Room")) << "the room's name chooses: " << mainMUSIC.name;
    // Copied before the next entry, because mainMUSIC is one global and comparing it with itself
    // afterwards would prove nothing.
    const std::string stream = mainMUSIC.name;
    ASSERT_EQ(GoToLevel("Great Hall", 0, ""), 1);
    EXPECT_EQ(mainMUSIC.name, stream) << "the same choice keeps the stream";
    EXPECT_TRUE(mainMUSIC.Playing());
}

// Each tune a stamp chooses plays in the room that holds the stamp.
TEST_F(RoomEntry, EachMusicStampPlaysItsTuneInItsRoom) {
    // The seven tunes all differ, and none is the "Forest" of "Workshop", so a tune carried over
    // from the room before can't pass for the right one.
    const struct {
        const char* room;
        const char* music;
    } kRooms[] = {{"Corvin's House", "Corvin"}, {"Trap Hall", "Trouble"}, {"Long Gallery", "Library"},
                  {"Pest Run", "Frantic"},      {"Sacristy", "Spooky"},   {"Belfry", "Tower"},
                  {"Chapel", "Organ"}};
    game.OpenLevel("Workshop");
    for (const auto& room : kRooms) {
        ASSERT_EQ(GoToLevel(room.room, 0, ""), 1) << room.room;
        EXPECT_TRUE(Plays(room.music)) << room.room << ": " << mainMUSIC.name;
    }
}

// A death restarts the room with its music playing on: the restart's fades
// leave the music alone.
TEST_F(RoomEntry, TheRoomsMusicPlaysOnAfterADeath) {
    GameHarness::Settings settings;
    settings.lives = 3;
    game.OpenLevel("Hazard Room", settings);
    game.Step(0);
    const std::string music = mainMUSIC.name;
    ASSERT_TRUE(Plays("Zorozu")) << music;
    // One counter serves both loops: if the hero dies after 120 steps, the second loop has 480
    // left before it reaches 600. The limits end a run in which the hero never falls or the room
    // never restarts.
    int steps = 0;
    while (HERO.deathDelay == 0 && steps++ < 300) game.Step(kStepRight);
    ASSERT_NE(HERO.deathDelay, 0) << "the hero fell into the pit";
    while (heroFILE.heroInfo.lives == 3 && steps++ < 600) game.Step(0);
    ASSERT_EQ(heroFILE.heroInfo.lives, 2) << "the room restarted with a life less";
    // Goes a few steps past the restart, so music that stops just after it is noticed too.
    for (int i = 0; i < 5; i++) game.Step(0);
    EXPECT_TRUE(Plays(music.c_str())) << mainMUSIC.name;
}

// A frame another room's set left in the animation table for a piece
// number of "Workshop Stairs" (which animates nothing) is not shown there.
TEST_F(RoomEntry, ARoomEnteredShowsNoFrameLeftByAnotherRoomsSet) {
    constexpr uint16_t kStairHead = 122, kLeftFrame = 125;
    game.OpenLevel("Flooded Cellar");
    // Written after the first room is open and before the next is entered, so only the entry can
    // put it right. A piece that is not animated maps to itself, 122 to 122.
    mainLEVEL.animTable[kStairHead] = kLeftFrame;
    ASSERT_EQ(GoToLevel("Workshop", 0, ""), 1);
    EXPECT_EQ(mainLEVEL.animTable[kStairHead], kStairHead);
}

TEST_F(RoomEntry, ARestartAfterADeathPutsThePiecesBackAndDrawsTheComboAndTheCoin) {
    game.OpenLevel("Ante Room ll");
    // Cells are counted row by row, so this is row 5, column 12; in a level 20 cells wide it would
    // be cell 112.
    const int32_t cell = 5 * mainLEVEL.sizeX + 12;
    const uint16_t original = mainLEVEL.GetPiece(3, cell);
    // One more than the original always differs from it, even if the 16-bit number wraps round to
    // 0.
    const uint16_t changed = uint16_t(original + 1);
    mainLEVEL.SetPiece(3, cell, changed);
    {
        // This log has its own scope, so it is gone before the second one is made and the draws of
        // the two restarts are counted apart.
        RandomDrawLog draws;
        ResetLevel(0, 0);
        EXPECT_EQ(mainLEVEL.GetPiece(3, cell), changed) << "a restart on entry keeps the pieces";
        // The order matters as much as the ranges: the same random sequence drawn in another order
        // would give the combination and the coin other values.
        EXPECT_EQ(DrawTexts(draws), (std::vector<std::string>{"NewSwitchCombo: RandomOf( 3 )",
                                                               "NewSwitchCombo: RandomOf( 2 )",
                                                               "ResetLevel: RandomOf( 2 )"}));
    }
    RandomDrawLog draws;
    ResetLevel(1, 1);
    EXPECT_EQ(mainLEVEL.GetPiece(3, cell), original) << "the piece back as the level was loaded";
    EXPECT_EQ(draws.size(), 3u) << "the combination's two draws and the coin";
    // The coin may fall either way, so the check is on its range and not on one value.
    EXPECT_LE(levelEXTRA.levelFlag2, 1) << "the coin";
    EXPECT_TRUE(HERO.base.on);
    EXPECT_EQ(HERO.base.rect.bottom, heroSTART.base.rect.bottom) << "the hero back at his start";
}

TEST_F(RoomEntry, ARestartAfterADeathBuildsTheStructuresAnewAfterItsSpritesWereCleared) {
    game.OpenLevel("Workshop");
    const int lifts = LiftsOn();
    ASSERT_EQ(lifts, 3) << "the platform, the vertical lift and the held platform";
    // Lets the room run for a while, so the restart works on lifts in use and not on freshly built
    // ones.
    for (int i = 0; i < 20; i++) game.Step(0);
    ResetLevel(1, 1);
    // A lower count would mean that the clearing took away lifts already rebuilt, a higher one
    // that old lifts were left beside the new.
    EXPECT_EQ(LiftsOn(), lifts) << "the lifts built again from their stamps";
}

TEST_F(RoomEntry, TheKeyFollowsWhereTheLevelWasFoundAndAMissingLevelEndsTheGame) {
    game.OpenLevel("Workshop");
    // A wrong key is set on purpose: the built-in level must load all the same, because where the
    // level is found decides about the key, not the second argument.
    CToPStr("not the key", filePREFS.cryptKey);
    EXPECT_EQ(GoToLevel("Great Hall", 1, ""), 1) << "a built-in level asked for as a custom one";
    EXPECT_EQ(mainLEVEL.customFile, nullptr);
    // The key is a Pascal string, so a zero length byte empties it.
    filePREFS.cryptKey[0] = 0;  // the sample set's levels are not enciphered
    EXPECT_EQ(GoToLevel("Test Room", 0, "Sample"), 1) << "a level of the sample set";
    EXPECT_NE(mainLEVEL.customFile, nullptr);
    const int16_t firstStart = heroSTART.base.rect.left;
    EXPECT_EQ(GoToLevel("Lower Room", 0, "Sample 2"), 1) << "the second set's start room";
    // 300 pixels is more than nine 32-pixel columns, too far to be the first room's start slightly
    // moved.
    EXPECT_GT(heroSTART.base.rect.left, firstStart + 300) << "its start at the other end";
    EXPECT_EQ(GoToLevel("Upper Room", 0, ""), 1) << "any set holding it";
    EXPECT_EQ(GoToLevel("Test Room", 0, "Sample 9"), 0) << "not in the set named";
    EXPECT_EQ(gameOVER, 1);
    // The failed entry raised this global flag, so the test lowers it again by hand.
    gameOVER = 0;
    // The name is a Pascal string: byte 0 holds the length, here 10, and the characters start at
    // byte 1, so the length is passed along instead of relying on a terminator.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(levelNAME + 1), levelNAME[0]), "Upper Room")
        << "the room stays set up and keeps its name";
}

// Two sets that hold a room of the same name: the set named picks its own
// room, and no set named picks the room of the first set in the folder's
// order, the one a recording of that name records and plays back.
TEST_F(RoomEntry, ARoomOfANameTwoSetsHoldIsTheNamedSetsOrElseTheFirstSetsInTheFoldersOrder) {
    game.OpenLevel("Workshop");
    const SetsSharingARoomName sets("room entry with a shared room name");
    filePREFS.cryptKey[0] = 0;
    const char* shared = SetsSharingARoomName::kSharedRoom;
    // Compares the files themselves, so two spellings of one path count as equal. With the error
    // code given, a path that can't be resolved yields false instead of an exception.
    const auto loaded = [](const std::string& file) {
        std::error_code failure;
        return std::filesystem::equivalent(mainLEVEL.levelFile.ref.path, file, failure);
    };
    // The set found second is asked for first: a search that ignored the set's name would load the
    // other set's room and fail here.
    ASSERT_EQ(GoToLevel(shared, 0, SetsSharingARoomName::kFoundSecond), 1);
    EXPECT_TRUE(loaded(sets.RoomPath(SetsSharingARoomName::kFoundSecond, shared))) << mainLEVEL.levelFile.ref.path;
    const int16_t secondsStart = heroSTART.base.rect.left;
    ASSERT_EQ(GoToLevel(shared, 0, SetsSharingARoomName::kFoundFirst), 1);
    EXPECT_TRUE(loaded(sets.RoomPath(SetsSharingARoomName::kFoundFirst, shared))) << mainLEVEL.levelFile.ref.path;
    EXPECT_GT(heroSTART.base.rect.left, secondsStart + 300) << "the other set's room, its start at the other end";
    ASSERT_EQ(GoToLevel(shared, 0, ""), 1);
    EXPECT_TRUE(loaded(sets.RoomPath(SetsSharingARoomName::kFoundFirst, shared))) << mainLEVEL.levelFile.ref.path;
}

TEST_F(RoomEntry, ALevelMissingDuringAReplayStopsTheReplayWithItsAlertAndTheGameGoesOn) {
    game.OpenLevel("Workshop");
    heroFILE.replayActive = 1;
    // The alert is read from the error stream, so capturing has to begin before the entry and end
    // before the checks print anything.
    testing::internal::CaptureStderr();
    EXPECT_EQ(GoToLevel("Nowhere", 0, ""), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    heroFILE.replayActive = 0;
    EXPECT_NE(said.find("The replay can't be played because the level \"Nowhere\" is missing."), std::string::npos)
        << said;
    // Outside a replay a missing level ends the game; during one the flag has to stay down.
    EXPECT_EQ(gameOVER, 0);
    EXPECT_EQ(mainREPLAY.file, nullptr) << "the replay stopped";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(levelNAME + 1), levelNAME[0]), "Workshop");
}

TEST_F(RoomEntry, AfterAGameOverTheHeroLiesFaceDownForTwoSecondsThenDustsHimselfOff) {
    game.OpenLevel("Workshop");
    // The entry reads this flag, lowers it and lays the hero down, so it must be raised before
    // GoToLevel.
    gameOVER = 1;
    ASSERT_EQ(GoToLevel("Ante Room ll", 0, ""), 1);
    EXPECT_EQ(gameOVER, 0);
    EXPECT_EQ(HERO.base.action, act::fallforw);
    EXPECT_EQ(HERO.base.step, 3);
    int steps = 0;
    // Counts the steps spent lying down. A hero who never gets up leaves the loop at 100, which
    // the last check rejects.
    while (HERO.base.action == act::fallforw && steps < 100) {
        game.Step(0);
        steps++;
    }
    EXPECT_GE(steps, 25) << "two seconds face down";
    EXPECT_LT(steps, 100);
}

TEST_F(RoomEntry, AfterTheClosingStoryTheNextRoomGoesOnAtTheNextSkillSavedToTheHerosFile) {
    const std::string path = ScratchPath("skill-advance.ru3hero");
    // Skill 1 has a next one to go to, while 3 is the highest and stays.
    for (const int8_t skill : {1, 3}) {
        SCOPED_TRACE(int(skill));
        // Removed in each round, so the second skill does not start from the file the first one
        // saved.
        std::remove(path.c_str());
        GameHarness::Settings settings;
        settings.skill = skill;
        settings.prepare = [&path] { heroFILE.file.ref.path = path; };
        game.OpenLevel("Workshop", settings);
        // Puts the old skill into the file first, so a higher one found there later was written by
        // the entry.
        ASSERT_EQ(heroFILE.Save(0), 0);
        // Cleared so that a glow of 32 can only come from the entry.
        statusBAR.skillGlow = 0;
        storyMODE = letterboxOn = 1;
        bknightDEFEAT = 0;
        ASSERT_EQ(GoToLevel("Ante Room ll", 0, ""), 1);
        EXPECT_EQ(storyMODE, 0);
        EXPECT_EQ(letterboxOn, 0);
        // Skill 1 goes on at 2, skill 3 again at 3.
        const int8_t next = skill < 3 ? int8_t(skill + 1) : skill;
        EXPECT_EQ(heroFILE.SkillLevel(), next);
        EXPECT_EQ(statusBAR.skillGlow, skill < 3 ? 32 : 0) << "the skill display glows";
        // A fresh object loaded from disk shows what was saved, not what the running game holds in
        // memory.
        HeroFile saved;
        saved.file.ref.path = path;
        ASSERT_EQ(saved.Load(nullptr, -1, 0), 0);
        EXPECT_EQ(saved.SkillLevel(), next) << "the file holds the skill the game goes on at";
        game.Close();
    }
    std::remove(path.c_str());
}

// Left out of "Ante Room ll" into "Ante Room" and back, right into "Great
// Hall", along its floor to the doorway right of the rung ladder and up
// into "Hazard Room", then right into its pit. Each leg steers by where the
// hero is, so the recording keeps to the rooms as they are.
class FourRoomsAndAPit {
public:
    // The step number is not used. Noting comes first, so the room just entered already counts
    // when the keys are chosen. After the death no key is pressed, which leaves the hero standing
    // in the restarted room.
    ScriptedStep operator()(int) {
        Note();
        if (died_) return {0, 0};
        if (IsLevel("Hazard Room")) return {kStepRight, 0};
        if (IsLevel("Great Hall")) return {Toward(kHallDoorColumn, kStepUp), 0};
        if (IsLevel("Ante Room")) return {kStepRight, 0};
        // This is "Ante Room ll", crossed twice: left at first, then right once "Ante Room" has
        // been visited.
        return {Seen("Ante Room") ? kStepRight : kStepLeft, 0};
    }
    const std::vector<std::string>& Rooms() const { return rooms_; }
    bool Died() const { return died_; }

private:
    static constexpr int kHallDoorColumn = 21;

    void Note() {
        const std::string room(reinterpret_cast<const char*>(levelNAME + 1), levelNAME[0]);
        // A name is added only when it differs from the last one, so a long stay gives one entry
        // and a return gives a new one.
        if (rooms_.empty() || rooms_.back() != room) rooms_.push_back(room);
        // Once set it stays set, even after the restart has brought the delay back to zero.
        died_ = died_ || HERO.deathDelay != 0;
    }
    bool Seen(const char* room) const {
        for (const std::string& r : rooms_)
            if (r == room) return true;
        return false;
    }
    // Runs toward the column's centre and, standing there, presses `arrive`.
    static uint32_t Toward(int column, uint32_t arrive) {
        // Column 21 has its centre at 21 * 32 + 16 = 688. A hero centred at 650 is 38 short and
        // runs right; at 684 the 4 left over are within the 6 allowed, which keeps him from
        // running to and fro.
        const int d = column * 32 + 16 - CentreH(HERO.base.rect);
        if (d > 6) return kStepRight;
        if (d < -6) return kStepLeft;
        // A hero still moving gets no key, so he comes to rest before the arrival key is pressed.
        return HERO.base.action == act::stand ? arrive : 0u;
    }

    std::vector<std::string> rooms_;
    bool died_ = false;
};

TEST_F(RoomEntry, ARecordedWalkThroughFourRoomsEndingInADeathPlaysBackWithTheSameHashes) {
    const std::string file = ScratchPath("scenario-four-rooms-and-a-pit.ru3replay");
    constexpr int kSteps = 700;
    GameHarness::Settings settings;
    settings.lives = 3;
    FourRoomsAndAPit walk;
    // The lambda holds the walk by reference, so the rooms and the death it noted can be read
    // after the recording.
    const std::vector<StepHashes> recorded =
        game.Record(file, "Ante Room ll", kSteps, [&](int step) { return walk(step); }, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    EXPECT_EQ(walk.Rooms(), (std::vector<std::string>{"Ante Room ll", "Ante Room", "Ante Room ll", "Great Hall",
                                                      "Hazard Room"}));
    EXPECT_TRUE(walk.Died());
    EXPECT_EQ(heroFILE.heroInfo.lives, 2) << "restarted in the room with a life less";
    EXPECT_EQ(HERO.base.action, act::stand);
    // Playback gets the same settings, so it starts with three lives as the recording did.
    ASSERT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings)));
}

}  // namespace
