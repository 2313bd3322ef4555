#include "platform/window_screen.h"

#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "platform/drawing.h"
#include "platform/gl_context.h"
#include "platform/system.h"
#include "platform/window_drawing.h"

namespace {

bool headless = false;
bool changed = true;

// What was on screen when the first dialog appeared, as GL read it (rows
// bottom up).
struct Backdrop {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
Backdrop backdrop;

Point SurfaceSize() {
    const Point size = PlatformWindowContentSize();
    return size;
}

// The global point at the system window's top-left corner.
Point SurfaceGlobalOrigin() {
    WindowRef game = PlatformFrontDocumentWindow();
    return game ? Point{game->bounds.top, game->bounds.left} : Point{0, 0};
}

// The window's picture is in its front buffer when GL draws into the
// window itself; a layer that gives GL a frame buffer of its own keeps the
// picture there instead, and that is read as it is.
void CaptureBackdrop(Point size) {
    backdrop.width = size.h;
    backdrop.height = size.v;
    backdrop.pixels.assign(size_t(size.h) * size_t(size.v), 0);
    GLint framebuffer = 0;
    if (GLEW_EXT_framebuffer_object) glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    if (framebuffer == 0) glReadBuffer(GL_FRONT);
    glReadPixels(0, 0, size.h, size.v, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, backdrop.pixels.data());
    if (framebuffer == 0) glReadBuffer(GL_BACK);
}

// A picture whose rows run top down, its top-left corner at a point of the
// system window.
void DrawPicture(GWorld* picture, Point topLeft, Point size) {
    const PixMap& map = picture->pixMap;
    const int32_t width = map.bounds.right - map.bounds.left;
    const int32_t height = map.bounds.bottom - map.bounds.top;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(PixMapStride(&map) / 4));
    glWindowPos2i(topLeft.h, size.v - topLeft.v);
    glPixelZoom(1.0f, -1.0f);
    glDrawPixels(width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, map.baseAddr);
    glPixelZoom(1.0f, 1.0f);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Draws with a clean state into the frame buffer the window's pictures go
// to, and leaves the caller's state as it was.
void Compose(Point size) {
    GLhandleARB program = 0;
    if (GLEW_ARB_shader_objects) {
        program = glGetHandleARB(GL_PROGRAM_OBJECT_ARB);
        glUseProgramObjectARB(0);
    }
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    glViewport(0, 0, size.h, size.v);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);

    if (backdrop.width == size.h && backdrop.height == size.v) {
        glWindowPos2i(0, 0);
        glDrawPixels(size.h, size.v, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, backdrop.pixels.data());
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (WindowRef window : PlatformWindowList()) {
        if (!window->visible || window->windowClass == kDocumentWindowClass) continue;
        GWorld* picture = PlatformDrawWindowPicture(window);
        if (!picture) continue;
        const Point origin = PlatformWindowSurfaceOrigin(window);
        const Rect frame = PlatformWindowFrameRect(window);
        DrawPicture(picture, Point{int16_t(origin.v + frame.top), int16_t(origin.h + frame.left)}, size);
    }
    SwapGLBuffers();

    glPopClientAttrib();
    glPopAttrib();
    if (GLEW_ARB_shader_objects) glUseProgramObjectARB(program);
}

}  // namespace

bool PlatformDialogsHaveDisplay() { return !headless && GLContextOpen(); }

void PlatformSetDialogsHeadless(bool on) { headless = on; }

void PlatformScreenChanged() { changed = true; }

void PlatformPresentWindows(bool force) {
    if (!PlatformDialogsHaveDisplay()) {
        backdrop = Backdrop{};
        return;
    }
    for (WindowRef window : PlatformWindowList())
        if (window->visible && window->needsDrawing && window->windowClass != kDocumentWindowClass) changed = true;
    if (!changed && !force) return;
    changed = false;
    const Point size = SurfaceSize();
    if (size.h <= 0 || size.v <= 0) return;
    const bool dialogsShown = PlatformFrontDialog() != nullptr;
    if (dialogsShown && backdrop.pixels.empty()) CaptureBackdrop(size);
    if (backdrop.pixels.empty()) return;  // no dialog was shown: the screen is the game's
    Compose(size);
    if (!dialogsShown) backdrop = Backdrop{};
}

Point PlatformWindowSurfaceOrigin(WindowRef window) {
    const Point global = SurfaceGlobalOrigin();
    Point origin{int16_t(window->bounds.top - global.v), int16_t(window->bounds.left - global.h)};
    // A dialog that would stick out of the system window is drawn inside it.
    const Point size = SurfaceSize();
    const Rect frame = PlatformWindowFrameRect(window);
    if (size.h > 0 && size.v > 0) {
        origin.h = int16_t(std::max<int32_t>(-frame.left, std::min<int32_t>(origin.h, size.h - frame.right)));
        origin.v = int16_t(std::max<int32_t>(-frame.top, std::min<int32_t>(origin.v, size.v - frame.bottom)));
    }
    return origin;
}

WindowRef PlatformDialogAtSurfacePoint(Point surface, Point* local) {
    const auto& list = PlatformWindowList();
    for (auto w = list.rbegin(); w != list.rend(); ++w) {
        WindowRef window = *w;
        if (!window->visible || window->windowClass == kDocumentWindowClass) continue;
        const Point origin = PlatformWindowSurfaceOrigin(window);
        const Point at{int16_t(surface.v - origin.v), int16_t(surface.h - origin.h)};
        const Rect frame = PlatformWindowFrameRect(window);
        if (at.v >= frame.top && at.v < frame.bottom && at.h >= frame.left && at.h < frame.right) {
            if (local) *local = at;
            return window;
        }
    }
    return nullptr;
}
