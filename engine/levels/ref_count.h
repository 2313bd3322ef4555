// A reference count embedded in a heap object shared by several holders:
// the count starts at 1 for the holder that made the object, each further
// holder acquires it, and the last release deletes the object.
#pragma once

#include <cstdint>

template <class Owner>
class RefCount {
public:
    explicit RefCount(Owner* theOwner) : owner(theOwner) {}
    RefCount(const RefCount&) = delete;
    RefCount& operator=(const RefCount&) = delete;

    int32_t Acquire() { return ++count; }
    // The count left; at 0 or less the owner has been deleted.
    int32_t Release() {
        const int32_t left = --count;
        if (left <= 0) delete owner;
        return left;
    }
    int32_t Count() const { return count; }

private:
    int32_t count = 1;
    Owner* owner;
};
