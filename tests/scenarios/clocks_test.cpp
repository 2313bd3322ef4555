// A wall clock of "Ante Room ll", hung by hand until the level's objects hang
// it: its hands show the game time, drawn at double size and smoothed back
// down; in the shadow pass it casts its shadow and gets no hands. The clocks
// are written as "wall clock <time>.png" in the build folder to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pixels/graphics_hooks.h"
#include "engine/sprites/frame.h"
#include "game/core/game_state.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/view/clock_drawing.h"
#include "game/view/shadow_mode.h"
#include "scenarios/build_pixels.h"
#include "scenarios/ante_room_frame.h"

namespace {

class WallClock : public AnteRoomFrame {
protected:
    void SetUp() override {
        if (!OpenRoom(1, 0)) GTEST_SKIP() << "no display: run under xvfb-run";
        // A white face 20 x 20, drawn see-through: the frame's white shows.
        const Rect bounds{0, 0, 20, 20};
        ASSERT_EQ(CreatePixMap(16, &sheet, &bounds, 0, 0, 1), 0);
        face.setFrame(0, 0, 20, 20);
        SpriteVT& clock = EXTRA[5];
        clock.base.on = 1;
        clock.base.SetFrame(&face);
        clock.base.sheet = sheet;
        clock.base.action = 281;
        clock.base.step = 0;
        clock.base.drawRect = kFace;
        clock.drawClip = viewRECT;
        PaintFace();
        frame = BuildPixels();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        EXTRA[5].base.on = 0;
        shadowMode = 0;
        DestroyPixMap(&sheet);
    }
    static void PaintFace() {
        for (int v = kFace.top; v < kFace.bottom; v++)
            for (int h = kFace.left; h < kFace.right; h++)
                reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*buildPMAP)->baseAddr) +
                                            v * PixMapStride(*buildPMAP))[h] = 0x7FFF;
    }
    // The clock at the time: how dark its face is at the offsets from its
    // centre (0 white to 93 black), and the picture written.
    std::vector<int> DrawnAt(Time time, const char* name, const std::vector<Point>& offsets) {
        PutBuildPixels(frame);
        gameTIME = time;
        DrawClock();
        GameHarness::ExportPNG(std::string(DTV_SAMPLE_DATA_DIR) + "/wall clock " + name + ".png");
        const std::vector<uint16_t> now = BuildPixels();
        std::vector<int> darkness;
        for (const Point& at : offsets) {
            const uint16_t p = now[size_t(kCentreV + at.v) * 640 + size_t(kCentreH + at.h)];
            darkness.push_back(93 - ((p >> 10) & 31) - ((p >> 5) & 31) - (p & 31));
        }
        return darkness;
    }

    static constexpr Rect kFace{100, 100, 120, 120};
    static constexpr int kCentreH = 109, kCentreV = 110;  // where the hands meet
    PixMapHandle sheet = nullptr;
    Frame face;
    std::vector<uint16_t> frame;
};

TEST_F(WallClock, TheHandsShowTheTimeAndTheShadowPassDrawsNone) {
    // Right, left, up and down of the centre, 4 pixels out.
    const std::vector<Point> around = {{0, 4}, {0, -4}, {-4, 0}, {4, 0}};
    const std::vector<int> three = DrawnAt(Time{3, 0, 0}, "03-00", around);
    EXPECT_GT(three[0], three[1] + 20) << "the hour hand points right";
    EXPECT_GT(three[2], three[3] + 20) << "the minute hand points up";
    // The hour hand, 5 pixels long, leans only a pixel left of the minute
    // hand: the picture shows it.
    const std::vector<int> evening = DrawnAt(Time{18, 30, 0}, "18-30", around);
    EXPECT_GT(evening[3], evening[2] + 20) << "the minute hand points down";

    shadowMode = 1;
    PutBuildPixels(frame);
    DrawClock();
    EXPECT_EQ(BuildPixels(), frame) << "a white face casts no shadow and gets no hands";
}

}  // namespace
