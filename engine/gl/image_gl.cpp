/*
 * Turns pictures in memory into OpenGL textures and draws them as textured quads with the
 * fixed-function pipeline. The ways of filling an image end in the raw-pixel Update, which has
 * NewTextureFromBuffer do the upload; pixel maps and buffers are clipped, and converted where
 * needed, on the way there. The quad draws end in DrawQuad, which opens and closes a batch of its
 * own unless the caller has already called BeginDraw. An image needs an upload before it can draw,
 * since a draw without a texture returns at once. Scratch vectors and the stamp map are shared by
 * all images and have no locking.
 */
#include "engine/gl/image_gl.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/gl/image_buffer.h"
#include "engine/gl/texture_stamps.h"
#include "engine/pixels/powers_of_two.h"
#include "platform/toolkit/rects.h"

namespace {

// How pixels are handed to GL for one depth. bytesPerPixel describes the data as uploaded, not the
// source: it is 4 at depth 16, because those pixels have been widened by then.
struct TextureFormat {
    GLint internalFormat;
    GLenum format;
    GLenum type;
    int32_t bytesPerPixel;
};

// 16-bit 5-5-5 pixel maps draw opaque: they are widened to 32 bits here
// (Expanded555) and upload as 8-bit channels, which the driver copies as
// they are, where handing it 5-5-5 texels costs it a conversion of its own
// more than twice as slow. 32-bit sources are bytes red, green, blue,
// alpha; anything but 8 and 16 is 32.
TextureFormat FormatOfDepth(int16_t depth) {
    switch (depth) {
        case 8:
            return {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 1};
        case 16:
            // The word 0xFFRRGGBB of the widening table matches GL_BGRA with the reversed packed
            // type. GL_RGB8 also serves as the mark by which TextureDepth recognises a texture
            // made at depth 16.
            return {GL_RGB8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4};
        default:
            return {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 4};
    }
}

// Each 5-5-5 pixel as the 32-bit word 0xFFRRGGBB of its 8-bit channels:
// each channel's five bits repeated into eight, as the driver widens them.
const std::vector<uint32_t>& WideningTable() {
    // Built on the first call and kept: one word for each of the 32768 values of 15 bits.
    static const std::vector<uint32_t> table = [] {
        std::vector<uint32_t> words(32768);
        // The top three bits are repeated at the bottom so that both ends of the range are
        // reached: 31 gives 248 | 7 = 255, 16 gives 128 | 4 = 132 and 0 stays 0.
        auto widen = [](uint32_t five) { return five << 3 | five >> 2; };
        for (uint32_t p = 0; p < words.size(); p++)
            words[p] = 0xFF000000u | widen(p >> 10 & 31) << 16 | widen(p >> 5 & 31) << 8 | widen(p & 31);
        return words;
    }();
    return table;
}

// The rectangle `source` of 5-5-5 pixels (rows rowBytes apart) widened to
// 32 bits, rows packed.
const uint32_t* Expanded555(const void* pixels, int32_t rowBytes, Rect source) {
    // One scratch vector serves every call, so the returned pointer holds only until the next
    // call.
    static std::vector<uint32_t> wide;
    const int32_t w = source.right - source.left, h = source.bottom - source.top;
    wide.resize(size_t(w) * size_t(h));
    const uint32_t* const table = WideningTable().data();
    uint32_t* out = wide.data();
    for (int32_t y = 0; y < h; y++, out += w) {
        // The top and left of source count from the first pixel in memory, not from the bounds of
        // a pixel map; callers with bounds must shift the rectangle first.
        const auto* row = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(pixels) +
                                                            ptrdiff_t(source.top + y) * rowBytes) +
                          source.left;
        // The mask drops the unused top bit, which would otherwise index past the table's 32768
        // entries.
        for (int32_t x = 0; x < w; x++) out[x] = table[row[x] & 0x7FFF];
    }
    return wide.data();
}

// The edge column and row are at most this many texels long.
constexpr int32_t kLongestEdge = 4096;
// Four bytes an entry, enough for the widest format uploaded here; the 8-bit format reads just the
// first quarter.
const uint32_t kZeroTexels[kLongestEdge] = {};

