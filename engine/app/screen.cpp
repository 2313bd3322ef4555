/*
 * Runs full screens one inside another as nested modal loops over a shared stack. RunScreen closes
 * the screen that is showing, pushes the new one, calls MaintainScreen until the state reaches
 * closed, pops it and reopens the one below. Screens steer the loop by changing the global state
 * through AdvanceScreenState, SetScreenState or CloseScreen. That state belongs to whichever
 * screen is on top, so it is set to opening again at each push and reopening. While onlyUpdate is
 * set, those calls and the opening of screens are ignored.
 */
#include "engine/app/screen.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/app/key_state.h"
#include "engine/core/stack.h"
#include "engine/text/strings.h"
#include "engine/math/ticks.h"
#include "engine/pixels/main_window.h"

int16_t state;
uint8_t onlyUpdate;

namespace {
Stack<Screen*> screenSTACK(20);
Screen* previousSCREEN;
Screen* nextSCREEN;
// The screen waiting to take the current one's place, or null. OpenScreen sets it and the loop in
// RunScreen takes it up once the current screen has closed; a second request before then
// overwrites the first.
Screen* closeCurrentRemember;
std::function<void()> frameHook;

Screen* Top() {
    Screen* top = nullptr;
    screenSTACK.Top(&top);
    return top;
}

// A stack that silently refused a screen would later pop the wrong one.
void PushScreen(Screen* screen) {
    if (!screenSTACK.Push(screen)) ErrorDialog("Screen stack is full!", "OpenScreen()", 0, 1);
}

// With keepEnabledState, a screen that wants all events gets them just if they were enabled
// already. A reopened screen passes false, because the screen that covered it may have disabled
// them.
void SetEventsFor(Screen* screen, bool keepEnabledState) {
    if (screen->useAllEvents && (!keepEnabledState || AllEventsEnabled()))
        EnableAllEvents();
    else
        DisableAllEvents();
}

void RunUntilClosed() {
    while (MaintainScreen()) {
    }
}

// Reopens the screen below the one that closed; it is not initialised again,
// and the caller that was running its Main goes on with it in state 0.
void ReopenScreenBelow() {
    Screen* below = nullptr;
    // Popped for a moment so that Top gives the screen underneath, or null for the last one, and
    // then put back in the slot just freed.
    screenSTACK.Pop(&below);
    nextSCREEN = Top();
    screenSTACK.Push(below);
    state = kScreenOpening;
    FlushScreenEvents();
    if (!below->useAllEvents) HideMenuBarOverGame();
    SetEventsFor(below, false);
    below->Open();
}
}  // namespace

void Screen::OpenEffect() { AdvanceScreenState(); }
void Screen::Main() { AdvanceScreenState(); }
void Screen::CloseEffect() { AdvanceScreenState(); }

void Screen::SetName(ConstStringPtr text) { CopyString(text, name); }

void AdvanceScreenState() {
    if (onlyUpdate) return;
    if (state == kScreenOpening) {
        state = kScreenRunning;
    } else if (state == kScreenRunning) {
        // Input left over from the running phase is dropped, so it cannot reach the close effect.
        FlushScreenEvents();
        state = kScreenClosing;
    } else {
        state = kScreenClosed;
    }
}

int16_t GetScreenState() { return state; }

void SetScreenState(int16_t newState) {
    if (!onlyUpdate) state = newState;
}

void CloseScreen() {
    if (onlyUpdate) return;
    FlushScreenEvents();
    // A closed screen stays closed; setting it back to closing would play its close effect again.
    // A screen still opening goes straight to closing.
    if (state != kScreenClosed) state = kScreenClosing;
}

void FlushScreenEvents() {
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    FlushKeyState(kAllKeys);
    ClearEventRecord(&theEVENT);
    menuCLICKED = 0;
    quitEVENT = 0;
    prefsEVENT = 0;
}

void SetScreenFrameHook(std::function<void()> hook) { frameHook = std::move(hook); }

