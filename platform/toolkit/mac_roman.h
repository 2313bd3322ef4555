// The Mac OS Roman character set, in which all of the engine's text is kept:
// one byte per character, ASCII below 0x80. Its characters become Unicode
// where text meets fonts, the file system and the terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct MacRomanCharacter {
    char32_t unicode;
    // The decomposed form of an accented letter: its base letter and the
    // combining accent; both 0 for a character that does not decompose.
    char32_t base;
    char32_t accent;
};

// The character a byte stands for.
MacRomanCharacter MacRomanCharacterOf(uint8_t byte);

// Mac OS Roman bytes as UTF-8 text (precomposed characters).
std::string MacRomanToUtf8(const char* text, size_t length);
inline std::string MacRomanToUtf8(const std::string& text) { return MacRomanToUtf8(text.data(), text.size()); }
