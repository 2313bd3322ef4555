/*
 * Lets drawing land in an image's texture, either directly through a framebuffer object or by
 * copying the picture afterwards. Init prepares the texture and settles which way is used, and
 * drawing then goes between Enable and Disable. Both ways leave the default framebuffer bound once
 * Disable returns.
 */
#include "engine/gl/gl_frame_buffer.h"

#include "engine/gl/gl_errors.h"
#include "engine/gl/image_gl.h"
#include "engine/gl/texture_stamps.h"

GLuint defaultFrameBuffer = 0;

namespace {

// A driver that offers only the ARB form lacks the EXT entry points used
// here and renders by copying.
bool FramebufferObjectsAvailable() {
    return (GLEW_EXT_framebuffer_object || GLEW_ARB_framebuffer_object) && glGenFramebuffersEXT;
}

}  // namespace

GLenum GLFrameBuffer::Init(ImageGL* newTarget, uint32_t newWidth, uint32_t newHeight, uint8_t useObject) {
    if (!newTarget || newWidth > INT16_MAX || newHeight > INT16_MAX) return GL_INVALID_VALUE;
    DrainGLErrors();
    // The height comes first because the rectangle is given as top, left, bottom, right.
    newTarget->Update(Rect{0, 0, int16_t(newHeight), int16_t(newWidth)});
    if (framebuffer) return GL_NO_ERROR;
    if (GLenum error = glGetError(); error != GL_NO_ERROR) return error;

    width = newWidth;
    height = newHeight;
    if (useObject && FramebufferObjectsAvailable()) {
        GLuint object = 0;
        glGenFramebuffersEXT(1, &object);
        if (object) {
            // Must be read before the new object is bound, or that object would be taken for the
            // default. 0 also means not asked yet, so a default of 0 is simply asked for again.
            if (defaultFrameBuffer == 0) {
                GLint binding = 0;
                glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &binding);
                defaultFrameBuffer = GLuint(binding);
            }
            glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, object);
            glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                                      newTarget->texture, 0);
            const GLenum status = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
            // Unbound whatever the status, since redirecting is left to Enable.
            glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, defaultFrameBuffer);
            if (status == GL_FRAMEBUFFER_COMPLETE_EXT) {
                framebuffer = object;
                target = newTarget;
                mode = 1;
                return GL_NO_ERROR;
            }
            // An incomplete object is no error to the caller: it is dropped and the target falls
            // back to copying.
            glDeleteFramebuffersEXT(1, &object);
        }
    }
    target = newTarget;
    mode = 0;
    return GL_NO_ERROR;
}

bool GLFrameBuffer::Enable() {
    // Nested calls are refused, so the caller that got true is the one to call Disable.
    if (enabled || !target) return false;
    if (framebuffer) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
    enabled = 1;
    return true;
}

bool GLFrameBuffer::Disable() {
    if (!enabled || !target) return false;
    if (framebuffer) {
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, defaultFrameBuffer);
    } else {
        // The picture drawn so far, from the lower-left corner of the read
        // buffer, becomes the texture.
        glBindTexture(GL_TEXTURE_2D, target->texture);
        // Replaces just width x height texels; the rest of a larger texture keeps its content.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, GLsizei(width), GLsizei(height));
    }
    StampTexturePixels(target->texture);
    enabled = 0;
    return true;
}

void GLFrameBuffer::SetMode(uint8_t newMode) {
    // A record only: Enable and Disable choose their way by whether framebuffer is set.
    if (!enabled) mode = newMode;
}

void GLFrameBuffer::Dispose() {
    if (framebuffer) glDeleteFramebuffersEXT(1, &framebuffer);
    framebuffer = 0;
    target = nullptr;
    width = height = 0xFFFFFFFF;
    mode = 0;
}
