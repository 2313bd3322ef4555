/*
 * Keeps a picture in memory as 32-bit pixels, ready to be filled, drawn on with plain rectangles
 * or loaded from a PNG. Init sets the buffer's size, while contentWidth and contentHeight tell how
 * much of it a loaded picture occupies. LoadImage decodes the file, makes a buffer if there is
 * none, and hands over to StorePicture, which copies the pixels or shrinks them through
 * ScaleImage. Both routes treat transparent pixels with LoadedPixel when alpha is kept. The pixels
 * pointer decides whether there is a buffer to work on.
 */
#include "engine/gl/image_buffer.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/core/memory.h"
#include "engine/pixels/png_images.h"
#include "engine/pixels/powers_of_two.h"
#include "platform/result_codes.h"

// The pixel word's bytes are red, green, blue, alpha in memory only on a
// little-endian machine; the channel accessors below rely on it.
static_assert(std::endian::native == std::endian::little);

ImageBuffer imageBUFF;

namespace {

constexpr uint32_t Red(uint32_t pixel) { return pixel & 0xFF; }
constexpr uint32_t Green(uint32_t pixel) { return (pixel >> 8) & 0xFF; }
constexpr uint32_t Blue(uint32_t pixel) { return (pixel >> 16) & 0xFF; }
constexpr uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

// The largest power of two an allocation size (a 16-bit count) can hold.
constexpr int32_t kLargestPowerOfTwoSize = 16384;

// A loaded pixel as it enters the buffer, its alpha unchanged. Premultiplied
// buffers scale the colour by alpha. Otherwise a transparent pixel takes the
// alpha-weighted average colour of the non-transparent pixels of the 3 x 3
// block around it (black when there are none), so that filtering at the
// edges of a shape does not bleed in the colour of its transparent
// surroundings.
uint32_t LoadedPixel(const uint32_t* picture, int32_t stride, int32_t width, int32_t height, int32_t x,
                     int32_t y, bool premultiplied) {
    uint32_t pixel = picture[y * stride + x];
    uint32_t alpha = Alpha(pixel);
    if (premultiplied)
        return PackRGBA(Red(pixel) * alpha / 255, Green(pixel) * alpha / 255, Blue(pixel) * alpha / 255,
                        alpha);
    if (alpha != 0) return pixel;
    uint32_t red = 0, green = 0, blue = 0, weight = 0;
    // The block is cut off at the given width and height, not at the stride, so columns cropped
    // away do not lend their colour.
    for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ny++) {
        for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); nx++) {
            uint32_t neighbour = picture[ny * stride + nx];
            uint32_t a = Alpha(neighbour);
            // Nine pixels add at most 9 * 255 * 255 = 585225, well within 32 bits.
            red += a * Red(neighbour);
            green += a * Green(neighbour);
            blue += a * Blue(neighbour);
            weight += a;
        }
    }
    if (weight == 0) return 0;
    // With two visible neighbours, red 255 at alpha 255 and red 0 at alpha 85, the result is 65025
    // / 340 = 191. The alpha stays 0, so the pixel itself remains invisible.
    return PackRGBA(red / weight, green / weight, blue / weight, 0);
}

// Levels outside 0 to 1 are limited, and fractions are cut off: 0.5 gives 127.
uint32_t ChannelLevel(float level) { return uint32_t(std::clamp(level * 255.0f, 0.0f, 255.0f)); }

// One block of the box filter being summed.
struct BlockSum {
    uint64_t red, green, blue, alpha, count;
};

}  // namespace

ImageBuffer::ImageBuffer(int16_t width, int16_t height) {
    if (width > 0 && height > 0) Init(width, height);
}

OSErr ImageBuffer::Init(int16_t newWidth, int16_t newHeight) {
    if (pixels) Dispose();
    // Zeroed before the checks, so a failed Init leaves no pixels and a size of 0 instead of the
    // old measurements.
    size = rowBytes = 0;
    width = height = 0;
    // Computed in 64 bits: 32767 x 32767 x 4 is 4294705156, which would overflow 32.
    int64_t bytes = int64_t(newWidth) * newHeight * 4;
    if (newWidth <= 0 || newHeight <= 0 || bytes > INT32_MAX) return paramErr;
    pixels = static_cast<uint32_t*>(JX_NewPtr(size_t(bytes)));
    if (!pixels) return memFullErr;
    size = int32_t(bytes);
    rowBytes = int32_t(newWidth) * 4;
    width = newWidth;
    height = newHeight;
    return noErr;
}

