#include "engine/gl/gl_clip.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

void ClipRectGL(const Rect* rect) {
    if (!rect) return;
    GLint viewport[4] = {};
    GLfloat m[16] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    const float halfWidth = float(viewport[2]) / 2, halfHeight = float(viewport[3]) / 2;
    // A game point in window pixels: through the matrix to -1..1, then
    // across the viewport from its corner.
    auto windowX = [&](float x, float y) {
        return int32_t(
            std::lround(float(viewport[0]) + halfWidth + halfWidth * (m[0] * x + m[4] * y + m[12])));
    };
    auto windowY = [&](float x, float y) {
        return int32_t(
            std::lround(float(viewport[1]) + halfHeight + halfHeight * (m[1] * x + m[5] * y + m[13])));
    };
    const int32_t left = windowX(rect->left, rect->top), top = windowY(rect->left, rect->top);
    const int32_t right = windowX(rect->right, rect->bottom), bottom = windowY(rect->right, rect->bottom);
    // An inverted rectangle clips everything away rather than raising a GL error.
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
    glEnable(GL_SCISSOR_TEST);
}
