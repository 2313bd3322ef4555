#include "engine/pixels/quickdraw_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/pixels/main_colour_table.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/pixel_access.h"
#include "platform/toolkit/text.h"
#include "support/current_world.h"
#include "support/fatal_error.h"
#include "support/pstring_text.h"

namespace {

// A 16-bit world with white paper and a main colour table of white, blue,
// black and red (indices 0 to 3).
class TextInPort : public testing::Test {
protected:
    static constexpr uint32_t kWhite = 0x7FFF, kBlue = 0x001F, kRed = 0x7C00;

    void SetUp() override {
        table_.ctSize = 3;
        table_.ctTable[0].rgb = {0xFFFF, 0xFFFF, 0xFFFF};
        table_.ctTable[1].rgb = {0, 0, 0xFFFF};
        table_.ctTable[2].rgb = {0, 0, 0};
        table_.ctTable[3].rgb = {0xFFFF, 0, 0};
        tablePtr_ = &table_;
        mainCLUT = &tablePtr_;
        Rect all = port_.map()->bounds;
        EraseRect(&all);
        TextSize(16);
    }
    void TearDown() override { mainCLUT = nullptr; }

    uint32_t At(int h, int v) { return ReadPixel(port_.map(), h, v); }
    // The rows and columns holding pixels of the value.
    Rect Extent(uint32_t value) {
        Rect r{32767, 32767, -32768, -32768};
        const Rect& b = port_.map()->bounds;
        for (int v = b.top; v < b.bottom; v++)
            for (int h = b.left; h < b.right; h++)
                if (At(h, v) == value) {
                    r.top = int16_t(std::min<int>(r.top, v));
                    r.left = int16_t(std::min<int>(r.left, h));
                    r.bottom = int16_t(std::max<int>(r.bottom, v + 1));
                    r.right = int16_t(std::max<int>(r.right, h + 1));
                }
        return r;
    }

    CurrentWorld port_{16, Rect{0, 0, 60, 120}};
    ColorTable table_{};
    ColorTable* tablePtr_ = nullptr;
};

TEST(StringLayout, BoxAndPenFollowMarginJustificationAndThePen) {
    const FontInfo info{9, 3, 20, 1};
    struct Case {
        int16_t h, v, justify;
        Rect box;
        Point pen;
        bool paint;
    } cases[] = {
        {10, 20, kJustifyLeft, {20, 10, 36, 64}, {31, 12}, true},
        {10, 20, kJustifyCentre, {20, -17, 36, 37}, {31, -15}, true},
        {10, 20, kJustifyRight, {20, -44, 36, 10}, {31, -42}, true},
        {kAtPen, 20, kJustifyLeft, {36, 98, 52, 152}, {47, 100}, false},  // around the pen (47, 100)
    };
    for (const Case& c : cases) {
        const StringLayout layout = LayOutString2(c.h, c.v, c.justify, 2, info, 50, Point{47, 100});
        EXPECT_EQ(layout.box, c.box) << c.h << " " << c.justify;
        EXPECT_EQ(layout.pen, c.pen) << c.h << " " << c.justify;
        EXPECT_EQ(layout.paintBox, c.paint);
    }
}

TEST_F(TextInPort, DrawString2PaintsTheBoxAndStandsTheTextOnItsBaseline) {
    FontInfo info;
    GetFontInfo(&info);
    const PString text("HI");
    const int16_t width = StringWidth(text);
    const Rect box = DrawString2(text, 10, 20, kJustifyLeft, 1, 2, 2, -1);
    EXPECT_EQ(box, (Rect{20, 10, int16_t(24 + info.ascent + info.descent), int16_t(14 + width)}));
    // The box is blue wherever the text left it; nothing outside it changed.
    EXPECT_EQ(At(box.left, box.top), kBlue);
    EXPECT_EQ(At(box.right - 1, box.bottom - 1), kBlue);
    EXPECT_EQ(At(box.right, box.top), kWhite);
    EXPECT_EQ(At(box.left, box.bottom), kWhite);
    // The letters sit on the baseline 2 + ascent below the top, from 12 on.
    const Rect ink = Extent(0);
    EXPECT_EQ(ink.bottom, 22 + info.ascent);
    EXPECT_GE(ink.left, 12);
    EXPECT_LE(ink.right, 12 + width);
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen, (Point{int16_t(22 + info.ascent), int16_t(12 + width)}));
    // The foreground colour is the one from before.
    RGBColor fore;
    GetForeColor(&fore);
    EXPECT_EQ(fore.red + fore.green + fore.blue, 0);
}

