// Message texts of the old file layer.
#pragma once

#include "engine/files/file_texts.h"
#include "platform/types.h"

// A fatal ErrorDialog whose message ends in the code in decimal.
void FatalWithCode(const char* message, OSErr code, const char* detail);
