/*
 * Converts colours between pixels, RGB and HSV, and builds the tables that replace one pixel value
 * by another. Each computed table goes through FillComputed, which turns an input or a current
 * entry into RGB, applies the caller's recolouring and converts the result back to a pixel.
 * APPL.buildDepth is read anew in each call, so a table must be used at the depth it was made for.
 * The 8-bit computed tables also depend on the port that is current during the call.
 */
#include "engine/pixels/colour_tables.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/core/memory.h"
#include "engine/pixels/png_images.h"
#include "platform/toolkit/color_conversions.h"
#include "platform/big_endian.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/resource_files.h"

namespace {

// A sixth of the 65536 hue units, which lets the hue wrap in 16 bits.
constexpr double kSextant = 10922.667;  // hue units in 60 degrees
constexpr uint32_t kEntries16 = 32768;
constexpr uint32_t kEntries8 = 256;

// The number of entries a table has at the build depth (0: no table).
uint32_t EntriesAtBuildDepth() {
    switch (APPL.buildDepth) {
        case 16: return kEntries16;
        case 8: return kEntries8;
        default: return 0;
    }
}

// Gives 256 for depths without a table too, so callers check EntriesAtBuildDepth first.
size_t TableBytes() { return APPL.buildDepth == 16 ? kEntries16 * 2 : kEntries8; }

// Keeps the top 5 bits of each channel, which exactly undoes IndexToRGB_16: 16 becomes 33825 there
// and 33825 / 2048 is 16 again. Bit 15 stays clear.
uint16_t RGBTo555(const RGBColor& c) {
    return uint16_t((c.red / 2048) << 10 | (c.green / 2048) << 5 | (c.blue >> 11));
}

// The 8-bit colour table in force: the current port's when it is 8 bits deep,
// else the standard one.
const PixMap* CurrentEightBitMap() {
    static PixMap standard{nullptr, 0, Rect{}, 8, nullptr};
    CGrafPtr port = nullptr;
    GetGWorld(&port, nullptr);
    return port && port->pixMap.pixelSize == 8 ? &port->pixMap : &standard;
}

// 65536 stands for 1, so 40000 scaled by 32768 gives 20000. For scales from 0 to 65536 the product
// fits in 32 bits; larger ones can wrap.
uint16_t Scale(uint32_t x, int32_t scale) { return uint16_t(x * uint32_t(scale) / 65536u); }

// Fills a computed table: every input but black and the transparent value
// gets `recolour` of its colour. With fromEntries the colour is the one the
// entry currently maps to rather than the input's own (8 bits only).
template <class Recolour>
void FillComputed(void* table, bool eightBitOnly, bool fromEntries, Recolour recolour) {
    if (!table) return;
    // An 8-bit-only table call at 16 bits falls through both branches and leaves the table as it
    // was.
    if (APPL.buildDepth == 16 && !eightBitOnly) {
        auto* entries = static_cast<uint16_t*>(table);
        for (uint32_t i = 1; i < 0x7FFF; i++) {
            RGBColor rgb;
            IndexToRGB_16(uint16_t(i), &rgb);
            entries[i] = RGBTo555(recolour(rgb));
        }
        entries[0] = 0;
        entries[0x7FFF] = 0x7FFF;
    } else if (APPL.buildDepth == 8) {
        auto* entries = static_cast<uint8_t*>(table);
        const PixMap* colours = CurrentEightBitMap();
        for (uint32_t i = 1; i < 255; i++) {
            // With fromEntries the table must already hold valid entries, and repeated calls build
            // on each other's results.
            RGBColor rgb = PixelToColor(fromEntries ? entries[i] : i, colours);
            entries[i] = uint8_t(ColorToPixel(recolour(rgb), colours));
        }
        entries[0] = 0;
        entries[255] = 255;
    }
}

// Moves x toward target by percent (signed, truncating toward zero).
uint16_t Toward(int32_t x, int32_t target, int8_t percent) {
    // From 1000 toward 2000 by 25 percent gives 1250; a negative percent moves away from the
    // target.
    return uint16_t(x + percent * (target - x) / 100);
}

}  // namespace

void IndexToRGB_16(uint16_t pixel, RGBColor* rgb) {
    auto channel = [](uint32_t c) { return uint16_t(c * 2114 + (c >> 4)); };
    *rgb = {channel((pixel >> 10) & 31), channel((pixel >> 5) & 31), channel(pixel & 31)};
}

