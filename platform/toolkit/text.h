// Text of the 2D drawing model: each port keeps a pen (platform/toolkit/pen.h),
// a font family, face bits, a transfer mode and a size (drawing.h); these
// calls measure and draw Mac OS Roman text with them into the current port,
// through the TrueType files of the font registry (font_registry.h).
//
// Text is drawn anti-aliased in the port's foreground colour with its
// baseline on the pen's row, clipped to the port's clip rectangle and bounds;
// 8-bit ports get the foreground's colour index where a pixel is at least
// half covered. In srcCopy mode the text's box (its width, from the ascent
// to the descent) is first erased to the background colour; every other mode
// draws as srcOr (only the letters). Without a current port nothing is drawn
// and measuring uses the plain system font at the default size.
#pragma once

#include <cstdint>

#include "platform/toolkit/font_strikes.h"
#include "platform/toolkit/pen.h"
#include "platform/types.h"

void TextFont(int16_t font);
void TextFace(int16_t face);
void TextMode(int16_t mode);
void TextSize(int16_t size);

void GetFontInfo(FontInfo* info);
// Widths in pixels (at most 32767).
int16_t CharWidth(int16_t character);
int16_t StringWidth(ConstStringPtr text);
int16_t TextWidth(const void* text, int16_t firstByte, int16_t byteCount);

// Draws at the pen, which then moves right by the text's width.
void DrawString(ConstStringPtr text);
void DrawText(const void* text, int16_t firstByte, int16_t byteCount);

// Results of StyledLineBreak.
enum : int16_t {
    smBreakWord = 0,      // the line ends after a whole word (and the spaces after it)
    smBreakChar = 1,      // a word wider than the line was cut
    smBreakOverflow = 2,  // the rest of the text fits on the line
};

// Where the line that starts at `lineStart` ends when it may be `width`
// pixels wide (16.16 fixed point) in the current port's text settings:
// *lineEnd receives the offset just after the line. Lines break after the
// last space that follows a word which fits (spaces at a line's end take no
// room) and after a carriage return; a word that does not fit on a line of
// its own is cut where it overflows, and a line holds at least one character.
int16_t StyledLineBreak(const void* text, int32_t length, int32_t lineStart, int32_t width, int32_t* lineEnd);
