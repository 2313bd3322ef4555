/*
 * Keeps the list of windows, whose order is the stacking order and whose membership tells whether
 * a window still exists. Functions handed an existing window look it up there first, so a null or
 * disposed one has no effect. Changes to what is shown pass through Changed, which marks the
 * window's picture stale and, for a dialog, the screen too. Drawing waits for the next
 * presentation, except that hiding or disposing of a shown dialog presents at once.
 */
#include "platform/toolkit/windows.h"

#include <algorithm>
#include <cstring>

#include "platform/toolkit/control_events.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/window_screen.h"
#include "platform/gl_context.h"

namespace {
// Holds the windows from PlatformNewWindow until PlatformDisposeWindow deletes them.
std::vector<WindowRef> windowList;  // back to front

bool IsDialog(WindowRef window) { return window && window->windowClass != kDocumentWindowClass; }

void CopyTitle(StringPtr dest, ConstStringPtr title) {
    dest[0] = 0;
    // The first byte is the length, so a four-letter title copies 5 bytes. A null title leaves the
    // empty one set above.
    if (title) std::memcpy(dest, title, size_t(title[0]) + 1);
}

// A change that alters what the screen shows.
void Changed(WindowRef window) {
    window->needsDrawing = true;
    if (IsDialog(window)) PlatformScreenChanged();
}
}  // namespace

WindowRef PlatformNewWindow(uint32_t windowClass, const Rect& globalBounds, ConstStringPtr title) {
    WindowRef window = new PlatformWindow{};
    window->windowClass = windowClass;
    window->bounds = globalBounds;
    window->contentColor = RGBColor{0xE8E8, 0xE8E8, 0xE8E8};
    CopyTitle(window->title, title);
    window->needsDrawing = true;
    // A new window goes in front of the others, and is in the list before its root control is
    // made.
    windowList.push_back(window);
    // Shown dialogs are drawn over every frame the game window presents.
    PlatformSetBeforeSwapProc(PlatformDrawDialogsGL);
    if (IsDialog(window)) {
        // The root covers the content in the window's own coordinates: bounds from top 100 to
        // bottom 300 give it a height of 200. Document windows get no root, hence the checks for
        // one elsewhere.
        Rect content{0, 0, int16_t(globalBounds.bottom - globalBounds.top),
                     int16_t(globalBounds.right - globalBounds.left)};
        window->root = PlatformNewControl(window, nullptr, kUserPaneKind, content, nullptr, 0, 0, 0);
    }
    return window;
}

void PlatformDisposeWindow(WindowRef window) {
    if (!PlatformWindowExists(window)) return;
    // Read now because the window is gone by the time the answer is needed.
    const bool wasShown = window->visible && IsDialog(window);
    // Sheets attached to this window outlive it, so their parent pointers are cleared before they
    // can dangle.
    for (WindowRef other : windowList)
        if (other->sheetParent == window) other->sheetParent = nullptr;
    if (window->root) {
        ControlRef root = window->root;
        // The focus is dropped first, as the controls are about to go.
        window->focus = nullptr;
        window->root = nullptr;
        // The root is disposed of like any control once the window no longer
        // points at it.
        root->window = window;
        PlatformDisposeControl(root);
    }
    for (HandlerEntry* handler : window->handlers) delete handler;
    window->handlers.clear();
    if (window->picture) DisposeGWorld(window->picture);
    // Out of the list before the delete and the presentation below, which walks the list and would
    // otherwise read a freed window.
    windowList.erase(std::find(windowList.begin(), windowList.end(), window));
    delete window;
    if (wasShown) {
        PlatformScreenChanged();
        PlatformPresentWindows();
    }
}

void PlatformShowWindow(WindowRef window) {
    if (!PlatformWindowExists(window) || window->visible) return;
    window->visible = true;
    Changed(window);
}

void PlatformHideWindow(WindowRef window) {
    if (!PlatformWindowExists(window) || !window->visible) return;
    window->visible = false;
    // Needed before presenting: a hidden window's own needsDrawing is ignored there, so it is the
    // screen's flag that brings the redraw.
    Changed(window);
    // What was under it shows again at once, also when no loop runs on.
    if (IsDialog(window)) PlatformPresentWindows();
}

