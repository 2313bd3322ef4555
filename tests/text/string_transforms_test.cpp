/*
 * Checks functions that take a C string and return a changed copy: letter case, trimming, padding,
 * repeating, replacing, reversing and cutting out parts. The results are held to 255 characters,
 * so the long cases show which end survives. The source text is never changed, and the checks do
 * not depend on one another.
 */
#include "engine/text/string_transforms.h"

#include <gtest/gtest.h>

#include <string>

TEST(StringTransforms, Case) {
    // The byte 0x8A passes through unchanged; only the ASCII letters are folded.
    EXPECT_STREQ(StrToUpper("Great hall 3\x8A").text, "GREAT HALL 3\x8A");
    EXPECT_STREQ(StrToLower("Great HALL").text, "great hall");
    EXPECT_STREQ(UCFirst("hall").text, "Hall");
    EXPECT_STREQ(LCFirst("HALL").text, "hALL");
    EXPECT_STREQ(UCFirst("").text, "");

    struct Case {
        // Owns a copy because the returned object dies once its table entry is built; a plain
        // pointer to its text would dangle.
        std::string got;
        const char* expected;
    };
    // Space, tab and newline start a word by default. A given separator takes their place, so
    // "blue" stays small after the space. LCWords lowers first letters alone, as "hALL" shows.
    const Case words[] = {
        {UCWords("the great hall").text, "The Great Hall"},
        {UCWords("red-green blue", '-').text, "Red-Green blue"},
        {UCWords(" two\tspaces\nhere").text, " Two\tSpaces\nHere"},
        {LCWords("The Great HALL").text, "the great hALL"},
        {LCWords("A--B", '-').text, "a--b"},
    };
    for (const Case& c : words) EXPECT_EQ(c.got, c.expected);
}

TEST(StringTransforms, TrimAndPad) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // The padding number is how many characters to add, not the final width: "ab" with 3 becomes
    // five long. Zero or negative numbers add nothing.
    const Case cases[] = {
        {LTrim("  x ").text, "x "},
        {RTrim("  x ").text, "  x"},
        {RTrim("   ").text, ""},
        {LTrim("\t\r\n x").text, "x"},
        {LTrim("**x*", '*').text, "x*"},
        {RTrim("**x**", '*').text, "**x"},
        {LPad("ab", 3, '*').text, "***ab"},
        {RPad("ab", 3, '*').text, "ab***"},
        {LPad("ab", -2, '*').text, "ab"},
        {Repeat("ab", 3).text, "ababab"},
        {Repeat("", 1000).text, ""},
        {Repeat("ab", 0).text, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);

    // Padding on the left comes first and fills all 255 places, pushing the text out. On the right
    // the text stays, with 253 stars behind it.
    EXPECT_EQ(std::string(LPad("ab", 300, '*').text), std::string(255, '*'));
    EXPECT_EQ(std::string(RPad("ab", 300, '*').text), "ab" + std::string(253, '*'));
    EXPECT_EQ(std::string(Repeat("abc", 100).text).size(), 255u);
}

TEST(StringTransforms, ReplaceCharacters) {
    EXPECT_STREQ(StrReplace("a.b.c", '.', '/', 1).text, "a/b.c");
    // A literal 0 is taken as a number and allows no replacement, whereas nullptr sets no limit.
    EXPECT_STREQ(StrReplace("a.b.c", '.', '/', 0).text, "a.b.c");
    EXPECT_STREQ(StrReplace("a.b.c", '.', '/', -1).text, "a.b.c");
    EXPECT_STREQ(StrReplace("a.b.c", '.', '/', nullptr).text, "a/b/c");
    // The variable is the limit on entry and the number replaced on return: 5 goes in and 2 comes
    // out.
    int32_t count = 5;
    EXPECT_STREQ(StrReplace("a.b.c", '.', '/', &count).text, "a/b/c");
    EXPECT_EQ(count, 2);
}

TEST(StringTransforms, ReplacePatterns) {
    EXPECT_STREQ(StrReplace("one and two and three", " and ", ", ", nullptr).text, "one, two, three");
    EXPECT_STREQ(StrReplace("aaaa", "aa", "b", nullptr).text, "bb");  // no overlap
    EXPECT_STREQ(StrReplace("x-x-x", "-", "", 1).text, "xx-x");
    int32_t count = 1;
    EXPECT_STREQ(StrReplace("x-x-x", "-", "+", &count).text, "x+x-x");
    EXPECT_EQ(count, 1);
    count = 9;
    EXPECT_STREQ(StrReplace("abc", "", "!", &count).text, "abc");  // an empty pattern replaces nothing
    EXPECT_EQ(count, 0);
    // The second replacement is cut: 1 + 200 + 1 leaves 53 of the 255 places.
    EXPECT_EQ(std::string(StrReplace("abab", "b", std::string(200, 'z').c_str(), nullptr).text),
              "a" + std::string(200, 'z') + "a" + std::string(53, 'z'));
}

TEST(StringTransforms, ReverseAndSubstrings) {
    EXPECT_STREQ(StrRev("Keep").text, "peeK");
    EXPECT_STREQ(StrRev("").text, "");
    const std::string longText = "head" + std::string(255, 'm') + "tail";
    // The cut applies to the reversed text, so the end of the source survives: 4 + 251 = 255.
    EXPECT_EQ(std::string(StrRev(longText.c_str()).text), "liat" + std::string(251, 'm'));

    struct Case {
        int32_t start;
        int32_t length;
        const char* expected;
    };
    // The text has 11 characters. A negative start counts from the end (-4 is 7) and stops at 0
    // when it goes too far. A negative length leaves that many off the end, so 0 and -5 give six
    // characters; an end at or before the start gives nothing. The INT32_MIN rows guard against
    // overflow in these sums.
    const Case cases[] = {
        {-4, INT32_MAX, "Keep"}, {2, 3, "roz"}, {0, -5, "Zorozu"}, {20, INT32_MAX, ""}, {11, INT32_MAX, ""},
        {-40, 3, "Zor"},         {7, -4, ""},   {7, -10, ""},      {0, 0, ""},          {INT32_MIN, 1, "Z"},
        {3, INT32_MIN, ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(SubStr("Zorozu Keep", c.start, c.length).text, c.expected)
            << c.start << ", " << c.length;
    }
    EXPECT_STREQ(SubStr("Zorozu Keep", -4).text, "Keep");
    EXPECT_EQ(std::string(SubStr(longText.c_str(), 0).text), longText.substr(0, 255));
}
