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
//
// Row by row. A pixel operation may say that it can also draw a whole row
// at once (kRowWise, see RowWiseOp): the walk then reads the row's source
// pixels (directly when they lie next to each other, forwards or backwards;
// through a row buffer when scaled, read once per source line) and runs the
// very same per-pixel rule over the row with the source, mask and
// destination pixels in registers, storing every destination pixel back
// (unchanged where the rule draws nothing). Written so, the loop has no
// branch the compiler cannot turn into a select, and it vectorises. An
// operation may also bring a wide form of its rule (DrawWide, SSE2) for
// whole groups of pixels, as the plain and colour-effect cores do. A row is
// drawn either way only when the pixels it reads (source, alpha, mask) do
// not share memory with the pixels it writes, so that reading them ahead of
// the writes, and writing back unchanged pixels, gives the picture of the
// pixel-by-pixel walk; any other row (a sprite drawn in place over itself)
// is walked pixel by pixel as before.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/blit/scale_table.h"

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

    static constexpr bool kAlpha = false;  // no alpha position

    Pixel Read() const { return start_[at_]; }
    void BeginRow() {}
    void Next() { at_ += colStep_; }
    void NextRow() { at_ += rowStep_; }
    void Skip(int32_t entry) { at_ += entry; }
    void NextLine(int32_t rowDirection) { at_ += WalkLineStep(rowDirection, rowPixels_); }

    // For the row-by-row walk: where the cursor stands, its column step, and
    // `columns` steps of Next() at once.
    const Pixel* Address() const { return start_ + at_; }
    int32_t ColStep() const { return colStep_; }
    void Advance(int32_t columns) { at_ += ptrdiff_t(columns) * colStep_; }
    const uint8_t* AlphaAddress() const { return nullptr; }
    int32_t AlphaColStep() const { return 0; }
    uint8_t Alpha() const { return 0; }

private:
    const Pixel* start_;
    ptrdiff_t at_ = 0;
    int32_t colStep_, rowStep_, rowPixels_;
};

// A pixel operation that can draw whole rows: it says so with
//   static constexpr bool kRowWise = true;
// and with kReadsSource whether its rule reads the source pixel at all (a
// colour drawn in mode 0 does not).
template <class PixelOp>
concept RowWiseOp = std::remove_cvref_t<PixelOp>::kRowWise;

// A source pixel already read, standing in for the cursor in the rule.
template <class Pixel>
struct LoadedPixel {
    Pixel value;
    uint8_t alpha;
    Pixel Read() const { return value; }
    uint8_t Alpha() const { return alpha; }
};

// Runs `op` over the n pixels of a row: source pixel i at s[i x kStep]
// (alpha at a[i x kStep]), destination pixel i at d[i], mask pixel at m[i].
// Every destination pixel is read and stored back, through the rule.
template <int kStep, bool kMask, bool kAlpha, class Pixel, class PixelOp>
[[gnu::always_inline]] inline void DrawRow(const PixelOp& op, const Pixel* __restrict s,
                                           const uint8_t* __restrict a, Pixel* __restrict d,
                                           const Pixel* __restrict m, int32_t n) {
    constexpr bool kReads = std::remove_cvref_t<PixelOp>::kReadsSource;
    // A copy of the operation, so that its parameters are known not to
    // change in the loop and may be read whether or not a pixel is drawn.
    const std::remove_cvref_t<PixelOp> rowOp = op;
    int32_t i = 0;
    // An operation may draw leading pixels of the row in a wide form of its
    // own (DrawWide: how many it drew); the loop draws the rest.
    if constexpr (requires { rowOp.template DrawWide<kStep, kMask, kAlpha>(s, a, d, m, n); })
        i = rowOp.template DrawWide<kStep, kMask, kAlpha>(s, a, d, m, n);
    for (; i < n; i++) {
        const LoadedPixel<Pixel> source{kReads ? s[ptrdiff_t(i) * kStep] : Pixel(0),
                                        kAlpha ? a[ptrdiff_t(i) * kStep] : uint8_t(0)};
        const Pixel mask = kMask ? m[i] : Pixel(0);
        Pixel result = d[i];
        rowOp(source, &result, &mask);
        d[i] = result;
    }
}

