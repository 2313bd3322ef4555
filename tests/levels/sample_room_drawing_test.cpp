// The sample room "Ante Room ll" drawn as the game draws it: layers 0 to 7
// into a 640 x 440 view of a 640 x 480 picture, the cache up to layer 4,
// the day sky of "Castle Sky" behind the windows and a shadow table for the
// shadow pieces. Golden hashes hold three views; "ante_room_ll_view.png" in
// the test's working folder shows one for the eye.
#include <gtest/gtest.h>

#include "sample_package_fixture.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/levels/levels.h"
#include "engine/levels/piece_updates.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixel_conversions.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/text/string_classes.h"
#include "game/core/cipher_keys.h"
#include "platform/toolkit/window_screen.h"
#include "support/pixel_hash.h"

namespace {

constexpr int16_t kViewW = 640, kViewH = 440;

// A room loaded with its sets and sky, drawn into its own picture.
struct DrawnRoom {
    DrawnRoom(FileClass* package, const std::vector<uint16_t>& shadows) {
        level.SetupFolders(package, nullptr);
        level.AddAssemblyPieceSet("Basic Assembly");
        // One picture for the assembly set and one for each set with pictures
        // the room names ("Basic Assembly", "Orb Stands", the ladders, their
        // heads and the skull's mouth).
        for (int i = 0; i < 6; i++) level.NewPixMap(640, 480, 1);
        for (PixMapHandle& map : sky) CreatePixMap2(16, &map, QuickRect(0, 0, 640, 480), 1, 0, 1);
        for (int i = 0; i < kSkyPictures; i++) level.skyMap.pictMap[i] = sky[i];
        CreatePixMap(16, &picture, QuickRect(0, 0, 640, 480), 1, 1, 1);
        FileClass file;
        loaded = FindFile(&file, "Ante Room ll.plist", package) == 0 &&
                 (level.SetCryptKey(builtInCryptKEY), level.Load(&file, 1, 1) == 0);
        if (!loaded) return;
        level.tempLayer = 4;
        level.transTable = reinterpret_cast<const uint8_t*>(shadows.data());
        const Rect view = {0, 0, kViewH, kViewW};
        level.SetDestRect(&view);
        level.SetDestPmap(picture);
        level.SetBackPmap(sky[0]);
        level.PrepareTempPmap(1);
    }
    ~DrawnRoom() {
        level.Dispose();
        for (PixMapHandle& map : sky) DestroyPixMap(&map);
        DestroyPixMap(&picture);
        for (auto* link = level.levelPixMaps.First(); link; link = level.levelPixMaps.Next(link)) {
            PixMapHandle map = link->item;
            DestroyPixMap(&map);
        }
    }

    // The view's frame: every layer the game draws.
    std::vector<uint16_t> Frame(int16_t h, int16_t v) {
        level.SetXY(h, v);
        for (int16_t layer = 0; layer <= 7; layer++) level.Draw(layer);
        std::vector<uint16_t> pixels;
        for (int16_t y = 0; y < kViewH; y++) {
            const auto* row = reinterpret_cast<const uint16_t*>(level.destBase + y * level.destRow);
            pixels.insert(pixels.end(), row, row + kViewW);
        }
        return pixels;
    }

    Level level;
    PixMapHandle sky[kSkyPictures]{};
    PixMapHandle picture = nullptr;
    bool loaded = false;
};

void SaveFrame(const char* path, const std::vector<uint16_t>& pixels) {
    std::vector<uint8_t> rgba;
    for (uint16_t pixel : pixels) {
        const uint32_t rgb = Convert16To32(pixel);
        rgba.insert(rgba.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
    }
    ASSERT_EQ(SavePNG(path, rgba.data(), kViewW, kViewH, 0, nullptr, 0), 1);
}

class SampleRoomDrawing : public SamplePackageTest {
protected:
    void SetUp() override {
        SamplePackageTest::SetUp();
        // Darker shadow pixels darken more: from 10/32 to 25/32 by blue.
        shadows.resize(32768);
        for (uint32_t s = 0; s < shadows.size(); s++) shadows[s] = uint16_t(0x8000 | (10 + (s & 0x1F) / 2));
    }
    void TearDown() override {
        hasCACHE = 1;
        APPL.level = nullptr;
        SamplePackageTest::TearDown();
    }

    std::vector<uint16_t> shadows;
};

struct View {
    int16_t h, v;
    uint32_t hash;
};
// The left end, a view inside cells, and the bottom-right end of the room.
constexpr View kViews[] = {{0, 0, 33841130u}, {517, 3, 3657426108u}, {640, 8, 1585806181u}};

TEST_F(SampleRoomDrawing, GoldenViewsAndAPictureForTheEye) {
    DrawnRoom room(&package, shadows);
    ASSERT_TRUE(room.loaded);
    for (const View& view : kViews) {
        const std::vector<uint16_t> frame = room.Frame(view.h, view.v);
        EXPECT_EQ(Fnv1a(frame), view.hash) << view.h << ", " << view.v;
        if (view.h == 517) SaveFrame("ante_room_ll_view.png", frame);
    }
}

// The byte-wise and the eight-byte walks draw the same frames.
TEST_F(SampleRoomDrawing, CharsAndDoublesGiveEqualFrames) {
    DrawnRoom room(&package, shadows);
    ASSERT_TRUE(room.loaded);
    for (const View& view : kViews) {
        hasCACHE = 1;
        const std::vector<uint16_t> chars = room.Frame(view.h, view.v);
        hasCACHE = 0;
        EXPECT_EQ(room.Frame(view.h, view.v), chars) << view.h << ", " << view.v;
    }
}

// Scrolls of every size mixed with piece changes: each frame from the
// cache kept up to date equals the frame of a cache composed afresh.
TEST_F(SampleRoomDrawing, AKeptCacheDrawsAsAFreshOne) {
    DrawnRoom kept(&package, shadows), fresh(&package, shadows);
    ASSERT_TRUE(kept.loaded && fresh.loaded);
    APPL.level = &kept.level;
    const uint16_t pieces[] = {0, 0x2800, 0x2801, 0x2802, 0x2803, 0x2804, 0x2805, 0x2806, 0x2807};
    std::mt19937 random(19);
    int16_t h = 0, v = 0;
    for (int step = 0; step < 200; step++) {
        const int kind = int(random() % 4);
        if (kind == 0) {
            h = int16_t(random() % 700);
            v = int16_t(random() % 10);
        } else {
            h = int16_t(h + int(random() % 81) - 40);
            v = int16_t(v + int(random() % 5) - 2);
        }
        for (int change = int(random() % 4); change > 0; change--) {
            const auto layer = int8_t(random() % 8);
            const auto cell = int32_t(random() % uint32_t(kept.level.numCells));
            const uint16_t piece = pieces[random() % std::size(pieces)];
            SetUpdatePiece(layer, cell, piece);
            fresh.level.SetPiece(layer, cell, piece);
        }
        const std::vector<uint16_t> frame = kept.Frame(h, v);
        fresh.level.SetXY(h, v);
        fresh.level.PrepareTempPmap(1);
        ASSERT_EQ(frame, fresh.Frame(h, v)) << "step " << step << " at " << kept.level.viewH << ", "
                                            << kept.level.viewV;
    }
}

}  // namespace
