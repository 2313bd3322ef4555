// Atomic operations on bytes, 16- and 32-bit words and pointers, a one-byte
// lock, and a record of the first error that atomic code reports. The game
// runs on one thread; these serve code that may run beside it. Addresses must
// be aligned to their value's size.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Bits are numbered from 0, the least significant. Set and clear return the
// bit's previous value.
bool AtomicSetBit(uint8_t* address, int bit);
bool AtomicClearBit(uint8_t* address, int bit);
bool AtomicTestBit(const uint8_t* address, int bit);

// Stores the new value when the address holds the old one; true when it did.
// The 16- and 8-bit forms cut both values to their width.
bool AtomicCompareAndSwapPtr(void* oldValue, void* newValue, void** address);
bool AtomicCompareAndSwap32(uint32_t oldValue, uint32_t newValue, uint32_t* address);
bool AtomicCompareAndSwap16(uint32_t oldValue, uint32_t newValue, uint16_t* address);
bool AtomicCompareAndSwap8(uint32_t oldValue, uint32_t newValue, uint8_t* address);

// Adds the delta (cut to the width) and returns the new value, wrapping.
int32_t AtomicAdd32(int32_t delta, int32_t* address);
int16_t AtomicAdd16(int32_t delta, int16_t* address);
int8_t AtomicAdd8(int32_t delta, int8_t* address);

// A lock is one byte, 0 when free. Acquiring never waits: true when the lock
// was free and is now held by the caller.
bool AtomicAcquireLock(uint8_t* lock);
void AtomicClearLock(uint8_t* lock);

// There is one set of atomic operations here: it is always available, and
// the selection between implementations has nothing to select.
bool IsOpenTransportAvailable();
bool UseOTAtomicity(bool flag);

// Records an error unless one is already recorded. The file name is kept
// when it has at most 31 characters (otherwise the record has an empty name).
// The record itself is not atomic.
void ReportAtomicError(int32_t code, ConstStringPtr fileName, int32_t line);
// False when nothing is recorded; otherwise hands out the recorded error,
// clears the record and returns true.
bool AtomicError(int32_t* code, StringPtr fileName, int32_t* line);
