// Walking between the sample rooms: "Ante Room ll" joins "Ante Room" on
// its left and "Great Hall" on its right; a run into a side exit records it
// and the next animation step enters the room it names, where the hero
// stands at the exit that leads back; the plain ladder of "Great Hall"
// leads up into "Upper Gallery" and down from its head back into the hall;
// the doorway right of the hall's rung ladder leads into "Hazard Room" and
// back, and so does the doorway on the floor of "Guard Post" into "Slave
// Pit"; an empty exit name is no exit; at the training's side-exit lesson
// the exit taken moves the training on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_objects.h"
#include "game/core/level_name.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/screens/help_system.h"
#include "platform/key_codes.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "scenarios/sounds_given.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"
#include "support/screen_driver.h"

namespace {

using SideExits = SteppedScenario;

TEST_F(SideExits, RunningLeftOutOfAnteRoomIIEntersAnteRoomStandingAtItsRightExit) {
    game.OpenLevel("Ante Room ll");
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return IsLevel("Ante Room"); }, 120));
    EXPECT_EQ(heroFILE.exitStamp, 0) << "the exit was carried out";
    EXPECT_EQ(heroFILE.exitLevel[0], 0);
    const Rect& r = HERO.base.rect;
    EXPECT_GE(r.right, 19 * 32) << "at the right exit";
    EXPECT_EQ(r.bottom, 13 * 32);
    game.Step(0);
    EXPECT_EQ(HERO.base.action, act::stand);
}

// The hero as the frames of the room change show him while the exit is
// carried out: after the exit was taken and before the next room places him.
struct HeroLeaving {
    int16_t action = -1;
    int8_t step = -1;
    int16_t centreH = -1, centreV = -1;
};

// The last frame shown with the exit pending shows him as the exit left him.
void WatchTheLeaving(GameHarness& game, HeroLeaving* seen) {
    game.eachFrameShown = [seen] {
        if (heroFILE.exitLevel[0] == 0) return;
        const Rect& r = HERO.base.rect;
        *seen = {HERO.base.action, HERO.base.step, CentreH(r), CentreV(r)};
    };
}

TEST_F(SideExits, CrawlingLeftOutOfAnteRoomIIHeLeavesDuckingAt620AndTheNextRoomStandsHimAtItsExit) {
    game.OpenLevel("Ante Room ll");
    PlaceHeroStanding(3, 13);
    HERO.facing = -1;
    HERO.base.flipH = 1;
    EnterAction(HERO, act::crawl, 1, 0, FitV::bottom);
    bool crawledOut = false;
    HeroLeaving leaving;
    WatchTheLeaving(game, &leaving);
    ASSERT_TRUE(StepUntil(kStepLeft | kStepDuck, [] { return IsLevel("Ante Room"); }, 60, [&] {
        crawledOut = crawledOut || (heroFILE.exitLevel[0] != 0 && HERO.base.action == act::crawl);
    }));
    game.eachFrameShown = nullptr;
    EXPECT_TRUE(crawledOut) << "he went on crawling into the exit";
    EXPECT_EQ(leaving.action, act::duck) << "the exit carried out ducks him";
    EXPECT_EQ(leaving.step, 2);
    EXPECT_EQ(leaving.centreH, 620);
    // The room entered places him from its standing start copy.
    EXPECT_EQ(HERO.base.action, act::stand);
    const Rect& r = HERO.base.rect;
    EXPECT_GE(r.right, 19 * 32) << "at the right exit";
    EXPECT_EQ(r.bottom, 13 * 32);
}

// The exit taken in the side exits' lesson chimes and moves the training
// on; the room entered then shows the lesson's note at once, its arrow
// fully shown.
TEST_F(SideExits, AtTheSideExitsLessonTheExitTakenMovesTheTrainingOn) {
    for (const uint8_t stage : {16, 15}) {
        game.OpenLevel("Ante Room ll");
        helpSYST.active = 1;
        helpSYST.stage = stage;
        helpSYST.stageDelay = -1;  // the lesson's note held back: only the exit's report counts here
        SoundsGiven sounds;
        const bool left = StepUntil(kStepLeft, [] { return IsLevel("Ante Room"); }, 120);
        const bool chimed = sounds.Given(orbSND[1]);
        const uint8_t stageAfter = helpSYST.stage, alphaAfter = uint8_t(trainMARK.color.alpha);
        helpSYST.EndTraining();
        // The next lesson's note, which the room entered shows at once.
        for (int i = 0; i < 3 && ScreenDriver::Front(); i++) ScreenDriver(&gameSCREEN).Key(kKeyReturn);
        ASSERT_TRUE(left) << int(stage);
        EXPECT_EQ(stageAfter, stage == 16 ? 17 : stage) << int(stage);
        EXPECT_EQ(chimed, stage == 16) << int(stage);
        EXPECT_EQ(alphaAfter, 32) << int(stage);
    }
}

