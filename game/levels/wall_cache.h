// The wall values of the level in play, kept cell by cell.
//
// Sparks, debris, the hero and the enemies read the wall value (the largest
// mask value of the solid layers) well over a thousand times a step in a busy
// room, each read otherwise walking five layers' pieces and mask tiles. The
// cache keeps the wall values of a cell's pixels together with the cell's
// pieces in those layers, and answers from them only while the cell still
// holds those pieces and the level's masks (its shape, maskTable, the mask
// tiles) have not changed since: a piece written by any means, a moment
// before, answers at once.
//
// A bounded number of cells is kept, the oldest filled giving way to a new
// one, so a large level costs no more memory than a small one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/levels/level.h"

// The solid layers, whose largest mask value is the wall value.
constexpr int16_t kWallLayers[] = {3, 4, 6, 7, 2};
constexpr int kWallLayerCount = sizeof(kWallLayers) / sizeof(kWallLayers[0]);

// The wall value at a level pixel, clamped into the level, read from the
// layers themselves.
uint8_t ReadWallPixel(const Level& level, int16_t h, int16_t v);

class WallCache {
public:
    // The wall value at (h, v), as ReadWallPixel answers it. Inline: the
    // sparks ask it for every spark each step.
    uint8_t At(const Level& level, int16_t h, int16_t v) {
        if (&level != level_ || level.MaskRevision() != revision_) Refit(level);
        if (!fits_) return ReadWallPixel(level, h, v);
        const int16_t x = level_cells::Clamp(h, 0, int16_t(right_ - 1));
        const int16_t y = level_cells::Clamp(v, 0, int16_t(bottom_ - 1));
        const int32_t column = x >> widthShift_, row = y >> heightShift_;
        const int32_t cell = column + row * sizeX_;
        if (cell >= numCells_) return ReadWallPixel(level, h, v);
        int32_t slot = slotOfCell_[uint32_t(cell)];
        if (slot < 0 || !Holds(level, keyOfSlot_[uint32_t(slot)], cell)) slot = Fill(level, cell);
        const int32_t inCell = ((y - (row << heightShift_)) << widthShift_) + (x - (column << widthShift_));
        return walls_[uint32_t(slot * cellBytes_ + inCell)];
    }

private:
    // The cell's pieces in the solid layers, in kWallLayers' order.
    struct Key {
        uint16_t piece[kWallLayerCount];
    };

    // Drops every kept cell and takes the level's shape, for a new level or
    // changed masks. Only levels with every solid layer and cells of a power
    // of two wide and high are kept (fits_).
    void Refit(const Level& level);
    static bool Holds(const Level& level, const Key& key, int32_t cell) {
        const Array<uint16_t>* layers = level.piece.Data();
        const auto c = uint32_t(cell);
        return layers[kWallLayers[0]][c] == key.piece[0] && layers[kWallLayers[1]][c] == key.piece[1] &&
               layers[kWallLayers[2]][c] == key.piece[2] && layers[kWallLayers[3]][c] == key.piece[3] &&
               layers[kWallLayers[4]][c] == key.piece[4];
    }
    // Fills the cell's slot, or the oldest filled one, with the cell's wall
    // values; answers the slot.
    int32_t Fill(const Level& level, int32_t cell);

    const Level* level_ = nullptr;
    uint32_t revision_ = 0;
    bool fits_ = false;
    int16_t right_ = 0, bottom_ = 0;  // the level's size in pixels
    int16_t sizeX_ = 0;
    int32_t numCells_ = 0;
    uint8_t widthShift_ = 0, heightShift_ = 0;  // cell size as powers of two
    int32_t cellBytes_ = 0;
    std::vector<int32_t> slotOfCell_;  // -1: not kept
    std::vector<int32_t> cellOfSlot_;  // -1: empty
    std::vector<Key> keyOfSlot_;
    std::vector<uint8_t> walls_;  // cellBytes_ a slot, rows of the cell's width
    int32_t nextSlot_ = 0;
};

extern WallCache mainWALLS;  // the cache of mainLEVEL's wall values
