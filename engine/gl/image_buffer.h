// The 32-bit software image: pixels in memory in the byte order GL takes as
// RGBA (red, green, blue, alpha; the little-endian word 0xAABBGGRR), rows
// packed, so a rectangle of it uploads to a texture as it is. PNG pictures
// are loaded into it (scaled down when asked, their colours premultiplied by
// alpha or their transparent edges filled from their neighbours), text is
// drawn into it and rectangles are painted.
#pragma once

#include <cstdint>

#include "engine/gl/rgba_color_f.h"
#include "platform/types.h"

// A pixel from its four channel levels.
constexpr uint32_t PackRGBA(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    return red | green << 8 | blue << 16 | alpha << 24;
}

class ImageBuffer {
public:
    int32_t size = 0;      // bytes of pixel memory
    int32_t rowBytes = 0;  // width x 4
    int16_t width = 0;     // allocated size in pixels
    int16_t height = 0;
    uint32_t* pixels = nullptr;
    int16_t contentWidth = 0;  // size of the picture last loaded, within the allocation
    int16_t contentHeight = 0;
    RGBAColorF color;  // drawing colour of PaintRect, FrameRect and text
    uint8_t premultiplied =
        1;  // loads premultiply colours by alpha; 0: transparent pixels take their neighbours' colour

    ImageBuffer() = default;
    // Allocates when both sizes are positive.
    ImageBuffer(int16_t width, int16_t height);
    ~ImageBuffer() { Dispose(); }
    ImageBuffer(const ImageBuffer&) = delete;
    ImageBuffer& operator=(const ImageBuffer&) = delete;

    // Frees any pixels and allocates width x height zeroed ones: 0, -108
    // when memory runs out, -50 for a size that is not positive or whose
    // byte count does not fit 32 bits (no pixels then).
    OSErr Init(int16_t width, int16_t height);
    // Frees the pixels: 0, or -1 when there were none.
    int16_t Dispose();

    // Every pixel transparent black, opaque black or opaque white; -1
    // without pixels, else 0.
    int16_t Clear();
    int16_t Black();
    int16_t White();

    // Fills the rectangle with the colour, or draws a one-pixel frame just
    // inside it; the parts outside the buffer are left out. -1 without pixels.
    int16_t PaintRect(const Rect& rect);
    int16_t FrameRect(const Rect& rect);

    // Loads a PNG at a scale of 0 to 1, keeping its alpha or making it
    // opaque. An empty buffer is first allocated at the next powers of two
    // of the picture's size. 0, or -1 when the picture cannot be read (the
    // allocation's error when the empty buffer cannot be allocated).
    int16_t LoadImage(const char* path, float scale, uint8_t keepAlpha);

    int16_t Width() const { return width; }
    int16_t Height() const { return height; }
    int16_t RowBytes() const { return int16_t(rowBytes); }

private:
    int16_t Fill(uint32_t pixel);
    void StorePicture(const uint32_t* picture, int32_t pictureWidth, int32_t pictureHeight, float scale,
                      uint8_t keepAlpha);
};

// The shared buffer for interface pictures and texts; no pixels until the
// game sizes it.
extern ImageBuffer imageBUFF;

// Box-filtered copy of srcW x srcH pixels into dstW x dstH: source pixel
// (x, y) belongs to destination pixel (x * dstW / srcW, y * dstH / srcH),
// and each destination pixel is the average of its block after each source
// pixel was premultiplied (or, when not premultiplied, neighbour-filled if
// transparent). Without keepAlpha the blocks average the unchanged colours
// and come out opaque. Strides are in pixels. Destination pixels that no
// source pixel belongs to (when enlarging) are left as they were.
void ScaleImage(const uint32_t* src, int32_t srcStride, int32_t srcWidth, int32_t srcHeight, uint32_t* dst,
                int32_t dstStride, int32_t dstWidth, int32_t dstHeight, uint8_t keepAlpha,
                uint8_t premultiplied);
