/*
 * Puts the visible dialogs over the game's picture with OpenGL and works out where each one sits.
 * PlatformPresentWindows uses the shared `changed` flag to decide whether to run the redraw
 * procedure; the buffer swap then calls PlatformDrawDialogsGL, which sets `dialogsDrawn`. If that
 * flag stays false while a dialog is showing, a black frame is swapped here to carry it. Drawing
 * and hit testing both take positions from PlatformWindowSurfaceOrigin, so clicks match what is
 * seen.
 */
#include "platform/toolkit/window_screen.h"

#include <GL/glew.h>

#include <algorithm>

#include "platform/toolkit/drawing.h"
#include "platform/gl_context.h"
#include "platform/system.h"
#include "platform/toolkit/window_drawing.h"

namespace {

bool headless = false;
// Starts true so that the first presentation draws even if no change was reported.
bool changed = true;
bool dialogsDrawn = false;  // the last frame shown carried the dialogs
void (*redrawScreen)() = nullptr;

Point SurfaceSize() { return PlatformWindowContentSize(); }

// The global point at the system window's top-left corner.
Point SurfaceGlobalOrigin() {
    WindowRef game = PlatformFrontDocumentWindow();
    return game ? Point{game->bounds.top, game->bounds.left} : Point{0, 0};
}

bool IsShownDialog(WindowRef window) { return window->visible && window->windowClass != kDocumentWindowClass; }

// A picture whose rows run top down, its top-left corner at a point of the
// system window.
void DrawPicture(GWorld* picture, Point topLeft, int32_t height) {
    const PixMap& map = picture->pixMap;
    // GL counts the row length in pixels, the stride is in bytes at 4 per pixel: a stride of 416
    // gives 104.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(PixMapStride(&map) / 4));
    // GL counts rows from the bottom: with height 480 and topLeft.v 30 the raster position is y
    // 450. The negative zoom then draws the rows downwards from there.
    glWindowPos2i(topLeft.h, height - topLeft.v);
    glPixelZoom(1.0f, -1.0f);
    glDrawPixels(map.bounds.right - map.bounds.left, map.bounds.bottom - map.bounds.top, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, map.baseAddr);
}

// Without the game's picture: the dialogs over black.
void ShowDialogsAlone() {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
    // A clear obeys the scissor box, so the test goes off to blacken the whole surface.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPopAttrib();
    SwapGLBuffers();
}

}  // namespace

bool PlatformDialogsHaveDisplay() { return !headless && GLContextOpen(); }

void PlatformSetDialogsHeadless(bool on) { headless = on; }

bool PlatformDialogsHeadless() { return headless; }

void PlatformScreenChanged() { changed = true; }

void PlatformSetScreenRedrawProc(void (*redraw)()) { redrawScreen = redraw; }

void PlatformPresentWindows(bool force) {
    if (!PlatformDialogsHaveDisplay()) return;
    for (WindowRef window : PlatformWindowList())
        if (IsShownDialog(window) && window->needsDrawing) changed = true;
    if (!changed && !force) return;
    // Cleared before the redraw, so that a change reported while drawing still counts for the next
    // presentation.
    changed = false;
    dialogsDrawn = false;
    if (redrawScreen) redrawScreen();
    // The redraw may show nothing (no game window yet, presentation
    // switched off): the dialogs must still be seen.
    if (!dialogsDrawn && PlatformFrontDialog()) ShowDialogsAlone();
}

void PlatformDrawDialogsGL(int32_t width, int32_t height) {
    dialogsDrawn = true;
    if (!PlatformFrontDialog() || headless) return;
    GLhandleARB program = 0;
    if (GLEW_ARB_shader_objects) {
        // The attribute stack does not save the bound program, so it is kept by hand and bound
        // again at the end.
        program = glGetHandleARB(GL_PROGRAM_OBJECT_ARB);
        glUseProgramObjectARB(0);
    }
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    // Pixels from glDrawPixels pass through texturing, blending and the fragment tests like any
    // others, so state left by the game would alter or drop them.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    glViewport(0, 0, width, height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    for (WindowRef window : PlatformWindowList()) {
        if (!IsShownDialog(window)) continue;
        GWorld* picture = PlatformDrawWindowPicture(window);
        if (!picture) continue;
        const Point origin = PlatformWindowSurfaceOrigin(window);
        const Rect frame = PlatformWindowFrameRect(window);
        // The picture begins at the frame's corner, not the content's: origin.v 100 with frame.top
        // -20 puts it at 80.
        DrawPicture(picture, Point{int16_t(origin.v + frame.top), int16_t(origin.h + frame.left)}, height);
    }
    glPopClientAttrib();
    glPopAttrib();
    if (GLEW_ARB_shader_objects) glUseProgramObjectARB(program);
}

Point PlatformWindowSurfaceOrigin(WindowRef window) {
    const Point global = SurfaceGlobalOrigin();
    Point origin{int16_t(window->bounds.top - global.v), int16_t(window->bounds.left - global.h)};
    // A dialog that would stick out of the system window is drawn inside it.
    const Point size = SurfaceSize();
    const Rect frame = PlatformWindowFrameRect(window);
    if (size.h > 0 && size.v > 0) {
        // With a surface 640 wide and a frame from -1 to 301, an origin of 500 becomes 339 and one
        // of -50 becomes 1. The maximum is taken last, so a dialog too large for the surface keeps
        // its left and top edges in view.
        origin.h = int16_t(std::max<int32_t>(-frame.left, std::min<int32_t>(origin.h, size.h - frame.right)));
        origin.v = int16_t(std::max<int32_t>(-frame.top, std::min<int32_t>(origin.v, size.v - frame.bottom)));
    }
    return origin;
}

WindowRef PlatformDialogAtSurfacePoint(Point surface, Point* local) {
    const auto& list = PlatformWindowList();
    // Searched front to back, the reverse of the drawing order, so the topmost dialog wins.
    for (auto w = list.rbegin(); w != list.rend(); ++w) {
        WindowRef window = *w;
        if (!window->visible || window->windowClass == kDocumentWindowClass) continue;
        const Point origin = PlatformWindowSurfaceOrigin(window);
        const Point at{int16_t(surface.v - origin.v), int16_t(surface.h - origin.h)};
        const Rect frame = PlatformWindowFrameRect(window);
        // The frame counts as part of the dialog, so `local` may be negative, as on the title bar.
        // It is left untouched when nothing is hit.
        if (at.v >= frame.top && at.v < frame.bottom && at.h >= frame.left && at.h < frame.right) {
            if (local) *local = at;
            return window;
        }
    }
    return nullptr;
}
