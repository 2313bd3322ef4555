// The engine's allocator for allocations whose failure the engine handles:
// zero-filled blocks, nil on failure. Tests can make it fail on purpose.
#pragma once

#include <cstddef>

// A zero-filled block of `size` bytes, or nil when memory runs out (or when a
// test asked for a failure). Free with JX_DisposePtr.
void* JX_NewPtr(size_t size);
void JX_DisposePtr(void* block);

// Test seam: the next `successes` allocations succeed, the one after fails,
// then allocation behaves normally again. A negative value disables it.
void JX_FailAllocationAfter(int successes);
