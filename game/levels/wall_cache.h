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
// one, so a large level costs no more memory than a small one. Cells whose
// values are all 0 (open air, most of a room) share one block of zeros
// rather than taking a slot each: they never give way, and the reads of
// things flying through the air stay on that one block's few cache lines.
//
// A pass that reads many walls and writes nothing of the level (the sparks,
// the debris) reads through a WallScope: within it a kept cell is compared
// with the level's pieces at its first read only.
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
    // The wall value at (h, v), as ReadWallPixel answers it. Inlined into
    // its caller, the mask pixels' wall read, whose only work it is.
    [[gnu::always_inline]] uint8_t At(const Level& level, int16_t h, int16_t v) {
        if (&level != level_ || level.MaskRevision() != revision_) Refit(level);
        if (!fits_) return ReadWallPixel(level, h, v);
        const Spot spot = grid_.Locate(h, v);
        int32_t walls = kept_[uint32_t(spot.cell)].walls;
        if (walls < 0 || !Holds(level, keyOfCell_[uint32_t(spot.cell)], spot.cell))
            walls = Fill(level, spot.cell);
        return walls_[uint32_t(walls + spot.inCell)];
    }

private:
    friend class WallScope;

    // A pixel clamped into the level: its cell and its byte within the cell.
    struct Spot {
        int32_t cell;
        int32_t inCell;
    };
    // The level's shape as the kept cells see it: cells of a power of two
    // wide and high, the level's pixels all within its cells.
    struct Grid {
        int16_t right = 0, bottom = 0;  // the level's size in pixels
        int32_t sizeX = 0;
        uint8_t widthShift = 0, heightShift = 0, cellShift = 0;  // cell size as powers of two
        int32_t widthMask = 0, heightMask = 0;

        Spot Locate(int16_t h, int16_t v) const {
            int32_t x = h, y = v;
            if (uint16_t(h) >= uint16_t(right) || uint16_t(v) >= uint16_t(bottom)) [[unlikely]] {
                x = level_cells::Clamp(h, 0, int16_t(right - 1));
                y = level_cells::Clamp(v, 0, int16_t(bottom - 1));
            }
            return {(x >> widthShift) + (y >> heightShift) * sizeX, ((y & heightMask) << widthShift) + (x & widthMask)};
        }
    };
    // A cell's place among the kept values, and the scope in which it was
    // last compared with the level's pieces or filled.
    struct KeptCell {
        uint32_t checkedIn = 0;
        int32_t walls = -1;  // the offset of its values in walls_ (its slot's or the zeros'); -1: not kept
    };
    // The cell's pieces in the solid layers, in kWallLayers' order.
    struct Key {
        uint16_t piece[kWallLayerCount];
    };

    // Drops every kept cell and takes the level's shape, for a new level or
    // changed masks. Only levels with every solid layer and a Grid's cells
    // are kept (fits_).
    void Refit(const Level& level);
    static bool Holds(const Level& level, const Key& key, int32_t cell) {
        const Array<uint16_t>* layers = level.piece.Data();
        const auto c = uint32_t(cell);
        return layers[kWallLayers[0]][c] == key.piece[0] && layers[kWallLayers[1]][c] == key.piece[1] &&
               layers[kWallLayers[2]][c] == key.piece[2] && layers[kWallLayers[3]][c] == key.piece[3] &&
               layers[kWallLayers[4]][c] == key.piece[4];
    }
    // Fills the cell's slot, or the oldest filled one, with the cell's wall
    // values, marked as checked in the open scope; answers their offset. A
    // cell whose values are all 0 gives its slot back and reads the zeros.
    int32_t Fill(const Level& level, int32_t cell);
    // The cell's values compared with the level's pieces (filled afresh when
    // they differ) and marked as checked in the open scope; answers their
    // offset.
    int32_t Check(const Level& level, int32_t cell);

    // A scope opens on the level (refitting for a new level or changed
    // masks) and takes a number no open scope had before; 0 is none.
    void OpenScope(const Level& level);
    void CloseScope() { scope_ = 0; }

    const Level* level_ = nullptr;
    uint32_t revision_ = 0;
    bool fits_ = false;
    Grid grid_;
    std::vector<KeptCell> kept_;       // a cell's entry
    std::vector<Key> keyOfCell_;       // the pieces a kept cell's values were read from
    std::vector<int32_t> cellOfSlot_;  // -1: empty
    std::vector<uint8_t> walls_;  // a cell's pixels a slot, rows of the cell's width; then the zeros
    int32_t zeros_ = 0;           // the offset of the block of zeros in walls_
    int32_t nextSlot_ = 0;
    uint32_t scope_ = 0;      // the open scope's number
    uint32_t lastScope_ = 0;  // the last number taken
};

extern WallCache mainWALLS;  // the cache of mainLEVEL's wall values

// Wall reads of a stretch of work that writes nothing of the level: no
// piece, no maskTable entry, no mask tile, no change of shape, whether
// through the level's calls, a cell's address or its layers' arrays. Each
// kept cell is compared with the level's pieces at its first read in the
// stretch; later reads answer from the kept values at once. Reads through
// WallCache::At within the stretch answer as always. Scopes do not nest.
class WallScope {
public:
    // Inline, so that the reading loops may keep the copies below in
    // registers.
    WallScope(WallCache& cache, const Level& level) : cache_(cache), level_(level) {
        cache_.OpenScope(level);
        fits_ = cache_.fits_;
        grid_ = cache_.grid_;
        kept_ = cache_.kept_.data();
        walls_ = cache_.walls_.data();
        scope_ = cache_.scope_;
    }
    ~WallScope() { cache_.CloseScope(); }
    WallScope(const WallScope&) = delete;
    WallScope& operator=(const WallScope&) = delete;

    // The wall value at (h, v), as ReadWallPixel answers it; inlined into
    // the reading loops.
    [[gnu::always_inline]] uint8_t At(int16_t h, int16_t v) const {
        if (!fits_) return ReadWallPixel(level_, h, v);
        const WallCache::Spot spot = grid_.Locate(h, v);
        const WallCache::KeptCell kept = kept_[spot.cell];
        const int32_t walls = kept.checkedIn == scope_ ? kept.walls : cache_.Check(level_, spot.cell);
        return walls_[walls + spot.inCell];
    }

private:
    WallCache& cache_;
    const Level& level_;
    // Copies of the cache's shape and tables, which keep their values and
    // places while the scope is open: the reads need not go back to the
    // cache for them after each write of the reader's own.
    bool fits_;
    WallCache::Grid grid_;
    const WallCache::KeptCell* kept_;
    const uint8_t* walls_;
    uint32_t scope_;
};
