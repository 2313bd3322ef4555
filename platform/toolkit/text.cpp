/*
 * Measures, draws and breaks text with the font settings of the current port. The setters only
 * store values in the port; each measuring or drawing call then asks CurrentStrike for the strike
 * that fits them. DrawText measures the whole run, erases its box in srcCopy mode, paints glyph by
 * glyph through a TextPainter and moves the pen. StyledLineBreak adds up the same character
 * widths, so its lines agree with what is drawn under the same settings.
 */
#include "platform/toolkit/text.h"

#include <algorithm>

#include "platform/toolkit/port_painting.h"

namespace {

// Looked up anew on each call, so a changed font, face or size counts from the next call on.
// Without a port the default TextStyle is used.
FontStrike* CurrentStrike() {
    const GWorld* port = CurrentPort();
    return StrikeFor(port ? TextStyle{port->txFont, port->txFace, port->txSize} : TextStyle{});
}

// The bytes are unsigned, so codes above 127 stay positive. The sum is 32 bits wide and the
// callers clamp it where they need 16.
int32_t WidthOf(FontStrike* strike, const uint8_t* text, int32_t count) {
    int32_t width = 0;
    for (int32_t i = 0; i < count; i++) width += StrikeCharWidth(strike, text[i]);
    return width;
}

// Lays the foreground colour over the port's pixels with a coverage each.
class TextPainter {
public:
    // Limits and colour are taken once here, so a painter serves one drawing call and does not see
    // later changes to the port.
    explicit TextPainter(GWorld* port)
        : map_(&port->pixMap),
          limits_(DrawableLimits(*port)),
          colour_(port->foreColor),
          pixel_(ColorToPixel(colour_, map_)) {}

    // Coverage runs from 0 to 255. The limits are tested before any pixel is touched, so callers
    // may pass positions outside the port.
    void Paint(int32_t h, int32_t v, uint32_t coverage) {
        if (coverage == 0 || h < limits_.left || h >= limits_.right || v < limits_.top || v >= limits_.bottom)
            return;
        // Pixels of 8 bits hold colour indexes, which can't be blended, so a pixel is either set
        // or left alone.
        if (map_->pixelSize == 8) {
            if (coverage >= 128) WritePixel(map_, h, v, pixel_);
            return;
        }
        const uint32_t under = ReadPixel(map_, h, v);
        const RGBColor was = PixelToColor(under, map_);
        auto mix = [coverage](uint16_t over, uint16_t below) {
            // Adding 127 rounds to the nearest value. Full white over black at coverage 128 gives
            // (65535 * 128 + 127) / 255 = 32896.
            return uint16_t((uint32_t(over) * coverage + uint32_t(below) * (255 - coverage) + 127) / 255);
        };
        const RGBColor mixed{mix(colour_.red, was.red), mix(colour_.green, was.green),
                             mix(colour_.blue, was.blue)};
        uint32_t pixel = ColorToPixel(mixed, map_);
        if (map_->pixelSize == 32) pixel |= under & 0xFF000000u;  // the alpha byte stays
        WritePixel(map_, h, v, pixel);
    }

    // `glyph.top` counts upwards from the baseline: with a baseline of 20 and a top of 9 the first
    // row lands on 11.
    void PaintGlyph(const GlyphImage& glyph, int32_t penH, int32_t baseline) {
        for (int32_t y = 0; y < glyph.height; y++)
            for (int32_t x = 0; x < glyph.width; x++)
                Paint(penH + glyph.left + x, baseline - glyph.top + y,
                      glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)]);
    }

private:
    PixMap* map_;
    PixelLimits limits_;
    RGBColor colour_;
    uint32_t pixel_;
};

}  // namespace

void TextFont(int16_t font) {
    if (GWorld* port = CurrentPort()) port->txFont = font;
}
void TextFace(int16_t face) {
    if (GWorld* port = CurrentPort()) port->txFace = face;
}
// The mode matters only to DrawText; it is no part of the strike and changes no width.
void TextMode(int16_t mode) {
    if (GWorld* port = CurrentPort()) port->txMode = mode;
}
void TextSize(int16_t size) {
    if (GWorld* port = CurrentPort()) port->txSize = size;
}

