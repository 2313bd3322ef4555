#include "platform/gl_context.h"

#include <GL/glew.h>
#include <GL/glxew.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_gamma.h"
#include "platform/events.h"
#include "platform/video.h"
#include "platform/window_handover.h"
#include "platform/x_window.h"

namespace {
struct SystemWindow {
    bool open;
    Rect content;
    bool coversScreen;
};
SystemWindow systemWindow;
BeforeSwapProc beforeSwap = nullptr;
GLuint sentinelTexture = 0;  // lives exactly as long as the context that made it
uint32_t contextRebuilds = 0;
int swapInterval = -1;  // as last set, -1 before the first setting
std::vector<GLContextRebuiltProc> rebuiltProcs;
bool keepShownFrames = false;
ShownFrame lastShownFrame;
PresentedFrameHook presentedFrameHook;
uint32_t framesPresented = 0;

int16_t Width(const Rect& r) { return int16_t(r.right - r.left); }
int16_t Height(const Rect& r) { return int16_t(r.bottom - r.top); }

// SDL places a window only when it makes it, and without a window manager
// the window stays where it was first made. So every change of bounds moves
// the window to its content corner itself (the screen's origin when it
// covers the screen); a window manager may still frame a window that has a
// frame.
void PlaceWindow(const Rect& content) {
    WithXWindow([&](Display* display, Window window) {
        XMoveWindow(display, window, content.left, content.top);
        XSync(display, False);
    });
}

// The decorations a window manager draws around the window, asked for
// through the Motif hints as window managers read them: none while the
// window covers the screen, the usual frame otherwise.
struct FrameHints {
    long flags = 2;  // the decorations field holds
    long functions = 0;
    long decorations;
    long inputMode = 0;
    long status = 0;
};

void AskForFrame(bool framed) {
    WithXWindow([&](Display* display, Window window) {
        const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
        FrameHints value{.decorations = framed ? 1 : 0};
        XChangeProperty(display, window, hints, hints, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&value), sizeof value / sizeof(long));
        XSync(display, False);
    });
}

// A window that covers the screen is a frameless one of the desktop's size
// at its origin, never the window system's full-screen state: over SDL 2
// that state holds the pointer in the window at all times and turns the
// pointer's motion relative, so that absolute pointers no longer steer.
// The pointer is held only when the game asks (PlatformConfinePointer).
// The frame is asked of the window manager directly: SDL makes the window,
// and its context, anew whenever its own frame flag changes.
bool MakeVideoMode(const Rect& content, bool sdlNoFrame = false) {
    if (Width(content) <= 0 || Height(content) <= 0) return false;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    return SDL_SetVideoMode(Width(content), Height(content), 0, SDL_OPENGL | (sdlNoFrame ? SDL_NOFRAME : 0));
}

bool SetVideoMode(const Rect& content, bool coversScreen, bool sdlNoFrame = false) {
    if (!MakeVideoMode(content, sdlNoFrame)) return false;
    AskForFrame(!coversScreen);
    PlaceWindow(content);
    return true;
}

// The window's first video mode. Where a window manager runs, the window
// is made out of its reach and then handed to it, which gives it the focus
// or leaves the focus where it is (platform/window_handover.h).
bool OpenVideoMode(const Rect& content, bool coversScreen) {
    if (!WindowManagerRuns()) return SetVideoMode(content, coversScreen);
    {
        UnmanagedWindowOpening outOfReach;
        if (!MakeVideoMode(content)) return false;
    }
    AskForFrame(!coversScreen);
    WithXWindow([&](Display* display, Window window) {
        HandWindowToWindowManager(display, window, content.left, content.top);
    });
    return true;
}

// Mesa's software OpenGL rasterises on threads of its own, and in the
// Debian 12 release (22.3) such a thread can still be waking the waiters
// of a finished scene's fence when the thread that drew it sees the fence
// finished without its lock and frees it: the rasteriser then writes into
// memory the program's next allocations own (the heap damaged, or the
// swap waiting for ever on a fence that holds the program's pixels).
// Rasterising on the drawing thread itself leaves no thread to race. Set
// before the GL's screen is made, as the window and its context are; other
// drivers ignore it.
void RasteriseOnTheDrawingThread() { setenv("LP_NUM_THREADS", "0", 1); }

// Changes the window's bounds through X alone, leaving SDL's mode as it is.
// SDL raises and activates its window at every mode change: a window manager
// then hands the focus back to a program the player has just left. SDL keeps
// a window of fixed size at that size through the size hints, so they change
// with it.
void MoveWindowInBackground(const Rect& content, bool coversScreen) {
    AskForFrame(!coversScreen);
    WithXWindow([&](Display* display, Window window) {
        XSizeHints* hints = XAllocSizeHints();
        if (!hints) return;
        long supplied = 0;
        XGetWMNormalHints(display, window, hints, &supplied);
        hints->min_width = hints->max_width = Width(content);
        hints->min_height = hints->max_height = Height(content);
        hints->flags |= PMinSize | PMaxSize;
        XSetWMNormalHints(display, window, hints);
        XFree(hints);
        XMoveResizeWindow(display, window, content.left, content.top, unsigned(Width(content)),
                          unsigned(Height(content)));
        XSync(display, False);
    });
}