// Frees the pixels but leaves the measurements alone, so test the pointer and not the size. -1
// means there was nothing to free.
int16_t ImageBuffer::Dispose() {
    if (!pixels) return -1;
    JX_DisposePtr(pixels);
    pixels = nullptr;
    return 0;
}

int16_t ImageBuffer::Fill(uint32_t pixel) {
    if (!pixels) return -1;
    // One run covers the whole buffer because rows follow each other without padding.
    std::fill_n(pixels, int32_t(width) * height, pixel);
    return 0;
}

int16_t ImageBuffer::Clear() { return Fill(0); }
int16_t ImageBuffer::Black() { return Fill(PackRGBA(0, 0, 0, 255)); }
int16_t ImageBuffer::White() { return Fill(PackRGBA(255, 255, 255, 255)); }

// Overwrites the pixels, alpha included, without blending. The rectangle is cut to the buffer
// first; an empty or inverted one paints nothing.
int16_t ImageBuffer::PaintRect(const Rect& rect) {
    if (!pixels) return -1;
    uint32_t pixel = PackRGBA(ChannelLevel(color.red), ChannelLevel(color.green), ChannelLevel(color.blue),
                              ChannelLevel(color.alpha));
    int32_t left = std::max<int32_t>(rect.left, 0), right = std::min<int32_t>(rect.right, width);
    int32_t top = std::max<int32_t>(rect.top, 0), bottom = std::min<int32_t>(rect.bottom, height);
    for (int32_t y = top; y < bottom; y++)
        for (int32_t x = left; x < right; x++) pixels[y * width + x] = pixel;
    return 0;
}

int16_t ImageBuffer::FrameRect(const Rect& rect) {
    if (!pixels) return -1;
    uint32_t pixel = PackRGBA(ChannelLevel(color.red), ChannelLevel(color.green), ChannelLevel(color.blue),
                              ChannelLevel(color.alpha));
    auto plot = [&](int32_t x, int32_t y) {
        // Each pixel is tested instead of cutting the rectangle to the buffer, which would draw a
        // false edge along the border when the frame reaches outside.
        if (x >= 0 && x < width && y >= 0 && y < height) pixels[y * width + x] = pixel;
    };
    for (int32_t x = rect.left; x < rect.right; x++) {
        plot(x, rect.top);
        plot(x, rect.bottom - 1);
    }
    // The rows at top and bottom - 1 already include the corners, so the sides run between them.
    for (int32_t y = rect.top + 1; y < rect.bottom - 1; y++) {
        plot(rect.left, y);
        plot(rect.right - 1, y);
    }
    return 0;
}

int16_t ImageBuffer::LoadImage(const char* path, float scale, uint8_t keepAlpha) {
    int32_t pictureWidth = 0, pictureHeight = 0;
    auto* picture =
        reinterpret_cast<uint32_t*>(LoadPNG(path, &pictureWidth, &pictureHeight, 0, nullptr, nullptr));
    if (!picture) return -1;
    // An existing buffer keeps its size, and a larger picture is cropped to it.
    if (!pixels) {
        OSErr err = Init(int16_t(std::min(NextPowTwo(pictureWidth), kLargestPowerOfTwoSize)),
                         int16_t(std::min(NextPowTwo(pictureHeight), kLargestPowerOfTwoSize)));
        if (err != noErr) {
            JX_DisposePtr(picture);
            return err;
        }
    }
    StorePicture(picture, pictureWidth, pictureHeight, scale, keepAlpha);
    JX_DisposePtr(picture);
    return 0;
}