int32_t Minimum(int32_t a, int32_t b, int32_t c) { return std::min({a, b, c}); }
int32_t Maximum(int32_t a, int32_t b, int32_t c) { return std::max({a, b, c}); }

void RGBToHSV(const RGBColor* rgb, HSVColor* hsv) {
    int32_t max = Maximum(rgb->red, rgb->green, rgb->blue);
    int32_t min = Minimum(rgb->red, rgb->green, rgb->blue);
    hsv->value = uint16_t(max);
    if (max == 0) {
        hsv->hue = 0;
        hsv->saturation = 0;
        return;
    }
    // The product is at most 65535 x 65535, which still fits in unsigned 32 bits but would
    // overflow a signed value.
    hsv->saturation = uint16_t(uint32_t(max - min) * 65535u / uint32_t(max));
    double delta = max - min;
    double hue = 0;
    if (delta > 0) {
        // The largest channel picks the base hue and the other two the offset from it. Ties go to
        // red first: full yellow gives 10922, and full magenta gives -10922, stored as 54614.
        // Greys skip this and keep hue 0.
        if (max == rgb->red)
            hue = (int32_t(rgb->green) - rgb->blue) * kSextant / delta;
        else if (max == rgb->green)
            hue = 21845 + (int32_t(rgb->blue) - rgb->red) * kSextant / delta;
        else
            hue = 43690 + (int32_t(rgb->red) - rgb->green) * kSextant / delta;
    }
    // Truncated toward zero and kept in 16 bits: a negative hue wraps around.
    hsv->hue = uint16_t(int32_t(hue));
}

void HSVToRGB(const HSVColor* hsv, RGBColor* rgb) {
    uint32_t v = hsv->value, s = hsv->saturation;
    // Greys return early to stay exact; the products below would turn a channel v into v - 1.
    if (s == 0) {
        *rgb = {uint16_t(v), uint16_t(v), uint16_t(v)};
        return;
    }
    // Hue in 16.16 fixed point: the high half is the sextant, the low half the position within it.
    // Hue 5461 gives 32765, so sextant 0, about halfway. A 16-bit hue never gets past sextant 5.
    double scaled = hsv->hue * 65536.0 / kSextant;
    uint32_t h = scaled <= 0 ? 0u : (scaled >= 4294967295.0 ? 4294967295u : uint32_t(scaled));
    uint32_t sextant = h >> 16, f = h - (sextant << 16);
    // p is the lowest channel, q falls and t rises across the sextant, and w is the highest. Each
    // product fits in unsigned 32 bits.
    uint16_t p = uint16_t(v * (65535 - s) >> 16);
    uint16_t q = uint16_t(v * (65535 - (s * f >> 16)) >> 16);
    uint16_t t = uint16_t(v * (65535 - (s * (65535 - f) >> 16)) >> 16);
    uint16_t w = uint16_t(v);
    switch (sextant) {
        case 0: *rgb = {w, t, p}; break;
        case 1: *rgb = {q, w, p}; break;
        case 2: *rgb = {p, w, t}; break;
        case 3: *rgb = {p, q, w}; break;
        case 4: *rgb = {t, p, w}; break;
        case 5: *rgb = {w, p, q}; break;
        default: *rgb = {0, 0, 0}; break;
    }
}

// Overwrites the handle without disposing of a table it already holds, unlike LoadCTable.
void NewCTable(CTabHandle* table) {
    if (table) *table = GetCTable(8);
}

void LoadCTable(CTabHandle* table, int16_t id) {
    DisposeCTable(*table);
    *table = nullptr;
    // A colour table resource: seed (4), flags (2), the number of entries
    // less one (2), then per entry its value and red, green and blue (2 each).
    PlatformResource found{};
    // The 8 bytes of the header must be there before the entry count is read from them.
    if (PlatformGetResource(FourCC("clut"), id, true, &found) == 0 && found.entry->dataSize >= 8) {
        const uint8_t* bytes = found.data;
        const uint16_t last = ReadBigEndian16(bytes + 6);
        // Rejects counts past the 256 entries, including 65535, and data too short for its count:
        // a full table needs 8 + 256 x 8 = 2056 bytes.
        if (last < 256 && found.entry->dataSize >= 8 + (uint32_t(last) + 1) * 8) {
            auto** handle = new ColorTable*(new ColorTable{});
            ColorTable& colours = **handle;
            colours.ctSeed = int32_t(ReadBigEndian32(bytes));
            colours.ctFlags = int16_t(ReadBigEndian16(bytes + 4));
            colours.ctSize = int16_t(last);
            for (uint32_t i = 0; i <= last; i++) {
                const uint8_t* entry = bytes + 8 + 8 * i;
                colours.ctTable[i] = {int16_t(ReadBigEndian16(entry)),
                                      {ReadBigEndian16(entry + 2), ReadBigEndian16(entry + 4), ReadBigEndian16(entry + 6)}};
            }
            *table = handle;
            return;
        }
    }
    *table = GetCTable(id);
}

