/*
 * Bounded operations on C strings. The short public functions at the end of each group share the
 * helpers above them: the fixed-limit copies end in strcpymax, the fixed-limit appends in
 * AppendLimited, and the searches in FindFrom, which ScanFrom repeats to count matches or keep the
 * last one. A null text is mostly turned into an empty one by OrEmpty before the C library sees
 * it. strtok2 alone keeps state between calls.
 */
#include "engine/text/c_strings.h"

#include <cstring>

namespace {

const char* OrEmpty(const char* s) { return s ? s : ""; }

int16_t CopyLimited(const char* src, char* dst, int32_t limit) {
    if (!src || !dst) return -1;
    strcpymax(dst, src, limit);
    return 0;
}

int16_t AppendLimited(const char* src, char* dst, size_t limit) {
    if (!src || !dst) return -1;
    const size_t have = std::strlen(dst);
    const size_t add = std::strlen(src);
    // The total is tested before anything is written, so a refused append leaves dst as it was.
    // With limit 31, 20 + 11 characters pass and 20 + 12 do not; the terminator needs one more
    // byte.
    if (have + add > limit) return -1;
    // The extra byte carries the terminator of src. memmove also allows src to be dst itself,
    // where "ab" becomes "abab".
    std::memmove(dst + have, src, add + 1);
    return 0;
}

// Index of the first occurrence of a non-empty pattern at or after `from`
// (a negative `from` counts as 0) in a text of the given length, or -1.
int32_t FindFrom(const char* text, size_t length, const char* pattern, int32_t from) {
    // ScanFrom depends on this: strstr matches an empty pattern everywhere, and with a step of 0
    // its loop would never end.
    if (!pattern || !*pattern) return -1;
    if (from < 0) from = 0;
    // A start equal to the length is allowed, since it points at the terminator; anything beyond
    // would read outside the text.
    if (size_t(from) > length) return -1;
    const char* found = std::strstr(text + from, pattern);
    return found ? int32_t(found - text) : -1;
}

int32_t FindFrom(const char* text, const char* pattern, int32_t from) {
    text = OrEmpty(text);
    return FindFrom(text, std::strlen(text), pattern, from);
}

// The occurrences of a pattern at or after `from`, without overlap.
struct Occurrences {
    int32_t count = 0;
    int32_t last = -1;
};

Occurrences ScanFrom(const char* text, const char* pattern, int32_t from) {
    Occurrences found;
    text = OrEmpty(text);
    const size_t length = std::strlen(text);
    // Stepping by the whole pattern keeps matches apart, which also affects strrpos: "aa" in "aaa"
    // is found at 0 only, as the next search starts at 2.
    const int32_t step = int32_t(std::strlen(OrEmpty(pattern)));
    for (int32_t at = FindFrom(text, length, pattern, from); at >= 0;
         at = FindFrom(text, length, pattern, at + step)) {
        found.count++;
        found.last = at;
    }
    return found;
}

// A character as a one-character pattern; the 0 byte becomes the empty
// pattern, which is never found.
struct CharPattern {
    char text[2];
    explicit CharPattern(char c) : text{c, 0} {}
};

int32_t NonNegative(int32_t n) { return n < 0 ? 0 : n; }

}  // namespace

int16_t CopyCString(const char* src, char* dst) { return CopyLimited(src, dst, 31); }
int16_t CopyCString255(const char* src, char* dst) { return CopyLimited(src, dst, 255); }
int16_t AddCString(const char* src, char* dst) { return AppendLimited(src, dst, 31); }
int16_t AddCString255(const char* src, char* dst) { return AppendLimited(src, dst, 255); }

int32_t strcpylen(char* dst, const char* src, int32_t n) {
    n = NonNegative(n);
    std::strncpy(dst, OrEmpty(src), size_t(n));
    // strncpy writes no terminator when src has n or more characters.
    dst[n] = 0;
    return int32_t(std::strlen(dst));
}

int32_t strcpymax(char* dst, const char* src, int32_t n) {
    // strnlen stops after n characters, so src needs no terminator within that range.
    const size_t length = strnlen(OrEmpty(src), size_t(NonNegative(n)));
    std::memmove(dst, OrEmpty(src), length);
    // Written after the move, because src may overlap dst and this byte could still belong to it.
    dst[length] = 0;
    return int32_t(length);
}

int32_t strcatmax(char* dst, const char* src, int32_t max) {
    const size_t have = std::strlen(dst);
    if (have >= size_t(NonNegative(max))) return int32_t(have);
    // Only the remaining room is passed on: "abc" plus "xyz" with max 5 leaves room for 2 and
    // gives "abcxy", length 5.
    return int32_t(have) + strcpymax(dst + have, src, max - int32_t(have));
}

int16_t strcmplen(const char* a, const char* b, int32_t n) {
    if (n <= 0) return 0;
    return std::strncmp(OrEmpty(a), OrEmpty(b), size_t(n)) == 0 ? 0 : 1;
}

int32_t strpos(const char* text, char c, int32_t start) { return FindFrom(text, CharPattern(c).text, start); }
int32_t strpos(const char* text, const char* pattern, int32_t start) {
    return FindFrom(text, pattern, start);
}

int32_t strrpos(const char* text, char c, int32_t start) {
    return ScanFrom(text, CharPattern(c).text, start).last;
}
int32_t strrpos(const char* text, const char* pattern, int32_t start) {
    return ScanFrom(text, pattern, start).last;
}

int32_t strcount(const char* text, char c, int32_t start) {
    return ScanFrom(text, CharPattern(c).text, start).count;
}
int32_t strcount(const char* text, const char* pattern, int32_t start) {
    return ScanFrom(text, pattern, start).count;
}

char* strtok2(char* text, const char* separator) {
    // The rest of the current text, kept between calls. Starting another text drops the unfinished
    // scan, so two scans cannot be interleaved.
    static char* next = nullptr;
    if (text) next = text;
    char* token = next;
    if (!token) return nullptr;
    char* found = (separator && *separator) ? std::strstr(token, separator) : nullptr;
    if (found) {
        *found = 0;
        // Continuing right behind the separator yields the empty tokens: "a,,b" split at "," gives
        // "a", "" and "b".
        next = found + std::strlen(separator);
    } else {
        next = nullptr;
    }
    return token;
}

// strchr would find the terminator when asked for the 0 byte, hence the test on c.
bool CharInCStr(char c, const char* text) { return c != 0 && std::strchr(OrEmpty(text), c) != nullptr; }

bool WhiteSpace(char c) { return (c >= 9 && c <= 13) || c == ' '; }

char PlatformChar() { return '/'; }

void GetPlatformStr(const char* src, char* dst, int32_t n) {
    src = OrEmpty(src);
    for (int32_t i = 0; i < n && src[i]; i++) {
        const char c = src[i];
        dst[i] = (c == '\\' || c == '/' || c == ':') ? PlatformChar() : c;
    }
}

void ParamText_Str(std::string* text, const char* p0, const char* p1, const char* p2, const char* p3) {
    if (!text) return;
    const char* params[4] = {p0, p1, p2, p3};
    // Markers are replaced in turn on the changed text, so a marker inside an inserted argument is
    // replaced too: "^0" with "a^1" and "b" ends as "ab".
    for (int k = 0; k < 4; k++) {
        if (!params[k]) continue;
        const char marker[3] = {'^', char('0' + k), 0};
        const size_t at = text->substr(0, 32767).find(marker);
        if (at != std::string::npos) text->replace(at, 2, params[k]);
    }
}
