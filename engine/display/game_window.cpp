/*
 * Opens the game window, moves it between a centred window and the whole screen, and takes it down
 * again. InitGameWindow sets the JXEL hooks, lists the displays and builds the gamma tables before
 * InitWindowGL makes the window, its GL context and the off-screen build map. Later changes of
 * size or mode move the window and then build GL for it again. fullScreenMode holds the mode on
 * screen and the preference holds the player's choice; the two can differ while the window is
 * without the focus.
 */
#include "engine/display/game_window.h"

#include <string>

#include "engine/app/main_prefs.h"
#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/app/menus.h"
#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/text/strings.h"
#include "engine/text/text_encoding.h"
#include "engine/display/brightness.h"
#include "engine/display/displays.h"
#include "engine/display/event_capture.h"
#include "engine/display/gamma_fade.h"
#include "engine/display/gl_presentation.h"
#include "engine/gl/gl_errors.h"
#include "engine/pixels/pixmap_registry.h"
#include "platform/gl_context.h"
#include "platform/system.h"
#include "platform/toolkit/windows.h"

uint8_t flushingEnabled = 0;
uint8_t fullScreenMode = 0;
uint8_t fullScreenTried = 0;
WindowRef blackWind = nullptr;
uint8_t bs_menuBarVis = 0;
GammaTable* curResGAMMA = nullptr;

namespace {
constexpr int16_t kZoomOutPart = 8;
// The windowed content rectangle, centred on the main screen.
Rect CentredContent() {
    const Rect s = PlatformMainScreenBounds();
    // Besides returning the rectangle this updates the shared offsets, corner and size, so it has
    // to run again after each change of windowSIZE. On a 1920 x 1080 screen at the origin an 800 x
    // 600 window gets offsH 960 - 400 = 560 and offsV 540 - 300 = 240, and so the rectangle 240,
    // 560, 840, 1360.
    offsH = int16_t(s.left + (s.right - s.left) / 2 - windowSIZE.h / 2);
    offsV = int16_t(s.top + (s.bottom - s.top) / 2 - windowSIZE.v / 2);
    windowCORN = Point{offsV, offsH};
    rectW = windowSIZE.h;
    rectH = windowSIZE.v;
    return Rect{offsV, offsH, int16_t(offsV + windowSIZE.v), int16_t(offsH + windowSIZE.h)};
}

Rect ScreenContent() {
    const Rect s = PlatformMainScreenBounds();
    return Rect{0, 0, int16_t(s.bottom - s.top), int16_t(s.right - s.left)};
}

// The game window's content and the system window around it move
// together. False when SDL refused the new bounds.
bool MoveGameWindow(const Rect& content, bool coversScreen) {
    PlatformSetWindowBounds(mainWIND, content);
    return PlatformSetSystemWindowBounds(content, coversScreen);
}

void BuildGLOrFail() {
    if (!JX_BuildGLForWindow(mainWIND)) ErrorDialog("BuildGLForWindow()", "", 0, 1);
}

std::string WindowTitle() {
    char name[32];
    PToCStr(APPL.name, name);
    return ConvertCStrToUnicode(name);
}

void MakeBuildPixMap() {
    CreatePixMap(APPL.buildDepth, &buildPMAP, &mainRECT, 1, 1, 1);
    if (!buildPMAP) {
        ErrorDialog("Failed to create the buildPMAP.", "WindowInitGL()", 0, 1);
        return;
    }
    // buildWORLD, buildBASE and buildROWB all describe this one map, so whoever replaces buildPMAP
    // has to refresh the three together.
    buildWORLD = GetPixMapGWorld(buildPMAP);
    buildBASE = (*buildPMAP)->baseAddr;
    buildROWB = int32_t(PixMapStride(*buildPMAP));
    // The build map stays the current port, painted in the content colour.
    SetGWorld(buildWORLD, nullptr);
    RGBForeColor(&APPL.contentColor);
    PaintRect(&mainRECT);
    // The port stays current, so the colour goes back to black, or later drawing would start in
    // the content colour.
    RGBForeColor(&blackRGB);
}
}  // namespace