// The depth a texture was made at, read back from its internal format.
int16_t TextureDepth(GLuint texture) {
    // An image without a texture counts as 32 bits deep, so an Update that takes over the current
    // depth creates a 32-bit texture.
    if (texture == 0) return 32;
    // The texture stays bound on return, and SameStorage relies on that for its size queries.
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint format = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    // Sized and unsized names are both listed because a driver may report a sized format where an
    // unsized one was requested.
    switch (format) {
        case GL_ALPHA:
        case GL_ALPHA8:
        case GL_LUMINANCE:
        case GL_LUMINANCE8:
        case GL_INTENSITY8:
            return 8;
        case GL_ALPHA16:
        case GL_LUMINANCE16:
        case GL_INTENSITY16:
        case GL_RGB5:
        case GL_RGB8:
            return 16;
        default:
            return 32;
    }
}

// Whether the texture's storage is already the size and depth asked for.
bool SameStorage(GLuint texture, int32_t width, int32_t height, int16_t depth) {
    // Depths other than 8 and 16 are compared as 32, just as FormatOfDepth treats them. This call
    // must come first, since it binds the texture that the size queries below read.
    if (TextureDepth(texture) != (depth == 8 || depth == 16 ? depth : 32)) return false;
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    return w == width && h == height;
}

// A 32-bit pixel word 0xAARRGGBB as 0x00BBGGRR: bytes red, green, blue, 0.
constexpr uint32_t SwapToRGBAOrder(uint32_t pixel) {
    // For example 0xFF112233 becomes 0x00332211. The alpha byte comes out as 0, so a caller can
    // put in its own with a plain OR.
    return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

// Takes y in the coordinates of the map's bounds and returns the row's first pixel, which lies at
// bounds.left; columns must therefore be indexed by x - bounds.left.
uint32_t* PixelRow(const PixMap& map, int32_t y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(map.baseAddr) +
                                       ptrdiff_t(y - map.bounds.top) * PixMapStride(&map));
}

// The mask byte at (x, y) of an 8-bit mask map; 0 outside it.
uint8_t MaskByte(const PixMap& mask, int32_t x, int32_t y) {
    // A mask of another depth or without pixels also reads as 0, which makes every pixel it is
    // applied to transparent.
    if (mask.pixelSize != 8 || !mask.baseAddr || x < mask.bounds.left || x >= mask.bounds.right ||
        y < mask.bounds.top || y >= mask.bounds.bottom)
        return 0;
    return static_cast<const uint8_t*>(
        mask.baseAddr)[ptrdiff_t(y - mask.bounds.top) * PixMapStride(&mask) + (x - mask.bounds.left)];
}

// The rectangle of the buffer's pixels that `rect` covers.
Rect ClipToBuffer(const ImageBuffer& buffer, Rect rect) {
    // Rect's fields run top, left, bottom, right, so height comes before width. The limit is the
    // buffer's allocated size, not the size of the picture last loaded.
    const Rect whole{0, 0, buffer.height, buffer.width};
    SectRect(&rect, &whole, &rect);
    return rect;
}

// The largest run of fully opaque pixels through the middle row and column
// of the buffer's content, shrunk until every pixel in it is opaque; empty
// when the middle pixel is not.
Rect OpaqueTexelsOf(const ImageBuffer& buffer) {
    const int32_t w = buffer.contentWidth, h = buffer.contentHeight;
    if (!buffer.pixels || w <= 0 || h <= 0) return Rect{};
    auto opaque = [&](int32_t x, int32_t y) {
        // Rows are stepped by the allocation's width, since the content may be narrower than the
        // buffer.
        return buffer.pixels[size_t(y) * size_t(buffer.rowBytes / 4) + size_t(x)] >> 24 == 0xFF;
    };
    const int32_t midX = w / 2, midY = h / 2;
    if (!opaque(midX, midY)) return Rect{};
    int32_t left = midX, right = midX + 1, top = midY, bottom = midY + 1;
    while (left > 0 && opaque(left - 1, midY)) left--;
    while (right < w && opaque(right, midY)) right++;
    while (top > 0 && opaque(midX, top - 1)) top--;
    while (bottom < h && opaque(midX, bottom)) bottom++;
    auto allOpaque = [&] {
        for (int32_t y = top; y < bottom; y++)
            for (int32_t x = left; x < right; x++)
                if (!opaque(x, y)) return false;
        return true;
    };
    // Each pass moves every side that can still move one texel toward the middle. With only the
    // four corners of a 5 x 5 picture transparent, the first test fails on 0 to 5 and the second
    // passes on 1 to 4. The loop ends at the latest at the middle pixel alone, which was found
    // opaque above.
    while (!allOpaque()) {
        if (left < midX) left++;
        if (right > midX + 1) right--;
        if (top < midY) top++;
        if (bottom > midY + 1) bottom--;
    }
    return Rect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}