TEST_F(SideExits, RunningRightOutOfAnteRoomIIEntersGreatHallAndBack) {
    game.OpenLevel("Ante Room ll");
    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Great Hall"); }, 200));
    EXPECT_LE(HERO.base.rect.left, 32) << "at the hall's left exit";
    EXPECT_EQ(HERO.base.rect.bottom, 27 * 32);
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return IsLevel("Ante Room ll"); }, 60));
    EXPECT_GE(HERO.base.rect.right, 39 * 32);
}

TEST_F(SideExits, RunningTowardAnExitShowsTheMarkerFadingInAboveTheFloorBesideIt) {
    game.OpenLevel("Ante Room ll");
    ASSERT_TRUE(StepUntil(kStepLeft, [] { return exitMARK.base.on && exitMARK.color.alpha == 32; }, 120));
    EXPECT_TRUE(IsLevel("Ante Room ll"));
    const Rect& m = exitMARK.base.rect;
    EXPECT_GT(WallPixel(&mainLEVEL, CentreH(m), int16_t(m.bottom + 8)), 139) << "the floor 8 below it";
    EXPECT_LE(WallPixel(&mainLEVEL, CentreH(m), int16_t(m.bottom + 7)), 139);
    EXPECT_LE(m.left, 64) << "beside the left exit";
}

TEST_F(SideExits, ThePlainLadderLeadsUpIntoUpperGalleryOntoItsLadder) {
    game.OpenLevel("Great Hall");
    PlaceHeroStanding(28, 27);
    HeroLeaving leaving;
    WatchTheLeaving(game, &leaving);
    ASSERT_TRUE(StepUntil(kStepUp, [] { return IsLevel("Upper Gallery"); }, 200));
    game.eachFrameShown = nullptr;
    EXPECT_EQ(leaving.action, act::climb);
    EXPECT_EQ(leaving.centreV, 408 + 11) << "left climbing: centred on 408, 11 lower";
    EXPECT_EQ(HERO.base.action, act::climb);
    EXPECT_EQ(CentreH(HERO.base.rect) / 32, 28) << "on the gallery's ladder over the exit down";
    ASSERT_TRUE(StepUntil(kStepUp, [] { return HERO.base.action == act::stand; }, 60));
    EXPECT_TRUE(IsLevel("Upper Gallery"));
    EXPECT_EQ(HERO.base.rect.bottom, 9 * 32) << "up the gallery's ladder onto its ledge";
}

TEST_F(SideExits, DownAtTheLaddersHeadClimbsOntoItAndDownIntoGreatHallOntoItsFloor) {
    game.OpenLevel("Upper Gallery");
    PlaceHeroStanding(28, 9);
    game.Step(kStepDown);
    ASSERT_EQ(HERO.base.action, act::turnback);
    EXPECT_EQ(HERO.base.nextAction, act::endclimb);
    bool gotOn = false;
    HeroLeaving leaving;
    WatchTheLeaving(game, &leaving);
    ASSERT_TRUE(StepUntil(kStepDown, [] { return IsLevel("Great Hall"); }, 200,
                          [&] { gotOn = gotOn || (HERO.base.action == act::endclimb && HERO.animDir == -1); }));
    game.eachFrameShown = nullptr;
    EXPECT_EQ(leaving.action, act::climb);
    EXPECT_EQ(leaving.centreV, 32 - 11) << "left climbing down: centred on 32, 11 higher";
    EXPECT_TRUE(gotOn) << "onto the ladder from above";
    EXPECT_EQ(HERO.base.action, act::climb);
    EXPECT_LT(CentreV(HERO.base.rect), 32) << "at the hall's top";
    EXPECT_EQ(CentreH(HERO.base.rect) / 32, 28);
    ASSERT_TRUE(StepUntil(kStepDown, [] { return HERO.base.action == act::stand; }, 400));
    // The climbing rectangle is taller than the sample's climbing pictures,
    // whose feet map one row short of its bottom: he settles a pixel deep.
    EXPECT_NEAR(HERO.base.rect.bottom, 27 * 32, 1) << "on the hall's floor";
}

