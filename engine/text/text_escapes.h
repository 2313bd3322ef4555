// Hexadecimal text, URL percent-encoding and backslash escaping.
#pragma once

#include <cstdint>

// The byte's two upper-case hexadecimal digits, the high digit in the high byte.
uint16_t charToHex(uint8_t byte);
// The byte that two digits (the high one in the high byte) encode. Digits are
// 0-9, A-Z and a-z (so "A" and "a" are 10); any other character counts as its
// own code; the result is cut to 8 bits.
uint8_t hexToChar(uint16_t digits);

// 2n upper-case digits and a 0 byte; returns 2n.
int32_t stringToHex(const uint8_t* source, int32_t n, char* dest);
// One byte for each pair of the n digits; returns n / 2.
int32_t hexToString(const char* source, int32_t n, uint8_t* dest);

// Letters, digits, "-" and "_" are copied, every other character becomes "%"
// and two upper-case digits, while the output fits in max characters (n < 0:
// the C length; max < 0: 3n). The output ends with a 0 byte (dest holds
// max + 1 bytes). Returns the number of source characters consumed.
int32_t urlencode(const char* source, char* dest, int32_t n, int32_t max);
// "+" becomes a space and "%" with two digits the byte they encode ("%" with
// one last digit: that digit's value; "%" last: the end), writing at most max
// bytes (n < 0: the C length; max < 0: n) and a 0 byte. Returns the index
// after the last source character used.
int32_t urldecode(const char* source, char* dest, int32_t n, int32_t max);

// Copies n characters, putting a backslash before each apostrophe, double
// quote and backslash, and writing a 0 byte as backslash and "0"; at most max
// characters and a 0 byte. Returns the length written.
int32_t addslashes(const char* source, char* dest, int32_t n, int32_t max);
// Undoes addslashes on a C string: a backslash is dropped and the next
// character kept ("\0" gives a 0 byte); at most max characters and a 0 byte.
// Returns the length written, embedded 0 bytes included.
int32_t stripslashes(const char* source, char* dest, int32_t max);