// Counted across every texture, so that a name deleted and made again never
// shows an old stamp.
std::unordered_map<GLuint, uint64_t> pixelsStamps;
// Raised before use, so the first stamp is 1 and 0 is left to mean a texture without a stamp.
uint64_t lastPixelsStamp = 0;
}  // namespace

uint64_t TexturePixelsStamp(GLuint texture) {
    const auto found = pixelsStamps.find(texture);
    return found == pixelsStamps.end() ? 0 : found->second;
}

// Every upload gives a new, larger number, so a caller can compare stamps to learn whether the
// pixels were replaced since it last looked.
void StampTexturePixels(GLuint texture) { pixelsStamps[texture] = ++lastPixelsStamp; }

void ForgetTexturePixelsStamp(GLuint texture) { pixelsStamps.erase(texture); }

Rect NewTextureFromBuffer(GLuint* texture, const void* pixels, int32_t rowBytes, int16_t depth, Rect source) {
    // An inverted rectangle counts as empty instead of giving a negative size.
    const int32_t w = std::max(0, source.right - source.left);
    const int32_t h = std::max(0, source.bottom - source.top);
    const int32_t tw = NextPowTwo(w), th = NextPowTwo(h);
    const TextureFormat f = FormatOfDepth(depth);
    // Widening has to come before the row length is worked out, because it replaces pixels, stride
    // and origin together. A source 100 pixels wide ends up with rows of 400 bytes, and 400 / 4
    // gives a row length of 100.
    if (depth == 16 && pixels && w > 0 && h > 0) {
        pixels = Expanded555(pixels, rowBytes, source);
        rowBytes = w * 4;
        source = Rect{0, 0, int16_t(h), int16_t(w)};
    }
    const GLint rowLength = rowBytes / f.bytesPerPixel;

    // A texture of the same size and depth keeps its storage: the picture
    // uploaded into it each frame costs no new allocation.
    const bool sameStorage = *texture != 0 && SameStorage(*texture, tw, th, depth);
    if (*texture == 0) glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    // Rows are as the row length says, never padded to a word.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Passing no data only allocates, leaving the texels undefined. That is why a zero column and
    // row are written beside the picture further down.
    if (!sameStorage) glTexImage2D(GL_TEXTURE_2D, 0, f.internalFormat, tw, th, 0, f.format, f.type, nullptr);
    if (pixels && w > 0 && h > 0) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
        const auto* first = static_cast<const uint8_t*>(pixels) + ptrdiff_t(source.top) * rowBytes +
                            ptrdiff_t(source.left) * f.bytesPerPixel;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, f.format, f.type, first);
    }
    // The zero column is one texel wide and packed. With the picture's row length still set, GL
    // would step a whole picture row for each texel: at 100 wide and 60 high it would reach entry
    // 5900 of an array of 4096.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 1);
    if (w < tw)
        glTexSubImage2D(GL_TEXTURE_2D, 0, w, 0, 1, std::min(h, kLongestEdge), f.format, f.type, kZeroTexels);
    // The zero row is a single row, so the row length does not affect it. It runs one texel past
    // the picture, where the texture has room, to cover the corner that filtering also reads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    if (h < th)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, h, std::min({w + 1, kLongestEdge, tw}), 1, f.format, f.type,
                        kZeroTexels);
    StampTexturePixels(*texture);
    return Rect{0, 0, int16_t(th), int16_t(tw)};
}

