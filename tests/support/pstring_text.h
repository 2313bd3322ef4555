// The characters of a length-prefixed string as a std::string, for test
// expectations.
#pragma once

#include <string>

#include "platform/types.h"

inline std::string PText(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }
