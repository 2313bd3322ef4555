// The ripple effect: a copy of a rectangle whose rows are each shifted
// sideways by their own amount, so that the copy wavers like a reflection in
// water or the air above a fire. A small oscillator drives the wave; its owner
// steps it once per animation step, and drawing only reads it.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

struct RippleInfo {
    int16_t target;    // the velocity being headed for; flips sign each time it is reached
    int16_t velocity;  // moves by 1 per step toward target
    int16_t phase;     // running sum of the velocities
    int16_t strength;  // sideways offset per unit of phase, in 256ths of a pixel

    // A still oscillator: all four fields 0.
    RippleInfo& Init();
};

// n + (n - 1) + ... toward 0, with the sign of n; 16-bit.
int16_t BuildVelocity(int16_t n);

// One oscillator step; returns the same pointer.
RippleInfo* AdvanceRipple(RippleInfo* ripple);

// Copies srcRect of the source onto dstRect of the destination (same size)
// within clipRect, each row reading its source row shifted by the wave's
// offset for that row (a positive offset takes pixels from further right).
// With a mask only the pixels whose mask pixel is see-through are drawn (the
// mask read at maskRect, made local by the destination's origin, or else at
// the destination's own coordinates); mode 0 copies every pixel, mode 1 skips
// see-through source pixels, other modes draw nothing. Source, destination and
// mask may be one pixel map. Pixels whose source or mask would lie outside its
// pixel map's storage are left alone. The member is chosen by the destination's
// depth; source and mask must have the same depth or nothing is drawn.
void RippleBits(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                const Rect* dstRect, const Rect* clipRect, const RippleInfo* ripple, const Rect* maskRect,
                int8_t mode);
void RippleBits8(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                 const Rect* dstRect, const Rect* clipRect, const RippleInfo* ripple, const Rect* maskRect,
                 int8_t mode);
void RippleBits16(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                  const Rect* dstRect, const Rect* clipRect, const RippleInfo* ripple, const Rect* maskRect,
                  int8_t mode);
void RippleBits32(PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect* srcRect,
                  const Rect* dstRect, const Rect* clipRect, const RippleInfo* ripple, const Rect* maskRect,
                  int8_t mode);