void SetBrightRGBA(float red, float green, float blue, float alpha) {
    // With the blend environment each channel is
    // current x (1 - texel) + environment x texel.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
    // A factor is split at 1: the part up to 1 goes into the environment, the excess into the
    // current colour. For a texel of 0.2, factor 0.5 gives 0.5 x 0.2 = 0.1, while 1.5 gives 0.5 x
    // 0.8 + 1 x 0.2 = 0.6. This GL_BLEND is a texture environment mode and does not switch on
    // framebuffer blending.
    const GLfloat environment[4] = {std::min(red, 1.0f), std::min(green, 1.0f), std::min(blue, 1.0f), alpha};
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, environment);
    glColor4f(std::max(red - 1.0f, 0.0f), std::max(green - 1.0f, 0.0f), std::max(blue - 1.0f, 0.0f), alpha);
}

void SetBrightRGBA(const float* rgba) {
    if (rgba)
        SetBrightRGBA(rgba[0], rgba[1], rgba[2], rgba[3]);
    else
        SetBrightRGBA(1.0f, 1.0f, 1.0f, 1.0f);
}

// The current colour needs resetting as well, because SetBrightRGBA leaves it black for factors up
// to 1.
void ClearBrightRGBA() {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, white);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// The alpha byte is lost: a second call puts red and blue back but leaves the top byte 0.
void ConvertRGBAtoBRGA(PixMapHandle pixMap, const Rect& rect) {
    if (!pixMap || !*pixMap || !(*pixMap)->baseAddr || (*pixMap)->pixelSize != 32) return;
    const PixMap& map = **pixMap;
    Rect inside;
    if (!SectRect(&rect, &map.bounds, &inside)) return;
    for (int32_t y = inside.top; y < inside.bottom; y++) {
        uint32_t* row = PixelRow(map, y);
        for (int32_t x = inside.left - map.bounds.left; x < inside.right - map.bounds.left; x++)
            row[x] = SwapToRGBAOrder(row[x]);
    }
}

// Clears opaqueTexels because they describe the previous picture. The texture size must be set
// before SetTextureRect, which divides by it: a picture 100 x 60 in a 128 x 64 texture gets right
// and bottom coordinates of 0.78125 and 0.9375.
void ImageGL::Update(const void* pixels, int32_t rowBytes, int16_t depth, Rect rect) {
    width = int16_t(std::max(0, rect.right - rect.left));
    height = int16_t(std::max(0, rect.bottom - rect.top));
    opaqueTexels = Rect{};
    texWidth = int16_t(NextPowTwo(width));
    texHeight = int16_t(NextPowTwo(height));
    NewTextureFromBuffer(&texture, pixels, rowBytes, depth, rect);
    SetTextureRect(Rect{0, 0, height, width});
}

void ImageGL::Update(Rect rect) { Update(nullptr, 0, TextureDepth(texture), rect); }

void ImageGL::Update(const ImageBuffer& buffer, Rect rect) {
    Update(buffer.pixels, buffer.rowBytes, TextureDepth(texture), ClipToBuffer(buffer, rect));
}

void ImageGL::Update(PixMapHandle pixMap, Rect rect, PixMapHandle mask, uint8_t whiteTransparent) {
    if (!pixMap || !*pixMap || !(*pixMap)->baseAddr) return;
    const PixMap& map = **pixMap;
    Rect inside;
    SectRect(&rect, &map.bounds, &inside);
    if (map.pixelSize != 32) {
        // The raw Update counts from the first pixel in memory, so the bounds' origin is taken
        // off: with bounds starting at 10, a left edge of 15 becomes 5.
        Rect local = inside;
        OffsetRect(&local, int16_t(-map.bounds.left), int16_t(-map.bounds.top));
        Update(map.baseAddr, int32_t(PixMapStride(&map)), map.pixelSize, local);
        return;
    }
    // The map keeps its own byte order: the pixels are converted into a
    // copy, so uploading the same map twice gives the same texture.
    static std::vector<uint32_t> converted;
    // The scratch vector can be reused by the next image because GL has copied the pixels by the
    // time the upload returns.
    const int32_t w = inside.right - inside.left, h = inside.bottom - inside.top;
    converted.resize(size_t(w) * size_t(h));
    const PixMap* maskMap = mask ? *mask : nullptr;
    for (int32_t y = inside.top; y < inside.bottom; y++) {
        const uint32_t* source = PixelRow(map, y) + (inside.left - map.bounds.left);
        uint32_t* out = converted.data() + size_t(y - inside.top) * size_t(w);
        for (int32_t x = 0; x < w; x++) {
            // With the alpha byte cleared by the swap, the mask's byte can be ORed in and white is
            // recognised whatever the source's top byte held. A mask takes precedence over
            // whiteTransparent.
            uint32_t pixel = SwapToRGBAOrder(source[x]);
            if (maskMap)
                pixel |= uint32_t(MaskByte(*maskMap, inside.left + x, y)) << 24;
            else if (whiteTransparent)
                pixel = pixel == 0x00FFFFFF ? 0 : pixel | 0xFF000000;
            out[x] = pixel;
        }
    }
    // Colours are not multiplied by the mask, and `premultiplied` stays as the caller set it, so
    // that setting decides how masked pixels blend.
    hasAlpha = maskMap || whiteTransparent;
    Update(converted.data(), w * 4, 32, Rect{0, 0, int16_t(h), int16_t(w)});
}

