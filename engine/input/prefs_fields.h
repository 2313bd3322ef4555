// Strict reads of the joystick entries that a hero's preferences keep: a
// value that is not what its key promises is refused with a message on
// standard error, and the caller's value stays as it was, as for a key that
// is missing.
#pragma once

#include <cstdint>
#include <string>

class PlistTag;

// The integer under the key, when it is a whole number from `low` to
// `high`. False, quietly, when the key is missing; false with a message
// naming the list, the key and the text when it is anything else.
bool ReadPrefsInteger(PlistTag* dict, const char* key, int32_t low, int32_t high, int32_t* out, const char* list);

// The string under the key; false when it is missing.
bool ReadPrefsString(PlistTag* dict, const char* key, std::string* out);
