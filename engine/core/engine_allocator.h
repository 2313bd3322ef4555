// A standard-library allocator over the engine's failing allocator
// (memory.h): containers whose growth may fail, as some records specify,
// see std::bad_alloc when it does, and tests can make it fail.
#pragma once

#include <cstddef>
#include <new>

#include "engine/core/memory.h"

template <class T>
struct EngineAllocator {
    using value_type = T;
    EngineAllocator() = default;
    template <class U>
    EngineAllocator(const EngineAllocator<U>&) {}
    T* allocate(size_t n) {
        void* block = JX_NewPtr(n * sizeof(T));
        if (!block) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, size_t) { JX_DisposePtr(block); }
    template <class U>
    bool operator==(const EngineAllocator<U>&) const { return true; }
};
