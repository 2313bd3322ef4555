/*
 * Serves zeroed blocks from calloc, with a countdown that can force one failure.
 */
#include "engine/core/memory.h"

#include <cstdlib>

namespace {
int allocationsBeforeFailure = -1;
}

void* JX_NewPtr(size_t size) {
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        return nullptr;
    }
    if (allocationsBeforeFailure > 0) allocationsBeforeFailure--;
    // Zero bytes becomes one, so an empty request still gets a real block.
    return std::calloc(1, size == 0 ? 1 : size);
}

void JX_DisposePtr(void* block) { std::free(block); }

void JX_FailAllocationAfter(int successes) { allocationsBeforeFailure = successes; }
