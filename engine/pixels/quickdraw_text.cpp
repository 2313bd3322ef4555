/*
 * Draws styled text into the current port and works out where its characters fall. The settings
 * live in the port; textParamsSTACK holds copies of them for nested drawing, so each
 * PushTextParams needs its PopTextParams. DrawString2 places one line with LayOutString2, then
 * lays down box, outline and text in that order. Wrapped drawing and the line queries both take
 * their breaks from LineAt, so their answers match the drawn text only while font, rectangle,
 * margin, line height and scrolls are the same for both.
 */
#include "engine/pixels/quickdraw_text.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/errors.h"
#include "engine/core/stack.h"
#include "engine/text/string_numbers.h"
#include "engine/pixels/main_colour_table.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/font_registry.h"
#include "platform/toolkit/text.h"

Stack<TextParams> textParamsSTACK(32);

namespace {

constexpr int16_t kNoColour = -1;
// The outline layer is drawn outlined and condensed.
constexpr int16_t kOutlineLayerFace = kStyleOutline | kStyleCondense;

// Nil when no port is current; the getters below then answer 0 instead of reading through it.
const GWorld* CurrentPort() {
    CGrafPtr port = nullptr;
    GetGWorld(&port, nullptr);
    return port;
}

// Saturates instead of wrapping: 40000 becomes 32767, so a coordinate far off to the right does
// not reappear on the left.
int16_t ToShort(int32_t value) { return int16_t(std::clamp<int32_t>(value, -32768, 32767)); }

// Makes a colour index (-1: none) the foreground colour for the life of the
// object, then restores the colour that was.
class IndexColourScope {
public:
    explicit IndexColourScope(int16_t colour) {
        // Saved even when the colour is -1, because the destructor restores unconditionally.
        GetForeColor(&saved_);
        if (colour != kNoColour) ForeColorOfIndex(colour);
    }
    ~IndexColourScope() { RGBForeColor(&saved_); }
    IndexColourScope(const IndexColourScope&) = delete;
    IndexColourScope& operator=(const IndexColourScope&) = delete;

private:
    RGBColor saved_;
};

// Draws text at the pen in a colour index (-1: the current colour).
void DrawInColour(const char* text, int32_t count, int16_t colour) {
    IndexColourScope inColour(colour);
    DrawText(text, 0, ToShort(count));
}

// The outlined copy under a text: drawn at the pen, which is put back
// afterwards, as are the face and the colour.
void DrawOutlineLayer(const char* text, int32_t count, int16_t colour) {
    Point pen;
    GetPen(&pen);
    const int16_t face = JX_GetTextFace();
    // The outline styles are added to the face in force, so a bold text gets a bold outline.
    TextFace(int16_t(face | kOutlineLayerFace));
    DrawInColour(text, count, colour);
    TextFace(face);
    MoveTo(pen.h, pen.v);
}

// A negative height asks for the default: ascent 12, descent 3 and margin 2 give 12 + 3 + 4 = 19.
// Leading is not counted, unlike in FontHeight. Zero is kept as a real height, which
// MeasureStringLines depends on.
int32_t DefaultLineHeight(int16_t lineHeight, uint16_t margin) {
    if (lineHeight >= 0) return lineHeight;
    FontInfo info;
    GetFontInfo(&info);
    return info.ascent + info.descent + 2 * int32_t(margin);
}

// One wrapped line: where it starts and where the next one starts; `last`
// when the rest of the text fits on it.
struct WrappedLine {
    int32_t start, end;
    bool last;
};

WrappedLine LineAt(const char* text, int32_t length, int32_t start, int32_t width) {
    int32_t end = length;
    // StyledLineBreak takes a 16.16 fixed-point width. Clamping to 16 bits first keeps the product
    // within 32 bits: even -32768 x 65536 is exactly INT32_MIN.
    const int32_t fixedWidth = std::clamp<int32_t>(width, -32768, 32767) * 65536;
    // smBreakOverflow means the text ran out before the width did, so the line ends at the length
    // whatever was left in `end`.
    const bool last = StyledLineBreak(text, length, start, fixedWidth, &end) == smBreakOverflow;
    return {start, last ? length : end, last};
}

// The line that holds the character at the offset (cut to the length), and
// its number.
WrappedLine LineOfChar(const char* text, int32_t length, int32_t offset, int16_t width, int32_t* number) {
    offset = std::min(offset, length);
    *number = 0;
    WrappedLine line = LineAt(text, length, 0, width);
    while (!line.last && line.end < offset) {
        line = LineAt(text, length, line.end, width);
        ++*number;
    }
    return line;
}

int32_t WidthBetween(const char* text, int32_t from, int32_t to) {
    return to > from ? TextWidth(text + from, 0, ToShort(to - from)) : 0;
}

}  // namespace

