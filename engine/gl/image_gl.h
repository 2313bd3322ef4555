// GL images: one OpenGL texture holding one picture (a pixel-map rectangle,
// an image-buffer rectangle, raw pixels or an empty render target) with the
// state to draw it as a textured quad: sub-rectangle, filter, brightness per
// channel, alpha, rotation about the destination's centre and flips.
// Textures are powers of two; only the picture's part of them is drawn.
//
// Everything here runs with the window's GL context current; the frame's GL
// set-up enables the vertex and texture-coordinate client arrays the draws
// feed.
#pragma once

#include <GL/glew.h>

#include <cstdint>

#include "engine/math/rect_f.h"
#include "platform/toolkit/pixmap.h"

class ImageBuffer;

// Uploads the source rectangle of pixels at depth 8 (luminance), 16 (5-5-5,
// widened to 8-bit channels on the way and drawn opaque) or 32 (bytes red, green, blue, alpha) into a texture of the
// next powers of two, generating the texture name when *texture is 0. A
// texture already of that size and depth keeps its storage and only the
// pixels are replaced; any other is specified anew. With nil pixels the
// picture's texels are left undefined. A column of zero texels right of the picture and a row below
// it keep linear filtering at its edges from picking up undefined texels.
// Leaves GL_UNPACK_ROW_LENGTH at the row length of the pixels uploaded (at
// depth 16, the widened rows'). Returns the
// texture's rectangle (0, 0, power-of-two height, power-of-two width).
Rect NewTextureFromBuffer(GLuint* texture, const void* pixels, int32_t rowBytes, int16_t depth, Rect source);

// The texture environment for brightness that can go toward white: each
// colour factor from 0 to 1 scales the texel down, from 1 to 2 moves it
// toward white (2 = white); alpha scales the texel's alpha. Nil = all 1.
void SetBrightRGBA(float red, float green, float blue, float alpha);
void SetBrightRGBA(const float* rgba);
// Back to plain texturing with white colours.
void ClearBrightRGBA();

// Swaps red and blue of a 32-bit pixel map's rectangle in place (pixels
// inside its bounds only): each pixel word 0xAARRGGBB becomes 0x00BBGGRR,
// bytes red, green, blue, 0 in memory. Other depths are left alone.
void ConvertRGBAtoBRGA(PixMapHandle pixMap, const Rect& rect);

class ImageGL;

// A test seam: while set, every draw of an image with a texture is handed to
// it (the image, with its brightness, alpha and flips, and the destination)
// instead of being drawn, so that tests can check where and how pictures go.
using ImageDrawRecorder = void (*)(const ImageGL& image, const RectF& dest);
extern ImageDrawRecorder imageDrawRECORDER;

class ImageGL {
public:
    GLuint texture = 0;         // 0 = none
    Rect subRect{};             // source rectangle in texels, used with useSubRect
    GLenum filter = GL_LINEAR;  // minification and magnification filter
    int16_t texWidth = 0;       // texture size, powers of two
    int16_t texHeight = 0;
    int16_t width = 0;  // image size
    int16_t height = 0;
    uint8_t inBatch = 0;     // set between BeginDraw and EndDraw
    float vertices[4][3]{};  // the quad's corners, refilled by every draw
    float normals[4][3]{};
    float texCoords[4][2]{{0, 0}, {1, 0}, {0, 1}, {1, 1}};  // top-left, top-right, bottom-left, bottom-right
    RectF defaultRect{100, 100, 200, 200};                  // destination of a draw given none
    float red = 1.0f;                                       // brightness per channel; 1 = unchanged
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;         // opacity
    float rotation = 0.0f;      // degrees about the destination's centre
    uint8_t hasAlpha = 0;       // the texture carries alpha to blend with
    uint8_t flipH = 0;          // mirror left-right
    uint8_t flipV = 0;          // mirror top-bottom
    uint8_t useSubRect = 0;     // texture coordinates from subRect at each BeginDraw
    uint8_t premultiplied = 1;  // the texture's colours are premultiplied by alpha
    Rect opaqueTexels{};        // texels all fully opaque, as Load found them; empty when unknown

    ImageGL() = default;
    ~ImageGL() { Dispose(); }
    ImageGL(const ImageGL&) = delete;
    ImageGL& operator=(const ImageGL&) = delete;

