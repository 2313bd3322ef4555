#include "game/objects/secrets.h"

#include <vector>

#include "engine/levels/piece_updates.h"
#include "game/core/globals.h"

namespace {
constexpr int8_t kSecretLayer = 5;
}

bool RevealSecret(int16_t column, int16_t row, Rect*) {
    const int16_t columns = mainLEVEL.sizeX, rows = mainLEVEL.sizeY;
    auto held = [&](int32_t c, int32_t r) {
        return c >= 0 && c < columns && r >= 0 && r < rows &&
               mainLEVEL.GetPiece(kSecretLayer, r * columns + c) != 0;
    };
    if (!held(column, row)) return false;
    // Every cell is cleared when it is pushed, so each enters the stack once.
    std::vector<Point> open{Point{row, column}};
    SetUpdatePiece(kSecretLayer, int32_t(row) * columns + column, 0);
    while (!open.empty()) {
        const Point at = open.back();
        open.pop_back();
        const Point next[] = {{at.v, int16_t(at.h - 1)},
                              {at.v, int16_t(at.h + 1)},
                              {int16_t(at.v - 1), at.h},
                              {int16_t(at.v + 1), at.h}};
        for (const Point& n : next) {
            if (!held(n.h, n.v)) continue;
            SetUpdatePiece(kSecretLayer, int32_t(n.v) * columns + n.h, 0);
            open.push_back(n);
        }
    }
    return true;
}
