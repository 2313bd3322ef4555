#include "engine/basic/text_encoding.h"

#include <cstring>
#include <vector>

namespace {
struct RomanCharacter {
    char32_t unicode;
    // The decomposed form of an accented letter: its base letter and the
    // combining accent; both 0 for a character that does not decompose.
    char32_t base;
    char32_t accent;
};

// Characters 0x80 to 0xFF of Mac OS Roman; below 0x80 it is ASCII.
constexpr RomanCharacter kRomanHighHalf[128] = {
    {0x00C4, 0x41, 0x0308},  // 0x80 latin capital letter a with diaeresis
    {0x00C5, 0x41, 0x030A},  // 0x81 latin capital letter a with ring above
    {0x00C7, 0x43, 0x0327},  // 0x82 latin capital letter c with cedilla
    {0x00C9, 0x45, 0x0301},  // 0x83 latin capital letter e with acute
    {0x00D1, 0x4E, 0x0303},  // 0x84 latin capital letter n with tilde
    {0x00D6, 0x4F, 0x0308},  // 0x85 latin capital letter o with diaeresis
    {0x00DC, 0x55, 0x0308},  // 0x86 latin capital letter u with diaeresis
    {0x00E1, 0x61, 0x0301},  // 0x87 latin small letter a with acute
    {0x00E0, 0x61, 0x0300},  // 0x88 latin small letter a with grave
    {0x00E2, 0x61, 0x0302},  // 0x89 latin small letter a with circumflex
    {0x00E4, 0x61, 0x0308},  // 0x8A latin small letter a with diaeresis
    {0x00E3, 0x61, 0x0303},  // 0x8B latin small letter a with tilde
    {0x00E5, 0x61, 0x030A},  // 0x8C latin small letter a with ring above
    {0x00E7, 0x63, 0x0327},  // 0x8D latin small letter c with cedilla
    {0x00E9, 0x65, 0x0301},  // 0x8E latin small letter e with acute
    {0x00E8, 0x65, 0x0300},  // 0x8F latin small letter e with grave
    {0x00EA, 0x65, 0x0302},  // 0x90 latin small letter e with circumflex
    {0x00EB, 0x65, 0x0308},  // 0x91 latin small letter e with diaeresis
    {0x00ED, 0x69, 0x0301},  // 0x92 latin small letter i with acute
    {0x00EC, 0x69, 0x0300},  // 0x93 latin small letter i with grave
    {0x00EE, 0x69, 0x0302},  // 0x94 latin small letter i with circumflex
    {0x00EF, 0x69, 0x0308},  // 0x95 latin small letter i with diaeresis
    {0x00F1, 0x6E, 0x0303},  // 0x96 latin small letter n with tilde
    {0x00F3, 0x6F, 0x0301},  // 0x97 latin small letter o with acute
    {0x00F2, 0x6F, 0x0300},  // 0x98 latin small letter o with grave
    {0x00F4, 0x6F, 0x0302},  // 0x99 latin small letter o with circumflex
    {0x00F6, 0x6F, 0x0308},  // 0x9A latin small letter o with diaeresis
    {0x00F5, 0x6F, 0x0303},  // 0x9B latin small letter o with tilde
    {0x00FA, 0x75, 0x0301},  // 0x9C latin small letter u with acute
    {0x00F9, 0x75, 0x0300},  // 0x9D latin small letter u with grave
    {0x00FB, 0x75, 0x0302},  // 0x9E latin small letter u with circumflex
    {0x00FC, 0x75, 0x0308},  // 0x9F latin small letter u with diaeresis
    {0x2020, 0x00, 0x0000},  // 0xA0 dagger
    {0x00B0, 0x00, 0x0000},  // 0xA1 degree sign
    {0x00A2, 0x00, 0x0000},  // 0xA2 cent sign
    {0x00A3, 0x00, 0x0000},  // 0xA3 pound sign
    {0x00A7, 0x00, 0x0000},  // 0xA4 section sign
    {0x2022, 0x00, 0x0000},  // 0xA5 bullet
    {0x00B6, 0x00, 0x0000},  // 0xA6 pilcrow sign
    {0x00DF, 0x00, 0x0000},  // 0xA7 latin small letter sharp s
    {0x00AE, 0x00, 0x0000},  // 0xA8 registered sign
    {0x00A9, 0x00, 0x0000},  // 0xA9 copyright sign
    {0x2122, 0x00, 0x0000},  // 0xAA trade mark sign
    {0x00B4, 0x00, 0x0000},  // 0xAB acute accent
    {0x00A8, 0x00, 0x0000},  // 0xAC diaeresis
    {0x2260, 0x3D, 0x0338},  // 0xAD not equal to
    {0x00C6, 0x00, 0x0000},  // 0xAE latin capital letter ae
    {0x00D8, 0x00, 0x0000},  // 0xAF latin capital letter o with stroke
    {0x221E, 0x00, 0x0000},  // 0xB0 infinity
    {0x00B1, 0x00, 0x0000},  // 0xB1 plus-minus sign
    {0x2264, 0x00, 0x0000},  // 0xB2 less-than or equal to
    {0x2265, 0x00, 0x0000},  // 0xB3 greater-than or equal to
    {0x00A5, 0x00, 0x0000},  // 0xB4 yen sign
    {0x00B5, 0x00, 0x0000},  // 0xB5 micro sign
    {0x2202, 0x00, 0x0000},  // 0xB6 partial differential
    {0x2211, 0x00, 0x0000},  // 0xB7 n-ary summation
    {0x220F, 0x00, 0x0000},  // 0xB8 n-ary product
    {0x03C0, 0x00, 0x0000},  // 0xB9 greek small letter pi
    {0x222B, 0x00, 0x0000},  // 0xBA integral
    {0x00AA, 0x00, 0x0000},  // 0xBB feminine ordinal indicator
    {0x00BA, 0x00, 0x0000},  // 0xBC masculine ordinal indicator
    {0x03A9, 0x00, 0x0000},  // 0xBD greek capital letter omega
    {0x00E6, 0x00, 0x0000},  // 0xBE latin small letter ae
    {0x00F8, 0x00, 0x0000},  // 0xBF latin small letter o with stroke
    {0x00BF, 0x00, 0x0000},  // 0xC0 inverted question mark
    {0x00A1, 0x00, 0x0000},  // 0xC1 inverted exclamation mark
    {0x00AC, 0x00, 0x0000},  // 0xC2 not sign
    {0x221A, 0x00, 0x0000},  // 0xC3 square root
    {0x0192, 0x00, 0x0000},  // 0xC4 latin small letter f with hook
    {0x2248, 0x00, 0x0000},  // 0xC5 almost equal to
    {0x2206, 0x00, 0x0000},  // 0xC6 increment
    {0x00AB, 0x00, 0x0000},  // 0xC7 left-pointing double angle quotation mark
    {0x00BB, 0x00, 0x0000},  // 0xC8 right-pointing double angle quotation mark
    {0x2026, 0x00, 0x0000},  // 0xC9 horizontal ellipsis
    {0x00A0, 0x00, 0x0000},  // 0xCA no-break space
    {0x00C0, 0x41, 0x0300},  // 0xCB latin capital letter a with grave
    {0x00C3, 0x41, 0x0303},  // 0xCC latin capital letter a with tilde
    {0x00D5, 0x4F, 0x0303},  // 0xCD latin capital letter o with tilde
    {0x0152, 0x00, 0x0000},  // 0xCE latin capital ligature oe
    {0x0153, 0x00, 0x0000},  // 0xCF latin small ligature oe
    {0x2013, 0x00, 0x0000},  // 0xD0 en dash
    {0x2014, 0x00, 0x0000},  // 0xD1 em dash
    {0x201C, 0x00, 0x0000},  // 0xD2 left double quotation mark
    {0x201D, 0x00, 0x0000},  // 0xD3 right double quotation mark
    {0x2018, 0x00, 0x0000},  // 0xD4 left single quotation mark
    {0x2019, 0x00, 0x0000},  // 0xD5 right single quotation mark
    {0x00F7, 0x00, 0x0000},  // 0xD6 division sign
    {0x25CA, 0x00, 0x0000},  // 0xD7 lozenge
    {0x00FF, 0x79, 0x0308},  // 0xD8 latin small letter y with diaeresis
    {0x0178, 0x59, 0x0308},  // 0xD9 latin capital letter y with diaeresis
    {0x2044, 0x00, 0x0000},  // 0xDA fraction slash
    {0x20AC, 0x00, 0x0000},  // 0xDB euro sign
    {0x2039, 0x00, 0x0000},  // 0xDC single left-pointing angle quotation mark
    {0x203A, 0x00, 0x0000},  // 0xDD single right-pointing angle quotation mark
    {0xFB01, 0x00, 0x0000},  // 0xDE latin small ligature fi
    {0xFB02, 0x00, 0x0000},  // 0xDF latin small ligature fl
    {0x2021, 0x00, 0x0000},  // 0xE0 double dagger
    {0x00B7, 0x00, 0x0000},  // 0xE1 middle dot
    {0x201A, 0x00, 0x0000},  // 0xE2 single low-9 quotation mark
    {0x201E, 0x00, 0x0000},  // 0xE3 double low-9 quotation mark
    {0x2030, 0x00, 0x0000},  // 0xE4 per mille sign
    {0x00C2, 0x41, 0x0302},  // 0xE5 latin capital letter a with circumflex
    {0x00CA, 0x45, 0x0302},  // 0xE6 latin capital letter e with circumflex
    {0x00C1, 0x41, 0x0301},  // 0xE7 latin capital letter a with acute
    {0x00CB, 0x45, 0x0308},  // 0xE8 latin capital letter e with diaeresis
    {0x00C8, 0x45, 0x0300},  // 0xE9 latin capital letter e with grave
    {0x00CD, 0x49, 0x0301},  // 0xEA latin capital letter i with acute
    {0x00CE, 0x49, 0x0302},  // 0xEB latin capital letter i with circumflex
    {0x00CF, 0x49, 0x0308},  // 0xEC latin capital letter i with diaeresis
    {0x00CC, 0x49, 0x0300},  // 0xED latin capital letter i with grave
    {0x00D3, 0x4F, 0x0301},  // 0xEE latin capital letter o with acute
    {0x00D4, 0x4F, 0x0302},  // 0xEF latin capital letter o with circumflex
    {0xF8FF, 0x00, 0x0000},  // 0xF0 apple logo (private use)
    {0x00D2, 0x4F, 0x0300},  // 0xF1 latin capital letter o with grave
    {0x00DA, 0x55, 0x0301},  // 0xF2 latin capital letter u with acute
    {0x00DB, 0x55, 0x0302},  // 0xF3 latin capital letter u with circumflex
    {0x00D9, 0x55, 0x0300},  // 0xF4 latin capital letter u with grave
    {0x0131, 0x00, 0x0000},  // 0xF5 latin small letter dotless i
    {0x02C6, 0x00, 0x0000},  // 0xF6 modifier letter circumflex accent
    {0x02DC, 0x00, 0x0000},  // 0xF7 small tilde
    {0x00AF, 0x00, 0x0000},  // 0xF8 macron
    {0x02D8, 0x00, 0x0000},  // 0xF9 breve
    {0x02D9, 0x00, 0x0000},  // 0xFA dot above
    {0x02DA, 0x00, 0x0000},  // 0xFB ring above
    {0x00B8, 0x00, 0x0000},  // 0xFC cedilla
    {0x02DD, 0x00, 0x0000},  // 0xFD double acute accent
    {0x02DB, 0x00, 0x0000},  // 0xFE ogonek
    {0x02C7, 0x00, 0x0000},  // 0xFF caron
};

constexpr char kUnmappable = '?';
constexpr char32_t kReplacement = 0xFFFD;

char32_t UnicodeOf(uint8_t roman) { return roman < 0x80 ? roman : kRomanHighHalf[roman - 0x80].unicode; }

// The Mac OS Roman byte of a character, or of a base letter and a combining
// accent when `accent` is not 0; 0 when there is none.
uint8_t RomanOf(char32_t unicode, char32_t accent) {
    if (accent == 0 && unicode < 0x80) return uint8_t(unicode);
    for (int i = 0; i < 128; i++) {
        const RomanCharacter& c = kRomanHighHalf[i];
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

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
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
    std::string utf8;
    for (const char* p = text; *p; p++) AppendUtf8(utf8, UnicodeOf(uint8_t(*p)));
    return utf8;
}

std::string ConvertUnicodeToCStr(const char* text) { return RomanFromCharacters(DecodeUtf8(text)); }

void ConvertPStrToUnicode(ConstStringPtr name, HFSUniStr255* out) {
    uint16_t length = 0;
    for (int i = 1; i <= name[0]; i++) {
        const uint8_t roman = name[i];
        const bool decomposes = roman >= 0x80 && kRomanHighHalf[roman - 0x80].base != 0;
        if (length + (decomposes ? 2 : 1) > 255) break;
        if (decomposes) {
            out->unicode[length++] = uint16_t(kRomanHighHalf[roman - 0x80].base);
            out->unicode[length++] = uint16_t(kRomanHighHalf[roman - 0x80].accent);
        } else {
            out->unicode[length++] = uint16_t(UnicodeOf(roman));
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
