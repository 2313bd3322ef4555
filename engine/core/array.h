// The engine's growable array: a counted block of entries of T with a short
// debugging name shown in its fatal error messages.
//
// The array never grows by itself and keeps no spare capacity: every change
// of size makes a block of exactly the new count. New blocks start
// zero-filled, and entries of class types are then built with their default
// constructor. Access has no bounds test. Failing to get memory is fatal
// ("Out of memory, couldn't create array", with the name as detail).
//
// Entries that survive Resize or RemoveEntries keep what they own: plain
// entries move as raw bytes, class entries are move-constructed into the new
// block. ResizeComplex copies them with their assignment instead.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/text/string_numbers.h"
#include "engine/text/strings.h"
#include "platform/types.h"

template <class T>
class Array {
public:
    explicit Array(uint32_t n = 0, const char* theName = "(unnamed)") {
        SetName(theName, -1);
        Init(n);
    }
    // An empty array with an empty name, then a copy of the other's entries.
    Array(const Array& other) { *this = other; }
    ~Array() { Dispose(); }

    // n fresh entries. An array that already holds entries releases them first.
    void Init(uint32_t n) {
        Dispose();
        if (n == 0) return;
        T* block = NewBlock(n);
        if (!block) return;
        ConstructEntries(block, 0, n);
        data = block;
        count = n;
    }
    void ManualInit(uint32_t n) { Init(n); }

    // The name, refused when longer than 31 characters; then, for an index
    // of 0 or more, "[", the index and "]", each appended only if the name
    // stays within 31 characters.
    void SetName(ConstStringPtr newName, int16_t index = -1) {
        CopyString(newName, name);
        if (index < 0) return;
        Str255 piece;
        CToPStr("[", piece);
        AddString(piece, name);
        AddNumToString(index, name);
        CToPStr("]", piece);
        AddString(piece, name);
    }
    void SetName(const char* newName, int16_t index = -1) {
        Str255 text;
        CToPStr(newName, text);
        SetName(text, index);
    }

    uint32_t Size() const { return count; }
    ConstStringPtr Name() const { return name; }
    // The first entry; nil while the array is empty.
    T* Data() const { return data; }

    // No bounds test: i < Size() is the caller's duty.
    T& operator[](uint32_t i) { return data[i]; }
    const T& operator[](uint32_t i) const { return data[i]; }

    // Reallocates to n entries. The first min(n, old) entries survive in
    // place; with keepAtEnd, growing puts the fresh entries first and
    // shrinking keeps the last n entries.
    void Resize(uint32_t n, Boolean keepAtEnd) { Reshape(n, keepAtEnd, false); }
    // As Resize, copying the survivors with their assignment.
    void ResizeComplex(uint32_t n, Boolean keepAtEnd) { Reshape(n, keepAtEnd, true); }

    // Removes entries start to start + n - 1, keeping the order of the rest.
    // Removing none does nothing; a range beyond the end is fatal.
    void RemoveEntries(uint32_t start, uint32_t n) {
        if (n == 0) return;
        if (n > count || start > count - n) {
            char message[320];
            char nameText[256];
            PToCStr(name, nameText);
            std::snprintf(message, sizeof message, "Can't remove %u entries from array %s[%u].", n, nameText,
                          count);
            ErrorDialog(message, "", 0, 1);
            return;
        }
        uint32_t newCount = count - n;
        T* block = nullptr;
        if (newCount != 0) {
            block = NewBlock(newCount);
            if (!block) return;
        }
        DestroyEntries(data, start, start + n);
        Relocate(data, 0, block, 0, start);
        Relocate(data, start + n, block, start, count - start - n);
        JX_DisposePtr(data);
        data = block;
        count = newCount;
    }

    // Copies the other's entries; the name stays this array's own.
    Array& operator=(const Array& other) {
        if (&other == this) return *this;
        ManualInit(other.count);
        for (uint32_t i = 0; i < count; i++) data[i] = other.data[i];
        return *this;
    }

    void Dispose() {
        if (count == 0) return;
        DestroyEntries(data, 0, count);
        JX_DisposePtr(data);
        data = nullptr;
        count = 0;
    }

private:
    static constexpr bool kPlainEntries = std::is_trivially_copyable_v<T>;

    // A zero-filled block for n entries, nothing built in it yet; nil, after
    // the fatal report, when there is no memory.
    T* NewBlock(uint32_t n) {
        T* block = static_cast<T*>(JX_NewPtr(sizeof(T) * size_t(n)));
        if (!block) {
            char detail[256];
            PToCStr(name, detail);
            ErrorDialog("Out of memory, couldn't create array", detail, 0, 1);
        }
        return block;
    }

    static void ConstructEntries(T* block, uint32_t from, uint32_t to) {
        if constexpr (!std::is_trivially_default_constructible_v<T>) {
            for (uint32_t i = from; i < to; i++) new (&block[i]) T();
        }
    }

    // Last entry first.
    static void DestroyEntries(T* block, uint32_t from, uint32_t to) {
        if constexpr (!std::is_trivially_destructible_v<T>) {
            for (uint32_t i = to; i-- > from;) block[i].~T();
        }
    }

    // Moves n entries into unbuilt slots of another block; the sources are
    // finished with afterwards.
    static void Relocate(T* source, uint32_t from, T* target, uint32_t to, uint32_t n) {
        if (n == 0) return;
        if constexpr (kPlainEntries) {
            std::memcpy(&target[to], &source[from], sizeof(T) * size_t(n));
        } else {
            for (uint32_t i = 0; i < n; i++) {
                new (&target[to + i]) T(std::move(source[from + i]));
                source[from + i].~T();
            }
        }
    }

    void Reshape(uint32_t n, Boolean keepAtEnd, bool byAssignment) {
        if (n == count) return;
        if (n == 0) {
            Dispose();
            return;
        }
        T* block = NewBlock(n);
        if (!block) return;
        uint32_t kept = std::min(n, count);
        uint32_t from = (keepAtEnd && n < count) ? count - n : 0;  // first surviving old entry
        uint32_t to = (keepAtEnd && n > count) ? n - count : 0;    // its new position
        if (byAssignment) {
            ConstructEntries(block, 0, n);
            for (uint32_t i = 0; i < kept; i++) block[to + i] = data[from + i];
            DestroyEntries(data, 0, count);
        } else {
            ConstructEntries(block, 0, to);
            ConstructEntries(block, to + kept, n);
            DestroyEntries(data, 0, from);
            DestroyEntries(data, from + kept, count);
            Relocate(data, from, block, to, kept);
        }
        JX_DisposePtr(data);
        data = block;
        count = n;
    }

    uint32_t count = 0;
    T* data = nullptr;
    Str255 name = {};
};