// The state is tested afresh after each step, so one frame can pass through several. With the base
// methods, the first frame goes from 0 to 1 in OpenEffect and to 2 in Main; the second goes to 3
// in CloseEffect, skips events and Main, and returns 0.
int16_t MaintainScreen() {
    StartTicks();
    if (frameHook) frameHook();
    // Taken after the hook, which may itself have changed the screen or the state.
    Screen* screen = Top();
    if (!screen) return 0;
    if (state == kScreenOpening) screen->OpenEffect();
    if (state == kScreenClosing) screen->CloseEffect();
    if (screen->getEvents && state != kScreenClosed) {
        GetEvent(kEveryEventMask, &theEVENT);
        if (screen->useAllEvents) HandleEvents();
    }
    if (state != kScreenClosed) screen->Main();
    return state != kScreenClosed;
}

namespace {
void RunScreen(Screen* screen, const std::function<void()>& beforeBelowReopens) {
    Screen* below = Top();
    FlushScreenEvents();
    nextSCREEN = screen;
    if (below) {
        // The covered screen plays its close effect to the end; it stays on
        // the stack.
        CloseScreen();
        RunUntilClosed();
        below->Close();
    }
    for (;;) {
        previousSCREEN = below;
        nextSCREEN = Top();
        // Must be asked before the push, after which the answer would be yes for any screen. A
        // screen already on the stack belongs to an outer run, so it is neither initialised nor
        // disposed of again here.
        bool wasOpen = CheckScreenOpen(screen);
        PushScreen(screen);
        state = kScreenOpening;
        FlushScreenEvents();
        if (!screen->useAllEvents) HideMenuBarOverGame();
        if (!wasOpen) screen->Initialize();
        SetEventsFor(screen, true);
        screen->Open();
        RunUntilClosed();
        screen->Close();
        if (!wasOpen) screen->Dispose();
        // The pop comes before the replacement is looked at, so a replacing screen takes the same
        // depth. If A's Main asks for B to replace it, A is closed, disposed of and popped, then B
        // is pushed over the same screen below, with A as the previous screen.
        screenSTACK.Pop(nullptr);
        previousSCREEN = screen;
        if (!closeCurrentRemember) break;
        below = screen;  // so that the replacing screen names the replaced one
        screen = closeCurrentRemember;
        // Cleared before the next round; otherwise the replacing screen would be run again when it
        // closes.
        closeCurrentRemember = nullptr;
    }
    if (beforeBelowReopens) beforeBelowReopens();
    if (screenSTACK.IsEmpty()) {
        nextSCREEN = nullptr;
        return;
    }
    ReopenScreenBelow();
}
}  // namespace

void OpenScreen(Screen* screen, uint8_t replace) {
    if (onlyUpdate) return;
    // With no current screen there is nothing to replace, and the screen is run modally at once.
    if (Top() && replace) {
        closeCurrentRemember = screen;
        CloseScreen();
        return;
    }
    RunScreen(screen, nullptr);
}

void OpenScreenThen(Screen* screen, const std::function<void()>& beforeBelowReopens) {
    if (onlyUpdate) return;
    RunScreen(screen, beforeBelowReopens);
}

Screen* GetCurrentScreen() { return Top(); }

uint8_t CheckScreenOpen(Screen* screen) { return screenSTACK.Contains(screen); }

Screen* GetPreviousScreen() { return previousSCREEN; }

Screen* GetNextScreen() { return nextSCREEN; }

uint8_t SendScreenEvent() {
    Screen* screen = Top();
    if (!screen) return 0;
    WindowRef window = nullptr;
    bool pending = UpdateEvent(&window);
    // A screen without useAllEvents needs a pending update for the main window. One with
    // useAllEvents also runs its Events when nothing is pending, but not when the update is for
    // another window.
    if (!screen->useAllEvents && (!pending || window != mainWIND)) return 0;
    if (screen->useAllEvents && pending && window != mainWIND) return 0;
    onlyUpdate = 1;
    screen->Events();
    onlyUpdate = 0;
    return 1;
}
