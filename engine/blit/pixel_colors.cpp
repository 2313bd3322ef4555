/*
 * Scans or edits single colour values in a pixel map's storage at 8, 16 or 32 bits per pixel.
 * RectHasColor and RectContainsColors pick a sized member by depth, and each sized member
 * instantiates a template for its pixel type. HasColor, ContainsColors and Replace hand a small
 * lambda to VisitRect, which clips the rectangle and walks it. RectHasColorAlpha16 runs its own
 * loop, because it needs each pixel's position to look up a second map.
 */
#include "engine/blit/pixel_colors.h"

#include <optional>
#include <string>

#include "engine/core/errors.h"
#include "engine/blit/darken_blend.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixel_storage.h"

namespace {

// A handle is a pointer to a pointer, so both levels are tested before **map is used.
bool IsNil(PixMapHandle map) { return map == nullptr || *map == nullptr; }

// Reports a nil pixel map given to a member working on Pixel-sized pixels.
template <class Pixel>
void NilPixMapError(const char* routineName) {
    // The number appended is the pixel size in bytes, not bits: the 16-bit RectHasColorAlpha is
    // reported as RectHasColorAlpha2.
    std::string message =
        std::string("Tried to pass a nil pixmap to ") + routineName + std::to_string(sizeof(Pixel));
    ErrorDialog(message.c_str(), "", 0, 1);
}

// Calls visit(pixel) for every pixel of the rectangle that lies in the
// storage, row by row, left to right; returns how many it visited.
template <class Pixel, class Visit>
int32_t VisitRect(const PixMap& map, const Rect& rect, Visit visit) {
    PixelStorage<Pixel> storage(map);
    // Clipping comes before any row is fetched, and the area returned at the end is that of the
    // clipped rectangle, not of the one passed in.
    Rect r = storage.Clip(rect);
    for (int32_t row = r.top; row < r.bottom; row++) {
        Pixel* pixels = storage.Row(row);
        // The visitor is handed the stored pixel itself: Replace takes it by reference and writes
        // through it, while the counting lambdas take it by value.
        for (int32_t column = r.left; column < r.right; column++) visit(pixels[column]);
    }
    return (r.bottom - r.top) * (r.right - r.left);
}

// Compares the number of matches with the clipped area, so parts of the rectangle outside the
// storage do not prevent a 2. With an area of 12, 12 matches give 2, 5 give 1 and none gives 0.
template <class Pixel>
int8_t HasColor(PixMapHandle map, const Rect* rect, int32_t color) {
    if (IsNil(map)) {
        NilPixMapError<Pixel>("RectHasColorName");
        return 0;
    }
    int32_t matches = 0;
    int32_t area = VisitRect<Pixel>(**map, *rect, [&](Pixel pixel) {
        // Both sides are widened rather than narrowed: at 8 bits a colour of 0x1FF matches
        // nothing, not even a pixel of 0xFF.
        if (uint32_t(pixel) == uint32_t(color)) matches++;
    });
    if (matches == area) return 2;
    return matches > 0 ? 1 : 0;
}

// Answers two questions in one pass, which is why the walk does not stop at the first qualifying
// pixel: a see-through one may still follow.
template <class Pixel>
uint8_t ContainsColors(PixMapHandle map, const Rect* rect, uint32_t low, uint32_t high,
                       uint8_t* noTransparent, const uint16_t* flagTable) {
    if (IsNil(map)) {
        NilPixMapError<Pixel>("RectContainsColorsName");
        return 0;
    }
    bool qualifies = false;
    bool sawTransparent = false;
    VisitRect<Pixel>(**map, *rect, [&](Pixel pixel) {
        if (flagTable) {
            if (flagTable[pixel] & 0x8000) qualifies = true;
        } else if (low <= uint32_t(pixel) && uint32_t(pixel) <= high) {
            qualifies = true;
        }
        if (pixel == kTransparentPixel<Pixel>) sawTransparent = true;
    });
    // If no pixel was visited, this stores 1 while the function itself returns 0.
    if (noTransparent) *noTransparent = sawTransparent ? 0 : 1;
    return qualifies ? 1 : 0;
}

template <class Pixel>
void Replace(PixMapHandle map, const Rect* rect, Pixel from, Pixel to) {
    // Unlike the queries above, a nil map is passed over here without an error dialog.
    if (IsNil(map)) return;
    const PixMap& pixMap = **map;
    VisitRect<Pixel>(pixMap, rect ? *rect : pixMap.bounds, [&](Pixel& pixel) {
        if (pixel == from) pixel = to;
    });
}

}  // namespace

