/*
 * Fills the fixed buffers of the string value classes. The buffers start out zeroed by their
 * member initialisers, and the constructors rely on that: joins append to an empty text, and the
 * one-character and path texts get their terminator from it.
 */
#include "engine/text/string_classes.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/text/c_strings.h"
#include "engine/text/string_numbers.h"
#include "engine/text/strings.h"

namespace {

constexpr int32_t kMaxText = 255;

const unsigned char kSharedEmptyString[1] = {0};

}  // namespace

AnyStr::operator const char*() const { return reinterpret_cast<const char*>(kSharedEmptyString); }
AnyStr::operator ConstStringPtr() const { return kSharedEmptyString; }

bool operator==(const StrClass& a, const StrClass& b) { return EqualStr(a.text, b.text); }
bool operator==(const StrClass& a, const PStrClass& b) { return EqualStr(a.text, b.text); }
bool operator==(const PStrClass& a, const PStrClass& b) { return EqualStr(a.text, b.text, true, true); }

const char* Str::set(const char* src) {
    // Setting an object from its own buffer is skipped, as the text is already in place.
    if (src != text) strcpymax(text, src, kMaxText);
    return text;
}

const char* Str::set(ConstStringPtr src) {
    if (reinterpret_cast<const char*>(src) != text) PToCStr(src, text);
    return text;
}

const char* Str::SetFormatted(const char* format, ...) {
    if (format == text) return text;
    // Formatting goes through a scratch buffer, so that an argument may be
    // this object's own text.
    char formatted[kMaxText + 1];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts the output to 255 characters and still terminates it.
    std::vsnprintf(formatted, sizeof formatted, format ? format : "", arguments);
    va_end(arguments);
    std::memcpy(text, formatted, sizeof text);
    return text;
}

int32_t Str::len() const { return int32_t(std::strlen(text)); }

void JoinCStrs2::Join(const char* const* list) {
    // Once the text is full, strcatmax leaves it alone, so later pieces have no effect. The first
    // null pointer ends the list, even if it was passed as a piece.
    for (; *list; list++) strcatmax(text, *list, kMaxText);
}

void JoinPStrs2::Join(const ConstStringPtr* list) {
    for (; *list; list++) AddString255(*list, text);
}

PStr::PStr(const char* src) { CToPStr(src, text); }

StrDoub::StrDoub(double value, int8_t decimals) { DoubleToPString(value, decimals, text); }

// The zeroed byte that follows ends the text; a 0 character gives the empty string.
Chr::Chr(char c) { text[0] = c; }

PlatformStr::PlatformStr(const char* path) {
    if (path) {
        // GetPlatformStr writes no terminator. At most 255 of the 256 zeroed bytes are filled, so
        // the last one stays 0.
        GetPlatformStr(path, text, kMaxText);
    } else {
        text[0] = PlatformChar();
    }
}
