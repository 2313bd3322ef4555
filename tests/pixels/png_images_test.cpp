#include "engine/pixels/png_images.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/memory.h"
#include "engine/pixels/pixel_conversions.h"
#include "support/fatal_error.h"
#include "support/depth_pixmap.h"
#include "support/scratch_folder.h"

namespace {

class PNGTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = ScratchPath(std::string("png-test-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const char* name) { return (folder_ / name).string(); }

    // A 3x2 RGBA picture with distinct colours and alphas.
    std::string WriteRGBA() {
        std::string path = Path("rgba.png");
        EXPECT_EQ(SavePNG(path.c_str(), kRGBA.data(), 3, 2, 0, nullptr, 0), 1);
        return path;
    }

    std::filesystem::path folder_;
    const std::vector<uint8_t> kRGBA = {
        255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 0x12, 0x34, 0x56, 1, 255, 255, 255, 255, 8, 8, 8, 200,
    };
};

TEST_F(PNGTest, RGBAPictureRoundTripsWithItsAlpha) {
    std::string path = WriteRGBA();
    int32_t w = 0, h = 0;
    uint8_t* pixels = LoadPNG(path.c_str(), &w, &h, 0, nullptr, nullptr);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 24), kRGBA);
    JX_DisposePtr(pixels);
    EXPECT_EQ(GetPNGDimensions(path.c_str(), &w, &h), 0);
    EXPECT_EQ(w, 3);
}

TEST_F(PNGTest, GrayPictureWithPaletteKeepsIndicesAndPalette) {
    std::string path = Path("palette.png");
    const uint8_t indices[] = {0, 1, 2, 1};
    const uint8_t palette[] = {0, 0, 0, 255, 0, 0, 0, 0, 255};
    ASSERT_EQ(SavePNG(path.c_str(), indices, 2, 2, 1, palette, 3), 1);

    int32_t w, h;
    uint8_t readPalette[256 * 3] = {};
    int16_t count = 256;
    uint8_t* pixels = LoadPNG(path.c_str(), &w, &h, 1, readPalette, &count);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 4), std::vector<uint8_t>(indices, indices + 4));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::vector<uint8_t>(readPalette, readPalette + 9), std::vector<uint8_t>(palette, palette + 9));
    JX_DisposePtr(pixels);

    // In colour mode a picture without alpha information gets alpha 0.
    pixels = LoadPNG(path.c_str(), &w, &h, 0, nullptr, nullptr);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(pixels + 4, pixels + 8), (std::vector<uint8_t>{255, 0, 0, 0}));
    JX_DisposePtr(pixels);
}

TEST_F(PNGTest, MissingForeignAndCorruptFilesAreRefused) {
    int32_t w = 7, h = 7;
    EXPECT_EQ(GetPNGDimensions(Path("none.png").c_str(), &w, &h), -43);
    EXPECT_EQ(w, 0);

    std::string foreign = Path("foreign.png");
    FILE* f = std::fopen(foreign.c_str(), "wb");
    std::fputs("not a picture at all", f);
    std::fclose(f);
    EXPECT_EQ(GetPNGDimensions(foreign.c_str(), &w, &h), -1);
    EXPECT_EQ(LoadPNG(foreign.c_str(), &w, &h, 0, nullptr, nullptr), nullptr);

    // Every truncation of a good file is refused without a crash.
    std::string good = WriteRGBA();
    std::vector<char> bytes(std::filesystem::file_size(good));
    f = std::fopen(good.c_str(), "rb");
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
    std::string cut = Path("cut.png");
    for (size_t length = 8; length < bytes.size() - 12; length += 5) {
        f = std::fopen(cut.c_str(), "wb");
        std::fwrite(bytes.data(), 1, length, f);
        std::fclose(f);
        EXPECT_EQ(LoadPNG(cut.c_str(), &w, &h, 0, nullptr, nullptr), nullptr) << length;
        EXPECT_EQ(w, 0);
    }

    // Every damaged byte past the signature (a CRC or a header field broken,
    // compressed data garbled) is refused or read within the picture's size:
    // never a crash, never a read or write past a buffer (the sanitizer build).
    std::string damaged = Path("damaged.png");
    for (size_t at = 8; at < bytes.size(); at++) {
        std::vector<char> copy = bytes;
        copy[at] = char(copy[at] ^ 0x5A);
        f = std::fopen(damaged.c_str(), "wb");
        std::fwrite(copy.data(), 1, copy.size(), f);
        std::fclose(f);
        for (uint8_t gray : {0, 1}) {
            uint8_t* pixels = LoadPNG(damaged.c_str(), &w, &h, gray, nullptr, nullptr);
            if (pixels) {
                EXPECT_EQ(w * h, 6) << at;
            }
            JX_DisposePtr(pixels);
        }
    }
}

