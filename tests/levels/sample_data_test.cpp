// The sample data set the build writes: a room generated in memory loads its
// piece sets as the game's generated rooms do.
#include <gtest/gtest.h>

#include "sample_package_fixture.h"

#include <string>

#include "engine/core/application.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/text/string_classes.h"
#include "game/core/cipher_keys.h"
#include "platform/toolkit/window_screen.h"

namespace {

// Piece numbers are shared by the whole level; LocalPiece turns one into an index into its own
// set's piece array.
constexpr uint16_t kStone = 0x2800, kFloor = 0x2801, kGlass = 0x2805, kTorchLow = 0x2806, kTorchHigh = 0x2807;
constexpr uint16_t kStartOnFoot = 3603;

// SetUp names the sets and the key but leaves LoadPieceSets to each test, which checks its result
// before touching a set.
class SampleRoom : public SamplePackageTest {
protected:
    void SetUp() override {
        // The base goes first: it fills in the package and builtInCryptKEY, both used below.
        SamplePackageTest::SetUp();
        level.SetupFolders(&package, nullptr);
        level.AddAssemblyPieceSet("Basic Assembly");
        for (int i = 0; i < 10; i++) level.NewPixMap(640, 480, 1);
        // 20 columns by 15 rows; at 32 pixels a cell that is 640 x 480.
        level.Init(20, 15, 9, 0);
        // The order matters: psetTable holds a set's place in this list, so the tests expect 0 for
        // the stamps and 1 for the assembly.
        level.AddPieceSet("Basic Stamps");
        level.AddPieceSet("Basic Assembly");
        level.SetCryptKey(builtInCryptKEY);
        level.InitPsets();
    }
    void TearDown() override {
        level.Dispose();
        DestroyPixMap(&masks);
        SamplePackageTest::TearDown();
    }

    Level level;
    PixMapHandle masks = nullptr;
};

TEST_F(SampleRoom, LoadsTheSampleSetsWithPicturesAndAlphaShares) {
    ASSERT_EQ(level.LoadPieceSets(), 0);
    PieceSet* stamps = level.HasPieceSet(PStr("Basic Stamps"));
    PieceSet* assembly = level.HasPieceSet(PStr("Basic Assembly"));
    ASSERT_NE(stamps, nullptr);
    ASSERT_NE(assembly, nullptr);

    EXPECT_EQ(stamps->hidden, 1);
    EXPECT_EQ(stamps->pixMap, nullptr) << "hidden pictures are not loaded";
    EXPECT_EQ(stamps->NumPieces(), 300);
    EXPECT_EQ(level.psetTable[kStartOnFoot], 0);
    EXPECT_EQ(stamps->piece[stamps->LocalPiece(kStartOnFoot)].layer, 8);

    ASSERT_NE(assembly->pixMap, nullptr);
    EXPECT_TRUE(GetPixMapInUse(assembly->pixMap));
    EXPECT_EQ(level.psetTable[kStone], 1);
    EXPECT_EQ(level.propTable[kGlass], 7);
    // The two torch pieces name each other as the next frame, which makes a two-step loop.
    EXPECT_EQ(assembly->piece[assembly->LocalPiece(kTorchLow)].anim, kTorchHigh);
    EXPECT_EQ(assembly->piece[assembly->LocalPiece(kTorchHigh)].anim, kTorchLow);
    ASSERT_EQ(assembly->hasAlpha, 1);
    const Rect glass = assembly->PieceRect(assembly->LocalPiece(kGlass));
    // A row ten pixels below the top of the glass. Its shares run from 0 at the left edge to 32 at
    // the right, and none may pass 32.
    const uint8_t* row = assembly->alphaBase + (glass.top + 10) * assembly->alphaRow;
    EXPECT_EQ(row[glass.left], 0);
    EXPECT_EQ(row[glass.right - 1], 32);
    for (int h = glass.left; h < glass.right; h++) ASSERT_LE(row[h], 32);
    EXPECT_EQ(assembly->CalcPieceProp(assembly->LocalPiece(kStone)), 1);
}

TEST_F(SampleRoom, MaskPixelsComeFromThePieceMaskTiles) {
    ASSERT_EQ(level.LoadPieceSets(), 0);
    ASSERT_EQ(CreatePixMap(8, &masks, QuickRect(0, 0, 640, 480), 1, 0, 1), 0);
    const Rect placed =
        PlacePNG_Point((PackagePath() + "/Piece Masks (indexed).png").c_str(), masks, 0, 0, nullptr);
    // Rect lists top, left, bottom, right, so this is 640 wide and 480 high, while QuickRect above
    // takes left and top first.
    ASSERT_EQ(placed, (Rect{0, 0, 480, 640}));
    level.SetInfoPmap(0, masks);

    // A cell index is row * 20 + column, so this is cell 62, and the lookups below must ask for
    // the same layer, 3.
    level.SetPiece(3, 3 * 20 + 2, kStone);
    level.SetPiece(3, 3 * 20 + 5, kFloor);
    struct Case {
        int16_t x, y;
        uint8_t value;
    } cases[] = {
        {2 * 32 + 5, 3 * 32 + 20, 255},  // a wall
        {5 * 32 + 9, 3 * 32 + 2, 140},   // a platform's top
        {5 * 32 + 9, 3 * 32 + 20, 0},    // below the platform's top
        {7 * 32, 3 * 32, 0},             // no piece
    };
    for (const Case& c : cases) EXPECT_EQ(level.GetMaskPixel8(c.x, c.y, 3, 1), c.value) << c.x << ", " << c.y;
}

}  // namespace
