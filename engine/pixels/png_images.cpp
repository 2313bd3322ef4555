/*
 * Reads and writes PNG files through libpng and places pictures in pixel maps. Reading keeps a
 * fixed order: Begin opens the file and makes libpng's structures, ReadHeader reads up to the
 * pixel data, ReadImage decodes it, and CopyPalette hands out the palette. PNGReader and PNGWriter
 * own the file, structures and buffers, and their destructors release them on every return. A
 * libpng error jumps to the setjmp of the function at work, which then returns false. The last two
 * routines rescale alpha bytes between 0-255 and 0-32.
 */
#include "engine/pixels/png_images.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/pixels/pixel_conversions.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"

ImageParams imagePARAMS;

// Puts the defaults back. PlacePNG_Point calls this once it has taken `centre`, so a setting lasts
// for one placement.
void ImageParams::Reset() {
    reportMissing = 1;
    centre = 0;
    value1 = 0;
    value2 = 0;
}

namespace {

constexpr int kSignatureBytes = 8;

// Opens a file and checks the PNG signature. On failure *status is -43 (no
// file, or an item that is not a regular file: a FIFO could keep the reader
// waiting for ever) or -1 (not a PNG) and nil is returned.
FILE* OpenPNG(const char* path, int16_t* status) {
    OSErr opened = noErr;
    // A nil path is answered like a missing file.
    FILE* file = path ? PlatformOpenRegularStream(path, &opened) : nullptr;
    if (!file) {
        *status = -43;
        return nullptr;
    }
    png_byte signature[kSignatureBytes];
    // A file shorter than eight bytes counts as no PNG. On success the stream stands just behind
    // the signature, which ReadHeader has to tell libpng.
    if (std::fread(signature, 1, kSignatureBytes, file) != kSignatureBytes ||
        png_sig_cmp(signature, 0, kSignatureBytes) != 0) {
        std::fclose(file);
        *status = -1;
        return nullptr;
    }
    *status = 0;
    return file;
}

// libpng reports errors by long-jumping back to the reader; these handlers
// keep its messages off the terminal (a bad picture is reported by the caller).
void SilentError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Returning lets libpng carry on after a warning.
void SilentWarning(png_structp, png_const_charp) {}

// The reading state lives outside the function that calls setjmp, so nothing
// it holds is lost when libpng jumps back on an error.
struct PNGReader {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_infop endInfo = nullptr;
    png_bytep* rows = nullptr;
    uint8_t* pixels = nullptr;

    // Members may still be nil when Begin stopped halfway, hence the tests. Pixels that LoadPNG
    // has handed out are no longer here.
    ~PNGReader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, endInfo ? &endInfo : nullptr);
        if (file) std::fclose(file);
        JX_DisposePtr(rows);
        JX_DisposePtr(pixels);
    }

    // Must succeed before the other steps, which reach into `png` for their jump buffer. A failure
    // to make libpng's structures also gives status -1.
    bool Begin(const char* path, int16_t* status) {
        file = OpenPNG(path, status);
        if (!file) return false;
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, SilentError, SilentWarning);
        if (png) info = png_create_info_struct(png);
        if (png) endInfo = png_create_info_struct(png);
        if (!png || !info || !endInfo) {
            *status = -1;
            return false;
        }
        return true;
    }
};

bool ReadHeader(PNGReader& r) {
    // A jump point is valid only while the function that set it runs, so each function doing real
    // libpng work sets its own.
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_init_io(r.png, r.file);
    // OpenPNG has already consumed the signature; without this call libpng would look for it again
    // in the bytes that follow.
    png_set_sig_bytes(r.png, kSignatureBytes);
    png_read_info(r.png, r.info);
    return true;
}

void CopyPalette(PNGReader& r, uint8_t* palette, int16_t* count) {
    png_colorp entries = nullptr;
    int entryCount = 0;
    // A picture without a palette leaves both outputs alone, so the caller has to give `count` a
    // starting value.
    if (!palette || !png_get_PLTE(r.png, r.info, &entries, &entryCount)) return;
    if (entryCount > 256) entryCount = 256;
    for (int i = 0; i < entryCount; i++) {
        palette[i * 3] = entries[i].red;
        palette[i * 3 + 1] = entries[i].green;
        palette[i * 3 + 2] = entries[i].blue;
    }
    if (count) *count = int16_t(entryCount);
}

