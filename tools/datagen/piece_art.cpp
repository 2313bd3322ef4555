/*
 * Paints one 32 x 32 piece at a time into a 16-bit picture and, where an alpha map is given,
 * writes the piece's opacity there as one byte per pixel. PaintPiece is the way in: it wraps both
 * maps and the piece's corner in a PieceCanvas, sets the shares of the whole piece, then picks the
 * painter for the art. The painters work in piece coordinates and in layers, a later fill covering
 * an earlier one, so the order of their calls is part of the picture.
 */
#include "piece_art.h"

#include <cstdlib>

#include "colour_math_tables.h"
#include "engine/pixels/depth_copies.h"

namespace {

// The ground of shapes that do not fill their piece. Its alpha share stays 32 like the shape's
// own, so the colour alone tells it apart.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kDarkWood = 0x5A3A1E;

// One piece's area of the picture and of its alpha map, in piece coordinates.
class PieceCanvas {
public:
    // Only the piece's corner is kept; its size is taken to be kSize. The picture must exist,
    // while a null alpha turns Share into a no-op.
    PieceCanvas(PixMapHandle picture, PixMapHandle alpha, const Rect& piece)
        : picture(*picture), alpha(alpha ? *alpha : nullptr), left(piece.left), top(piece.top) {}

    void Pixel(int h, int v, uint32_t rgb) {
        // The stride is added while the pointer still counts bytes; after the cast, left + h
        // counts 16-bit pixels.
        auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(picture->baseAddr) +
                                                size_t(top + v) * PixMapStride(picture));
        row[left + h] = Convert32To16(rgb);
    }
    // Nothing is clipped: a fill past column or row 31 runs into the neighbouring piece. A width
    // or height of zero paints nothing.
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

// The painters' literal columns and rows (28, 30, 31) rely on this size too, so it cannot change
// alone.
constexpr int kSize = 32;

// Rows of bricks `height` pixels high and `length` long, every other row
// shifted by half a brick, with one-pixel mortar and a lighter top edge.
void Bricks(PieceCanvas& c, int length, int height, uint32_t brick, uint32_t edge, uint32_t mortar) {
    // Mortar goes down first; the loops below leave it showing by skipping pixels. With length 16
    // and height 8, rows 7, 15, 23 and 31 are bed joints, and the upright joints fall at columns
    // 15 and 31, or 7 and 23 in shifted courses.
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
        // Half the flame's width, growing downwards from 1 to 5: with flameTop 8, row 8 gives 1
        // and row 14 gives 1 + 6 * 5 / 7 = 5. The divisor cannot be zero, as the loop runs only
        // while flameTop is below 15.
        const int half = 1 + (v - flameTop) * 5 / (15 - flameTop);
        for (int h = 16 - half; h < 16 + half; h++)
            c.Pixel(h, v, std::abs(h - 16) < half / 2 ? 0xE0C040 : 0xD06020);
    }
}

// The alpha share (0 to 32) of a pixel of the piece: the glasses and water
// let the scenery through, every other piece is opaque.
uint8_t ShareOf(PieceArt art, int h, int v) {
    switch (art) {
        case PieceArt::kGlass:
            return uint8_t(h * 32 / 31);
        case PieceArt::kPaleGlass:
            return 12;
        case PieceArt::kKeyedGlass:
            // Rises from 0 to 24 over columns 0 to 27, then jumps to opaque for the four columns
            // PaintPiece paints white.
            return h >= 28 ? 32 : uint8_t(h * 24 / 27);
        case PieceArt::kWater:
            // The denser top four rows match the lighter surface strip of the water.
            return v < 4 ? 28 : 20;
        default:
            return 32;
    }
}

// Stone steps eight pixels high rising to the right, see-through above.
void Steps(PieceCanvas& c) {
    c.Fill(0, 0, kSize, kSize, kWhite);
    for (int step = 0; step < 4; step++) {
        const int top = kSize - 8 * (step + 1);
        // Each block reaches the piece's right and bottom edges, so the next, taller one covers
        // part of it: step 0 is 32 wide and 8 high, step 3 is 8 wide and 32 high.
        c.Fill(8 * step, top, kSize - 8 * step, kSize - top, 0x7A6E62);
        c.Fill(8 * step, top, 8, 1, 0x8C8072);
    }
}

// Three roots winding down the piece.
void Roots(PieceCanvas& c) {
    c.Fill(0, 0, kSize, kSize, kWhite);
    for (int root = 0; root < 3; root++)
        for (int v = 0; v < kSize; v++) {
            // The sideways offset stays within 0 to 3 and repeats every 16 rows, so a root meets
            // itself in a piece below. The rightmost root ends at column 4 + 22 + 3 + 1 = 30.
            const int h = 4 + root * 11 + ((v / 4 + root) % 4 < 2 ? v % 4 : 3 - v % 4);
            c.Fill(h, v, 2, 1, root == 1 ? 0x6A4A2A : kDarkWood);
        }
}

// The part of the recess, its stone frame on the recess's outer edges.
void Alcove(PieceCanvas& c, int part) {
    // Parts count row by row, kAlcoveParts to a row. Part 0 gets both the top and the left frame;
    // no part gets a bottom one.
    const int column = part % kAlcoveParts, row = part / kAlcoveParts;
    c.Fill(0, 0, kSize, kSize, kAlcoveInside);
    if (row == 0) c.Fill(0, 0, kSize, kAlcoveFrame, kAlcoveStone);
    if (column == 0) c.Fill(0, 0, kAlcoveFrame, kSize, kAlcoveStone);
    if (column == kAlcoveParts - 1) c.Fill(kSize - kAlcoveFrame, 0, kAlcoveFrame, kSize, kAlcoveStone);
}

