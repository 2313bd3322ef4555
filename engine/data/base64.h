// Base64 with the standard alphabet and "=" padding, no line breaks: the
// text form of data items in property lists.
#pragma once

#include <cstdint>
#include <string_view>

constexpr std::string_view base64_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Room for the text of n bytes, its padding and the 0 byte (0 for 0).
uint32_t base64_encodeSizeNeeded(uint32_t n);
// Room for the bytes of n characters of text (0 for 0).
uint32_t base64_decodeSizeNeeded(uint32_t n);

bool is_base64(unsigned char c);

// Encodes n bytes (n < 0: the source's C-string length) into at most `max`
// characters (max < 0: no limit) and a 0 byte; dest holds max + 1 bytes.
// Returns the text's length, or -1 with dest emptied when it would pass max.
int32_t base64_encode(const uint8_t* source, char* dest, int32_t n, int32_t max);

// Decodes at most n characters (n < 0: the text's length), stopping at the
// first "=" or character outside the alphabet, into at most max bytes (max < 0:
// no limit). Returns the bytes written, or -1 when they would pass max (the
// bytes already written stay). Nothing is terminated.
int32_t base64_decode(const char* source, uint8_t* dest, int32_t n, int32_t max);