    // Re-create the texture from a rectangle of raw pixels.
    void Update(const void* pixels, int32_t rowBytes, int16_t depth, Rect rect);
    // Re-create the texture at the rectangle's size with no pixels, at the
    // current texture's depth.
    void Update(Rect rect);
    // Upload a rectangle of the buffer (clipped to it) at the current
    // texture's depth.
    void Update(const ImageBuffer& buffer, Rect rect);
    // Upload a rectangle of a pixel map (clipped to its bounds); nil does
    // nothing. A 32-bit map is uploaded with red and blue swapped into GL's
    // order and its alpha from the 8-bit mask (same coordinates), or, with
    // whiteTransparent, white made transparent black and everything else
    // opaque; hasAlpha tells whether either was asked. The map itself is not
    // changed. Other depths upload as they are and leave hasAlpha alone.
    void Update(PixMapHandle pixMap, Rect rect, PixMapHandle mask, uint8_t whiteTransparent);

    // Dispose, then the matching Update; the buffer form uploads at depth 32.
    void New(PixMapHandle pixMap, Rect rect, PixMapHandle mask, uint8_t whiteTransparent);
    void New(const void* pixels, int32_t rowBytes, int16_t depth, Rect rect);
    void New(const ImageBuffer& buffer, Rect rect);

    // Loads a PNG into the buffer (ImageBuffer::LoadImage) and uploads its
    // content at depth 32. The buffer's result; the texture is unchanged on
    // an error.
    int16_t Load(ImageBuffer& buffer, const char* path, uint8_t keepAlpha, float scale);

    // Texture coordinates of a rectangle in texels.
    void SetTextureRect(Rect rect);

    // The same calls with the buffer and the rectangle given by address: a
    // nil buffer or rectangle does nothing (Load answers -1).
    void Update(const ImageBuffer* buffer, const Rect* rect);
    void Update(PixMapHandle pixMap, const Rect* rect, PixMapHandle mask, uint8_t whiteTransparent);
    void New(const ImageBuffer* buffer, const Rect* rect);
    int16_t Load(ImageBuffer* buffer, const char* path, uint8_t keepAlpha, float scale);
    void SetTextureRect(const Rect* rect);
    // Linear filtering on or off, from the next BeginDraw.
    void Smoothing(uint8_t on) { filter = on ? GL_LINEAR : GL_NEAREST; }
    void SetBright(float level) { red = green = blue = level; }
    int16_t Width() const { return width; }
    int16_t Height() const { return height; }
    bool HasTexture() const { return texture != 0; }
    // The part of the destination a draw into it is sure to paint over
    // whatever lies there: where linear filtering reads only opaque texels,
    // drawn at full alpha, unrotated and unflipped. Empty when none is.
    RectF OpaqueCover(const RectF& dest) const;
    // Deletes the texture, if any.
    void Dispose();

    // A batch of draws of this image without re-binding in between.
    void BeginDraw();
    void EndDraw();

    // Draws the quad into the destination (nil = defaultRect) with the
    // image's brightness, alpha, rotation and flips; nothing without a texture.
    void Draw(const RectF* dest);
    void Draw(const Rect& dest);
    // Draws with brightness that can go toward white (factors above 1).
    void DrawBright(const Rect& dest);
    // The same by address; nil draws into defaultRect, as Draw(const RectF*).
    void Draw(const Rect* dest);
    void DrawBright(const Rect* dest);
    // Draws blending as premultiplied whatever `premultiplied` says.
    void DrawLighting(const Rect& dest);
    // Blended triangles from the caller's arrays: vertices (x, y, z),
    // colours (r, g, b, a), texture coordinates (s, t) and normals; no
    // rotation or flips.
    void DrawArray(int32_t count, const float* vertexArray, const float* colourArray,
                   const float* texCoordArray, const float* normalArray);

private:
    enum class BlendRule { ByPremultiplied, Premultiplied, Bright };
    bool Tinted() const;
    bool Blending() const;
    void DrawQuad(RectF dest, float centreX, float centreY, BlendRule rule);
    // Rotating about the destination's middle.
    void DrawAboutMiddle(RectF dest, BlendRule rule);
};
