/*
 * Copies a rectangle row by row with a sideways shift that follows a wave down the rows. The owner
 * calls AdvanceRipple between drawings; RippleBits picks a sized member, which runs RippleCopy for
 * its pixel type. RippleCopy clips, then walks a private Wave started from the RippleInfo and
 * hands each row's shift to RippleRow. Both walks use StepOscillator, so row k of one drawing has
 * the shift the top row gets after k more calls of AdvanceRipple, as long as phase stays within 16
 * bits.
 */
#include "engine/blit/ripple.h"

#include <algorithm>
#include <cstdlib>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/pixels/pixel_storage.h"

namespace {

// Rectangles in plain int arithmetic, so that moved edges never wrap.
struct Box {
    int32_t top, left, bottom, right;
    explicit Box(const Rect& r) : top(r.top), left(r.left), bottom(r.bottom), right(r.right) {}
    Box(int32_t t, int32_t l, int32_t b, int32_t r) : top(t), left(l), bottom(b), right(r) {}
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    Box Moved(int32_t dv, int32_t dh) const { return Box(top + dv, left + dh, bottom + dv, right + dh); }
    Box Meet(const Box& o) const {
        // Boxes that do not overlap give a zero or negative width or height, so callers must test
        // the result before using it.
        return Box(std::max(top, o.top), std::max(left, o.left), std::min(bottom, o.bottom),
                   std::min(right, o.right));
    }
};

// Velocity swings between target and -target: from 0 with target 3 it goes 1, 2, 3, then 2, 1, 0,
// -1, -2, -3 and back, a cycle of 12 steps. If the two are equal on entry nothing moves, which
// keeps an all-zero oscillator still.
void StepOscillator(int16_t& target, int16_t& velocity) {
    if (velocity < target) {
        velocity++;
        if (velocity == target) target = static_cast<int16_t>(-target);
    } else if (velocity > target) {
        velocity--;
        if (velocity == target) target = static_cast<int16_t>(-target);
    }
}

// The wave as the copy walks its rows: a local oscillator and the centred
// phase u, from which each row's offset follows.
class Wave {
public:
    explicit Wave(const RippleInfo& ripple)
        : target_(ripple.target), velocity_(ripple.velocity), strength_(ripple.strength) {
        // The sign of target flips as the oscillator runs, so only its size can serve for
        // centring.
        int16_t swing = static_cast<int16_t>(std::abs(ripple.target));
        // Shifts the phase so the wave swings evenly to both sides. Started from phase and
        // velocity 0 with target 4, phase runs from 0 to 16; subtracting 10 and adding 2 makes u
        // run from -8 to 8.
        u_ = ripple.phase - BuildVelocity(swing) + swing / 2;
    }
    void Step() {
        // Velocity first, then the sum, in the same order as AdvanceRipple; otherwise the rows
        // would drift from the animation.
        StepOscillator(target_, velocity_);
        u_ += velocity_;
    }
    // (strength x u) >> 8: a 32-bit product, rounded toward minus infinity.
    int32_t Offset() const { return static_cast<int32_t>(uint32_t(strength_) * uint32_t(u_)) >> 8; }

private:
    int16_t target_, velocity_, strength_;
    int32_t u_;
};

// One row of the copy: pixels [first, last) of the visible row, the i-th read
// from src[srcStart + i] and masked by mask[maskStart + i].
template <class Pixel, bool Masked, bool SkipTransparent>
void RippleRow(Pixel* dst, const Pixel* src, int32_t srcStart, const Pixel* mask, int32_t maskStart,
               int32_t first, int32_t last) {
    // Pixels go left to right without a row buffer, so when source and destination share a row,
    // the result depends on whether the source column lies ahead of the one being written.
    for (int32_t i = first; i < last; i++) {
        // Resolved at compile time: the unmasked variants contain no access to mask, which is null
        // for them.
        if constexpr (Masked) {
            if (mask[maskStart + i] != kTransparentPixel<Pixel>) continue;
        }
        Pixel s = src[srcStart + i];
        if constexpr (SkipTransparent) {
            if (s == kTransparentPixel<Pixel>) continue;
        }
        dst[i] = s;
    }
}

// The common signature of the four RippleRow variants, so that mask and mode are decided once per
// copy rather than per pixel.
template <class Pixel>
using RowCopy = void (*)(Pixel*, const Pixel*, int32_t, const Pixel*, int32_t, int32_t, int32_t);

template <class Pixel>
void RippleCopy(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                const Rect* dstRect, const Rect* clipRect, const RippleInfo* ripple, const Rect* maskRect,
                int8_t mode) {
    if (!srcPmap || !*srcPmap || !dstPmap || !*dstPmap || !srcRect || !dstRect || !clipRect || !ripple)
        return;
    if (mode != 0 && mode != 1) return;
    const PixMap& src = **srcPmap;
    const PixMap& dst = **dstPmap;
    // A mask handle that points to nil counts as no mask at all, and the copy goes ahead unmasked.
    const PixMap* mask = maskPmap ? *maskPmap : nullptr;
    int16_t depth = int16_t(8 * sizeof(Pixel));
    if (src.pixelSize != depth || (mask && mask->pixelSize != depth)) return;

    // Local rectangles: the source by its own origin, the rest by the destination's.
    Box dstBounds(dst.bounds);
    Box srcBox = Box(*srcRect).Moved(-src.bounds.top, -src.bounds.left);
    Box dstBox = Box(*dstRect).Moved(-dstBounds.top, -dstBounds.left);
    // The clip is cut while still in the destination's coordinates and only then made local, so
    // the visible part cannot leave the destination's bounds.
    Box clip = Box(*clipRect).Meet(dstBounds).Moved(-dstBounds.top, -dstBounds.left);
    if (srcBox.Width() != dstBox.Width() || srcBox.Height() != dstBox.Height()) return;
    Box visible = dstBox.Meet(clip);
    if (visible.Width() <= 0 || visible.Height() <= 0) return;

    // The source (and the mask rectangle) lose what the destination lost.
    int32_t lostTop = visible.top - dstBox.top;
    int32_t lostLeft = visible.left - dstBox.left;
    // If the destination starts at row -5 and is cut to 0, lostTop is 5, and a source starting at
    // row 20 is read from row 25.
    int32_t srcTop = srcBox.top + lostTop;
    int32_t srcLeft = srcBox.left + lostLeft;
    // Adding the origin back turns the local position into the destination's coordinate, used
    // directly as the mask's storage row: origin 100 and local row 5 read mask row 105. The mask's
    // own bounds play no part.
    int32_t maskTop = visible.top + dstBounds.top;
    int32_t maskLeft = visible.left + dstBounds.left;
    if (maskRect) {
        Box maskBox = Box(*maskRect).Moved(-dstBounds.top, -dstBounds.left);
        maskTop = maskBox.top + lostTop;
        maskLeft = maskBox.left + lostLeft;
    }

    RowCopy<Pixel> copyRow =
        mask ? (mode == 1 ? RippleRow<Pixel, true, true> : RippleRow<Pixel, true, false>)
             : (mode == 1 ? RippleRow<Pixel, false, true> : RippleRow<Pixel, false, false>);
    PixelStorage<Pixel> srcRows(src), dstRows(dst);
    // Without a mask this wraps the destination merely to have a valid object; it is not read
    // then.
    PixelStorage<Pixel> maskRows(mask ? *mask : dst);

    Wave wave(*ripple);
    // Rows cut off at the top still advance the wave, so clipping does not change the shift of the
    // rows that remain.
    for (int32_t row = 0; row < lostTop; row++) wave.Step();
    int32_t width = visible.Width();
    // The wave steps in the loop header so that rows skipped by continue also advance it.
    for (int32_t row = 0; row < visible.Height(); row++, wave.Step()) {
        int32_t srcRow = srcTop + row;
        int32_t maskRow = maskTop + row;
        // With strength 128 and u 8 the offset is 1024 >> 8 = 4, so a srcLeft of 10 reads from
        // column 14.
        int32_t srcStart = srcLeft + wave.Offset();
        // Only the columns whose source (and mask) pixel lies in its storage.
        int32_t first = std::max(0, -srcStart);
        // With srcStart -3 the row begins at i = 3; with srcStart 90, a storage row of 100 pixels
        // and width 20 it ends at i = 10.
        int32_t last = std::min(width, srcRows.rowPixels - srcStart);
        if (srcRow < 0 || srcRow >= srcRows.rows) continue;
        const Pixel* maskLine = nullptr;
        if (mask) {
            if (maskRow < 0 || maskRow >= maskRows.rows) continue;
            first = std::max(first, -maskLeft);
            last = std::min(last, maskRows.rowPixels - maskLeft);
            maskLine = maskRows.Row(maskRow);
        }
        if (first >= last) continue;
        // Only the destination pointer is moved to its first visible column. Source and mask keep
        // their row starts and pass the column as an index, since srcStart and maskLeft may be
        // negative.
        copyRow(dstRows.Row(visible.top + row) + visible.left, srcRows.Row(srcRow), srcStart, maskLine,
                maskLeft, first, last);
    }
}

}  // namespace

