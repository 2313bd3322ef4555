/*
 * Picks words, extensions and array dimensions out of names. Length-prefixed strings hold their
 * length in byte 0 and their characters from index 1, so the helpers can use 0 for "not found",
 * and cutting a string only means lowering its length byte.
 */
#include "engine/text/string_names.h"

#include <cstring>

#include "engine/text/strings.h"

namespace {

int8_t CountWordsIn(const unsigned char* chars, size_t length) {
    int words = 0;
    for (size_t i = 0; i < length; i++) {
        // A word is counted at its first character, one with a space or nothing before it, so runs
        // of spaces add nothing: " ab  cd" has 2 words.
        if (chars[i] != ' ' && (i == 0 || chars[i - 1] == ' ')) words++;
    }
    return int8_t(words < 127 ? words : 127);
}

// Index (1-based) of the last separator in a length-prefixed string, 0 if none.
int LastSeparator(ConstStringPtr s, char separator) {
    for (int i = s[0]; i >= 1; i--) {
        if (s[i] == static_cast<unsigned char>(separator)) return i;
    }
    return 0;
}

int CountChar(ConstStringPtr s, unsigned char c) {
    int count = 0;
    for (int i = 1; i <= s[0]; i++) count += s[i] == c;
    return count;
}

}  // namespace

int8_t CountWords(ConstStringPtr src) { return src ? CountWordsIn(src + 1, src[0]) : 0; }

int8_t CountWords(const char* src) {
    return src ? CountWordsIn(reinterpret_cast<const unsigned char*>(src), std::strlen(src)) : 0;
}

void AddStringWord(int8_t n, ConstStringPtr src, StringPtr dst) {
    // CountWords stops at 127, which is also the largest n, so the comparison holds for longer
    // texts too. Once it passes, the skipping below is sure to reach word n.
    if (!src || !dst || n <= 0 || CountWords(src) < n) return;
    int i = 1;
    while (i <= src[0] && src[i] == ' ') i++;
    for (int skip = 1; skip < n; skip++) {
        while (i <= src[0] && src[i] != ' ') i++;
        while (i <= src[0] && src[i] == ' ') i++;
    }
    // The test on dst[0] keeps the length byte from wrapping past 255. No space is put before the
    // word.
    for (; i <= src[0] && src[i] != ' ' && dst[0] < 255; i++) dst[++dst[0]] = src[i];
}

void StripStringExtension(StringPtr dst, char separator) {
    if (!dst) return;
    const int at = LastSeparator(dst, separator);
    // With "name.txt" the separator is at 5 and 4 characters remain. A separator at index 1 leaves
    // an empty string.
    if (at > 0 && at - 1 <= 31) dst[0] = uint8_t(at - 1);
}

void StripStringExtension(std::string& text, char separator) {
    const size_t at = text.rfind(separator);
    if (at != std::string::npos) text.resize(at);
}

void GetStringExtension(ConstStringPtr src, StringPtr dst, char separator) {
    if (!src || !dst) return;
    const int at = LastSeparator(src, separator);
    // With no separator, at is 0 and the length is that of all of src; "a.txt" gives 5 - 2 = 3.
    const int length = src[0] - at;
    if (length > 31) return;
    std::memmove(dst + 1, src + 1 + at, length);
    dst[0] = uint8_t(length);
}

void StripStringArray(StringPtr dst) {
    if (!dst) return;
    const void* bracket = std::memchr(dst + 1, '[', dst[0]);
    if (bracket) dst[0] = uint8_t(static_cast<const unsigned char*>(bracket) - (dst + 1));
}

int8_t GetStringArrayDimensions(ConstStringPtr src) {
    if (!src) return -1;
    const int opening = CountChar(src, '[');
    return opening == CountChar(src, ']') ? int8_t(opening) : -2;
}

int16_t GetStringArraySize(ConstStringPtr src, int16_t dimension) {
    const int8_t dimensions = GetStringArrayDimensions(src);
    // Besides names without brackets, this returns the error codes, so a null src is never read
    // below.
    if (dimensions <= 0) return dimensions;
    if (dimension < 0 || dimension >= dimensions) return -3;
    int i = 1;
    // seen starts at -1 so that the first "[" is dimension 0. For dimension 1 of "frames[12][3]"
    // the loop stops with i at 11, on the second "[".
    for (int seen = -1; i <= src[0]; i++) {
        if (src[i] == '[' && ++seen == dimension) break;
    }
    // Characters up to the "]" are taken as digits without checking; the
    // number keeps its low 16 bits.
    int32_t size = 0;
    // Masking at each step keeps the sum from overflowing however many digits follow. Results
    // above 32767 come out negative: 40000 returns -25536.
    for (i++; i <= src[0] && src[i] != ']'; i++) size = (size * 10 + (src[i] - '0')) & 0xFFFF;
    return int16_t(uint16_t(size));
}
