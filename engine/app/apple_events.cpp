/*
 * Connects system events to the engine through one table of handlers. InitAppleEvents walks the
 * table, and Install stores whatever handler was there before in the old... globals before putting
 * the engine's in its place. When an event arrives, its handler raises a flag or calls the game's
 * hooks through APPL, then ends in PassOn, which calls the stored handler with its own reference
 * constant. The two handlers that need a list return early, without passing on, when the event has
 * none.
 */
#include "engine/app/apple_events.h"

#include <cstring>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/versions.h"
#include "platform/files.h"
#include "platform/result_codes.h"

AEEventHandlerProc oldAEOpenHandler, oldAEOpenDocHandler, oldAEPrintHandler, oldAEQuitHandler,
    oldAEPrefsHandler, oldAEGetURLHandler, oldAESimpleHandler;
intptr_t oldAEOpenHandlerRefCon, oldAEOpenDocHandlerRefCon, oldAEPrintHandlerRefCon, oldAEQuitHandlerRefCon,
    oldAEPrefsHandlerRefCon, oldAEGetURLHandlerRefCon, oldAESimpleHandlerRefCon;

namespace {
constexpr FourCharCode kSimpleEventClass = FourCC("Simp"), kSimpleEventID = FourCC("SIMP");
// Includes the closing zero, which leaves room for 1,099 characters.
constexpr size_t kURLBufferSize = 1100;

// The old and oldRefCon pointers have to name the same globals that the row's handler gives to
// PassOn; a mismatch would send the event to another event's earlier handler.
struct HandlerRow {
    FourCharCode eventClass;
    FourCharCode eventID;
    AEEventHandlerProc handler;
    AEEventHandlerProc* old;
    intptr_t* oldRefCon;
};

const HandlerRow kRows[] = {
    {kCoreEventClass, kAEOpenApplication, AEOpenHandler, &oldAEOpenHandler, &oldAEOpenHandlerRefCon},
    {kCoreEventClass, kAEOpenDocuments, AEOpenDocHandler, &oldAEOpenDocHandler, &oldAEOpenDocHandlerRefCon},
    {kCoreEventClass, kAEPrintDocuments, AEPrintHandler, &oldAEPrintHandler, &oldAEPrintHandlerRefCon},
    {kCoreEventClass, kAEQuitApplication, AEQuitHandler, &oldAEQuitHandler, &oldAEQuitHandlerRefCon},
    {kCoreEventClass, kAEShowPreferences, AEShowPreferences, &oldAEPrefsHandler, &oldAEPrefsHandlerRefCon},
    {kInternetEventClass, kAEGetURL, AEGetURL, &oldAEGetURLHandler, &oldAEGetURLHandlerRefCon},
    {kSimpleEventClass, kSimpleEventID, AESimpleHandler, &oldAESimpleHandler, &oldAESimpleHandlerRefCon},
};

// A row that is turned down leaves any handler already installed for that event in place.
bool Installs(const HandlerRow& row) {
    if (row.handler == AEOpenDocHandler) return APPL.hooks.AE_OpenFile != nullptr;
    if (row.handler == AEShowPreferences) return OSXMode();
    return true;
}

void AppleEventProblem(OSErr result) {
    ErrorDialog("There was a problem with apple events", std::to_string(result).c_str(), 0, 1);
}

// A missing earlier handler is no failure: installed starts as null, and PassOn later takes null
// to mean there is nobody to call. Any other lookup error leaves the event without the engine's
// handler.
void Install(const HandlerRow& row) {
    AEEventHandlerProc installed = nullptr;
    intptr_t refCon = 0;
    OSErr result = AEGetEventHandler(row.eventClass, row.eventID, &installed, &refCon);
    if (result != noErr && result != errAEHandlerNotFound) {
        AppleEventProblem(result);
        return;
    }
    // Installed a second time, the handler would pass events on to itself.
    if (installed != row.handler) {
        *row.old = installed;
        *row.oldRefCon = refCon;
    }
    // Comes after the old handler is stored, since installing replaces it. The constant is 0
    // because the engine's handlers ignore theirs.
    result = AEInstallEventHandler(row.eventClass, row.eventID, row.handler, 0);
    if (result != noErr) AppleEventProblem(result);
}

// The earlier handler's result becomes the answer to the event; withoutOld is used only when there
// was none.
OSErr PassOn(const AppleEvent* event, AppleEvent* reply, AEEventHandlerProc old, intptr_t refCon,
             OSErr withoutOld = noErr) {
    return old ? old(event, reply, refCon) : withoutOld;
}

// The direct object's list; a fatal error when the event has none.
const std::vector<std::string>* DirectList(const AppleEvent* event) {
    // Points into the event itself, so the list may be used only while the event lives.
    if (event && event->directObject) return &*event->directObject;
    ErrorDialog(('(' + std::to_string(errAEDescNotFound) + ")  AEGetParamDesc() failed.").c_str(), "", 0, 1);
    return nullptr;
}

// Only the success of the lookup counts; what info says about the item is not looked at.
bool IsFile(const std::string& path) {
    PlatformItemInfo info{};
    return PlatformGetItemInfo(path, &info) == noErr;
}
}  // namespace

