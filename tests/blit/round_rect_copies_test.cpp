/*
 * Draws a gray 40 x 40 map through a rounded rectangle into a map whose origin is (100, 100), then
 * samples the centre, an edge and a corner. The fixture is built anew for each test, so the
 * destination starts out black.
 */
#include "engine/blit/round_rect_copies.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/pixels/pixmap_registry.h"
#include "support/depth_pixmap.h"
#include "support/fatal_error.h"

namespace {

class RoundRects : public testing::Test {
protected:
    void SetUp() override {
        InitPixMaps();
        // 0x4210 holds 16 in each of its three 5-bit channels.
        for (int v = 0; v < 40; v++)
            for (int h = 0; h < 40; h++) src.Set<uint16_t>(h, v, 0x4210);  // mid gray
    }
    DepthPixMap src{16, 40, 40}, dst{16, Rect{100, 100, 140, 140}};
    Rect srcRect{0, 0, 40, 40}, dstRect{100, 100, 140, 140};
};

TEST_F(RoundRects, HighlightsScaleTheColoursInsideTheRoundedRectangle) {
    // Brightness 24 keeps the colour, 48 drives gray to white and 0 to black. The cases share one
    // destination, so black comes last, where it must overwrite white.
    struct Case {
        int16_t brightness;
        uint16_t inside;
    } cases[] = {{24, 0x4210}, {48, 0x7FFF}, {0, 0x0000}};
    for (const Case& c : cases) {
        HiliteRoundRect(src.handle(), dst.handle(), &srcRect, &dstRect, 16, c.brightness, 0);
        EXPECT_EQ(dst.Get<uint16_t>(120, 120), c.inside) << c.brightness;
        EXPECT_EQ(dst.Get<uint16_t>(139, 110), c.inside) << c.brightness;  // a second column of tiles
        EXPECT_EQ(dst.Get<uint16_t>(100, 100), 0) << c.brightness;         // outside the rounded corner
    }
    DepthPixMap inverted(16, Rect{100, 100, 140, 140});
    // The final 1 swaps the areas: the corner is copied and the centre stays untouched.
    HiliteRoundRect(src.handle(), inverted.handle(), &srcRect, &dstRect, 16, 24, 1);
    EXPECT_EQ(inverted.Get<uint16_t>(100, 100), 0x4210);
    EXPECT_EQ(inverted.Get<uint16_t>(120, 120), 0);

    DepthPixMap plain(16, Rect{100, 100, 140, 140});
    CopyRoundRect(src.handle(), plain.handle(), &srcRect, &dstRect, 0, 16, 0);
    EXPECT_EQ(plain.Get<uint16_t>(120, 120), 0x4210);
    EXPECT_EQ(plain.Get<uint16_t>(139, 139), 0);
}

TEST_F(RoundRects, ThirtyTwoBitHighlightsAreFatal) {
    DepthPixMap deep(32, 40, 40);
    std::string text;
    EXPECT_TRUE(EndsInFatalError(
        [&] { HiliteRoundRect(src.handle(), deep.handle(), &srcRect, &srcRect, 8, 24, 0); }, &text));
    EXPECT_EQ(text, "Error:  HiliteRoundRect needs to be finished for 32 bits\n");
}

}  // namespace
