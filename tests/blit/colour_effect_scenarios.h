// Random colour-effect blits for the differential tests: sprites, masks,
// alpha planes, lookup tables, levels, colours, modes, flips, turns and
// clips, on small pixel maps whose bounds do not start at (0, 0).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/blit/colour_effect_dispatch.h"
#include "test_pixmap.h"

// One blit's inputs. It owns its maps, but lookup points into the tables of the generator that
// made it, so that generator must stay alive while the scenario is drawn.
struct ColourEffectScenario {
    std::unique_ptr<TestPixMap<uint16_t>> src, mask;
    std::unique_ptr<TestPixMap<uint8_t>> alpha;
    std::vector<uint16_t> dstPixels;  // the destination before drawing
    int dstWidth, dstHeight, dstPadding;
    int16_t dstLeft, dstTop;
    Rect srcRect, dstRect, clipRect, maskRect;
    bool hasClip, hasMaskRect;
    int32_t mode, colorIndex;
    const uint16_t* lookup;
    std::optional<RGBAColor16> levels;
    uint8_t flipH, flipV;
    int8_t quarterTurns;

    // Gives every caller a new map with the same starting pixels, so blitters under comparison
    // cannot see each other's output. dstPixels includes the padding at the end of each row, which
    // makes writes past the width visible as well.
    std::unique_ptr<TestPixMap<uint16_t>> NewDestination() const {
        auto dst =
            std::make_unique<TestPixMap<uint16_t>>(dstWidth, dstHeight, 0, dstWidth + dstPadding, dstLeft, dstTop);
        dst->pixels = dstPixels;
        return dst;
    }

    // The request points at the rectangles and levels inside this scenario. Moving or destroying
    // the scenario while a request is in use leaves those pointers dangling.
    ColourEffectRequest Request(PixMapHandle dst) const {
        return {{src->handle(), dst, mask ? mask->handle() : nullptr, &srcRect, &dstRect,
                 hasClip ? &clipRect : nullptr, flipH, flipV, quarterTurns, hasMaskRect ? &maskRect : nullptr},
                mode,
                colorIndex,
                lookup,
                levels ? &*levels : nullptr,
                alpha ? alpha->handle() : nullptr};
    }

    void Draw(ColourEffectBlitFunction* blit, PixMapHandle dst) const {
        blit(src->handle(), dst, mask ? mask->handle() : nullptr, &srcRect, &dstRect,
             hasClip ? &clipRect : nullptr, mode, colorIndex, lookup, levels ? &*levels : nullptr, flipH, flipV,
             quarterTurns, hasMaskRect ? &maskRect : nullptr, alpha ? alpha->handle() : nullptr, nullptr);
    }
};

// Produces the same sequence for the same seed, so a failing scenario can be reached again by
// repeating the calls to Next in order with the same arguments.
class ColourEffectScenarios {
public:
    explicit ColourEffectScenarios(uint32_t seed) : rng_(seed) {
        for (auto& table : lookupTables_) {
            table.resize(32768);
            for (uint16_t& entry : table) entry = Pixel();
        }
    }

