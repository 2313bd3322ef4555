#include "platform/toolkit/drawing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/toolkit/pixel_access.h"
#include "platform/toolkit/port_painting.h"
#include "platform/toolkit/rects.h"
#include "platform/result_codes.h"

namespace {

GDevice mainDevice{32};
GDevice* mainDevicePtr = &mainDevice;
CGrafPtr currentPort = nullptr;
GDHandle currentDevice = &mainDevicePtr;

const RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
const RGBColor kBlack{0, 0, 0};

// The standard 8-bit table: a 6x6x6 cube from white down (index 0 white),
// then ramps of red, green, blue and gray at the levels the cube lacks, and
// black last (index 255).
ColorTable BuildStandardTable() {
    ColorTable table{};
    table.ctSize = 255;
    int index = 0;
    for (int r = 5; r >= 0; r--)
        for (int g = 5; g >= 0; g--)
            for (int b = 5; b >= 0; b--) {
                if (r == 0 && g == 0 && b == 0) continue;
                table.ctTable[index] = {int16_t(index),
                                        {uint16_t(r * 0x3333), uint16_t(g * 0x3333), uint16_t(b * 0x3333)}};
                index++;
            }
    for (int channel = 0; channel < 4; channel++)
        for (int level = 14; level >= 1; level--) {
            if (level % 3 == 0) continue;  // on the cube already
            uint16_t v = uint16_t(level * 0x1111);
            RGBColor c = channel == 0 ? RGBColor{v, 0, 0}
                         : channel == 1 ? RGBColor{0, v, 0}
                         : channel == 2 ? RGBColor{0, 0, v}
                                        : RGBColor{v, v, v};
            table.ctTable[index] = {int16_t(index), c};
            index++;
        }
    table.ctTable[255] = {255, kBlack};
    return table;
}

const ColorTable& TableOf(const PixMap* map) {
    return map->pmTable && *map->pmTable ? **map->pmTable : StandardColorTable();
}

// The nearest source row or column of a destination one, as CopyBits
// scales.
int32_t NearestSource(int32_t at, int32_t dstStart, int32_t dstSize, int32_t srcStart, int32_t srcSize) {
    return srcStart + int32_t(int64_t(at - dstStart) * srcSize / dstSize);
}

// Which source pixels a copy leaves out: none, or in transparent mode those
// whose colour bits make the source's white.
struct SkippedPixels {
    bool white = false;
    uint32_t whitePixel = 0, colourBits = 0;
};

// A copy between two maps of one depth, the game's bulk copies (scenery
// saves, double-size scratch, the scenery pasted over the sky in
// transparent mode, the zoom fades' copies inside a circle): the same
// nearest pixels as the general loop, with each destination column's source
// column worked out once and the rows reached directly. Destination columns
// whose source lies outside the source map, or outside the mask when there
// is one, are left alone. When every column has a source and no pixel is
// skipped or masked, a row of the same width is one block copy, and a row
// that repeats the source row of the row above (an enlargement) copies
// that row.
template <class Pixel>
void CopySameDepth(const PixMap* src, PixMap* dst, const Rect& srcRect, const Rect& dstRect, int32_t top,
                   int32_t left, int32_t bottom, int32_t right, SkippedPixels skipped, RegionRows* mask) {
    if (right <= left) return;
    const int32_t srcWidth = srcRect.right - srcRect.left, srcHeight = srcRect.bottom - srcRect.top;
    const int32_t dstWidth = dstRect.right - dstRect.left, dstHeight = dstRect.bottom - dstRect.top;
    const auto width = size_t(right - left);
    static std::vector<int32_t> columns;  // source column offsets from the map's left edge, -1 outside
    columns.resize(width);
    bool everyColumn = true;
    for (int32_t h = left; h < right; h++) {
        const int32_t sh = NearestSource(h, dstRect.left, dstWidth, srcRect.left, srcWidth);
        const bool inside = sh >= src->bounds.left && sh < src->bounds.right;
        columns[size_t(h - left)] = inside ? sh - src->bounds.left : -1;
        everyColumn &= inside;
    }
    const int32_t* const columnOf = columns.data();
    // Every column's source is the one as many columns to the right of the
    // first column's: a row's pixels are read in order.
    const bool straight = everyColumn && srcWidth == dstWidth;
    const Pixel* lastRow = nullptr;
    int32_t lastSource = 0;
    for (int32_t v = top; v < bottom; v++) {
        const int32_t sv = NearestSource(v, dstRect.top, dstHeight, srcRect.top, srcHeight);
        if (sv < src->bounds.top || sv >= src->bounds.bottom) continue;
        const auto* from = reinterpret_cast<const Pixel*>(PixelAddress(src, src->bounds.left, sv));
        auto* to = reinterpret_cast<Pixel*>(PixelAddress(dst, left, v));
        if (skipped.white || mask) {
            const uint8_t* const inside = mask ? mask->Row(v) : nullptr;
            for (size_t i = 0; i < width; i++) {
                const int32_t column = straight ? columnOf[0] + int32_t(i) : columnOf[i];
                if (column < 0 || (inside && !inside[i])) continue;
                const Pixel pixel = from[column];
                if (!skipped.white || (pixel & skipped.colourBits) != skipped.whitePixel) to[i] = pixel;
            }
            continue;
        }
        if (everyColumn && lastRow && sv == lastSource) {
            std::memcpy(to, lastRow, width * sizeof(Pixel));
        } else if (straight) {
            std::memcpy(to, from + columnOf[0], width * sizeof(Pixel));
        } else {
            for (size_t i = 0; i < width; i++)
                if (columnOf[i] >= 0) to[i] = from[columnOf[i]];
        }
        lastRow = to;
        lastSource = sv;
    }
}

}  // namespace