void GetFontInfo(FontInfo* info) {
    if (info) *info = StrikeFontInfo(CurrentStrike());
}

// Only the low byte of the character counts.
int16_t CharWidth(int16_t character) { return StrikeCharWidth(CurrentStrike(), uint8_t(character)); }

// Byte 0 of a Pascal string is its length, so the text starts at 1.
int16_t StringWidth(ConstStringPtr text) { return text ? TextWidth(text, 1, text[0]) : 0; }

int16_t TextWidth(const void* text, int16_t firstByte, int16_t byteCount) {
    if (!text || firstByte < 0 || byteCount <= 0) return 0;
    return ClampToShort(WidthOf(CurrentStrike(), static_cast<const uint8_t*>(text) + firstByte, byteCount));
}

void DrawString(ConstStringPtr text) {
    if (text) DrawText(text, 1, text[0]);
}

void DrawText(const void* text, int16_t firstByte, int16_t byteCount) {
    GWorld* port = CurrentPort();
    FontStrike* strike = CurrentStrike();
    // Each of these cases also leaves the pen where it was.
    if (!port || !strike || !text || firstByte < 0 || byteCount <= 0 ||
        !DrawableDepth(port->pixMap.pixelSize))
        return;
    const uint8_t* characters = static_cast<const uint8_t*>(text) + firstByte;
    const int32_t width = WidthOf(strike, characters, byteCount);
    const int32_t penH = port->pen.h, baseline = port->pen.v;
    // The box must be erased before the glyphs are painted, or it would wipe them out.
    if (port->txMode == srcCopy) {
        const FontInfo info = StrikeFontInfo(strike);
        const Rect box{ClampToShort(baseline - info.ascent), ClampToShort(penH),
                       ClampToShort(baseline + info.descent), ClampToShort(penH + width)};
        EraseRect(&box);
    }
    TextPainter painter(port);
    int32_t h = penH;
    for (int32_t i = 0; i < byteCount; i++) {
        // A character without an image still moves on by its width, which keeps drawing in step
        // with measuring.
        if (const GlyphImage* glyph = RenderStrikeChar(strike, characters[i])) painter.PaintGlyph(*glyph, h, baseline);
        h += StrikeCharWidth(strike, characters[i]);
    }
    if (port->txFace & kStyleUnderline)
        for (int32_t x = penH; x < penH + width; x++) painter.Paint(x, baseline + 1, 255);
    port->pen.h = ClampToShort(penH + width);
}

// With null text the loop does not run, and the line ends at `length` or at `lineStart`, whichever
// is greater.
int16_t StyledLineBreak(const void* text, int32_t length, int32_t lineStart, int32_t width,
                        int32_t* lineEnd) {
    const auto* characters = static_cast<const uint8_t*>(text);
    FontStrike* strike = CurrentStrike();
    int32_t wordEnd = -1;  // just after the last space that ended a word which fits
    int64_t used = 0;      // 16.16, like the width
    for (int32_t i = std::max(lineStart, 0); characters && i < length; i++) {
        const uint8_t c = characters[i];
        // A return ends the line wherever it stands. When it is the last character nothing is left
        // for another line, hence smBreakOverflow.
        if (c == '\r') {
            *lineEnd = i + 1;
            return i + 1 == length ? smBreakOverflow : smBreakWord;
        }
        const int64_t advance = int64_t(StrikeCharWidth(strike, c)) << 16;
        // Spaces never cause a break themselves, but their width counts against the word that
        // follows.
        if (c == ' ') {
            used += advance;
            wordEnd = i + 1;
            continue;
        }
        // The test on `i` keeps at least one character on the line. With 10-pixel characters and a
        // width of 30, \"ab cd\" breaks at the c and ends at 3, after the space; \"abcd\" is cut
        // at 3.
        if (used + advance > width && i > lineStart) {
            const bool wordFits = wordEnd > lineStart;
            *lineEnd = wordFits ? wordEnd : i;
            return wordFits ? smBreakWord : smBreakChar;
        }
        used += advance;
    }
    *lineEnd = std::max(length, lineStart);
    return smBreakOverflow;
}
