/*
 * Turns characters into widths and coverage images with FreeType. StrikeFor picks or builds a
 * strike for a font, style and size, and the strike measures and renders each character on first
 * request, then keeps the result. Font files and strikes are cached in static maps and not
 * removed, so pointers to them stay usable between calls. Strikes of one file share its FreeType
 * face, so a strike must activate its own size before loading a glyph.
 */
#include "platform/toolkit/font_strikes.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/file_forks.h"
#include "platform/toolkit/font_registry.h"
#include "platform/toolkit/mac_roman.h"

namespace {

constexpr int16_t kDefaultSize = 12;
// Larger requests share the strike of this size: 600 is drawn at 512.
constexpr int16_t kLargestSize = 512;
// Synthetic italic slants x by a fifth of y (16.16).
constexpr FT_Fixed kItalicSlant = 0x3333;
// Synthetic bold thickens each outline by a pixel (26.6).
constexpr FT_Pos kBoldStrength = 64;
// The face bits that change how characters look or how wide they are.
constexpr int16_t kShapingFace = kStyleBold | kStyleItalic | kStyleOutline | kStyleCondense | kStyleExtend;

// Initialised on first use; a failure is remembered as nil and not tried again.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        return FT_Init_FreeType(&opened) == 0 ? opened : nullptr;
    }();
    return library;
}

// An opened font file. Characters are looked up by Unicode value, or by
// their Mac OS Roman byte in a file that only has a Mac OS Roman map.
struct FontFile {
    FT_Face face;
    // Set only when the Unicode map cannot be selected and the Mac OS Roman one can; LoadGlyph
    // then passes the byte unconverted.
    bool romanCharmap;
};

// Files by path, opened once and kept (a nil face when it cannot be opened).
const FontFile& OpenFontFile(const char* path) {
    // Strikes hold references to these entries, which std::map keeps in place as others are added.
    // Failed files are stored too, so a missing one is tried once.
    static std::map<std::string, FontFile> files;
    auto found = files.find(path);
    if (found != files.end()) return found->second;
    FontFile file{nullptr, false};
    // FreeType opens the path itself: only a regular file may reach it.
    FILE* checked = PlatformOpenRegularStream(path);
    if (checked) std::fclose(checked);
    if (checked && Library() && FT_New_Face(Library(), path, 0, &file.face) == 0) {
        if (FT_Select_Charmap(file.face, FT_ENCODING_UNICODE) != 0)
            file.romanCharmap = FT_Select_Charmap(file.face, FT_ENCODING_APPLE_ROMAN) == 0;
    } else {
        file.face = nullptr;
    }
    return files.emplace(path, file).first->second;
}

// Rounds 26.6 up to whole pixels: 64 gives 1, 65 gives 2.
int32_t Ceil26(FT_Pos value) { return int32_t((value + 63) >> 6); }

}  // namespace

// One font file at one pixel size and style, with its line measures, widths and images. Measures
// are taken at construction, while widths and images are filled in on demand. It refers to the
// FontFile without owning it, so that entry must outlive the strike.
class FontStrike {
public:
    // Nil when FreeType cannot make a size for the face.
    static std::unique_ptr<FontStrike> Make(const FontFile& file, bool syntheticBold, int16_t face,
                                            int16_t pixelSize) {
        FT_Size size = nullptr;
        if (FT_New_Size(file.face, &size) != 0) return nullptr;
        // FT_Set_Pixel_Sizes acts on the face's active size, so without this step it would resize
        // another strike.
        FT_Activate_Size(size);
        if (FT_Set_Pixel_Sizes(file.face, 0, FT_UInt(pixelSize)) != 0) {
            FT_Done_Size(size);
            return nullptr;
        }
        // The constructor is private, which rules out std::make_unique.
        return std::unique_ptr<FontStrike>(new FontStrike(file, syntheticBold, face, size));
    }

    const FontInfo& Info() const { return info_; }