// Up at a doorway he walks into the room its door link names and stands at
// that room's doorway whose link names the room he left; up there he walks
// back and stands at the doorway he left by.
TEST_F(SideExits, UpAtADoorwayHeWalksIntoTheRoomItNamesAndBack) {
    struct Doorway {
        const char* room;
        int column, floorRow;
    };
    struct Case {
        const char* what;
        Doorway from, to;
    };
    const Case cases[] = {
        {"right of the hall's rung ladder", {"Great Hall", 21, 27}, {"Hazard Room", 2, 12}},
        {"on the guard post's floor", {"Guard Post", 14, 13}, {"Slave Pit", 4, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness::Settings settings;
        settings.lives = 2;
        game.OpenLevel(c.from.room, settings);
        PlaceHeroStanding(c.from.column, c.from.floorRow);
        for (const Doorway& at : {c.to, c.from}) {
            ASSERT_TRUE(StepUntil(kStepUp, [&] { return IsLevel(at.room); }, 200)) << at.room;
            ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 100));
            EXPECT_EQ(CentreH(HERO.base.rect) / 32, at.column) << "at the doorway of " << at.room;
            EXPECT_EQ(HERO.base.rect.bottom, at.floorRow * 32);
        }
    }
}

TEST_F(SideExits, AnExitWithoutANameIsNoExit) {
    game.OpenLevel("Upper Gallery");
    mainLEVEL.sideExit[0][0] = 0;  // its left exit, to "Pest Run", named nothing
    PlaceHeroStanding(2, 13);
    StepUntil(kStepLeft, [] { return false; }, 30);
    EXPECT_TRUE(IsLevel("Upper Gallery"));
    EXPECT_EQ(heroFILE.exitLevel[0], 0);
}

TEST_F(SideExits, AWarpTeleportsHimToAnteRoomIIWithNoLifeLostAndTheSafeRoomsOnlySoundTheBarrier) {
    GameHarness::Settings settings;
    settings.lives = 5;  // full: the safe room's refill adds none
    game.OpenLevel("Ledges", settings);
    game.Step(0);
    heroFILE.heroInfo.warps = 1;
    game.Step(kStepTeleport);
    EXPECT_EQ(heroFILE.heroInfo.warps, 0);
    bool appeared = false;
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("Ante Room ll") && HERO.base.action == act::stand; }, 300, [&] {
        appeared = appeared || (IsLevel("Ante Room ll") && HERO.base.action == act::teleport && HERO.animDir == -1);
    }));
    EXPECT_TRUE(appeared) << "he appears in the teleport's light, run backwards";
    EXPECT_EQ(heroFILE.heroInfo.lives, 5);

    heroFILE.heroInfo.warps = 1;
    SoundsGiven sounds;
    game.Step(kStepTeleport);
    ASSERT_NE(barrierSND[0].Buffer(0), 0u);
    EXPECT_EQ(sounds.Look(), std::set<uint32_t>{barrierSND[0].Buffer(0)}) << "the barrier sound and no other";
    for (int i = 0; i < 30; i++) game.Step(0);
    EXPECT_EQ(heroFILE.heroInfo.warps, 1) << "no warp in a safe room";
    EXPECT_TRUE(IsLevel("Ante Room ll"));
}

// Out of "Ante Room ll" to the right into "Great Hall", up the stairs to
// the landing and off it, past the throne room's doorway (up is let go
// there) over to the rung ladder, a little way up and down again, then back
// left through the hall into "Ante Room ll": recorded and played back with
// the same hashes every step.
ScriptedStep WalkThroughTheRooms(int step) {
    struct Leg {
        int until;
        uint32_t bits;
    };
    static constexpr Leg kLegs[] = {{125, kStepRight}, {175, kStepRight | kStepUp}, {260, 0}, {284, kStepRight},
                                    {306, kStepRight | kStepUp}, {336, kStepDown}, {456, kStepLeft}, {476, 0}};
    for (const Leg& leg : kLegs)
        if (step < leg.until) return {leg.bits, 0};
    return {0, 0};
}

TEST_F(SideExits, ARecordedWalkThroughTheRoomsPlaysBackWithTheSameHashesEveryStep) {
    const std::string file = ScratchPath("scenario-walk-through-rooms.ru3replay");
    constexpr int kSteps = 476;
    bool inHall = false, onStairs = false, climbed = false, back = false;
    const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", kSteps, [&](int step) {
        inHall = inHall || IsLevel("Great Hall");
        onStairs = onStairs || HERO.base.action == act::upstair;
        climbed = climbed || HERO.base.action == act::climb;
        back = back || (inHall && IsLevel("Ante Room ll"));
        return WalkThroughTheRooms(step);
    });
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    EXPECT_TRUE(inHall && onStairs && climbed && back) << inHall << onStairs << climbed << back;
    const std::vector<StepHashes> played = game.Play(file);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
