// The one road by which failures and notices reach the user.
//
// AlertDialog shows a message and a detail line with one default button.
// ErrorDialog shows "Error:  " and the message with the failing operation as
// the detail line; a fatal error then lets the game save what it can through
// the application's ErrorTrap hook, shuts the program down and ends the
// process with a failure status. Once a fatal error is being reported, every
// later ErrorDialog shows nothing and only calls the hook (which is itself
// guarded against re-entry). Every alert and error is written to standard
// error first.
//
// The road sits at the bottom of the engine so that any code can report a
// failure; the dialogs that show the messages, and the orderly shutdown that
// follows a fatal one, are higher up and register themselves here. Until
// they have, messages reach standard error only and a fatal error ends the
// process directly.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

// Length-prefixed texts, C strings, or a number as the detail ("%d"), or two
// numbers as message and detail. A C string reaches the dialog and standard
// error whole, past the 255 bytes of a length-prefixed text (a detail that
// starts with a long path keeps what is wrong at its end); only the error's
// message is joined to "Error:  " as a length-prefixed text.
void AlertDialog(ConstStringPtr message, ConstStringPtr detail, const char* buttonTitle);
void AlertDialog(const char* message, const char* detail, const char* buttonTitle);
void AlertDialog(const char* message, int32_t number, const char* buttonTitle);
void AlertDialog(ConstStringPtr message, int32_t number, const char* buttonTitle);
void AlertDialog(int32_t message, int32_t number, const char* buttonTitle);

// The view flag is accepted and changes nothing.
void ErrorDialog(ConstStringPtr message, ConstStringPtr detail, uint8_t view, uint8_t fatal);
void ErrorDialog(const char* message, const char* detail, uint8_t view, uint8_t fatal);
void ErrorDialog(const char* message, int16_t code, uint8_t view, uint8_t fatal);
void ErrorDialog(ConstStringPtr message, int16_t code, uint8_t view, uint8_t fatal);

// Shows nothing.
void DebugDialog(const char* message, const char* detail, uint8_t flag);
void DebugDialog(ConstStringPtr message, ConstStringPtr detail, uint8_t flag);

// Set by the first fatal ErrorDialog and never cleared.
extern uint8_t errorShutdown;

// Calls the application's ErrorTrap hook, guarded against re-entry: a hook
// that itself raises an error does not call the hook again.
void CallErrorTrapHook();

// What shows alerts and errors once the texts have reached standard error:
// the alert with its message, detail and button title, and the error with
// its whole text ("Error:  " and the message) and detail. The texts are Mac
// OS Roman bytes, as long as they were given: a C string is never cut.
struct AlertPresenter {
    void (*showAlert)(const std::string& message, const std::string& detail, const char* buttonTitle);
    void (*showError)(const std::string& text, const std::string& detail);
};
void SetAlertPresenter(const AlertPresenter& presenter);

// The orderly shutdown that a fatal error runs before the process ends; it
// must return to its caller.
void SetFatalShutdownProc(void (*shutdown)());

// Ends the process with the status: 0 when the user quit, nonzero after a
// fatal error. Standard output and error are flushed; the libraries' exit
// handlers do not run.
[[noreturn]] void EndProcess(int status);

// Test seam: replaces the final exit of EndProcess. The replacement must not
// return to its caller (tests throw or longjmp out of it); nil restores the
// real exit.
using ProcessEndProc = void (*)(int status);
void SetProcessEndProc(ProcessEndProc proc);
