// Exporting a rectangle of a pixel map as a PNG file.
#include <cstring>
#include <string>

#include "engine/files/file_class.h"
#include "engine/files/file_finding.h"
#include "engine/core/memory.h"
#include "engine/files/paths.h"
#include "engine/pixels/pixel_conversions.h"
#include "engine/pixels/png_images.h"

namespace {

// The file's path: the folder (the desktop when it is nil or names nothing),
// the name, and ".png" unless the name already holds it.
std::string ExportPath(const char* name, const FSRef* folder) {
    if (!folder || !FSRefIsValid(*folder)) {
        // The desktop is looked up only while desktopFOLD holds no valid reference, so later
        // exports reuse it.
        if (!FSRefIsValid(desktopFOLD.ref)) FindDesktopFolder(&desktopFOLD);
        folder = &desktopFOLD.ref;
    }
    std::string fileName = FileSystemName(name);
    // The search covers the whole name and minds case: "a.png.old" stays as it is, while "a.PNG"
    // becomes "a.PNG.png".
    if (fileName.find(".png") == std::string::npos) fileName += ".png";
    return PathOfFSRef(folder) + PathStr() + fileName;
}

// The colour table's entries as a PNG palette (each channel's high byte).
int16_t PaletteOf(const PixMap* map, uint8_t* palette) {
    // Without a table the count is 0, and the gray export is then written without a palette.
    if (!map->pmTable || !*map->pmTable) return 0;
    const ColorTable& table = **map->pmTable;
    // ctSize is the last index, not the number of entries: 255 means 256 entries and -1 none. The
    // cap at 256 keeps to the caller's 768-byte buffer.
    int16_t count = table.ctSize < 0 ? 0 : table.ctSize > 255 ? 256 : int16_t(table.ctSize + 1);
    for (int i = 0; i < count; i++) {
        palette[i * 3] = uint8_t(table.ctTable[i].rgb.red >> 8);
        palette[i * 3 + 1] = uint8_t(table.ctTable[i].rgb.green >> 8);
        palette[i * 3 + 2] = uint8_t(table.ctTable[i].rgb.blue >> 8);
    }
    return count;
}

// One pixel as opaque red, green, blue, alpha.
void StoreRGBA(uint8_t* out, uint32_t rgb) {
    // The top byte of `rgb` is ignored, so 0x00FF8000 is stored as 255, 128, 0, 255 and a 32-bit
    // map's alpha is not exported.
    out[0] = uint8_t(rgb >> 16);
    out[1] = uint8_t(rgb >> 8);
    out[2] = uint8_t(rgb);
    out[3] = 255;
}

// Packs the rectangle's pixels (one byte each in gray mode, else RGBA) into `out`.
void GatherPixels(const PixMap* map, const Rect& area, bool gray, uint8_t* out) {
    const auto* base = static_cast<const uint8_t*>(map->baseAddr);
    for (int32_t v = area.top; v < area.bottom; v++) {
        // Coordinates are relative to the bounds' origin, which need not be (0, 0), so it is taken
        // off for both row and column.
        const uint8_t* row = base + size_t(v - map->bounds.top) * PixMapStride(map);
        for (int32_t h = area.left; h < area.right; h++) {
            const size_t column = size_t(h - map->bounds.left);
            if (map->pixelSize == 16) {
                uint16_t pixel;
                // Copying the bytes avoids any demand on the alignment of the row address.
                std::memcpy(&pixel, row + column * 2, 2);
                StoreRGBA(out, Convert16To32(pixel));
            } else if (map->pixelSize == 32) {
                uint32_t pixel;
                std::memcpy(&pixel, row + column * 4, 4);
                StoreRGBA(out, pixel);
            } else if (gray) {
                *out = row[column];
            } else {
                // Repeats the byte in all three channels: 0x40 becomes 0x404040. The colour table
                // is not consulted.
                StoreRGBA(out, uint32_t(row[column]) * 0x010101u);
            }
            out += gray ? 1 : 4;
        }
    }
}

// Empty and inverted rectangles fail too. An area reaching outside the map is refused, not
// clipped.
bool Inside(const Rect& area, const Rect& bounds) {
    return area.left >= bounds.left && area.top >= bounds.top && area.right <= bounds.right &&
           area.bottom <= bounds.bottom && area.left < area.right && area.top < area.bottom;
}

}  // namespace

uint8_t ExportPixMapPNG(const char* name, PixMapHandle pixMap, const Rect* rect, const FSRef* folder,
                        uint8_t gray, uint8_t noPalette) {
    if (!name || !pixMap || !*pixMap) return 0;
    const PixMap* map = *pixMap;
    if (map->pixelSize != 8 && map->pixelSize != 16 && map->pixelSize != 32) return 0;
    const Rect area = rect ? *rect : map->bounds;
    if (!Inside(area, map->bounds)) return 0;
    // Gray applies to 8-bit maps only; a request for it at 16 or 32 bits still writes RGBA.
    const bool grayMode = gray && map->pixelSize <= 8;

    const int32_t width = area.right - area.left, height = area.bottom - area.top;
    // Has to match what GatherPixels packs, with no padding between rows: 100 by 50 takes 20000
    // bytes as RGBA and 5000 as gray.
    auto* pixels = static_cast<uint8_t*>(JX_NewPtr(size_t(width) * size_t(height) * (grayMode ? 1 : 4)));
    if (!pixels) return 0;
    GatherPixels(map, area, grayMode, pixels);
    uint8_t palette[256 * 3];
    const int16_t paletteCount = grayMode && !noPalette ? PaletteOf(map, palette) : 0;
    // A palette makes SavePNG treat the gray bytes as palette indices.
    const uint8_t written = SavePNG(ExportPath(name, folder).c_str(), pixels, width, height, grayMode,
                                    paletteCount > 0 ? palette : nullptr, paletteCount);
    JX_DisposePtr(pixels);
    return written;
}