void InitGameWindow() {
    // The hooks come first because InitWindowGL already uses the generic FullScreenMode.
    JXEL.FlushToScreen = FlushToScreen_Displays;
    JXEL.IsFullScreen = IsFullScreen_Displays;
    JXEL.FullScreenMode = FullScreenMode_Displays;
    InitPixMaps();
    InitDisplays(mainDISPLAY);
    APPL.VideoFadeOut();
    InitMenuBar(0);
    InitBlackWindow();
    // curResGAMMA is filled only at the end of InitWindowGL, so on the first run the tables start
    // from the display's original gamma.
    BuildBrightGammas(nullptr);
    InitWindowGL(APPL.gameWidth, APPL.gameHeight);
    // No system UI mode function exists to bind here: event capture takes
    // its fallback.
    DisableAllEvents();
    if (!cursorVIS) SetCursorVisible(true);
    SetCursorVisible(false);
}

void InitWindowGL(int16_t width, int16_t height) {
    // A window size set beforehand wins over the size passed in. mainRECT takes the passed size in
    // either case, so the window and the build map may differ in size.
    if (windowSIZE.h == 0) windowSIZE.h = width;
    if (windowSIZE.v == 0) windowSIZE.v = height;
    mainRECT = Rect{0, 0, height, width};
    const Rect content = CentredContent();
    eventDispatchSeams.adjustWindowSize = AdjustWindowSize;
    mainWIND = PlatformNewWindow(kDocumentWindowClass, content, APPL.name);
    mainWIND->contentColor = APPL.contentColor;
    if (!PlatformOpenSystemWindow(content, false, WindowTitle().c_str())) {
        const std::string shortfall = PlatformScreenShortfall(1);
        ErrorDialog("The game's window could not be opened.",
                    shortfall.empty() ? "The window system refused it." : (shortfall + ".").c_str(), 0, 1);
    }
    BuildGLOrFail();
    // glewInit and the GL calls below need a current context. Without one the set-up ends here,
    // with no build map and no gamma read.
    if (!GLContextOpen()) return;
    const GLenum glewResult = glewInit();
    if (glewResult != GLEW_OK)
        AlertDialog(reinterpret_cast<const char*>(glewGetErrorString(glewResult)), "", "OK");
    // glewInit can itself leave a GL error behind, which a later check would take for its own.
    DrainGLErrors();
    // The window starts black.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    SwapGLBuffers();
    PlatformShowWindow(mainWIND);
    if (APPL.gameWindow) {
        MakeBuildPixMap();
        EnableFlushing();
        // A window that opens without the focus starts as one the player
        // left: in its window, until the focus brings the player's mode.
        isFrontProcess = IsFrontProcess();
        FullScreenMode(isFrontProcess ? mainPREFS.FullScreen() : uint8_t(kWindowedWhileAway));
    }
    NewGTable(&curResGAMMA);
    // DisplayConfirmDialog later sets this gamma while it asks its question.
    GetDeviceGammaTable(curResGAMMA, mainDEVICE);
}

void AdjustWindowSize(int16_t width, int16_t height) {
    // Set before CentredContent, which works from it. A Point holds the vertical value first,
    // hence height before width.
    windowSIZE = Point{height, width};
    const Rect content = CentredContent();
    PlatformHideWindow(mainWIND);
    MoveGameWindow(content, false);
    JX_BuildGLForWindow(mainWIND);
    PlatformShowWindow(mainWIND);
}