int8_t RectHasColor(PixMapHandle map, const Rect* rect, int32_t color) {
    // A nil map goes to the game's own depth, whose member reports it.
    int16_t depth = IsNil(map) ? 16 : (*map)->pixelSize;
    if (depth == 8) return RectHasColor8(map, rect, color);
    if (depth == 16) return RectHasColor16(map, rect, color);
    return RectHasColor32(map, rect, color);
}
int8_t RectHasColor8(PixMapHandle map, const Rect* rect, int32_t color) {
    return HasColor<uint8_t>(map, rect, color);
}
int8_t RectHasColor16(PixMapHandle map, const Rect* rect, int32_t color) {
    return HasColor<uint16_t>(map, rect, color);
}
int8_t RectHasColor32(PixMapHandle map, const Rect* rect, int32_t color) {
    return HasColor<uint32_t>(map, rect, color);
}

int8_t RectHasColorAlpha16(PixMapHandle map, const Rect* rect, int32_t color, int32_t alpha) {
    if (IsNil(map)) {
        NilPixMapError<uint16_t>("RectHasColorAlpha");
        return 0;
    }
    PixMapHandle alphaMap = GetPixMapAlpha(map);
    // Stays empty when the map has no alpha map; the alpha argument is then ignored and the colour
    // alone decides.
    std::optional<PixelStorage<uint8_t>> alphas;
    if (alphaMap && *alphaMap) alphas.emplace(**alphaMap);
    const PixelStorage<uint16_t> pixels(**map);
    const Rect r = pixels.Clip(*rect);
    int32_t matches = 0;
    for (int32_t row = r.top; row < r.bottom; row++) {
        for (int32_t column = r.left; column < r.right; column++) {
            if (pixels.At(column, row) != uint32_t(color)) continue;
            // A position the alpha map does not cover counts as a mismatch but still belongs to
            // the area, so one such pixel is enough to rule out a 2.
            if (alphas && (!alphas->Holds(column, row) || alphas->At(column, row) != uint32_t(alpha))) continue;
            matches++;
        }
    }
    const int32_t area = (r.bottom - r.top) * (r.right - r.left);
    if (matches == area) return 2;
    return matches > 0 ? 1 : 0;
}

uint8_t RectContainsColors(PixMapHandle map, const Rect* rect, uint32_t low, uint32_t high,
                           uint8_t* noTransparent, const void* flagTable) {
    int16_t depth = IsNil(map) ? 16 : (*map)->pixelSize;
    if (depth == 8) return RectContainsColors8(map, rect, low, high, noTransparent, flagTable);
    if (depth == 16) return RectContainsColors16(map, rect, low, high, noTransparent, flagTable);
    return RectContainsColors32(map, rect, low, high, noTransparent, flagTable);
}
// Only the 16-bit member reads a flag table.
uint8_t RectContainsColors8(PixMapHandle map, const Rect* rect, uint32_t low, uint32_t high,
                            uint8_t* noTransparent, const void*) {
    return ContainsColors<uint8_t>(map, rect, low, high, noTransparent, nullptr);
}
uint8_t RectContainsColors16(PixMapHandle map, const Rect* rect, uint32_t low, uint32_t high,
                             uint8_t* noTransparent, const void* flagTable) {
    return ContainsColors<uint16_t>(map, rect, low, high, noTransparent,
                                    static_cast<const uint16_t*>(flagTable));
}
uint8_t RectContainsColors32(PixMapHandle map, const Rect* rect, uint32_t low, uint32_t high,
                             uint8_t* noTransparent, const void*) {
    return ContainsColors<uint32_t>(map, rect, low, high, noTransparent, nullptr);
}

void DrawPixelRGB_16(PixMapHandle map, int32_t column, int32_t row, const RGBAColor16* color) {
    if (IsNil(map) || !color) return;
    PixelStorage<uint16_t> storage(**map);
    if (!storage.Holds(column, row)) return;
    uint16_t& pixel = storage.At(column, row);
    // Red starts at bit 10, green at bit 5 and blue at bit 0: 31, 0, 31 gives 31 x 1024 + 31 =
    // 31775. Nothing is masked, so a green of 33 adds 1056, which is one step of red plus one of
    // green.
    uint32_t value = uint32_t(color->red) * 1024 + uint32_t(color->green) * 32 + color->blue;
    if (color->alpha == 32)
        pixel = uint16_t(value);
    else
        pixel = Blend555(value, pixel, uint32_t(int32_t(color->alpha)));
}

// The pixel type follows from the function called, not from the map's pixelSize, so the caller
// must match the two; the same holds for ReplaceColor_16.
void ReplaceColor(PixMapHandle map, const Rect* rect, uint8_t from, uint8_t to) {
    Replace<uint8_t>(map, rect, from, to);
}
void ReplaceColor_16(PixMapHandle map, const Rect* rect, uint16_t from, uint16_t to) {
    Replace<uint16_t>(map, rect, from, to);
}
