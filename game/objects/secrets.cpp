#include "game/objects/secrets.h"

#include <vector>

#include "engine/levels/piece_updates.h"
#include "game/core/globals.h"

namespace {

constexpr int8_t kSecretLayer = 5;

struct Visit {
    int16_t column, row;
    int8_t next;  // the neighbour to try next: left, right, above, below
};

bool Held(int16_t column, int16_t row) {
    return mainLEVEL.GetPiece(kSecretLayer, int32_t(row) * mainLEVEL.sizeX + column) != 0;
}

void Open(int16_t column, int16_t row, Rect* area) {
    const int32_t cell = int32_t(row) * mainLEVEL.sizeX + column;
    SetUpdatePiece(kSecretLayer, cell, 0);
    if (!area) return;
    const Rect r = mainLEVEL.GetPieceRect(cell);
    if (r.left < area->left) area->left = r.left;
    if (r.top < area->top) area->top = r.top;
    if (r.right > area->right) area->right = r.right;
    if (r.bottom > area->bottom) area->bottom = r.bottom;
}

}  // namespace

// Depth first, each cell's neighbours in the order left, right, above,
// below: the cells open in the order a recursive fill opens them, with the
// pending cells on a stack of our own rather than the call stack.
bool RevealSecret(int16_t column, int16_t row, Rect* area) {
    const int16_t columns = mainLEVEL.sizeX, rows = mainLEVEL.sizeY;
    if (column < 0 || column >= columns || row < 0 || row >= rows || !Held(column, row)) return false;
    Open(column, row, area);
    std::vector<Visit> path{Visit{column, row, 0}};
    while (!path.empty()) {
        Visit& at = path.back();
        if (at.next > 3) {
            path.pop_back();
            continue;
        }
        const int8_t way = at.next++;
        int16_t c = at.column, r = at.row;
        if (way == 0 && c > 0) c--;
        else if (way == 1 && c < columns - 1) c++;
        else if (way == 2 && r > 0) r--;
        else if (way == 3 && r < rows - 1) r++;
        else continue;
        if (!Held(c, r)) continue;
        Open(c, r, area);
        path.push_back(Visit{c, r, 0});
    }
    return true;
}