const ColorTable& StandardColorTable() {
    static const ColorTable table = BuildStandardTable();
    return table;
}

namespace {

bool SupportedDepth(int16_t depth) { return depth == 1 || depth == 2 || depth == 4 || DrawableDepth(depth); }

OSErr MakeWorld(GWorldPtr* out, int16_t depth, const Rect* bounds, CTabHandle colors, void* pixels,
                uint32_t rowBytes) {
    auto* world = new (std::nothrow) GWorld{};
    if (!world) return memFullErr;
    world->ownedPixels = pixels ? nullptr : std::calloc(1, size_t(rowBytes) * uint32_t(bounds->bottom - bounds->top) + 4);
    if (!pixels && !world->ownedPixels) {
        delete world;
        return memFullErr;
    }
    world->pixMap.baseAddr = pixels ? pixels : world->ownedPixels;
    world->pixMap.rowBytes = uint16_t(rowBytes | kPixMapRowBytesFlag);
    world->pixMap.bounds = *bounds;
    world->pixMap.pixelSize = depth;
    world->pixMap.pmTable = depth == 8 ? colors : nullptr;
    world->pixMapPtr = &world->pixMap;
    world->foreColor = kBlack;
    world->backColor = kWhite;
    world->portRect = *bounds;
    world->clipRect = *bounds;
    world->penSize = Point{1, 1};
    world->txMode = srcOr;
    *out = world;
    return noErr;
}

}  // namespace

OSErr NewGWorld(GWorldPtr* out, int16_t depth, const Rect* bounds, CTabHandle colors, GDHandle, uint32_t) {
    if (!out || !bounds || !SupportedDepth(depth)) return paramErr;
    int32_t width = std::max(0, bounds->right - bounds->left);
    if (bounds->bottom < bounds->top) return paramErr;
    uint32_t rowBytes = ((uint32_t(width) * uint32_t(depth) + 7) / 8 + 3) & ~3u;
    if (rowBytes > kRowBytesMask) return paramErr;
    return MakeWorld(out, depth, bounds, colors, nullptr, rowBytes);
}

OSErr NewGWorldFromPtr(GWorldPtr* out, int16_t depth, const Rect* bounds, CTabHandle colors, GDHandle,
                       uint32_t, void* pixels, uint32_t rowBytes) {
    if (!out || !bounds || !pixels || !SupportedDepth(depth) || rowBytes > kRowBytesMask) return paramErr;
    return MakeWorld(out, depth, bounds, colors, pixels, rowBytes);
}

void DisposeGWorld(GWorldPtr world) {
    if (!world) return;
    if (currentPort == world) currentPort = nullptr;
    DisposeRgn(world->recordedRegion);
    std::free(world->ownedPixels);
    delete world;
}

