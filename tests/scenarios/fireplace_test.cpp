// The fireplace of "Ante Room ll" as the room's objects set it up: the glow
// shows on flicker 2 and 3 only, the shimmering fire is drawn every frame. The frames have golden hashes and are written as
// "fireplace <n>.png" in the build folder to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/game_images.h"
#include "game/core/game_records.h"
#include "game/core/work_pixmaps.h"
#include "game/view/fireplace_drawing.h"
#include "scenarios/ante_room_frame.h"
#include "scenarios/build_pixels.h"
#include "support/build_folder.h"

namespace {

class FireplaceDrawing : public AnteRoomFrame {
protected:
    void SetUp() override {
        if (!OpenRoom(1, 0)) GTEST_SKIP() << "no display: run under xvfb-run";
        // The room made the fire's picture and placed it, 144 x 56 centred on
        // (320, 388); the ripple starts still so that the frames are fixed.
        ASSERT_TRUE(FPLACE.present);
        ASSERT_NE(tempPMAP, nullptr);
        EXPECT_EQ(FPLACE.destRect, (Rect{360, 248, 416, 392}));
        // The frame under it: a step with the fireplace put out.
        FPLACE.present = 0;
        game.Step(0);
        FPLACE.present = 1;
        FPLACE.ripple.Init();
        FPLACE.ripple.target = 4;
        FPLACE.ripple.strength = 64;
        frameHash = GameHarness::PixelHash();
        framePixels = BuildPixels();
    }
    void TearDown() override {
        if (!IsSkipped()) FPLACE.Init();
    }
    // Whether any pixel of the rectangle differs from the frame's.
    bool Changed(const Rect& r) const {
        const std::vector<uint16_t> now = BuildPixels();
        for (int v = r.top; v < r.bottom; v++)
            for (int h = r.left; h < r.right; h++)
                if (now[size_t(v) * 640 + h] != framePixels[size_t(v) * 640 + h]) return true;
        return false;
    }

    uint64_t frameHash = 0;
    std::vector<uint16_t> framePixels;
};

TEST_F(FireplaceDrawing, TheGlowShowsOnFlickerTwoAndThreeAndTheFireEveryFrame) {
    // The frames as drawn, glow and fire, on flicker 0 to 3 (looked at: the
    // fire shimmers in each, the warm glow shows on the last two).
    const uint64_t kGolden[4] = {2970579732u, 1473473772u, 4141314786u, 4087177684u};
    const Rect fire{360, 248, 416, 392};
    const Rect glowOnly{352, 240, 360, 400};  // the glow's band above the fire
    for (uint8_t flicker = 0; flicker < 4; flicker++) {
        SCOPED_TRACE(int(flicker));
        PutBuildPixels(framePixels);
        FPLACE.count = flicker;
        DrawFireplace_A();
        EXPECT_EQ(Changed(glowOnly), flicker >= 2);
        PutBuildPixels(framePixels);
        AdvanceRipple(AdvanceRipple(&FPLACE.ripple));
        DrawFireplace_B();
        EXPECT_TRUE(Changed(fire));
        EXPECT_FALSE(Changed(glowOnly)) << "the fire stays in its rectangle";
        // The frame as the game view draws it: the glow, then the fire.
        PutBuildPixels(framePixels);
        DrawFireplace_A();
        DrawFireplace_B();
        GameHarness::ExportPNG(BuildFolder() + "/fireplace " + std::to_string(flicker) + ".png");
        EXPECT_EQ(GameHarness::PixelHash(), kGolden[flicker]);
    }
    FPLACE.present = 0;
    PutBuildPixels(framePixels);
    DrawFireplace_A();
    DrawFireplace_B();
    EXPECT_EQ(GameHarness::PixelHash(), frameHash) << "no fireplace, nothing drawn";
}

}  // namespace
