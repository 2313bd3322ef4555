// What a walk through "Doors" saw of its doors, step by step, and what it
// must have seen once he tried them all: he took the key from the hook by
// the start; of the two locked doors only the one the level drew took the
// key, at the other he shrugged; the lever fired the wide secret door
// through the stamp on its right half, the door slid from its left cell
// showing the wall it was, and stood open.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/levels/level.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/objects/door_sprite.h"
#include "game/objects/trap_roles.h"
#include "platform/toolkit/pixel_access.h"

namespace doors_room {

constexpr const char* kRoom = "Doors";
constexpr int kColumns = 34, kFloorRow = 13;
constexpr int kSecretColumn = 18, kSecretRow = 11, kGateColumn = 27, kGateRow = 10;
// The locked doors' key cells: the door of random number 0, then 1.
constexpr int kKeyColumns[] = {6, 11}, kKeyRow = 11;
constexpr uint16_t kLock = 2954;
// The key hook at head height by the start: its left half's cell, its two
// halves holding their keys, the left half emptied, and where the hero's
// centre stands to reach either half.
constexpr int kHookColumn = 3, kHookRow = 11;
constexpr uint16_t kFullHook[] = {1304, 1305}, kEmptiedHook = 1916;
constexpr int kHookReach = (kHookColumn + 1) * 32 + 5;

inline int Cell(int column, int row) { return row * kColumns + column; }
inline uint16_t At(int column, int row, int8_t layer) { return mainLEVEL.GetPiece(layer, Cell(column, row)); }

inline bool MoonGateOpen() {
    return At(kGateColumn - 1, kGateRow, 3) == 5855 && At(kGateColumn, kGateRow, 3) == 5856;
}

// The wide secret door's picture as its wall shows in the tile cache: the
// right half of its left cells and the left half of its right cells, two
// rows; empty while a cell is not cached.
inline std::vector<uint32_t> SecretWallTiles() {
    std::vector<uint32_t> pixels;
    for (int row = 0; row < 2; row++)
        for (int v = 0; v < 32; v++)
            for (int half = 0; half < 2; half++) {
                Rect tile{};
                if (!mainLEVEL.GetTempRect(int16_t(kSecretColumn + half), int16_t(kSecretRow + row), &tile))
                    return {};
                const int from = half == 0 ? 16 : 0;
                for (int h = 0; h < 16; h++)
                    pixels.push_back(ReadPixel(*mainLEVEL.tempPmap, tile.left + from + h, tile.top + v));
            }
    return pixels;
}

// The door's picture, in the same order.
inline std::vector<uint32_t> SecretDoorPicture() {
    const Rect& frame = secretdoorFRAME[0].rect;
    std::vector<uint32_t> pixels;
    for (int v = 0; v < 64; v++)
        for (int h = 0; h < 32; h++) pixels.push_back(ReadPixel(*specPMAP, frame.left + h, frame.top + v));
    return pixels;
}

struct Watch {
    std::set<int16_t> actions;
    int shrugs = 0;
    int16_t furthest = 0, lastAction = -1;
    int8_t chosen = -1;
    bool unlocked[2] = {false, false};
    bool secretFromLeftCell = false, keyTaken = false;
    uint16_t secretPieces[4] = {};
    std::vector<uint32_t> wallTiles, doorPicture;

    // Notes this step; outside the room nothing.
    void Look() {
        if (mainLEVEL.sizeX != kColumns || !IsLevel(kRoom)) return;
        chosen = int8_t(levelEXTRA.randChoice);
        actions.insert(HERO.base.action);
        if (HERO.base.action == act::giveup && lastAction != act::giveup) shrugs++;
        lastAction = HERO.base.action;
        furthest = std::max(furthest, HERO.base.rect.left);
        keyTaken |= At(kHookColumn, kHookRow, 4) == kEmptiedHook;
        for (int door = 0; door < 2; door++) unlocked[door] |= At(kKeyColumns[door], kKeyRow, 4) != kLock;
        const bool secretOpening = DOOR.base.on && DOOR.base.action == action::secretdoor;
        secretFromLeftCell |= secretOpening && trap::Cell(DOOR) == Cell(kSecretColumn, kSecretRow);
        if (!secretOpening && doorPicture.empty()) {
            if (std::vector<uint32_t> tiles = SecretWallTiles(); !tiles.empty()) wallTiles = tiles;
        } else if (secretOpening && doorPicture.empty()) {
            doorPicture = SecretDoorPicture();
        }
        secretPieces[0] = At(kSecretColumn, kSecretRow, 3);
        secretPieces[1] = At(kSecretColumn + 1, kSecretRow, 3);
        secretPieces[2] = At(kSecretColumn, kSecretRow + 1, 3);
        secretPieces[3] = At(kSecretColumn + 1, kSecretRow + 1, 3);
    }

    // The key taken, both locked doors tried, the lever pulled and the
    // secret door passed.
    void ExpectDoorsTriedAndSecretDoorPassed() const {
        EXPECT_TRUE(keyTaken) << "he took the key from the hook";
        ASSERT_TRUE(chosen == 0 || chosen == 1);
        EXPECT_TRUE(actions.count(act::reachpocket));
        EXPECT_EQ(shrugs, 1) << "at the door not drawn";
        EXPECT_TRUE(unlocked[chosen]) << "the drawn door took the key";
        EXPECT_FALSE(unlocked[1 - chosen]) << "the other kept its lock";
        EXPECT_TRUE(actions.count(act::pullswitch));
        EXPECT_TRUE(secretFromLeftCell) << "fired through its right half, the door slid from its left cell";
        EXPECT_EQ(std::vector<uint16_t>(secretPieces, secretPieces + 4),
                  (std::vector<uint16_t>{137, 138, 393, 394}));
        ASSERT_FALSE(wallTiles.empty()) << "the wall was in the tile cache before it opened";
        EXPECT_TRUE(doorPicture == wallTiles) << "the sliding door shows the wall it was";
        EXPECT_GT(furthest, (kSecretColumn + 2) * 32) << "through the secret door";
    }
};

}  // namespace doors_room