PixMapHandle GetGWorldPixMap(GWorldPtr world) { return world ? &world->pixMapPtr : nullptr; }

void GetGWorld(CGrafPtr* port, GDHandle* device) {
    if (port) *port = currentPort;
    if (device) *device = currentDevice;
}

void SetGWorld(CGrafPtr port, GDHandle device) {
    currentPort = port;
    currentDevice = device ? device : &mainDevicePtr;
}

GDHandle GetMainDevice() { return &mainDevicePtr; }

bool LockPixels(PixMapHandle pixMap) { return pixMap != nullptr; }
void UnlockPixels(PixMapHandle) {}

void RGBForeColor(const RGBColor* color) {
    if (currentPort && color) currentPort->foreColor = *color;
}
void RGBBackColor(const RGBColor* color) {
    if (currentPort && color) currentPort->backColor = *color;
}
void GetForeColor(RGBColor* color) {
    if (color) *color = currentPort ? currentPort->foreColor : kBlack;
}
void GetBackColor(RGBColor* color) {
    if (color) *color = currentPort ? currentPort->backColor : kWhite;
}
void ClipRect(const Rect* rect) {
    if (currentPort && rect) currentPort->clipRect = *rect;
}

uint32_t ColorToPixel(const RGBColor& c, const PixMap* map) {
    switch (map->pixelSize) {
        case 16: return uint32_t((c.red >> 11) << 10 | (c.green >> 11) << 5 | (c.blue >> 11));
        case 32: return uint32_t(c.red >> 8) << 16 | uint32_t(c.green >> 8) << 8 | uint32_t(c.blue >> 8);
        default: break;
    }
    const ColorTable& table = TableOf(map);
    int best = 0;
    int64_t bestDistance = INT64_MAX;
    for (int i = 0; i <= table.ctSize && i < 256; i++) {
        const RGBColor& e = table.ctTable[i].rgb;
        int64_t dr = int64_t(e.red) - c.red, dg = int64_t(e.green) - c.green, db = int64_t(e.blue) - c.blue;
        int64_t distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return uint32_t(best);
}

RGBColor PixelToColor(uint32_t pixel, const PixMap* map) {
    auto expand5 = [](uint32_t v) { return uint16_t(((v << 3) | (v >> 2)) * 0x0101); };
    switch (map->pixelSize) {
        case 16: return {expand5((pixel >> 10) & 31), expand5((pixel >> 5) & 31), expand5(pixel & 31)};
        case 32:
            return {uint16_t(((pixel >> 16) & 0xFF) * 0x0101), uint16_t(((pixel >> 8) & 0xFF) * 0x0101),
                    uint16_t((pixel & 0xFF) * 0x0101)};
        default: {
            const ColorTable& table = TableOf(map);
            return int(pixel & 0xFF) <= table.ctSize ? table.ctTable[pixel & 0xFF].rgb : kBlack;
        }
    }
}

void EraseRect(const Rect* rect) {
    if (currentPort && rect) PaintPortRect(*currentPort, *rect, currentPort->backColor);
}
void PaintRect(const Rect* rect) {
    if (currentPort && rect) PaintPortRect(*currentPort, *rect, currentPort->foreColor);
}

namespace {
// The average colour of the source pixels under destination pixel (h, v):
// the source box from this pixel's start to the next one's, at least one
// pixel, cut to the source's bounds.
RGBColor AverageUnder(const PixMap* src, const Rect* srcRect, const Rect* dstRect, int32_t h, int32_t v) {
    const int32_t srcWidth = srcRect->right - srcRect->left, srcHeight = srcRect->bottom - srcRect->top;
    const int32_t dstWidth = dstRect->right - dstRect->left, dstHeight = dstRect->bottom - dstRect->top;
    auto start = [](int32_t origin, int64_t i, int32_t from, int32_t to) { return origin + int32_t(i * from / to); };
    const int32_t left = start(srcRect->left, h - dstRect->left, srcWidth, dstWidth);
    const int32_t top = start(srcRect->top, v - dstRect->top, srcHeight, dstHeight);
    const int32_t right = std::min<int32_t>(std::max(left + 1, start(srcRect->left, h + 1 - dstRect->left, srcWidth,
                                                                     dstWidth)),
                                            src->bounds.right);
    const int32_t bottom = std::min<int32_t>(
        std::max(top + 1, start(srcRect->top, v + 1 - dstRect->top, srcHeight, dstHeight)), src->bounds.bottom);
    uint64_t red = 0, green = 0, blue = 0, count = 0;
    for (int32_t sv = std::max<int32_t>(top, src->bounds.top); sv < bottom; sv++)
        for (int32_t sh = std::max<int32_t>(left, src->bounds.left); sh < right; sh++) {
            const RGBColor c = PixelToColor(ReadPixel(src, sh, sv), src);
            red += c.red;
            green += c.green;
            blue += c.blue;
            count++;
        }
    if (count == 0) return RGBColor{};
    return RGBColor{uint16_t(red / count), uint16_t(green / count), uint16_t(blue / count)};
}
}  // namespace

void CopyBits(const PixMap* src, PixMap* dst, const Rect* srcRect, const Rect* dstRect, int16_t mode,
              RgnHandle mask) {
    if (!src || !dst || !srcRect || !dstRect || !DrawableDepth(src->pixelSize) || !DrawableDepth(dst->pixelSize))
        return;
    int32_t srcWidth = srcRect->right - srcRect->left, srcHeight = srcRect->bottom - srcRect->top;
    int32_t dstWidth = dstRect->right - dstRect->left, dstHeight = dstRect->bottom - dstRect->top;
    if (srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0) return;
    int32_t top = std::max<int32_t>(dstRect->top, dst->bounds.top);
    int32_t left = std::max<int32_t>(dstRect->left, dst->bounds.left);
    int32_t bottom = std::min<int32_t>(dstRect->bottom, dst->bounds.bottom);
    int32_t right = std::min<int32_t>(dstRect->right, dst->bounds.right);
    bool sameDepth = src->pixelSize == dst->pixelSize;
    const bool smoothed = mode == ditherCopy && (srcWidth != dstWidth || srcHeight != dstHeight);
    const uint32_t whiteInSource = ColorToPixel(kWhite, src);
    // At 32 bits only the colour bits make a pixel white; alpha is ignored.
    const uint32_t colourBits = src->pixelSize == 32 ? 0x00FFFFFFu : 0xFFFFFFFFu;
    // Within one map the rows are taken directly only when the copy writes
    // none of the pixels it reads (the reflection of the water beside it).
    Rect overlap;
    const bool readsWhatItWrites = src == dst && SectRect(srcRect, dstRect, &overlap);
    RegionRows maskRows(mask, left, right);
    if (sameDepth && !smoothed && !readsWhatItWrites) {
        const SkippedPixels skipped{mode == transparent, whiteInSource, colourBits};
        RegionRows* const rows = mask ? &maskRows : nullptr;
        switch (src->pixelSize) {
            case 8: CopySameDepth<uint8_t>(src, dst, *srcRect, *dstRect, top, left, bottom, right, skipped, rows); return;
            case 16:
                CopySameDepth<uint16_t>(src, dst, *srcRect, *dstRect, top, left, bottom, right, skipped, rows);
                return;
            default:
                CopySameDepth<uint32_t>(src, dst, *srcRect, *dstRect, top, left, bottom, right, skipped, rows);
                return;
        }
    }
    for (int32_t v = top; v < bottom; v++) {
        // Nearest source row for this destination row.
        int32_t sv = NearestSource(v, dstRect->top, dstHeight, srcRect->top, srcHeight);
        if (sv < src->bounds.top || sv >= src->bounds.bottom) continue;
        for (int32_t h = left; h < right; h++) {
            int32_t sh = NearestSource(h, dstRect->left, dstWidth, srcRect->left, srcWidth);
            if (sh < src->bounds.left || sh >= src->bounds.right) continue;
            if (mask && !maskRows.Holds(h, v)) continue;
            if (smoothed) {
                WritePixel(dst, h, v, ColorToPixel(AverageUnder(src, srcRect, dstRect, h, v), dst));
                continue;
            }
            uint32_t pixel = ReadPixel(src, sh, sv);
            if (mode == transparent && (pixel & colourBits) == whiteInSource) continue;
            WritePixel(dst, h, v, sameDepth ? pixel : ColorToPixel(PixelToColor(pixel, src), dst));
        }
    }
}
