#include "piece_art.h"

#include <cstdlib>

#include "engine/pixels/depth_copies.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kDarkWood = 0x5A3A1E;

// One piece's area of the picture and of its alpha map, in piece coordinates.
class PieceCanvas {
public:
    PieceCanvas(PixMapHandle picture, PixMapHandle alpha, const Rect& piece)
        : picture(*picture), alpha(alpha ? *alpha : nullptr), left(piece.left), top(piece.top) {}

    void Pixel(int h, int v, uint32_t rgb) {
        auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(picture->baseAddr) +
                                                size_t(top + v) * PixMapStride(picture));
        row[left + h] = Convert32To16(rgb);
    }
    void Fill(int h, int v, int width, int height, uint32_t rgb) {
        for (int y = v; y < v + height; y++)
            for (int x = h; x < h + width; x++) Pixel(x, y, rgb);
    }
    void Share(int h, int v, uint8_t share) {
        if (!alpha) return;
        static_cast<uint8_t*>(alpha->baseAddr)[size_t(top + v) * PixMapStride(alpha) + size_t(left + h)] =
            share;
    }

private:
    PixMap* picture;
    PixMap* alpha;
    int left, top;
};

constexpr int kSize = 32;

// Rows of bricks `height` pixels high and `length` long, every other row
// shifted by half a brick, with one-pixel mortar and a lighter top edge.
void Bricks(PieceCanvas& c, int length, int height, uint32_t brick, uint32_t edge, uint32_t mortar) {
    c.Fill(0, 0, kSize, kSize, mortar);
    for (int v = 0; v < kSize; v++) {
        const int course = v / height;
        if (v % height == height - 1) continue;
        const int shift = course % 2 ? length / 2 : 0;
        for (int h = 0; h < kSize; h++) {
            if ((h + shift) % length == length - 1) continue;
            c.Pixel(h, v, v % height == 0 ? edge : brick);
        }
    }
}

void Torch(PieceCanvas& c, int flameTop) {
    c.Fill(0, 0, kSize, kSize, kWhite);
    c.Fill(14, 16, 4, 16, kDarkWood);
    c.Fill(12, 15, 8, 2, 0x606060);
    for (int v = flameTop; v < 15; v++) {
        const int half = 1 + (v - flameTop) * 5 / (15 - flameTop);
        for (int h = 16 - half; h < 16 + half; h++)
            c.Pixel(h, v, std::abs(h - 16) < half / 2 ? 0xE0C040 : 0xD06020);
    }
}

}  // namespace

void PaintPiece(PixMapHandle picture, PixMapHandle alpha, const Rect& piece, PieceArt art, uint32_t hue,
                int variant) {
    PieceCanvas c(picture, alpha, piece);
    for (int v = 0; v < kSize; v++)
        for (int h = 0; h < kSize; h++) c.Share(h, v, art == PieceArt::kGlass ? uint8_t(h * 32 / 31) : 32);
    switch (art) {
        case PieceArt::kStone:
            Bricks(c, 16, 8, 0x7A6E62, 0x8C8072, 0x4A4440);
            break;
        case PieceArt::kFloor:
            Bricks(c, 32, 8, 0x8A5A2E, 0xA87040, kDarkWood);
            break;
        case PieceArt::kBackWall:
            Bricks(c, 32, 16, 0x4C4A5A, 0x56546A, 0x3C3A48);
            break;
        case PieceArt::kWindow:
            c.Fill(0, 0, kSize, kSize, kWhite);
            c.Fill(0, 0, kSize, 4, kDarkWood);
            c.Fill(0, 28, kSize, 4, 0x6E6E6E);
            c.Fill(0, 0, 4, kSize, kDarkWood);
            c.Fill(28, 0, 4, kSize, kDarkWood);
            c.Fill(15, 0, 2, kSize, kDarkWood);
            c.Fill(0, 15, kSize, 2, kDarkWood);
            break;
        case PieceArt::kShadow:
            for (int v = 0; v < kSize; v++)
                for (int h = 0; h < kSize; h++)
                    c.Pixel(h, v, h < v ? (h + kSize - v < 8 ? 0x101010 : 0x303030) : kWhite);
            break;
        case PieceArt::kGlass:
            c.Fill(0, 0, kSize, kSize, 0x3A8A9A);
            c.Fill(0, 0, kSize, 2, 0x2A6A7A);
            break;
        case PieceArt::kTorchLow:
            Torch(c, 8);
            break;
        case PieceArt::kTorchHigh:
            Torch(c, 2);
            break;
        case PieceArt::kMarker: {
            c.Fill(0, 0, kSize, kSize, kWhite);
            c.Fill(0, 0, kSize, 2, hue);
            c.Fill(0, 30, kSize, 2, hue);
            c.Fill(0, 0, 2, kSize, hue);
            c.Fill(30, 0, 2, kSize, hue);
            const int side = 4 + 2 * (variant % 10);
            c.Fill(16 - side / 2, 16 - side / 2, side, side, hue);
            break;
        }
        case PieceArt::kStep:
            c.Fill(0, 0, kSize, kSize - 10, kWhite);
            c.Fill(0, kSize - 10, kSize, 10, 0xA87040);
            c.Fill(0, kSize - 10, kSize, 2, kDarkWood);
            break;
        case PieceArt::kLowBeam:
            c.Fill(0, 0, kSize, kSize, 0x3A3440);
            c.Fill(0, kSize - 3, kSize, 3, 0x24202A);
            for (int h = 4; h < kSize; h += 12) c.Fill(h, 14, 3, 3, 0x8C8072);
            break;
    }
}
