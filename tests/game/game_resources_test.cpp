// The built lookup tables, the mask table, the three-part cut, pictures
// placed into pixel maps and the game's fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/app/startup.h"
#include "engine/core/errors.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/text/strings.h"
#include "game/application_record.h"
#include "game/core/game_images.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/view/shadow_mode.h"
#include "support/fatal_error.h"
#include "support/kept_data_files.h"
#include "support/temporary_home.h"

namespace {

// Checks the data the game prepares for drawing: colour tables looked up by pixel value, the cut
// of a picture into two caps and a middle, and files loaded into a pixel map or a font face. The
// table and cut tests compare computed numbers directly. The picture tests share a fixture that
// writes small PNG files under a temporary folder and makes that folder the root for graphics, so
// names such as "Sky/Day Sky" resolve there. Gray values must be filled in before
// BuildLookupTables, because one of the tables is expected to hold them.
TEST(LookupTables, MaskTableHoldsTransparentButForTheSevenSolidValues) {
    SetupApplicationRecord();
    // The engine's sixteen grays at 16 bits, white to black.
    for (int i = 0; i < 16; i++) grayRGBINDEX[i] = uint16_t(((0xFFFF - i * 0x1111) >> 11) * 0x421);
    BuildLookupTables();
    for (int value = 0; value < 256; value++) {
        const bool solid = value == 1 || value == 2 || value == 32 || (value >= 140 && value <= 142) || value == 255;
        EXPECT_EQ(maskTABLE[value], solid ? 0 : 0x7FFF) << value;
    }
    // Requires bits 2, 3, 4 and 6 and leaves the other bits free.
    EXPECT_EQ(maskLAYERS & 0x5C, 0x5C);
    EXPECT_EQ(noheroTABLE[0], 0);
    // White, 31 in each field, comes out as 2 in each field.
    EXPECT_EQ(noheroTABLE[0x7FFF], 0x0842);
    // 6348 has the fields 6, 6, 12 and 0x30C6 has 12, 6, 6, so the outer two change places.
    EXPECT_EQ(henchTABLE[0][6348], 0x30C6);
    EXPECT_EQ(henchTABLE[2][12691], grayRGBINDEX[2]);
    EXPECT_EQ(henchTABLE[3][100], 100);
}

TEST(ThreePartCut, FortyPixelsWideGivesCapsOfTenAndTheMiddleTenToThirty) {
    const ThreePartCut cut = CutInThree(40, 12, false);
    // Rects run top, left, bottom, right. The sources overlap, at columns 0 to 11, 8 to 32 and 29
    // to 40, while the drawn parts, counted from each source's own corner, meet exactly at columns
    // 10 and 30.
    EXPECT_EQ(cut.source[0], (Rect{0, 0, 12, 11}));
    EXPECT_EQ(cut.source[1], (Rect{0, 8, 12, 32}));
    EXPECT_EQ(cut.source[2], (Rect{0, 29, 12, 40}));
    EXPECT_EQ(cut.drawn[0], (Rect{0, 0, 12, 10}));
    EXPECT_EQ(cut.drawn[1], (Rect{0, 2, 12, 22}));  // columns 8 + 2 to 8 + 22
    EXPECT_EQ(cut.drawn[2], (Rect{0, 1, 12, 11}));  // columns 29 + 1 to 29 + 11

    // The same numbers apply to rows when the cut runs upright.
    const ThreePartCut upright = CutInThree(12, 40, true);
    EXPECT_EQ(upright.source[1], (Rect{8, 0, 32, 12}));
    EXPECT_EQ(upright.drawn[2], (Rect{1, 0, 11, 12}));
}

class PlacedPictures : public TemporaryHome {
protected:
    KeptDataFiles kept;
    PixMapHandle map = nullptr;