int16_t JX_GetTextFace() {
    const GWorld* port = CurrentPort();
    return port ? int16_t(uint8_t(port->txFace)) : 0;
}
int16_t GetTextFont() {
    const GWorld* port = CurrentPort();
    return port ? port->txFont : 0;
}
int16_t GetTextMode() {
    const GWorld* port = CurrentPort();
    return port ? port->txMode : 0;
}
int16_t GetTextSize() {
    const GWorld* port = CurrentPort();
    return port ? port->txSize : 0;
}

void DefaultTextParams() {
    TextFace(kStylePlain);
    TextFont(systemFont);
    TextMode(srcOr);
    TextSize(0);
}

void PushTextParams() {
    // Initialised by position, so the getters must follow the field order of TextParams; all four
    // are int16_t and a swap would still compile.
    const TextParams params{JX_GetTextFace(), GetTextFont(), GetTextMode(), GetTextSize()};
    if (!textParamsSTACK.Push(params)) ErrorDialog("Text params stack is full!", "PushTextParams()", 0, 1);
}

void PopTextParams() {
    TextParams params{};
    if (!textParamsSTACK.Pop(&params)) {
        ErrorDialog("Text params stack is empty!", "PopTextParams()", 0, 1);
        return;
    }
    TextFace(params.face);
    TextFont(params.font);
    TextMode(params.mode);
    TextSize(params.size);
}

// Works without touching the port. Example: h 100, v 50, ascent 12, descent 3, margin 2, width 40,
// centred. The box starts as left 100, right 144, top 50, bottom 69 with the pen at (102, 64);
// half of the width 44 shifts it to left 78, right 122 and the pen to h 80.
StringLayout LayOutString2(int16_t h, int16_t v, int16_t justify, int16_t margin, const FontInfo& info,
                           int32_t width, Point pen) {
    StringLayout layout;
    // One coordinate set to kAtPen is enough: the other is then ignored and both come from the
    // pen. Justification still applies, shifting about that pen position.
    if (h == kAtPen || v == kAtPen) {
        layout.box = Rect{ToShort(pen.v - info.ascent - margin), ToShort(pen.h - margin),
                          ToShort(pen.v + info.descent + margin), ToShort(pen.h + width + margin)};
        layout.paintBox = false;
    } else {
        layout.box =
            Rect{v, h, ToShort(v + info.ascent + info.descent + 2 * margin), ToShort(h + width + 2 * margin)};
        pen = Point{ToShort(v + margin + info.ascent), ToShort(h + margin)};
        layout.paintBox = true;
    }
    const int32_t boxWidth = layout.box.right - layout.box.left;
    const int32_t shift = justify == kJustifyCentre ? boxWidth / 2 : justify == kJustifyRight ? boxWidth : 0;
    layout.box.left = ToShort(layout.box.left - shift);
    layout.box.right = ToShort(layout.box.right - shift);
    layout.pen = Point{pen.v, ToShort(pen.h - shift)};
    return layout;
}

Rect DrawString2(ConstStringPtr text, int16_t h, int16_t v, int16_t justify, int16_t boxColour,
                 int16_t textColour, int16_t margin, int16_t outlineColour) {
    static const unsigned char kEmpty[1] = {0};
    if (!text) text = kEmpty;
    // A Pascal string: the first byte is the length and the characters follow it, without a
    // terminator to rely on.
    const char* characters = reinterpret_cast<const char*>(text + 1);
    FontInfo info;
    GetFontInfo(&info);
    Point pen;
    GetPen(&pen);
    const StringLayout layout = LayOutString2(h, v, justify, margin, info, StringWidth(text), pen);
    MoveTo(layout.pen.h, layout.pen.v);
    if (layout.paintBox && boxColour != kNoColour) {
        IndexColourScope inColour(boxColour);
        PaintRect(&layout.box);
    }
    if (outlineColour != kNoColour) DrawOutlineLayer(characters, text[0], outlineColour);
    DrawInColour(characters, text[0], textColour);
    return layout.box;
}

Rect DrawString2(int32_t number, int16_t h, int16_t v, int16_t justify, int16_t boxColour, int16_t textColour,
                 int16_t margin, int16_t outlineColour) {
    Str255 text;
    JX_NumToString(number, text);
    return DrawString2(text, h, v, justify, boxColour, textColour, margin, outlineColour);
}

int16_t FontHeight() {
    FontInfo info;
    GetFontInfo(&info);
    return ToShort(info.ascent + info.descent + info.leading);
}

