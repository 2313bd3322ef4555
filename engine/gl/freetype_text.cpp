#include "engine/gl/freetype_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/text/text_encoding.h"
#include "engine/gl/image_buffer.h"
#include "platform/file_forks.h"

FT_Library fontLibrary = nullptr;

namespace {

// Pen positions far outside any buffer are held here, so that FreeType's
// 26.6 arithmetic cannot overflow; text there is invisible either way.
constexpr float kFarthestPixel = 1000000.0f;

FT_Pos ToFixed26(float pixels) {
    if (std::isnan(pixels)) return 0;
    return FT_Pos(std::clamp(pixels, -kFarthestPixel, kFarthestPixel) * 64.0f);
}

bool OpenLibrary() { return fontLibrary || FT_Init_FreeType(&fontLibrary) == 0; }

// Sizes are pixel sizes: FreeType's character size at its default 72 dpi,
// as wide as high.
bool SetPixelSize(FT_Face face, float size) {
    if (!(size > 0) || size > kFarthestPixel) return false;
    return FT_Set_Char_Size(face, FT_F26Dot6(size * 64.0f), 0, 0, 0) == 0;
}

// Loads each character of a UTF-8 string as a glyph placed at the pen (in
// 26.6, y up), rendered anti-aliased when `render` is set, and hands it to
// `onGlyph`; the pen advances by each glyph's advance. Bytes that do not
// decode are skipped one at a time. Returns the pen after the last glyph.
template <class OnGlyph>
FT_Vector WalkGlyphs(FT_Face face, const char* text, FT_Vector pen, bool render, OnGlyph onGlyph) {
    const int32_t length = int32_t(std::min<size_t>(std::strlen(text), INT32_MAX));
    for (int32_t at = 0; at < length;) {
        char32_t character = 0;
        int32_t used = UTF8toWide(&character, text + at, length - at);
        if (used < 0) {
            at++;
            continue;
        }
        at += used;
        FT_Set_Transform(face, nullptr, &pen);
        FT_UInt index = FT_Get_Char_Index(face, character);
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
        if (render) {
            if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) onGlyph(face->glyph);
        }
        pen.x += face->glyph->advance.x;
        pen.y += face->glyph->advance.y;
    }
    return pen;
}

int32_t MeasuredWidth(FT_Face face, const char* text) {
    FT_Vector end = WalkGlyphs(face, text, FT_Vector{0, 0}, false, [](FT_GlyphSlot) {});
    return int32_t((end.x + 63) >> 6);
}

