/*
 * Exports pixel maps of 8, 16 and 32 bits as PNG files into a temporary home and checks what
 * reached the disk. The tests fill a DepthPixMap, hand its handle and a folder to ExportPixMapPNG,
 * then read the file back through Load or GetPNGPalette, or only check that it exists. The export
 * returns 1 on success and 0 on refusal, so success is asserted before a file is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/file_finding.h"
#include "engine/core/memory.h"
#include "engine/pixels/png_images.h"
#include "support/depth_pixmap.h"
#include "support/temporary_home.h"

namespace {

class PNGExport : public TemporaryHome {
protected:
    // The pixels of an exported file, as RGBA (or as bytes in gray mode).
    std::vector<uint8_t> Load(const std::string& path, uint8_t gray, int32_t* width = nullptr) {
        int32_t w = 0, h = 0;
        uint8_t* pixels = LoadPNG(path.c_str(), &w, &h, gray, nullptr, nullptr);
        // A failed load gives an empty vector and leaves *width alone, so the caller's comparison
        // fails instead of reading null.
        if (!pixels) return {};
        std::vector<uint8_t> result(pixels, pixels + size_t(w) * h * (gray ? 1 : 4));
        JX_DisposePtr(pixels);
        if (width) *width = w;
        return result;
    }
    FSRef Folder() { return FSRef{root}; }
};

TEST_F(PNGExport, APicturePlacedAtSixteenBitsExportsItsFiveBitLevels) {
    const std::vector<uint8_t> rgba = {0x12, 0x34, 0x56, 0,  255, 255, 255, 0,
                                       0x80, 0x80, 0x80, 77, 7,   0,   255, 255};
    const std::string source = root + "/source.png";
    ASSERT_EQ(SavePNG(source.c_str(), rgba.data(), 2, 2, 0, nullptr, 0), 1);
    DepthPixMap map(16, Rect{5, 10, 7, 12});  // bounds away from the origin
    PlacePNG_Point(source.c_str(), map.handle(), 10, 5, nullptr);
    // Five bits a channel: 0x12, 0x34, 0x56 shift down to 2, 6, 10, and 2 << 10 | 6 << 5 | 10 is
    // 0x08CA. On export 6 becomes 6 << 3 | 6 >> 2 = 0x31.
    EXPECT_EQ(map.Get<uint16_t>(10, 5), 0x08CA);

    const FSRef folder = Folder();
    ASSERT_EQ(ExportPixMapPNG("placed", map.handle(), nullptr, &folder, 1, 0), 1);
    // Each channel's five bits come back repeated into eight; alpha is opaque
    // and gray mode does not apply above 8 bits.
    const std::vector<uint8_t> expected = {0x10, 0x31, 0x52, 255, 255, 255, 255, 255,
                                           0x84, 0x84, 0x84, 255, 0,   0,   255, 255};
    EXPECT_EQ(Load(root + "/placed.png", 0), expected);
}

TEST_F(PNGExport, ThirtyTwoBitPixelsLoseTheirAlphaAndRectanglesAreCut) {
    DepthPixMap map(32, 3, 2);
    map.Set<uint32_t>(1, 1, 0x7F102030u);
    map.Set<uint32_t>(2, 1, 0xFFFFFFFFu);
    const FSRef folder = Folder();
    // Rect runs top, left, bottom, right with the last two exclusive: row 1, columns 1 and 2,
    // hence a width of 2.
    Rect corner{1, 1, 2, 3};
    ASSERT_EQ(ExportPixMapPNG("corner", map.handle(), &corner, &folder, 0, 0), 1);
    int32_t width = 0;
    EXPECT_EQ(Load(root + "/corner.png", 0, &width),
              (std::vector<uint8_t>{0x10, 0x20, 0x30, 255, 255, 255, 255, 255}));
    EXPECT_EQ(width, 2);

    // A rectangle reaching outside the bounds is refused; nothing is written.
    Rect outside{1, 1, 3, 3};
    EXPECT_EQ(ExportPixMapPNG("outside", map.handle(), &outside, &folder, 0, 0), 0);
    EXPECT_FALSE(Exists(root + "/outside.png"));
}

TEST_F(PNGExport, EightBitMapsInGrayWithOrWithoutTheirPaletteOrInColour) {
    ColorTable table{};
    // ctSize is the last index, not the count, so 2 means three entries.
    table.ctSize = 2;
    table.ctTable[0].rgb = {0xFFFF, 0xFFFF, 0xFFFF};
    table.ctTable[1].rgb = {0x1234, 0x5678, 0x9ABC};
    table.ctTable[2].rgb = {0, 0, 0};
    ColorTable* tablePtr = &table;
    DepthPixMap map(8, 3, 1);
    // pmTable is a handle, so both table and tablePtr must outlive the exports.
    map.map()->pmTable = &tablePtr;
    for (int h = 0; h < 3; h++) map.Set<uint8_t>(h, 0, uint8_t(h));
    const FSRef folder = Folder();

    ASSERT_EQ(ExportPixMapPNG("palette", map.handle(), nullptr, &folder, 1, 0), 1);
    EXPECT_EQ(Load(root + "/palette.png", 1), (std::vector<uint8_t>{0, 1, 2}));
    uint8_t palette[256 * 3];
    int16_t count = 0;
    ASSERT_EQ(GetPNGPalette((root + "/palette.png").c_str(), palette, &count), 0);
    EXPECT_EQ(count, 3);
    // Entry 1 of the palette; the file keeps the high byte of each 16-bit component, 0x1234
    // becoming 0x12.
    EXPECT_EQ(std::vector<uint8_t>(palette + 3, palette + 6), (std::vector<uint8_t>{0x12, 0x56, 0x9A}));

    ASSERT_EQ(ExportPixMapPNG("plain", map.handle(), nullptr, &folder, 1, 1), 1);
    // A value no palette could give, to show that the call leaves count untouched.
    count = -1;
    EXPECT_EQ(GetPNGPalette((root + "/plain.png").c_str(), palette, &count), 0);
    EXPECT_EQ(count, -1);  // no palette in the file
    EXPECT_EQ(Load(root + "/plain.png", 1), (std::vector<uint8_t>{0, 1, 2}));

    // Colour mode writes the index itself as a gray level: index 0 exports as black although the
    // table makes it white.
    ASSERT_EQ(ExportPixMapPNG("colour", map.handle(), nullptr, &folder, 0, 0), 1);
    EXPECT_EQ(Load(root + "/colour.png", 0),
              (std::vector<uint8_t>{0, 0, 0, 255, 1, 1, 1, 255, 2, 2, 2, 255}));
}

TEST_F(PNGExport, NamesGetOneExtensionAndAMissingFolderMeansTheDesktop) {
    DepthPixMap map(16, 1, 1);
    ASSERT_EQ(ExportPixMapPNG("shot.png", map.handle(), nullptr, nullptr, 0, 0), 1);
    EXPECT_TRUE(Exists(desktop + "/shot.png"));
    const FSRef nowhere{root + "/no such folder"};
    // The literal is split because a hex escape would swallow the b and c as further digits.
    ASSERT_EQ(ExportPixMapPNG("\x8A"
                              "bc",
                              map.handle(), nullptr, &nowhere, 0, 0),
              1);
    EXPECT_TRUE(Exists(desktop + "/\xC3\xA4"
                                 "bc.png"));  // Mac OS Roman a-umlaut, as UTF-8
    EXPECT_EQ(ExportPixMapPNG("none", nullptr, nullptr, nullptr, 0, 0), 0);
}

}  // namespace
