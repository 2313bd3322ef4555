/*
 * Checks the routines for strings whose first byte is the length: copying, appending, converting,
 * comparing, changing case and packing four-character codes. Copies and appends are all or
 * nothing, returning 0 or -1, and a refusal leaves the destination alone. Conversion from a C
 * string cuts instead. The PStr objects hold up to 255 characters, so the limit of 31 seen here
 * comes from the routine called and not from the buffer.
 */
#include "engine/text/strings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/string_classes.h"
#include "support/pstring_text.h"

TEST(LengthPrefixed, CopyStringRefusesWhatAStr31CannotHold) {
    Str31 dst;
    PStr fits(std::string(31, 'x').c_str());
    EXPECT_EQ(CopyString(fits, dst), 0);
    EXPECT_EQ(PText(dst), std::string(31, 'x'));

    PStr tooLong(std::string(32, 'y').c_str());
    EXPECT_EQ(CopyString(tooLong, dst), -1);
    // The earlier text remains, so the refused copy wrote nothing.
    EXPECT_EQ(PText(dst), std::string(31, 'x'));

    EXPECT_EQ(CopyString(nullptr, dst), -1);
    EXPECT_EQ(CopyString(fits, nullptr), -1);

    Str255 big;
    EXPECT_EQ(CopyString255(tooLong, big), 0);
    EXPECT_EQ(PText(big), std::string(32, 'y'));
    EXPECT_EQ(CopyString255(nullptr, big), -1);
}

TEST(LengthPrefixed, AddStringRefusesPastItsLimitAndLeavesDestination) {
    struct Case {
        int limit;
        size_t have;
        size_t add;
        int16_t result;
    };
    // The sum of both lengths decides: 28 + 3 = 31 fits and 29 + 3 = 32 does not. For the larger
    // limit, 253 + 3 = 256 would not fit in the length byte, which would wrap to 0.
    const Case cases[] = {{31, 28, 3, 0},   {31, 29, 3, -1},   {31, 0, 0, 0},
                          {255, 252, 3, 0}, {255, 253, 3, -1}, {255, 0, 255, 0}};
    for (const Case& c : cases) {
        PStr dst(std::string(c.have, 'd').c_str());
        PStr src(std::string(c.add, 's').c_str());
        const int16_t result = c.limit == 31 ? AddString(src, dst) : AddString255(src, dst);
        EXPECT_EQ(result, c.result) << c.limit << " " << c.have << "+" << c.add;
        const std::string expected =
            std::string(c.have, 'd') + (c.result == 0 ? std::string(c.add, 's') : std::string());
        EXPECT_EQ(PText(dst), expected);
    }
    PStr dst("ab");
    EXPECT_EQ(AddString(nullptr, dst), -1);
    EXPECT_EQ(AddString255(dst, nullptr), -1);
    EXPECT_EQ(PText(dst), "ab");
}

TEST(LengthPrefixed, AddCharAndClear) {
    PStr name("Hal");
    EXPECT_EQ(AddCharToString('l', name), 0);
    EXPECT_EQ(PText(name), "Hall");
    PStr full(std::string(31, 'f').c_str());
    EXPECT_EQ(AddCharToString('x', full), -1);
    EXPECT_EQ(PText(full), std::string(31, 'f'));
    EXPECT_EQ(ClearString(name), 0);
    // Clearing sets the length byte; that alone makes the string empty.
    EXPECT_EQ(name.text[0], 0);
    EXPECT_EQ(ClearString(nullptr), -1);
    EXPECT_EQ(AddCharToString('x', nullptr), -1);
}

TEST(LengthPrefixed, ConversionsWithCStrings) {
    Str255 p;
    // A length byte can tell at most 255, so 300 characters are cut.
    CToPStr(std::string(300, 'c').c_str(), p);
    EXPECT_EQ(PText(p), std::string(255, 'c'));
    // The buffer still holds the long text, so a null source must reset the length.
    CToPStr(nullptr, p);
    EXPECT_EQ(p[0], 0);

    // Room for 255 characters and the terminator that the length-prefixed form does not have.
    char c[256];
    PToCStr(PStr("Great Hall"), c);
    EXPECT_STREQ(c, "Great Hall");

    EXPECT_TRUE(EmptyString(nullptr));
    EXPECT_TRUE(EmptyString(""));
    EXPECT_TRUE(EmptyString(PStr("")));
    EXPECT_FALSE(EmptyString("x"));
    EXPECT_FALSE(EmptyString(PStr("x")));
}

