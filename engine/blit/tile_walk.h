// The walk shared by every tile kernel. A kernel knows nothing of pixel maps:
// each layer it reads or writes is raw rows (a base address, a row byte count
// and a rectangle in that layer's pixels), and every layer moves in step with
// the destination, one position per destination pixel.
//
// A TilePlan decides once per call which destination rows and columns are
// drawn: the whole destination rectangle (the NoClip2 forms) or its part
// inside a clip rectangle (the Clip forms), and, under interlaced drawing,
// only the rows of one parity. Layers then become LayerRows cursors, and
// WalkRows hands each drawn row of every layer to a row rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/application.h"
#include "engine/pixels/line_skipping.h"
#include "platform/types.h"

// A layer's rows: the first element drawn and the step from the start of one
// drawn row to the start of the next, in elements.
template <class T>
struct LayerRows {
    T* at;
    ptrdiff_t rowStep;
};

// The base address type of a layer whose elements are T (const for layers
// that are only read).
template <class T>
using LayerBase = std::conditional_t<std::is_const_v<T>, const uint8_t*, uint8_t*>;

class TilePlan {
public:
    // clip: nil for the NoClip2 forms, else the clip rectangle of a Clip form.
    TilePlan(const Rect& dstRect, const Rect* clip) : clipped_(clip != nullptr) {
        int32_t x0 = dstRect.left, x1 = dstRect.right, y0 = dstRect.top, y1 = dstRect.bottom;
        if (clip && !(Trim(clip->left, clip->right, x0, x1) && Trim(clip->top, clip->bottom, y0, y1))) return;
        if (APPL.lineSkipping && lineSKIPPING) {
            rowStride_ = 2;
            if ((y0 & 1) != lineINTERLACE) y0++;
        }
        if (x1 <= x0 || y1 <= y0) return;
        dx_ = x0 - dstRect.left;
        dy_ = y0 - dstRect.top;
        width_ = x1 - x0;
        // A shift rather than a division by the stride: this runs for every tile.
        rows_ = rowStride_ == 2 ? (y1 - y0 + 1) / 2 : y1 - y0;
    }

    bool Empty() const { return rows_ == 0; }
    int32_t Width() const { return width_; }
    int32_t Rows() const { return rows_; }

    // A layer walked pixel by pixel: pixel (x, y) of the rows lies at
    // x + y * (rowBytes / pixel size) pixels from the base. After a drawn row
    // a layer moves on by its row length (two under interlacing); in the
    // NoClip2 forms less its own rectangle's width plus the drawn width.
    template <class T>
    LayerRows<T> PixelLayer(LayerBase<T> base, int16_t rowBytes, const Rect& rect) const {
        int32_t rowLength = uint16_t(rowBytes) / int32_t(sizeof(T));  // row bytes are never negative
        T* first = reinterpret_cast<T*>(base) + (rect.left + dx_) + ptrdiff_t(rect.top + dy_) * rowLength;
        int32_t ownWidth = clipped_ ? width_ : rect.right - rect.left;
        return {first, ptrdiff_t(rowStride_) * rowLength + width_ - ownWidth};
    }

    // A layer walked in units of unitBytes (the NoClip2 fill and copy): each
    // row moves Units() whole units from its first pixel, and rows lie
    // (rowBytes / unitBytes) whole units apart; the source skips what its own
    // rectangle's units would have covered beyond the drawn ones.
    template <class Byte>
    LayerRows<Byte> UnitLayer(Byte* base, int16_t rowBytes, const Rect& rect, int32_t pixelBytes,
                              int32_t unitBytes) const {
        int32_t rowLength = uint16_t(rowBytes) / pixelBytes;
        Byte* first =
            base + ptrdiff_t(pixelBytes) * ((rect.left + dx_) + ptrdiff_t(rect.top + dy_) * rowLength);
        int32_t ownUnits = (rect.right - rect.left) * pixelBytes / unitBytes;
        int32_t rowUnits = rowStride_ * (uint16_t(rowBytes) / unitBytes);
        return {first, ptrdiff_t(unitBytes) * (rowUnits - ownUnits + Units(pixelBytes, unitBytes))};
    }
    // Whole units in a drawn row; the bytes beyond the last whole unit are not drawn.
    int32_t Units(int32_t pixelBytes, int32_t unitBytes) const { return width_ * pixelBytes / unitBytes; }

private:
    // Trims [low, high) to the clip's [clipLow, clipHigh); false when the
    // rectangle lies wholly beyond one of the clip's edges.
    static bool Trim(int32_t clipLow, int32_t clipHigh, int32_t& low, int32_t& high) {
        if (low < clipLow)
            low = clipLow;
        else if (low > clipHigh)
            return false;
        if (high > clipHigh)
            high = clipHigh;
        else if (high < clipLow)
            return false;
        return true;
    }

    bool clipped_;
    int32_t rowStride_ = 1;
    int32_t dx_ = 0, dy_ = 0;  // the first drawn pixel, relative to dstRect's top-left
    int32_t width_ = 0, rows_ = 0;
};

// Calls rowRule(dst, sources...) with the first element of each drawn row of
// every layer, top to bottom.
template <class RowRule, class Dst, class... Sources>
void WalkRows(const TilePlan& plan, RowRule rowRule, LayerRows<Dst> dst, LayerRows<Sources>... sources) {
    for (int32_t row = 0;;) {
        rowRule(dst.at, sources.at...);
        if (++row == plan.Rows()) return;
        dst.at += dst.rowStep;
        ((sources.at += sources.rowStep), ...);
    }
}

// A row rule that applies pixelRule(dst[i], sources[i]...) left to right
// across the drawn width.
template <class PixelRule>
auto EachPixel(const TilePlan& plan, PixelRule pixelRule) {
    return [width = plan.Width(), pixelRule](auto* dst, auto*... sources) {
        for (int32_t i = 0; i < width; i++) pixelRule(dst[i], sources[i]...);
    };
}