// Asks the X server whether its keyboard focus is on the window just
// opened. A window manager may leave the focus with another program (or
// give it a little later, which SDL then tells as it does any change).
void TakeTheFocusAsXHasIt() {
    bool held = false;
    if (WithXWindow([&](Display* display, Window window) {
            Window focus = None;
            int revertTo = 0;
            XGetInputFocus(display, &focus, &revertTo);
            held = focus == window;
        }))
        PlatformTakeSystemFocus(held);
}

// The modifier keys X holds down now: a key held as the program starts
// (Alt for the engine's preferences) reaches the game though it went down
// before the window could hear it.
void TakeTheModifiersXHolds() {
    uint16_t held = 0;
    if (WithXWindow([&](Display* display, Window window) {
            Window root = None, child = None;
            int rootX = 0, rootY = 0, x = 0, y = 0;
            unsigned int mask = 0;
            XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &mask);
            if (mask & ControlMask) held |= kCommandModifier;
            if (mask & ShiftMask) held |= kShiftModifier;
            if (mask & Mod1Mask) held |= kOptionModifier;
            if (mask & Mod4Mask) held |= kControlModifier;
        }))
        PlatformTakeSystemModifiers(held);
}

// GLEW asks the context for its entry points, so it runs once one exists;
// the experimental flag lets it report extensions a core-style driver lists
// only through the indexed query.
// A failure leaves the extensions unavailable; the game window reports it.
void LookUpEntryPoints() {
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) return;
    // GLEW's own probing can leave error flags set that no caller's call
    // made; a driver keeps at most a few of them.
    for (int flag = 0; flag < 16 && glGetError() != GL_NO_ERROR; flag++) {
    }
}

void MakeSentinel() {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    const uint32_t texel = 0xFFFFFFFF;
    glGenTextures(1, &sentinelTexture);
    glBindTexture(GL_TEXTURE_2D, sentinelTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
}

void KeepShownFrame(int32_t width, int32_t height) {
    std::vector<uint8_t> bottomUp(size_t(width) * size_t(height) * 3);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    glPopAttrib();
    glPopClientAttrib();
    lastShownFrame = ShownFrame{width, height, std::vector<uint8_t>(bottomUp.size())};
    const size_t row = size_t(width) * 3;
    for (int32_t y = 0; y < height; y++)
        std::copy_n(&bottomUp[size_t(height - 1 - y) * row], row, &lastShownFrame.rgb[size_t(y) * row]);
}

// After SDL changed the window: a new context no longer knows the sentinel.
void NoticeNewContext() {
    if (glIsTexture(sentinelTexture)) return;
    LookUpEntryPoints();
    MakeSentinel();
    contextRebuilds++;
    for (GLContextRebuiltProc proc : std::vector(rebuiltProcs)) proc();
}
}  // namespace

bool PlatformOpenSystemWindow(const Rect& content, bool coversScreen, const char* title) {
    if (systemWindow.open) return false;
    RasteriseOnTheDrawingThread();
    if (!PlatformStartVideo()) return false;
    SDL_WM_SetCaption(title ? title : "", nullptr);
    if (!OpenVideoMode(content, coversScreen)) {
        PlatformRestartVideo();
        return false;
    }
    LookUpEntryPoints();
    MakeSentinel();
    contextRebuilds = 0;
    swapInterval = -1;
    systemWindow = SystemWindow{true, content, coversScreen};
    TakeTheFocusAsXHasIt();
    TakeTheModifiersXHolds();
    return true;
}

bool PlatformSetSystemWindowBounds(const Rect& content, bool coversScreen) {
    if (!systemWindow.open) return false;
    if (!PlatformHasFocus()) {
        // In the background the window must leave the focus where it is;
        // SDL's mode follows at the next change made with the focus.
        if (Width(content) <= 0 || Height(content) <= 0) return false;
        MoveWindowInBackground(content, coversScreen);
    } else {
        if (!SetVideoMode(content, coversScreen)) return false;
        NoticeNewContext();
    }
    systemWindow.content = content;
    systemWindow.coversScreen = coversScreen;
    return true;
}