TEST(LengthPrefixed, Equality) {
    EXPECT_TRUE(JX_EqualString(PStr("abc"), PStr("abc"), true, true));
    EXPECT_FALSE(JX_EqualString(PStr("abc"), PStr("ABC"), true, true));
    EXPECT_FALSE(JX_EqualString(PStr("abc"), PStr("abcd"), true, true));
    EXPECT_TRUE(EqualStr(PStr("Level 3"), PStr("Level 3"), false, true));
    EXPECT_FALSE(EqualStr(PStr("Level 3"), PStr("Level 4"), false, false));

    EXPECT_TRUE(EqualStr("abc", "abc"));
    EXPECT_FALSE(EqualStr("abc", "abd"));
    EXPECT_TRUE(EqualStr("abc", PStr("abc")));
    EXPECT_TRUE(EqualStr(PStr("abc"), "abc"));
    EXPECT_FALSE(EqualStr("abcd", PStr("abc")));  // the C string must end at the length
    EXPECT_FALSE(EqualStr("ab", PStr("abc")));
}

// The comparison is exact whatever the flags; a cleared case flag
// does not fold letters.
TEST(LengthPrefixed, EqualityIsExactWithTheCaseFlagCleared) {
    EXPECT_FALSE(EqualStr(PStr("Ante Room ll"), PStr("ANTE ROOM LL"), 0, 0));
    EXPECT_FALSE(JX_EqualString(PStr("Ante Room ll"), PStr("ANTE ROOM LL"), false, false));
    EXPECT_FALSE(JX_EqualString(PStr("abc"), PStr("abC"), false, true));
    EXPECT_TRUE(JX_EqualString(PStr("Ante Room ll"), PStr("Ante Room ll"), false, false));
    EXPECT_TRUE(JX_EqualString(PStr(""), PStr(""), false, false));
    // A null string equals an empty one.
    EXPECT_TRUE(JX_EqualString(nullptr, PStr(""), false, false));
    EXPECT_FALSE(JX_EqualString(PStr("abc"), PStr("ab"), false, false));
}

TEST(LengthPrefixed, CompStringFoldsOnlyAsciiCaseAndSortsPrefixesFirst) {
    struct Case {
        const char* a;
        const char* b;
        int16_t result;
    };
    // Where one text is the start of the other, the shorter comes first, after case folding:
    // "hallway" follows "Hall". The results are exactly -1, 0 or 1.
    const Case cases[] = {
        {"Pear", "pear", 0}, {"apple", "Pear", -1}, {"Pear", "apple", 1},    {"", "", 0},
        {"", "a", -1},       {"a", "", 1},          {"hall", "hallway", -1}, {"hallway", "Hall", 1},
        {"\x8A", "\x80", 1},  // accented letters are compared as bytes, not folded
    };
    for (const Case& c : cases) EXPECT_EQ(CompString(PStr(c.a), PStr(c.b)), c.result) << c.a << " / " << c.b;
}

TEST(LengthPrefixed, CaseAndSpaceHandling) {
    PStr title(
        "the GREAT hall\xCA"
        "of\x8A"
        "X");
    // Letters after the first of a word are lowered as well. The byte 0xCA separates words, so
    // "of" gets a capital, while 0x8A belongs to the word and the X after it becomes small.
    SmartcaseString(title);
    EXPECT_EQ(PText(title),
              "The Great Hall\xCA"
              "Of\x8A"
              "x");

    PStr mixed(
        "Ab\x8A"
        "z!");
    LowercaseString(mixed);
    EXPECT_EQ(PText(mixed),
              "ab\x8A"
              "z!");
    // Works on the text already lowered above, as both calls change the string in place.
    UppercaseString(mixed);
    EXPECT_EQ(PText(mixed),
              "AB\x8A"
              "Z!");

    // Blanks at both ends go and an inner run shrinks to one space. 0xCA counts as a blank, so two
    // of them and a space between "a" and "b" leave a single space.
    const char* stripCases[][2] = {
        {" a\xCA\xCA b ", "a b"}, {"   ", ""}, {"\xCA", ""}, {"", ""}, {"a  b   c", "a b c"}, {"abc", "abc"},
    };
    for (auto& c : stripCases) {
        PStr s(c[0]);
        StripSpaces(s);
        EXPECT_EQ(PText(s), c[1]) << "[" << c[0] << "]";
    }

    EXPECT_TRUE(CharInPStr('l', PStr("Hall")));
    EXPECT_FALSE(CharInPStr('x', PStr("Hall")));
    // The length byte of an empty string is 0 and must not be taken for a matching character.
    EXPECT_FALSE(CharInPStr('\0', PStr("")));
}

TEST(LengthPrefixed, FourCharacterCodes) {
    // The first character lands in the highest byte, and short text is filled up with spaces
    // (0x20). Longer text gives its first four characters.
    EXPECT_EQ(GetCodeFromString(PStr("ab")), 0x61622020u);
    EXPECT_EQ(GetCodeFromString(PStr("HERO plus")), FourCC("HERO"));
    Str31 s;
    // The bytes 48 45 52 30 are H, E, R and the digit zero, and the length becomes 4.
    GetStringFromCode(s, 0x48455230u);
    EXPECT_EQ(PText(s), "HER0");
}