// Disposing first means a fresh texture name, and a nil map leaves the image with no texture at
// all.
void ImageGL::New(PixMapHandle pixMap, Rect rect, PixMapHandle mask, uint8_t whiteTransparent) {
    Dispose();
    Update(pixMap, rect, mask, whiteTransparent);
}

void ImageGL::New(const void* pixels, int32_t rowBytes, int16_t depth, Rect rect) {
    Dispose();
    Update(pixels, rowBytes, depth, rect);
}

void ImageGL::New(const ImageBuffer& buffer, Rect rect) {
    Dispose();
    Update(buffer.pixels, buffer.rowBytes, 32, ClipToBuffer(buffer, rect));
}

int16_t ImageGL::Load(ImageBuffer& buffer, const char* path, uint8_t keepAlpha, float scale) {
    int16_t result = buffer.LoadImage(path, scale, keepAlpha);
    // Returning before the upload is what keeps the old texture and its settings intact on an
    // error.
    if (result != 0) return result;
    // Uploads the picture's own size, not the whole allocation, which may be larger. hasAlpha is
    // not touched by loading, so the caller sets it for a picture that must blend.
    Update(buffer.pixels, buffer.rowBytes, 32, Rect{0, 0, buffer.contentHeight, buffer.contentWidth});
    // Has to follow Update, which empties opaqueTexels.
    opaqueTexels = OpaqueTexelsOf(buffer);
    return 0;
}

