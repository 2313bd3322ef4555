/*
 * Stores a 256-entry table per channel together with the straight line fitted to it. Setting a
 * table resamples it, fits the lines and decides whether they amount to the identity. Reading
 * returns the stored table, whereas drawing uses only the lines, so for a curved table the two
 * differ. Drawing blends full-window quads over the finished back buffer, first multiplying by the
 * slope and then adding or subtracting the offset.
 */
#include "platform/display_gamma.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace {
struct Line {
    float slope, offset;
};

// The table, and the line per channel that the window draws.
struct Transfer {
    float table[3][kDisplayTransferEntries];
    Line lines[3];
    // Judged from the fitted lines, not from the table entries; while it is true, drawing is
    // skipped altogether.
    bool isIdentity;

    Transfer() { SetIdentity(); }
    void SetIdentity() {
        for (auto& channel : table)
            for (int32_t i = 0; i < kDisplayTransferEntries; i++) channel[i] = float(i) / 255.0f;
        for (Line& line : lines) line = {1, 0};
        isIdentity = true;
    }
};
Transfer transfer;

void Resample(const float* from, int32_t count, float* to) {
    for (int32_t i = 0; i < kDisplayTransferEntries; i++) {
        if (count == 1) {
            to[i] = from[0];
            continue;
        }
        // Maps the first and last output entries onto the first and last input entries. With two
        // entries, 0 and 1, output 51 reads position 0.2 and gets 0.2.
        const float at = float(i) * float(count - 1) / float(kDisplayTransferEntries - 1);
        // At the last output entry `low` is already the final index, so `high` is capped to stay
        // inside the array.
        const int32_t low = int32_t(std::floor(at)), high = std::min(low + 1, count - 1);
        to[i] = from[low] + (from[high] - from[low]) * (at - float(low));
    }
}

// The least-squares line through the entries, input levels 0-255 read as
// 0.0-1.0; exact for a table that is a line.
Line FitLine(const float* entries) {
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (int32_t i = 0; i < kDisplayTransferEntries; i++) {
        const double x = double(i) / 255.0, y = entries[i];
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
    }
    const double n = kDisplayTransferEntries;
    // The inputs are 256 fixed, distinct levels, so the divisor is never zero. A flat table of 0.5
    // gives slope 0 and offset 0.5.
    const double slope = (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
    return {float(slope), float((sumY - slope * sumX) / n)};
}

// The corners are clip coordinates, so they cover the viewport only while both matrices are the
// identity.
void FullWindowQuad() {
    glBegin(GL_QUADS);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
}
}  // namespace

int32_t PlatformGetDisplayTransfer(int32_t capacity, float* red, float* green, float* blue) {
    // A negative capacity counts as 0 and copies nothing; a nil output array is skipped.
    const int32_t count = std::clamp(capacity, 0, kDisplayTransferEntries);
    float* out[3] = {red, green, blue};
    for (int c = 0; c < 3; c++)
        if (out[c]) std::copy_n(transfer.table[c], count, out[c]);
    return count;
}

int32_t PlatformSetDisplayTransfer(int32_t count, const float* red, const float* green, const float* blue) {
    if (count < 1 || !red || !green || !blue) return -1;
    const float* in[3] = {red, green, blue};
    // Assumed true until one channel's line departs from the identity.
    transfer.isIdentity = true;
    for (int c = 0; c < 3; c++) {
        Resample(in[c], count, transfer.table[c]);
        const Line line = FitLine(transfer.table[c]);
        transfer.lines[c] = line;
        // The tolerance absorbs rounding in the fit and is far below one input level, about
        // 0.0039.
        if (std::fabs(line.slope - 1) > 1e-4f || std::fabs(line.offset) > 1e-4f) transfer.isIdentity = false;
    }
    return 0;
}

void PlatformResetDisplayTransfer() { transfer.SetIdentity(); }

void ApplyDisplayTransferGL(int32_t width, int32_t height) {
    if (transfer.isIdentity || width <= 0 || height <= 0) return;
    // The attribute stack saves neither the bound program nor the bound framebuffer, so both are
    // remembered here and bound again at the end.
    GLint program = 0, framebuffer = 0;
    if (GLEW_ARB_shader_objects) program = GLint(glGetHandleARB(GL_PROGRAM_OBJECT_ARB));
    if (GLEW_EXT_framebuffer_object) glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &framebuffer);
    if (program) glUseProgramObjectARB(0);
    if (framebuffer) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    const Line* lines = transfer.lines;
    // Pushed after the window's framebuffer is bound and popped before the old one returns, so the
    // saved draw buffer belongs to the window.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    for (GLenum feature : {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_ALPHA_TEST,
                           GL_STENCIL_TEST, GL_FOG, GL_LIGHTING, GL_COLOR_LOGIC_OP, GL_DITHER})
        glDisable(feature);
    glDrawBuffer(GL_BACK);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Alpha is left out of every pass and keeps what the frame wrote.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glEnable(GL_BLEND);
    // The slope scales what the frame shows, up to 1 in one pass and up to
    // 2 with a second...
    glBlendEquation(GL_FUNC_ADD);
    // The result is the frame's colour times the quad's colour.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glColor3f(std::clamp(lines[0].slope, 0.0f, 1.0f), std::clamp(lines[1].slope, 0.0f, 1.0f),
              std::clamp(lines[2].slope, 0.0f, 1.0f));
    FullWindowQuad();
    if (lines[0].slope > 1 || lines[1].slope > 1 || lines[2].slope > 1) {
        // The result is the frame's colour times (1 + the quad's colour). A slope of 1.5 is drawn
        // as factor 1 in the first pass and 1 + 0.5 here. Channels with a slope of 1 or less get 0
        // and stay unchanged.
        glBlendFunc(GL_DST_COLOR, GL_ONE);
        glColor3f(std::clamp(lines[0].slope - 1, 0.0f, 1.0f), std::clamp(lines[1].slope - 1, 0.0f, 1.0f),
                  std::clamp(lines[2].slope - 1, 0.0f, 1.0f));
        FullWindowQuad();
    }
    // ...then the offset is added, or taken away where it is negative.
    glBlendFunc(GL_ONE, GL_ONE);
    glColor3f(std::max(lines[0].offset, 0.0f), std::max(lines[1].offset, 0.0f),
              std::max(lines[2].offset, 0.0f));
    FullWindowQuad();
    if (lines[0].offset < 0 || lines[1].offset < 0 || lines[2].offset < 0) {
        // The quad is now subtracted from the frame: an offset of -0.25 takes 0.25 away. Channels
        // with a positive offset get 0, as they were served by the pass above.
        glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
        glColor3f(std::max(-lines[0].offset, 0.0f), std::max(-lines[1].offset, 0.0f),
                  std::max(-lines[2].offset, 0.0f));
        FullWindowQuad();
    }
    // The matrices are popped by hand because the attribute stack restores the matrix mode but not
    // the matrices.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    if (framebuffer) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, GLuint(framebuffer));
    if (program) glUseProgramObjectARB(GLhandleARB(program));
}
