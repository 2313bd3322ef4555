#include "engine/blit/scale_table.h"

#include <cstring>
#include <utility>

int32_t* scaleTABLE = nullptr;

namespace {
// Static storage: a scaled blit never allocates, and the table cannot fail
// to exist once InitScaleTable has run.
int32_t scaleTableBlock[kScaleTableEntries];
}  // namespace

void InitScaleTable() {
    std::memset(scaleTableBlock, 0, sizeof scaleTableBlock);
    scaleTABLE = scaleTableBlock;
}

void DisposeScaleTable() { scaleTABLE = nullptr; }

void BuildScaleTable(const Rect* src, const Rect* dst, const Rect* visible, int32_t quarterTurns,
                     int32_t step, int32_t* table, int32_t* vError) {
    if (!visible) visible = dst;
    int32_t srcW = src->right - src->left;
    int32_t srcH = src->bottom - src->top;
    if (quarterTurns == 1 || quarterTurns == 3) std::swap(srcW, srcH);
    const int32_t dstW = dst->right - dst->left;
    const int32_t dstH = dst->bottom - dst->top;
    const int32_t visW = visible->right - visible->left;
    *vError = 0;
    if (dstW <= 0 || dstH <= 0) return;

    int32_t err = (visible->left - dst->left) * srcW % dstW + srcW / 2;
    table[0] = 0;
    if (srcW > dstW) {
        // Minifying: a source step after every visible column.
        for (int32_t i = 0; i < visW; ++i) {
            table[i] = 0;
            for (err += srcW; err >= dstW; err -= dstW) table[i] += step;
        }
    } else {
        // Same size or magnifying: run lengths, a new run at most once per
        // column.
        int32_t k = 0;
        for (int32_t i = 0; i < visW; ++i) {
            err += srcW;
            table[k] += 1;
            if (err >= dstW) {
                err -= dstW;
                table[++k] = 0;
            }
        }
    }
    *vError = (visible->top - dst->top) * srcH % dstH + srcH / 2;
}
