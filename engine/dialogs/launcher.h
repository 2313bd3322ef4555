// The engine's bridge to other programs: web addresses and files open in
// the desktop's own programs (platform/desktop_open.h), with a small dialog
// holding a link. Scripting, the Internet settings' protocol helpers, the
// system's preference panes and other running applications do not exist
// here: those calls answer "not available" and change nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/files/file_class.h"
#include "platform/types.h"

// The status of the calls that are not available here.
enum : OSStatus {
    kScriptingNotAvailableErr = -1750,
    kInternetConfigNotAvailableErr = -666,
    kProcessNotFoundErr = -600,
};

// The scripting component: never open here.
extern void* mainComponent;
bool InitAppleScript();
OSStatus DisposeAppleScript();
// The result, when given, is emptied.
OSStatus RunAppleScript(const char* source);
OSStatus LowRunAppleScript(const char* source, int32_t length, std::string* result);
OSStatus ExecuteAppleScriptEvent(const char* source, int32_t length, const void* event, std::string* result);

// Opens the address with the desktop's handler for it; a named browser
// would need scripting and is not available.
OSStatus LaunchURL(const char* address, ConstStringPtr browser);
OSStatus MakeOpenURLEvent(const char* address, void* event, uint32_t creator, const void* target, uint8_t newWindow);
// A message with a link to the address and one button: a click on the link
// (or Escape) opens the address and answers "not!", the button (or Return)
// answers "ok  ". The window is 500 + extraWidth by 128 + extraHeight.
uint32_t LaunchURLDialog(ConstStringPtr message, ConstStringPtr address, ConstStringPtr buttonTitle, int16_t iconID);

// Protocol helpers of the Internet settings: not available; the outs are
// left as they were.
OSStatus GetProtocolHelperApp(ConstStringPtr protocol, StringPtr name, uint32_t* creator);
OSStatus SetProtocolHelperApp(ConstStringPtr protocol, ConstStringPtr name, uint32_t creator);
OSStatus RemoveProtocolHelper(ConstStringPtr protocol);

// Shows the item in its folder (the folder opens), or opens the item.
void RevealInFinder(const FSRef* ref);
void RevealInFinder(FileClass* file);
OSStatus RevealInFinder(const char* path);
void OpenInFinder(FileClass* file);

OSStatus LaunchPreferencePane(ConstStringPtr identifier);
OSStatus GetProcessSerialNumber(uint32_t creator, int32_t* process);
OSStatus QuitApplicationByCreator(uint32_t creator);

// Launching applications is not available: -1, or 1, or fnfErr.
OSStatus LaunchApp(FileClass* file, int32_t* process);
OSStatus LaunchLocalApp(ConstStringPtr name, uint8_t flag);
OSStatus LaunchAppByCreator(int16_t volume, int32_t folder, uint32_t creator, uint32_t type);
OSStatus LaunchApplicationByCreator(uint32_t creator, uint32_t type);
OSStatus LaunchControlPanelByCreator(uint32_t creator);
