// The clocks over a frame of "Ante Room ll", set up by hand until the level's
// objects set them up: a wall clock (an extra of action 281) and the tower
// clock painted in a room's art. Their hands show the game time, drawn at
// double size and smoothed back down; in the shadow pass a wall clock casts
// its shadow and gets no hands. Each clock face has a golden hash, and the
// clocks are written as "wall clock <time>.png" and "tower clock
// <time>.png" in the build folder to be looked at.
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
#include "scenarios/ante_room_frame.h"
#include "scenarios/build_pixels.h"
#include "support/build_folder.h"
#include "support/pixel_hash.h"

namespace {

// A white face over the room's frame, and what a clock drawn on it shows.
class ClockFace : public AnteRoomFrame {
protected:
    bool OpenFace(const Rect& face) {
        if (!OpenRoom(1, 0)) return false;
        for (int v = face.top; v < face.bottom; v++)
            for (int h = face.left; h < face.right; h++)
                reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*buildPMAP)->baseAddr) +
                                            v * PixMapStride(*buildPMAP))[h] = 0x7FFF;
        frame = BuildPixels();
        return true;
    }
    // The clock drawn by `draw` over the frame at 03:00 and at 18:30, its
    // hands meeting at `centre`: at 03:00 the hour hand points right and the
    // minute hand up, at 18:30 the minute hand down (the hour hand only leans
    // from it), seen as how dark the face is `reach` pixels out each way.
    // Each face has its golden hash and is written as "<kind> <time>.png".
    struct Golden {
        uint32_t three, halfPastSix;
    };
    void ExpectHands(const char* kind, void (*draw)(), const Rect& face, Point centre, int16_t reach,
                     Golden golden) {
        const struct {
            Time time;
            const char* name;
            uint32_t hash;
        } times[] = {{{3, 0, 0}, "03-00", golden.three}, {{18, 30, 0}, "18-30", golden.halfPastSix}};
        for (const auto& at : times) {
            SCOPED_TRACE(at.name);
            PutBuildPixels(frame);
            gameTIME = at.time;
            draw();
            GameHarness::ExportPNG(BuildFolder() + "/" + kind + " " + at.name + ".png");
            const std::vector<uint16_t> now = BuildPixels();
            // 0 white to 93 black.
            const auto darkness = [&](int16_t dh, int16_t dv) {
                const uint16_t p = now[size_t(centre.v + dv) * 640 + size_t(centre.h + dh)];
                return 93 - ((p >> 10) & 31) - ((p >> 5) & 31) - (p & 31);
            };
            const int right = darkness(reach, 0), left = darkness(int16_t(-reach), 0);
            const int up = darkness(0, int16_t(-reach)), down = darkness(0, reach);
            if (at.time.hour == 3) {
                EXPECT_GT(right, left + 20) << "the hour hand points right";
                EXPECT_GT(up, down + 20) << "the minute hand points up";
            } else {
                EXPECT_GT(down, up + 20) << "the minute hand points down";
            }
            std::vector<uint16_t> pixels;
            for (int v = face.top; v < face.bottom; v++)
                for (int h = face.left; h < face.right; h++) pixels.push_back(now[size_t(v) * 640 + h]);
            EXPECT_EQ(Fnv1a(pixels), at.hash);
        }
    }

    // Whether `draw` leaves the frame as it was.
    bool LeavesTheFrame(void (*draw)()) {
        PutBuildPixels(frame);
        draw();
        return BuildPixels() == frame;
    }

    std::vector<uint16_t> frame;
};

class WallClock : public ClockFace {
protected:
    void SetUp() override {
        if (!OpenFace(kFace)) GTEST_SKIP() << "no display: run under xvfb-run";
        // Its frame a white 20 x 20 square, drawn see-through: the face shows.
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
    }
    void TearDown() override {
        if (IsSkipped()) return;
        EXTRA[5].base.on = 0;
        shadowMode = 0;
        DestroyPixMap(&sheet);
    }
    static constexpr Rect kFace{100, 100, 120, 120};
    static constexpr Point kCentre{110, 109};  // where the hands meet
    PixMapHandle sheet = nullptr;
    Frame face;
};

TEST_F(WallClock, TheHandsShowTheTimeAndTheShadowPassDrawsNone) {
    // 4 pixels out; the hour hand, 5 pixels long, leans only a pixel left of
    // the minute hand at 18:30: the picture shows it.
    ExpectHands("wall clock", DrawClock, kFace, kCentre, 4, {2744470771u, 1615675993u});

    shadowMode = 1;
    EXPECT_TRUE(LeavesTheFrame(DrawClock)) << "a white face casts no shadow and gets no hands";
}

class TowerClock : public ClockFace {
protected:
    void SetUp() override {
        if (!OpenFace(kFace)) GTEST_SKIP() << "no display: run under xvfb-run";
        clockON = 1;
        clockRECT = kFace;
    }
    void TearDown() override {
        if (!IsSkipped()) clockON = 0;
    }
    static constexpr Rect kFace{60, 300, 140, 380};  // 80 x 80
    static constexpr Point kCentre{100, 340};
};

TEST_F(TowerClock, TheTriangularHandsShowTheTimeAndNoClockDrawsNothing) {
    // 14 pixels out: inside the hour hand's 20, well past the hands' bases.
    ExpectHands("tower clock", DrawTowerClock, kFace, kCentre, 14, {1275723275u, 2705244861u});

    clockON = 0;
    EXPECT_TRUE(LeavesTheFrame(DrawTowerClock)) << "a room without a tower clock";
}

}  // namespace
