/*
 * Fills the fixed text buffer that the transformation classes inherit from StrClass, doing the
 * work in their constructors. Case changes, trimming and character replacement cut the source into
 * the buffer first and then edit it there; padding, repetition and pattern replacement build the
 * result piece by piece through TextBuilder. StrRev and SubStr measure the whole source instead,
 * since they need its real end, which a cut copy may have lost. What runs past 255 characters is
 * dropped without a report.
 */
#include "engine/text/string_transforms.h"

#include <cctype>
#include <cstring>

#include "engine/text/c_strings.h"

namespace {

constexpr size_t kMaxText = 255;

const char* OrEmpty(const char* s) { return s ? s : ""; }

// Appends to a C text, keeping it within 255 characters and ended by 0.
class TextBuilder {
public:
    explicit TextBuilder(char* text) : text_(text) { text_[0] = 0; }

    // length_ never passes 255, so the subtraction cannot wrap. With 250 characters held, 10 more
    // are cut to 5 and later calls add nothing.
    void Add(const char* chars, size_t count) {
        const size_t room = kMaxText - length_;
        const size_t taken = count < room ? count : room;
        std::memmove(text_ + length_, chars, taken);
        length_ += taken;
        text_[length_] = 0;
    }
    void Add(const char* chars) { Add(chars, std::strlen(chars)); }
    // The length test ends the loop once the text is full, so a huge count costs at most 255
    // rounds; a negative one adds nothing.
    void AddRepeated(char c, int32_t count) {
        for (int32_t i = 0; i < count && length_ < kMaxText; i++) Add(&c, 1);
    }

private:
    char* text_;
    size_t length_ = 0;
};

// Copies the first 255 characters of src into text and returns their number.
size_t CopyCut(char* text, const char* src) { return size_t(strcpymax(text, src, kMaxText)); }

bool IsSeparator(char c, char separator) { return separator ? c == separator : WhiteSpace(c); }

template <typename Convert>
void ConvertEach(char* text, const char* src, Convert convert) {
    const size_t length = CopyCut(text, src);
    for (size_t i = 0; i < length; i++) text[i] = char(convert(static_cast<unsigned char>(text[i])));
}

// Separators are left alone, so after a run of them the word starts behind the last: with '-' and
// ToUpper, "a--b c" gives "A--B c". Other letters keep their case.
template <typename Convert>
void ConvertWordStarts(char* text, const char* src, char separator, Convert convert) {
    const size_t length = CopyCut(text, src);
    for (size_t i = 0; i < length; i++) {
        const bool followsSeparator = i == 0 || IsSeparator(text[i - 1], separator);
        if (followsSeparator && !IsSeparator(text[i], separator)) {
            text[i] = char(convert(static_cast<unsigned char>(text[i])));
        }
    }
}

template <typename Convert>
void ConvertFirst(char* text, const char* src, Convert convert) {
    if (CopyCut(text, src) > 0) text[0] = char(convert(static_cast<unsigned char>(text[0])));
}

// The C library's case conversions, taking the byte as unsigned as they must.
int ToUpper(unsigned char c) { return std::toupper(c); }
int ToLower(unsigned char c) { return std::tolower(c); }

}  // namespace

StrToUpper::StrToUpper(const char* src) { ConvertEach(text, src, ToUpper); }
StrToLower::StrToLower(const char* src) { ConvertEach(text, src, ToLower); }
UCFirst::UCFirst(const char* src) { ConvertFirst(text, src, ToUpper); }
LCFirst::LCFirst(const char* src) { ConvertFirst(text, src, ToLower); }
UCWords::UCWords(const char* src, char separator) { ConvertWordStarts(text, src, separator, ToUpper); }
LCWords::LCWords(const char* src, char separator) { ConvertWordStarts(text, src, separator, ToLower); }

// The cut to 255 comes before the trimming: 300 characters with 10 leading spaces leave 245.
LTrim::LTrim(const char* src, char c) {
    const size_t length = CopyCut(text, src);
    size_t first = 0;
    while (first < length && IsSeparator(text[first], c)) first++;
    // The ranges can overlap, hence memmove. The extra 1 brings the ending 0 along, which is all
    // that moves when every character was trimmed.
    std::memmove(text, text + first, length - first + 1);
}

