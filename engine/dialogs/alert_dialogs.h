// The one road by which failures and notices reach the user.
//
// AlertDialog shows a message and a detail line with one default button.
// ErrorDialog shows "Error:  " and the message with the failing operation as
// the detail line, and beeps; a fatal error then lets the game save what it
// can through the application's ErrorTrap hook and shuts the program down.
// Once a fatal error is being reported, every later ErrorDialog shows
// nothing and only calls the hook (which is itself guarded against
// re-entry). Every alert and error is also written to standard error; with
// no display the dialog answers its default button.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Length-prefixed texts, C strings, or a number as the detail ("%d"), or two
// numbers as message and detail.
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

// "OpenAL is required for sound playback."
void OpenALRequiredAlert();

// Set by the first fatal ErrorDialog and never cleared.
extern uint8_t errorShutdown;
