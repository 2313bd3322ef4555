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
    const int32_t right = level.levelRect.right, bottom = level.levelRect.bottom, sizeX = level.sizeX;
    constexpr int16_t kHighestWallLayer = *std::max_element(std::begin(kWallLayers), std::end(kWallLayers));
    fits_ = level.numLayers > kHighestWallLayer && level.numCells > 0 && right > 0 && bottom > 0 && sizeX > 0 &&
            IsPowerOfTwo(width) && IsPowerOfTwo(height) && width * height <= kLargestCellBytes &&
            (right + width - 1) / width <= sizeX && (bottom + height - 1) / height * sizeX <= level.numCells;
    if (!fits_) return;
    grid_.right = int16_t(right);
    grid_.bottom = int16_t(bottom);
    grid_.sizeX = sizeX;
    grid_.widthShift = uint8_t(__builtin_ctz(uint32_t(width)));
    grid_.heightShift = uint8_t(__builtin_ctz(uint32_t(height)));
    grid_.cellShift = uint8_t(grid_.widthShift + grid_.heightShift);
    grid_.widthMask = width - 1;
    grid_.heightMask = height - 1;
    const int32_t slots = kCacheBytes / (width * height);
    kept_.assign(uint32_t(level.numCells), KeptCell{});
    keyOfCell_.resize(uint32_t(level.numCells));
    cellOfSlot_.assign(uint32_t(slots), -1);
    zeros_ = slots * width * height;
    walls_.assign(uint32_t(zeros_ + width * height), 0);
    nextSlot_ = 0;
}

int32_t WallCache::Fill(const Level& level, int32_t cell) {
    KeptCell& kept = kept_[uint32_t(cell)];
    if (kept.walls < 0 || kept.walls == zeros_) {
        const int32_t slot = nextSlot_;
        nextSlot_ = (nextSlot_ + 1) % int32_t(cellOfSlot_.size());
        if (cellOfSlot_[uint32_t(slot)] >= 0) kept_[uint32_t(cellOfSlot_[uint32_t(slot)])] = KeptCell{};
        cellOfSlot_[uint32_t(slot)] = cell;
        kept.walls = slot << grid_.cellShift;
    }
    kept.checkedIn = scope_;
    Key& key = keyOfCell_[uint32_t(cell)];
    for (int i = 0; i < kWallLayerCount; i++) key.piece[i] = level.piece[uint32_t(kWallLayers[i])][uint32_t(cell)];

    const int32_t width = grid_.widthMask + 1, height = grid_.heightMask + 1;
    uint8_t* walls = &walls_[uint32_t(kept.walls)];
    std::fill(walls, walls + width * height, uint8_t(0));
    Level::MaskPoint point = level.GetMaskPoint(int16_t((cell % grid_.sizeX) << grid_.widthShift),
                                                int16_t((cell / grid_.sizeX) << grid_.heightShift));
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
    // Or-ed together rather than searched for a first non-zero value: the
    // whole cell is read either way in open air, and the loop vectorises.
    uint8_t anyWall = 0;
    for (int32_t i = 0; i < width * height; i++) anyWall |= walls[i];
    if (anyWall == 0) {
        // The slot goes back, the next to be taken.
        const int32_t slot = kept.walls >> grid_.cellShift;
        cellOfSlot_[uint32_t(slot)] = -1;
        nextSlot_ = slot;
        kept.walls = zeros_;
    }
    return kept.walls;
}

int32_t WallCache::Check(const Level& level, int32_t cell) {
    KeptCell& kept = kept_[uint32_t(cell)];
    if (kept.walls < 0 || !Holds(level, keyOfCell_[uint32_t(cell)], cell))
        return Fill(level, cell);
    kept.checkedIn = scope_;
    return kept.walls;
}

void WallCache::OpenScope(const Level& level) {
    if (&level != level_ || level.MaskRevision() != revision_) Refit(level);
    // After 2^32 scopes the numbers come round again: every cell is then
    // marked unchecked, so no cell's old number passes for the new scope's.
    if (++lastScope_ == 0) {
        for (KeptCell& kept : kept_) kept.checkedIn = 0;
        lastScope_ = 1;
    }
    scope_ = lastScope_;
}
