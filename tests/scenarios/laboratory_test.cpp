// The ways into and out of "Laboratory": up at the doorway of "Great Hall"
// the hero walks through it, fading, into the laboratory at the doorway
// that names the hall, and back; up under the tube it carries him into the
// custom levels set named for its slot, but not while a replay records;
// the set's trophy, lying on its room's floor, is taken with the action key
// and brings him back to the slot's portal, above which it then stands out
// of his reach;
// down through the floor hatch and up again; crawling at the low hole he
// goes into "Dungeon"; a fall out through the floor slides him into
// "Dungeon" from its slide marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/objects/item_roles.h"
#include "game/screens/alert_screen.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/game_harness.h"
#include "support/playback_match.h"

namespace {

constexpr int16_t kLabFloor = 13 * 32;
constexpr int16_t kTubeColumn = 10, kHatchColumn = 14, kHoleColumn = 16, kLabDoorColumn = 3, kHallDoorColumn = 24;
constexpr int16_t kPortalColumn = 7;

class Laboratory : public SteppedScenario {
protected:
    static int Column() { return CentreH(HERO.base.rect) / 32; }
    static bool Standing() { return HERO.base.action == act::stand; }
    // The room's trophy item; null when none is placed.
    static ItemVT* Trophy() {
        for (uint32_t i = 0; i < ITEM.Size(); i++)
            if (ITEM[i].base.on && ITEM[i].base.action == action::trophy) return &ITEM[i];
        return nullptr;
    }
};

TEST_F(Laboratory, UpAtTheHallsDoorwayWalksThroughItFadingIntoTheLaboratoryAndBack) {
    game.OpenLevel("Great Hall");
    PlaceHeroStanding(kHallDoorColumn, 27);
    game.Step(kStepUp);
    ASSERT_EQ(HERO.base.action, act::turnback);
    EXPECT_EQ(HERO.base.nextAction, act::enterdoor);
    EXPECT_EQ(heroFILE.exitStamp, 1793);
    EXPECT_TRUE(EqualStr("Laboratory", heroFILE.exitLevel));
    EXPECT_EQ(HERO.shortA, act::upstair) << "the doorway's exit pixels (7) lead up";
    std::vector<int> brightness;
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("Laboratory"); }, 200, [&] {
        if (HERO.base.action == act::enterdoor && (brightness.empty() || brightness.back() != HERO.level))
            brightness.push_back(HERO.level);
    }));
    ASSERT_FALSE(brightness.empty());
    EXPECT_EQ(brightness.front(), 31) << "the turn into the door darkens him one level";
    EXPECT_EQ(brightness.back(), 1) << "the step that reaches 0 leaves the room";
    for (size_t i = 1; i < brightness.size(); i++) EXPECT_LT(brightness[i], brightness[i - 1]);
    ASSERT_TRUE(StepUntil(0, Standing, 60));
    EXPECT_EQ(Column(), kLabDoorColumn) << "at the doorway that names the hall";
    EXPECT_EQ(HERO.base.rect.bottom, kLabFloor);

    ASSERT_TRUE(StepUntil(kStepUp, [] { return IsLevel("Great Hall"); }, 200));
    ASSERT_TRUE(StepUntil(0, Standing, 60));
    EXPECT_EQ(Column(), kHallDoorColumn);
}