    // A negative entry means not yet measured. The advance is rounded to the nearest pixel before
    // the style's extra is added: 467 (about 7.3 pixels) gives 7, 480 (7.5) gives 8. Control
    // characters and glyphs that fail to load are 0 wide.
    int16_t CharWidth(uint8_t character) {
        if (widths_[character] < 0) {
            int32_t width = 0;
            if (character >= 0x20 && LoadGlyph(character))
                width = std::max(0, int32_t((file_.face->glyph->advance.x + 32) >> 6) + WidthExtra());
            widths_[character] = int16_t(std::min(width, 32767));
        }
        return widths_[character];
    }

    // The image belongs to the strike; callers must not free it. Nil means there is nothing to
    // draw.
    const GlyphImage* Render(uint8_t character) {
        KeptGlyph& kept = glyphs_[character];
        if (!kept.rendered) {
            kept.inked = RenderAnew(character, &kept.image);
            kept.rendered = true;
        }
        return kept.inked ? &kept.image : nullptr;
    }

private:
    struct KeptGlyph {
        // Kept apart from inked so that a character without an image, such as a control character,
        // is not tried again on each call.
        bool rendered = false;
        bool inked = false;
        GlyphImage image;
    };

    // Bold and italic alter the outline and so must come before rendering; the ring is made from
    // pixels and must come after. Loading the glyph afresh each time keeps the changes from piling
    // up.
    bool RenderAnew(uint8_t character, GlyphImage* image) {
        if (character < 0x20 || !LoadGlyph(character)) return false;
        FT_GlyphSlot glyph = file_.face->glyph;
        if (glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (syntheticBold_) FT_Outline_Embolden(&glyph->outline, kBoldStrength);
            if (face_ & kStyleItalic) {
                // Gives x + y / 5 with y unchanged: a point 10 pixels above the baseline moves 2
                // to the right, and the baseline stays put.
                FT_Matrix slant{0x10000, kItalicSlant, 0, 0x10000};
                FT_Outline_Transform(&glyph->outline, &slant);
            }
        }
        if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
        CopyCoverage(glyph, image);
        if (face_ & kStyleOutline) RingOf(image);
        return image->width > 0 && image->height > 0;
    }

    FontStrike(const FontFile& file, bool syntheticBold, int16_t face, FT_Size size)
        : file_(file), syntheticBold_(syntheticBold), face_(face), size_(size) {
        const FT_Size_Metrics& metrics = size_->metrics;
        info_.ascent = int16_t(Ceil26(metrics.ascender));
        // FreeType's descender is negative below the baseline, so it is negated to give a positive
        // depth. For ascender 713, descender -181 and height 896, the ascent is 12, the descent 3
        // and the line height 14; leading would be -1 and is held at 0.
        info_.descent = int16_t(Ceil26(-metrics.descender));
        const int32_t lineHeight = int32_t((metrics.height + 32) >> 6);
        info_.leading = int16_t(std::max(0, lineHeight - info_.ascent - info_.descent));
        info_.widMax = int16_t(std::max(0, Ceil26(metrics.max_advance) + WidthExtra()));
        std::fill(std::begin(widths_), std::end(widths_), int16_t(-1));
    }

    // Thickened and outlined letters take a pixel more room, whereas a real bold file has its own
    // advances. Condense and extend change only this spacing, not the letter shapes.
    int32_t WidthExtra() const {
        return (syntheticBold_ ? 1 : 0) + (face_ & kStyleOutline ? 1 : 0) + (face_ & kStyleExtend ? 1 : 0) -
               (face_ & kStyleCondense ? 1 : 0);
    }

    bool LoadGlyph(uint8_t character) {
        // The glyph lands in the face's single slot, which the next load from any strike of this
        // file overwrites, so callers must use it at once.
        FT_Activate_Size(size_);
        const FT_ULong code = file_.romanCharmap ? character : MacRomanCharacterOf(character).unicode;
        // A character the font lacks has index 0, so the font's missing-glyph shape is loaded
        // instead.
        return FT_Load_Glyph(file_.face, FT_Get_Char_Index(file_.face, code), FT_LOAD_NO_BITMAP) == 0;
    }