// Asks libpng for one fixed layout whatever the file holds: one byte a pixel with `gray`, else
// four. The transformations must all be set before png_read_update_info.
bool ReadImage(PNGReader& r, uint8_t gray, uint32_t* outWidth, uint32_t* outHeight) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    uint32_t width = png_get_image_width(r.png, r.info);
    uint32_t height = png_get_image_height(r.png, r.info);
    int bitDepth = png_get_bit_depth(r.png, r.info);
    int colorType = png_get_color_type(r.png, r.info);

    if (bitDepth == 16) png_set_strip_16(r.png);
    if (gray) {
        // The weights are in units of 1/100000: red 0.30 and green 0.59, which leaves 0.11 for
        // blue. The 1 makes the conversion silent for coloured pixels.
        if (colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_RGB_ALPHA)
            png_set_rgb_to_gray_fixed(r.png, 1, 30000, 59000);
        // Gray samples are scaled to the full range, so a 4-bit 15 becomes 255. Palette indices
        // are only unpacked to a byte each: 15 stays 15 and still fits the palette.
        if (bitDepth < 8 && colorType == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(r.png);
        if (bitDepth < 8 && colorType == PNG_COLOR_TYPE_PALETTE) png_set_packing(r.png);
        png_set_strip_alpha(r.png);
    } else {
        // Palette and low-depth pixels become full samples, and gray becomes RGB. The filler adds
        // a fourth byte of 0 where there is no alpha; a picture with alpha keeps its own.
        png_set_expand(r.png);
        png_set_gray_to_rgb(r.png);
        png_set_filler(r.png, 0, PNG_FILLER_AFTER);
    }
    double fileGamma = 0;
    // Corrected only when the file states its gamma. A file gamma of 0.5 with the display's 2.0
    // multiplies to 1 and changes nothing.
    if (png_get_gAMA(r.png, r.info, &fileGamma)) png_set_gamma(r.png, 2.0, fileGamma);
    png_read_update_info(r.png, r.info);

    size_t pixelBytes = gray ? 1 : 4;
    // Confirms that the transformations gave the expected row size, 400 bytes for 100 RGBA pixels.
    // A longer row would run past its place in the buffer.
    if (png_get_rowbytes(r.png, r.info) != width * pixelBytes) return false;
    // Both buffers are kept in the reader, so its destructor frees them if decoding jumps back.
    r.rows = static_cast<png_bytep*>(JX_NewPtr(sizeof(png_bytep) * height));
    r.pixels = static_cast<uint8_t*>(JX_NewPtr(size_t(width) * height * pixelBytes));
    if (!r.rows || !r.pixels) return false;
    for (uint32_t y = 0; y < height; y++) r.rows[y] = r.pixels + size_t(y) * width * pixelBytes;
    png_read_image(r.png, r.rows);
    // Reads the chunks behind the pixels; an error raised there fails the whole load.
    png_read_end(r.png, r.endInfo);
    *outWidth = width;
    *outHeight = height;
    return true;
}

}  // namespace

// Returns tightly packed rows in a block the caller must release with JX_DisposePtr. On failure it
// returns nil, with width and height 0.
uint8_t* LoadPNG(const char* path, int32_t* width, int32_t* height, uint8_t gray, uint8_t* palette,
                 int16_t* count) {
    *width = 0;
    *height = 0;
    PNGReader reader;
    int16_t status = 0;
    if (!reader.Begin(path, &status) || !ReadHeader(reader)) return nullptr;
    // Pictures beyond the engine's 16-bit coordinates cannot be placed anyway,
    // and no picture of more than kMostPNGPixels is read: a small file can
    // declare a huge picture (a 65 KB file of 8192 x 8192 would take 256 MB).
    const uint64_t pictureWidth = png_get_image_width(reader.png, reader.info);
    const uint64_t pictureHeight = png_get_image_height(reader.png, reader.info);
    // This has to come before ReadImage, which allocates by these dimensions.
    if (pictureWidth > 32767 || pictureHeight > 32767 || pictureWidth * pictureHeight > kMostPNGPixels)
        return nullptr;
    uint32_t w = 0, h = 0;
    if (!ReadImage(reader, gray, &w, &h)) return nullptr;
    CopyPalette(reader, palette, count);
    *width = int32_t(w);
    *height = int32_t(h);
    uint8_t* pixels = reader.pixels;
    // Ownership passes to the caller; left set, the destructor would free the block being
    // returned.
    reader.pixels = nullptr;
    return pixels;
}

// Reads the header only and applies no size limit, so it can report dimensions that LoadPNG
// refuses.
int16_t GetPNGDimensions(const char* path, int32_t* width, int32_t* height) {
    *width = 0;
    *height = 0;
    PNGReader reader;
    int16_t status = 0;
    if (!reader.Begin(path, &status)) return status;
    if (!ReadHeader(reader)) return -1;
    *width = int32_t(png_get_image_width(reader.png, reader.info));
    *height = int32_t(png_get_image_height(reader.png, reader.info));
    return 0;
}