    void SetUp() override {
        TemporaryHome::SetUp();
        SetupApplicationRecord();
        InitPixMaps();
        graphicsFILE.ref.path = app;
        MakeFolder(app + "/Enemies");
        // One byte a pixel, four wide and three high. The width is even, so every row starts with
        // 0 and has 255 in its second and fourth columns.
        std::vector<uint8_t> gray(4 * 3);
        for (size_t i = 0; i < gray.size(); i++) gray[i] = i % 2 ? 255 : 0;
        ASSERT_TRUE(SavePNG((app + "/Enemies/Enemies (alpha).png").c_str(), gray.data(), 4, 3, 1, nullptr, 0));
        MakeFolder(app + "/Sky");
        ASSERT_TRUE(SavePNG((app + "/Sky/Day Sky.png").c_str(), gray.data(), 4, 3, 1, nullptr, 0));
        // Three wide and four high, the reverse of the day sky, so the bounds tell which picture
        // was loaded.
        ASSERT_TRUE(SavePNG((app + "/Sky/Night Sky.png").c_str(), gray.data(), 3, 4, 1, nullptr, 0));
        const Rect bounds{0, 0, 16, 16};
        ASSERT_EQ(CreatePixMap_Graphics(8, &map, &bounds, 1, 0, 0), 0);
    }
    void TearDown() override {
        DestroyPixMap_Graphics(&map);
        TemporaryHome::TearDown();
    }
    // Steps by the map's stride, as a row may take more bytes than its 16 pixels.
    uint8_t Pixel(int h, int v) const { return static_cast<uint8_t*>((*map)->baseAddr)[v * PixMapStride(*map) + h]; }
};

TEST_F(PlacedPictures, AlphaPicturesAreRescaledTo32) {
    const Rect covered = LoadImageRU3("Enemies/Enemies (alpha)", map, 2, 1, nullptr);
    // Placed at column 2, row 1, so three rows and four columns end at 4 and 6. The picture's
    // first two pixels land at columns 2 and 3, where 0 stays 0 and 255 becomes 32.
    EXPECT_EQ(covered, (Rect{1, 2, 4, 6}));
    EXPECT_EQ(Pixel(2, 1), 0);
    EXPECT_EQ(Pixel(3, 1), 32);
}

// The error says whether the picture is not there or is there but does not
// read, and names it, in the dialog and on standard error alike.
TEST_F(PlacedPictures, PictureThatCannotBePlacedIsFatalUnlessTheReportIsTurnedOff) {
    const std::string cut = app + "/Sky/Night Sky.png";
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 16);  // its header whole, its pixels cut short
    WriteFile(app + "/Sky/Noise.png", "These bytes are no picture.");
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"Sky/Lost", "Error:  Image file is missing:"},
        {"Sky/Night Sky", "Error:  Image file is damaged:"},
        {"Sky/Noise", "Error:  Image file is damaged:"},
    };
    // Static, so the presenter's lambda can write to it without a capture; it is cleared for each
    // case.
    static std::string shown;
    SetAlertPresenter(AlertPresenter{nullptr, [](const std::string& text, const std::string& detail) {
                                         shown = text + "\n" + detail;
                                     }});
    for (const auto& c : cases) {
        shown.clear();
        std::string text;
        EXPECT_TRUE(EndsInFatalError([&] { LoadImageRU3(c.name, map, 0, 0, nullptr); }, &text)) << c.name;
        const std::string said = std::string(c.message) + "\n" + c.name;
        EXPECT_EQ(shown, said);
        EXPECT_EQ(text, said + "\n");
    }
    SetAlertPresenter(AlertPresenter{});
    imagePARAMS.reportMissing = 0;
    // Starts as a real rectangle, to show that a failed load empties it.
    Rect placed{1, 1, 2, 2};
    EXPECT_EQ(LoadImageRU3("Sky/Lost", map, 0, 0, &placed), Rect{});
    EXPECT_EQ(placed, Rect{});
}

TEST_F(PlacedPictures, SmartLoadingReadsOnlyANewFileName) {
    Rect at{5, 6, 0, 0}, bounds;
    EXPECT_EQ(LoadImageRU3_Smart("Sky/Day Sky", map, &at, &bounds), 1);
    // The picture is put at the top left of the rectangle given, whose zero size does not matter:
    // 5 + 3 rows and 6 + 4 columns.
    EXPECT_EQ(bounds, (Rect{5, 6, 8, 10}));
    EXPECT_EQ(LoadImageRU3_Smart("Sky/Day Sky", map, &at, &bounds), 0);  // still in use
    // While the map is marked in use the call returns 0, so the mark has to be taken off before
    // each further load.
    SetPixMapInUse(map, 0);
    std::filesystem::remove(app + "/Sky/Day Sky.png");  // not read again
    EXPECT_EQ(LoadImageRU3_Smart("Sky/Day Sky", map, &at, &bounds), 1);
    // The name is the one already held, so the call succeeds without the deleted file and reports
    // that nothing was placed.
    EXPECT_EQ(bounds, Rect{});
    SetPixMapInUse(map, 0);
    EXPECT_EQ(LoadImageRU3_Smart("Sky/Night Sky", map, &at, &bounds), 1);
    EXPECT_EQ(bounds, (Rect{5, 6, 9, 9}));
}

TEST_F(PlacedPictures, FontsAreFoundAsNamedThenWithTheirExtension) {
    MakeFolder(app + "/Resources");
    MakeFolder(app + "/Resources/Fonts");
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // One font is stored with its extension and one without, so that each way of finding a file is
    // needed once.
    std::filesystem::copy_file(font, app + "/Resources/Fonts/Corsiva.ttf");
    std::filesystem::copy_file(font, app + "/Resources/Fonts/Gill Sans Bold");
    FT_Face face = nullptr;
    EXPECT_EQ(LoadGameFont(&face, "Corsiva"), 0);
    EXPECT_NE(face, nullptr);
    EXPECT_EQ(LoadGameFont(&face, "Gill Sans Bold"), 0);
    EXPECT_EQ(LoadGameFont(&face, "BlackChancery"), -1);
    // A failed load also clears the face left by the successful one before it.
    EXPECT_EQ(face, nullptr);
}

}  // namespace