// Needs the texture size from an earlier Update. The corners are stored in the order of DrawQuad's
// vertices, so the two arrays must change together.
void ImageGL::SetTextureRect(Rect rect) {
    const float left = float(rect.left) / float(texWidth), right = float(rect.right) / float(texWidth);
    const float top = float(rect.top) / float(texHeight), bottom = float(rect.bottom) / float(texHeight);
    const float corners[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    std::memcpy(texCoords, corners, sizeof texCoords);
}

void ImageGL::Update(const ImageBuffer* buffer, const Rect* rect) {
    if (buffer && rect) Update(*buffer, *rect);
}

void ImageGL::Update(PixMapHandle pixMap, const Rect* rect, PixMapHandle mask, uint8_t whiteTransparent) {
    if (rect) Update(pixMap, *rect, mask, whiteTransparent);
}

void ImageGL::New(const ImageBuffer* buffer, const Rect* rect) {
    if (buffer && rect) New(*buffer, *rect);
}

int16_t ImageGL::Load(ImageBuffer* buffer, const char* path, uint8_t keepAlpha, float scale) {
    return buffer ? Load(*buffer, path, keepAlpha, scale) : int16_t(-1);
}

void ImageGL::SetTextureRect(const Rect* rect) {
    if (rect) SetTextureRect(*rect);
}

RectF ImageGL::OpaqueCover(const RectF& dest) const {
    // Brightness is not tested because it leaves alpha as it is. A sub-rectangle rules the answer
    // out since BeginDraw would replace the texture coordinates used below.
    if (!texture || alpha != 1.0f || rotation != 0.0f || flipH || flipV || useSubRect ||
        opaqueTexels.right <= opaqueTexels.left || opaqueTexels.bottom <= opaqueTexels.top)
        return RectF{};
    // Texture coordinates in texels at the destination's edges, and where a
    // sample half a texel in from the opaque texels' edges falls between them.
    const float u0 = texCoords[0][0] * float(texWidth), u1 = texCoords[3][0] * float(texWidth);
    const float v0 = texCoords[0][1] * float(texHeight), v1 = texCoords[3][1] * float(texHeight);
    // Also keeps the divisions below from dividing by zero.
    if (u1 <= u0 || v1 <= v0) return RectF{};
    auto across = [&](float u) { return dest.left + (u - u0) / (u1 - u0) * (dest.right - dest.left); };
    auto down = [&](float v) { return dest.top + (v - v0) / (v1 - v0) * (dest.bottom - dest.top); };
    // Limiting to the drawn coordinates keeps the cover inside the destination. If 100 opaque
    // texels fill a destination 200 wide, the samples from 0.5 to 99.5 give a cover from 1 to 199.
    RectF cover{down(std::max(float(opaqueTexels.top) + 0.5f, v0)), across(std::max(float(opaqueTexels.left) + 0.5f, u0)),
                down(std::min(float(opaqueTexels.bottom) - 0.5f, v1)),
                across(std::min(float(opaqueTexels.right) - 0.5f, u1))};
    // A single opaque texel across ends here, as both its edges fall at 0.5.
    if (cover.right <= cover.left || cover.bottom <= cover.top) return RectF{};
    return cover;
}

void ImageGL::Dispose() {
    if (texture) {
        // GL may hand a deleted name out again, so the stamp goes with the texture.
        ForgetTexturePixelsStamp(texture);
        glDeleteTextures(1, &texture);
    }
    // Clearing the name makes a second call do nothing and lets the next upload generate a new
    // one.
    texture = 0;
}

bool ImageGL::Tinted() const { return !(red == 1.0f && green == 1.0f && blue == 1.0f); }

// Brightness counts even for an opaque picture, because the unblended path draws with GL_REPLACE,
// which ignores the current colour and would lose the tint.
bool ImageGL::Blending() const { return hasAlpha || alpha < 1.0f || Tinted(); }

void ImageGL::BeginDraw() {
    if (!texture) return;
    // Overwrites texCoords, and they stay that way after useSubRect is switched off until
    // SetTextureRect or an Update sets them again.
    if (useSubRect) SetTextureRect(subRect);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Set at each start so that a change of filter takes effect. Only level 0 is ever uploaded, so
    // the filter must be one without mipmaps, or the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(filter));
    inBatch = 1;
}

void ImageGL::EndDraw() {
    if (!texture) return;
    // Asked afresh here, so the alpha, brightness and hasAlpha that made a draw blend must still
    // be in force when the batch ends.
    if (Blending()) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_TEXTURE_2D);
    inBatch = 0;
}

ImageDrawRecorder imageDrawRECORDER = nullptr;

void ImageGL::DrawAboutMiddle(RectF dest, BlendRule rule) {
    DrawQuad(dest, dest.left + (dest.right - dest.left) / 2, dest.top + (dest.bottom - dest.top) / 2, rule);
}

void ImageGL::Draw(const RectF* dest) {
    DrawAboutMiddle(dest ? *dest : defaultRect, BlendRule::ByPremultiplied);
}

// The cast picks the RectF overload; a bare nullptr would fit both pointer forms and not compile.
void ImageGL::Draw(const Rect* dest) {
    if (dest)
        Draw(*dest);
    else
        Draw(static_cast<const RectF*>(nullptr));
}

void ImageGL::DrawBright(const Rect* dest) {
    if (dest)
        DrawBright(*dest);
    else
        DrawAboutMiddle(defaultRect, BlendRule::Bright);
}

void ImageGL::Draw(const Rect& dest) {
    const RectF d = ToRectF(dest);
    Draw(&d);
}

// The centre is found in whole numbers here, so a destination from 0 to 5 turns about 2, where
// Draw, going through RectF, turns about 2.5. It matters only with a rotation.
void ImageGL::DrawBright(const Rect& dest) {
    DrawQuad(ToRectF(dest), float(dest.left + (dest.right - dest.left) / 2),
             float(dest.top + (dest.bottom - dest.top) / 2), BlendRule::Bright);
}

