/*
 * Converts between numbers and text, mostly by moving length-prefixed strings through C strings so
 * that the C library can do the work. Integer reading ends in ReadDecimal, which clamps to 32
 * bits; ParseNum checks the characters first and uses the range flag to reject what the other
 * readers clamp.
 */
#include "engine/text/string_numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "engine/text/strings.h"

namespace {

// The C library's decimal reading, saturated to the 32-bit range as a 32-bit
// strtol saturates; `inRange` tells whether it had to.
int32_t ReadDecimal(const char* text, bool* inRange = nullptr) {
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would look
    // like a failure here.
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    // "3000000000" fits a long long but not 32 bits: it reads as 2147483647 with inRange false.
    const bool fits = errno != ERANGE && value >= INT32_MIN && value <= INT32_MAX;
    if (inRange) *inRange = fits;
    if (value < INT32_MIN) return INT32_MIN;
    if (value > INT32_MAX) return INT32_MAX;
    return int32_t(value);
}

// The characters of a length-prefixed string as a C string.
struct CText {
    char text[256];
    explicit CText(ConstStringPtr src) { PToCStr(src, text); }
};

}  // namespace

void JX_NumToString(int32_t value, StringPtr dst) {
    // Room for the longest value, "-2147483648", with its 11 characters and terminator.
    char text[12];
    std::snprintf(text, sizeof text, "%d", value);
    CToPStr(text, dst);
}

int16_t AddNumToString(int32_t value, StringPtr dst) {
    Str31 text;
    JX_NumToString(value, text);
    return AddString(text, dst);
}

int16_t AddNumToString255(int32_t value, StringPtr dst) {
    Str31 text;
    JX_NumToString(value, text);
    return AddString255(text, dst);
}

void JX_StringToNum(ConstStringPtr src, int32_t& out) { out = ReadDecimal(CText(src).text); }

int32_t NumStr(ConstStringPtr src) { return ReadDecimal(CText(src).text); }

int32_t NumStr(const char* src) {
    Str255 text;
    CToPStr(src, text);
    return NumStr(text);
}

void DoubleToPString(double value, int16_t decimals, StringPtr dst) {
    if (!dst) return;
    // Emptied first, so that NaN and texts over 31 characters leave an empty string.
    dst[0] = 0;
    if (std::isnan(value)) return;
    const int places = decimals < 0 ? 0 : decimals;
    // The first snprintf only measures, since a large double can print hundreds of digits.
    std::string text(size_t(std::snprintf(nullptr, 0, "%.*f", places, value)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", places, value);
    // The limit of places protects zeros before the point: 100 with 0 decimals stays "100", while
    // 10.00 loses two zeros and then its point.
    for (int zeros = 0; zeros < places && !text.empty() && text.back() == '0'; zeros++) text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text.size() <= 31) CToPStr(text.c_str(), dst);
}

void PStringToDouble(ConstStringPtr src, double& out) {
    if (EmptyString(src)) {
        out = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    if (std::sscanf(CText(src).text, "%lf", &out) != 1) out = 0;
}

double DoubStr(ConstStringPtr src) {
    double value;
    PStringToDouble(src, value);
    return value;
}

double DoubStr(const char* src) {
    Str255 text;
    CToPStr(src, text);
    return DoubStr(text);
}

void NumToStringLength(int32_t value, char* dst, int32_t width) {
    if (!dst) return;
    char digits[12];
    const int length = std::snprintf(digits, sizeof digits, "%d", value);
    const int total = width < 11 ? width : 11;
    // A number longer than the width is written whole, without padding. For -5 and width 4 the
    // padding is 2 and the result "00-5".
    const int padding = total > length ? total - length : 0;
    std::memset(dst, '0', padding);
    std::memcpy(dst + padding, digits, length + 1);
}

int32_t ParseNum(const char* text, Boolean& ok) {
    ok = 0;
    if (!text) return 0;
    while (*text && std::strchr("+0 \t\r\n", *text)) text++;
    const char* digits = *text == '-' ? text + 1 : text;
    // ReadDecimal would stop quietly at a stray character and read "12x" as 12, so the digits are
    // checked beforehand.
    for (const char* c = digits; *c; c++) {
        if (*c < '0' || *c > '9') return 0;
    }
    bool inRange;
    // Read from text, not digits, to keep the minus sign. If only zeros were given, the text is
    // empty by now and reads as 0.
    const int32_t value = ReadDecimal(text, &inRange);
    if (!inRange) return 0;
    ok = 1;
    return value;
}
