// Asking the user for a file, with old records. There is no file dialog in
// this system (engine/files/file_pickers.h): both pickers answer as if the
// user cancelled, kPickerCancelled, and leave the record as it was.
#pragma once

#include <cstdint>

#include "engine/files/file_pickers.h"
#include "engine/files/old/file_class_old.h"

int16_t GetNewFile(OSType type, OSType creator, FileClass_OLD* file, ConstStringPtr message,
                   ConstStringPtr defaultName, Boolean useDataFork, Boolean replace);
int16_t GetOpenFile(const OSType* types, int8_t count, FileClass_OLD* file, Boolean writable, Boolean spare);
