/*
 * Looks up an entry by key in a plist dictionary and hands out its value; an integer's text must
 * parse in full and lie in the caller's range before the output is written.
 */
#include "engine/input/prefs_fields.h"

#include <cstdio>

#include "engine/data/plist_tag.h"

namespace {
// A whole decimal number, optionally signed, within 32 bits.
bool ParseWhole(const std::string& text, int64_t* out) {
    size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    // Refuses a lone sign, and more than ten digits, which keeps the sum far inside 64 bits.
    // "4294967296" still passes here and is left to the caller's range test.
    if (i == text.size() || text.size() - i > 10) return false;
    int64_t value = 0;
    for (; i < text.size(); i++) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    *out = text[0] == '-' ? -value : value;
    return true;
}
}  // namespace

bool ReadPrefsInteger(PlistTag* dict, const char* key, int32_t low, int32_t high, int32_t* out, const char* list) {
    PlistTag* tag = dict->FindTag(kPlistInteger, key, 0);
    if (!tag) return false;
    Str255 value;
    tag->GetValue(value);
    // A Str255 keeps its length in byte 0, so the text starts at byte 1.
    const std::string text(reinterpret_cast<const char*>(value + 1), value[0]);
    int64_t number = 0;
    if (text.empty() || !ParseWhole(text, &number) || number < low || number > high) {
        std::fprintf(stderr, "%s: \"%s\" is \"%s\", not a whole number from %d to %d; it is not used.\n", list, key,
                     text.c_str(), int(low), int(high));
        return false;
    }
    *out = int32_t(number);
    return true;
}

bool ReadPrefsString(PlistTag* dict, const char* key, std::string* out) {
    return dict->GetString(key, out, 0) != nullptr;
}
