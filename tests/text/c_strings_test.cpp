/*
 * Checks the zero-terminated string routines on fixed texts: copying and appending under a limit,
 * searching, splitting, path separators and marker replacement. Buffers are reused from one check
 * to the next, so later expectations depend on what earlier calls left there. The tokenizer
 * carries its place between calls: the first call passes the text, and later calls pass null to go
 * on.
 */
#include "engine/text/c_strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(CStrings, CopiesCutAndAppendsRefuse) {
    char dst[256] = "keep";
    const std::string forty(40, 'f');
    // A copy that is too long still succeeds: 40 characters are cut to 31 and the result is 0.
    EXPECT_EQ(CopyCString(forty.c_str(), dst), 0);
    EXPECT_EQ(std::string(dst), std::string(31, 'f'));
    EXPECT_EQ(CopyCString255(std::string(300, 'g').c_str(), dst), 0);
    EXPECT_EQ(std::string(dst), std::string(255, 'g'));
    EXPECT_EQ(CopyCString(nullptr, dst), -1);
    EXPECT_EQ(CopyCString255("x", nullptr), -1);

    struct Case {
        int limit;
        size_t have;
        size_t add;
        int16_t result;
    };
    // The limit counts the joined length: 28 + 3 = 31 fits and 29 + 3 = 32 is refused; 250 + 5 =
    // 255 fits and 251 + 5 = 256 is refused.
    const Case cases[] = {{31, 28, 3, 0}, {31, 29, 3, -1}, {255, 250, 5, 0}, {255, 251, 5, -1}};
    for (const Case& c : cases) {
        char buffer[256];
        std::strcpy(buffer, std::string(c.have, 'd').c_str());
        const std::string src(c.add, 's');
        const int16_t result =
            c.limit == 31 ? AddCString(src.c_str(), buffer) : AddCString255(src.c_str(), buffer);
        EXPECT_EQ(result, c.result) << c.limit << " " << c.have << "+" << c.add;
        // A refused append must leave the buffer as it was, with no part of the source added.
        EXPECT_EQ(std::string(buffer), std::string(c.have, 'd') + (c.result == 0 ? src : ""));
    }
    EXPECT_EQ(AddCString(nullptr, dst), -1);
}

TEST(CStrings, BoundedCopyAndAppend) {
    char dst[8];
    std::memset(dst, 'z', sizeof dst);
    EXPECT_EQ(strcpylen(dst, "ab", 5), 2);
    EXPECT_EQ(std::memcmp(dst, "ab\0\0\0\0zz", 8), 0);  // filled with zeros up to n, then dst[n]
    EXPECT_EQ(strcpylen(dst, "abcdefgh", 4), 4);
    EXPECT_STREQ(dst, "abcd");

    // The maximum leaves out the terminator, so a limit of 3 writes four bytes.
    EXPECT_EQ(strcpymax(dst, "abcdefgh", 3), 3);
    EXPECT_STREQ(dst, "abc");
    EXPECT_EQ(strcpymax(dst, "ab", 5), 2);
    EXPECT_STREQ(dst, "ab");

    char text[8] = "ab";
    EXPECT_EQ(strcatmax(text, "cd", 7), 4);
    EXPECT_STREQ(text, "abcd");
    // The limit is the total length, not the number added: 4 + 6 would be 10, so three characters
    // are taken to reach 7, and the terminator fills the eighth byte.
    EXPECT_EQ(strcatmax(text, "efghij", 7), 7);
    EXPECT_STREQ(text, "abcdefg");
    char over[8] = "abcdef";
    EXPECT_EQ(strcatmax(over, "x", 4), 6);  // already past max: nothing appended
    EXPECT_STREQ(over, "abcdef");

    EXPECT_EQ(strcmplen("abc", "abd", 2), 0);
    // The result is 1 although "abc" sorts before "abd": it tells that the texts differ, not which
    // comes first.
    EXPECT_EQ(strcmplen("abc", "abd", 3), 1);
    EXPECT_EQ(strcmplen("ab", "ab", 5), 0);
    EXPECT_EQ(strcmplen("ab", "abc", 5), 1);
}

