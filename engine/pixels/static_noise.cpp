// Television noise: 8-bit copies and fills that drop or draw pixels at
// random, with a generator of their own seeded from the tick count.
#include <algorithm>

#include "engine/math/random_step.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/copy_frame.h"
#include "engine/pixels/image_utils.h"
#include "platform/clock.h"

namespace {

constexpr uint8_t kDrawAll = 255;

// The noise's own generator: the game's recurrence on a separate seed, so
// that noise never moves the state replays depend on.
class NoiseBytes {
public:
    NoiseBytes() : seed_(PlatformTickCount()) {}
    uint8_t Next() { return uint8_t(SubRandom_Seed(&seed_)); }

private:
    uint32_t seed_;
};

uint8_t Through(const uint8_t* table, uint8_t value) { return table ? table[value] : value; }

}  // namespace

uint8_t CopySpriteStatic(PixMapHandle src, PixMapHandle dst, const Rect* srcRect, const Rect* dstRect,
                         const Rect* clipRect, int8_t mode, const uint8_t* table, uint8_t density) {
    if (density == 0 || !src || !*src || !dst || !*dst || (*src)->pixelSize != 8 || (*dst)->pixelSize != 8)
        return 0;
    if (mode < 0 || mode > 2 || (mode == 2 && !table)) return 0;
    const CopyLayer source{*src, srcRect}, destination{*dst, dstRect};
    CopyFrame frame;
    if (!FrameCopy(destination, clipRect, {source}, &frame)) return 0;
    NoiseBytes noise;
    WalkFrameRows(
        frame, destination,
        [&](uint8_t* d, const uint8_t* s) {
            for (int32_t x = 0; x < frame.Width(); x++) {
                const uint8_t value = Through(table, s[x]);
                const bool candidate = mode == 0 || (mode == 1 && s[x] != 0) || (mode == 2 && value != 0);
                if (candidate && (density == kDrawAll || noise.Next() <= density)) d[x] = value;
            }
        },
        source);
    return 1;
}

void PaintRectStatic(PixMapHandle pixMap, const Rect* rect, const Rect* clipRect, int8_t mode,
                     const uint8_t* table, uint8_t density) {
    if (!pixMap || !*pixMap || (*pixMap)->pixelSize != 8 || !rect) return;
    if (density == 0) {
        if (mode != 0) return;
        PushPort();
        SetPort_(pixMap, nullptr);
        ForeColorOfIndex(Through(table, 255));
        PaintRect(rect);
        ForeColorOfIndex(255);
        PopPort();
        return;
    }
    // The fill is a copy of the map onto itself, framed by the clip.
    const CopyLayer area{*pixMap, rect};
    CopyFrame frame;
    if (!FrameCopy(area, clipRect, {}, &frame)) return;
    NoiseBytes noise;
    WalkFrameRows(frame, area, [&](uint8_t* d) {
        for (int32_t x = 0; x < frame.Width(); x++) {
            if (density == kDrawAll || noise.Next() <= density)
                d[x] = Through(table, noise.Next());
            else if (mode == 0)
                d[x] = Through(table, 255);
        }
    });
}
