/*
 * Keeps a process-wide table of handlers keyed by event class and id, and a queue of events not
 * yet delivered. Posting only appends a copy to the queue; dispatching takes the queue and sends
 * each event through the same lookup as an immediate call. The immediate call returns the
 * handler's result, while the dispatcher drops it, so an event without a handler vanishes there
 * silently.
 */
#include "platform/app_events.h"

#include <deque>
#include <filesystem>
#include <map>
#include <utility>

#include "platform/result_codes.h"

namespace {
struct InstalledHandler {
    AEEventHandlerProc proc;
    intptr_t refCon;
};

std::map<std::pair<FourCharCode, FourCharCode>, InstalledHandler> handlers;
std::deque<AppleEvent> waiting;

std::string AbsolutePath(const char* argument) {
    std::error_code error;
    // Resolved against the working directory at the time of the call. Normalizing is textual: with
    // /home/a as the directory, "../b" becomes /home/b. On an error the argument is kept as given.
    std::filesystem::path path = std::filesystem::absolute(argument, error);
    return error ? std::string(argument) : path.lexically_normal().string();
}
}  // namespace

OSErr AEInstallEventHandler(FourCharCode eventClass, FourCharCode eventID, AEEventHandlerProc handler,
                            intptr_t refCon) {
    if (!handler) return paramErr;
    handlers[{eventClass, eventID}] = InstalledHandler{handler, refCon};
    return noErr;
}

OSErr AEGetEventHandler(FourCharCode eventClass, FourCharCode eventID, AEEventHandlerProc* handler,
                        intptr_t* refCon) {
    auto found = handlers.find({eventClass, eventID});
    if (handler) *handler = found == handlers.end() ? nullptr : found->second.proc;
    if (refCon) *refCon = found == handlers.end() ? 0 : found->second.refCon;
    return found == handlers.end() ? errAEHandlerNotFound : noErr;
}

OSErr AERemoveEventHandler(FourCharCode eventClass, FourCharCode eventID) {
    return handlers.erase({eventClass, eventID}) ? noErr : errAEHandlerNotFound;
}

void AEResetEventHandlers() {
    handlers.clear();
    waiting.clear();
}

OSErr AEProcessAppleEvent(const AppleEvent& event) {
    auto found = handlers.find({event.eventClass, event.eventID});
    if (found == handlers.end()) return errAEEventNotHandled;
    AppleEvent reply{};
    // The procedure and its constant are read before the call, so a handler may remove or replace
    // itself.
    return found->second.proc(&event, &reply, found->second.refCon);
}

void PlatformPostAppleEvent(const AppleEvent& event) { waiting.push_back(event); }

void PlatformDispatchAppleEvents() {
    // Handlers may post events of their own; those wait for the next turn.
    std::deque<AppleEvent> now;
    // With the queue swapped out first, a handler that posts or resets cannot disturb the loop
    // below.
    now.swap(waiting);
    for (const AppleEvent& event : now) AEProcessAppleEvent(event);
}

void PlatformPostOpenDocuments(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths)
        if (!path.empty()) files.push_back(AbsolutePath(path.c_str()));
    if (!files.empty()) PlatformPostAppleEvent(AppleEvent{kCoreEventClass, kAEOpenDocuments, files});
}
