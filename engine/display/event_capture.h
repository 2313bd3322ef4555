// Event capture: while the game is played the engine takes the computer
// over. The menus are disabled, the system's own commands are taken by catch
// items and the cursor is hidden and parked in the middle of the game window
// (unless another window has the focus: the pointer is the player's then).
// The pointer is confined to the window only while the game is played full
// screen: the main screen, its dialogs, a pause and an unfocused window leave
// it free, so that a tablet's or a remote desktop's absolute pointer steers
// the cursor there as a mouse does. Leaving the mode gives everything back. allEvents (event_dispatch.h) is 1
// in the desktop state and 0 while captured; the generic EnableAllEvents,
// DisableAllEvents and AllEventsEnabled reach this through JXEL.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The hooks are installed; the menus are in their normal state; for each
// menu id 128-147, whether it was enabled when the menus were disabled.
extern uint8_t allEventsInited;
extern uint8_t menusEnabled;
extern uint8_t isEnabled[20];
// The catch items appended while captured.
extern uint16_t hideItemId, hideOthersItemId, logoutItemId;
// The cursor position when capture began.
extern Point globalMouse;
// The system function that hides the desktop's panels: this system has
// none, so the catch menu takes its place.
extern void (*MySetSystemUIMode)(uint32_t mode, uint32_t options);

// The id of the catch menu used without a system UI mode function.
constexpr int16_t kCatchMenuID = 1000;

// Installs the three hooks (once).
void InitAllEvents();
void EnableAllEvents_Displays();
void DisableAllEvents_Displays();
uint8_t AllEventsEnabled_Displays();
// The game says when it is played (its own screen runs, paused or not).
void SetGameInPlay(bool playing);
// Confines the pointer when the game is in play, captured and full screen,
// and frees it otherwise; called as any of the three changes.
void UpdatePointerConfinement();
// Disables menus 128-147, remembering which were enabled; the reverse.
void DisableAllMenus();
void EnableAllMenus();
