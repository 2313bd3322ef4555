// Numbers in text: decimal integers and doubles to and from length-prefixed
// strings and C strings.
//
// Text is read as the C library reads a decimal number (leading white space
// and a sign allowed, reading stops at the first non-digit). A number beyond
// the 32-bit range reads as the nearest 32-bit value.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Decimal text of the number ("%d"); dst holds at least 12 bytes.
void JX_NumToString(int32_t value, StringPtr dst);
// Append the decimal text; 0, or -1 with dst unchanged when a pointer is nil
// or the result would pass 31 (255) characters.
int16_t AddNumToString(int32_t value, StringPtr dst);
int16_t AddNumToString255(int32_t value, StringPtr dst);

void JX_StringToNum(ConstStringPtr src, int32_t& out);
int32_t NumStr(ConstStringPtr src);
int32_t NumStr(const char* src);  // reads at most the first 255 characters

// Formats with the given number of decimals, then drops trailing zeros (no
// more than the decimals) and a trailing ".": 3.14159 with 2 decimals gives
// "3.14", 10.0 gives "10". NaN, and a text too long for a Str31, give the
// empty string. Negative decimals count as 0.
void DoubleToPString(double value, int16_t decimals, StringPtr dst);
// A nil or empty string gives a quiet NaN; text that holds no number, 0.
void PStringToDouble(ConstStringPtr src, double& out);
double DoubStr(ConstStringPtr src);
double DoubStr(const char* src);  // reads at most the first 255 characters

// Decimal text left-padded with "0" to min(width, 11) characters in all (the
// padding goes before a minus sign); dst holds at least 12 bytes.
void NumToStringLength(int32_t value, char* dst, int32_t width);

// Strict decimal parse: leading "+", "0" and white space (space, tab, CR,
// LF) are skipped, then one "-" may follow and every remaining character
// must be a digit. On success ok is 1; on failure, or for a number beyond
// the 32-bit range, ok is 0 and the result 0. An empty text gives 0 and ok.
int32_t ParseNum(const char* text, Boolean& ok);