TEST_F(PNGTest, PlacingConvertsToTheMapsDepthAndClips) {
    std::string path = WriteRGBA();
    DepthPixMap map16(16, 640, 480);
    Rect out{};
    Rect placed = PlacePNG_Point(path.c_str(), map16.handle(), -1, 0, &out);
    EXPECT_EQ(placed, (Rect{0, -1, 2, 2}));
    EXPECT_EQ(out, placed);
    // Column 0 of the picture fell off the left edge.
    EXPECT_EQ(map16.Get<uint16_t>(0, 0), 0x03E0);  // green
    EXPECT_EQ(map16.Get<uint16_t>(1, 0), 0x001F);  // blue, alpha ignored
    EXPECT_EQ(map16.Get<uint16_t>(0, 1), 0x7FFF);
    EXPECT_EQ(map16.Get<uint16_t>(1, 1), 0x0421);

    // The right and bottom edges clip as the left one does.
    PlacePNG_Point(path.c_str(), map16.handle(), 638, 479, nullptr);
    EXPECT_EQ(map16.Get<uint16_t>(637, 479), 0);
    EXPECT_EQ(map16.Get<uint16_t>(638, 479), 0x7C00);  // red
    EXPECT_EQ(map16.Get<uint16_t>(639, 479), 0x03E0);  // green

    // An 8-bit map takes the picture's gray (here palette) bytes as they are.
    const std::string indexed = Path("indexed.png");
    const uint8_t indices[] = {0, 1, 2, 3};
    ASSERT_EQ(SavePNG(indexed.c_str(), indices, 2, 2, 1, nullptr, 0), 1);
    DepthPixMap map8(8, 2, 2);
    PlacePNG_Point(indexed.c_str(), map8.handle(), 1, -1, nullptr);
    EXPECT_EQ(map8.Get<uint8_t>(0, 0), 0);
    EXPECT_EQ(map8.Get<uint8_t>(1, 0), 2);
    EXPECT_EQ(map8.Get<uint8_t>(1, 1), 0);

    DepthPixMap map32(32, 4, 4);
    PlacePNG_Point(path.c_str(), map32.handle(), 0, 0, nullptr);
    EXPECT_EQ(map32.Get<uint32_t>(0, 1), 0x00123456u);  // alpha byte stays 0

    // The centre flag is one-shot.
    imagePARAMS.centre = 1;
    placed = PlacePNG_Point(path.c_str(), map16.handle(), 300, 100, nullptr);
    EXPECT_EQ(placed, (Rect{99, 299, 101, 302}));
    EXPECT_EQ(imagePARAMS.centre, 0);

    EXPECT_EQ(PlacePNG_Point(Path("none.png").c_str(), map16.handle(), 0, 0, &out), Rect{});
    EXPECT_EQ(out, (Rect{0, -1, 2, 2}));  // left alone
}

TEST_F(PNGTest, PlacingIntoANilMapIsFatal) {
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { PlacePNG_Point("x.png", nullptr, 0, 0, nullptr); }, &text));
    EXPECT_EQ(text, "Error:  The pixmap is nil.\nPlacePNG_Point()\n");
}

TEST(AlphaLevels, ConversionsBetween256And33Levels) {
    struct Case {
        uint8_t in, fiveBit, back;
    };
    const Case cases[] = {{255, 32, 255}, {254, 31, 247}, {128, 16, 127}, {8, 1, 7}, {1, 0, 0}, {0, 0, 0}};
    DepthPixMap map(8, 6, 1);
    for (int i = 0; i < 6; i++) map.Set<uint8_t>(i, 0, cases[i].in);
    Convert8BitTo5Bit(map.handle(), nullptr);
    for (int i = 0; i < 6; i++) EXPECT_EQ(map.Get<uint8_t>(i, 0), cases[i].fiveBit) << int(cases[i].in);
    Convert5BitTo8Bit(map.handle(), nullptr);
    for (int i = 0; i < 6; i++) EXPECT_EQ(map.Get<uint8_t>(i, 0), cases[i].back) << int(cases[i].in);

    // A rectangle reaching past the bounds is clipped to them.
    map.Set<uint8_t>(0, 0, 255);
    Rect partial{-5, -5, 5, 1};
    Convert8BitTo5Bit(map.handle(), &partial);
    EXPECT_EQ(map.Get<uint8_t>(0, 0), 32);
    EXPECT_EQ(map.Get<uint8_t>(1, 0), 247);
}

