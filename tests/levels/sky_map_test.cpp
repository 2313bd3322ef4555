/*
 * Checks how a sky record is filled from an encrypted plist and its pictures, and how a sky is
 * then installed in a level. The file tests write a small sky to a folder, load it through
 * SkyMap::Load and compare the fields, with the key and the transitions flag deciding what may
 * change. The last test needs no files: it sets the record by hand and calls SetupSkyMap twice,
 * first without a day picture size and then with one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/plist_tag.h"
#include "engine/files/file_finding.h"
#include "engine/levels/level.h"
#include "engine/levels/setup_sky_map.h"
#include "engine/levels/sky_map.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/png_images.h"
#include "level_fixture.h"
#include "platform/result_codes.h"
#include "support/pstring_text.h"

namespace {

class SkyMapFile : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        MakeFolder(app + "/Sky Maps");
        folder = FileClassOfPath(app + "/Sky Maps");
        // The pictures must exist before Load. They are 64 x 48, larger than the 32 x 16 day
        // picture, so a pictRect of 32 x 16 can only come from the file.
        for (PixMapHandle& map : sky.pictMap) ASSERT_EQ(CreatePixMap2(16, &map, QuickRect(0, 0, 64, 48), 1, 0, 1), 0);
        // Load has to find the key here; a plist saved under another one is refused.
        CopyString(PStrOf("Sky Key"), sky.cryptKey);
    }
    void TearDown() override {
        for (PixMapHandle& map : sky.pictMap) DestroyPixMap(&map);
        LevelTest::TearDown();
    }

    // "Dawn.plist" under the key, with the day picture (32 x 16) and its
    // alpha beside it.
    void WriteDawn(bool transitions, ConstStringPtr key) {
        PlistTag root;
        root.NewRealNumber("Scroll H", 0.5, 2);
        root.NewRealNumber("Drift H", -0.25, 2);
        root.NewBoolean("Transitions", transitions);
        root.NewBoolean("Sky Objects", 1);
        // This dictionary shares its name with the boolean above, so a reader must tell the two
        // apart by type. Only colour 2 is given; the others should keep their defaults.
        root.NewDictionary("Transitions")->NewRGBColor("Sky Color 2", RGBColor{1, 2, 3});
        FileClass file;
        ASSERT_EQ(FindNewFile(&file, "Dawn.plist", &folder), noErr);
        ASSERT_EQ(OpenFile(&file), noErr);
        ASSERT_EQ(root.SaveEncryptedFile(&file, key), noErr);
        CloseFile(&file);
        root.DeleteChildren();

        PixMapHandle day = nullptr;
        ASSERT_EQ(CreatePixMap2(16, &day, QuickRect(0, 0, 32, 16), 1, 0, 1), 0);
        ASSERT_TRUE(ExportPixMapPNG("Dawn", day, nullptr, &folder.ref, 0, 0));
        // The alpha belongs to the day picture, so the picture is destroyed only after both
        // exports.
        ASSERT_TRUE(ExportPixMapPNG("Dawn (alpha)", GetPixMapAlpha(day), nullptr, &folder.ref, 1, 1));
        DestroyPixMap(&day);
    }

    FileClass folder;
    SkyMap sky;
};

TEST_F(SkyMapFile, ASkyWithTransitionsMarksEveryAlphaAndTakesItsColours) {
    WriteDawn(true, PStrOf("Sky Key"));
    ASSERT_EQ(sky.Load("Dawn", &folder), 0);
    EXPECT_EQ(PText(sky.skyName), "Dawn");
    EXPECT_EQ(sky.scrollH, 0.5);
    EXPECT_EQ(sky.driftH, -0.25);
    EXPECT_EQ(sky.pictRect.right, 32);
    EXPECT_EQ(sky.pictRect.bottom, 16);
    // Only the day's alpha is in the folder, yet with transitions on each flag must be set.
    for (int i = 0; i < kSkyPictures; i++) EXPECT_EQ(sky.alphaLoaded[i], 1) << i;
    EXPECT_EQ(sky.transitionAlpha, 1);
    EXPECT_EQ(sky.skyObjects, 1);
    EXPECT_EQ(sky.skyColor[2].blue, 3);
    // Colour 1 is not in the dictionary and stays at full white's 0xFFFF.
    EXPECT_EQ(sky.skyColor[1].red, 0xFFFF);
}

TEST_F(SkyMapFile, WithoutTransitionsOnlyTheDayLoadsAndTheSkyHasNoObjects) {
    WriteDawn(false, PStrOf("Sky Key"));
    ASSERT_EQ(sky.Load("Dawn", &folder), 0);
    EXPECT_EQ(sky.alphaLoaded[0], 1);
    EXPECT_EQ(sky.alphaLoaded[1] + sky.alphaLoaded[2] + sky.alphaLoaded[3], 0);
    EXPECT_EQ(sky.transitionAlpha, 0);
    EXPECT_EQ(sky.skyObjects, 0);  // follows the transitions, not the key
    // The file still holds colour 2, but it is not taken while transitions are off.
    EXPECT_EQ(sky.skyColor[2].blue, 0xFFFF);
}

TEST_F(SkyMapFile, MissingOrUnreadableFilesLeaveTheRecordAlone) {
    EXPECT_NE(sky.Load("Nowhere", &folder), 0);
    WriteDawn(true, PStrOf("Other Key"));
    EXPECT_EQ(sky.Load("Dawn", &folder), -1);
    // One record goes through both failed loads, so these checks cover the two together. A zero
    // length byte means an empty name.
    EXPECT_EQ(sky.skyName[0], 0);
    EXPECT_EQ(sky.scrollH, 0.0);
    EXPECT_EQ(sky.transitions, 0);
    EXPECT_EQ(sky.pictRect.right, 0);
}

// Empty procedures: the test only compares their addresses.
void ClippedSky(Level*, const Rect*, const Rect*, int8_t) {}
void WholeSky(Level*, const Rect*, const Rect*, int8_t) {}

TEST(SetupSkyMap, TakesTheDayPicturesSizeInstallsTheProceduresAndResetsTheDrift) {
    Level level;
    SkyMap& sky = level.skyMap;
    sky.skyWidth = 640;
    sky.skyHeight = 480;
    sky.driftPosH = 5;
    sky.driftPosV = 7;
    sky.keepDriftV = 1;
    SetupSkyMap(&level, ClippedSky, WholeSky);
    EXPECT_EQ(sky.skyWidth, 640) << "without a day picture the size stays";
    EXPECT_EQ(sky.skyHeight, 480);
    EXPECT_EQ(level.backProcClip, &ClippedSky);
    EXPECT_EQ(level.backProcNoClip, &WholeSky);
    // The horizontal drift restarts at 0, while keepDriftV holds the vertical one at 7.
    EXPECT_EQ(sky.driftPosH, 0);
    EXPECT_EQ(sky.driftPosV, 7);

    // Top, left, bottom, right: 200 high and 320 wide, which now replaces 640 x 480.
    sky.pictRect = Rect{0, 0, 200, 320};
    SetupSkyMap(&level, nullptr, nullptr);
    EXPECT_EQ(sky.skyWidth, 320);
    EXPECT_EQ(sky.skyHeight, 200);
    EXPECT_EQ(level.backProcClip, nullptr);
}

}  // namespace
