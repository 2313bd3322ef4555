// The system's requests to the application: open the application, open
// documents (the files named on the command line), print, quit, show the
// preferences, open an address, and the "Simp" event. InitAppleEvents
// installs one engine handler for each; each does the engine's work and then
// passes the event on to the handler installed before it, so that handlers
// installed earlier keep working. The event pump hands the waiting events to
// their handlers.
#pragma once

#include <cstdint>

#include "platform/app_events.h"

// For each engine handler, the handler and reference constant installed
// before it (nil and 0 when none).
extern AEEventHandlerProc oldAEOpenHandler, oldAEOpenDocHandler, oldAEPrintHandler, oldAEQuitHandler,
    oldAEPrefsHandler, oldAEGetURLHandler, oldAESimpleHandler;
extern intptr_t oldAEOpenHandlerRefCon, oldAEOpenDocHandlerRefCon, oldAEPrintHandlerRefCon,
    oldAEQuitHandlerRefCon, oldAEPrefsHandlerRefCon, oldAEGetURLHandlerRefCon, oldAESimpleHandlerRefCon;

// Installs the engine's handlers (open documents only when the game
// installed its AE_OpenFile hook), then the game's own through its
// InitLocalAppleEvents hook. Any failure is fatal.
void InitAppleEvents();

// Open application: nothing of its own.
OSErr AEOpenHandler(const AppleEvent* event, AppleEvent* reply, intptr_t refCon);
// Open documents: each file to the AE_OpenFile hook (a nonzero answer is
// fatal; items that are no files are skipped), then AE_OpenFilesDone once.
OSErr AEOpenDocHandler(const AppleEvent* event, AppleEvent* reply, intptr_t refCon);
// Print: nothing of its own; errAEEventNotHandled without an earlier handler.
OSErr AEPrintHandler(const AppleEvent* event, AppleEvent* reply, intptr_t refCon);
// Quit: only raises quitEVENT; the game quits when it next looks.
OSErr AEQuitHandler(const AppleEvent* event, AppleEvent* reply, intptr_t refCon);
// Show preferences: raises prefsEVENT.
OSErr AEShowPreferences(const AppleEvent* event, AppleEvent* reply, intptr_t refCon);
// Get URL: each address (at most 1,099 characters) to the AE_GetURL hook.
OSErr AEGetURL(const AppleEvent* event, AppleEvent* reply, intptr_t refCon);
// "Simp": there is no alert of its own to show; passes the event on.
OSErr AESimpleHandler(const AppleEvent* event, AppleEvent* reply, intptr_t refCon);
