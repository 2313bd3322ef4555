/*
 * Copies, compares and edits strings whose first byte is their length, so loops run from 1 to that
 * byte. The append functions check their pointers and then share AppendChars, differing in the
 * limit they pass, 31 or 255. Comparisons and searches swap a nil source for a shared empty string
 * through OrEmpty, while functions that write return at once on a nil destination. No buffer size
 * is known here: the caller must supply a destination large enough for the result.
 */
#include "engine/text/strings.h"

#include <cstring>

namespace {

// One byte is enough, as the functions that get it read no further than its length allows.
const unsigned char kEmptyPString[1] = {0};

ConstStringPtr OrEmpty(ConstStringPtr s) { return s ? s : kEmptyPString; }

bool IsSpace(unsigned char c) { return c == ' ' || c == kNonBreakingSpace; }

unsigned char FoldToLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
unsigned char FoldToUpper(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c; }

// Appends count characters to dst when the result stays within limit;
// otherwise leaves dst alone and refuses.
int16_t AppendChars(const unsigned char* chars, int count, StringPtr dst, int limit) {
    // Tested before anything is written, so a refusal changes nothing: 30 characters plus 2 exceed
    // 31. count is passed by value, so a string can be appended to itself.
    if (dst[0] + count > limit) return -1;
    std::memmove(dst + 1 + dst[0], chars, count);
    dst[0] = uint8_t(dst[0] + count);
    return 0;
}

}  // namespace

int16_t CopyString(ConstStringPtr src, StringPtr dst) {
    if (!src || !dst || src[0] > 31) return -1;
    std::memmove(dst, src, src[0] + 1);
    return 0;
}

int16_t CopyString255(ConstStringPtr src, StringPtr dst) {
    if (!src || !dst) return -1;
    std::memmove(dst, src, src[0] + 1);
    return 0;
}

int16_t AddString(ConstStringPtr src, StringPtr dst) {
    if (!src || !dst) return -1;
    return AppendChars(src + 1, src[0], dst, 31);
}

int16_t AddString255(ConstStringPtr src, StringPtr dst) {
    if (!src || !dst) return -1;
    return AppendChars(src + 1, src[0], dst, 255);
}

int16_t AddCharToString(char c, StringPtr dst) {
    if (!dst) return -1;
    const unsigned char byte = static_cast<unsigned char>(c);
    return AppendChars(&byte, 1, dst, 31);
}

int16_t ClearString(StringPtr dst) {
    if (!dst) return -1;
    dst[0] = 0;
    return 0;
}

void CToPStr(const char* src, StringPtr dst) {
    if (!dst) return;
    const size_t length = src ? strnlen(src, 255) : 0;
    // The length byte is written after the move, so src may start at dst itself: the first
    // character has been shifted along before byte 0 is overwritten.
    std::memmove(dst + 1, src ? src : "", length);
    dst[0] = uint8_t(length);
}

void PToCStr(ConstStringPtr src, char* dst) {
    if (!dst) return;
    src = OrEmpty(src);
    std::memmove(dst, src + 1, src[0]);
    dst[src[0]] = 0;
}

bool EmptyString(const void* text) { return !text || *static_cast<const unsigned char*>(text) == 0; }

// The same length and the same bytes, whatever the two flags say.
// The case-insensitive match of file lookup is its own path
// (PlatformNamesMatchIgnoringCase); no caller of this one folds case.
bool JX_EqualString(ConstStringPtr a, ConstStringPtr b, bool /*caseSensitive*/, bool /*diacriticsSensitive*/) {
    a = OrEmpty(a);
    b = OrEmpty(b);
    return a[0] == b[0] && std::memcmp(a + 1, b + 1, a[0]) == 0;
}

bool EqualStr(ConstStringPtr a, ConstStringPtr b, bool caseSensitive, bool diacriticsSensitive) {
    return JX_EqualString(a, b, caseSensitive, diacriticsSensitive);
}

