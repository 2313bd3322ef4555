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
    // The clock drawn by `draw` at the time over the frame: how dark its
    // face is at the offsets from `centre` (0 white to 93 black), the hash of
    // the face's pixels, and the picture written as "<name>.png".
    struct Drawn {
        std::vector<int> darkness;
        uint32_t faceHash;
    };
    Drawn DrawnAt(void (*draw)(), Time time, const std::string& name, const Rect& face, Point centre,
                  const std::vector<Point>& offsets) {
        PutBuildPixels(frame);
        gameTIME = time;
        draw();
        GameHarness::ExportPNG(std::string(DTV_SAMPLE_DATA_DIR) + "/" + name + ".png");
        const std::vector<uint16_t> now = BuildPixels();
        Drawn drawn{};
        for (const Point& at : offsets) {
            const uint16_t p = now[size_t(centre.v + at.v) * 640 + size_t(centre.h + at.h)];
            drawn.darkness.push_back(93 - ((p >> 10) & 31) - ((p >> 5) & 31) - (p & 31));
        }
        std::vector<uint16_t> pixels;
        for (int v = face.top; v < face.bottom; v++)
            for (int h = face.left; h < face.right; h++) pixels.push_back(now[size_t(v) * 640 + h]);
        drawn.faceHash = Fnv1a(pixels);
        return drawn;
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
    Drawn At(Time time, const char* name, const std::vector<Point>& offsets) {
        return DrawnAt(DrawClock, time, std::string("wall clock ") + name, kFace, kCentre, offsets);
    }

    static constexpr Rect kFace{100, 100, 120, 120};
    static constexpr Point kCentre{110, 109};  // where the hands meet
    PixMapHandle sheet = nullptr;
    Frame face;
};

TEST_F(WallClock, TheHandsShowTheTimeAndTheShadowPassDrawsNone) {
    // Right, left, up and down of the centre, 4 pixels out.
    const std::vector<Point> around = {{0, 4}, {0, -4}, {-4, 0}, {4, 0}};
    const Drawn three = At(Time{3, 0, 0}, "03-00", around);
    EXPECT_GT(three.darkness[0], three.darkness[1] + 20) << "the hour hand points right";
    EXPECT_GT(three.darkness[2], three.darkness[3] + 20) << "the minute hand points up";
    EXPECT_EQ(three.faceHash, 4145390240u);
    // The hour hand, 5 pixels long, leans only a pixel left of the minute
    // hand: the picture shows it.
    const Drawn evening = At(Time{18, 30, 0}, "18-30", around);
    EXPECT_GT(evening.darkness[3], evening.darkness[2] + 20) << "the minute hand points down";
    EXPECT_EQ(evening.faceHash, 3226310521u);

    shadowMode = 1;
    PutBuildPixels(frame);
    DrawClock();
    EXPECT_EQ(BuildPixels(), frame) << "a white face casts no shadow and gets no hands";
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
    Drawn At(Time time, const char* name, const std::vector<Point>& offsets) {
        return DrawnAt(DrawTowerClock, time, std::string("tower clock ") + name, kFace, kCentre, offsets);
    }

    static constexpr Rect kFace{60, 300, 140, 380};  // 80 x 80
    static constexpr Point kCentre{100, 340};
};

TEST_F(TowerClock, TheTriangularHandsShowTheTimeAndNoClockDrawsNothing) {
    // 14 pixels out each way: inside the hour hand's 20, well past the
    // hands' bases.
    const std::vector<Point> around = {{0, 14}, {0, -14}, {-14, 0}, {14, 0}};
    const Drawn three = At(Time{3, 0, 0}, "03-00", around);
    EXPECT_GT(three.darkness[0], three.darkness[1] + 20) << "the hour hand points right";
    EXPECT_GT(three.darkness[2], three.darkness[3] + 20) << "the minute hand points up";
    EXPECT_EQ(three.faceHash, 2303785601u);
    const Drawn evening = At(Time{18, 30, 0}, "18-30", around);
    EXPECT_GT(evening.darkness[3], evening.darkness[2] + 20) << "the minute hand points down";
    EXPECT_EQ(evening.faceHash, 3843872112u);

    clockON = 0;
    PutBuildPixels(frame);
    DrawTowerClock();
    EXPECT_EQ(BuildPixels(), frame) << "a room without a tower clock";
}

}  // namespace