void CopyCTable(CTabHandle source, CTabHandle destination) {
    if (!source || !*source) {
        ErrorDialog("srceClut is nil.", "CopyCTable();", 0, 1);
        return;
    }
    if (!destination || !*destination) {
        ErrorDialog("destClut is nil.", "CopyCTable();", 0, 1);
        return;
    }
    ColorTable& src = **source;
    ColorTable& dst = **destination;
    // ctSize is the number of entries less one, so the shorter table decides. The destination may
    // shrink by this, and later copies into it are then limited to the smaller size.
    int16_t last = std::min(src.ctSize, dst.ctSize);
    for (int16_t i = 0; i <= last; i++) dst.ctTable[i] = src.ctTable[i];
    dst.ctSeed = src.ctSeed;
    dst.ctFlags = src.ctFlags;
    dst.ctSize = last;
}

void NewLookupTable(void** table) {
    DisposeLookupTable(table);
    // At a depth without tables the caller is left with nil, the old table being gone already.
    if (!EntriesAtBuildDepth()) return;
    *table = JX_NewPtr(TableBytes());
    if (!*table) {
        ErrorDialog("Sorry, a memory error has occured.", "NewLookupTable()", 0, 1);
        return;
    }
    ResetLookupTable(table);
}

void ResetLookupTable(void** table) {
    if (!table || !*table) return;
    // The entry size follows the current depth, so resetting a table made at 8 bits while at 16
    // would write far past its 256 bytes.
    if (APPL.buildDepth == 16) {
        auto* entries = static_cast<uint16_t*>(*table);
        for (uint32_t i = 0; i < kEntries16; i++) entries[i] = uint16_t(i);
    } else if (APPL.buildDepth == 8) {
        auto* entries = static_cast<uint8_t*>(*table);
        for (uint32_t i = 0; i < kEntries8; i++) entries[i] = uint8_t(i);
    }
}

void DisposeLookupTable(void** table) {
    if (!table) return;
    JX_DisposePtr(*table);
    *table = nullptr;
}

// Both tables must have been made at the current depth and must not overlap.
void CopyLookupTable(const void* source, void* destination) {
    if (source && destination && EntriesAtBuildDepth()) std::memcpy(destination, source, TableBytes());
}

void LoadLookupTable16(void** table, ConstStringPtr name) {
    PlatformResource found{};
    // The name is a Pascal string: its first byte is the length and the text follows.
    std::string text(reinterpret_cast<const char*>(name + 1), name[0]);
    if (PlatformGetNamedResource(FourCC("tabl"), text, false, &found) != 0) {
        ErrorDialog("LoadLookupTable16()", text.c_str(), 0, 1);
        return;
    }
    // The old table goes only once the resource is found; if the allocation then fails, the caller
    // is left with nil.
    DisposeLookupTable(table);
    auto* entries = static_cast<uint16_t*>(JX_NewPtr(kEntries16 * 2));
    if (!entries) {
        ErrorDialog("Sorry, a memory error has occured.", "NewLookupTable()", 0, 1);
        return;
    }
    // Counts whole entries, so an odd last byte is ignored: 1001 bytes give 500 entries.
    const uint32_t stored = std::min(found.entry->dataSize / 2, kEntries16);
    for (uint32_t i = 0; i < kEntries16; i++)
        entries[i] = i < stored ? ReadBigEndian16(found.data + 2 * i) : uint16_t(i);
    *table = entries;
}

