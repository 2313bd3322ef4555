#include "engine/gl/kept_cover.h"

#include <cstring>

#include "engine/gl/image_gl.h"
#include "engine/gl/texture_stamps.h"

namespace {

// What a frame's layers paint, as plain numbers: the target, viewport and
// transform they are drawn through, the kept box, and each image drawn
// with everything of its state a draw reads and its destination. Equal
// fingerprints paint equal pixels.
std::vector<uint32_t>* fingerprintBeingTaken;

void Append(std::vector<uint32_t>& out, const void* data, size_t bytes) {
    const size_t at = out.size();
    out.resize(at + (bytes + 3) / 4);
    std::memcpy(out.data() + at, data, bytes);
}

void AppendDraw(const ImageGL& image, const RectF& dest) {
    std::vector<uint32_t>& out = *fingerprintBeingTaken;
    const uint32_t names[2] = {image.texture, uint32_t(image.filter)};
    Append(out, names, sizeof names);
    const uint64_t stamp = TexturePixelsStamp(image.texture);
    Append(out, &stamp, sizeof stamp);
    Append(out, &dest, sizeof dest);
    Append(out, image.texCoords, sizeof image.texCoords);
    const float look[5] = {image.red, image.green, image.blue, image.alpha, image.rotation};
    Append(out, look, sizeof look);
    const uint8_t flags[5] = {image.hasAlpha, image.flipH, image.flipV, image.premultiplied,
                              image.useSubRect};
    Append(out, flags, sizeof flags);
    Append(out, &image.subRect, sizeof image.subRect);
}

std::vector<uint32_t> Fingerprint(const WindowBox& box, const std::function<void()>& draw) {
    std::vector<uint32_t> print;
    GLint target = 0, viewport[4] = {};
    GLfloat model[16] = {}, projection[16] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &target);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetFloatv(GL_MODELVIEW_MATRIX, model);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    Append(print, &target, sizeof target);
    Append(print, viewport, sizeof viewport);
    Append(print, model, sizeof model);
    Append(print, projection, sizeof projection);
    Append(print, &box, sizeof box);
    fingerprintBeingTaken = &print;
    imageDrawRECORDER = [](const ImageGL& image, const RectF& dest) { AppendDraw(image, dest); };
    draw();
    imageDrawRECORDER = nullptr;
    fingerprintBeingTaken = nullptr;
    return print;
}

// A driver that offers only the ARB forms lacks the EXT entry points used
// here; the layers are then drawn each frame.
bool CanKeep() {
    return (GLEW_EXT_framebuffer_object || GLEW_ARB_framebuffer_object) && GLEW_EXT_framebuffer_blit &&
           glGenFramebuffersEXT && glBlitFramebufferEXT;
}

}  // namespace

void KeptCover::Draw(const RectF& cover, const std::function<void()>& draw) {
    const WindowBox box = WindowPixelsInside(cover);
    // A test recording the draws sees every one of them.
    if (box.Empty() || imageDrawRECORDER || !CanKeep()) {
        draw();
        return;
    }
    std::vector<uint32_t> now = Fingerprint(box, draw);
    // A new context (should a driver make one) knows none of the old names.
    const bool stillThere = framebuffer && glIsFramebufferEXT(framebuffer) && glIsTexture(texture);
    if (now != kept || !stillThere) {
        kept.clear();
        if (!Keep(box, draw)) {
            draw();
            return;
        }
        kept = std::move(now);
    }
    CopyBack(box);
    DrawUncovered({box}, draw);
}

// Draws the layers into the kept texture, inside the box only; false when
// the texture or its framebuffer cannot be made.
bool KeptCover::Keep(const WindowBox& box, const std::function<void()>& draw) {
    GLint viewport[4] = {}, target = 0, boundTexture = 0;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &target);
    const GLsizei w = viewport[0] + viewport[2], h = viewport[1] + viewport[3];
    if (!framebuffer || !glIsFramebufferEXT(framebuffer) || !glIsTexture(texture) || w != width ||
        h != height) {
        Dispose();
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // Stored in the window's channel order.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        glBindTexture(GL_TEXTURE_2D, GLuint(boundTexture));
        glGenFramebuffersEXT(1, &framebuffer);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
        glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, texture, 0);
        const bool complete = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, GLuint(target));
        if (!complete) {
            Dispose();
            return false;
        }
        width = w;
        height = h;
    }
    // The window's pixels are stored top row first and the GL rasterises
    // them so; drawn upside down into the texture, the layers are
    // rasterised the same way and give the same pixels on every edge.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
    glPushAttrib(GL_VIEWPORT_BIT | GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT);
    glViewport(viewport[0], h - viewport[1] - viewport[3], viewport[2], viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.left, h - box.top, box.right - box.left, box.top - box.bottom);
    // Black under the layers, as in the window, where what lies under the
    // opaque part is left out.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    GLfloat projection[16] = {};
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glScalef(1, -1, 1);
    glMultMatrixf(projection);
    glMatrixMode(GL_MODELVIEW);
    draw();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, GLuint(target));
    return true;
}

// The kept box into the target, pixel for pixel and the right way up; the
// target's scissor clips it as it would the layers.
void KeptCover::CopyBack(const WindowBox& box) const {
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING_EXT, &reading);
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, framebuffer);
    glBlitFramebufferEXT(box.left, height - box.bottom, box.right, height - box.top, box.left, box.bottom,
                         box.right, box.top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, GLuint(reading));
}

void KeptCover::Dispose() {
    if (framebuffer) glDeleteFramebuffersEXT(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
    framebuffer = texture = 0;
    width = height = 0;
    kept.clear();
}
