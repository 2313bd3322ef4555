/*
 * Works out which part of a copy can be done: the destination rectangle is cut to the clip and to
 * the bounds of the destination and every source map. CopyFrame then turns the resulting box into
 * a start row, column and address in each layer.
 */
#include "engine/pixels/copy_frame.h"

#include <algorithm>

namespace {

int32_t Width(const Rect& r) { return r.right - r.left; }
int32_t Height(const Rect& r) { return r.bottom - r.top; }

// Cuts the box (destination coordinates, 32-bit) to a rectangle given in
// destination coordinates shifted by (dh, dv).
void CutTo(int32_t box[4], const Rect& r, int32_t dh, int32_t dv) {
    box[0] = std::max(box[0], int32_t(r.top) + dv);
    box[1] = std::max(box[1], int32_t(r.left) + dh);
    box[2] = std::min(box[2], int32_t(r.bottom) + dv);
    box[3] = std::min(box[3], int32_t(r.right) + dh);
}

}  // namespace

int32_t CopyFrame::RowIn(const CopyLayer& layer) const {
    // With box top 15, dstRect top 10, layer top 40 and bounds top 0, the row is 45.
    return box.top - dstRect.top + layer.rect->top - layer.map->bounds.top;
}

int32_t CopyFrame::ColumnIn(const CopyLayer& layer) const {
    return box.left - dstRect.left + layer.rect->left - layer.map->bounds.left;
}

uint8_t* CopyFrame::FirstPixel(const CopyLayer& layer) const {
    return static_cast<uint8_t*>(layer.map->baseAddr) + size_t(RowIn(layer)) * PixMapStride(layer.map) +
           size_t(ColumnIn(layer)) * (uint32_t(layer.map->pixelSize) / 8);
}

bool FrameCopy(const CopyLayer& dst, const Rect* clip, std::initializer_list<CopyLayer> sources,
               CopyFrame* frame) {
    if (!dst.map || !dst.rect || !clip) return false;
    const Rect& dstRect = *dst.rect;
    int32_t box[4] = {dstRect.top, dstRect.left, dstRect.bottom, dstRect.right};
    CutTo(box, *clip, 0, 0);
    CutTo(box, dst.map->bounds, 0, 0);
    for (const CopyLayer& source : sources) {
        if (!source.map || !source.rect) return false;
        const Rect& r = *source.rect;
        // Sizes must match because layers are only shifted, never scaled.
        if (Width(r) != Width(dstRect) || Height(r) != Height(dstRect)) return false;
        CutTo(box, source.map->bounds, dstRect.left - r.left, dstRect.top - r.top);
    }
    // On any false return the frame is left unwritten.
    if (box[0] >= box[2] || box[1] >= box[3]) return false;
    // The box lies within dstRect, so its edges fit in 16 bits again.
    frame->box = Rect{int16_t(box[0]), int16_t(box[1]), int16_t(box[2]), int16_t(box[3])};
    frame->dstRect = dstRect;
    return true;
}