void InitAppleEvents() {
    for (const HandlerRow& row : kRows)
        if (Installs(row)) Install(row);
    // Runs last, so the game finds the engine's handlers already installed and can replace or
    // chain to them.
    APPL.InitLocalAppleEvents();
}

OSErr AEOpenHandler(const AppleEvent* event, AppleEvent* reply, intptr_t) {
    return PassOn(event, reply, oldAEOpenHandler, oldAEOpenHandlerRefCon);
}

OSErr AEOpenDocHandler(const AppleEvent* event, AppleEvent* reply, intptr_t) {
    const std::vector<std::string>* files = DirectList(event);
    if (!files) return errAEDescNotFound;
    for (const std::string& path : *files) {
        if (!IsFile(path)) continue;
        const FSRef file{path};
        if (APPL.AE_OpenFile(&file) != 0) ErrorDialog("Error opening file.", "AEOpenDocHandler()", 0, 1);
    }
    // Called even when the list was empty or every item was skipped, but not when the list was
    // missing.
    APPL.AE_OpenFilesDone();
    return PassOn(event, reply, oldAEOpenDocHandler, oldAEOpenDocHandlerRefCon);
}

OSErr AEPrintHandler(const AppleEvent* event, AppleEvent* reply, intptr_t) {
    return PassOn(event, reply, oldAEPrintHandler, oldAEPrintHandlerRefCon, errAEEventNotHandled);
}

OSErr AEQuitHandler(const AppleEvent* event, AppleEvent* reply, intptr_t) {
    // Raised before passing on, so the request stands whatever the earlier handler returns.
    quitEVENT = 1;
    return PassOn(event, reply, oldAEQuitHandler, oldAEQuitHandlerRefCon);
}

OSErr AEShowPreferences(const AppleEvent* event, AppleEvent* reply, intptr_t) {
    prefsEVENT = 1;
    return PassOn(event, reply, oldAEPrefsHandler, oldAEPrefsHandlerRefCon);
}

OSErr AEGetURL(const AppleEvent* event, AppleEvent* reply, intptr_t) {
    const std::vector<std::string>* urls = DirectList(event);
    if (!urls) return errAEDescNotFound;
    // One buffer serves every address and every call: the next address overwrites the last, so the
    // hook has to finish with the text or copy it before returning.
    static char buffer[kURLBufferSize];
    for (const std::string& url : *urls) {
        // An address of 1,500 characters is cut to 1,099, with the closing zero at index 1,099.
        const size_t length = std::min(url.size(), kURLBufferSize - 1);
        std::memcpy(buffer, url.data(), length);
        buffer[length] = 0;
        APPL.AE_GetURL(buffer);
    }
    return PassOn(event, reply, oldAEGetURLHandler, oldAEGetURLHandlerRefCon);
}

OSErr AESimpleHandler(const AppleEvent* event, AppleEvent* reply, intptr_t) {
    return PassOn(event, reply, oldAESimpleHandler, oldAESimpleHandlerRefCon);
}
