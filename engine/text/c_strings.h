// Bounded C strings: copying, appending and searching with explicit limits,
// the path separator, and the "^0" to "^3" substitution in message texts.
//
// The Copy/Add functions use the two limits of the engine's length-prefixed
// strings, 31 and 255 characters, and return 0, or -1 for a nil pointer or a
// refused result (the destination is then unchanged). Copies cut; appends
// refuse. A nil text reads as the empty string wherever nothing is reported.
#pragma once

#include <cstdint>
#include <string>

// Copies at most 31 (255) characters and a 0 byte; longer sources are cut.
int16_t CopyCString(const char* src, char* dst);
int16_t CopyCString255(const char* src, char* dst);
// Appends; refuses when the result would reach 32 (256) characters.
int16_t AddCString(const char* src, char* dst);
int16_t AddCString255(const char* src, char* dst);

// Copies as strncpy does (filling up to n with 0 bytes), then sets dst[n]
// to 0: dst holds n + 1 bytes. Returns the length of dst.
int32_t strcpylen(char* dst, const char* src, int32_t n);
// Copies at most n characters and a 0 byte. Returns the length of dst.
int32_t strcpymax(char* dst, const char* src, int32_t n);
// Appends as much of src as keeps dst within max characters (dst holds
// max + 1 bytes); a dst already at or past max is left alone. Returns the
// length of dst.
int32_t strcatmax(char* dst, const char* src, int32_t max);
// 0 when the first n characters match (or both end together before n),
// 1 at the first difference.
int16_t strcmplen(const char* a, const char* b, int32_t n);

// Searches from index start on (a negative start counts as 0). Patterns are
// counted without overlap; an empty pattern is never found. strpos and
// strrpos give -1 when there is no occurrence or start is past the text.
int32_t strpos(const char* text, char c, int32_t start);
int32_t strpos(const char* text, const char* pattern, int32_t start);
int32_t strrpos(const char* text, char c, int32_t start);
int32_t strrpos(const char* text, const char* pattern, int32_t start);
int32_t strcount(const char* text, char c, int32_t start);
int32_t strcount(const char* text, const char* pattern, int32_t start);

// Tokenizer with a whole character sequence as separator. A text starts a
// new scan, nil continues the previous one (one scan for the whole program);
// the separator's occurrence is overwritten with a 0 byte. Empty tokens
// between adjacent separators are returned; nil once the text is used up.
// An empty separator makes the rest of the text one token.
char* strtok2(char* text, const char* separator);

bool CharInCStr(char c, const char* text);
// Tab, line feed, vertical tab, form feed, carriage return and space.
bool WhiteSpace(char c);

// The path separator, and a copy of at most n characters of a path with
// every backslash, "/" and ":" turned into it (no terminator is written).
char PlatformChar();
void GetPlatformStr(const char* src, char* dst, int32_t n);

// Replaces the first "^0" of the text with p0, then the first "^1" with p1,
// and so on; a nil argument leaves its marker in place. Only the first 32767
// characters are searched for markers.
void ParamText_Str(std::string* text, const char* p0, const char* p1, const char* p2, const char* p3);
