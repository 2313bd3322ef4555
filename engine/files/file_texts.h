// Message texts of the file layers, which quote length-prefixed names.
#pragma once

#include <string>

#include "platform/types.h"

inline std::string TextOf(ConstStringPtr text) {
    return text ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string();
}

// before + the name + after, as one C++ string.
inline std::string Quoted(const char* before, ConstStringPtr name, const char* after) {
    return before + TextOf(name) + after;
}
