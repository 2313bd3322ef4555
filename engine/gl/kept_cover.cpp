#include "engine/gl/kept_cover.h"

#include <algorithm>
#include <cstring>

#include "engine/gl/image_gl.h"
#include "engine/gl/texture_stamps.h"

namespace {

// What a frame's layers paint, as plain numbers: the target, viewport,
// scissor and transform they are drawn through, the kept box, and each
// image drawn with everything of its state a draw reads and its
// destination. Equal fingerprints paint equal pixels.
std::vector<uint32_t>* fingerprintBeingTaken;
// Where the layers must stay, when they must, and whether they have so far:
// inside the reach, or clipped by the scissor to the box kept.
const RectF* reachBeingChecked;
const WindowBox* boxBeingChecked;
bool drawnWithinReach;

bool Within(const RectF& dest, const RectF& reach) {
    return std::min(dest.left, dest.right) >= reach.left && std::max(dest.left, dest.right) <= reach.right &&
           std::min(dest.top, dest.bottom) >= reach.top && std::max(dest.top, dest.bottom) <= reach.bottom;
}

// `scissor`: the box as the GL gives it (x, y, width, height) and whether
// the test is on.
bool ClippedWithin(const GLint scissor[5], const WindowBox& box) {
    return scissor[4] && scissor[0] >= box.left && scissor[1] >= box.bottom &&
           scissor[0] + scissor[2] <= box.right && scissor[1] + scissor[3] <= box.top;
}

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
    GLint scissor[5] = {};
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    scissor[4] = glIsEnabled(GL_SCISSOR_TEST);
    Append(out, scissor, sizeof scissor);
    // A turned image reaches past its destination's corners.
    if (reachBeingChecked && !ClippedWithin(scissor, *boxBeingChecked) &&
        (image.rotation != 0.0f || !Within(dest, *reachBeingChecked)))
        drawnWithinReach = false;
}

// Appends the fingerprint of what `draw` paints to `print`, which keeps its
// storage from frame to frame. With a reach, `withinReach` tells whether
// every image drawn stays inside it.
void AppendFingerprint(std::vector<uint32_t>& print, const WindowBox& box, const std::function<void()>& draw,
                       const RectF* reach = nullptr, bool* withinReach = nullptr) {
    GLint target = 0, viewport[4] = {}, scissor[5] = {};
    GLfloat model[16] = {}, projection[16] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &target);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    scissor[4] = glIsEnabled(GL_SCISSOR_TEST);
    glGetFloatv(GL_MODELVIEW_MATRIX, model);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    Append(print, &target, sizeof target);
    Append(print, viewport, sizeof viewport);
    Append(print, scissor, sizeof scissor);
    Append(print, model, sizeof model);
    Append(print, projection, sizeof projection);
    Append(print, &box, sizeof box);
    fingerprintBeingTaken = &print;
    reachBeingChecked = reach;
    boxBeingChecked = &box;
    drawnWithinReach = true;
    imageDrawRECORDER = [](const ImageGL& image, const RectF& dest) { AppendDraw(image, dest); };
    draw();
    imageDrawRECORDER = nullptr;
    fingerprintBeingTaken = nullptr;
    reachBeingChecked = nullptr;
    boxBeingChecked = nullptr;
    if (withinReach) *withinReach = drawnWithinReach;
}

// Appends `part` to `print` with its length first, so that no other split
// of the same numbers between the parts compares equal. `part` appends.
template <typename Part>
void AppendCounted(std::vector<uint32_t>& print, Part part) {
    const size_t at = print.size();
    print.push_back(0);
    part();
    print[at] = uint32_t(print.size() - at - 1);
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
    drawn.clear();
    AppendFingerprint(drawn, box, draw);
    if (drawn != kept || !StillThere()) {
        kept.clear();
        if (!Keep(box, draw)) {
            draw();
            return;
        }
        kept.swap(drawn);
    }
    CopyBack(box);
    DrawUncovered({box}, draw);
}

