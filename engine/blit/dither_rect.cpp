/*
 * Reduces a rectangle to black and white in place, with the pixels themselves as working store. A
 * first sweep turns them into channel sums, because the second, row by row from the top left, adds
 * error to pixels it has not reached yet.
 */
#include "engine/blit/dither_rect.h"

#include "engine/pixels/pixel_storage.h"

void DitherRect(PixMapHandle map, const Rect* rect, int32_t threshold) {
    if (!map || !*map || !rect) return;
    PixelStorage<uint16_t> storage(**map);
    Rect r = storage.Clip(*rect);

    for (int32_t row = r.top; row < r.bottom; row++)
        for (int32_t column = r.left; column < r.right; column++) {
            uint16_t& pixel = storage.At(column, row);
            pixel = uint16_t(((pixel >> 10) & 31) + ((pixel >> 5) & 31) + (pixel & 31));
        }

    auto pass = [&](int32_t column, int32_t row, int16_t error) {
        if (column < r.left || column >= r.right || row >= r.bottom) return;
        uint16_t& pixel = storage.At(column, row);
        pixel = uint16_t(pixel + error);
    };
    for (int32_t row = r.top; row < r.bottom; row++)
        for (int32_t column = r.left; column < r.right; column++) {
            uint16_t& pixel = storage.At(column, row);
            // Read back as signed, since a negative error can wrap the stored sum. With threshold
            // 15, level 60 exceeds 45, turns white and passes on (60 - 93) / 8 = -4, rounded
            // toward zero.
            auto level = static_cast<int16_t>(pixel);
            int16_t error;
            if (level > 3 * threshold) {
                pixel = 0x7FFF;
                error = int16_t((level - 93) / 8);
            } else {
                pixel = 0x0000;
                error = int16_t(level / 8);
            }
            pass(column + 1, row, error);
            pass(column + 2, row, error);
            pass(column - 1, row + 1, error);
            pass(column, row + 1, error);
            pass(column + 1, row + 1, error);
            pass(column, row + 2, error);
        }
}
