// A font strike: one font family at one size in one style, as the drawing
// model's text calls measure and draw it. Characters are Mac OS Roman bytes,
// looked up in the TrueType file by their Unicode value. Widths are whole
// pixels per character (no kerning), so a text's width is the sum of its
// characters' widths.
#pragma once

#include <cstdint>
#include <vector>

// Style bits of a text face.
enum : int16_t {
    kStylePlain = 0,
    kStyleBold = 1,
    kStyleItalic = 2,
    kStyleUnderline = 4,
    kStyleOutline = 8,
    kStyleShadow = 16,  // accepted; drawn and measured as without it
    kStyleCondense = 32,
    kStyleExtend = 64,
};

// The text settings a strike is made for: a family number, face bits and a
// size in pixels (0 or less: 12; larger than 512: 512).
struct TextStyle {
    int16_t font;
    int16_t face;
    int16_t size;
};

struct FontInfo {
    int16_t ascent;   // pixels above the baseline
    int16_t descent;  // pixels below it
    int16_t widMax;   // the widest advance
    int16_t leading;  // the gap between one line's descent and the next one's ascent
};

// A rendered character: coverage 0-255 per pixel, rows top down, placed with
// its top-left corner at (pen + left, baseline - top).
struct GlyphImage {
    int32_t left, top;
    int32_t width, height;
    std::vector<uint8_t> coverage;
};

class FontStrike;

// The strike of a style, made on first use and kept; nil when no font file
// of the family (nor of the system font) can be opened.
FontStrike* StrikeFor(const TextStyle& style);

FontInfo StrikeFontInfo(FontStrike* strike);
// The advance of a character: its glyph's, plus one pixel for synthetic
// bold, outline and extend, less one for condense, never below 0. Control
// characters (below 0x20) are 0 wide and draw nothing.
int16_t StrikeCharWidth(FontStrike* strike, uint8_t character);
// The character rendered anti-aliased in the strike's style: bold (the
// family's bold file, else thickened by a pixel), slanted for italic, and as
// a one-pixel ring around the letter for outline. Nil when it has no ink.
// Each character is rendered once and kept with its strike, since the game
// draws the same few characters (counters, the day) every step.
const GlyphImage* RenderStrikeChar(FontStrike* strike, uint8_t character);
