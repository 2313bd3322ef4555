// The ropes that lead out of a room: the rope of "Upper Gallery" hangs from
// its ceiling at an exit up into "Rope Loft", whose rope hangs through the
// floor down to the room's bottom at an exit back down into the gallery.
// The hero jumps onto a rope from the floor beside it, climbs it to the
// room's edge and takes the exit; climbing down he is held above the room's
// bottom edge, never leaving it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/hero_actions.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_test.h"
#include "support/game_harness.h"

namespace {

constexpr int16_t kFloor = 13 * 32;  // both rooms' floor: the top of row 13

class RopeExits : public SteppedScenario {
protected:
    // From the floor one column left of the rope, a jump onto it.
    void JumpOntoTheRope(const char* room, int ropeColumn) {
        game.OpenLevel(room);
        PlaceHeroStanding(ropeColumn - 1, kFloor / 32);
        ASSERT_TRUE(StepUntil(kStepJump, [] { return HERO.base.action == act::ropeclimb; }, 10));
        EXPECT_EQ(CentreH(HERO.base.rect) / 32, ropeColumn);
    }
};

TEST_F(RopeExits, UpTheGallerysRopeIntoRopeLoftOntoItsFloorBesideTheRope) {
    JumpOntoTheRope("Upper Gallery", 14);
    int16_t highest = kFloor;
    ASSERT_TRUE(StepUntil(kStepUp, [] { return IsLevel("Rope Loft"); }, 120,
                          [&] { highest = std::min(highest, HERO.base.rect.top); }));
    EXPECT_LT(highest, 0) << "climbed to the gallery's top";
    EXPECT_EQ(HERO.base.action, act::stand);
    EXPECT_EQ(HERO.base.rect.bottom, kFloor);
    EXPECT_EQ(CentreH(HERO.base.rect) / 32, 9) << "at the exit down beside the loft's rope";
}

TEST_F(RopeExits, DownRopeLoftsRopeHeldAboveItsBottomAndOutIntoTheGallery) {
    JumpOntoTheRope("Rope Loft", 10);
    const int16_t bottomEdge = mainLEVEL.levelRect.bottom;
    int16_t lowest = 0;
    ASSERT_TRUE(StepUntil(kStepDown, [] { return IsLevel("Upper Gallery"); }, 120,
                          [&] { if (IsLevel("Rope Loft")) lowest = std::max(lowest, HERO.base.rect.bottom); }));
    EXPECT_EQ(lowest, bottomEdge - 8) << "held 8 pixels above the loft's bottom edge";
    EXPECT_EQ(HERO.base.action, act::stand);
    EXPECT_EQ(HERO.base.rect.bottom, kFloor) << "down onto the gallery's floor under its exit up";
    EXPECT_EQ(CentreH(HERO.base.rect) / 32, 15);
}

}  // namespace