void ImageGL::DrawLighting(const Rect& dest) {
    DrawQuad(ToRectF(dest), float(dest.left + (dest.right - dest.left) / 2),
             float(dest.top + (dest.bottom - dest.top) / 2), BlendRule::Premultiplied);
}

void ImageGL::DrawQuad(RectF dest, float centreX, float centreY, BlendRule rule) {
    if (!texture) return;
    // The recorder sees the destination before flips are applied, and no GL state has been
    // touched.
    if (imageDrawRECORDER) {
        imageDrawRECORDER(*this, dest);
        return;
    }
    // Remembered before BeginDraw sets inBatch, so that only a batch opened here is closed here.
    const bool ownBatch = !inBatch;
    if (ownBatch) BeginDraw();
    if (!Blending()) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    } else if (rule == BlendRule::Bright) {
        // The brightness environment stays in force for this draw: it is
        // what lets the factors above 1 move the picture toward white.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        SetBrightRGBA(red, green, blue, alpha);
    } else {
        glEnable(GL_BLEND);
        if (rule == BlendRule::Premultiplied || premultiplied) {
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // The texels already carry their alpha, so the colour factors must be multiplied by
            // the image's alpha too; otherwise fading to 0 would still add the picture's light.
            glColor4f(red * alpha, green * alpha, blue * alpha, alpha);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glColor4f(red, green, blue, alpha);
        }
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    const bool rotated = rotation != 0.0f;
    // GL applies the last matrix call first: the centre moves to the origin, the quad turns, then
    // it moves back.
    if (rotated) {
        glPushMatrix();
        glTranslatef(centreX, centreY, 0);
        glRotatef(rotation, 0, 0, 1);
        glTranslatef(-centreX, -centreY, 0);
    }
    // Swapping edges while the texture coordinates stay put mirrors the picture in the same area;
    // the rotation centre was passed in separately and does not move.
    if (flipH) std::swap(dest.left, dest.right);
    if (flipV) std::swap(dest.top, dest.bottom);
    const float corners[4][3] = {{dest.left, dest.top, 0},
                                 {dest.right, dest.top, 0},
                                 {dest.left, dest.bottom, 0},
                                 {dest.right, dest.bottom, 0}};
    std::memcpy(vertices, corners, sizeof vertices);
    for (auto& normal : normals) {
        normal[0] = 0;
        normal[1] = 0;
        normal[2] = 1;
    }
    // GL keeps these addresses and reads them at the draw call, which is why the arrays are
    // members.
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glNormalPointer(GL_FLOAT, 0, normals);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    // Top-left, top-right, bottom-left, bottom-right as a strip gives two triangles sharing the
    // diagonal from top-right to bottom-left.
    static const GLubyte kStrip[4] = {0, 1, 2, 3};
    glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_BYTE, kStrip);
    if (rotated) glPopMatrix();
    // Done even inside a caller's batch, so the brightness environment does not carry over into
    // the next draw.
    if (rule == BlendRule::Bright) ClearBrightRGBA();
    if (ownBatch) EndDraw();
}

// count is in vertices, three to a triangle, so a quad needs 6. Brightness and alpha of the image
// play no part; the caller's colour array supplies them for each vertex.
void ImageGL::DrawArray(int32_t count, const float* vertexArray, const float* colourArray,
                        const float* texCoordArray, const float* normalArray) {
    if (!texture) return;
    const bool ownBatch = !inBatch;
    if (ownBatch) BeginDraw();
    glEnable(GL_BLEND);
    if (premultiplied)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertexArray);
    glColorPointer(4, GL_FLOAT, 0, colourArray);
    glNormalPointer(GL_FLOAT, 0, normalArray);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoordArray);
    glDrawArrays(GL_TRIANGLES, 0, count);
    // Left enabled, the array would override glColor4f in later DrawQuad calls and be read from
    // the caller's memory.
    glDisableClientState(GL_COLOR_ARRAY);
    if (ownBatch) {
        // These draws always blend, whatever the image's own settings say,
        // so they also end their blending themselves.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glDisable(GL_BLEND);
        EndDraw();
    }
}