// A stair door (9594) with its link two rows above, and the maze's doors
// (4541 always linked by 1795, 4545 only inside the maze), laid into the
// laboratory's floor row where the hero stands.
TEST_F(Laboratory, UpAtAStairDoorOrAMazeDoorWalksIntoItByItsLink) {
    constexpr int16_t kColumn = 6, kRow = 12;
    struct Case {
        uint16_t door;
        int16_t link;  // the stair door's link stamp; 0 none
        int32_t stamp;
        const char* level;
        int16_t mode;
    } cases[] = {{9594, 1793, 1793, "Great Hall", act::upstair},
                 {9594, 0, 0, "", 0},
                 {4541, 0, 1795, "Dungeon", 0},
                 {4545, 0, 0, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.door);
        game.OpenLevel("Laboratory");
        const int32_t cell = kRow * mainLEVEL.sizeX + kColumn;
        mainLEVEL.SetPiece(3, cell, c.door);
        if (c.link) mainLEVEL.SetPiece(8, cell - 2 * mainLEVEL.sizeX, c.link);
        PlaceHeroStanding(kColumn, 13);
        OffsetSprite(HERO, 16, 0);  // in the door cell's window, 16 right of its centre
        HERO.oldRect = HERO.base.rect;
        heroFILE.exitStamp = 0;
        game.Step(kStepUp);
        if (!c.stamp) {
            EXPECT_NE(HERO.base.action, act::turnback);
            continue;
        }
        EXPECT_EQ(HERO.base.action, act::turnback);
        EXPECT_EQ(heroFILE.exitStamp, c.stamp);
        EXPECT_TRUE(EqualStr(c.level, heroFILE.exitLevel));
        ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::enterdoor; }, 10));
        EXPECT_EQ(HERO.shortA, c.mode) << "a stair door leads up its stairs";
    }
}

TEST_F(Laboratory, TheTubeCarriesHimIntoTheStartLevelOfTheSetNamedForItsSlot) {
    game.OpenLevel("Laboratory");
    ASSERT_EQ(Column(), kTubeColumn) << "he starts under the tube";
    CToPStr("Sample", heroFILE.customLevels[0]);
    game.Step(kStepUp);
    ASSERT_EQ(HERO.base.action, act::turnforw);
    EXPECT_EQ(heroFILE.customSlot, 0) << "the label three rows above chooses slot 0";
    EXPECT_EQ(HERO.shortA, 9) << "carried by the tube";
    EXPECT_TRUE(StepUntil(0, [] { return EqualStr("Test Room", levelNAME); }, 60));
}

// The set "Sample" holds one room, whose trophy lies on the floor right of
// the start. Taken, it wins the set at this skill and brings the hero back
// beside the portal of the tube's slot, where the trophy now stands on its
// stand and cannot be taken.
TEST_F(Laboratory, TheSetsTrophyTakenFromTheFloorBringsHimBackToItsPortalWhereItStands) {
    game.OpenLevel("Laboratory");
    EXPECT_EQ(Trophy(), nullptr) << "no trophy over the portal before the set is won";
    CToPStr("Sample", heroFILE.customLevels[0]);
    const int skill = heroFILE.SkillLevel() & 3;
    game.Step(kStepUp);
    ASSERT_TRUE(StepUntil(0, [] { return EqualStr("Test Room", levelNAME); }, 60));
    ASSERT_TRUE(StepUntil(0, Standing, 60));
    const ItemVT* lying = Trophy();
    ASSERT_NE(lying, nullptr);
    EXPECT_EQ(lying->base.rect.bottom, kLabFloor) << "on the floor, not sunk into it";
    const int16_t trophyCentre = CentreH(lying->base.rect);
    ASSERT_TRUE(StepUntil(kStepRight, [&] { return CentreH(HERO.base.rect) >= trophyCentre - 4; }, 60));
    game.Step(0);
    game.Step(kStepAction);
    EXPECT_EQ(HERO.base.action, act::turnback) << "he turns to take it";
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("Laboratory"); }, 120));
    EXPECT_EQ(heroFILE.trophy[skill][0], 1) << "the set is won at this skill";
    ASSERT_TRUE(StepUntil(0, Standing, 60));
    EXPECT_EQ(Column(), kPortalColumn) << "back at the slot's portal, not under the tube";
    const ItemVT* standing = Trophy();
    ASSERT_NE(standing, nullptr) << "the trophy stands over the portal";
    EXPECT_EQ(item::State(*standing), 1) << "on its stand";
    EXPECT_EQ(item::Cell(*standing), 11 * mainLEVEL.sizeX + kPortalColumn) << "in the cell above the portal";
    game.Step(kStepAction);
    game.Step(0);
    EXPECT_TRUE(Standing()) << "a trophy in the laboratory is not taken";
    EXPECT_EQ(HERO.attached, nullptr);
}

