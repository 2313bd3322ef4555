// The laser beams and their firing sequence: the order and the pauses, a
// beam's growth to the far side and its shrinking, and the beams of a
// badly made room.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/geometry.h"
#include "game/objects/furnishing_fixture.h"
#include "game/objects/laser_timer.h"
#include "game/objects/lasers.h"
#include "game/objects/machinery.h"

namespace {

class Lasers : public Furnishing {
protected:
    static constexpr int16_t kRow = 6;
    void SetUp() override {
        Furnishing::SetUp();
        laserTIMER = LaserTimer{};
        // The beam's ends 16 wide: W0 32, 16 a move.
        frameLIST[action::laser][0].setFrame(0, 0, 16, 8);
        frameLIST[action::laser][1].setFrame(0, 0, 16, 8);
    }
    // Two beams at an emitter in column `from` growing left toward a far
    // side emitter at column `to`.
    void LeftBeams(int16_t from, int16_t to, uint16_t emitter = 141, int16_t row = kRow) {
        mainLEVEL.SetPiece(7, Cell(from, row), emitter);
        if (to >= 0) mainLEVEL.SetPiece(7, Cell(to, row), 140);
        int8_t count = 0;
        PlaceLaser(Cell(int16_t(from - 3), row), 3591, count);
    }
    // The beam fired in each step: on its first frame, not grown yet.
    static std::vector<int> Fired(int steps) {
        std::vector<int> fired;
        for (int step = 0; step < steps; step++) {
            MoveLasers();
            int which = -1;
            for (uint32_t i = 0; i < LASER.Size(); i++)
                if (LASER[i].base.action == action::laser && LASER[i].base.step == 1 && LASER[i].byte19 == 0 &&
                    Width(LASER[i]) == 32)
                    which = int(i);
            fired.push_back(which);
        }
        return fired;
    }
    static int Width(const SpriteVT& beam) { return beam.base.rect.right - beam.base.rect.left; }
};

TEST_F(Lasers, TwoBeamsFireOneAfterTheOtherThenRestTheCycleDelay) {
    LeftBeams(20, 5);
    laserTIMER.cycleDelay = 10;
    laserTIMER.order[0] = 0, laserTIMER.order[1] = 1;
    laserTIMER.direction = 1;
    laserTIMER.running = 1;
    const std::vector<int> fired = Fired(13);
    EXPECT_EQ(fired, (std::vector<int>{0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0}));

    laserTIMER.laserCount = 0;
    MoveLasers();
    EXPECT_FALSE(laserTIMER.running);
}

TEST_F(Lasers, ABeamGrowsToTheFarSideShrinksFromItsEmitterAndGoesOff) {
    LeftBeams(20, 5);
    laserTIMER.order[0] = 0;
    laserTIMER.direction = 1;
    laserTIMER.running = 1;
    laserTIMER.laserCount = 1;  // only the upper beam takes part
    laserTIMER.spacing = laserTIMER.cycleDelay = 100;
    MoveLasers();
    SpriteVT& beam = LASER[0];
    const Rect emitter = mainLEVEL.GetPieceRect(Cell(20, kRow));
    EXPECT_EQ(beam.base.rect.right, CentreH(emitter) - 12 + 8) << "fired at its emitter, 32 wide";
    EXPECT_EQ(Width(beam), 32);
    const int16_t rightEnd = beam.base.rect.right;
    int steps = 0;
    while (beam.byte19 == 0 && steps++ < 40) MoveLasers();
    const Rect far = mainLEVEL.GetPieceRect(Cell(5, kRow));
    EXPECT_LT(beam.base.rect.left + 8, far.right) << "stopped at the far-side emitter";
    EXPECT_GE(beam.base.rect.left + 8, far.left);
    EXPECT_EQ(beam.base.rect.right, rightEnd);
    while (beam.base.action == action::laser && steps++ < 80) MoveLasers();
    EXPECT_EQ(beam.base.action, -1);
    EXPECT_EQ(Width(beam), 32) << "shrunk to the far side";
    EXPECT_EQ(beam.realRect.left, beam.base.rect.left + 4);
    EXPECT_EQ(beam.realRect.top, beam.base.rect.top + 6);
}

TEST_F(Lasers, ABeamFiredAgainRestartsAtItsEmitterAnd911StartsSixteenFurtherLeft) {
    LeftBeams(20, 5);
    LeftBeams(24, -1, 911, kRow + 2);  // no far side in its row: it stops at the level's edge
    laserTIMER.direction = 1;
    laserTIMER.running = 1;
    laserTIMER.laserCount = 4;
    laserTIMER.order[0] = 0, laserTIMER.order[1] = 2, laserTIMER.order[2] = 0, laserTIMER.order[3] = 7;
    laserTIMER.spacing = 3;
    MoveLasers();
    const int16_t firstRight = LASER[0].base.rect.right;
    for (int step = 0; step < 4; step++) MoveLasers();
    EXPECT_EQ(LASER[2].base.rect.right,
              firstRight + 4 * 32 - 16) << "four cells further right, 16 pixels back";
    for (int step = 0; step < 4; step++) MoveLasers();
    EXPECT_EQ(LASER[0].base.rect.right, firstRight);
    EXPECT_EQ(Width(LASER[0]), 32) << "fired again while still on: back at its emitter";
    laserTIMER.running = 0;
    for (int step = 0; step < 60; step++) MoveLasers();
    EXPECT_EQ(LASER[2].base.action, -1) << "the edge of the level ended its growth";
    EXPECT_GE(LASER[2].base.rect.left, 0);
}

}  // namespace
