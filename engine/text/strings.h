// Length-prefixed strings: byte 0 holds the length, then the characters,
// with no terminator. Two capacities are used throughout the engine: Str31
// (names, keys, file names) and Str255 (messages, paths, texts).
//
// Functions that return a result code give 0 on success and -1 when a
// pointer is nil or the result would not fit; on -1 the destination is left
// exactly as it was (a string is refused, never cut, unless a function says
// it cuts). A nil source reads as the empty string wherever nothing is
// reported.
//
// Characters are single Mac OS Roman bytes; case operations touch only the
// ASCII letters. Where spaces are handled, the non-breaking space 0xCA counts
// as a space as well as 0x20.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The non-breaking space of the Mac OS Roman character set.
constexpr unsigned char kNonBreakingSpace = 0xCA;

// Copying and appending.
int16_t CopyString(ConstStringPtr src, StringPtr dst);     // refuses sources of 32+ characters
int16_t CopyString255(ConstStringPtr src, StringPtr dst);  // dst holds 256 bytes
int16_t AddString(ConstStringPtr src, StringPtr dst);      // refuses results past 31 characters
int16_t AddString255(ConstStringPtr src, StringPtr dst);   // refuses results past 255 characters
int16_t AddCharToString(char c, StringPtr dst);            // refuses when dst already holds 31
int16_t ClearString(StringPtr dst);

// Conversions to and from C strings. CToPStr keeps at most 255 characters;
// PToCStr writes the characters and a 0 byte.
void CToPStr(const char* src, StringPtr dst);
void PToCStr(ConstStringPtr src, char* dst);

// True for nil or for a first byte of 0: an empty string of either kind.
bool EmptyString(const void* text);

// Equality: true when both strings have the same length and the
// same bytes. The two flags are accepted for the callers that pass them and
// change nothing: upper and lower case always differ, accents always count.
// File lookup's case-insensitive fallback is PlatformNamesMatchIgnoringCase.
bool JX_EqualString(ConstStringPtr a, ConstStringPtr b, bool caseSensitive, bool diacriticsSensitive);
bool EqualStr(ConstStringPtr a, ConstStringPtr b, bool caseSensitive, bool diacriticsSensitive);
bool EqualStr(const char* a, const char* b);
bool EqualStr(const char* a, ConstStringPtr b);  // same characters, and a ends at b's length
bool EqualStr(ConstStringPtr a, const char* b);

// Ordering without regard to the case of A-Z: -1, 0 or 1. A string sorts
// after every proper prefix of itself.
int16_t CompString(ConstStringPtr a, ConstStringPtr b);

// In-place case and space handling.
void LowercaseString(StringPtr dst);
void UppercaseString(StringPtr dst);
// Title case: a letter that starts the string or follows a space becomes
// upper case, every other letter lower case.
void SmartcaseString(StringPtr dst);
// Trims leading and trailing spaces and collapses each inner run of spaces
// into a single 0x20.
void StripSpaces(StringPtr dst);

bool CharInPStr(char c, ConstStringPtr src);

// Four-character codes: the first character goes to the high byte. A source
// shorter than four characters is padded with spaces.
FourCharCode GetCodeFromString(ConstStringPtr src);
void GetStringFromCode(StringPtr dst, FourCharCode code);