RippleInfo& RippleInfo::Init() {
    target = velocity = phase = strength = 0;
    return *this;
}

// A triangular number: -4 gives -10. The result fits 16 bits for sizes up to 255, where it is
// 32640.
int16_t BuildVelocity(int16_t n) {
    int32_t size = std::abs(int32_t(n));
    int32_t sum = size * (size + 1) / 2;
    return static_cast<int16_t>(n < 0 ? -sum : sum);
}

RippleInfo* AdvanceRipple(RippleInfo* ripple) {
    StepOscillator(ripple->target, ripple->velocity);
    // Adds the velocity just updated, not the previous one; Wave::Step relies on the same order.
    ripple->phase = static_cast<int16_t>(ripple->phase + ripple->velocity);
    return ripple;
}

void RippleBits(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                const Rect* dstRect, const Rect* clipRect, const RippleInfo* ripple, const Rect* maskRect,
                int8_t mode) {
    if (!dstPmap || !*dstPmap) return;
    auto member = RippleBits32;
    if ((*dstPmap)->pixelSize == 8) member = RippleBits8;
    if ((*dstPmap)->pixelSize == 16) member = RippleBits16;
    member(srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, ripple, maskRect, mode);
}

// The sized members fix the pixel type without comparing it with the destination's depth, so a
// direct caller must choose the right one.
void RippleBits8(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                 const Rect* dstRect, const Rect* clipRect, const RippleInfo* ripple, const Rect* maskRect,
                 int8_t mode) {
    RippleCopy<uint8_t>(srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, ripple, maskRect, mode);
}
void RippleBits16(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                  const Rect* dstRect, const Rect* clipRect, const RippleInfo* ripple, const Rect* maskRect,
                  int8_t mode) {
    RippleCopy<uint16_t>(srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, ripple, maskRect, mode);
}
void RippleBits32(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                  const Rect* dstRect, const Rect* clipRect, const RippleInfo* ripple, const Rect* maskRect,
                  int8_t mode) {
    RippleCopy<uint32_t>(srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, ripple, maskRect, mode);
}
