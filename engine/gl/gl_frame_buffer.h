// Render targets: drawing redirected into the texture of a GL image, through
// an EXT framebuffer object when the driver has one, otherwise by copying
// the drawn area of the picture into the texture when the drawing ends.
#pragma once

#include <GL/glew.h>

#include <cstdint>

class ImageGL;

// The framebuffer binding found when the first framebuffer object was made
// (the window's own); bound again whenever a target is left.
extern GLuint defaultFrameBuffer;

class GLFrameBuffer {
public:
    GLuint framebuffer = 0;       // framebuffer object; 0 = none
    ImageGL* target = nullptr;    // the image rendered into
    uint32_t width = 0xFFFFFFFF;  // size of the render area
    uint32_t height = 0xFFFFFFFF;
    uint32_t mode = 0;    // 1 = framebuffer object, 0 = copy into the texture
    uint8_t enabled = 0;  // drawing currently goes to the target

    GLFrameBuffer() = default;
    ~GLFrameBuffer() { Dispose(); }
    GLFrameBuffer(const GLFrameBuffer&) = delete;
    GLFrameBuffer& operator=(const GLFrameBuffer&) = delete;

    // Re-creates the target's texture at width x height (the next powers of
    // two) and, the first time, sets up the framebuffer object when asked
    // and available, else copy mode. 0, or the GL error the texture's
    // creation raised (errors left by earlier calls are not counted);
    // GL_INVALID_VALUE for a nil target or a size beyond 16 bits. Once a
    // framebuffer object exists, only the texture is re-created.
    GLenum Init(ImageGL* target, uint32_t width, uint32_t height, uint8_t useObject);
    // Start and end drawing into the target; true when the state changed.
    bool Enable();
    bool Disable();
    bool Initialized() const { return target != nullptr; }
    uint8_t GetMode() const { return uint8_t(mode); }
    // Sets the mode while not enabled.
    void SetMode(uint8_t newMode);
    uint32_t Width() const { return width; }
    uint32_t Height() const { return height; }
    bool Enabled() const { return enabled; }
    // Deletes the framebuffer object; clears target, size and mode.
    void Dispose();
};
