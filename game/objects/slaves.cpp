#include "game/objects/slaves.h"

#include "engine/math/geometry.h"
#include "game/core/game_records.h"

namespace {
constexpr int16_t kSpacing = 40;
constexpr int16_t kAreaWidth = 304, kAreaHeight = 100;
}  // namespace

void ActivateSlaves(const Rect& cell) {
    for (int16_t i = 0; i < 3; i++) {
        const auto left = int16_t(cell.right + kSpacing * i - 12);
        SLAVES.heads[i] = Rect{int16_t(cell.bottom - 6), left, int16_t(cell.bottom + 10), int16_t(left + 8)};
    }
    SLAVES.shown = 1;
    SLAVES.heroNear = 0;
    SLAVES.step = 0;
    SLAVES.poseStep = -1;
    const Rect& middle = SLAVES.heads[1];
    const auto left = int16_t(CentreH(middle) - kAreaWidth / 2);
    const auto top = int16_t(middle.bottom - kAreaHeight / 2);
    SLAVES.area = Rect{top, left, int16_t(top + kAreaHeight), int16_t(left + kAreaWidth)};
}
void MoveSlaves() {}
