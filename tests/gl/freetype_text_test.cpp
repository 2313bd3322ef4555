#include "engine/gl/freetype_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/toolkit/font_registry.h"
#include "engine/gl/image_buffer.h"

namespace {

TEST(UTF8toWide, DecodesValidCharactersAndRefusesTheRest) {
    struct Case {
        const char* bytes;
        int32_t bytesLeft;
        int32_t used;
        char32_t character;
    };
    const Case cases[] = {
        {"A", 1, 1, U'A'},
        {"\xC3\xA9", 2, 2, U'\u00E9'},
        {"\xE2\x80\xA2", 3, 3, U'\u2022'},
        {"\xF0\x9F\x99\x82", 4, 4, U'\U0001F642'},
        {"\xE2\x80\xA2", 2, -1, 0},      // cut short by the bytes left
        {"\xFF", 1, -1, 0},              // no such lead byte
        {"\x80", 1, -1, 0},              // a lone continuation byte
        {"\xC3\x41", 2, -1, 0},          // lead without continuation ("A")
        {"\xC0\x80", 2, -1, 0},          // overlong
        {"\xED\xA0\x80", 3, -1, 0},      // surrogate
        {"\xF4\x90\x80\x80", 4, -1, 0},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        char32_t character = 0;
        EXPECT_EQ(UTF8toWide(&character, c.bytes, c.bytesLeft), c.used);
        EXPECT_EQ(character, c.character);
    }
}

TEST(FontRegistry, NamesTheGameUsesHaveReadableFreeFonts) {
    for (const char* name :
         {"BlackwoodZorozu", "Corsiva", "Gill Sans Bold", "BlackChancery", "BlackChancery-Italic"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(RegisteredFontFile(name), nullptr);
        EXPECT_NE(LoadFont(RegisteredFontFile(name)), nullptr);
    }
    EXPECT_EQ(RegisteredFontFile("blackchancery"), nullptr);  // names match exactly
    EXPECT_EQ(RegisteredFontFile(nullptr), nullptr);
}

TEST(LoadFont, RefusesWhatIsNotAFont) {
    EXPECT_EQ(LoadFont("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(LoadFont(nullptr), nullptr);
    char path[] = "/tmp/dtv-not-a-font-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "not a font", 10), 10);
    close(fd);
    EXPECT_EQ(LoadFont(path), nullptr);
    std::remove(path);
}

class TextTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        face_ = LoadFont(RegisteredFontFile("Gill Sans Bold"));
        ASSERT_NE(face_, nullptr);
    }

    // The inked pixels' bounds (any nonzero pixel) as top, left, bottom, right (exclusive).
    static Rect InkBounds(const ImageBuffer& buffer) {
        Rect ink{INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
        for (int16_t y = 0; y < buffer.height; y++)
            for (int16_t x = 0; x < buffer.width; x++)
                if (buffer.pixels[y * buffer.width + x]) {
                    ink.top = std::min(ink.top, y);
                    ink.left = std::min(ink.left, x);
                    ink.bottom = std::max<int16_t>(ink.bottom, y + 1);
                    ink.right = std::max<int16_t>(ink.right, x + 1);
                }
        return ink;
    }
    static std::vector<uint32_t> Pixels(const ImageBuffer& buffer) {
        std::vector<uint32_t> pixels(size_t(buffer.width) * size_t(buffer.height));
        std::copy_n(buffer.pixels, pixels.size(), pixels.begin());
        return pixels;
    }

    static inline FT_Face face_ = nullptr;
};

TEST_F(TextTest, WidthSkipsBytesThatDoNotDecode) {
    EXPECT_EQ(DrawTextWidth("", face_, 20), 0);
    EXPECT_EQ(DrawTextWidth("\xFF", face_, 20), 0);
    EXPECT_EQ(DrawTextWidth("A\xFF\x42", face_, 20), DrawTextWidth("AB", face_, 20));  // 0x42 is "B"
    EXPECT_GT(DrawTextWidth("AB", face_, 20), DrawTextWidth("A", face_, 20));
    EXPECT_EQ(DrawTextWidth("AB", nullptr, 20), -1);
    EXPECT_EQ(DrawTextWidth("AB", face_, 0), -1);
    EXPECT_EQ(DrawTextWidth("AB", face_, -3), -1);
}

TEST_F(TextTest, BaselineLiesOnTheGivenRow) {
    ImageBuffer buffer(64, 64);
    buffer.color = RGBAColorF{0, 0, 0, 1};
    ASSERT_EQ(DrawText(&buffer, "H", face_, 20, 10, 20, kAlignLeft), 0);
    Rect ink = InkBounds(buffer);
    // A capital without descender stands on the baseline: its last row is 19.
    EXPECT_EQ(ink.bottom, 20);
    // Its top lies the glyph's top bearing above the baseline.
    FT_Set_Transform(face_, nullptr, nullptr);
    ASSERT_EQ(FT_Load_Char(face_, 'H', FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER), 0);
    EXPECT_EQ(ink.top, 20 - face_->glyph->bitmap_top);

    // A descender reaches below it.
    buffer.Clear();
    DrawText(&buffer, "p", face_, 20, 10, 20, kAlignLeft);
    EXPECT_GT(InkBounds(buffer).bottom, 21);
}

TEST_F(TextTest, AlignmentsPlaceTheAdvanceWidth) {
    const char* text = "Hallo";
    const int32_t width = DrawTextWidth(text, face_, 18);
    ASSERT_GT(width, 20);
    auto drawn = [&](float x, char alignment) {
        ImageBuffer buffer(256, 40);
        DrawText(&buffer, text, face_, 18, x, 30, alignment);
        return Pixels(buffer);
    };
    // Right alignment at 200 is the left-aligned text starting 200 - width.
    EXPECT_EQ(drawn(200, kAlignRight), drawn(float(200 - width), kAlignLeft));
    EXPECT_EQ(drawn(100, kAlignCentre), drawn(float(100 - width / 2), kAlignLeft));
    EXPECT_EQ(drawn(100, 7), drawn(100, kAlignCentre));

    ImageBuffer buffer(256, 40);
    DrawText(&buffer, text, face_, 18, 200, 30, kAlignRight);
    Rect ink = InkBounds(buffer);
    EXPECT_LE(ink.right, 200);
    EXPECT_GT(ink.right, 195);
}

TEST_F(TextTest, CoverageScaledByAlphaIsTheOpacity) {
    ImageBuffer buffer(64, 40);
    buffer.color = RGBAColorF{1, 1, 1, 0};
    DrawText(&buffer, "W", face_, 24, 4, 30, kAlignLeft);
    EXPECT_EQ(InkBounds(buffer).right, INT16_MIN);  // alpha 0 changes nothing

    // White at full alpha over transparent black: each pixel's red and
    // alpha are both its coverage, and some pixels are partly covered.
    buffer.color = RGBAColorF{1, 1, 1, 1};
    DrawText(&buffer, "W", face_, 24, 4, 30, kAlignLeft);
    bool partial = false;
    for (uint32_t pixel : Pixels(buffer)) {
        ASSERT_EQ(pixel & 0xFF, pixel >> 24);
        partial |= (pixel >> 24) > 0 && (pixel >> 24) < 255;
    }
    EXPECT_TRUE(partial);

    // Over an opaque picture the alpha stays opaque and the colour mixes.
    buffer.Black();
    DrawText(&buffer, "W", face_, 24, 4, 30, kAlignLeft);
    for (uint32_t pixel : Pixels(buffer)) ASSERT_EQ(pixel >> 24, 255u);
}

TEST_F(TextTest, GlyphPixelsOutsideTheBufferAreLeftOut) {
    ImageBuffer buffer(16, 16);
    // Around every edge, half in and half out.
    for (float x : {-8.0f, 10.0f})
        for (float y : {6.0f, 26.0f}) ASSERT_EQ(DrawText(&buffer, "WM", face_, 20, x, y, kAlignLeft), 0);
    Rect ink = InkBounds(buffer);
    EXPECT_EQ(ink.top, 0);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.bottom, 16);
    EXPECT_EQ(ink.right, 16);
}

TEST_F(TextTest, DrawingErrors) {
    ImageBuffer empty;
    ImageBuffer buffer(8, 8);
    EXPECT_EQ(DrawText(nullptr, "A", face_, 10, 0, 5, 0), -1);
    EXPECT_EQ(DrawText(&empty, "A", face_, 10, 0, 5, 0), -2);
    EXPECT_EQ(DrawText(&buffer, "A", nullptr, 10, 0, 5, 0), -3);
    EXPECT_EQ(DrawText(&buffer, "A", face_, 0, 0, 5, 0), -3);
    EXPECT_EQ(DrawTextInRect(&empty, "A", face_, 10, nullptr, 1, 1), -2);
}

class WrapTest : public TextTest {
protected:
    static constexpr float kSize = 24;
    static constexpr float kSpacing = 1.5f;

    // The buffer with the given lines drawn where DrawTextInRect puts them.
    std::vector<uint32_t> Lines(const std::vector<std::string>& lines) {
        ImageBuffer buffer(512, 256);
        const float margin = kSize / 6;
        for (size_t i = 0; i < lines.size(); i++)
            DrawText(&buffer, lines[i].c_str(), face_, kSize, margin,
                     float(i) * kSpacing * kSize + 6.5f * margin, 0);
        return Pixels(buffer);
    }
    std::vector<uint32_t> Wrapped(const char* text, int16_t width) {
        ImageBuffer buffer(512, 256);
        Rect rect{0, 0, 100, width};
        EXPECT_EQ(DrawTextInRect(&buffer, text, face_, kSize, &rect, 1.0f, kSpacing), 0);
        return Pixels(buffer);
    }
    // A wrap width that holds the widest of the words but not two of them.
    int16_t OneWordWidth() { return int16_t(DrawTextWidth("World ", face_, kSize) + 2); }
};

TEST_F(WrapTest, WordsThatDoNotFitStartTheNextLine) {
    EXPECT_EQ(Wrapped("Hello World", OneWordWidth()), Lines({"Hello ", "World"}));
    EXPECT_EQ(Wrapped("Hello World", 500), Lines({"Hello World"}));
}

TEST_F(WrapTest, CarriageReturnEndsTheLine) {
    EXPECT_EQ(Wrapped("Hi\rto you", 500), Lines({"Hi", "to you"}));
    // A word ending at the return that does not fit goes on a line of its own.
    EXPECT_EQ(Wrapped("Hello World\rNo", OneWordWidth()), Lines({"Hello ", "World", "No"}));
}

TEST_F(WrapTest, WordWiderThanTheWidthFollowsAnEmptyLine) {
    EXPECT_EQ(Wrapped("Extraordinary a", 40), Lines({"", "Extraordinary ", "a"}));
}

}  // namespace
