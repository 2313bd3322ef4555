// Asking the user for a file to open or a file to save. There is no file
// dialog in this system: both pickers answer as if the user cancelled (no
// part of the game asks them anything).
#pragma once

#include <cstdint>

#include "engine/files/file_class.h"

enum : int16_t { kPickerDone = 1, kPickerCancelled = 2, kPickerCreationFailed = 3 };

// kPickerCancelled; the record is left as it was.
int16_t GetNewFile(OSType type, OSType creator, FileClass* file, ConstStringPtr message,
                   ConstStringPtr defaultName, Boolean replace);
// kPickerCancelled; the record is left as it was.
int16_t GetOpenFile(const OSType* types, uint8_t count, FileClass* file, Boolean writable, Boolean noFallback);

// Big-endian writers of the pickers' type lists: the value goes at the
// pointer, which then moves past it.
void PtrWrite_Short(uint8_t*& pointer, uint16_t value);
void PtrWrite_Long(uint8_t*& pointer, uint32_t value);
