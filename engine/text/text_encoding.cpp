#include "engine/text/text_encoding.h"

#include <cstring>
#include <vector>

#include "platform/toolkit/mac_roman.h"

namespace {
constexpr char kUnmappable = '?';
constexpr char32_t kReplacement = 0xFFFD;


// The Mac OS Roman byte of a character, or of a base letter and a combining
// accent when `accent` is not 0; 0 when there is none.
uint8_t RomanOf(char32_t unicode, char32_t accent) {
    if (accent == 0 && unicode < 0x80) return uint8_t(unicode);
    for (int i = 0; i < 128; i++) {
        const MacRomanCharacter c = MacRomanCharacterOf(uint8_t(0x80 + i));
        if (accent == 0 ? c.unicode == unicode : c.base == unicode && c.accent == accent) {
            return uint8_t(0x80 + i);
        }
    }
    return 0;
}

bool IsCombiningAccent(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

// Mac OS Roman text of a sequence of characters: a character followed by a
// combining accent that the two make one Roman letter of is that letter.
std::string RomanFromCharacters(const std::vector<char32_t>& characters) {
    std::string text;
    for (size_t i = 0; i < characters.size(); i++) {
        const char32_t c = characters[i];
        if (c == 0) break;
        if (i + 1 < characters.size() && IsCombiningAccent(characters[i + 1])) {
            if (uint8_t roman = RomanOf(c, characters[i + 1])) {
                text += char(roman);
                i++;
                continue;
            }
        }
        const uint8_t roman = RomanOf(c, 0);
        text += roman != 0 ? char(roman) : kUnmappable;
    }
    return text;
}

// Decodes UTF-8; each byte that does not start a valid, shortest-form
// sequence of a scalar value gives one replacement character.
std::vector<char32_t> DecodeUtf8(const char* text) {
    std::vector<char32_t> characters;
    const size_t count = std::strlen(text);
    for (size_t i = 0; i < count;) {
        char32_t c = 0;
        const int32_t length = DecodeUtf8Character(text + i, count - i, &c);
        characters.push_back(length < 0 ? kReplacement : c);
        i += length < 0 ? 1 : size_t(length);
    }
    return characters;
}

// Decodes UTF-16; a surrogate pair is one character, a lone surrogate a
// replacement character.
std::vector<char32_t> DecodeUtf16(const uint16_t* units, size_t count) {
    std::vector<char32_t> characters;
    for (size_t i = 0; i < count; i++) {
        const char32_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            characters.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            i++;
        } else {
            characters.push_back(unit >= 0xD800 && unit < 0xE000 ? kReplacement : unit);
        }
    }
    return characters;
}
}  // namespace

std::string ConvertCStrToUnicode(const char* text) {
    return MacRomanToUtf8(text, std::strlen(text));
}

std::string ConvertUnicodeToCStr(const char* text) { return RomanFromCharacters(DecodeUtf8(text)); }

void ConvertPStrToUnicode(ConstStringPtr name, HFSUniStr255* out) {
    uint16_t length = 0;
    for (int i = 1; i <= name[0]; i++) {
        const MacRomanCharacter c = MacRomanCharacterOf(name[i]);
        const bool decomposes = c.base != 0;
        if (length + (decomposes ? 2 : 1) > 255) break;
        if (decomposes) {
            out->unicode[length++] = uint16_t(c.base);
            out->unicode[length++] = uint16_t(c.accent);
        } else {
            out->unicode[length++] = uint16_t(c.unicode);
        }
    }
    out->length = length;
}

void ConvertUnicodeToPStr(const HFSUniStr255* name, StringPtr out) {
    const size_t count = name->length < 255 ? name->length : 255;
    const std::string roman = RomanFromCharacters(DecodeUtf16(name->unicode, count));
    const size_t length = roman.size() < 255 ? roman.size() : 255;
    out[0] = uint8_t(length);
    std::memcpy(out + 1, roman.data(), length);
}

int32_t DecodeUtf8Character(const char* text, size_t count, char32_t* out) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);
    if (count == 0) return -1;
    const uint8_t lead = bytes[0];
    const int32_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
    if (length == 0 || size_t(length) > count) return -1;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (int32_t k = 1; k < length; k++) {
        if ((bytes[k] & 0xC0) != 0x80) return -1;
        c = (c << 6) | (bytes[k] & 0x3F);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < shortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
    *out = c;
    return length;
}