TEST(PixelConversions, SixteenToThirtyTwoRepeatsTheTopBits) {
    EXPECT_EQ(Convert16To32(0x7FFF), 0xFFFFFFu);
    EXPECT_EQ(Convert16To32(0x4210), 0x848484u);
    EXPECT_EQ(Convert16To32(0x0000), 0u);
}

}  // namespace

namespace {
void PutChunk(std::string* file, const char* type, const std::string& data) {
    uint8_t length[4] = {uint8_t(data.size() >> 24), uint8_t(data.size() >> 16), uint8_t(data.size() >> 8),
                         uint8_t(data.size())};
    file->append(reinterpret_cast<const char*>(length), 4);
    std::string body = std::string(type, 4) + data;
    file->append(body);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    uint8_t check[4] = {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
    file->append(reinterpret_cast<const char*>(check), 4);
}

// A whole, valid 8-bit gray PNG of width x height black pixels: a few tens
// of kilobytes however large the picture it declares (a decompression bomb).
std::string BlackGrayPNG(uint32_t width, uint32_t height) {
    std::string file = "\x89PNG\r\n\x1a\n";
    std::string header(13, '\0');
    for (int i = 0; i < 4; i++) {
        header[size_t(i)] = char(width >> (24 - 8 * i));
        header[size_t(4 + i)] = char(height >> (24 - 8 * i));
    }
    header[8] = 8;  // bit depth; colour type 0 (gray), no interlace
    PutChunk(&file, "IHDR", header);
    z_stream z{};
    EXPECT_EQ(deflateInit(&z, 9), Z_OK);
    std::vector<uint8_t> row(width + 1, 0), out(1 << 16);
    std::string compressed;
    for (uint32_t y = 0; y <= height; y++) {
        const bool last = y == height;
        z.next_in = last ? nullptr : row.data();
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    PutChunk(&file, "IDAT", compressed);
    PutChunk(&file, "IEND", "");
    return file;
}
}  // namespace

// kMostPNGPixels is far above the game's largest pictures (640 x 480 sheets
// and sky pictures) and far below what a small hostile file may declare.
TEST_F(PNGTest, APictureOfMoreThanTheMostPixelsIsRefused) {
    static_assert(kMostPNGPixels >= 10 * 640 * 480 * 4);
    const std::string bomb = Path("bomb.png");
    {
        std::string bytes = BlackGrayPNG(8192, 8192);
        EXPECT_LT(bytes.size(), 100000u);  // 64 M pixels in under 100 KB
        FILE* f = std::fopen(bomb.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    int32_t w = 7, h = 7;
    ASSERT_EQ(GetPNGDimensions(bomb.c_str(), &w, &h), 0);  // the header alone is read
    EXPECT_EQ(w, 8192);
    for (uint8_t gray : {0, 1}) {
        EXPECT_EQ(LoadPNG(bomb.c_str(), &w, &h, gray, nullptr, nullptr), nullptr);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
    }
    // A picture of 2560 x 1920 (four sky pictures a side) is read whole.
    const std::string large = Path("large.png");
    {
        std::string bytes = BlackGrayPNG(2560, 1920);
        FILE* f = std::fopen(large.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    uint8_t* pixels = LoadPNG(large.c_str(), &w, &h, 1, nullptr, nullptr);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 2560);
    EXPECT_EQ(h, 1920);
    JX_DisposePtr(pixels);
}

// A FIFO named where a picture is expected is refused at once: the reader
// does not wait for a writer.
TEST_F(PNGTest, AFifoIsRefusedWithoutWaiting) {
    const std::string pipe = Path("pipe.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    int32_t w = 7, h = 7;
    EXPECT_EQ(LoadPNG(pipe.c_str(), &w, &h, 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(GetPNGDimensions(pipe.c_str(), &w, &h), -43);
    uint8_t palette[768];
    int16_t count = 0;
    EXPECT_EQ(GetPNGPalette(pipe.c_str(), palette, &count), -43);
}
