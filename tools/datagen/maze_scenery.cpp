/*
 * Paints two backdrop pictures from formulas: a strip of hedge tops shaded column by column, and a
 * tree in each cell of its layout, so that picture and layout agree on where a frame lies.
 */
#include "maze_scenery.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr Colour kLeaves{0x28, 0x60, 0x28, 0xFF}, kFarLeaves{0x50, 0x80, 0x58, 0xFF};
constexpr Colour kBark{0x50, 0x38, 0x20, 0xFF}, kCrown{0x30, 0x70, 0x28, 0xFF};
}  // namespace

const GridLayout kGiantTreeLayout{"Giant Tree", 155, 155, {0, 0}, 160, 480, 4};

// Rows of hedge tops whose waves divide the width, lighter toward the top.
void PaintMazeStrip(Canvas& canvas) {
    for (int16_t h = 0; h < canvas.width; h++) {
        // Whole numbers of waves, 8 and 20, bring both sines back to their start at the right
        // edge, which hides the seam. The top stays between rows 24 and 56.
        const double wave = 10 * std::sin(2 * kPi * 8 * h / canvas.width) + 6 * std::sin(2 * kPi * 20 * h / canvas.width);
        const auto top = int16_t(std::lround(40 + wave));
        for (int16_t v = top; v < canvas.height; v++) {
            // Runs from 0 at the hedge top to just under 255 at the bottom row.
            const int share = (v - top) * 255 / (canvas.height - top);
            const Colour c{uint8_t(kFarLeaves.red + (kLeaves.red - kFarLeaves.red) * share / 255),
                           uint8_t(kFarLeaves.green + (kLeaves.green - kFarLeaves.green) * share / 255),
                           uint8_t(kFarLeaves.blue + (kLeaves.blue - kFarLeaves.blue) * share / 255), 0xFF};
            FillBox(canvas, Rect{v, h, int16_t(v + 1), int16_t(h + 1)}, c);
        }
    }
}

// Frame d: a trunk under a round crown, standing on the cell's bottom,
// taller the nearer the frame.
void PaintGiantTree(Canvas& canvas) {
    for (int d = 0; d < 4; d++) {
        const Rect cell = GridCell(kGiantTreeLayout, d);
        const int centre = (cell.left + cell.right) / 2;
        // The nearest frame, 470 high with radius 78, still fits its cell of 160 by 480.
        const int height = 200 + 90 * d, trunkWidth = 12 + 6 * d, radius = 30 + 16 * d;
        const auto trunkTop = int16_t(cell.bottom - height + radius);
        FillBox(canvas, Rect{trunkTop, int16_t(centre - trunkWidth / 2), cell.bottom, int16_t(centre + trunkWidth / 2)},
                kBark);
        const int crownV = cell.bottom - height + radius;
        // The crown goes on after the trunk, which starts at the crown's centre, so it covers the
        // trunk's upper end without a gap.
        for (int v = -radius; v <= radius; v++)
            for (int h = -radius; h <= radius; h++)
                if (h * h + v * v <= radius * radius)
                    FillBox(canvas, Rect{int16_t(crownV + v), int16_t(centre + h), int16_t(crownV + v + 1),
                                         int16_t(centre + h + 1)},
                            kCrown);
    }
}