bool PlatformWindowVisible(WindowRef window) { return PlatformWindowExists(window) && window->visible; }

// Attaches the sheet at the parent's top edge, centred across it. If the parent does not exist,
// the sheet is still raised and shown, at the bounds it already has.
void PlatformShowSheet(WindowRef sheet, WindowRef parent) {
    if (!PlatformWindowExists(sheet)) return;
    if (PlatformWindowExists(parent)) {
        const Rect p = parent->bounds;
        const int16_t width = int16_t(sheet->bounds.right - sheet->bounds.left);
        const int16_t height = int16_t(sheet->bounds.bottom - sheet->bounds.top);
        // A parent from 100 to 740 and a sheet 300 wide give 100 + 320 - 150 = 270.
        const int16_t left = int16_t(p.left + (p.right - p.left) / 2 - width / 2);
        PlatformSetWindowBounds(sheet, Rect{p.top, left, int16_t(p.top + height), int16_t(left + width)});
        sheet->sheetParent = parent;
    }
    PlatformBringToFront(sheet);
    PlatformShowWindow(sheet);
}

void PlatformHideSheet(WindowRef sheet) {
    if (!PlatformWindowExists(sheet)) return;
    sheet->sheetParent = nullptr;
    PlatformHideWindow(sheet);
}

void PlatformBringToFront(WindowRef window) {
    auto found = std::find(windowList.begin(), windowList.end(), window);
    if (found == windowList.end()) return;
    windowList.erase(found);
    windowList.push_back(window);
    Changed(window);
}

// This is the live list, not a copy: creating, raising or disposing of a window during a walk over
// it invalidates the iterators.
const std::vector<WindowRef>& PlatformWindowList() { return windowList; }

bool PlatformMakeGLCurrent(WindowRef window) {
    // SDL 1.2 keeps its one context current for as long as it exists.
    return GLContextOpen() && PlatformWindowExists(window);
}

bool PlatformWindowExists(WindowRef window) {
    // Compares the pointer without reading through it, so a window already disposed of can be
    // asked about.
    return window && std::find(windowList.begin(), windowList.end(), window) != windowList.end();
}

Rect PlatformGetWindowBounds(WindowRef window) {
    return PlatformWindowExists(window) ? window->bounds : Rect{};
}

void PlatformSetWindowBounds(WindowRef window, const Rect& globalBounds) {
    if (!PlatformWindowExists(window)) return;
    window->bounds = globalBounds;
    // The root must keep the content's size, so it follows the bounds before handlers hear of the
    // change.
    if (window->root)
        window->root->rect = Rect{0, 0, int16_t(globalBounds.bottom - globalBounds.top),
                                  int16_t(globalBounds.right - globalBounds.left)};
    Changed(window);
    // Sent last, when the bounds and root agree. The old bounds are not compared, so a plain move
    // or equal bounds send it too.
    DialogEvent event{};
    event.kind = DialogEventKind::BoundsChanged;
    event.window = window;
    PlatformSendDialogEvent(event);
}

void PlatformSetWindowTitle(WindowRef window, ConstStringPtr title) {
    if (!PlatformWindowExists(window)) return;
    CopyTitle(window->title, title);
    Changed(window);
}

void SetWRefCon(WindowRef window, void* data) {
    if (PlatformWindowExists(window)) window->refCon = data;
}

void* GetWRefCon(WindowRef window) { return PlatformWindowExists(window) ? window->refCon : nullptr; }

void PlatformInvalidateWindow(WindowRef window) {
    if (PlatformWindowExists(window)) Changed(window);
}

WindowRef PlatformFrontDialog() {
    // The list runs back to front, so the first match from its end is the frontmost.
    for (auto w = windowList.rbegin(); w != windowList.rend(); ++w)
        if ((*w)->visible && IsDialog(*w)) return *w;
    return nullptr;
}

WindowRef PlatformFrontDocumentWindow() {
    for (auto w = windowList.rbegin(); w != windowList.rend(); ++w)
        if ((*w)->visible && !IsDialog(*w)) return *w;
    return nullptr;
}
