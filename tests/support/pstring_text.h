// Length-prefixed strings in tests: the characters of one as a std::string,
// for expectations, and one made from a text, for arguments.
#pragma once

#include <cstring>
#include <string>

#include "platform/types.h"

inline std::string PText(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

// A length-prefixed copy of a text of at most 255 characters.
struct PString {
    unsigned char bytes[256];
    explicit PString(const std::string& text) {
        bytes[0] = uint8_t(text.size() < 255 ? text.size() : 255);
        std::memcpy(bytes + 1, text.data(), bytes[0]);
    }
    operator ConstStringPtr() const { return bytes; }
};