    // sameSize: the destination rectangle has the source's size (after the
    // turns); otherwise any size, for scaled blits.
    ColourEffectScenario Next(bool sameSize) {
        ColourEffectScenario s{};
        s.quarterTurns = int8_t(Below(4));
        s.flipH = uint8_t(Below(2));
        s.flipV = uint8_t(Below(2));

        const int srcW = 1 + Below(10), srcH = 1 + Below(10);
        const int16_t srcLeft = int16_t(Between(-5, 5)), srcTop = int16_t(Between(-5, 5));
        s.src = std::make_unique<TestPixMap<uint16_t>>(srcW, srcH, 0, srcW + Below(3), srcLeft, srcTop);
        for (uint16_t& p : s.src->pixels) p = Pixel();
        const int left = Below(srcW), top = Below(srcH);
        // Never empty and never outside the source: with srcH 10 and top 7 the height is 1 to 3.
        s.srcRect = {int16_t(srcTop + top), int16_t(srcLeft + left),
                     int16_t(srcTop + top + 1 + Below(srcH - top)), int16_t(srcLeft + left + 1 + Below(srcW - left))};

        const bool odd = s.quarterTurns % 2;
        int w = s.srcRect.right - s.srcRect.left, h = s.srcRect.bottom - s.srcRect.top;
        // An odd number of turns exchanges the sides, so an unscaled destination must take the
        // source's height as its width.
        if (odd) std::swap(w, h);
        if (!sameSize) w = 1 + Below(16), h = 1 + Below(16);
        s.dstWidth = 1 + Below(16), s.dstHeight = 1 + Below(16), s.dstPadding = Below(3);
        s.dstLeft = int16_t(Between(-5, 5)), s.dstTop = int16_t(Between(-5, 5));
        s.dstPixels.resize(size_t(s.dstWidth + s.dstPadding) * s.dstHeight);
        for (uint16_t& p : s.dstPixels) p = Pixel();
        // At least one column overlaps the destination: for w 4 and dstWidth 10 the offset runs
        // from -3 to 9. The rows follow the same rule, so before clipping there is always
        // something to draw.
        const int16_t x = int16_t(s.dstLeft + Between(-w + 1, s.dstWidth - 1));
        const int16_t y = int16_t(s.dstTop + Between(-h + 1, s.dstHeight - 1));
        s.dstRect = {y, x, int16_t(y + h), int16_t(x + w)};
        s.hasClip = Below(3) != 0;
        const int16_t clipX = int16_t(s.dstLeft + Between(-3, s.dstWidth)), clipY = int16_t(s.dstTop + Between(-3, s.dstHeight));
        // Width and height can be 0 and the corner can lie beyond the far edge, so empty clips and
        // clips that miss the destination occur too.
        s.clipRect = {clipY, clipX, int16_t(clipY + Below(s.dstHeight + 4)), int16_t(clipX + Below(s.dstWidth + 4))};

        if (Below(2)) {
            // Either lined up with the destination or placed by a mask
            // rectangle whose top-left lies under the destination rectangle's.
            s.hasMaskRect = Below(2);
            if (s.hasMaskRect) {
                const int extraX = Below(4), extraY = Below(4);
                s.mask = std::make_unique<TestPixMap<uint16_t>>(w + extraX, h + extraY, 0);
                // The offset is at most extraX by extraY, so offset plus size stays within the
                // mask's w + extraX by h + extraY.
                const int16_t mx = int16_t(s.dstLeft + Below(extraX + 1)), my = int16_t(s.dstTop + Below(extraY + 1));
                s.maskRect = {my, mx, int16_t(my + h), int16_t(mx + w)};
            } else {
                s.mask = std::make_unique<TestPixMap<uint16_t>>(s.dstWidth, s.dstHeight, 0, 0, s.dstLeft, s.dstTop);
            }
            // The second choice stops at 0x7FFE, so exactly the first choice gives the see-through
            // value and about half the mask is set.
            for (uint16_t& p : s.mask->pixels) p = Below(2) ? kT : uint16_t(Below(0x7FFF));
        }
        if (Below(3) == 0) {
            // Shares the source's bounds, as the blitters require, but draws its own row padding,
            // so the two strides can differ.
            s.alpha = std::make_unique<TestPixMap<uint8_t>>(srcW, srcH, 0, srcW + Below(3), srcLeft, srcTop);
            for (uint8_t& a : s.alpha->pixels) a = uint8_t(Below(33));
        }

        static constexpr int32_t kModes[] = {0, 1, 2, 3, 16, 17, 18, 19};
        // Modes 16 to 19 depend on a mask, so without one only the first four entries are
        // eligible.
        s.mode = kModes[Below(s.mask ? 8 : 4)];
        s.colorIndex = Below(4) == 0 ? Pixel() : -1;
        s.lookup = Below(3) == 0 ? lookupTables_[Below(2)].data() : nullptr;
        // One case in five has no levels, one the default levels, one a single brightness, and two
        // have independent channels.
        switch (Below(5)) {
            case 0: break;  // no levels
            case 1: s.levels = RGBAColor16(); break;
            case 2: s.levels = RGBAColor16(), s.levels->SetBright(int8_t(Level())); break;
            default:
                s.levels = RGBAColor16();
                s.levels->red = Level(), s.levels->green = Level(), s.levels->blue = Level();
        }
        if (s.levels && Below(2)) s.levels->alpha = int8_t(Below(33));
        return s;
    }

    static constexpr uint16_t kT = 0x7FFF;

private:
    // n must be above 0, since it is the divisor. Between includes both ends.
    int Below(int n) { return int(rng_() % uint32_t(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // A 5-5-5 pixel, transparent one time in five.
    uint16_t Pixel() { return Below(5) == 0 ? kT : uint16_t(Below(0x8000)); }
    // A channel level 0-64, neutral one time in three.
    uint8_t Level() { return Below(3) == 0 ? 32 : uint8_t(Below(65)); }

    std::mt19937 rng_;
    std::vector<uint16_t> lookupTables_[2];
};