TEST_F(Laboratory, ATubeWithoutASetNamedForItMakesHimGiveUp) {
    game.OpenLevel("Laboratory");
    game.Step(kStepUp);
    EXPECT_EQ(HERO.base.action, act::gaveUp);
    EXPECT_EQ(heroFILE.customSlot, 0);
}

TEST_F(Laboratory, WhileARecordingRunsTheTubeShowsTheNoteAndHeGivesUp) {
    const std::string file = ScratchPath("scenario-laboratory-tube.ru3replay");
    GameHarness::Settings settings;
    settings.prepare = [] { CToPStr("Sample", heroFILE.customLevels[0]); };
    bool gaveUp = false;
    int noteFrames = 0;
    game.Record(
        file, "Laboratory", 40,
        [&](int step) {
            gaveUp = gaveUp || HERO.base.action == act::gaveUp;
            // The note waits for its "Continue" while the game stands still.
            if (CountScreensWithIDString("Note") == 1 && noteFrames++ == 0)
                static_cast<AlertScreen*>(frontScreen)->buttons[AlertScreen::kDefaultButton].Press(1);
            return ScriptedStep{step == 10 ? uint32_t(kStepUp) : 0u, 0};
        },
        settings);
    EXPECT_GT(noteFrames, 0) << "the note was shown";
    EXPECT_EQ(AnyScreenOpen(), 0) << "and closed by its button";
    EXPECT_TRUE(gaveUp);
    EXPECT_TRUE(IsLevel("Laboratory"));
}

// The reach that hangs him from the hatch and lifts him back to it is the
// item steps' part: where it acts, the hero is put as it leaves him.
TEST_F(Laboratory, DownThroughTheHatchHeHangsBelowItAndUpAgainHeClimbsBackOutThroughIt) {
    game.OpenLevel("Laboratory");
    PlaceHeroStanding(kHatchColumn, 13);
    OffsetSprite(HERO, 16, 0);  // over the hatch's middle, its right edge
    HERO.oldRect = HERO.base.rect;
    game.Step(kStepDuck);
    game.Step(kStepDuck);
    game.Step(kStepDown);
    ASSERT_EQ(HERO.base.action, act::downclimb);
    EXPECT_EQ(HERO.shortA, 230);
    EXPECT_EQ(CentreH(HERO.base.rect), kHatchColumn * 32 + 32 + 2);
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::reach; }, 20));
    EXPECT_EQ(HERO.base.step, 1);
    EXPECT_EQ(HERO.shortA, 230);
    EXPECT_GT(HERO.base.rect.bottom, kLabFloor) << "below the floor";

    // The reach lets go: turned into the scene, hanging.
    EnterAction(HERO, act::turnback, 1, 0, FitV::bottom);
    HERO.base.nextAction = act::stand;
    HERO.animDir = -1;
    game.Step(kStepUp);
    game.Step(0);
    ASSERT_EQ(HERO.base.action, act::reach) << "up: he reaches for the hatch again";
    EXPECT_EQ(HERO.base.step, 0);
    EXPECT_EQ(HERO.animDir, 1);

    // The reach pulls him up onto the ladder's end, and out he climbs.
    EnterAction(HERO, act::endclimb, 0, 0, FitV::top);
    OffsetSprite_VT(HERO, int16_t(4 * HERO.facing), -8);
    bool climbedBack = false;
    ASSERT_TRUE(StepUntil(0, [] { return HERO.shortA == 0; }, 20, [&] {
        climbedBack = climbedBack || (HERO.base.action == act::downclimb && HERO.animDir == -1);
    }));
    EXPECT_TRUE(climbedBack) << "the way down played backward";
    EXPECT_EQ(HERO.shortA, 0);
}

