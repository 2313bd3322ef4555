// A contact sheet of one sprite in its sixteen orientations (four quarter
// turns by four mirror combinations) at three scales, written as
// "sprite_contact_sheet.png" into the test's working folder for a look.
// The test itself checks what can be checked without eyes: a sprite without
// symmetry shows eight different pictures, since both mirrors together are a
// half turn.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/pixels/pixel_conversions.h"
#include "engine/pixels/png_images.h"
#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_blitter.h"
#include "test_pixmap.h"

namespace {

constexpr uint16_t kClear = 0x7FFF;

// A flag-like "F" on a pole: red top bar, green middle bar, blue pole with
// a yellow foot on the left. No symmetry, so every orientation shows.
void DrawSprite(TestPixMap<uint16_t>& sprite) {
    const char* rows[] = {
        "RRRRRRRR.", "B........", "BGGGGG...", "B........", "B........", "BY.......",
    };
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x) {
            switch (rows[y][x]) {
                case 'R':
                    sprite.at(x, y) = 0x7C00;
                    break;
                case 'G':
                    sprite.at(x, y) = 0x03E0;
                    break;
                case 'B':
                    sprite.at(x, y) = 0x001F;
                    break;
                case 'Y':
                    sprite.at(x, y) = 0x7FE0;
                    break;
                default:
                    sprite.at(x, y) = kClear;
                    break;
            }
        }
    }
}

}  // namespace

TEST(SpriteContactSheet, SixteenOrientationsAtThreeScales) {
    InitScaleTable();
    TestPixMap<uint16_t> sprite(9, 6, kClear);
    DrawSprite(sprite);
    const Rect srcRect{0, 0, 6, 9};

    // Three bands (the sprite at 1, 3 and 2/3 of its size), each a row of
    // sixteen cells: turns 0-3, and within each turn no mirror, flipH,
    // flipV, both.
    const int scalesNum[] = {1, 3, 2}, scalesDen[] = {1, 1, 3};
    const int cell = 32, gap = 2;
    const int sheetW = 16 * (cell + gap) + gap, sheetH = 3 * (cell + gap) + gap;
    TestPixMap<uint16_t> sheet(sheetW, sheetH, 0x2108);
    std::set<std::vector<uint16_t>> pictures;
    for (int band = 0; band < 3; ++band) {
        for (int i = 0; i < 16; ++i) {
            const int8_t turns = int8_t(i / 4);
            const uint8_t flipH = i & 1, flipV = (i >> 1) & 1;
            const bool odd = turns % 2;
            const int w = (odd ? 6 : 9) * scalesNum[band] / scalesDen[band];
            const int h = (odd ? 9 : 6) * scalesNum[band] / scalesDen[band];
            const int left = gap + i * (cell + gap), top = gap + band * (cell + gap);
            // A white backdrop per cell shows the sprite's see-through pixels.
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x) sheet.at(left + x, top + y) = 0x6318;
            const Rect dstRect{int16_t(top), int16_t(left), int16_t(top + h), int16_t(left + w)};
            ScaleSprite(sprite.handle(), sheet.handle(), nullptr, &srcRect, &dstRect, nullptr, 1, -1, nullptr,
                        nullptr, flipH, flipV, turns, nullptr);
            if (band == 0) {
                std::vector<uint16_t> picture;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) picture.push_back(sheet.at(left + x, top + y));
                picture.push_back(uint16_t(w));
                pictures.insert(picture);
            }
        }
    }
    EXPECT_EQ(pictures.size(), 8u);

    // Written four times larger for the eye.
    const int zoom = 4;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < sheetH * zoom; ++y) {
        for (int x = 0; x < sheetW * zoom; ++x) {
            const uint32_t rgb = Convert16To32(sheet.at(x / zoom, y / zoom));
            rgba.insert(rgba.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
        }
    }
    EXPECT_EQ(SavePNG("sprite_contact_sheet.png", rgba.data(), sheetW * zoom, sheetH * zoom, 0, nullptr, 0),
              1);
}