namespace walk_detail {

// Whether the bytes [a, a + aBytes) and [b, b + bBytes) share any byte.
inline bool Overlap(const void* a, size_t aBytes, const void* b, size_t bBytes) {
    const uintptr_t x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x < y + bBytes && y < x + aBytes;
}

// The bytes from the lower to the higher of two element addresses, both included.
template <class T>
inline bool SpanOverlaps(const T* first, const T* last, const void* b, size_t bBytes) {
    const T* low = std::min(first, last, [](const T* p, const T* q) {
        return reinterpret_cast<uintptr_t>(p) < reinterpret_cast<uintptr_t>(q);
    });
    const T* high = first == low ? last : first;
    const size_t bytes = size_t(reinterpret_cast<uintptr_t>(high) - reinterpret_cast<uintptr_t>(low)) + sizeof(T);
    return Overlap(low, bytes, b, bBytes);
}

// Whether a row of n destination pixels at d may be drawn row-wise when its
// source pixels span [sFirst, sLast] (alpha [aFirst, aLast]) and its mask
// pixels lie at m.
template <bool kMask, bool kAlpha, class Pixel>
inline bool RowIsSeparate(const Pixel* sFirst, const Pixel* sLast, bool readsSource, const uint8_t* aFirst,
                          const uint8_t* aLast, const Pixel* d, const Pixel* m, int32_t n) {
    const size_t bytes = size_t(n) * sizeof(Pixel);
    if (readsSource && SpanOverlaps(sFirst, sLast, d, bytes)) return false;
    if (kAlpha && SpanOverlaps(aFirst, aLast, d, bytes)) return false;
    if (kMask && Overlap(m, bytes, d, bytes)) return false;
    return true;
}

}  // namespace walk_detail

template <bool kMask, class Pixel, class Source, class PixelOp>
inline void WalkUnscaled(const DestinationWalk<Pixel>& dst, Source source, PixelOp&& op) {
    if (dst.visibleWidth <= 0) return;
    const int32_t n = dst.visibleWidth;
    Pixel* d = dst.start;
    const Pixel* m = dst.mask;
    while (d < dst.end) {
        Pixel* const rowEnd = d + n;
        source.BeginRow();
        bool drawn = false;
        if constexpr (RowWiseOp<PixelOp>) {
            // Rows whose source pixels lie next to each other, forwards or
            // backwards (and the alpha bytes alike).
            constexpr bool kAlpha = Source::kAlpha;
            constexpr bool kReads = std::remove_cvref_t<PixelOp>::kReadsSource;
            const int32_t step = source.ColStep();
            if ((step == 1 || step == -1) && (!kAlpha || source.AlphaColStep() == step)) {
                const Pixel* s = source.Address();
                const uint8_t* a = source.AlphaAddress();
                const ptrdiff_t last = ptrdiff_t(n - 1) * step;
                if (walk_detail::RowIsSeparate<kMask, kAlpha>(s, s + last, kReads, a, kAlpha ? a + last : a, d, m,
                                                              n)) {
                    if (step == 1)
                        DrawRow<1, kMask, kAlpha>(op, s, a, d, m, n);
                    else
                        DrawRow<-1, kMask, kAlpha>(op, s, a, d, m, n);
                    source.Advance(n);
                    d = rowEnd;
                    if constexpr (kMask) m += n;
                    drawn = true;
                }
            }
        }
        if (!drawn) {
            while (d < rowEnd) {
                op(source, d, m);
                source.Next();
                ++d;
                if constexpr (kMask) ++m;
            }
        }
        source.NextRow();
        d += dst.rowPixels - dst.visibleWidth;
        if constexpr (kMask) m += dst.maskRowPixels - dst.visibleWidth;
    }
}

// One row of the scaled walk, pixel by pixel.
template <bool kMask, class Pixel, class Source, class PixelOp>
inline void DrawScaledRow(const ScaledSampling& sampling, Source& source, Pixel* d, Pixel* const rowEnd,
                          const Pixel* m, PixelOp&& op) {
    const int32_t* const table = sampling.table;
    Pixel* const rowStart = d;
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
}

// The source pixels (and alpha bytes) that one scaled row shows, one per
// destination pixel. The sampling across a row is the same on every row, so
// Plan follows it once, along the same steps as DrawScaledRow, and keeps
// where each destination pixel's source pixel lies from the row's first;
// Gather then reads a line through those offsets.
template <class Pixel, class Source>
class ScaledRowBuffer {
public:
    static constexpr int32_t kCapacity = kScaleTableEntries;
    static constexpr bool kAlpha = Source::kAlpha;

    Pixel pixels[kCapacity];
    uint8_t alpha[kAlpha ? kCapacity : 1];
    const Pixel *first, *last;              // the first and last source pixels of the line read
    const uint8_t *alphaFirst, *alphaLast;  // the same of its alpha bytes