// A result of 0 means that the header was read, not that there was a palette; without one the
// outputs keep their values.
int16_t GetPNGPalette(const char* path, uint8_t* palette, int16_t* count) {
    PNGReader reader;
    int16_t status = 0;
    if (!reader.Begin(path, &status)) return status;
    if (!ReadHeader(reader)) return -1;
    CopyPalette(reader, palette, count);
    return 0;
}

namespace {

struct PNGWriter {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_bytep* rows = nullptr;

    // The pixels belong to SavePNG's caller; only the array of row pointers is released here.
    ~PNGWriter() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file) std::fclose(file);
        JX_DisposePtr(rows);
    }
};

// Needs the file, both libpng structures and a `rows` array of `height` entries, which SavePNG
// checks first.
bool WriteImage(PNGWriter& w, const uint8_t* pixels, uint32_t width, uint32_t height, uint8_t gray,
                const uint8_t* palette, int16_t count) {
    if (setjmp(png_jmpbuf(w.png))) return false;
    png_init_io(w.png, w.file);
    // Level 9 is zlib's strongest and slowest compression, and 15 window bits give its full 32 KB
    // window.
    png_set_compression_level(w.png, 9);
    png_set_compression_mem_level(w.png, 8);
    png_set_compression_strategy(w.png, 0);
    png_set_compression_window_bits(w.png, 15);
    png_set_compression_method(w.png, 8);
    int colorType =
        gray ? (palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_GRAY) : PNG_COLOR_TYPE_RGB_ALPHA;
    png_set_IHDR(w.png, w.info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color entries[256];
        // Keeps the count within the 256 entries of the local array.
        int entryCount = count < 0 ? 0 : (count > 256 ? 256 : count);
        for (int i = 0; i < entryCount; i++) {
            entries[i].red = palette[i * 3];
            entries[i].green = palette[i * 3 + 1];
            entries[i].blue = palette[i * 3 + 2];
        }
        png_set_PLTE(w.png, w.info, entries, entryCount);
    }
    png_write_info(w.png, w.info);
    png_write_flush(w.png);
    size_t rowBytes = size_t(width) * (gray ? 1 : 4);
    // The const is cast away only because libpng's row pointers are not const.
    for (uint32_t y = 0; y < height; y++) w.rows[y] = const_cast<png_bytep>(pixels + y * rowBytes);
    png_write_image(w.png, w.rows);
    png_write_end(w.png, w.info);
    return true;
}

}  // namespace

uint8_t SavePNG(const char* path, const uint8_t* pixels, int32_t width, int32_t height, uint8_t gray,
                const uint8_t* palette, int16_t count) {
    if (!path || !pixels || width <= 0 || height <= 0) return 0;
    PNGWriter writer;
    // This empties a file already at the path, before libpng's structures are made.
    writer.file = std::fopen(path, "wb");
    if (!writer.file) return 0;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, SilentError, SilentWarning);
    if (writer.png) writer.info = png_create_info_struct(writer.png);
    writer.rows = static_cast<png_bytep*>(JX_NewPtr(sizeof(png_bytep) * size_t(height)));
    if (!writer.png || !writer.info || !writer.rows) return 0;
    if (!WriteImage(writer, pixels, uint32_t(width), uint32_t(height), gray, palette, count)) return 0;
    return 1;
}

namespace {

// `count` pixels of a picture's row, red, green, blue and alpha bytes (gray
// bytes for a map of 8 bits), written to a row of a map of `depth` bits.
void PlacePictureRow(const uint8_t* from, uint8_t* to, int32_t count, int16_t depth) {
    // The fourth byte is skipped at 16 and 32 bits, so transparent pixels are written like opaque
    // ones.
    switch (depth) {
        case 16:
            for (int32_t x = 0; x < count; x++, from += 4) {
                // 255, 128, 0 becomes 31, 16, 0 in five bits each, which is 0x7E00.
                const uint16_t pixel = Convert32To16(uint32_t(from[0]) << 16 | uint32_t(from[1]) << 8 | from[2]);
                std::memcpy(to + size_t(x) * 2, &pixel, 2);
            }
            break;
        case 32:
            for (int32_t x = 0; x < count; x++, from += 4) {
                const uint32_t rgb = uint32_t(from[0]) << 16 | uint32_t(from[1]) << 8 | from[2];
                std::memcpy(to + size_t(x) * 4, &rgb, 4);
            }
            break;
        case 8: std::memcpy(to, from, size_t(count)); break;
        // Other depths, such as 1 and 2 bits, are left undrawn.
        default: break;
    }
}

}  // namespace

