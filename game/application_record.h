// The game's entries in the engine's application record.
#pragma once

#include "platform/types.h"

// The creator code: 'V', 'T', '3' and the increment sign 0xC6.
constexpr FourCharCode kCreatorCode = FourCC("VT3\xC6");

// Fills APPL with the game's names, creator code, flags and pixel depths;
// start-up calls it before the engine starts.
void SetupApplicationRecord();