bool EqualStr(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

// The limit is one more than b's length so that a longer text shows: against a b of 3 characters,
// "abcd" measures 4 and differs.
bool EqualStr(const char* a, ConstStringPtr b) {
    a = a ? a : "";
    b = OrEmpty(b);
    // strnlen stops at b's length, so a longer C string is never read past it.
    return strnlen(a, b[0] + 1) == b[0] && std::memcmp(a, b + 1, b[0]) == 0;
}

// With the arguments swapped this picks the overload above, not itself.
bool EqualStr(ConstStringPtr a, const char* b) { return EqualStr(b, a); }

int16_t CompString(ConstStringPtr a, ConstStringPtr b) {
    a = OrEmpty(a);
    b = OrEmpty(b);
    if (a[0] == 0) return b[0] == 0 ? 0 : -1;
    if (b[0] == 0) return 1;
    const int shorter = a[0] < b[0] ? a[0] : b[0];
    for (int i = 1; i <= shorter; i++) {
        // Folding down rather than up decides where the characters between 'Z' and 'a' sort: '_'
        // (95) comes before every letter. Bytes compare unsigned, so those from 0x80 up follow
        // ASCII.
        const unsigned char ca = FoldToLower(a[i]);
        const unsigned char cb = FoldToLower(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // All shared positions tie here, so the length decides: "Ab" against "abc" gives -1.
    if (a[0] == b[0]) return 0;
    return a[0] < b[0] ? -1 : 1;
}

void LowercaseString(StringPtr dst) {
    if (!dst) return;
    for (int i = 1; i <= dst[0]; i++) dst[i] = FoldToLower(dst[i]);
}

void UppercaseString(StringPtr dst) {
    if (!dst) return;
    for (int i = 1; i <= dst[0]; i++) dst[i] = FoldToUpper(dst[i]);
}

void SmartcaseString(StringPtr dst) {
    if (!dst) return;
    for (int i = 1; i <= dst[0]; i++) {
        // i == 1 has its own test since dst[0] is the length, not a character. Only spaces start a
        // new word, so "half-open" becomes "Half-open".
        const bool startsWord = i == 1 || IsSpace(dst[i - 1]);
        dst[i] = startsWord ? FoldToUpper(dst[i]) : FoldToLower(dst[i]);
    }
}

void StripSpaces(StringPtr dst) {
    if (!dst) return;
    int first = 1;
    int last = dst[0];
    while (first <= last && IsSpace(dst[first])) first++;
    while (last >= first && IsSpace(dst[last])) last--;
    int length = 0;
    bool afterSpace = false;
    // The write position never passes i, so the string is packed in place. afterSpace is
    // remembered because dst[i - 1] may already be overwritten. "  a  b " has first 3 and last 6
    // and packs to "a b"; a string of spaces skips the loop and ends with length 0.
    for (int i = first; i <= last; i++) {
        const bool space = IsSpace(dst[i]);
        if (!(space && afterSpace)) dst[++length] = space ? ' ' : dst[i];
        afterSpace = space;
    }
    dst[0] = uint8_t(length);
}

bool CharInPStr(char c, ConstStringPtr src) {
    src = OrEmpty(src);
    return std::memchr(src + 1, static_cast<unsigned char>(c), src[0]) != nullptr;
}

FourCharCode GetCodeFromString(ConstStringPtr src) {
    src = OrEmpty(src);
    FourCharCode code = 0;
    // "ab" gives 0x61622020; characters after the fourth are ignored.
    for (int i = 1; i <= 4; i++) code = (code << 8) | (i <= src[0] ? src[i] : uint8_t(' '));
    return code;
}

void GetStringFromCode(StringPtr dst, FourCharCode code) {
    if (!dst) return;
    // dst needs 5 bytes. Padding comes back as characters, so the code of "ab" yields "ab" and two
    // spaces.
    dst[0] = 4;
    for (int i = 0; i < 4; i++) dst[1 + i] = uint8_t(code >> (24 - 8 * i));
}
