/*
 * Splits a note into lines in one pass, measuring with the caller's width function.
 */
#include "game/screens/note_wrap.h"

#include <cstring>

std::vector<std::string> WrapNoteText(const char* text, const TextWidthFunction& width, int32_t limit) {
    std::vector<std::string> lines;
    std::string line;
    const char* p = text;
    while (*p) {
        const size_t run = std::strcspn(p, " \r");
        const bool breaks = p[run] == '\r';
        const size_t taken = p[run] == ' ' ? run + 1 : run;
        const std::string word(p, taken);
        // A return with no word before it still moves p on by one, so the loop ends.
        p += taken + (breaks ? 1 : 0);
        // With a limit of 100, widths 60 and 40 already wrap.
        if (width(line) + width(word) >= limit) {
            lines.push_back(line);
            line = word;
        } else {
            line += word;
        }
        if (breaks) {
            lines.push_back(line);
            line.clear();
        }
    }
    lines.push_back(line);
    return lines;
}