TEST_F(TextInPort, TheOutlineLayerGoesUnderTheTextAndPutsEverythingBack) {
    TextFace(kStyleItalic);
    DrawString2(PString("I"), 10, 10, kJustifyLeft, -1, 2, 0, 3);
    const Rect outline = Extent(kRed), ink = Extent(0);
    ASSERT_LT(outline.top, outline.bottom);
    EXPECT_LT(outline.top, ink.top);  // the ring reaches a row above the letter
    EXPECT_EQ(JX_GetTextFace(), kStyleItalic);

    // At the pen, without colours: the current colour, no box.
    Rect all = port_.map()->bounds;
    EraseRect(&all);
    MoveTo(30, 40);
    const Rect box = DrawString2(12345, kAtPen, 0, kJustifyLeft, 1, -1, 1, -1);
    EXPECT_EQ(box.left, 29);
    EXPECT_EQ(Extent(kBlue).top, 32767);  // no box painted
    EXPECT_GT(Extent(0).right, 30);
}

TEST_F(TextInPort, ColoursStayWithoutAMainColourTable) {
    mainCLUT = nullptr;
    RGBColor green{0, 0xFFFF, 0};
    RGBForeColor(&green);
    DrawString2(PString("H"), 5, 5, kJustifyLeft, -1, 1, 0, -1);
    EXPECT_LT(Extent(0x03E0).top, Extent(0x03E0).bottom);  // drawn in green
}

TEST_F(TextInPort, TextParamsAreSavedAndRestored) {
    DefaultTextParams();
    EXPECT_EQ(GetTextMode(), srcOr);
    EXPECT_EQ(GetTextSize(), 0);
    TextFont(3);
    TextFace(kStyleBold | kStyleItalic);
    TextSize(14);
    PushTextParams();
    DefaultTextParams();
    TextSize(30);
    PopTextParams();
    EXPECT_EQ(GetTextFont(), 3);
    EXPECT_EQ(JX_GetTextFace(), kStyleBold | kStyleItalic);
    EXPECT_EQ(GetTextSize(), 14);
    EXPECT_EQ(GetTextMode(), srcOr);
    EXPECT_EQ(FontHeight(), [] {
        FontInfo info;
        GetFontInfo(&info);
        return info.ascent + info.descent + info.leading;
    }());
}

TEST_F(TextInPort, ThirtyThreePushesOrAnEmptyPopAreFatal) {
    std::string text;
    EXPECT_TRUE(EndsInFatalError(
        [] {
            for (int i = 0; i < 33; i++) PushTextParams();
        },
        &text));
    EXPECT_EQ(text, "Error:  Text params stack is full!\nPushTextParams()\n");
    for (int i = 0; i < 32; i++) PopTextParams();
    EXPECT_TRUE(EndsInFatalError([] { PopTextParams(); }, &text));
    EXPECT_EQ(text, "Error:  Text params stack is empty!\nPopTextParams()\n");
}

// "one two three" wrapped to the width of "one two": "one two " and "three".
class WrappedText : public TextInPort {
protected:
    const char* text = "one two three";
    const int32_t length = 13;
    int16_t width = 0;
    void SetUp() override {
        TextInPort::SetUp();
        width = TextWidth("one two", 0, 7);
    }
};

