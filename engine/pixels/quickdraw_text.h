// Text drawn into the current port: saving and restoring the port's text
// settings around a piece of drawing, a one-call string drawer with an
// optional box behind the text and outlined copy under it, word-wrapped text
// in a rectangle with scrolling, and the geometry a text field needs (the
// line of a character, the start of a line, a character's box, the
// character under a point).
//
// Colours are indices into the main colour table (mainCLUT); -1 leaves a
// layer out. Lines are wrapped with StyledLineBreak at the width inside the
// margins. Text is Mac OS Roman.
#pragma once

#include <cstdint>

#include "platform/toolkit/font_strikes.h"
#include "platform/types.h"

// A port's text settings, in this order.
struct TextParams {
    int16_t face;
    int16_t font;
    int16_t mode;
    int16_t size;
};

// The current port's settings (0 without a port); the face as 8 bits.
int16_t JX_GetTextFace();
int16_t GetTextFont();
int16_t GetTextMode();
int16_t GetTextSize();

// Plain face, the system font, srcOr, the default size.
void DefaultTextParams();
// Saves the current settings (32 levels: more is fatal) and restores the
// last saved ones (none saved is fatal).
void PushTextParams();
void PopTextParams();

// Justification of DrawString2 about its point.
enum : int16_t { kJustifyLeft = 0, kJustifyCentre = 1, kJustifyRight = 2 };
// The pen position that means "draw at the current pen".
constexpr int16_t kAtPen = -32768;

// Draws the string with its box's top-left at (h, v): the box is the text
// with `margin` pixels all round, the text's baseline `margin` + ascent
// below v. Centred or right justification moves box and text left by half or
// all of the box's width. With h or v kAtPen the text starts at the pen and
// the box is built around it, never painted. The box is painted in
// `boxColour`, an outlined copy of the text drawn in `outlineColour` under
// the text, and the text in `textColour` (-1: the current colour). Returns
// the box.
Rect DrawString2(ConstStringPtr text, int16_t h, int16_t v, int16_t justify, int16_t boxColour,
                 int16_t textColour, int16_t margin, int16_t outlineColour);
// Where DrawString2 puts a text `width` pixels wide in a font of these
// metrics, the pen being at `pen`: the box, the pen the text starts from (its
// baseline's left end), and whether the box may be painted.
struct StringLayout {
    Rect box;
    Point pen;
    bool paintBox;
};
StringLayout LayOutString2(int16_t h, int16_t v, int16_t justify, int16_t margin, const FontInfo& info,
                           int32_t width, Point pen);
// The number's decimal text, drawn the same way.
Rect DrawString2(int32_t number, int16_t h, int16_t v, int16_t justify, int16_t boxColour, int16_t textColour,
                 int16_t margin, int16_t outlineColour);

// Ascent + descent + leading of the current font.
int16_t FontHeight();

// Draws the text word-wrapped in the rectangle, line n's baseline at
// r.top + n x lineHeight + margin + ascent (lineHeight < 0: ascent + descent
// + 2 x margin), shifted left and up by the scrolls. With `clip` the drawing
// is clipped to the rectangle (the port's clip is restored afterwards) and
// only lines that start above its bottom are drawn, none when lineHeight is
// 0. Returns the number of lines (0 for an empty text).
int32_t DrawStringInRect(const char* text, int32_t length, const Rect* r, int16_t lineHeight, int16_t scrollH,
                         int32_t scrollV, uint8_t clip, uint16_t margin, int16_t outlineColour);
// The number of lines the text wraps into at the width; nothing is drawn.
int32_t MeasureStringLines(const char* text, int32_t length, int16_t width);

// Line queries at a wrapping width. The offset is cut to the length; a
// character that begins a wrapped line counts as the end of the line before.
int32_t FindLineOfCharInString(const char* text, int32_t length, int32_t offset, int16_t width);
int32_t FindWrapOfCharInString(const char* text, int32_t length, int32_t offset, int16_t width);
// The start of line n: 0 for n of 0 or less, the length past the last line.
int32_t FindWrapOfLineInString(const char* text, int32_t length, int32_t line, int16_t width);
int32_t FindColumnOfCharInString(const char* text, int32_t length, int32_t offset, int16_t width);

// The box of character `offset` (a zero-wide box at the end of the text) as
// DrawStringInRect lays the text out.
Rect FindBoundsOfCharInString(const char* text, int32_t length, int32_t offset, const Rect* r,
                              int16_t lineHeight, int16_t scrollH, int32_t scrollV, uint16_t margin);
// The offset of the character boundary nearest to the point (0 above the
// rectangle; the next line's start right of a line's end).
int32_t FindCharByPointInString(const char* text, int32_t length, Point point, const Rect* r,
                                int16_t lineHeight, int16_t scrollH, int32_t scrollV, uint16_t margin);
