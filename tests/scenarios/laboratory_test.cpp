// The ways into and out of "Laboratory": up at the doorway of "Great Hall"
// the hero walks through it, fading, into the laboratory at the doorway
// that names the hall, and back; up under the tube it carries him into the
// custom levels set named for its slot, but not while a replay records;
// down through the floor hatch and up again; ducking at the low hole he
// crawls into "Dungeon"; a fall out through the floor enters "Dungeon".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_box.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/game_harness.h"
#include "support/playback_match.h"

namespace {

constexpr int16_t kLabFloor = 13 * 32;
constexpr int16_t kTubeColumn = 10, kHatchColumn = 14, kHoleColumn = 16, kLabDoorColumn = 3, kHallDoorColumn = 24;

class Laboratory : public SteppedScenario {
protected:
    static int Column() { return CentreH(HERO.base.rect) / 32; }
    static bool Standing() { return HERO.base.action == act::stand; }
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
    EXPECT_EQ(brightness.back(), 0);
    ASSERT_TRUE(StepUntil(0, Standing, 60));
    EXPECT_EQ(Column(), kLabDoorColumn) << "at the doorway that names the hall";
    EXPECT_EQ(HERO.base.rect.bottom, kLabFloor);

    ASSERT_TRUE(StepUntil(kStepUp, [] { return IsLevel("Great Hall"); }, 200));
    ASSERT_TRUE(StepUntil(0, Standing, 60));
    EXPECT_EQ(Column(), kHallDoorColumn);
}

TEST_F(Laboratory, TheTubeCarriesHimIntoTheSetNamedForItsSlotAndWithoutANameHeGivesUp) {
    game.OpenLevel("Laboratory");
    ASSERT_EQ(Column(), kTubeColumn) << "he starts under the tube";
    game.Step(kStepUp);
    EXPECT_EQ(HERO.base.action, act::gaveUp) << "no set is named for the tube";
    EXPECT_EQ(heroFILE.customSlot, 0) << "the label three rows above chooses slot 0";

    game.OpenLevel("Laboratory");
    CToPStr("Sample", heroFILE.customLevels[0]);
    game.Step(kStepUp);
    ASSERT_EQ(HERO.base.action, act::turnforw);
    EXPECT_EQ(HERO.shortA, 9) << "carried by the tube";
    EXPECT_TRUE(StepUntil(0, [] { return IsLevel("Test Room"); }, 120));
}

TEST_F(Laboratory, WhileARecordingRunsTheTubeShowsTheNoteAndHeGivesUp) {
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-laboratory-tube.ru3replay";
    GameHarness::Settings settings;
    settings.prepare = [] { CToPStr("Sample", heroFILE.customLevels[0]); };
    helpBoxTEXT[0] = 0;
    bool gaveUp = false;
    game.Record(
        file, "Laboratory", 40,
        [&](int step) {
            gaveUp = gaveUp || HERO.base.action == act::gaveUp;
            return ScriptedStep{step == 10 ? uint32_t(kStepUp) : 0u, 0};
        },
        settings);
    EXPECT_TRUE(EqualStr("These tubes are not used during replay recording.", helpBoxTEXT));
    EXPECT_TRUE(gaveUp);
    EXPECT_TRUE(IsLevel("Laboratory"));
}

TEST_F(Laboratory, DownThroughTheHatchAndUpAgain) {
    game.OpenLevel("Laboratory");
    PlaceHeroStanding(kHatchColumn, 13);
    OffsetSprite(HERO, 16, 0);  // over the hatch's middle, its right edge
    HERO.oldRect = HERO.base.rect;
    game.Step(kStepDuck);
    game.Step(kStepDuck);
    game.Step(kStepDown);
    ASSERT_EQ(HERO.base.action, act::downclimb);
    EXPECT_EQ(HERO.shortA, 230);
    std::vector<int16_t> actions;
    const auto note = [&] {
        if (actions.empty() || actions.back() != HERO.base.action) actions.push_back(HERO.base.action);
    };
    for (int i = 0; i < 40; i++) {
        game.Step(0);
        note();
    }
    EXPECT_GT(HERO.base.rect.bottom, kLabFloor) << "below the floor";
    ASSERT_TRUE(IsLevel("Laboratory"));
    ASSERT_TRUE(StepUntil(kStepUp, [] { return HERO.base.action == act::crawl; }, 80, note));
    EXPECT_EQ(HERO.base.rect.bottom, kLabFloor) << "crawling on the floor again";
    EXPECT_EQ(HERO.shortA, 0);
    std::string seen;
    for (int16_t a : actions) seen += std::to_string(a) + " ";
    SCOPED_TRACE(seen);
}

TEST_F(Laboratory, DuckingAtTheLowHoleHeCrawlsIntoTheDungeonAtItsDoorway) {
    game.OpenLevel("Laboratory");
    PlaceHeroStanding(kHoleColumn, 13);
    ASSERT_TRUE(StepUntil(kStepDuck, [] { return HERO.base.action == act::dturnback; }, 10));
    EXPECT_EQ(heroFILE.exitStamp, 1794);
    EXPECT_TRUE(EqualStr("Dungeon", heroFILE.exitLevel));
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("Dungeon"); }, 200));
    ASSERT_TRUE(StepUntil(0, [] { return HERO.base.action == act::stand; }, 60));
    EXPECT_EQ(Column(), 10) << "at the dungeon's doorway, which names the laboratory";
}

TEST_F(Laboratory, AFallOutThroughTheFloorEntersTheDungeonWithNoLifeLost) {
    GameHarness::Settings settings;
    settings.lives = 3;
    game.OpenLevel("Laboratory", settings);
    game.Step(0);
    HERO.base.rect.top = int16_t(mainLEVEL.levelRect.bottom + 1);
    HERO.base.rect.bottom = int16_t(HERO.base.rect.top + 56);
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("Dungeon"); }, 5));
    EXPECT_EQ(heroFILE.heroInfo.lives, 3);
}

// The walk below the hall: to the hall's doorway and through it, over to
// the laboratory's low hole and in, up through the dungeon's doorway, and
// back through the laboratory's doorway into the hall. Each leg steers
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
        return {Toward(kHoleColumn, kStepDuck, standing || a == act::duck), 0};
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
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-walk-below-the-hall.ru3replay";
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
