/*
 * Opens or jolts one barrier at a time through the single sprite BARRIER. DoBarrier works out the
 * top cell and the rectangle from whichever piece was named and starts the countdown. BarrierStep
 * then flickers the brightness and, when the count is spent, switches the sprite off and writes
 * the three pieces for good.
 */
#include "game/objects/barrier.h"

#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/door_sprite.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr int8_t kBarrierLayer = 4;
constexpr uint16_t kOpenTop = rule_piece::kBarrierOpenTop, kClosedTop = rule_piece::kBarrierTop;
constexpr uint16_t kClosedMiddle = rule_piece::kBarrierMiddle, kClosedBottom = rule_piece::kBarrierBottom;
constexpr int16_t kWidth = 8, kHeight = 80;
constexpr int8_t kJolt = 0, kOpening = 1;
constexpr int8_t kOpeningBright = 48, kJoltBright = 32, kDimmest = 24;
constexpr int16_t kOpeningTicks = 8, kJoltTicks = 1;

void OffsetRectV(Rect& r, int16_t dv) {
    r.top = int16_t(r.top + dv);
    r.bottom = int16_t(r.bottom + dv);
}
}  // namespace

bool IsClosedBarrier(uint16_t piece) {
    return piece == kClosedTop || piece == kClosedMiddle || piece == kClosedBottom;
}

Rect DoBarrier(int32_t cell, int16_t piece, uint8_t open, uint8_t sound) {
    Rect r = CellRect(cell);
    if (sound) PlayLevelSound_RU3(&barrierSND[open ? 1 : 0], NextChanRU3(), &r, 255, 60);
    SpriteVT& barrier = BARRIER;
    // Tested after the sound, so a busy barrier still answers a request audibly but keeps its own
    // movement.
    if (barrier.base.on) return Rect{};
    barrier.Reset();
    const auto h = int16_t(r.left + (r.right - r.left) / 2), v = int16_t(r.top + (r.bottom - r.top) / 2);
    Rect main{int16_t(v - kHeight / 2), int16_t(h - kWidth / 2), int16_t(v + kHeight / 2), int16_t(h + kWidth / 2)};
    const int32_t row = mainLEVEL.sizeX;
    // Each shift leads to the same rectangle. With 32-pixel cells and a column from 0 to 96, the
    // centres 16, 48 and 80 shifted by 40, 8 and -24 all give 16 to 96. The piece must be one of
    // these three, since only they set the cell BarrierStep writes to.
    if (piece == kClosedTop) {
        OffsetRectV(main, kHeight / 2);
        trap::Cell(barrier) = cell;
    } else if (piece == kClosedMiddle) {
        OffsetRectV(main, 8);
        trap::Cell(barrier) = cell - row;
    } else if (piece == kClosedBottom) {
        OffsetRectV(main, -24);
        trap::Cell(barrier) = cell - 2 * row;
    }
    barrier.base.rect = main;
    barrier.Activate();
    barrier.base.action = int16_t(open ? kOpening : kJolt);
    barrier.base.step = open ? kOpeningBright : kJoltBright;
    trap::TimerB(barrier) = open ? kOpeningTicks : kJoltTicks;
    return barrier.base.rect;
}

void BarrierStep() {
    SpriteVT& barrier = BARRIER;
    const int32_t cell = trap::Cell(barrier), row = mainLEVEL.sizeX;
    int16_t& left = trap::TimerB(barrier);
    if (barrier.base.action == kJolt) {
        // The jolt lasts two calls: the first dims 32 to 28 and uses up the one tick, the second
        // writes the closed pieces.
        if (left == 0) {
            barrier.base.on = 0;
            PutPiece(kBarrierLayer, cell, kClosedTop);
            PutPiece(kBarrierLayer, cell + row, kClosedMiddle);
            PutPiece(kBarrierLayer, cell + 2 * row, kClosedBottom);
            return;
        }
        left--;
        barrier.base.step = int8_t(barrier.base.step - 4 < kDimmest ? kDimmest : barrier.base.step - 4);
    } else if (barrier.base.action == kOpening) {
        if (left == 0) {
            barrier.base.on = 0;
            PutPiece(kBarrierLayer, cell, kOpenTop);
            PutPiece(kBarrierLayer, cell + row, 0);
            PutPiece(kBarrierLayer, cell + 2 * row, 0);
            return;
        }
        left--;
        // Odd ticks show 24 and even ones a falling value: from 8 ticks the steps are 24, 40, 24,
        // 28, 24, 16, 24, 4, and the ninth call writes the open barrier.
        barrier.base.step = int8_t(left % 2 == 0 ? left * 6 + 4 : kDimmest);
    }
}
