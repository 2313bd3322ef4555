#include "game/view/quad_rasterisers.h"

#include <cassert>
#include <cstdlib>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/core/application.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/work_pixmaps.h"
#include "game/view/free_rect.h"
#include "platform/toolkit/drawing.h"

namespace {

// One side of the polygon being walked, 24.8 position and slope.
struct Edge {
    QuadVertex start{}, end{};
    int8_t endIndex = 0;
    int16_t dh = 0, dv = 0;
    int32_t slope = 0;  // pixels per row; kept from the previous side when this one is flat
    int32_t x = 0, y = 0;

    void SetUp(const FreeRect& quad, int8_t from, int8_t to) {
        start = quad.polygon[from];
        end = quad.polygon[to];
        endIndex = to;
        dh = int16_t(end.h - start.h);
        dv = int16_t(end.v - start.v);
        if (dv != 0) slope = dh * 256 / dv;
        x = start.h * 256;
        y = start.v * 256;
    }
    // Progress along the side, 0 at its start and 256 at its end.
    int32_t Progress() const { return 256 - std::abs((y - end.v * 256) / dv); }
    bool AtEnd() const { return (y >> 8) == end.v; }
};

// Walks the polygon's rows from the top vertex down and calls
// span(row, left x, width, u, v, du, dv) for each row of positive width;
// texture coordinates are 8.8 texels.
template <class Span>
void ScanConvert(FreeRect* quad, const Rect* clip, Span span) {
    if (clip != quad->clipKey) ClipFreeRect(quad, clip);
    const int8_t n = quad->polygonCount;
    if (n <= 2) return;
    int8_t top = 0;
    for (int8_t i = 1; i < n; i++) {
        if (quad->polygon[i].v < quad->polygon[top].v) top = i;
    }
    auto before = [n](int8_t i) { return int8_t(i == 0 ? n - 1 : i - 1); };
    auto after = [n](int8_t i) { return int8_t(i == n - 1 ? 0 : i + 1); };
    Edge a, b;  // a runs toward decreasing indices (the left side), b toward increasing ones
    a.SetUp(*quad, top, before(top));
    b.SetUp(*quad, top, after(top));

    auto drawRow = [&] {
        const auto width = int16_t((b.x - a.x) >> 8);
        if (width <= 0) return;
        const int32_t fA = a.Progress(), fB = b.Progress();
        const int32_t uA = a.start.th * 256 - (a.start.th - a.end.th) * fA;
        const int32_t vA = a.start.tv * 256 - (a.start.tv - a.end.tv) * fA;
        const int32_t uB = b.start.th * 256 - (b.start.th - b.end.th) * fB;
        const int32_t vB = b.start.tv * 256 - (b.start.tv - b.end.tv) * fB;
        span(a.y >> 8, a.x >> 8, width, uA, vA, (uB - uA) / width, (vB - vA) / width);
    };

    for (int32_t sidesLeft = n; sidesLeft > 0;) {
        if (a.dv != 0 && b.dv != 0) {
            do {
                drawRow();
                a.y += 256;
                b.y += 256;
                a.x += a.slope;
                b.x += b.slope;
            } while ((a.y >> 8) < a.end.v && (b.y >> 8) < b.end.v);
        }
        bool advanced = false;
        if (a.AtEnd() || a.dv == 0) {
            a.SetUp(*quad, a.endIndex, before(a.endIndex));
            sidesLeft--;
            advanced = true;
        }
        if (b.AtEnd() || b.dv == 0) {
            b.SetUp(*quad, b.endIndex, after(b.endIndex));
            sidesLeft--;
            advanced = true;
        }
        // Both sides past their ends (a polygon bent out of shape): no later
        // row can end them, so stop rather than loop.
        if (!advanced) break;
    }
}

// Walks one span's texels: pixel(destination, texel) for each of the
// width pixels, the texel pointer moved by whole texels and rows.
template <class Pixel>
void WalkSpan(const FreeRect& quad, uint16_t* dst, int16_t width, int32_t u, int32_t v, int32_t du, int32_t dv,
              Pixel pixel) {
    const int32_t stepH = du < 0 ? -1 : 1, stepV = dv < 0 ? -1 : 1;
    const int32_t moveH = std::abs(du), moveV = std::abs(dv);
    const int32_t rowTexels = int32_t(quad.textureRowBytes / 2);
    const uint16_t* texel = quad.textureBase + ((u >> 8) + int32_t((v >> 8) * int32_t(quad.textureRowBytes)) / 2);
    int32_t accH = 0, accV = 0;
    for (int16_t i = 0; i < width; i++, dst++) {
        assert(texel >= quad.textureBase && texel < quad.textureEnd && "a quad's texel lies outside its sheet");
        pixel(dst, *texel);
        accH += moveH;
        accV += moveV;
        if (accH > 255) {
            texel += stepH * (accH >> 8);
            accH &= 0xFF;
        }
        if (accV > 255) {
            texel += stepV * (accV >> 8) * rowTexels;
            accV &= 0xFF;
        }
    }
}

// Rasterises the quad over the rows with pixel(destination, texel).
template <class Pixel>
void Rasterise(char* dstBase, uint32_t dstRowBytes, FreeRect* quad, const Rect* clip, Pixel pixel) {
    ScanConvert(quad, clip,
                [&](int32_t row, int32_t left, int16_t width, int32_t u, int32_t v, int32_t du, int32_t dv) {
                    auto* dst = reinterpret_cast<uint16_t*>(dstBase) + int32_t(dstRowBytes * uint32_t(row)) / 2 +
                                left;
                    WalkSpan(*quad, dst, width, u, v, du, dv, pixel);
                });
}

uint16_t Transparent() { return TransparentValue(APPL.buildDepth); }

}  // namespace

void TextureFreeRect(char* dstBase, uint32_t dstRowBytes, FreeRect* quad, const Rect* clip, uint8_t mode,
                     const uint8_t*) {
    if (mode == 0) {
        Rasterise(dstBase, dstRowBytes, quad, clip, [](uint16_t* dst, uint16_t texel) { *dst = texel; });
    } else if (mode == 1) {
        const uint16_t transparent = Transparent();
        Rasterise(dstBase, dstRowBytes, quad, clip, [transparent](uint16_t* dst, uint16_t texel) {
            if (texel != transparent) *dst = texel;
        });
    }
}

void ShadowFreeRect(char* dstBase, uint32_t dstRowBytes, FreeRect* quad, const Rect* clip, uint8_t mode,
                    Rect* saveRect) {
    if (saveRect) {
        *saveRect = quad->GetDrawVertexBounds();
        CopyBits(buildPMAP, savePMAP, saveRect, saveRect, srcCopy, nullptr);
    }
    if (mode != 0) {
        const uint16_t transparent = Transparent();
        Rasterise(dstBase, dstRowBytes, quad, clip, [transparent](uint16_t* dst, uint16_t texel) {
            if (texel != transparent) *dst = uint16_t((*dst >> 1) & 0x3DEF);
        });
    }
    if (saveRect) {
        mainLEVEL.CopyTempSpriteRGB({.sprite = {.srcPmap = savePMAP, .dstPmap = buildPMAP, .srcRect = saveRect,
                                                .dstRect = saveRect}},
                                    0, nullptr, 0);
    }
}