    static void CopyCoverage(FT_GlyphSlot glyph, GlyphImage* image) {
        const FT_Bitmap& bitmap = glyph->bitmap;
        image->left = glyph->bitmap_left;
        image->top = glyph->bitmap_top;
        image->width = int32_t(bitmap.width);
        image->height = int32_t(bitmap.rows);
        image->coverage.assign(size_t(image->width) * size_t(image->height), 0);
        for (int32_t y = 0; y < image->height; y++) {
            // Rows are found by pitch, which can exceed the width because of padding; the copy is
            // packed without it.
            const unsigned char* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
            for (int32_t x = 0; x < image->width; x++) {
                image->coverage[size_t(y) * size_t(image->width) + size_t(x)] =
                    bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0)
                                                            : row[x];
            }
        }
    }

    // The one-pixel ring around the letter: the letter grown by a pixel in
    // every direction, less the letter itself.
    static void RingOf(GlyphImage* image) {
        const int32_t width = image->width + 2, height = image->height + 2;
        // Pixels outside the letter read as 0, so the enlarged border needs no special case.
        auto at = [image](int32_t x, int32_t y) -> int32_t {
            if (x < 0 || y < 0 || x >= image->width || y >= image->height) return 0;
            return image->coverage[size_t(y) * size_t(image->width) + size_t(x)];
        };
        std::vector<uint8_t> ring(size_t(width) * size_t(height), 0);
        for (int32_t y = 0; y < height; y++)
            for (int32_t x = 0; x < width; x++) {
                int32_t grown = 0;
                for (int32_t dy = -1; dy <= 1; dy++)
                    for (int32_t dx = -1; dx <= 1; dx++) grown = std::max(grown, at(x - 1 + dx, y - 1 + dy));
                // An empty pixel beside one of 255 becomes 255, a solid pixel becomes 0, and a
                // soft edge of 100 beside 255 becomes 155.
                ring[size_t(y) * size_t(width) + size_t(x)] = uint8_t(std::max(0, grown - at(x - 1, y - 1)));
            }
        image->coverage = std::move(ring);
        image->left -= 1;
        // The top is measured upward from the baseline, so a row added above raises it by one.
        image->top += 1;
        image->width = width;
        image->height = height;
    }

    const FontFile& file_;
    bool syntheticBold_;
    int16_t face_;
    FT_Size size_ = nullptr;
    FontInfo info_{};
    int16_t widths_[256];
    KeptGlyph glyphs_[256];
};

FontStrike* StrikeFor(const TextStyle& style) {
    static std::map<std::tuple<int16_t, int16_t, int16_t>, std::unique_ptr<FontStrike>> strikes;
    const int16_t pixelSize = style.size <= 0 ? kDefaultSize : std::min(style.size, kLargestSize);
    // Style bits that do not affect shape or width are dropped, so styles differing only in those
    // share a strike.
    const int16_t face = int16_t(style.face & kShapingFace);
    const auto key = std::make_tuple(style.font, face, pixelSize);
    auto found = strikes.find(key);
    if (found != strikes.end()) return found->second.get();

    const bool bold = (face & kStyleBold) != 0;
    int16_t family = style.font;
    // A family whose file cannot be opened is drawn in the system font, but the strike stays filed
    // under the number asked for.
    if (!OpenFontFile(FontFamilyFile(family, bold)).face) family = systemFont;
    const char* path = FontFamilyFile(family, bold);
    const FontFile& file = OpenFontFile(path);
    if (!file.face) return nullptr;
    // Compares pointers, not text: the same pointer means the family has no bold file, as with
    // family 8, and the strike thickens the letters itself.
    const bool boldFile = bold && path != FontFamilyFile(family, false);
    std::unique_ptr<FontStrike> strike = FontStrike::Make(file, bold && !boldFile, face, pixelSize);
    if (!strike) return nullptr;
    return strikes.emplace(key, std::move(strike)).first->second.get();
}

// StrikeFor may return nil, so these three accept it and answer with zero measures, zero width or
// no image.
FontInfo StrikeFontInfo(FontStrike* strike) { return strike ? strike->Info() : FontInfo{}; }

int16_t StrikeCharWidth(FontStrike* strike, uint8_t character) {
    return strike ? strike->CharWidth(character) : 0;
}

const GlyphImage* RenderStrikeChar(FontStrike* strike, uint8_t character) {
    return strike ? strike->Render(character) : nullptr;
}