TEST_F(Laboratory, CrawlingAtTheLowHoleHeGoesInAndEntersTheDungeonAtItsDoorway) {
    game.OpenLevel("Laboratory");
    PlaceHeroStanding(kHoleColumn, 13);
    EnterAction(HERO, act::crawl, 0, 0, FitV::bottom);
    ASSERT_TRUE(StepUntil(kStepDuck | kStepRight, [] { return HERO.base.action == act::dturnback; }, 10));
    EXPECT_EQ(heroFILE.exitStamp, 1794);
    EXPECT_TRUE(EqualStr("Dungeon", heroFILE.exitLevel));
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("Dungeon"); }, 200));
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60));
    EXPECT_EQ(Column(), 10) << "at the dungeon's doorway, which names the laboratory";
}

TEST_F(Laboratory, AFallOutThroughTheGapInTheFloorSlidesHimIntoTheDungeonWithNoLifeLost) {
    GameHarness::Settings settings;
    settings.lives = 3;
    game.OpenLevel("Laboratory", settings);
    PlaceHeroStanding(kHoleColumn - 1, 13);
    ASSERT_TRUE(StepUntil(kStepRight, [] { return IsLevel("Dungeon"); }, 120));
    EXPECT_EQ(heroFILE.heroInfo.lives, 3);
    EXPECT_EQ(HERO.base.action, act::slide) << "in from the dungeon's slide marker";
    ASSERT_TRUE(StepUntil(0, Standing, 120));
    EXPECT_GT(Column(), 2) << "slid on to the right of the marker";
}

// The walk below the hall: to the hall's doorway and through it, on into
// the gap in the laboratory's floor and down, up through the dungeon's
// doorway, and back through the laboratory's doorway into the hall. Each leg steers
// by where the hero is, so the recording keeps to the rooms as they are.
class BelowTheHall {
public:
    ScriptedStep operator()(int) {
        const int16_t a = HERO.base.action;
        const bool standing = a == act::stand || a == act::run;
        if (IsLevel("Great Hall")) {
            backInHall_ = sawDungeon_;
            return {sawLaboratory_ ? 0u : Toward(kHallDoorColumn, kStepUp, standing), 0};
        }
        if (IsLevel("Dungeon")) {
            sawDungeon_ = true;
            return {Toward(10, kStepUp, standing), 0};
        }
        if (!IsLevel("Laboratory")) return {0, 0};
        sawLaboratory_ = true;
        if (sawDungeon_) return {Toward(kLabDoorColumn, kStepUp, standing), 0};
        return {kStepRight, 0};  // into the gap in the floor
    }
    bool WentAllTheWay() const { return sawLaboratory_ && sawDungeon_ && backInHall_; }

private:
    // Runs toward the column's centre and, once there, presses `arrive`.
    static uint32_t Toward(int column, uint32_t arrive, bool ready) {
        const int d = column * 32 + 16 - CentreH(HERO.base.rect);
        if (d > 6) return kStepRight;
        if (d < -6) return kStepLeft;
        return ready ? arrive : 0u;
    }
    bool sawLaboratory_ = false, sawDungeon_ = false, backInHall_ = false;
};

TEST_F(Laboratory, ARecordedWalkBelowTheHallPlaysBackWithTheSameHashesEveryStep) {
    const std::string file = ScratchPath("scenario-walk-below-the-hall.ru3replay");
    constexpr int kSteps = 900;
    BelowTheHall walk;
    const std::vector<StepHashes> recorded =
        game.Record(file, "Great Hall", kSteps, [&](int step) { return walk(step); });
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    EXPECT_TRUE(walk.WentAllTheWay());
    const std::vector<StepHashes> played = game.Play(file);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
