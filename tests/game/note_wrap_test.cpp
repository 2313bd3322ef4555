// The alert's word wrap, measured in a text where every character is 10
// wide and the box 100: which words share a line, and where carriage
// returns and words wider than the box break them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/note_wrap.h"

namespace {

std::vector<std::string> Wrap(const char* text) {
    return WrapNoteText(text, [](const std::string& s) { return int32_t(10 * s.size()); }, 100);
}

using Lines = std::vector<std::string>;

TEST(NoteWrap, WordsCarriageReturnsAndWordsWiderThanTheBox) {
    struct Case {
        const char* text;
        Lines lines;
        const char* what;
    } cases[] = {
        {"one two three", {"one two ", "three"}, "a line ends where the next word would reach the box"},
        {"to be\ror", {"to be", "or"}, "two short words, a carriage return, a third word"},
        {"abcdefghijkl mn", {"", "abcdefghijkl ", "mn"}, "a first word wider than the box: an empty line above"},
        {"abcdef ghijk\rxy", {"abcdef ", "ghijk", "xy"}, "the word that misses before a return stands alone"},
        {"abc\r\rdef", {"abc", "", "def"}, "two returns: an empty line between"},
        {"abc\r", {"abc", ""}, "a return at the end: a last empty line"},
        {"", {""}, "no text: one empty line"},
        {"1234 5678 x", {"1234 ", "5678 x"}, "reaching the limit exactly breaks"},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrap(c.text), c.lines) << c.what;
}

}  // namespace