TEST_F(WrappedText, LinesAreCountedAndDrawnInTheRectangle) {
    EXPECT_EQ(MeasureStringLines(text, length, width), 2);
    EXPECT_EQ(MeasureStringLines(text, length, 1000), 1);
    EXPECT_EQ(MeasureStringLines(text, 0, width), 0);
    EXPECT_EQ(Extent(0).top, 32767);  // measuring draws nothing
    EXPECT_EQ(port_.world->clipRect, port_.map()->bounds);

    FontInfo info;
    GetFontInfo(&info);
    const int16_t lineHeight = int16_t(info.ascent + info.descent + 2);
    // Tall enough for one line: the second is counted, not drawn.
    const Rect r{5, 3, int16_t(5 + lineHeight), int16_t(3 + width + 2)};
    EXPECT_EQ(DrawStringInRect(text, length, &r, -1, 0, 0, 1, 1, -1), 2);
    const Rect ink = Extent(0);
    EXPECT_GE(ink.top, r.top);
    EXPECT_LE(ink.bottom, r.bottom);
    EXPECT_EQ(port_.world->clipRect, port_.map()->bounds);  // the clip is put back

    // Without clipping every line is drawn, scrolled up by 4.
    Rect all = port_.map()->bounds;
    EraseRect(&all);
    EXPECT_EQ(DrawStringInRect(text, length, &r, -1, 0, 4, 0, 1, -1), 2);
    EXPECT_GT(Extent(0).bottom, r.bottom);
}

TEST_F(WrappedText, LineQueries) {
    EXPECT_EQ(FindWrapOfLineInString(text, length, 0, width), 0);
    EXPECT_EQ(FindWrapOfLineInString(text, length, -3, width), 0);
    EXPECT_EQ(FindWrapOfLineInString(text, length, 1, width), 8);
    EXPECT_EQ(FindWrapOfLineInString(text, length, 2, width), length);  // past the last line
    EXPECT_EQ(FindWrapOfLineInString(text, length, 9, width), length);
    struct Case {
        int32_t offset, line, wrap;
    } cases[] = {{0, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 1, 8}, {13, 1, 8}, {99, 1, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(FindLineOfCharInString(text, length, c.offset, width), c.line) << c.offset;
        EXPECT_EQ(FindWrapOfCharInString(text, length, c.offset, width), c.wrap) << c.offset;
    }
    EXPECT_EQ(FindColumnOfCharInString(text, length, 10, width), 2);
}

TEST_F(WrappedText, CharacterBoxesAndTheCharacterUnderAPoint) {
    const Rect r{10, 20, 100, int16_t(20 + width + 4)};  // margin 2
    const int16_t lineHeight = 15;
    // 'h' (offset 9) on line 1, after "t".
    const Rect box = FindBoundsOfCharInString(text, length, 9, &r, lineHeight, 3, 5, 2);
    const int16_t t = CharWidth('t'), h = CharWidth('h');
    EXPECT_EQ(box, (Rect{int16_t(10 + 15 + 2 - 5), int16_t(22 + t - 3), int16_t(10 + 30 - 2 - 5),
                         int16_t(22 + t + h - 3)}));
    // The end of the text has a zero-wide box after the last character.
    const Rect end = FindBoundsOfCharInString(text, length, 99, &r, lineHeight, 0, 0, 2);
    EXPECT_EQ(end.left, end.right);
    EXPECT_EQ(end.left, 22 + TextWidth("three", 0, 5));

    auto at = [&](int16_t x, int16_t y) {
        return FindCharByPointInString(text, length, Point{y, x}, &r, lineHeight, 0, 0, 2);
    };
    EXPECT_EQ(at(30, 5), 0);                        // above the rectangle
    EXPECT_EQ(at(22, 12), 0);                       // at the start of line 0
    EXPECT_EQ(at(int16_t(22 + t - 1), 30), 9);      // just left of the boundary after "t"
    EXPECT_EQ(at(int16_t(22 + t / 2 - 1), 30), 8);  // nearer the start of "t"
    EXPECT_EQ(at(400, 12), 8);                      // right of line 0's end: line 1's start
    EXPECT_EQ(at(400, 90), length);                 // below the last line
}

}  // namespace
