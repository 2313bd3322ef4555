/*
 * Turns picture names into paths in the graphics package and loads the files into GL images or
 * pixel maps. GL pictures pass through the shared imageBUFF, which is cleared before each load; a
 * picture cut in three is read once and then yields three textures. Pixel-map pictures all go
 * through the point version of LoadImageRU3, and the smart loader puts a check of the held file
 * name in front of it.
 */
#include "game/core/game_images.h"

#include <cstring>
#include <string>

#include "engine/files/paths.h"
#include "engine/gl/freetype_text.h"
#include "engine/gl/image_buffer.h"
#include "engine/gl/image_gl.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/pixels/unread_pictures.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"

namespace {

// "<graphics package>/<name>.png". A picture there that does not read stops
// the program (ReportUnreadPicture, fatal): without it a screen would draw
// its controls with no panel under them, or no pointer at all.
std::string PicturePath(const char* name) { return PathOfFSRef(&graphicsFILE.ref) + "/" + name + ".png"; }

// Along the cut axis: source spans and drawn spans of the three parts.
void CutSpans(int16_t length, int16_t spans[3][2], int16_t drawn[3][2]) {
    // A length of 100 gives q = 25: the sources are 0-26, 23-77 and 74-100, the drawn spans 0-25,
    // 2-52 and 1-26. On the picture the drawn parts are 0-25, 25-75 and 75-100, which meet
    // exactly. Pixels left over by the division go to the middle part. The length has to be at
    // least 8, so that q - 2 is not negative.
    const int16_t q = int16_t(length / 4);
    const int16_t source[3][2] = {{0, int16_t(q + 1)}, {int16_t(q - 2), int16_t(length - q + 2)},
                                  {int16_t(length - q - 1), length}};
    const int16_t shown[3][2] = {{0, q}, {2, int16_t(length - 2 * q + 2)}, {1, int16_t(q + 1)}};
    std::memcpy(spans, source, sizeof source);
    std::memcpy(drawn, shown, sizeof shown);
}

void LoadInThree(ImageGL* images, const char* name, uint8_t alpha, bool vertical) {
    imageBUFF.Clear();
    const std::string path = PicturePath(name);
    if (imageBUFF.LoadImage(path.c_str(), 1.0f, alpha) != 0) return ReportUnreadPicture(path, name, 1);
    const ThreePartCut cut = CutInThree(imageBUFF.contentWidth, imageBUFF.contentHeight, vertical);
    for (int part = 0; part < 3; part++) {
        // Each part becomes its own texture, so the buffer is free for the next picture once the
        // loop ends.
        images[part].New(imageBUFF, cut.source[part]);
        images[part].hasAlpha = alpha;
        images[part].SetTextureRect(cut.drawn[part]);
    }
}

}  // namespace

ThreePartCut CutInThree(int16_t width, int16_t height, bool vertical) {
    int16_t spans[3][2], drawn[3][2];
    // Only the cut axis is divided; the other keeps its full extent. Rect lists top, left, bottom,
    // right, so a vertical cut puts the spans in the first and third places.
    CutSpans(vertical ? height : width, spans, drawn);
    ThreePartCut cut{};
    for (int part = 0; part < 3; part++) {
        if (vertical) {
            cut.source[part] = Rect{spans[part][0], 0, spans[part][1], width};
            cut.drawn[part] = Rect{drawn[part][0], 0, drawn[part][1], width};
        } else {
            cut.source[part] = Rect{0, spans[part][0], height, spans[part][1]};
            cut.drawn[part] = Rect{0, drawn[part][0], height, drawn[part][1]};
        }
    }
    return cut;
}

void LoadGameImage(ImageGL* image, const char* name, uint8_t alpha) {
    imageBUFF.Clear();
    const std::string path = PicturePath(name);
    if (image->Load(imageBUFF, path.c_str(), alpha, 1.0f) != 0) ReportUnreadPicture(path, name, 1);
    image->hasAlpha = alpha;
}

void LoadGameImage_3Part(ImageGL* images, const char* name, uint8_t alpha) {
    LoadInThree(images, name, alpha, false);
}

void LoadGameImage_3Part_Vertical(ImageGL* images, const char* name, uint8_t alpha) {
    LoadInThree(images, name, alpha, true);
}

Rect LoadImageRU3(const char* name, PixMapHandle pmap, int16_t h, int16_t v, Rect* placed) {
    // Placing resets imagePARAMS: the caller's report flag is read first.
    const uint8_t reportMissing = imagePARAMS.reportMissing;
    const std::string path = PicturePath(name);
    Rect covered = PlacePNG_Point(path.c_str(), pmap, h, v, nullptr);
    const bool empty = covered.right <= covered.left || covered.bottom <= covered.top;
    // Only the rectangle just covered is rescaled; alpha pictures placed earlier in the same pixel
    // map are already at 0 to 32, and a second pass would shrink their values.
    if (!empty && std::strstr(name, "(alpha)")) Convert8BitTo5Bit(pmap, &covered);
    if (empty && reportMissing) ReportUnreadPicture(path, name, 1);
    if (placed) *placed = covered;
    return covered;
}

Rect LoadImageRU3(const char* name, PixMapHandle pmap, Rect* at, Rect* placed) {
    // Only the top-left corner of at counts; its size does not scale or clip the picture. It must
    // not be null.
    return LoadImageRU3(name, pmap, at->left, at->top, placed);
}

uint8_t LoadImageRU3_Smart(const char* name, PixMapHandle pmap, Rect* at, Rect* bounds) {
    const int16_t h = at ? at->left : 0, v = at ? at->top : 0;
    imagePARAMS.Reset();
    // The bounds stay empty unless a picture is placed below, so a sheet that was already held
    // gives 1 with an empty rectangle.
    if (bounds) *bounds = Rect{};
    if (GetPixMapInUse(pmap)) return 0;

    // The folder is dropped, so two pictures of the same file name in different folders count as
    // the same sheet.
    const char* slash = std::strrchr(name, '/');
    Str255 fileName, held;
    CToPStr(slash ? slash + 1 : name, fileName);
    GetPixMapPictName(pmap, held);
    // The first byte of these strings is their length, so a name of 3 letters compares 4 bytes and
    // names of different length differ at once.
    if (std::memcmp(fileName, held, size_t(fileName[0]) + 1) != 0) {
        int32_t width = 0, height = 0;
        GetPNGDimensions(PicturePath(name).c_str(), &width, &height);
        if (bounds) *bounds = Rect{v, h, int16_t(v + height), int16_t(h + width)};
        LoadImageRU3(name, pmap, h, v, bounds);
        SetPixMapPictName(pmap, fileName);
    }
    SetPixMapInUse(pmap, 1);
    return 1;
}

int16_t LoadGameFont(FT_Face* face, const char* name) {
    const std::string path = GetResourcesPath() + "/Fonts/" + name;
    *face = LoadFont(path.c_str());
    if (!*face) *face = LoadFont((path + ".ttf").c_str());
    return *face ? 0 : -1;
}