TEST(CStrings, Searching) {
    struct Case {
        const char* what;
        int32_t got;
        int32_t expected;
    };
    // A negative start counts as 0, and a start past the end finds nothing. In the strrpos cases
    // the start is a lower bound, so the "b" at 0 is missed from 1. Pattern matches do not
    // overlap: in "aaaaa" they lie at 0 and 2, with one letter left over.
    const Case cases[] = {
        {"strpos a from 2", strpos("banana", 'a', 2), 3},
        {"strpos a from 6", strpos("banana", 'a', 6), -1},
        {"strpos a from 40", strpos("banana", 'a', 40), -1},
        {"strpos a from -3", strpos("banana", 'a', -3), 1},
        {"strpos z", strpos("banana", 'z', 0), -1},
        {"strpos na from 3", strpos("banana", "na", 3), 4},
        {"strpos na from 9", strpos("banana", "na", 9), -1},
        {"strpos empty pattern", strpos("banana", "", 0), -1},
        {"strrpos a", strrpos("banana", 'a', 0), 5},
        {"strrpos b from 1", strrpos("banana", 'b', 1), -1},
        {"strrpos aa in aaa", strrpos("aaa", "aa", 0), 0},  // no overlap
        {"strrpos an", strrpos("banana", "an", 0), 3},
        {"strcount a", strcount("banana", 'a', 0), 3},
        {"strcount a from 4", strcount("banana", 'a', 4), 1},
        {"strcount aa in aaaa", strcount("aaaa", "aa", 0), 2},
        {"strcount aa in aaaaa", strcount("aaaaa", "aa", 0), 2},
        {"strcount empty pattern", strcount("aaaa", "", 0), 0},
        {"strcount nil text", strcount(nullptr, 'a', 0), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

    EXPECT_TRUE(CharInCStr('n', "banana"));
    EXPECT_FALSE(CharInCStr('z', "banana"));
    EXPECT_FALSE(CharInCStr('\0', "banana"));
    for (int c = 0; c < 256; c++) {
        EXPECT_EQ(WhiteSpace(char(c)), (c >= 9 && c <= 13) || c == 32) << c;
    }
}

TEST(CStrings, TokenizerWithMultiCharacterSeparator) {
    char text[] = "a::b::::c";
    std::string tokens;
    // The separator matches as a whole, unlike the character set of strtok. The four colons are
    // therefore two separators with an empty token between them.
    for (char* token = strtok2(text, "::"); token; token = strtok2(nullptr, "::"))
        tokens += "[" + std::string(token) + "]";
    EXPECT_EQ(tokens, "[a][b][][c]");
    EXPECT_EQ(strtok2(nullptr, "::"), nullptr);

    char whole[] = "x:y";
    EXPECT_STREQ(strtok2(whole, ""), "x:y");
    EXPECT_EQ(strtok2(nullptr, ""), nullptr);
}

TEST(CStrings, PlatformPaths) {
    EXPECT_EQ(PlatformChar(), '/');
    char dst[16];
    std::memset(dst, '#', sizeof dst);
    GetPlatformStr("a\\b:c/d", dst, 5);
    EXPECT_EQ(std::string(dst, 6), "a/b/c#");  // five characters, no terminator
}

TEST(CStrings, ParamTextReplacesTheFirstMarkerOfEachNumber) {
    std::string text = "^1 of ^0, ^2 and ^0";
    // The first text belongs to ^0 and the second to ^1. A null text leaves its marker standing,
    // as ^2 shows.
    ParamText_Str(&text, "B", "A", nullptr, "unused");
    EXPECT_EQ(text, "A of B, ^2 and ^0");

    // The marker begins at offset 32767, too far into the text to be replaced.
    const std::string farMarker = std::string(32767, '.').append("^0");
    std::string far = farMarker;
    ParamText_Str(&far, "X", nullptr, nullptr, nullptr);
    EXPECT_EQ(far, farMarker);

    ParamText_Str(nullptr, "X", nullptr, nullptr, nullptr);  // nothing to do, no crash
}
