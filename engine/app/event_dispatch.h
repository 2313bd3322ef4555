// Event dispatch: what the engine does with the frame's event for a screen
// that wants all events. It keeps the menu bar out of the game's way, takes
// menu choices, handles suspend and resume, and passes everything else (and
// a notice of most of what it did) to the game's CustomEvents hook, raising
// a one-shot flag only for the duration of that call.
#pragma once

#include <cstdint>

#include "platform/events.h"
#include "platform/types.h"

// Whether the platform's events are enabled for the application (the event
// capture mode's state; 1 at load). Menus are handled only while it is 1.
extern uint8_t allEvents;
// The application had the focus at the last suspend or resume (1 at load).
extern uint8_t isFrontProcess;
// A menu choice is being handled, and which.
extern uint8_t menuCLICKED;
extern int16_t theMENU;
extern int16_t theITEM;
// The user asked to quit or to open the preferences; stay set until the
// screen's events are flushed.
extern uint8_t quitEVENT;
extern uint8_t prefsEVENT;
// The application is to quit: set by the game's quit and by its main screen,
// it ends the main screen and every loop that polls it.
extern uint8_t applQUIT;
// Raised only around the CustomEvents call that reports them.
extern uint8_t resumeEVENT;
extern uint8_t suspendEVENT;
extern uint8_t fullScreenEVENT;
extern uint8_t dragWindowEVENT;
extern uint8_t closeBoxEVENT;
// A window (nil: none) and rectangle to redraw, set around the CustomEvents
// call that asks for it.
extern WindowRef updateWIND;
extern Rect updateRECT;
// The window size the user chose, and the window's corner after a move.
extern Point windowSIZE;
extern Point windowCORN;

// The menu ids of the Apple menu and its About item.
constexpr int16_t kAppleMenuID = 128;
constexpr int16_t kAboutItem = 1;
// The items of the Window menu.
enum : int16_t { kWindowSmallItem = 1, kWindowLargeItem = 2, kWindowFullScreenItem = 4 };

// The menu bar and the game window are other modules; they plug in here.
// An empty slot means there is no such thing yet: no menu bar (nothing to
// show, hide, choose or click), no window to resize.
struct EventDispatchSeams {
    Rect (*menuBarRect)();        // the menu bar in global coordinates
    Rect (*menuBarWindowRect)();  // refreshed, in the game window's coordinates
    uint8_t (*menuBarVisible)();
    void (*showMenuBar)();
    void (*hideMenuBar)();
    int32_t (*menuShortcut)(const EventRecord* keyDown);  // menu << 16 | item, 0: none
    int32_t (*menuSelect)(Point where);                   // tracks the menu; the choice as above
    void (*unhighlightMenus)();
    int16_t (*windowMenuID)();
    void (*adjustWindowSize)(int16_t width, int16_t height);
};
extern EventDispatchSeams eventDispatchSeams;

// True when the point lies in the menu bar.
bool MenuBarContains(Point where);
// Hides the menu bar when it would cover the game: in full screen, or when
// its window rectangle overlaps the game's.
void HideMenuBarOverGame();

void HandleEvents();
void HandleMouseDown();
void HandleMenu(int16_t menu, int16_t item);
void DoOSEvent();
// Suspends or resumes when the focus changed and no event tells it any
// more: a loop that reads events for its own keys (a level's start, the
// films) takes the focus events too, and the window must still follow the
// focus. HandleEvents calls it for every event but an OS event.
void FollowFocus();

// True when a redraw is asked; the window and rectangle into the outs given.
uint8_t UpdateEvent(WindowRef* window = nullptr, Rect* rect = nullptr);

// Puts the current event and menu choice aside and clears them (and the
// resume, suspend and update flags), so that the game sees a null event
// with only the one flag raised; RestoreEvent puts them back.
void SaveEvent();
void RestoreEvent();

// Whether the application has the input focus now, and at the last suspend
// or resume.
uint8_t IsFrontProcess();
uint8_t IsFrontProcess_Var();

// Clears an event record: null kind, no message, time 0, no modifiers, the
// point at (-32768, -32768).
void ClearEventRecord(EventRecord* record);
