// The game window: one window, windowed at the chosen size (centred on the
// main screen) or covering the whole screen, with its GL context and the
// build pixel map in which every frame is composed. Full screen never
// changes the display's mode: only the window's bounds change, and its GL
// context (with its textures) lives on. The window plugs into the engine
// through the flush, is-full-screen and full-screen-mode slots of JXEL.
#pragma once

#include <cstdint>

#include "engine/pixels/gamma_table.h"
#include "engine/pixels/main_window.h"
#include "platform/toolkit/drawing.h"
#include "platform/types.h"

// Frames are presented while this is 1.
extern uint8_t flushingEnabled;
// The window covers the screen; a full-screen request was made (until then
// IsFullScreen answers with the preference).
extern uint8_t fullScreenMode;
extern uint8_t fullScreenTried;
// The black cover window: never made in this system.
extern WindowRef blackWind;
extern uint8_t bs_menuBarVis;
// The display's gamma read when the window was made; the base of the
// brightness levels.
extern GammaTable* curResGAMMA;

// The whole set-up, once: hooks, pixel maps, displays, the game's fade out,
// menu bar, brightness tables, the window, event capture and the hidden
// cursor.
void InitGameWindow();
// Makes the window of the windowed size (the game size where none is
// chosen), its GL context and, for a game that runs its own window, the
// build pixel map; then applies the full-screen preference.
void InitWindowGL(int16_t width, int16_t height);
// A new windowed size: the window is centred at it (whatever the
// full-screen state; the Window menu leaves full screen instead).
void AdjustWindowSize(int16_t width, int16_t height);
// 0 windowed, 1 full screen, 255 the preference; saved as the preference,
// and the Window menu's Full Screen item checked to match.
void FullScreenMode_Displays(uint8_t mode);
void FullScreenModeGL(uint8_t on);
uint8_t IsFullScreen_Displays();
// The window's zoom button: part code 8 (zoom out) is full screen, any
// other windowed.
void ZoomEventHandler(int16_t partCode);
// Tears the window down, back to the state before InitWindowGL.
void DisposeGameWindow();

void EnableFlushing();
void DisableFlushing();
uint8_t FlushingEnabled();
// Hides the cursor, and the menu bar where it would cover the game.
void HideInterface();
// Shows the cursor.
void ShowInterface();
// Makes no cover window, so the two after it end in a fatal error.
void InitBlackWindow();
void BlackenScreen();
void UnBlackenScreen();
uint8_t CheckScreenMode();  // always 0
