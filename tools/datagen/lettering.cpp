/*
 * Letter copies the whole canvas into an image buffer, draws there and copies everything back, so
 * the text blends with what was already on the canvas. It shares FaceOf with FittingSize, so a
 * width is measured in the same face that is drawn.
 */
#include "lettering.h"

#include <cstring>
#include <iterator>
#include <string>

#include "engine/gl/freetype_text.h"
#include "engine/gl/image_buffer.h"

namespace {

// The faces the data set copies into "Resources/Fonts" under the game's names.
FT_Face FaceOf(Typeface face) {
    // In the order of Typeface, whose value is the index.
    static const char* const kFiles[] = {"DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"};
    static FT_Face opened[std::size(kFiles)] = {};
    const auto n = size_t(face);
    // A face is loaded at its first use and then kept; a null result is tried again at the next
    // call.
    if (!opened[n])
        opened[n] = LoadFont((std::string("/usr/share/fonts/truetype/dejavu/") + kFiles[n]).c_str());
    return opened[n];
}

}  // namespace

void Letter(Canvas& canvas, const char* text, Typeface face, float size, int x, int baseline, Align align,
            Colour colour) {
    ImageBuffer buffer(canvas.width, canvas.height);
    if (!buffer.pixels) return;
    std::memcpy(buffer.pixels, canvas.pixels.data(), canvas.pixels.size());
    buffer.color = RGBAColorF{float(colour.red) / 255.0f, float(colour.green) / 255.0f,
                              float(colour.blue) / 255.0f, float(colour.alpha) / 255.0f};
    const char alignment = align == Align::kLeft     ? kAlignLeft
                           : align == Align::kCentre ? kAlignCentre
                                                     : kAlignRight;
    DrawText(&buffer, text, FaceOf(face), size, float(x), float(baseline), alignment);
    std::memcpy(canvas.pixels.data(), buffer.pixels, canvas.pixels.size());
}

// Goes down in steps of 1 and stops at 6 or below even if the text is still too wide: 6.5 can end
// at 5.5, and 6 comes back unmeasured.
float FittingSize(const char* text, Typeface face, float size, int width) {
    while (size > 6.0f && DrawTextWidth(text, FaceOf(face), size) > width) size -= 1.0f;
    return size;
}
