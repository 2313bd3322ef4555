// Words, file extensions and array-style names ("frames[12][3]") in
// length-prefixed strings. Words are maximal runs of characters other than
// the space 0x20.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

// The number of words (at most 127, the most an 8-bit count holds).
int8_t CountWords(ConstStringPtr src);
int8_t CountWords(const char* src);
// Appends word n (counted from 1) of src to dst, as much of it as fits in
// 255 characters; nothing when n is 0 or src has fewer than n words.
void AddStringWord(int8_t n, ConstStringPtr src, StringPtr dst);

// Cuts dst before its last separator; leaves it unchanged when there is no
// separator or when what would remain does not fit a Str31.
void StripStringExtension(StringPtr dst, char separator);
void StripStringExtension(std::string& text, char separator);
// dst = the characters after the last separator, or all of src when there is
// none; dst is left unchanged when that does not fit a Str31.
void GetStringExtension(ConstStringPtr src, StringPtr dst, char separator);

// Cuts dst before its first "[", leaving the bare array name.
void StripStringArray(StringPtr dst);
// The number of "[" when it equals the number of "]", else -2; -1 for nil.
int8_t GetStringArrayDimensions(ConstStringPtr src);
// The number between the brackets of dimension d (from 0): "frames[12][3]"
// gives 12 for 0 and 3 for 1. The dimension count instead when it is 0 or
// negative (see GetStringArrayDimensions); -3 for a dimension the name does
// not have; -1 for nil.
int16_t GetStringArraySize(ConstStringPtr src, int16_t dimension);
