#include "game/levels/wall_cache.h"

#include <algorithm>
#include <iterator>

namespace {
// The memory the kept cells share: 256 cells of 32 x 32 pixels, more than
// the view and the action margins around it hold.
constexpr int32_t kCacheBytes = 256 * 1024;
// Larger cells are read from the layers each time.
constexpr int32_t kLargestCellBytes = 16 * 1024;

bool IsPowerOfTwo(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }
}  // namespace

WallCache mainWALLS;

uint8_t ReadWallPixel(const Level& level, int16_t h, int16_t v) {
    const Level::MaskPoint point = level.GetMaskPoint(h, v);
    uint8_t value = 0;
    for (int16_t layer : kWallLayers) value = std::max(value, level.GetMaskPixel8(point, layer, 0));
    return value;
}

void WallCache::Refit(const Level& level) {
    level_ = &level;
    revision_ = level.MaskRevision();
    const int32_t width = level.pieceWidth, height = level.pieceHeight;
    constexpr int16_t kHighestWallLayer = *std::max_element(std::begin(kWallLayers), std::end(kWallLayers));
    fits_ = level.numLayers > kHighestWallLayer && level.numCells > 0 && level.levelRect.right > 0 && level.levelRect.bottom > 0 &&
            IsPowerOfTwo(width) && IsPowerOfTwo(height) && width * height <= kLargestCellBytes;
    if (!fits_) return;
    right_ = level.levelRect.right;
    bottom_ = level.levelRect.bottom;
    sizeX_ = level.sizeX;
    numCells_ = level.numCells;
    widthShift_ = uint8_t(__builtin_ctz(uint32_t(width)));
    heightShift_ = uint8_t(__builtin_ctz(uint32_t(height)));
    cellBytes_ = width * height;
    const int32_t slots = kCacheBytes / cellBytes_;
    slotOfCell_.assign(uint32_t(numCells_), -1);
    cellOfSlot_.assign(uint32_t(slots), -1);
    keyOfSlot_.resize(uint32_t(slots));
    walls_.resize(uint32_t(slots * cellBytes_));
    nextSlot_ = 0;
}

int32_t WallCache::Fill(const Level& level, int32_t cell) {
    int32_t slot = slotOfCell_[uint32_t(cell)];
    if (slot < 0) {
        slot = nextSlot_;
        nextSlot_ = (nextSlot_ + 1) % int32_t(cellOfSlot_.size());
        if (cellOfSlot_[uint32_t(slot)] >= 0) slotOfCell_[uint32_t(cellOfSlot_[uint32_t(slot)])] = -1;
        cellOfSlot_[uint32_t(slot)] = cell;
        slotOfCell_[uint32_t(cell)] = slot;
    }
    Key& key = keyOfSlot_[uint32_t(slot)];
    for (int i = 0; i < kWallLayerCount; i++) key.piece[i] = level.piece[uint32_t(kWallLayers[i])][uint32_t(cell)];

    const int32_t width = 1 << widthShift_, height = 1 << heightShift_;
    uint8_t* walls = &walls_[uint32_t(slot * cellBytes_)];
    std::fill(walls, walls + cellBytes_, uint8_t(0));
    Level::MaskPoint point =
        level.GetMaskPoint(int16_t((cell % sizeX_) << widthShift_), int16_t((cell / sizeX_) << heightShift_));
    for (int i = 0; i < kWallLayerCount; i++) {
        if (key.piece[i] == 0) continue;
        for (int32_t v = 0; v < height; v++) {
            point.h = 0;
            point.v = int16_t(v);
            const uint8_t* mask = level.GetMaskRow(point, kWallLayers[i], 0);
            if (!mask) continue;
            uint8_t* row = walls + v * width;
            for (int32_t h = 0; h < width; h++) row[h] = std::max(row[h], mask[h]);
        }
    }
    return slot;
}
