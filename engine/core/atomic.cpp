/*
 * Wraps std::atomic_ref around the caller's plain bytes, words and pointers, so that each
 * operation is one indivisible step. The typed functions narrow their arguments and pass them to
 * shared templates; the lock is bit 0 of a byte, taken through the bit operations. The error
 * record is ordinary shared state: reporting fills it and fetching empties it for the next.
 */
#include "engine/core/atomic.h"

#include <atomic>

#include "engine/text/strings.h"

namespace {
struct AtomicErrorRecord {
    bool recorded;
    int32_t code;
    Str31 fileName;
    int32_t line;
};
AtomicErrorRecord firstError{};

// Bits run from 0 to 7; bit 8 gives 256, cut to mask 0, which changes nothing and reads as clear.
uint8_t BitMask(int bit) { return uint8_t(1u << bit); }

template <class T>
bool CompareAndSwap(T oldValue, T newValue, T* address) {
    // On failure the value found goes into the local oldValue and is lost, so a caller that
    // retries must read again.
    return std::atomic_ref<T>(*address).compare_exchange_strong(oldValue, newValue);
}

// The atomic addition wraps; so does the new value computed from the old one.
template <class T>
T Add(int32_t delta, T* address) {
    const T step = T(delta);
    const T old = std::atomic_ref<T>(*address).fetch_add(step);
    // Summed unsigned because signed 32-bit overflow is undefined; for int8_t, 127 + 1 gives 128,
    // cut to -128.
    return T(uint32_t(old) + uint32_t(step));
}
}  // namespace

bool AtomicSetBit(uint8_t* address, int bit) {
    return (std::atomic_ref<uint8_t>(*address).fetch_or(BitMask(bit)) & BitMask(bit)) != 0;
}

bool AtomicClearBit(uint8_t* address, int bit) {
    return (std::atomic_ref<uint8_t>(*address).fetch_and(uint8_t(~BitMask(bit))) & BitMask(bit)) != 0;
}

bool AtomicTestBit(const uint8_t* address, int bit) {
    return (std::atomic_ref<uint8_t>(*const_cast<uint8_t*>(address)).load() & BitMask(bit)) != 0;
}

bool AtomicCompareAndSwapPtr(void* oldValue, void* newValue, void** address) {
    return CompareAndSwap(oldValue, newValue, address);
}

bool AtomicCompareAndSwap32(uint32_t oldValue, uint32_t newValue, uint32_t* address) {
    return CompareAndSwap(oldValue, newValue, address);
}

bool AtomicCompareAndSwap16(uint32_t oldValue, uint32_t newValue, uint16_t* address) {
    return CompareAndSwap(uint16_t(oldValue), uint16_t(newValue), address);
}

bool AtomicCompareAndSwap8(uint32_t oldValue, uint32_t newValue, uint8_t* address) {
    return CompareAndSwap(uint8_t(oldValue), uint8_t(newValue), address);
}

int32_t AtomicAdd32(int32_t delta, int32_t* address) { return Add(delta, address); }

int16_t AtomicAdd16(int32_t delta, int16_t* address) { return Add(delta, address); }

int8_t AtomicAdd8(int32_t delta, int8_t* address) { return Add(delta, address); }

// The old bit decides: clear means this call took the lock, so a second call by the holder fails.
bool AtomicAcquireLock(uint8_t* lock) { return !AtomicSetBit(lock, 0); }

void AtomicClearLock(uint8_t* lock) { std::atomic_ref<uint8_t>(*lock).store(0); }

bool IsOpenTransportAvailable() { return true; }

bool UseOTAtomicity(bool flag) { return flag; }

void ReportAtomicError(int32_t code, ConstStringPtr fileName, int32_t line) {
    if (firstError.recorded) return;
    firstError.recorded = true;
    firstError.code = code;
    firstError.line = line;
    firstError.fileName[0] = 0;
    CopyString(fileName, firstError.fileName);
}

bool AtomicError(int32_t* code, StringPtr fileName, int32_t* line) {
    if (!firstError.recorded) return false;
    *code = firstError.code;
    CopyString(firstError.fileName, fileName);
    *line = firstError.line;
    firstError = AtomicErrorRecord{};
    return true;
}
