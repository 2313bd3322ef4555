// The two walks that drive every sprite core over the visible destination
// rectangle: the unscaled walk (one source pixel per destination pixel along
// the oriented walk) and the scaled walk (nearest sampling driven by the
// scale table across each row and by an error accumulator from row to row).
//
// A walk knows nothing of what a pixel becomes: it calls a pixel operation
// `op(source, dst, mask)` for each visible destination pixel, where `source`
// is a cursor standing on the source pixel to read, and moves the cursor,
// the destination and the mask. Nothing here is __restrict: a sprite may be
// drawn in place (source or mask = destination).
//
// A source cursor offers:
//   BeginRow()        at the start of each destination row;
//   Next()            one column step;
//   NextRow()         unscaled: the step after a row (undo the row, one line on);
//   Skip(entry)       scaled, minifying: the scale table's step after a column;
//   NextLine(dir)     scaled: one source line in rowDirection `dir`.
// SourceCursor below is the plain one; the colour-effect cores add an alpha
// position to theirs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/blit/sprite_geometry.h"

// The destination side of a walk; the mask is read one mask pixel per
// destination pixel, in destination order.
template <class Pixel>
struct DestinationWalk {
    Pixel* start;
    Pixel* end;  // drawing stops when a row would start at or after it
    int32_t rowPixels;
    int32_t visibleWidth;
    const Pixel* mask;  // nil: no mask
    int32_t maskRowPixels;
};

// The sampling of a scaled walk: the scale table of this blit (scaleTABLE)
// and the vertical error terms.
struct ScaledSampling {
    const int32_t* table;
    int32_t srcSpanV;
    int32_t dstSpanV;  // at least 1
    int32_t vError;
    int32_t rowDirection;
    bool minifyH;
};

// A source position kept as an offset from the first pixel read, so that the
// walk may step past the edges of the source between rows (a turned walk
// stands one line outside the source after each row) without forming
// pointers outside it.
template <class Pixel>
class SourceCursor {
public:
    SourceCursor(const Pixel* start, int32_t colStep, int32_t rowStep, int32_t rowPixels)
        : start_(start), colStep_(colStep), rowStep_(rowStep), rowPixels_(rowPixels) {}

    Pixel Read() const { return start_[at_]; }
    void BeginRow() {}
    void Next() { at_ += colStep_; }
    void NextRow() { at_ += rowStep_; }
    void Skip(int32_t entry) { at_ += entry; }
    void NextLine(int32_t rowDirection) { at_ += WalkLineStep(rowDirection, rowPixels_); }

private:
    const Pixel* start_;
    ptrdiff_t at_ = 0;
    int32_t colStep_, rowStep_, rowPixels_;
};

template <bool kMask, class Pixel, class Source, class PixelOp>
inline void WalkUnscaled(const DestinationWalk<Pixel>& dst, Source source, PixelOp&& op) {
    if (dst.visibleWidth <= 0) return;
    Pixel* d = dst.start;
    const Pixel* m = dst.mask;
    while (d < dst.end) {
        Pixel* const rowEnd = d + dst.visibleWidth;
        source.BeginRow();
        while (d < rowEnd) {
            op(source, d, m);
            source.Next();
            ++d;
            if constexpr (kMask) ++m;
        }
        source.NextRow();
        d += dst.rowPixels - dst.visibleWidth;
        if constexpr (kMask) m += dst.maskRowPixels - dst.visibleWidth;
    }
}

template <bool kMask, class Pixel, class Source, class PixelOp>
inline void WalkScaled(const DestinationWalk<Pixel>& dst, const ScaledSampling& sampling, Source line,
                       PixelOp&& op) {
    if (dst.visibleWidth <= 0 || sampling.dstSpanV <= 0) return;
    const int32_t* const table = sampling.table;
    int32_t error = sampling.vError;
    Pixel* d = dst.start;
    const Pixel* m = dst.mask;
    while (d < dst.end) {
        Pixel* const rowStart = d;
        Pixel* const rowEnd = d + dst.visibleWidth;
        Source source = line;  // each row restarts at the current source line
        source.BeginRow();
        if (sampling.minifyH) {
            // One destination pixel per table entry, then the entry's step.
            for (int32_t i = 0; d < rowEnd; ++i) {
                op(source, d, m);
                ++d;
                if constexpr (kMask) ++m;
                source.Skip(table[i]);
            }
        } else {
            // Each source pixel over a run of destination columns; the run
            // ends count from the row start and each run draws at least one.
            Pixel* runEnd = rowStart;
            for (int32_t k = 0; d < rowEnd; ++k) {
                runEnd += table[k];
                if (runEnd > rowEnd) runEnd = rowEnd;
                do {
                    op(source, d, m);
                    ++d;
                    if constexpr (kMask) ++m;
                } while (d < runEnd);
                source.Next();
            }
        }
        d = rowStart + dst.rowPixels;
        if constexpr (kMask) m += dst.maskRowPixels - dst.visibleWidth;
        for (error += sampling.srcSpanV; error >= sampling.dstSpanV; error -= sampling.dstSpanV)
            line.NextLine(sampling.rowDirection);
    }
}
