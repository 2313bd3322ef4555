// "Hearth Room" in the running game: fireballs thrown into the fireplace
// light it, and burnt down it opens into the witch's cave; the hero's file
// keeps it open, so the room is built with it open when he comes again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_entry.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr const char* kRoom = "Hearth Room";
constexpr int kFloorRow = 13, kHearthColumn = 14, kThrowColumn = 11;
constexpr int8_t kFireballPower = 1;


// The fireplace's three columns (layer 4), top row then bottom row.
std::string Hearth() {
    std::string text;
    for (const int row : {10, 11})
        for (int column = kHearthColumn; column < kHearthColumn + 3; column++)
            text += std::to_string(mainLEVEL.GetPiece(4, int32_t(row) * mainLEVEL.sizeX + column)) + " ";
    return text;
}

class HearthRoom : public SteppedScenario {
protected:
    HearthRoom() {
        settings.lives = 5;
        settings.prepare = [] {
            heroFILE.powers[kFireballPower] = 1;
            heroFILE.heroInfo.rocks = 10;  // a throw needs a rock in the pocket
            PlaceHeroStanding(kThrowColumn, kFloorRow);
        };
    }
    GameHarness::Settings settings;
};

TEST_F(HearthRoom, FireballsLightTheFireplaceWhichBurnsDownOpenAndStaysOpen) {
    game.OpenLevel(kRoom, settings);
    EXPECT_EQ(Hearth(), "7782 7783 0 8038 8039 8040 ");
    // Fireballs thrown level at it one after another (the button held a
    // few steps and let go): each heats it, and it cools between them.
    for (int step = 0; step < 40 && levelEXTRA.fireCount < 12; step++) game.Step(step % 4 < 3 ? kStepShoot : 0u);
    ASSERT_GE(levelEXTRA.fireCount, 12) << "the fire is lit";
    EXPECT_EQ(heroFILE.witchCaveOpen, 0);
    ASSERT_TRUE(StepUntil(0, [] { return heroFILE.witchCaveOpen != 0; }, 200)) << "it burns down";
    EXPECT_EQ(Hearth(), "8809 0 0 9065 0 0 ") << "open";

    // The room entered again in the same game.
    ASSERT_EQ(GoToLevel(kRoom, 0, ""), 1);
    EXPECT_EQ(Hearth(), "8809 0 0 9065 0 0 ") << "built open";
}

}  // namespace