int16_t LoadLookupTable_PNG(void** table, const char* path) {
    // The picture holds 16-bit entries: at any other build depth the table
    // would have the wrong size, so the picture is refused.
    if (!table || APPL.buildDepth != 16) return -1;
    GWorldPtr world = nullptr;
    Rect bounds{0, 0, 128, 256};
    if (NewGWorld(&world, 16, &bounds, nullptr, nullptr, 0x108) != 0) return -1;
    PixMapHandle picture = GetGWorldPixMap(world);
    Rect placed = PlacePNG_Point(path, picture, 0, 0, nullptr);
    // An empty rectangle means nothing was drawn. The table has not been touched yet, so only the
    // temporary world needs releasing.
    if (placed.right <= placed.left || placed.bottom <= placed.top) {
        DisposeGWorld(world);
        return -1;
    }
    if (!*table) NewLookupTable(table);
    auto* entries = static_cast<uint16_t*>(*table);
    const PixMap* map = *picture;
    for (uint32_t i = 0; i < kEntries16; i++) {
        uint16_t pixel;
        // Input 4660 is read from row 18, column 52. Rows are stepped by the map's stride, which
        // may be wider than 512 bytes.
        std::memcpy(&pixel,
                    static_cast<const uint8_t*>(map->baseAddr) + (i / 256) * PixMapStride(map) + (i % 256) * 2, 2);
        // Bit 15 is dropped so that outputs stay within 0 to 32767. Entries 0 and 0x7FFF also come
        // from the picture, unlike in computed tables.
        entries[i] = pixel & 0x7FFF;
    }
    DisposeGWorld(world);
    return 0;
}

// Greys stay grey, since scaling a saturation of 0 leaves it 0 and the hue then has no effect.
void MakeHueTable(void* table, uint16_t hue, int32_t satScale, int32_t valueScale) {
    FillComputed(table, false, false, [&](RGBColor rgb) {
        HSVColor hsv;
        RGBToHSV(&rgb, &hsv);
        hsv = {hue, Scale(hsv.saturation, satScale), Scale(hsv.value, valueScale)};
        HSVToRGB(&hsv, &rgb);
        return rgb;
    });
}

void MakeHueTable2(void* table, uint16_t hue) {
    FillComputed(table, true, false, [&](RGBColor rgb) {
        HSVColor hsv;
        RGBToHSV(&rgb, &hsv);
        hsv.hue = hue;
        HSVToRGB(&hsv, &rgb);
        return rgb;
    });
}

void MakeHueTable3(void* table, uint16_t hue, int32_t saturation, int32_t valueScale, int8_t percent) {
    FillComputed(table, false, false, [&](RGBColor rgb) {
        HSVColor hsv;
        RGBToHSV(&rgb, &hsv);
        uint16_t value = Scale(hsv.value, valueScale);
        // Only 16-bit tables blend by percent; at 8 bits the target is taken in full. As the
        // saturation is set rather than scaled, greys take on the hue too.
        if (APPL.buildDepth == 16) {
            // The hue blends along the number line, not the shorter way round the circle: halfway
            // from 60000 to 2000 is 31000.
            hsv = {Toward(hsv.hue, hue, percent), Toward(hsv.saturation, uint16_t(saturation), percent),
                   Toward(hsv.value, value, percent)};
        } else {
            hsv = {hue, uint16_t(saturation), value};
        }
        HSVToRGB(&hsv, &rgb);
        return rgb;
    });
}

// A 16-bit scale stays below 65536, so this can only lower the saturation; 32768 halves it.
void MakeSatTable(void* table, uint16_t satScale) {
    FillComputed(table, true, false, [&](RGBColor rgb) {
        HSVColor hsv;
        RGBToHSV(&rgb, &hsv);
        hsv.saturation = Scale(hsv.saturation, satScale);
        HSVToRGB(&hsv, &rgb);
        return rgb;
    });
}

void BrightenTable(void* table, uint16_t amount) {
    FillComputed(table, true, true, [&](RGBColor rgb) {
        HSLColor hsl;
        RGB2HSL(&rgb, &hsl);
        // Added in 32 bits so that the sum stops at 65535 instead of wrapping to dark.
        hsl.lightness = uint16_t(std::min<uint32_t>(uint32_t(hsl.lightness) + amount, 65535));
        hsl.saturation = 65535;
        HSL2RGB(&hsl, &rgb);
        return rgb;
    });
}

void SetTableBrightness(void* table, float factor) {
    FillComputed(table, true, true, [&](RGBColor rgb) {
        HSVColor hsv;
        RGBToHSV(&rgb, &hsv);
        float value = hsv.value * factor;
        hsv.value = value <= 0 ? 0 : uint16_t(std::min(value, 65535.0f));
        // Brightening also washes colours out: factor 2 turns value 20000 and saturation 60000
        // into 40000 and 30000. A factor of 0 or less gives black and must skip the division.
        if (factor > 0) hsv.saturation = uint16_t(std::min(hsv.saturation / factor, 65535.0f));
        HSVToRGB(&hsv, &rgb);
        return rgb;
    });
}