Rect PlatformSystemWindowPlacement() {
    Rect placed{};
    if (!systemWindow.open) return placed;
    WithXWindow([&](Display* display, Window window) {
        XWindowAttributes attributes;
        Window child;
        int x = 0, y = 0;
        XSync(display, False);
        if (!XGetWindowAttributes(display, window, &attributes) ||
            !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
            return;
        placed = Rect{int16_t(y), int16_t(x), int16_t(y + attributes.height), int16_t(x + attributes.width)};
    });
    return placed;
}

bool PlatformSystemWindowFramed() {
    bool framed = false;
    if (!systemWindow.open) return framed;
    WithXWindow([&](Display* display, Window window) {
        const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        framed = true;  // a window without hints gets the usual frame
        if (XGetWindowProperty(display, window, hints, 0, 5, False, hints, &type, &format, &count, &left, &data) ==
                Success &&
            data && format == 32 && count >= 3) {
            const long* value = reinterpret_cast<const long*>(data);
            framed = !(value[0] & 2) || value[2] != 0;
        }
        if (data) XFree(data);
    });
    return framed;
}

Rect PlatformSystemWindowBounds() { return systemWindow.open ? systemWindow.content : Rect{}; }

bool PlatformSystemWindowCoversScreen() { return systemWindow.open && systemWindow.coversScreen; }

void PlatformSetSystemWindowTitle(const char* title) {
    if (systemWindow.open) SDL_WM_SetCaption(title ? title : "", nullptr);
}

void PlatformSetSwapInterval(int interval) {
    if (!systemWindow.open || interval == swapInterval) return;
    // SDL takes the setting when it next makes a context; the context in use
    // takes it through GLX when the window system offers that.
    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, interval);
    if (Display* display = glXGetCurrentDisplay()) {
        if (GLXEW_EXT_swap_control)
            glXSwapIntervalEXT(display, glXGetCurrentDrawable(), interval);
        else if (GLXEW_MESA_swap_control)
            glXSwapIntervalMESA(unsigned(interval));
    }
    swapInterval = interval;
}

void PlatformSetBeforeSwapProc(BeforeSwapProc proc) { beforeSwap = proc; }

void SwapGLBuffers() {
    if (!systemWindow.open) return;
    const int16_t width = Width(systemWindow.content), height = Height(systemWindow.content);
    ApplyDisplayTransferGL(width, height);
    if (beforeSwap) beforeSwap(width, height);
    if (keepShownFrames) KeepShownFrame(width, height);
    SDL_GL_SwapBuffers();
    if (presentedFrameHook) presentedFrameHook(++framesPresented);
}

void PlatformAddGLContextRebuiltProc(GLContextRebuiltProc proc) {
    if (proc && std::find(rebuiltProcs.begin(), rebuiltProcs.end(), proc) == rebuiltProcs.end())
        rebuiltProcs.push_back(proc);
}

void PlatformRemoveGLContextRebuiltProc(GLContextRebuiltProc proc) { std::erase(rebuiltProcs, proc); }

uint32_t PlatformGLContextRebuilds() { return contextRebuilds; }

bool OpenGLContext(int16_t width, int16_t height) {
    const Rect content{0, 0, height, width};
    if (systemWindow.open) return PlatformSetSystemWindowBounds(content, false);
    return PlatformOpenSystemWindow(content, false, "");
}

bool GLContextOpen() { return systemWindow.open; }

namespace {
// The display the screen is asked about, as DISPLAY names it. Its
// connection is kept: a virtual X server resets itself when its last client
// leaves, and refuses the window the program opens next while it does.
Display* ProbeDisplay() {
    static std::string keptName;
    static Display* kept = nullptr;
    const char* name = std::getenv("DISPLAY");
    const std::string wanted = name ? name : "";
    if (kept && keptName == wanted) return kept;
    if (kept) XCloseDisplay(kept);
    kept = XOpenDisplay(nullptr);
    keptName = wanted;
    return kept;
}
}  // namespace

std::string PlatformScreenShortfall(int bitsPerChannel) {
    Display* display = ProbeDisplay();
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        return name && *name ? std::string("the display ") + name + " cannot be reached"
                             : std::string("no display is set (DISPLAY is empty)");
    }
    const int screen = DefaultScreen(display);
    const int bits = std::max(1, bitsPerChannel);
    int wanted[] = {GLX_RGBA,     GLX_DOUBLEBUFFER, GLX_RED_SIZE,   bits, GLX_GREEN_SIZE, bits,
                    GLX_BLUE_SIZE, bits,           GLX_DEPTH_SIZE, 16,   None};
    std::string shortfall;
    if (XVisualInfo* visual = glXChooseVisual(display, screen, wanted)) {
        XFree(visual);
    } else {
        shortfall = std::string("the screen ") + DisplayString(display) + " has " +
                    std::to_string(DefaultDepth(display, screen)) + "-bit colour and offers no OpenGL visual " +
                    (bits >= 8 ? "of " + std::to_string(3 * bits) + "-bit colour" : std::string("in true colour"));
    }
    return shortfall;
}

void CloseGLContext() {
    if (!systemWindow.open) return;
    systemWindow = SystemWindow{};
    sentinelTexture = 0;
    PlatformRestartVideo();
}

void PlatformReplaceGLContext() {
    if (!systemWindow.open) return;
    // SDL makes the window anew whenever its own frame flag changes: set,
    // then cleared again.
    SetVideoMode(systemWindow.content, systemWindow.coversScreen, true);
    SetVideoMode(systemWindow.content, systemWindow.coversScreen);
    NoticeNewContext();
}

void PlatformKeepShownFrames(bool keep) { keepShownFrames = keep; }

const ShownFrame& PlatformLastShownFrame() { return lastShownFrame; }

void PlatformSetPresentedFrameHook(PresentedFrameHook hook) {
    presentedFrameHook = std::move(hook);
    framesPresented = 0;
}