    void Plan(const ScaledSampling& sampling, Source probe, int32_t n) {
        n_ = n;
        const Pixel* const base = probe.Address();
        const uint8_t* const alphaBase = probe.AlphaAddress();
        auto note = [&](int32_t j) {
            offsets_[j] = int32_t(probe.Address() - base);
            if constexpr (kAlpha) alphaOffsets_[j] = int32_t(probe.AlphaAddress() - alphaBase);
        };
        const int32_t* const table = sampling.table;
        if (sampling.minifyH) {
            for (int32_t i = 0; i < n; ++i) {
                note(i);
                probe.Skip(table[i]);
            }
        } else {
            int32_t j = 0, runEnd = 0;
            for (int32_t k = 0; j < n; ++k) {
                runEnd += table[k];
                if (runEnd > n) runEnd = n;
                do note(j);
                while (++j < runEnd);
                probe.Next();
            }
        }
    }

    // kReads: whether the rule reads the source pixels at all (else only
    // their addresses are noted).
    template <bool kReads>
    void Gather(const Source& line) {
        const Pixel* const base = line.Address();
        first = base;
        last = base + offsets_[n_ - 1];
        if constexpr (kReads)
            for (int32_t j = 0; j < n_; ++j) pixels[j] = base[offsets_[j]];
        if constexpr (kAlpha) {
            const uint8_t* const alphaBase = line.AlphaAddress();
            alphaFirst = alphaBase;
            alphaLast = alphaBase + alphaOffsets_[n_ - 1];
            for (int32_t j = 0; j < n_; ++j) alpha[j] = alphaBase[alphaOffsets_[j]];
        } else {
            alphaFirst = alphaLast = nullptr;
        }
    }

private:
    int32_t n_ = 0;
    int32_t offsets_[kCapacity];
    int32_t alphaOffsets_[kAlpha ? kCapacity : 1];
};

template <bool kMask, class Pixel, class Source, class PixelOp>
inline void WalkScaled(const DestinationWalk<Pixel>& dst, const ScaledSampling& sampling, Source line,
                       PixelOp&& op) {
    if (dst.visibleWidth <= 0 || sampling.dstSpanV <= 0) return;
    const int32_t n = dst.visibleWidth;
    int32_t error = sampling.vError;
    Pixel* d = dst.start;
    const Pixel* m = dst.mask;
    if constexpr (RowWiseOp<PixelOp>) {
        // Row by row: the source line is read into the row buffer once and
        // drawn from there by every destination row that shows it, unless a
        // row before could have changed it (its pixels overlap the
        // destination's).
        constexpr bool kAlpha = Source::kAlpha;
        constexpr bool kReads = std::remove_cvref_t<PixelOp>::kReadsSource;
        using Buffer = ScaledRowBuffer<Pixel, Source>;
        if (n <= Buffer::kCapacity) {
            Buffer buffer;
            buffer.Plan(sampling, line, n);
            const size_t area = size_t(reinterpret_cast<uintptr_t>(dst.end) - reinterpret_cast<uintptr_t>(d));
            bool buffered = false;  // the buffer holds the current line and stays valid
            while (d < dst.end) {
                Pixel* const rowStart = d;
                Source source = line;  // each row restarts at the current source line
                source.BeginRow();
                if (!buffered) {
                    buffer.template Gather<kReads>(source);
                    buffered = !(kReads && walk_detail::SpanOverlaps(buffer.first, buffer.last, d, area)) &&
                               !(kAlpha && walk_detail::SpanOverlaps(buffer.alphaFirst, buffer.alphaLast, d, area));
                }
                if (walk_detail::RowIsSeparate<kMask, kAlpha>(buffer.first, buffer.last, kReads, buffer.alphaFirst,
                                                              buffer.alphaLast, d, m, n))
                    DrawRow<1, kMask, kAlpha>(op, buffer.pixels, buffer.alpha, d, m, n);
                else
                    DrawScaledRow<kMask>(sampling, source, d, d + n, m, op);
                d = rowStart + dst.rowPixels;
                if constexpr (kMask) m += dst.maskRowPixels;
                for (error += sampling.srcSpanV; error >= sampling.dstSpanV; error -= sampling.dstSpanV) {
                    line.NextLine(sampling.rowDirection);
                    buffered = false;
                }
            }
            return;
        }
    }
    while (d < dst.end) {
        Pixel* const rowStart = d;
        Source source = line;  // each row restarts at the current source line
        source.BeginRow();
        DrawScaledRow<kMask>(sampling, source, d, d + n, m, op);
        d = rowStart + dst.rowPixels;
        if constexpr (kMask) m += dst.maskRowPixels;
        for (error += sampling.srcSpanV; error >= sampling.dstSpanV; error -= sampling.dstSpanV)
            line.NextLine(sampling.rowDirection);
    }
}