void FullScreenModeGL(uint8_t on) {
    DisplayTakesScreenModeGamma(on != 0);
    // The value is compared and stored as it comes, so it must be 0 or 1. fullScreenMode starts at
    // 0, so a game that opens windowed takes this short way, and fullScreenTried then makes
    // IsFullScreen answer with the real mode instead of the preference.
    if (on == fullScreenMode) {
        fullScreenTried = 1;
        UpdatePointerConfinement();
        return;
    }
    PlatformHideWindow(mainWIND);
    Rect content;
    if (on) {
        content = ScreenContent();
    } else {
        content = CentredContent();
        JX_ShowMenuBar();
    }
    // SDL refusing the new bounds leaves no usable window: the same failure
    // as a context that cannot be built.
    if (!MoveGameWindow(content, on != 0)) {
        ErrorDialog("BuildGLForWindow()", "", 0, 1);
        return;
    }
    // GL is built again only after the window has its new bounds, and the window stays hidden
    // until a picture has been flushed to it.
    BuildGLOrFail();
    if (on) JX_HideMenuBar();
    FlushToScreen(nullptr);
    PlatformShowWindow(mainWIND);
    GlobalizeMenuBar();
    // Recorded once the window has changed, so a refused move leaves the old mode standing.
    // UpdatePointerConfinement asks IsFullScreen and therefore has to come after both assignments.
    fullScreenMode = on;
    fullScreenTried = 1;
    UpdatePointerConfinement();  // a window shrunk from full screen frees the pointer
}

void FullScreenMode_Displays(uint8_t mode) {
    if (mode == kWindowedWhileAway) {
        // Only the window changes: the player's mode and its menu mark stay.
        FullScreenModeGL(0);
        return;
    }
    // The two special values are handled before the reduction to 0 or 1, which would lose them.
    if (mode == kPreferredScreenMode) mode = mainPREFS.FullScreen();
    mode = mode ? 1 : 0;
    FullScreenModeGL(mode);
    mainPREFS.SetFullScreenMode(mode);
    CheckMenuItem(GetMenuHandle(windowMenuID), fullScreenItemID, mode != 0);
}

// Until a mode has been set the preference stands in for it.
uint8_t IsFullScreen_Displays() { return fullScreenTried ? fullScreenMode : mainPREFS.FullScreen(); }

void ZoomEventHandler(int16_t partCode) { FullScreenMode(partCode == kZoomOutPart ? 1 : 0); }

void DisposeGameWindow() {
    // mainWIND is set to nil further down, so a second call does nothing.
    if (!mainWIND) return;
    if (fullScreenMode) SetGammaColor(&APPL.contentColor, nullptr);
    if (buildWORLD) {
        CGrafPtr savedPort;
        GDHandle savedDevice;
        GetGWorld(&savedPort, &savedDevice);
        // The last picture flushed is black. The caller's port and device are put back before the
        // flush.
        SetGWorld(buildWORLD, nullptr);
        RGBForeColor(&blackRGB);
        PaintRect(&mainRECT);
        SetGWorld(savedPort, savedDevice);
        FlushToScreen(nullptr);
    }
    if (fullScreenMode) JX_HideMenuBar();
    PlatformHideWindow(mainWIND);
    // Taken down in the reverse of the order of creation: the window's GL, then the context, then
    // the window.
    JX_DisposeGLForWindow(mainWIND);
    CloseGLContext();
    PlatformDisposeWindow(mainWIND);
    mainWIND = nullptr;
    // The fade comes before DisposeDisplays, because the gamma layer finds the main screen's
    // display through mainDISPLAY.
    if (APPL.gameWindow) APPL.VideoFadeIn();
    DisposeDisplays(mainDISPLAY);
}

void EnableFlushing() { flushingEnabled = 1; }
void DisableFlushing() { flushingEnabled = 0; }
uint8_t FlushingEnabled() { return flushingEnabled; }

void HideInterface() {
    if (cursorVIS) SetCursorVisible(false);
    HideMenuBarOverGame();
}

void ShowInterface() {
    if (!cursorVIS) SetCursorVisible(true);
}

void InitBlackWindow() {}

void BlackenScreen() {
    if (!blackWind) ErrorDialog("Black window is not initialized!", "BlackenScreen()", 0, 1);
}

void UnBlackenScreen() {
    if (!blackWind) ErrorDialog("Black window is not initialized!", "UnBlackenScreen()", 0, 1);
}

uint8_t CheckScreenMode() { return 0; }
