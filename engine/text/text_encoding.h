// Conversions between the engine's text encoding, Mac OS Roman (one byte per
// character, ASCII below 0x80), and Unicode: UTF-8 for text at the edges of
// the program, UTF-16 in the decomposed form for file names. Characters that
// Mac OS Roman cannot hold, and bytes that are not valid UTF-8, become "?".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/types.h"

// A file name in UTF-16: the length in units, then up to 255 units.
struct HFSUniStr255 {
    uint16_t length;
    uint16_t unicode[255];
};

// Mac OS Roman C string to UTF-8 (precomposed characters).
std::string ConvertCStrToUnicode(const char* text);
// UTF-8 C string to Mac OS Roman; a letter followed by a combining accent is
// taken as the accented letter.
std::string ConvertUnicodeToCStr(const char* text);

// A length-prefixed name to UTF-16 with accented letters decomposed into the
// letter and its combining accent; a character that would pass 255 units is
// left out with everything after it.
void ConvertPStrToUnicode(ConstStringPtr name, HFSUniStr255* out);
// The reverse: at most 255 characters are kept.
void ConvertUnicodeToPStr(const HFSUniStr255* name, StringPtr out);

// Decodes the UTF-8 character at the start of `text`, reading at most `count`
// bytes: its length in bytes (1 to 4) with the character in *out, or -1 when
// those bytes do not start a valid, shortest-form sequence of a scalar value
// (*out unchanged).
int32_t DecodeUtf8Character(const char* text, size_t count, char32_t* out);