RTrim::RTrim(const char* src, char c) {
    size_t length = CopyCut(text, src);
    while (length > 0 && IsSeparator(text[length - 1], c)) length--;
    text[length] = 0;
}

// n counts copies and is not a target width: "7" with n 3 and '0' gives "0007". The padding goes
// in first, so an n of 255 or more leaves no room for the text.
LPad::LPad(const char* src, int32_t n, char c) {
    TextBuilder result(text);
    result.AddRepeated(c, n);
    result.Add(OrEmpty(src));
}

RPad::RPad(const char* src, int32_t n, char c) {
    TextBuilder result(text);
    result.Add(OrEmpty(src));
    result.AddRepeated(c, n);
}

Repeat::Repeat(const char* src, int32_t n) {
    TextBuilder result(text);
    const size_t length = std::strlen(OrEmpty(src));
    // A length of 0 covers the nil source, which must not reach Add. The product stops the loop
    // once the text is full: with length 100, three rounds run and the third adds 55.
    for (int32_t i = 0; i < n && length > 0 && i * length < kMaxText; i++) result.Add(src, length);
}

StrReplace::StrReplace(const char* src, char from, char to, int32_t count) {
    ReplaceChars(src, from, to, count);
}

StrReplace::StrReplace(const char* src, char from, char to, int32_t* count) {
    const int32_t made = ReplaceChars(src, from, to, count ? *count : INT32_MAX);
    if (count) *count = made;
}

StrReplace::StrReplace(const char* src, const char* pattern, const char* replacement, int32_t count) {
    ReplacePattern(src, pattern, replacement, count);
}

StrReplace::StrReplace(const char* src, const char* pattern, const char* replacement, int32_t* count) {
    const int32_t made = ReplacePattern(src, pattern, replacement, count ? *count : INT32_MAX);
    if (count) *count = made;
}

// Works on the cut copy, so matches past character 255 are neither changed nor counted.
// ReplacePattern searches the whole source and also counts matches whose output no longer fits.
int32_t StrReplace::ReplaceChars(const char* src, char from, char to, int32_t count) {
    const size_t length = CopyCut(text, src);
    int32_t made = 0;
    for (size_t i = 0; i < length && made < count; i++) {
        if (text[i] == from) {
            text[i] = to;
            made++;
        }
    }
    return made;
}

int32_t StrReplace::ReplacePattern(const char* src, const char* pattern, const char* replacement,
                                   int32_t count) {
    src = OrEmpty(src);
    TextBuilder result(text);
    const size_t patternLength = std::strlen(OrEmpty(pattern));
    int32_t made = 0;
    // strstr finds an empty pattern at once and src would not move on, so the loop would repeat on
    // the spot. The test also keeps a nil pattern away from strstr.
    if (patternLength > 0) {
        for (const char* found; made < count && (found = std::strstr(src, pattern)); made++) {
            result.Add(src, size_t(found - src));
            result.Add(OrEmpty(replacement));
            // The search resumes behind the match in the source, never inside the replacement:
            // "aaa" with "aa" to "b" gives "ba" and a count of 1.
            src = found + patternLength;
        }
    }
    result.Add(src);
    return made;
}

StrRev::StrRev(const char* src) {
    src = OrEmpty(src);
    const size_t length = std::strlen(src);
    const size_t kept = length < kMaxText ? length : kMaxText;
    // Of 300 characters, text[0] takes src[299] and text[254] takes src[45].
    for (size_t i = 0; i < kept; i++) text[i] = src[length - 1 - i];
    text[kept] = 0;
}

SubStr::SubStr(const char* src, int32_t start, int32_t length) {
    src = OrEmpty(src);
    const int64_t total = int64_t(std::strlen(src));
    // In 64 bits, neither adding total nor a length near INT32_MIN can overflow. For 11
    // characters, start -4 becomes 7, while -20 becomes -9 and then 0.
    int64_t first = start;
    if (first < 0) first += total;
    if (first < 0) first = 0;
    if (first >= total) return;
    int64_t rest = total - first;
    // With 11 characters left, length -5 makes rest 6, and -11 or less makes it 0 or negative, so
    // nothing is copied.
    if (length < 0) {
        rest += length;
    } else if (length < rest) {
        rest = length;
    }
    if (rest > 0) strcpymax(text, src + first, int32_t(rest < int64_t(kMaxText) ? rest : kMaxText));
}
