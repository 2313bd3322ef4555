// One-shot text transformations as string objects: case, trimming, padding,
// repetition, replacement, reversal and substrings. Each holds its result as
// a C text cut at 255 characters; a nil text reads as the empty string.
// "White space" is WhiteSpace() of the C-string functions: characters 9 to
// 13 and the space.
#pragma once

#include <cstdint>

#include "engine/text/string_classes.h"

// Every character through the C library's case conversion.
class StrToUpper : public StrClass {
public:
    explicit StrToUpper(const char* src);
};
class StrToLower : public StrClass {
public:
    explicit StrToLower(const char* src);
};

// Only the first character converted.
class UCFirst : public StrClass {
public:
    explicit UCFirst(const char* src);
};
class LCFirst : public StrClass {
public:
    explicit LCFirst(const char* src);
};

// The first character of every word converted: a character that is not the
// separator and follows one (or starts the text). A separator of 0 means
// white space.
class UCWords : public StrClass {
public:
    explicit UCWords(const char* src, char separator = 0);
};
class LCWords : public StrClass {
public:
    explicit LCWords(const char* src, char separator = 0);
};

// The text without its leading (trailing) run of the character, or of white
// space for 0.
class LTrim : public StrClass {
public:
    explicit LTrim(const char* src, char c = 0);
};
class RTrim : public StrClass {
public:
    explicit RTrim(const char* src, char c = 0);
};

// n copies of the character before (after) the text.
class LPad : public StrClass {
public:
    LPad(const char* src, int32_t n, char c);
};
class RPad : public StrClass {
public:
    RPad(const char* src, int32_t n, char c);
};

// The text n times over.
class Repeat : public StrClass {
public:
    Repeat(const char* src, int32_t n);
};

// Replaces at most `count` occurrences, left to right, without overlap (a
// count of 0 or less replaces nothing). In the pointer forms nil means no
// limit, and the number of replacements made is stored through the pointer.
// An empty pattern is never found.
class StrReplace : public StrClass {
public:
    StrReplace(const char* src, char from, char to, int32_t count);
    StrReplace(const char* src, char from, char to, int32_t* count);
    StrReplace(const char* src, const char* pattern, const char* replacement, int32_t count);
    StrReplace(const char* src, const char* pattern, const char* replacement, int32_t* count);

private:
    int32_t ReplaceChars(const char* src, char from, char to, int32_t count);
    int32_t ReplacePattern(const char* src, const char* pattern, const char* replacement, int32_t count);
};

// The characters in reverse order (of a longer text, its last 255).
class StrRev : public StrClass {
public:
    explicit StrRev(const char* src);
};

// A substring. A negative start counts from the end (and is raised to 0 if
// still negative); a start at or past the end gives the empty text. A
// negative length drops that many characters from the end of the rest, a
// smaller length cuts the rest to it: of "Zorozu Keep", start -4 gives
// "Keep", start 2 and length 3 "roz", start 0 and length -5 "Zorozu".
class SubStr : public StrClass {
public:
    SubStr(const char* src, int32_t start, int32_t length = INT32_MAX);
};
