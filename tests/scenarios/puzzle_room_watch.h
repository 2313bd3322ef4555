// Where the fixtures of "Puzzle Room" stand, and what a walk through it saw
// of them step by step: the combination solved by its three levers, the
// barrier under the any-switch stamp opened, and how far he came.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"

namespace puzzle_room {

constexpr const char* kRoom = "Puzzle Room";
constexpr int kColumns = 24, kFloorRow = 13, kBarrierColumn = 18, kBarrierRow = 10;
// The levers of channels 0, 1 and 2, by column; the doorway by the start.
constexpr int kLeverColumns[] = {5, 9, 13}, kDoorwayColumn = 2;
// How far right of a lever's middle the hero stands where his reach finds it.
constexpr int16_t kReachRight = 8;
constexpr uint16_t kBarrierOpen = 284, kBarrierTop = 285;

inline int BarrierCell(int rowsDown = 0) { return (kBarrierRow + rowsDown) * kColumns + kBarrierColumn; }

struct Watch {
    bool solved = false, opened = false;
    int16_t furthest = 0;

    // Notes this step; outside the room nothing.
    void Look() {
        if (mainLEVEL.sizeX != kColumns || !IsLevel(kRoom)) return;
        solved |= levelEXTRA.comboSolved != 0;
        opened |= !BARRIER.base.on && mainLEVEL.GetPiece(4, BarrierCell()) == kBarrierOpen &&
                  mainLEVEL.GetPiece(4, BarrierCell(1)) == 0 && mainLEVEL.GetPiece(4, BarrierCell(2)) == 0;
        furthest = std::max(furthest, HERO.base.rect.left);
    }

    void ExpectSolvedAndPassed() const {
        EXPECT_TRUE(solved) << "the levers pulled in the combination's order";
        EXPECT_TRUE(opened) << "the barrier opened";
        EXPECT_GT(furthest, (kBarrierColumn + 1) * 32) << "through the opened barrier";
    }
};

}  // namespace puzzle_room
