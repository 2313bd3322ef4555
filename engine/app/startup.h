// Start-up and shutdown of the engine, the engine's global allocation
// operators, and the globals start-up sets.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/drawing.h"
#include "platform/types.h"

// Set at the end of Startup (it runs once) and at the start of Shutdown.
extern uint8_t didStartup;
extern uint8_t shuttingDown;
// The main screen device.
extern GDHandle mainDEVICE;
// The cursor is shown; the game animates; the mouse is an input.
extern uint8_t cursorVIS;
extern uint8_t animON;
extern uint8_t inputMouseON;
// The font numbers of "Geneva", "Chicago" and "Monaco" (kInvalidFontFamily
// for a font not registered: text in it is drawn in the system font).
extern int16_t genevaFONT, chicagoFONT, monacoFONT;
// Sixteen grays from white to black: colour-table indexes, and the same as
// pixels of the build depth.
extern uint8_t grayINDEX[16];
extern uint16_t grayRGBINDEX[16];
extern RGBColor whiteRGB, grayRGB, redRGB, greenRGB, blueRGB, blackRGB;
// The application's folder, its Resources folder, and the "Fonts",
// "Sounds", "Music" and "Layouts" folders inside Resources (paths; empty
// until start-up and after shutdown).
extern std::string appFolderURL, resourcesFoldURL, fontsFoldURL, soundsFoldURL, musicFoldURL, layoutsFoldURL;

// Brings up the engine's own state, once, after the game has filled APPL:
// the colours, the date, the random seed, the application's folders, the
// font numbers, the gray tables and the platform's events. From then on a
// termination signal (TERM, INT, HUP) ends the program at the next event
// poll of whatever loop waits: the SaveBeforeExit hook saves what is due,
// Shutdown takes the application down and the process ends with 0, as a
// quit the user asked for.
void Startup();
void InitGlobals();
// Finds the application's folders and makes Resources the current folder.
void ActivateBundleResources();
void DeactivateBundleResources();

// Takes the application down in a fixed order: the game's Shutdown hook,
// the menu bar and the cursor back, the folders released, the pending
// clicks and keys dropped. With returnToCaller 0 the process then ends
// (through the process-end seam below) and the call does not return.
void Shutdown(uint8_t returnToCaller);

// The global operator new and new[] of the whole program give zero-filled
// memory. The throwing forms never return nil: running out of memory is a
// fatal error. The nothrow forms return nil instead.