// A short red candle with its wick, in a brass holder standing on the
// piece's floor at its right.
void Candle(PieceCanvas& c) {
    c.Fill(0, 0, kSize, kSize, kWhite);
    c.Fill(22, 29, 10, 3, 0xB08A30);
    c.Fill(24, 28, 6, 1, 0xB08A30);
    c.Fill(25, 19, 5, 9, 0xB02020);
    c.Fill(25, 19, 1, 9, 0xD04040);
    c.Fill(27, 16, 1, 3, 0x201810);
}

}  // namespace

// Only kMarker, kTinted and kBar use the hue, and only kMarker, kTinted, kRope and kAlcove the
// variant.
void PaintPiece(PixMapHandle picture, PixMapHandle alpha, const Rect& piece, PieceArt art, uint32_t hue,
                int variant) {
    PieceCanvas c(picture, alpha, piece);
    for (int v = 0; v < kSize; v++)
        for (int h = 0; h < kSize; h++) c.Share(h, v, ShareOf(art, h, v));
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
            // The posts come after the sill and run over it, so it shows only between them.
            c.Fill(0, 0, 4, kSize, kDarkWood);
            c.Fill(28, 0, 4, kSize, kDarkWood);
            c.Fill(15, 0, 2, kSize, kDarkWood);
            c.Fill(0, 15, kSize, 2, kDarkWood);
            break;
        case PieceArt::kShadow:
            for (int v = 0; v < kSize; v++)
                for (int h = 0; h < kSize; h++)
                    c.Pixel(h, v, h < v ? SampleShadowRGB(h + kSize - v < 8 ? 24 : 16) : kWhite);
            break;
        case PieceArt::kShadowBlock:
            for (int v = 0; v < kSize; v++) c.Fill(0, v, kSize, 1, SampleShadowRGB(8 + v / 4));
            break;
        case PieceArt::kGlass:
        case PieceArt::kPaleGlass:
            c.Fill(0, 0, kSize, kSize, art == PieceArt::kGlass ? 0x3A8A9A : 0x9ABACA);
            c.Fill(0, 0, kSize, 2, 0x2A6A7A);
            break;
        case PieceArt::kKeyedGlass:
            c.Fill(0, 0, kSize, kSize, 0x3A8A9A);
            c.Fill(28, 0, 4, kSize, kWhite);
            break;
        case PieceArt::kArch:
            c.Fill(0, 0, kSize, kSize, 0x18141C);
            c.Fill(0, 0, 4, kSize, 0x4A4440);
            c.Fill(28, 0, 4, kSize, 0x4A4440);
            break;
        case PieceArt::kStairSteps:
            Steps(c);
            break;
        case PieceArt::kWater:
            c.Fill(0, 0, kSize, kSize, 0x2A5AA0);
            c.Fill(0, 0, kSize, 4, 0x6A9AD0);
            break;
        case PieceArt::kRoots:
            Roots(c);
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
            // Sides run from 4 to 22, clear of the border; variant 3 gives 10, and variant 13
            // looks the same.
            const int side = 4 + 2 * (variant % 10);
            c.Fill(16 - side / 2, 16 - side / 2, side, side, hue);
            break;
        }
        case PieceArt::kStep:
            c.Fill(0, 0, kSize, kSize - 10, kWhite);
            c.Fill(0, kSize - 10, kSize, 10, 0xA87040);
            c.Fill(0, kSize - 10, kSize, 2, kDarkWood);
            break;
        case PieceArt::kTinted:
            // About one pixel in eleven is a speck at half brightness, and the variant moves them:
            // row 0 has them at columns 0, 11 and 22 for variant 0, at 3, 14 and 25 for variant 1.
            // The mask drops the bit each channel shifts into the next, so 0x7A6A5A becomes
            // 0x3D352D.
            for (int v = 0; v < kSize; v++)
                for (int h = 0; h < kSize; h++)
                    c.Pixel(h, v, (h * 7 + v * 13 + variant) % 11 == 0 ? (hue >> 1) & 0x7F7F7F : hue);
            break;
        case PieceArt::kRope:
            c.Fill(0, 0, kSize, kSize, kWhite);
            c.Fill(12, 0, 8, kSize, 0x9A7A4A);
            // The variant sets the first dark strand; as 32 is a multiple of 4, the strands run on
            // evenly into a piece of the same variant below.
            for (int v = variant % 4; v < kSize; v += 4) c.Fill(12, v, 8, 1, 0x6A4A2A);
            break;
        case PieceArt::kBar:
            c.Fill(0, 0, kSize, kSize, kWhite);
            c.Fill(0, 12, kSize, 8, hue);
            c.Fill(0, 19, kSize, 1, (hue >> 1) & 0x7F7F7F);
            for (int h = 6; h < kSize; h += 10) c.Fill(h, 15, 2, 2, (hue >> 1) & 0x7F7F7F);
            break;
        case PieceArt::kAlcove:
            Alcove(c, variant);
            break;
        case PieceArt::kCandle:
            Candle(c);
            break;
        case PieceArt::kLowBeam:
            c.Fill(0, 0, kSize, kSize, 0x3A3440);
            c.Fill(0, kSize - 3, kSize, 3, 0x24202A);
            for (int h = 4; h < kSize; h += 12) c.Fill(h, 14, 3, 3, 0x8C8072);
            break;
    }
}
