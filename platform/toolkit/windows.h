// Windows of the platform layer. The program has one system window (the
// GL surface of platform/gl_context.h); every window here lives inside it:
// the game window, which the presentation fills, and the modal dialogs,
// which the dialog toolkit draws over it (platform/toolkit/window_screen.h).
//
// A window has a content rectangle in global coordinates, a title, a class
// and a visibility; windows are kept in a stack, the front window last.
// Dialog windows also hold their controls (platform/toolkit/controls.h), their event
// handlers (platform/toolkit/control_events.h) and the picture the toolkit draws.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

struct PlatformControl;
using ControlRef = PlatformControl*;
struct GWorld;
struct HandlerEntry;

// Window classes: what a window is for and how it is framed.
enum : uint32_t {
    kDocumentWindowClass = 6,      // the game window: presented by the game, never drawn by the toolkit
    kMovableAlertWindowClass = 2,  // a dialog
    kSheetAlertWindowClass = 15,   // a dialog attached to the top of its parent
};

struct PlatformWindow {
    uint32_t windowClass;
    Rect bounds;  // content rectangle, global coordinates
    bool visible;
    Str255 title;
    RGBColor contentColor;
    WindowRef sheetParent;  // the parent while shown as a sheet, else nil
    ControlRef root;        // the root control; every control is embedded in it
    ControlRef focus;       // the control with the keyboard focus, or nil
    ControlRef openPopup;   // the pop-up button whose item list is open over the content, or nil
    std::vector<HandlerEntry*> handlers;
    bool modalEnded;    // the modal loop running for this window is to end
    bool textsEchoed;   // its texts already went to standard error
    bool needsDrawing;  // something changed since the picture was drawn
    GWorld* picture;    // the toolkit's drawing of frame and content
    void* refCon;       // one pointer the window's owner hangs on it
};

// A new window, invisible, at the back of nothing: it becomes the front
// window. Dialog classes get a root control covering the content.
WindowRef PlatformNewWindow(uint32_t windowClass, const Rect& globalBounds, ConstStringPtr title);
// Removes the window with its controls and handlers; nil is ignored.
void PlatformDisposeWindow(WindowRef window);

void PlatformShowWindow(WindowRef window);
void PlatformHideWindow(WindowRef window);
bool PlatformWindowVisible(WindowRef window);
// Shows the window as a sheet of the parent: centred on the parent's
// content, its top on the parent's top.
void PlatformShowSheet(WindowRef sheet, WindowRef parent);
void PlatformHideSheet(WindowRef sheet);

// Moves the window to the front of the stack.
void PlatformBringToFront(WindowRef window);
// The windows from back to front.
const std::vector<WindowRef>& PlatformWindowList();
// True while the window exists (has not been disposed of).
// Makes the GL context current for drawing the window; false while there is
// no context or no such window.
bool PlatformMakeGLCurrent(WindowRef window);
bool PlatformWindowExists(WindowRef window);

Rect PlatformGetWindowBounds(WindowRef window);
void PlatformSetWindowBounds(WindowRef window, const Rect& globalBounds);
void PlatformSetWindowTitle(WindowRef window, ConstStringPtr title);

// The window's reference constant (nil for a window that does not exist).
void SetWRefCon(WindowRef window, void* data);
void* GetWRefCon(WindowRef window);

// Marks the window as to be drawn again before it is next presented.
void PlatformInvalidateWindow(WindowRef window);

// The frontmost visible dialog (not the game window), or nil.
WindowRef PlatformFrontDialog();
// The first visible document window: the game window when it is shown.
WindowRef PlatformFrontDocumentWindow();
