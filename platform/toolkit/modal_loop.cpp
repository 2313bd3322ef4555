/*
 * Runs one window modally until a handler marks it ended, the window goes away or no answer can be
 * had. Each pass fires due timers, then tries a scripted step, then either sends default keys when
 * there is no display or presents the windows and handles the waiting events. Handlers report back
 * only through the window's modalEnded flag, which PlatformQuitModalLoop sets and the loop checks
 * between steps. Timers and handlers may also dispose of the window, so its existence is tested
 * before the flag is read.
 */
#include "platform/toolkit/modal_loop.h"

#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "platform/toolkit/control_events.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/dialog_script.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "platform/toolkit/mac_roman.h"
#include "platform/toolkit/popup_buttons.h"
#include "platform/result_codes.h"
#include "platform/timers.h"
#include "platform/toolkit/window_screen.h"

namespace {

int depth = 0;

// The existence test has to come first, since the window may already be freed and its flag must
// not be read then.
bool Running(WindowRef window) { return PlatformWindowExists(window) && !window->modalEnded; }

// Surface coordinates less the window's origin: a point at h 130, v 90 in a window at h 100, v 50
// becomes h 30, v 40. Points left of or above the window come out negative.
Point LocalOf(WindowRef window, Point surface) {
    const Point origin = PlatformWindowSurfaceOrigin(window);
    return Point{int16_t(surface.v - origin.v), int16_t(surface.h - origin.h)};
}

// One platform event, given to the running window.
void HandleEvent(WindowRef window, const PlatformEvent& event, bool* quitRequested) {
    switch (event.kind) {
        case PlatformEventKind::KeyDown:
        case PlatformEventKind::KeyRepeat:
            // Keys that yield no character are dropped here and don't reach the dialog.
            if (event.character)
                PlatformDialogKey(window, event.character, event.keyCode, event.modifiers,
                                  event.kind == PlatformEventKind::KeyRepeat);
            break;
        case PlatformEventKind::MouseDown: {
            Point local{};
            if (PlatformDialogAtSurfacePoint(event.where, &local) == window)
                PlatformDialogMouseDown(window, local);
            else
                PlatformClosePopupList(window);  // a press off the window closes an open item list
            break;
        }
        case PlatformEventKind::MouseDragged:
            // Unlike a press, drags and releases are passed on wherever they happen, so a control
            // being tracked still hears of them when the mouse has left the window.
            PlatformDialogMouseDrag(window, LocalOf(window, event.where));
            break;
        case PlatformEventKind::MouseUp:
            PlatformDialogMouseUp(window, LocalOf(window, event.where));
            break;
        case PlatformEventKind::MouseMoved: {
            DialogEvent moved{};
            moved.kind = DialogEventKind::MouseMoved;
            moved.window = window;
            moved.where = LocalOf(window, event.where);
            PlatformSendDialogEvent(moved);
            break;
        }
        case PlatformEventKind::QuitRequested:
            *quitRequested = true;
            // Only noted: the modal loop goes on until the window itself is answered.
            break;
        case PlatformEventKind::FocusGained:
            PlatformScreenChanged();
            break;
        default:
            break;
    }
}

std::string Utf8Of(const std::string& macRoman) { return MacRomanToUtf8(macRoman); }

// Prints static texts as it meets them but gathers button titles in one string, so that they come
// out last on a single line such as "[OK] [Cancel]". A hidden control is skipped along with
// everything inside it.
void EchoControls(ControlRef control, std::string* buttons) {
    for (ControlRef c : control->children) {
        if (!c->visible) continue;
        const std::string title(reinterpret_cast<const char*>(c->title + 1), c->title[0]);
        if (c->kind == kStaticTextKind && !c->text.empty())
            std::fprintf(stderr, "%s\n", Utf8Of(c->text).c_str());
        if ((c->kind == kPushButtonKind || c->kind == kBevelButtonKind) && !title.empty())
            *buttons += (buttons->empty() ? "[" : " [") + Utf8Of(title) + "]";
        EchoControls(c, buttons);
    }
}

}  // namespace

void PlatformEchoWindowTexts(WindowRef window) {
    if (!PlatformWindowExists(window) || window->textsEchoed) return;
    // Set before printing, as the modal loop calls this on every pass without a display.
    window->textsEchoed = true;
    if (window->title[0])
        std::fprintf(stderr, "%s\n",
                     Utf8Of(std::string(reinterpret_cast<const char*>(window->title + 1), window->title[0])).c_str());
    std::string buttons;
    if (window->root) EchoControls(window->root, &buttons);
    if (!buttons.empty()) std::fprintf(stderr, "%s\n", buttons.c_str());
}

// Only sets the flag. The loop returns when it next checks, after the handler that called this has
// finished.
void PlatformQuitModalLoop(WindowRef window) {
    if (PlatformWindowExists(window)) window->modalEnded = true;
}

int PlatformModalDepth() { return depth; }

OSStatus PlatformRunModalLoop(WindowRef window) {
    if (!PlatformWindowExists(window)) return kModalNoAnswerErr;
    // Clears an end left from before this run, which would otherwise stop the loop before its
    // first pass.
    window->modalEnded = false;
    depth++;
    // Kept right however the loop ends, also when a test's exit seam unwinds it.
    struct DepthGuard {
        ~DepthGuard() { depth--; }
    } depthGuard;
    bool quitRequested = false;
    int defaultKeysTried = 0;
    while (Running(window)) {
        PlatformFireDueTimers();
        // A timer may have ended or disposed of the window, and the steps below must not use it
        // then.
        if (!Running(window)) break;
        if (!PlatformDialogsHaveDisplay()) PlatformEchoWindowTexts(window);
        // A test's scripted answer stands for the player's: it is taken for
        // a dialog that is shown, or one the test keeps headless on purpose,
        // never for one that no one could see (no window open yet).
        if ((PlatformDialogsHaveDisplay() || PlatformDialogsHeadless()) && PlatformTakeDialogScriptStep(window))
            continue;
        if (!PlatformDialogsHaveDisplay()) {
            // The default answer: Return, then Escape when Return did nothing.
            if (defaultKeysTried == 2) break;
            // The count is compared before it goes up: 0 sends Return, 1 sends Escape, and at 2
            // the loop gives up. The loop condition is tested between them, so Escape is sent only
            // if Return did not end the window.
            const bool escape = defaultKeysTried++ == 1;
            PlatformDialogKey(window, escape ? 0x1B : 0x0D, escape ? kKeyEscape : kKeyReturn, 0, false);
            continue;
        }
        PlatformPresentWindows();
        // Pauses with a deadline one tick ahead, so the loop doesn't spin and timers and drawing
        // still get their turn when no events arrive.
        PlatformWaitUntil(PlatformTickDeadline(1));
        PlatformEvent event{};
        while (Running(window) && PlatformNextEvent(&event)) HandleEvent(window, event, &quitRequested);
    }
    // The request to quit is kept for the program's own event loop.
    if (quitRequested) PlatformInjectQuit();
    // A window disposed of during the loop counts as unanswered, even if it was marked ended
    // first.
    const bool answered = PlatformWindowExists(window) && window->modalEnded;
    if (PlatformWindowExists(window)) window->modalEnded = false;
    return answered ? OSStatus(noErr) : kModalNoAnswerErr;
}
