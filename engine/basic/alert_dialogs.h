// The one road by which failures and notices reach the user.
//
// Until the modal dialog toolkit exists these write to standard error only:
// "Error:  " and the message, then the detail line. A fatal error calls the
// application's ErrorTrap hook once and shuts down; any later error during
// that shutdown only calls the hook.
#pragma once

#include <cstdint>

void AlertDialog(const char* message, const char* detail, const char* buttonTitle);
void ErrorDialog(const char* message, const char* detail, uint8_t view, uint8_t fatal);

// Set by the first fatal ErrorDialog and never cleared.
extern uint8_t errorShutdown;
