#include "piece_masks.h"

#include <cstdint>
#include <vector>

#include "engine/core/memory.h"
#include "engine/pixels/png_images.h"
#include "levels_package.h"
#include "platform/toolkit/drawing.h"

namespace {

constexpr int kTileSize = 32;
constexpr int kTilesAcross = 20;
constexpr int kTilesDown = 15;
constexpr int kWidth = kTileSize * kTilesAcross;
constexpr int kHeight = kTileSize * kTilesDown;

// Where in its tile a mask value lies.
enum class MaskShape : uint8_t {
    kFull,
    kTopBand,      // the top eight rows: a floor stood on from above
    kMiddleBand,   // eight columns in the middle: a rope
    kRisingRight,  // below the diagonal from the bottom left to the top right
    kRisingLeft,   // below the diagonal from the top left to the bottom right
    kStepBand,     // the bottom ten rows: a step a runner trips over
    kLandingBand,  // rows 4 to 11: the floor at the head of stairs
};

struct MaskTile {
    int index;
    uint8_t value;
    MaskShape shape;
};

// Tile 0 is empty; the pieces' "Mask Table" entries name these tiles.
constexpr MaskTile kMaskTiles[] = {
    {1, 255, MaskShape::kFull},       // wall
    {2, 140, MaskShape::kTopBand},    // platform
    {3, 142, MaskShape::kTopBand},    // wood
    {4, 41, MaskShape::kMiddleBand},  // rope
    {5, 5, MaskShape::kFull},         // door
    {6, 7, MaskShape::kFull},         // exits
    {7, 8, MaskShape::kFull},         //
    {8, 9, MaskShape::kFull},         //
    {9, 1, MaskShape::kRisingRight},  // stairs
    {10, 2, MaskShape::kRisingLeft},  //
    {11, 11, MaskShape::kFull},       // tree
    {12, 6, MaskShape::kFull},        // water
    {13, 140, MaskShape::kStepBand},  // step
    {14, 4, MaskShape::kFull},        // low ceiling
    {15, 40, MaskShape::kFull},       // lava
    {16, 140, MaskShape::kLandingBand},  // stair landing
    {17, 139, MaskShape::kMiddleBand},   // rope stopper
    {18, 41, MaskShape::kMiddleBand},    // a rope through a platform: the rope,
    {18, 140, MaskShape::kTopBand},      // and the platform painted over its top
    {19, 3, MaskShape::kFull},           // a hazard strip: breaks a chopper's propeller
};

bool InShape(MaskShape shape, int h, int v) {
    switch (shape) {
        case MaskShape::kFull:
            return true;
        case MaskShape::kTopBand:
            return v < 8;
        case MaskShape::kMiddleBand:
            return h >= 12 && h < 20;
        case MaskShape::kRisingRight:
            return v >= kTileSize - 1 - h;
        case MaskShape::kRisingLeft:
            return v >= h;
        case MaskShape::kStepBand:
            return v >= kTileSize - 10;
        case MaskShape::kLandingBand:
            return v >= 4 && v < 12;
    }
    return false;
}

std::vector<uint8_t> PaintMasks() {
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight, 0);
    for (const MaskTile& tile : kMaskTiles) {
        const int left = (tile.index % kTilesAcross) * kTileSize;
        const int top = (tile.index / kTilesAcross) * kTileSize;
        for (int v = 0; v < kTileSize; v++)
            for (int h = 0; h < kTileSize; h++)
                if (InShape(tile.shape, h, v))
                    pixels[size_t(top + v) * kWidth + size_t(left + h)] = tile.value;
    }
    return pixels;
}

std::string MasksPath(const std::string& dataFolder) {
    return LevelsPackage(dataFolder).ref.path + "/Piece Masks (indexed).png";
}

}  // namespace

// An indexed picture: the values are palette indexes, shown in the
// standard colours.
void WritePieceMasks(const std::string& dataFolder, std::string* problems) {
    const ColorTable& colours = StandardColorTable();
    uint8_t palette[256 * 3];
    for (int i = 0; i < 256; i++) {
        palette[i * 3] = uint8_t(colours.ctTable[i].rgb.red >> 8);
        palette[i * 3 + 1] = uint8_t(colours.ctTable[i].rgb.green >> 8);
        palette[i * 3 + 2] = uint8_t(colours.ctTable[i].rgb.blue >> 8);
    }
    const std::vector<uint8_t> pixels = PaintMasks();
    if (!SavePNG(MasksPath(dataFolder).c_str(), pixels.data(), kWidth, kHeight, 1, palette, 256))
        *problems += "\"Piece Masks (indexed).png\" was not written\n";
}

void CheckPieceMasks(const std::string& dataFolder, std::string* problems) {
    int32_t width = 0, height = 0;
    uint8_t* read = LoadPNG(MasksPath(dataFolder).c_str(), &width, &height, 1, nullptr, nullptr);
    if (!read || width != kWidth || height != kHeight) {
        *problems += "\"Piece Masks (indexed).png\" does not read as 640 x 480 mask tiles\n";
    } else if (PaintMasks() != std::vector<uint8_t>(read, read + size_t(kWidth) * kHeight)) {
        *problems += "\"Piece Masks (indexed).png\" reads back with other values\n";
    }
    JX_DisposePtr(read);
}
