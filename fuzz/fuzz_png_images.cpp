// Pictures come from the data packages and from the sets a player adds: the
// PNG reader must refuse a foreign or corrupt file with nil and a 0 x 0 size,
// a picture it reads must fill exactly the buffer it returns, and placing it
// into pixel maps of every depth, wholly or partly outside them, must write
// only inside their bounds.
#include <cstdlib>

#include "engine/core/memory.h"
#include "engine/pixels/png_images.h"
#include "fuzz/memory_file.h"
#include "fuzz/png_checksums.h"
#include "fuzz/read_every_byte.h"
#include "platform/toolkit/drawing.h"

namespace {
MemoryFile picture("picture.png");

// Whether the picture was read.
bool CheckLoad(uint8_t gray) {
    int32_t width = -1, height = -1;
    uint8_t palette[256 * 3];
    int16_t count = -1;
    uint8_t* pixels = LoadPNG(picture.Path(), &width, &height, gray, palette, &count);
    if (!pixels) {
        if (width != 0 || height != 0) std::abort();
        return false;
    }
    if (width <= 0 || height <= 0 || count < -1 || count > 256) std::abort();
    ReadEveryByte(pixels, size_t(width) * size_t(height) * (gray ? 1 : 4));
    JX_DisposePtr(pixels);
    return true;
}

void CheckPlacement(int16_t depth) {
    GWorldPtr world = nullptr;
    const Rect bounds{-4, -6, 20, 30};
    if (NewGWorld(&world, depth, &bounds, nullptr, nullptr, 0) != 0) std::abort();
    PixMapHandle map = GetGWorldPixMap(world);
    PlacePNG_Point(picture.Path(), map, -9, 3, nullptr);
    imagePARAMS.centre = 1;
    PlacePNG_Point(picture.Path(), map, 28, 18, nullptr);
    DisposeGWorld(world);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    picture.Fill(data, size);
    int32_t width = 0, height = 0;
    if (GetPNGDimensions(picture.Path(), &width, &height) != 0) return 0;
    uint8_t palette[256 * 3];
    int16_t count = 0;
    GetPNGPalette(picture.Path(), palette, &count);
    if (count < 0 || count > 256) std::abort();
    const bool readInColour = CheckLoad(0);
    const bool readInGray = CheckLoad(1);
    if (readInColour || readInGray)
        for (int16_t depth : {8, 16, 32}) CheckPlacement(depth);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    FixPNGChecksums(data, size);
    return size;
}
