// Small pieces around the engine's dialogs: a handler that ends a modal
// loop on any push button, a size in K or M for a message, and an alert
// showing the end of a URL's path.
#pragma once

#include <cstdint>

#include "platform/toolkit/control_events.h"
#include "platform/types.h"

// Ends the modal loop of the window when a push button is hit; keys are
// left alone.
bool ModalDialogHandler(DialogEvent& event, void* data);

// Appends the size: " K" for up to 1,048,575 bytes, else " M" of the count
// divided by 1024; the whole number of 1024s, ".", one digit for the part
// below a whole unit: 1536 bytes give "1.5 K". Nothing when it would not fit.
void AddBytesToString(uint32_t bytes, StringPtr text);

// An alert of the URL's path without its first 50 characters.
void CheckURLPathDialog(const char* url);
