// Small string value classes, built in place as temporaries so that a
// conversion, a format or a join can be written inside an argument list:
//
//     ErrorDialog("Couldn't open file", Str("%s (%d)", name, err), 0, 0);
//     CopyString(PStr(cName), name);
//
// StrClass holds a C text of at most 255 characters, PStrClass a Str255.
// Each derived class only has a constructor that fills that text; none
// allocates memory or has virtual functions. A nil C string reads as the
// empty string.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "platform/types.h"

// Converts to an empty string of either kind: one shared 0 byte, which
// reads as an empty C string and as a length-prefixed string of length 0.
// Pass kEmptyStr where a string argument is optional or an empty detail
// line is wanted.
class AnyStr {
public:
    operator const char*() const;
    operator ConstStringPtr() const;
};
inline constexpr AnyStr kEmptyStr{};

class StrClass {
public:
    char text[256] = {};

    operator const char*() const { return text; }
    operator char*() { return text; }
};

class PStrClass {
public:
    Str255 text = {};

    operator ConstStringPtr() const { return text; }
    operator StringPtr() { return text; }
};

// Byte-for-byte equality of the texts; a C text equals a length-prefixed
// text when it has exactly that length and the same characters.
bool operator==(const StrClass& a, const StrClass& b);
bool operator==(const StrClass& a, const PStrClass& b);
bool operator==(const PStrClass& a, const PStrClass& b);

// Values printf-style formatting accepts: numbers and C strings (string
// objects pass their text).
template <typename T>
concept FormatArgument = std::is_arithmetic_v<T> || std::is_convertible_v<const T&, const char*>;

// A C text of at most 255 characters: copied from either kind of string, or
// formatted printf-style (output cut at 255 characters). Setting or
// formatting from the object's own text changes nothing.
class Str : public StrClass {
public:
    Str() = default;
    explicit Str(const char* src) { set(src); }
    explicit Str(ConstStringPtr src) { set(src); }
    template <FormatArgument Value, FormatArgument... Rest>
    Str(const char* format, const Value& value, const Rest&... rest) {
        set(format, value, rest...);
    }

    Str& operator=(const char* src) {
        set(src);
        return *this;
    }
    Str& operator=(ConstStringPtr src) {
        set(src);
        return *this;
    }

    const char* set(const char* src);
    const char* set(ConstStringPtr src);
    template <FormatArgument Value, FormatArgument... Rest>
    const char* set(const char* format, const Value& value, const Rest&... rest) {
        return SetFormatted(format, AsArgument(value), AsArgument(rest)...);
    }

    int32_t len() const;

private:
    template <typename T>
    static auto AsArgument(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return value;
        } else {
            return static_cast<const char*>(value);
        }
    }
    const char* SetFormatted(const char* format, ...);
};

// The C strings one after the other, to at most 255 characters; a nil ends
// the list: JoinCStrs2(folder, "/", name, nullptr).
class JoinCStrs2 : public StrClass {
public:
    template <typename... Pieces>
    requires(std::is_convertible_v<const Pieces&, const char*>&&...) explicit JoinCStrs2(
        const Pieces&... pieces) {
        const char* list[] = {static_cast<const char*>(pieces)..., nullptr};
        Join(list);
    }

private:
    void Join(const char* const* list);
};

// The length-prefixed strings one after the other with AddString255; a piece
// that would take the text past 255 characters is skipped and later pieces
// are still tried. A nil ends the list.
class JoinPStrs2 : public PStrClass {
public:
    template <typename... Pieces>
    requires(std::is_convertible_v<const Pieces&, ConstStringPtr>&&...) explicit JoinPStrs2(
        const Pieces&... pieces) {
        ConstStringPtr list[] = {static_cast<ConstStringPtr>(pieces)..., nullptr};
        Join(list);
    }

private:
    void Join(const ConstStringPtr* list);
};

// The first 255 characters of a C string as a length-prefixed string.
class PStr : public PStrClass {
public:
    explicit PStr(const char* src);
};

// DoubleToPString of the value.
class StrDoub : public PStrClass {
public:
    StrDoub(double value, int8_t decimals);
};

// A one-character text.
class Chr : public StrClass {
public:
    explicit Chr(char c);
};

// A path with every backslash, "/" and ":" turned into the platform's
// separator; "/" for nil.
class PlatformStr : public StrClass {
public:
    explicit PlatformStr(const char* path);
};
