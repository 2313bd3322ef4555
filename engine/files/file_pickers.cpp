/*
 * Answers both file pickers with a cancel, reading none of their arguments, and appends big-endian
 * values to a buffer whose room the caller must ensure.
 */
#include "engine/files/file_pickers.h"

#include "platform/big_endian.h"

int16_t GetNewFile(OSType, OSType, FileClass*, ConstStringPtr, ConstStringPtr, Boolean) { return kPickerCancelled; }

int16_t GetOpenFile(const OSType*, uint8_t, FileClass*, Boolean, Boolean) { return kPickerCancelled; }

void PtrWrite_Short(uint8_t*& pointer, uint16_t value) {
    WriteBigEndian16(pointer, value);
    pointer += 2;
}

void PtrWrite_Long(uint8_t*& pointer, uint32_t value) {
    WriteBigEndian32(pointer, value);
    pointer += 4;
}
