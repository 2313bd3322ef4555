/*
 * Converts bytes to and from three text forms, writing into buffers the caller supplies. A pair of
 * hexadecimal digits travels as one 16-bit value, high digit first, between charToHex, hexToChar
 * and the loops that split or join it; the URL functions reuse that pair for their escapes. The
 * URL functions return how much source they used, so a caller can tell where a full output
 * stopped, while the others return the length produced.
 */
#include "engine/text/text_escapes.h"

#include <cstring>

namespace {
// 55 is 'A' - 10 and 87 is 'a' - 10, so letters run on from 10 to 35 for Z.
uint8_t DigitValue(uint8_t c) {
    if (c >= '0' && c <= '9') return uint8_t(c - '0');
    if (c >= 'A' && c <= 'Z') return uint8_t(c - 55);
    if (c >= 'a' && c <= 'z') return uint8_t(c - 87);
    return c;
}

char UpperHexDigit(uint8_t value) { return char(value < 10 ? '0' + value : 'A' + value - 10); }

// The casts to uint8_t keep a negative char from spreading its sign bits over the high digit.
uint16_t DigitPair(char high, char low) { return uint16_t((uint8_t(high) << 8) | uint8_t(low)); }

// A space is escaped as %20 and a plus as %2B, so urldecode, which reads a bare '+' as a space,
// still restores both.
bool KeptByUrlEncoding(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
}  // namespace

uint16_t charToHex(uint8_t byte) { return DigitPair(UpperHexDigit(byte >> 4), UpperHexDigit(byte & 0xF)); }

// "4A" gives 16 * 4 + 10 = 74; "ZZ" gives 595, which is cut to 83.
uint8_t hexToChar(uint16_t digits) {
    return uint8_t(16 * DigitValue(uint8_t(digits >> 8)) + DigitValue(uint8_t(digits)));
}

int32_t stringToHex(const uint8_t* source, int32_t n, char* dest) {
    for (int32_t i = 0; i < n; i++) {
        const uint16_t digits = charToHex(source[i]);
        dest[2 * i] = char(digits >> 8);
        dest[2 * i + 1] = char(digits);
    }
    dest[2 * n] = 0;
    return 2 * n;
}

// An odd last digit is ignored, so n 5 gives 2 bytes, and no 0 byte is added.
int32_t hexToString(const char* source, int32_t n, uint8_t* dest) {
    for (int32_t i = 0; i < n / 2; i++) dest[i] = hexToChar(DigitPair(source[2 * i], source[2 * i + 1]));
    return n / 2;
}

int32_t urlencode(const char* source, char* dest, int32_t n, int32_t max) {
    if (n < 0) n = int32_t(std::strlen(source));
    // Must follow the line that settles n. Three characters per source character is the worst
    // case, with everything escaped.
    if (max < 0) max = 3 * n;
    int32_t written = 0;
    int32_t consumed = 0;
    for (; consumed < n; consumed++) {
        const char c = source[consumed];
        if (KeptByUrlEncoding(c)) {
            if (written >= max) break;
            dest[written++] = c;
        } else {
            // An escape needs three free places and is never split: "a?" with max 3 stops after
            // "a" and returns 1, with max 4 it gives "a%3F" and returns 2.
            if (written + 2 >= max) break;
            const uint16_t digits = charToHex(uint8_t(c));
            dest[written++] = '%';
            dest[written++] = char(digits >> 8);
            dest[written++] = char(digits);
        }
    }
    dest[written] = 0;
    return consumed;
}

int32_t urldecode(const char* source, char* dest, int32_t n, int32_t max) {
    if (n < 0) n = int32_t(std::strlen(source));
    if (max < 0) max = n;
    int32_t written = 0;
    int32_t i = 0;
    while (i < n && written < max) {
        const char c = source[i];
        if (c == '+') {
            dest[written++] = ' ';
            i++;
        } else if (c != '%') {
            dest[written++] = c;
            i++;
        } else if (i + 2 < n) {
            dest[written++] = char(hexToChar(DigitPair(source[i + 1], source[i + 2])));
            i += 3;
        } else if (i + 1 < n) {
            // A single digit left is read as the low one: a final "%7" gives the byte 7.
            dest[written++] = char(hexToChar(DigitPair('0', source[i + 1])));
            i += 2;
        } else {
            break;
        }
    }
    dest[written] = 0;
    return i;
}

int32_t addslashes(const char* source, char* dest, int32_t n, int32_t max) {
    int32_t written = 0;
    for (int32_t i = 0; i < n && written < max; i++) {
        const char c = source[i];
        if (c == '\'' || c == '"' || c == '\\' || c == 0) {
            // Keeps the backslash and its character together; when just one place is left, the
            // output ends before the pair.
            if (written + 2 > max) break;
            dest[written++] = '\\';
            dest[written++] = c == 0 ? '0' : c;
        } else {
            dest[written++] = c;
        }
    }
    dest[written] = 0;
    return written;
}

int32_t stripslashes(const char* source, char* dest, int32_t max) {
    int32_t written = 0;
    for (const char* p = source; *p && written < max; p++) {
        if (*p == '\\') {
            // A backslash at the very end is dropped, and leaving here keeps p++ from stepping
            // over the terminator.
            if (*++p == 0) break;
            dest[written++] = *p == '0' ? char(0) : *p;
        } else {
            dest[written++] = *p;
        }
    }
    dest[written] = 0;
    return written;
}