void ImageBuffer::StorePicture(const uint32_t* picture, int32_t pictureWidth, int32_t pictureHeight,
                               float scale, uint8_t keepAlpha) {
    // The picture may fill just part of the buffer; the rest must be transparent and not show the
    // previous picture.
    Clear();
    contentWidth = int16_t(std::min<int32_t>(pictureWidth, width));
    contentHeight = int16_t(std::min<int32_t>(pictureHeight, height));
    scale = scale > 0 ? std::min(scale, 1.0f) : 0.0f;  // a NaN counts as 0
    if (scale < 1) {
        // Cropping comes before scaling: a picture 600 wide in a buffer of 512 at scale 0.5 keeps
        // its left 512 columns and ends up 256 wide. A scale of 0 leaves the buffer clear with a
        // content size of 0.
        int32_t scaledWidth = int32_t(float(contentWidth) * scale);
        int32_t scaledHeight = int32_t(float(contentHeight) * scale);
        ScaleImage(picture, pictureWidth, contentWidth, contentHeight, pixels, rowBytes / 4, scaledWidth,
                   scaledHeight, keepAlpha, premultiplied);
        contentWidth = int16_t(scaledWidth);
        contentHeight = int16_t(scaledHeight);
        return;
    }
    for (int32_t y = 0; y < contentHeight; y++) {
        for (int32_t x = 0; x < contentWidth; x++) {
            uint32_t source = picture[y * pictureWidth + x];
            pixels[y * width + x] = keepAlpha ? LoadedPixel(picture, pictureWidth, contentWidth,
                                                            contentHeight, x, y, premultiplied)
                                              : source | 0xFF000000;
        }
    }
}

// Box filter: each source pixel is added to one destination pixel, which gets the average of its
// block. Shrinking 5 columns to 2 maps them to 0, 0, 0, 1, 1, so blocks may differ in size.
// Strides count pixels, not bytes. One row of sums is enough because the source is read from top
// to bottom.
void ScaleImage(const uint32_t* src, int32_t srcStride, int32_t srcWidth, int32_t srcHeight, uint32_t* dst,
                int32_t dstStride, int32_t dstWidth, int32_t dstHeight, uint8_t keepAlpha,
                uint8_t premultiplied) {
    if (dstWidth < 1 || dstHeight < 1 || srcWidth < 1 || srcHeight < 1) return;
    std::vector<BlockSum> row(static_cast<size_t>(dstWidth));
    auto storeRow = [&](int32_t dy) {
        if (dy >= dstHeight) return;
        for (int32_t dx = 0; dx < dstWidth; dx++) {
            const BlockSum& s = row[size_t(dx)];
            // Happens when enlarging: 2 columns spread over 4 reach only 0 and 2, and the others
            // keep what dst held. It also avoids dividing by zero.
            if (s.count == 0) continue;
            uint32_t alpha = keepAlpha ? uint32_t(s.alpha / s.count) : 255;
            dst[dy * dstStride + dx] = PackRGBA(uint32_t(s.red / s.count), uint32_t(s.green / s.count),
                                                uint32_t(s.blue / s.count), alpha);
        }
        // The same sums serve the next destination row, so they must start from zero.
        std::fill(row.begin(), row.end(), BlockSum{});
    };
    int32_t currentRow = 0;
    for (int32_t y = 0; y < srcHeight; y++) {
        int32_t dy = int32_t(int64_t(y) * dstHeight / srcHeight);
        // dy does not decrease as y grows, so a change means the previous row has received all its
        // pixels.
        if (dy != currentRow) {
            storeRow(currentRow);
            currentRow = dy;
        }
        for (int32_t x = 0; x < srcWidth; x++) {
            uint32_t pixel = keepAlpha ? LoadedPixel(src, srcStride, srcWidth, srcHeight, x, y, premultiplied)
                                       : src[y * srcStride + x];
            BlockSum& s = row[size_t(int64_t(x) * dstWidth / srcWidth)];
            s.red += Red(pixel);
            s.green += Green(pixel);
            s.blue += Blue(pixel);
            s.alpha += Alpha(pixel);
            s.count++;
        }
    }
    // No later source row triggers the last store; without this call the bottom row would be
    // missing.
    storeRow(currentRow);
}