int32_t DrawStringInRect(const char* text, int32_t length, const Rect* r, int16_t lineHeight, int16_t scrollH,
                         int32_t scrollV, uint8_t clip, uint16_t margin, int16_t outlineColour) {
    if (!text || !r || length <= 0) return 0;
    const int32_t height = DefaultLineHeight(lineHeight, margin);
    const GWorld* port = CurrentPort();
    // Taken before ClipRect replaces it; the same rectangle is put back once the lines are drawn.
    const Rect savedClip = port ? port->clipRect : Rect{};
    if (clip) ClipRect(r);
    FontInfo info;
    GetFontInfo(&info);
    const int32_t innerWidth = r->right - r->left - 2 * int32_t(margin);
    int32_t lines = 0;
    // Lines that are not drawn are still wrapped, because the result counts the lines of the whole
    // text.
    for (int32_t start = 0; start < length; lines++) {
        const WrappedLine line = LineAt(text, length, start, innerWidth);
        const int32_t top = lines * height - scrollV;
        if (!clip || (height > 0 && top < r->bottom - r->top)) {
            MoveTo(ToShort(r->left + margin - scrollH), ToShort(r->top + top + margin + info.ascent));
            if (outlineColour != kNoColour) DrawOutlineLayer(text + start, line.end - start, outlineColour);
            DrawText(text + start, 0, ToShort(line.end - start));
        }
        start = line.end;
    }
    if (clip) ClipRect(&savedClip);
    return lines;
}

int32_t MeasureStringLines(const char* text, int32_t length, int16_t width) {
    const Rect r{0, 0, 0, width};
    // Clipping with a line height of 0 makes the drawing test fail for every line, so only the
    // count remains. The margin of 0 makes the whole width available for wrapping.
    return DrawStringInRect(text, length, &r, 0, 0, 0, 1, 0, kNoColour);
}

int32_t FindLineOfCharInString(const char* text, int32_t length, int32_t offset, int16_t width) {
    int32_t number = 0;
    LineOfChar(text, length, offset, width, &number);
    return number;
}

int32_t FindWrapOfCharInString(const char* text, int32_t length, int32_t offset, int16_t width) {
    int32_t number = 0;
    return LineOfChar(text, length, offset, width, &number).start;
}

int32_t FindWrapOfLineInString(const char* text, int32_t length, int32_t line, int16_t width) {
    int32_t start = 0;
    for (int32_t n = 0; n < line; n++) {
        const WrappedLine wrapped = LineAt(text, length, start, width);
        if (wrapped.last) return length;
        start = wrapped.end;
    }
    return start;
}

int32_t FindColumnOfCharInString(const char* text, int32_t length, int32_t offset, int16_t width) {
    return offset - FindWrapOfCharInString(text, length, offset, width);
}

Rect FindBoundsOfCharInString(const char* text, int32_t length, int32_t offset, const Rect* r,
                              int16_t lineHeight, int16_t scrollH, int32_t scrollV, uint16_t margin) {
    offset = std::min(offset, length);
    const int32_t inner = r->right - r->left - 2 * int32_t(margin);
    int32_t number = 0;
    const int32_t start = LineOfChar(text, length, offset, ToShort(inner), &number).start;
    const int32_t height = DefaultLineHeight(lineHeight, margin);
    const bool atEnd = offset >= length;
    const int32_t charWidth = atEnd ? 0 : CharWidth(uint8_t(text[offset]));
    // Measured from the line's start through the character itself, which gives the box's right
    // edge; the left edge is that less the character's own width.
    const int32_t right = WidthBetween(text, start, atEnd ? offset : offset + 1);
    const int32_t h = r->left + margin - scrollH, v = r->top - scrollV;
    return Rect{ToShort(number * height + margin + v), ToShort(right - charWidth + h),
                ToShort(number * height + height - margin + v), ToShort(right + h)};
}

int32_t FindCharByPointInString(const char* text, int32_t length, Point point, const Rect* r,
                                int16_t lineHeight, int16_t scrollH, int32_t scrollV, uint16_t margin) {
    const int32_t height = DefaultLineHeight(lineHeight, margin);
    const int32_t h = point.h + scrollH, v = point.v + scrollV;
    if (v < r->top) return 0;
    const int16_t inner = ToShort(r->right - r->left - 2 * int32_t(margin));
    // A line height of 0 stacks every line at the top: the point is on the first.
    const int32_t line = height > 0 ? (v - r->top) / height : 0;
    const int32_t start = FindWrapOfLineInString(text, length, line, inner);
    // Past the last line both starts equal the length, so the loop below does not run and the
    // length is returned.
    const int32_t next = FindWrapOfLineInString(text, length, line + 1, inner);
    const int32_t x = h - (r->left + margin);
    int32_t i = start, previous = 0, reached = 0;
    while (i < next) {
        previous = reached;
        i++;
        reached = WidthBetween(text, start, i);
        if (reached > x) break;
    }
    // Picks the nearer of the two boundaries around x. With boundaries at 0, 6 and 14, x 9 is 3
    // from one and 5 from the other and gives offset 1 of the line; x 10 is a tie and goes right,
    // to 2.
    return i > start && std::abs(x - previous) < std::abs(reached - x) ? i - 1 : i;
}