Rect PlacePNG_Point(const char* path, PixMapHandle pixMap, int16_t h, int16_t v, Rect* outRect) {
    // Taken before Reset clears it. With a nil pixel map the settings are not reset.
    uint8_t centre = imagePARAMS.centre;
    if (!pixMap || !*pixMap) {
        ErrorDialog("The pixmap is nil.", "PlacePNG_Point()", 0, 1);
        return Rect{};
    }
    imagePARAMS.Reset();
    PixMap* map = *pixMap;
    uint8_t gray = map->pixelSize <= 8;
    uint8_t palette[256 * 3];
    int16_t paletteCount = 256;
    int32_t width = 0, height = 0;
    uint8_t* pixels = LoadPNG(path, &width, &height, gray, palette, &paletteCount);
    // An unreadable picture gives an empty rectangle and leaves outRect unwritten.
    if (!pixels) return Rect{};

    if (centre) {
        // With h 320 and a width of 101 the left edge becomes 320 - 50 = 270.
        h = int16_t(h - width / 2);
        v = int16_t(v - height / 2);
    }
    // The picture's columns that land inside the map, and its rows one by one.
    const Rect& bounds = map->bounds;
    // At h -10, a picture 100 wide in a map from 0 to 640 gives columns 10 to 99. If none land
    // inside, the loop below does not run.
    const int32_t firstColumn = std::max(0, bounds.left - h), endColumn = std::min(width, bounds.right - h);
    const size_t channels = gray ? 1 : 4, pixelBytes = size_t(map->pixelSize) / 8;
    const uint32_t stride = PixMapStride(map);
    auto* base = static_cast<uint8_t*>(map->baseAddr);
    for (int32_t y = 0; y < height && firstColumn < endColumn; y++) {
        const int32_t row = v + y;
        if (row < bounds.top || row >= bounds.bottom) continue;
        const uint8_t* from = pixels + (size_t(y) * size_t(width) + size_t(firstColumn)) * channels;
        // h + firstColumn is never left of the bounds, so the column offset cannot be negative.
        uint8_t* to = base + size_t(row - bounds.top) * stride + size_t(h + firstColumn - bounds.left) * pixelBytes;
        PlacePictureRow(from, to, endColumn - firstColumn, map->pixelSize);
    }
    JX_DisposePtr(pixels);
    // This is the picture's whole rectangle, including parts that fell outside the map.
    Rect placed{v, h, int16_t(v + height), int16_t(h + width)};
    if (outRect) *outRect = placed;
    return placed;
}

namespace {

// Applies `convert` to every byte of the rectangle (nil = bounds), clipped to
// the bounds of an 8-bit map.
template <class Convert>
void ConvertAlphaBytes(PixMapHandle pixMap, const Rect* rect, Convert convert) {
    if (!pixMap || !*pixMap || (*pixMap)->pixelSize != 8) return;
    PixMap* map = *pixMap;
    Rect area = rect ? *rect : map->bounds;
    // Clipped edge by edge; where nothing overlaps, bottom or right does not exceed top or left
    // and the loops do nothing.
    int32_t top = area.top > map->bounds.top ? area.top : map->bounds.top;
    int32_t left = area.left > map->bounds.left ? area.left : map->bounds.left;
    int32_t bottom = area.bottom < map->bounds.bottom ? area.bottom : map->bounds.bottom;
    int32_t right = area.right < map->bounds.right ? area.right : map->bounds.right;
    auto* base = static_cast<uint8_t*>(map->baseAddr);
    for (int32_t y = top; y < bottom; y++) {
        uint8_t* row = base + size_t(y - map->bounds.top) * PixMapStride(map);
        for (int32_t x = left; x < right; x++) row[x - map->bounds.left] = convert(row[x - map->bounds.left]);
    }
}

}  // namespace

void Convert8BitTo5Bit(PixMapHandle pixMap, const Rect* rect) {
    // The result runs from 0 to 32, not 31: 255 gives 32, 128 gives 16 and 127 gives 15.
    ConvertAlphaBytes(pixMap, rect, [](uint8_t v) { return uint8_t(v * 32 / 255); });
}

void Convert5BitTo8Bit(PixMapHandle pixMap, const Rect* rect) {
    // Expects 0 to 32: 32 gives 255 and 16 gives 127, so 128 sent through both conversions returns
    // as 127. A larger value overflows the byte: 33 gives 262, stored as 6.
    ConvertAlphaBytes(pixMap, rect, [](uint8_t v) { return uint8_t((v * 255) >> 5); });
}
