// Requests the system makes of the application, as Apple events: a class
// and an id (four-character codes) and a direct object that lists files (as
// paths) or addresses. Handlers are installed per class and id; an event is
// handed to the one installed for it. Events the system raises wait in a
// queue until the event pump dispatches them: this is how the files named
// on the command line reach the program, as one open-documents event.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

struct AppleEvent {
    FourCharCode eventClass;
    FourCharCode eventID;
    // The direct object as a list; nothing when the event carries none.
    std::optional<std::vector<std::string>> directObject;
};

using AEEventHandlerProc = OSErr (*)(const AppleEvent* event, AppleEvent* reply, intptr_t refCon);

constexpr FourCharCode kCoreEventClass = FourCC("aevt");
constexpr FourCharCode kAEOpenApplication = FourCC("oapp");
constexpr FourCharCode kAEOpenDocuments = FourCC("odoc");
constexpr FourCharCode kAEPrintDocuments = FourCC("pdoc");
constexpr FourCharCode kAEQuitApplication = FourCC("quit");
constexpr FourCharCode kAEShowPreferences = FourCC("pref");
constexpr FourCharCode kInternetEventClass = FourCC("GURL");
constexpr FourCharCode kAEGetURL = FourCC("GURL");

// Installs (or replaces) the handler of the class and id: noErr, or paramErr
// for a nil handler.
OSErr AEInstallEventHandler(FourCharCode eventClass, FourCharCode eventID, AEEventHandlerProc handler,
                            intptr_t refCon);
// The handler installed and its reference constant: noErr, or
// errAEHandlerNotFound (both outputs nil and 0).
OSErr AEGetEventHandler(FourCharCode eventClass, FourCharCode eventID, AEEventHandlerProc* handler,
                        intptr_t* refCon);
OSErr AERemoveEventHandler(FourCharCode eventClass, FourCharCode eventID);
// Forgets every handler and waiting event (tests start clean).
void AEResetEventHandlers();

// Runs the handler of the event at once: its answer, or
// errAEEventNotHandled when none is installed.
OSErr AEProcessAppleEvent(const AppleEvent& event);

// Queues an event for the next dispatch.
void PlatformPostAppleEvent(const AppleEvent& event);
// Hands every waiting event to its handler, in the order posted.
void PlatformDispatchAppleEvents();

// Queues the open-documents event of files named on the command line (their
// paths made absolute); nothing when there are none. The program's start-up
// picks the file arguments out from its options.
void PlatformPostOpenDocuments(const std::vector<std::string>& paths);
