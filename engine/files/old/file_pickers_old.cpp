/*
 * Returns kPickerCancelled from both pickers for old records, whatever the arguments.
 */
#include "engine/files/old/file_pickers_old.h"

int16_t GetNewFile(OSType, OSType, FileClass_OLD*, ConstStringPtr, ConstStringPtr, Boolean, Boolean) {
    return kPickerCancelled;
}

int16_t GetOpenFile(const OSType*, int8_t, FileClass_OLD*, Boolean, Boolean) { return kPickerCancelled; }