// Coverage 0-255 of a bitmap pixel; a 1-bit bitmap counts a set bit as 255.
uint32_t Coverage(const FT_Bitmap& bitmap, uint32_t row, uint32_t column) {
    const unsigned char* line = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        return (line[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
    return line[column];
}

// Lays a rendered glyph over the buffer in its colour.
void BlendGlyph(ImageBuffer* buffer, const FT_GlyphSlot glyph) {
    const FT_Bitmap& bitmap = glyph->bitmap;
    const uint32_t red = uint32_t(std::clamp(buffer->color.red, 0.0f, 1.0f) * 255.0f);
    const uint32_t green = uint32_t(std::clamp(buffer->color.green, 0.0f, 1.0f) * 255.0f);
    const uint32_t blue = uint32_t(std::clamp(buffer->color.blue, 0.0f, 1.0f) * 255.0f);
    const float coverageScale = std::clamp(buffer->color.alpha, 0.0f, 1.0f) * 255.0f;
    const int64_t firstRow = int64_t(buffer->height) - glyph->bitmap_top;
    for (uint32_t i = 0; i < bitmap.rows; i++) {
        const int64_t y = firstRow + i;
        if (y < 0 || y >= buffer->height) continue;
        for (uint32_t j = 0; j < bitmap.width; j++) {
            const int64_t x = int64_t(glyph->bitmap_left) + j;
            if (x < 0 || x >= buffer->width) continue;
            const uint32_t c = uint32_t(float(Coverage(bitmap, i, j)) * coverageScale / 255.0f);
            uint32_t& pixel = buffer->pixels[y * buffer->width + x];
            const uint32_t r = pixel & 0xFF, g = (pixel >> 8) & 0xFF, b = (pixel >> 16) & 0xFF,
                           a = pixel >> 24;
            pixel = PackRGBA((red * c + r * (255 - c)) / 255, (green * c + g * (255 - c)) / 255,
                             (blue * c + b * (255 - c)) / 255, (255 - a) * c / 255 + a);
        }
    }
}

// A wrap width in whole pixels; one that does not fit 32 bits (a scale of 0)
// wraps nothing.
int32_t WrapWidth(const Rect& rect, float scale) {
    const float width = float(int32_t(rect.right) - rect.left) / scale;
    if (std::isnan(width)) return 0;
    return int32_t(std::clamp(width, float(INT32_MIN), 2147483520.0f));
}

}  // namespace

void InitFreeType() {
    if (fontLibrary) return;
    FT_Error error = FT_Init_FreeType(&fontLibrary);
    if (error != 0) std::exit(error);
}

FT_Face LoadFont(const char* path) {
    if (!path || !OpenLibrary()) return nullptr;
    // FreeType opens the path itself: only a path checked to name a regular
    // file reaches it, so that a FIFO there cannot hold the program.
    FILE* checked = PlatformOpenRegularStream(path);
    if (!checked) return nullptr;
    std::fclose(checked);
    FT_Face face = nullptr;
    if (FT_New_Face(fontLibrary, path, 0, &face) != 0) return nullptr;
    if (face->num_charmaps > 0 && FT_Select_Charmap(face, face->charmaps[0]->encoding) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

int32_t UTF8toWide(char32_t* out, const char* text, int32_t bytesLeft) {
    if (bytesLeft <= 0) return -1;
    return DecodeUtf8Character(text, size_t(bytesLeft), out);
}

int32_t DrawTextWidth(const char* text, FT_Face face, float size) {
    if (!face || !text || !SetPixelSize(face, size)) return -1;
    return MeasuredWidth(face, text);
}

int16_t DrawText(ImageBuffer* buffer, const char* text, FT_Face face, float size, float x, float y,
                 char alignment) {
    if (!buffer) return -1;
    if (!buffer->pixels) return -2;
    if (!face || !SetPixelSize(face, size)) return -3;
    if (!text) return 0;
    if (alignment == kAlignRight)
        x -= float(MeasuredWidth(face, text));
    else if (alignment != kAlignLeft)
        x -= float(MeasuredWidth(face, text) / 2);
    // FreeType's y axis points up from the buffer's bottom row.
    FT_Vector pen{ToFixed26(x), ToFixed26(float(buffer->height) - y)};
    WalkGlyphs(face, text, pen, true, [buffer](FT_GlyphSlot glyph) { BlendGlyph(buffer, glyph); });
    return 0;
}

int16_t DrawTextInRect(ImageBuffer* buffer, const char* text, FT_Face face, float size, const Rect* rect,
                       float scale, float spacing) {
    if (!buffer) return -1;
    if (!buffer->pixels) return -2;
    if (!face || !SetPixelSize(face, size)) return -3;
    if (!text || !rect) return 0;
    const float margin = size / 6.0f;
    const int32_t wrapWidth = WrapWidth(*rect, scale);
    const float lineStep = spacing * size;
    // The line counter is a signed byte: after line 127 it wraps, and later
    // lines fall above the buffer.
    int8_t lineNumber = 0;
    auto drawLine = [&](const std::string& line) {
        DrawText(buffer, line.c_str(), face, size, margin, float(lineNumber) * lineStep + 6.5f * margin,
                 kAlignLeft);
        lineNumber = int8_t(lineNumber + 1);
    };
    auto fits = [&](const std::string& line, const std::string& word) {
        return DrawTextWidth(line.c_str(), face, size) + DrawTextWidth(word.c_str(), face, size) < wrapWidth;
    };

    std::string line, word;
    for (const char* at = text;; at++) {
        const char byte = *at;
        const bool lineBreak = byte == '\r';
        if (byte != 0 && !lineBreak) word += byte;
        if (byte != ' ' && byte != 0 && !lineBreak) continue;
        // A word ended: it joins the line if the two fit within the width,
        // otherwise the line is drawn and the word begins the next one.
        if (!word.empty()) {
            if (fits(line, word)) {
                line += word;
            } else {
                drawLine(line);
                line = word;
            }
            word.clear();
        }
        if (lineBreak) {
            drawLine(line);
            line.clear();
        }
        if (byte == 0) break;
    }
    drawLine(line);
    return 0;
}
