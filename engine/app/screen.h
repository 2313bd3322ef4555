// Full screens and the screen stack. A screen runs modally: OpenScreen
// pushes it and maintains it frame by frame until it has closed, then
// reopens the screen below. A screen may open another from its Main, so
// OpenScreen calls nest, one per stacked screen.
//
// States of the current screen: 0 opening, 1 running, 2 closing, 3 closed.
// Each frame (MaintainScreen) runs OpenEffect while opening, CloseEffect
// while closing, polls events, and runs Main until the screen has closed.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/types.h"

enum : int16_t { kScreenOpening = 0, kScreenRunning = 1, kScreenClosing = 2, kScreenClosed = 3 };

class Screen {
public:
    Screen() = default;
    virtual ~Screen() = default;

    virtual void Initialize() {}
    virtual void Open() {}
    virtual void OpenEffect();   // base: opening -> running at once
    virtual void Main();         // base: running -> closing at once
    virtual void CloseEffect();  // base: closing -> closed at once
    virtual void Close() {}
    virtual void Dispose() {}
    virtual void Events() {}

    // At most 31 characters; a longer name is refused and the name kept.
    void SetName(ConstStringPtr text);

    // The full event handling every frame and the platform's events left
    // enabled while the screen runs.
    uint8_t useAllEvents = 0;
    // Events are polled every frame.
    uint8_t getEvents = 1;
    Str31 name{};
};

// The screen state, and the screens before and after the current one.
extern int16_t state;
extern uint8_t onlyUpdate;

// Runs the screen modally. With replace set while a screen is current, the
// screen takes the current one's place once that has closed, and the call
// returns at once.
void OpenScreen(Screen* screen, uint8_t replace = 0);
// Runs the screen modally, as OpenScreen does without replace, and calls
// `beforeBelowReopens` once it and every screen that took its place have
// closed, before the screen below opens again: what the run changed for its
// own sake is put back before the screen below reads it as it opens.
void OpenScreenThen(Screen* screen, const std::function<void()>& beforeBelowReopens);
// One frame of the current screen; nonzero while it has not closed.
int16_t MaintainScreen();
// Test seam: a procedure run at the start of every frame, before the frame's
// events are taken, so that a test can script a modal screen's input frame
// by frame. None by default; an empty one removes it.
void SetScreenFrameHook(std::function<void()> hook);
void CloseScreen();
void AdvanceScreenState();
int16_t GetScreenState();
void SetScreenState(int16_t newState);

Screen* GetCurrentScreen();
uint8_t CheckScreenOpen(Screen* screen);
Screen* GetPreviousScreen();
Screen* GetNextScreen();

// Discards pending input: queued clicks and keys, the key tables, the
// current event, the menu choice and the quit and preferences requests.
void FlushScreenEvents();

// Lets the current screen redraw for a pending update of the game window
// (any window for a screen with useAllEvents); meanwhile no state change or
// OpenScreen has any effect. 1 when the screen's Events ran.
uint8_t SendScreenEvent();
