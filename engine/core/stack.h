// A last-in, first-out store with a capacity fixed when it is made. Push,
// Pop and Top answer false on a full or empty stack; the user decides what
// that means. Items are stored and returned by copy.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>

#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "platform/types.h"

template <class T>
class Stack {
public:
    explicit Stack(int16_t n) { DumbInit(n); }
    ~Stack() { Dispose(); }
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;

    // Makes the slots: n of them for n from 1 to 9999, otherwise 10. Slots
    // that cannot be obtained are a fatal error.
    void DumbInit(int16_t n) {
        Dispose();
        int16_t slots = (n < 1 || n > 9999) ? int16_t(10) : n;
        top = -1;
        items = static_cast<T*>(JX_NewPtr(sizeof(T) * size_t(slots)));
        if (!items) {
            ErrorDialog("Out of memory, couldn't create stack", "", 0, 1);
            return;
        }
        capacity = slots;
        if constexpr (!std::is_trivially_default_constructible_v<T>) {
            for (int16_t i = 0; i < capacity; i++) new (&items[i]) T();
        }
    }

    Boolean IsFull() const { return capacity == top + 1; }
    Boolean IsEmpty() const { return top == -1; }
    int16_t Size() const { return int16_t(top + 1); }

    Boolean Push(const T& item) {
        if (IsFull()) return false;
        top++;
        items[top] = item;
        return true;
    }

    // Removes the top item, copying it to *out when out is not nil.
    Boolean Pop(T* out) {
        if (IsEmpty()) return false;
        if (out) *out = items[top];
        top--;
        return true;
    }

    // Copies the top item to *out (when not nil) and leaves it stacked.
    Boolean Top(T* out) const {
        if (IsEmpty()) return false;
        if (out) *out = items[top];
        return true;
    }

    // Whether any stacked item equals the given one.
    Boolean Contains(const T& item) const {
        for (int16_t i = top; i >= 0; i--) {
            if (items[i] == item) return true;
        }
        return false;
    }

    // Releases the slots; the stack must not be used again until DumbInit.
    void Dispose() {
        if (capacity == 0) return;
        if constexpr (!std::is_trivially_destructible_v<T>) {
            for (int16_t i = capacity; i-- > 0;) items[i].~T();
        }
        JX_DisposePtr(items);
        items = nullptr;
        capacity = 0;
    }

private:
    int16_t capacity = 0;
    int16_t top = -1;
    T* items = nullptr;
};
