// What a walk through "Winch Gallery" saw of its mechanisms, step by step,
// and what it must have seen once he worked them all: the side gate raised
// by its lever, the spike wall sunk by its chain, the platform slid out over
// the pit and crossed without a fall, the plate stepped on and the winch's
// rope let down to the floor.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"

namespace winch_gallery {

constexpr const char* kRoom = "Winch Gallery";
constexpr int kColumns = 36, kFloorRow = 13;
constexpr int kSideGateColumn = 8, kSpikeWallColumn = 16, kPitColumn = 23, kPlateColumn = 28,
              kWinchColumn = 31, kWinchRow = 5;
constexpr uint16_t kRope = 276, kRopeEnd = 532;

inline uint16_t At(int column, int row, int8_t layer) {
    return mainLEVEL.GetPiece(layer, row * kColumns + column);
}

struct Watch {
    std::set<int16_t> actions;
    int16_t furthest = 0, lowest = 0;
    uint16_t sideGate = 0, spikeTop = 0, spikeFoot = 0, platform[2] = {}, plate = 0, winch = 0;
    bool winchRan = false;
    std::vector<uint16_t> ropeColumn;  // layer 4 under the winch, down to the floor's row

    // Notes this step; outside the gallery nothing.
    void Look() {
        if (mainLEVEL.sizeX != kColumns || !IsLevel(kRoom)) return;
        actions.insert(HERO.base.action);
        furthest = std::max(furthest, HERO.base.rect.left);
        lowest = std::max(lowest, HERO.base.rect.bottom);
        sideGate = At(kSideGateColumn, 10, 4);
        spikeTop = At(kSpikeWallColumn, 11, 4);
        spikeFoot = At(kSpikeWallColumn, 12, 4);
        platform[0] = At(kPitColumn, kFloorRow, 4);
        platform[1] = At(kPitColumn + 1, kFloorRow, 4);
        plate = std::max(plate, At(kPlateColumn, 12, 4));
        winch = At(kWinchColumn, kWinchRow, 4);
        winchRan |= WINCH.base.on != 0;
        ropeColumn.clear();
        for (int row = kWinchRow + 1; row < kFloorRow; row++) ropeColumn.push_back(At(kWinchColumn, row, 4));
    }

    // Every mechanism worked, as the gallery stood when he last saw it.
    void ExpectAllWorked() const {
        for (int16_t action : {act::pullchain, act::pullswitch})
            EXPECT_TRUE(actions.count(action)) << "never in action " << action;
        EXPECT_EQ(sideGate, 1870) << "the lever raised the side gate";
        EXPECT_EQ(spikeTop, 0) << "the chain sank the spike wall";
        EXPECT_EQ(spikeFoot, 1053);
        EXPECT_EQ(std::vector<uint16_t>(platform, platform + 2), (std::vector<uint16_t>{2841, 2842}))
            << "the lever slid the platform out";
        EXPECT_EQ(lowest, kFloorRow * 32) << "he crossed the pit on the platform, never falling in";
        EXPECT_EQ(plate, 2585) << "he stepped on the plate";
        EXPECT_TRUE(winchRan) << "the plate let the winch down";
        EXPECT_EQ(winch, 27) << "the winch stands with its rope out";
        // Rows 6 to 12 under the winch: rope down to its end, one row above
        // the floor, where the hook touched the floor.
        EXPECT_EQ(ropeColumn, (std::vector<uint16_t>{kRope, kRope, kRope, kRope, kRope, kRopeEnd, 0}))
            << "the winch's rope laid";
    }
};

}  // namespace winch_gallery
