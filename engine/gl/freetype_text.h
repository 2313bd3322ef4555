// TrueType text drawn into the 32-bit image buffer with FreeType: fonts
// opened by file, UTF-8 strings measured and drawn anti-aliased in the
// buffer's colour (left, centred or right aligned on a baseline), and text
// word-wrapped to a width. Glyphs are loaded without hinting and without
// embedded bitmaps and rendered again on every call (there is no cache).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

class ImageBuffer;

// The one FreeType library, nil until InitFreeType or the first LoadFont.
extern FT_Library fontLibrary;

// Opens the library once; when it cannot be opened the process ends with
// the library's error as its exit status.
void InitFreeType();

// Face 0 of a font file with its first character map selected, or nil when
// the library cannot be opened, the file is not a font or the map cannot be
// selected. The face lives as long as the process.
FT_Face LoadFont(const char* path);

// Decodes one UTF-8 character of `text`, reading at most bytesLeft bytes:
// the bytes it took, or -1 when they do not start a valid character.
int32_t UTF8toWide(char32_t* out, const char* text, int32_t bytesLeft);

// The advance width in whole pixels (rounded up) of a UTF-8 string at a
// pixel size; -1 without a face or with a size the face cannot take (0 or
// less). Bytes that do not decode are skipped.
int32_t DrawTextWidth(const char* text, FT_Face face, float size);

// Text alignment about x.
enum : char { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

// Draws a UTF-8 string with its baseline on row y, starting at x (left),
// centred on x or ending at x (right); any other nonzero alignment centres.
// The buffer's colour is laid over the pixels with each glyph pixel's
// coverage, scaled by the colour's alpha, as its opacity; pixels outside the
// buffer are left out. 0; -1 without a buffer, -2 when it has no pixels, -3
// without a face or with a size the face cannot take.
int16_t DrawText(ImageBuffer* buffer, const char* text, FT_Face face, float size, float x, float y,
                 char alignment);

// Word-wraps a text to the rectangle's width divided by scale and draws it
// line by line from the buffer's top-left corner (only the rectangle's width
// is used): margin size / 6, first baseline 6.5 margins down, lines
// spacing x size apart. Words end after a space (which stays with them) or
// at a carriage return, which also ends the line. The result of the last
// DrawText (0 or its error; 0 for an empty text).
int16_t DrawTextInRect(ImageBuffer* buffer, const char* text, FT_Face face, float size, const Rect* rect,
                       float scale, float spacing);
