// "Brewery": its beams fire rightward from the emitter by the left wall and
// stop at the one in the middle of the floor; the stamp over the empty hook
// on the ledge hangs the chopper pack on it as the room is placed; and the
// second brewery henchman comes alive with the room in his own colouring.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/objects/laser_timer.h"
#include "game/objects/trap_roles.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr const char* kRoom = "Brewery";
constexpr int16_t kCell = 32;
// The beams' row and the emitters' columns (each two cells wide).
constexpr int16_t kBeamRow = 11, kLeftEmitterColumn = 1, kRightEmitterColumn = 18;
constexpr int16_t kHookColumn = 24, kHookRow = 7;

class Brewery : public SteppedScenario {};

TEST_F(Brewery, ItsBeamsGrowRightFromTheLeftEmitterAndStopAtTheRightOne) {
    game.OpenLevel(kRoom);
    ASSERT_EQ(laserTIMER.laserCount, 2) << "one stamp places two beams";
    int fired = 0;
    int16_t farthest = 0;
    for (int step = 0; step < 240; step++) {
        game.Step(0);
        for (uint32_t i = 0; i < LASER.Size(); i++) {
            const SpriteVT& beam = LASER[i];
            if (!beam.base.on || beam.base.action != action::laser) continue;
            fired++;
            EXPECT_EQ(beam.facing, 1);
            farthest = std::max(farthest, beam.base.rect.right);
            if (trap::Reverse(beam)) continue;  // shrinking toward its far end
            EXPECT_GE(beam.base.rect.left, (kLeftEmitterColumn + 1) * kCell - kCell / 2) << "from the left emitter";
            EXPECT_LE(beam.base.rect.left, (kLeftEmitterColumn + 2) * kCell);
        }
    }
    EXPECT_GT(fired, 0);
    EXPECT_GE(farthest, kRightEmitterColumn * kCell) << "it reaches the right emitter";
    EXPECT_LE(farthest, (kRightEmitterColumn + 2) * kCell) << "and goes no further";
}

TEST_F(Brewery, TheStampOverTheEmptyHookHangsThePackOnItAsTheRoomIsPlaced) {
    game.OpenLevel(kRoom);
    const int32_t hook = int32_t(kHookRow) * mainLEVEL.sizeX + kHookColumn;
    EXPECT_EQ(mainLEVEL.GetPiece(4, hook), 2965) << "the pack on the hook";
    EXPECT_EQ(mainLEVEL.GetPiece(4, hook - mainLEVEL.sizeX), 2709) << "its top above";
}

TEST_F(Brewery, TheSecondBreweryHenchmanComesAliveWithTheRoomInHisOwnColouring) {
    game.OpenLevel(kRoom);
    int found = 0;
    for (uint32_t i = 0; i < HENCH.Size(); i++) {
        const Henchman& hench = HENCH[i];
        if (!hench.base.on) continue;
        found++;
        EXPECT_EQ(henchman::OriginPiece(hench), 1544);
        EXPECT_EQ(hench.lookup, henchTABLE[3]);
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