void KeptCover::LookOver(const RectF& reach, const std::vector<uint32_t>& beneath,
                         const std::function<void()>& drawnBefore, const std::function<void()>& draw) {
    over.box = WindowPixelsTouching(reach);
    over.keepable = false;
    over.print.clear();
    if (over.box.Empty() || imageDrawRECORDER || !CanKeep()) return;
    AppendCounted(over.print, [&] { over.print.insert(over.print.end(), beneath.begin(), beneath.end()); });
    AppendCounted(over.print, [&] { AppendFingerprint(over.print, over.box, drawnBefore); });
    AppendCounted(over.print, [&] { AppendFingerprint(over.print, over.box, draw, &reach, &over.keepable); });
    if (!over.keepable) over.print.clear();
}

WindowBox KeptCover::DecideOver(const RectF& reach, const std::vector<uint32_t>& beneath,
                                const std::function<void()>& drawnBefore, const std::function<void()>& draw) {
    LookOver(reach, beneath, drawnBefore, draw);
    decided = true;
    const bool copiedBack = over.keepable && over.print == kept && StillThere();
    return copiedBack ? over.box : WindowBox{};
}

void KeptCover::DrawOver(const RectF& reach, const std::vector<uint32_t>& beneath,
                         const std::function<void()>& drawnBefore, const std::function<void()>& draw,
                         const std::vector<WindowBox>& paintedOver) {
    // Looked at by a recording (a fingerprint of what lies beneath a later
    // layer, or a test), the layers are only drawn: what is kept and what
    // was decided for the real draw stay as they are.
    if (imageDrawRECORDER) {
        draw();
        return;
    }
    if (!decided) LookOver(reach, beneath, drawnBefore, draw);
    decided = false;
    if (!over.keepable) {
        kept.clear();
        draw();
        return;
    }
    if (over.print == kept && StillThere()) {
        CopyBack(over.box, paintedOver);
        return;
    }
    kept.clear();
    draw();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (!MakeTexture(viewport[0] + viewport[2], viewport[1] + viewport[3])) return;
    TakeFromTarget(over.box);
    kept.swap(over.print);
}

// Draws the layers into the kept texture, inside the box only; false when
// the texture or its framebuffer cannot be made.
bool KeptCover::Keep(const WindowBox& box, const std::function<void()>& draw) {
    GLint viewport[4] = {}, target = 0;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &target);
    const GLsizei h = viewport[1] + viewport[3];
    if (!MakeTexture(viewport[0] + viewport[2], h)) return false;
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

// A new context (should a driver make one) knows none of the old names.
bool KeptCover::StillThere() const {
    return framebuffer && glIsFramebufferEXT(framebuffer) && glIsTexture(texture);
}

// A texture of the size given and its framebuffer, made anew unless the
// kept ones are still there at that size; false when they cannot be made.
bool KeptCover::MakeTexture(GLsizei w, GLsizei h) {
    if (StillThere() && w == width && h == height) return true;
    Dispose();
    GLint target = 0, boundTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &target);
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
    return true;
}

// The target's pixels in the box into the texture, upside down as Keep
// draws them, whatever the scissor: CopyBack clips them as it would the
// layers.
void KeptCover::TakeFromTarget(const WindowBox& box) const {
    GLint target = 0, reading = 0, readBuffer = 0, drawBuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING_EXT, &target);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING_EXT, &reading);
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glPushAttrib(GL_SCISSOR_BIT);
    glDisable(GL_SCISSOR_TEST);
    // Read from the buffer the layers were drawn into.
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, GLuint(target));
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(GLenum(drawBuffer));
    glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, framebuffer);
    glBlitFramebufferEXT(box.left, box.bottom, box.right, box.top, box.left, height - box.bottom, box.right,
                         height - box.top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, GLuint(target));
    glReadBuffer(GLenum(readBuffer));
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, GLuint(reading));
    glPopAttrib();
}

// The kept box into the target, pixel for pixel and the right way up, but
// for the boxes painted over later; the target's scissor clips it as it
// would the layers.
void KeptCover::CopyBack(const WindowBox& box, const std::vector<WindowBox>& paintedOver) const {
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING_EXT, &reading);
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, framebuffer);
    for (const WindowBox& part : UncoveredParts(box, paintedOver))
        glBlitFramebufferEXT(part.left, height - part.bottom, part.right, height - part.top, part.left,
                             part.bottom, part.right, part.top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, GLuint(reading));
}

void KeptCover::Dispose() {
    if (framebuffer) glDeleteFramebuffersEXT(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
    framebuffer = texture = 0;
    width = height = 0;
    kept.clear();
    decided = false;
}
