/*
 * Checks the text calls of the toolkit: finding fonts, measuring, drawing and breaking lines.
 * Font, face, size, mode and pen belong to the current port, so the tests make a CurrentWorld
 * first and set the style before they measure or draw. Drawn text is judged by reading pixels back
 * and comparing their extent with the measured widths and the font's ascent and descent, so few
 * expectations depend on the exact shapes of a font.
 */
#include "platform/toolkit/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/toolkit/drawing.h"
#include "platform/toolkit/font_registry.h"
#include "platform/toolkit/pixel_access.h"
#include "support/current_world.h"
#include "support/pstring_text.h"

namespace {

// The rows and columns that hold ink (any pixel other than `paper`).
struct Ink {
    // The limits start inside out, so the first inked pixel sets all four and Any() stays false
    // until then. Unlike a Rect's, bottom and right are the last row and column with ink, not one
    // past them.
    int top = 32767, left = 32767, bottom = -32768, right = -32768;
    bool Any() const { return top <= bottom; }
};
Ink InkOf(const PixMap* map, uint32_t paper) {
    Ink ink;
    for (int v = map->bounds.top; v < map->bounds.bottom; v++)
        for (int h = map->bounds.left; h < map->bounds.right; h++)
            if (ReadPixel(map, h, v) != paper) {
                ink.top = std::min(ink.top, v);
                ink.bottom = std::max(ink.bottom, v);
                ink.left = std::min(ink.left, h);
                ink.right = std::max(ink.right, h);
            }
    return ink;
}

TEST(FontRegistry, FamiliesByNameAndNumber) {
    EXPECT_EQ(FMGetFontFamilyFromName(PString("New York")), 2);
    // \245 is the bullet of Mac OS Roman.
    EXPECT_EQ(FMGetFontFamilyFromName(PString("\245Hobo")), 10);
    // Names must match in case: "New York" is known, "new york" is not.
    EXPECT_EQ(FMGetFontFamilyFromName(PString("new york")), kInvalidFontFamily);
    EXPECT_EQ(FMGetFontFamilyFromName(nullptr), kInvalidFontFamily);
    EXPECT_STREQ(FontFamilyFile(2, true), "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf");
    EXPECT_STREQ(FontFamilyFile(10, true), FontFamilyFile(10, false));  // no bold file of its own
    // A family number that is not known falls back to the file of the system font, so a caller
    // still gets a font to draw with.
    EXPECT_STREQ(FontFamilyFile(999, false), FontFamilyFile(systemFont, false));

    // The program's own font numbers, by either kind of name.
    EXPECT_EQ(GetFontNum("Geneva"), GetFontNum(PString("Geneva")));
    EXPECT_STREQ(FontFamilyFile(GetFontNum("Geneva"), false),
                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_STREQ(FontFamilyFile(GetFontNum("Monaco"), true),
                 "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf");
    EXPECT_EQ(GetFontNum("Chicago"), kInvalidFontFamily);
    EXPECT_EQ(GetFontNum(static_cast<const char*>(nullptr)), kInvalidFontFamily);
}

TEST(Text, SettingsBelongToEachPort) {
    CurrentWorld first(16, Rect{0, 0, 10, 10});
    EXPECT_EQ(first.world->txMode, srcOr);
    EXPECT_EQ(first.world->txFont, 0);
    TextFont(2);
    TextFace(kStyleBold);
    TextSize(30);
    TextMode(srcCopy);
    MoveTo(4, 5);
    // Move is relative: from h 4, v 5 it goes to h 3, v 7, which a Point literal writes as {7, 3}.
    Move(-1, 2);
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen, (Point{7, 3}));

    GWorldPtr second = nullptr;
    Rect bounds{0, 0, 4, 4};
    ASSERT_EQ(NewGWorld(&second, 32, &bounds, nullptr, nullptr, 0), 0);
    SetGWorld(second, nullptr);
    EXPECT_EQ(second->txSize, 0);
    // The first world is made current again before the second is disposed of, so the current port
    // is never a world that is gone.
    SetGWorld(first.world, nullptr);
    DisposeGWorld(second);
    EXPECT_EQ(first.world->txFont, 2);
    EXPECT_EQ(first.world->txFace, kStyleBold);
    EXPECT_EQ(first.world->txSize, 30);
    EXPECT_EQ(first.world->txMode, srcCopy);
}

TEST(Text, WidthsAreSumsOfCharacterWidthsAndFollowTheStyle) {
    CurrentWorld port(16, Rect{0, 0, 10, 10});
    TextSize(12);
    const int16_t a = CharWidth('a'), b = CharWidth('b');
    EXPECT_GT(a, 3);
    EXPECT_EQ(StringWidth(PString("abba")), 2 * (a + b));
    // The arguments are the first byte and the number of bytes: three from offset 2 of "xxabba"
    // are "abb", hence a + 2 * b.
    EXPECT_EQ(TextWidth("xxabba", 2, 3), a + 2 * b);
    EXPECT_EQ(TextWidth("ab", 0, 0), 0);
    EXPECT_EQ(CharWidth('\r'), 0);  // control characters take no room
    // Mac OS Roman: 0xD1 is the em dash, far wider than the hyphen.
    EXPECT_GT(CharWidth(0xD1), CharWidth('-') + 3);
    EXPECT_GT(CharWidth(0x8A), 0);  // a with diaeresis

    TextSize(24);
    EXPECT_GT(CharWidth('a'), a);
    // Back to 12, because the style widths below are compared with the plain width a, which was
    // measured at that size.
    TextSize(12);
    TextFace(kStyleCondense);
    EXPECT_EQ(CharWidth('a'), a - 1);
    TextFace(kStyleOutline | kStyleExtend);
    EXPECT_EQ(CharWidth('a'), a + 2);

    FontInfo info{};
    TextFace(0);
    GetFontInfo(&info);
    EXPECT_GT(info.ascent, 8);
    EXPECT_GT(info.descent, 1);
    EXPECT_GE(info.widMax, CharWidth('W'));

    // Measuring without a port uses the system font at 12 pixels.
    SetGWorld(nullptr, nullptr);
    EXPECT_EQ(CharWidth('a'), a);
}

TEST(Text, DrawingStandsOnTheBaselineFromThePen) {
    CurrentWorld port(16, Rect{0, 0, 40, 60});
    Rect all{0, 0, 40, 60};
    EraseRect(&all);
    TextSize(20);
    FontInfo info;
    GetFontInfo(&info);
    const int16_t width = StringWidth(PString("H"));
    MoveTo(10, 30);
    DrawString(PString("H"));
    Point pen;
    GetPen(&pen);
    // Drawing moves the pen right by the measured width and leaves it on the baseline, so a second
    // string would follow on directly.
    EXPECT_EQ(pen, (Point{30, int16_t(10 + width)}));

    const Ink ink = InkOf(port.map(), 0x7FFF);
    ASSERT_TRUE(ink.Any());
    // The baseline at 30 runs along the top edge of pixel row 30, so the last row of a letter
    // standing on it is 29.
    EXPECT_EQ(ink.bottom, 29);  // the H sits on the baseline
    EXPECT_GE(ink.top, 30 - info.ascent);
    EXPECT_GE(ink.left, 10);
    EXPECT_LT(ink.right, 10 + width);
    // The stems are solid black.
    int solid = 0;
    // Only pixels of exactly 0 count, so a shade between black and white would not pass for a
    // solid stem.
    for (int h = ink.left; h <= ink.right; h++) solid += ReadPixel(port.map(), h, 20) == 0;
    EXPECT_GE(solid, 2);
}

TEST(Text, DrawingIsClippedAndItsModesAndDepthsHold) {
    CurrentWorld port(16, Rect{0, 0, 40, 60});
    Rect all{0, 0, 40, 60};
    EraseRect(&all);
    TextSize(20);
    Rect left{0, 0, 40, 15};
    ClipRect(&left);
    MoveTo(10, 30);
    DrawString(PString("HH"));
    // The pen starts at 10 and the clip ends before column 15, so the first H is cut and the
    // second lies wholly outside.
    EXPECT_LT(InkOf(port.map(), 0x7FFF).right, 15);

    // srcCopy erases the text's box to the background first.
    ClipRect(&all);
    RGBColor blue{0, 0, 0xFFFF};
    RGBBackColor(&blue);
    TextMode(srcCopy);
    FontInfo info;
    GetFontInfo(&info);
    MoveTo(30, 30);
    DrawString(PString(" "));
    // A space has no ink, so any blue comes from the erased box. It covers the rows from 30 -
    // ascent to 30 + descent - 1; the next row is still white. 0x001F is full blue in 5 bits.
    EXPECT_EQ(ReadPixel(port.map(), 30, 30 - info.ascent), 0x001Fu);
    EXPECT_EQ(ReadPixel(port.map(), 30, 30 + info.descent - 1), 0x001Fu);
    EXPECT_EQ(ReadPixel(port.map(), 30, 30 + info.descent), 0x7FFFu);

    // Underlined text draws a line one row below the baseline.
    TextMode(srcOr);
    TextFace(kStyleUnderline);
    MoveTo(40, 10);
    DrawString(PString(" "));
    EXPECT_EQ(ReadPixel(port.map(), 40, 11), 0u);

    // At 8 bits a pixel takes the foreground's index or stays.
    CurrentWorld indexed(8, Rect{0, 0, 30, 30});
    // The size is set again because this is a new port, which does not take over the settings of
    // the first.
    TextSize(20);
    MoveTo(2, 25);
    DrawString(PString("H"));
    for (int v = 0; v < 30; v++)
        for (int h = 0; h < 30; h++) {
            uint32_t pixel = ReadPixel(indexed.map(), h, v);
            EXPECT_TRUE(pixel == 0 || pixel == 255) << h << "," << v;
        }
    EXPECT_TRUE(InkOf(indexed.map(), 0).Any());
}

TEST(Text, OutlinedLettersAreHollowRings) {
    CurrentWorld port(32, Rect{0, 0, 40, 40});  // black paper
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    RGBForeColor(&white);
    RGBBackColor(&black);
    TextSize(24);
    MoveTo(5, 30);
    DrawString(PString("I"));
    const Ink plain = InkOf(port.map(), 0);
    Rect all{0, 0, 40, 40};
    // Erasing paints the background colour, which was set to black above, so the paper value 0
    // holds for the second measurement too.
    EraseRect(&all);
    TextFace(kStyleOutline);
    MoveTo(5, 30);
    DrawString(PString("I"));
    const Ink ring = InkOf(port.map(), 0);
    // The ring lies one pixel outside the plain letter at the top and on the left, and the
    // letter's own area is left as paper.
    EXPECT_EQ(ring.top, plain.top - 1);
    EXPECT_EQ(ring.left, plain.left - 1);
    // The middle of the stem stays empty.
    EXPECT_EQ(ReadPixel(port.map(), (plain.left + plain.right) / 2, 20), 0u);
}

TEST(Text, LinesBreakAfterWordsThatFit) {
    CurrentWorld port(16, Rect{0, 0, 10, 10});
    TextSize(12);
    // StyledLineBreak takes its width in 16.16 fixed point, so whole pixels are shifted up by 16
    // bits.
    auto fixed = [](int pixels) { return int32_t(pixels) << 16; };
    // Widths in the table are measured from the text itself, so the cases hold whichever font file
    // is in use.
    auto width = [](const char* text) { return TextWidth(text, 0, int16_t(std::strlen(text))); };
    struct Case {
        const char* text;
        int32_t start;
        int32_t width;
        int16_t code;
        // This counts from the beginning of the text, not from start. With the width of "one tw",
        // "two" does not fit and the break goes back to 4, after the space. smBreakOverflow means
        // that all the remaining text fitted.
        int32_t end;
    } cases[] = {
        {"one two", 0, fixed(width("one two")), smBreakOverflow, 7},
        {"one two", 0, fixed(width("one tw")), smBreakWord, 4},
        {"one two  ", 4, fixed(width("two")), smBreakOverflow, 9},  // spaces at the end take no room
        {"one  two", 0, fixed(width("one ")), smBreakWord, 5},      // a run of spaces stays together
        {"longword x", 0, fixed(width("long")), smBreakChar, 4},    // cut where it overflows
        {"longword", 0, 0, smBreakChar, 1},                         // at least one character
        {"a\rb", 0, fixed(100), smBreakWord, 2},                    // a return ends the line
        {"ab\r", 0, fixed(100), smBreakOverflow, 3},
        {"abc", 3, fixed(100), smBreakOverflow, 3},
    };
    for (const Case& c : cases) {
        // No case expects -1, so an end that was never written would show.
        int32_t end = -1;
        EXPECT_EQ(StyledLineBreak(c.text, int32_t(std::strlen(c.text)), c.start, c.width, &end), c.code)
            << c.text << " from " << c.start;
        EXPECT_EQ(end, c.end) << c.text << " from " << c.start;
    }
}

}  // namespace
