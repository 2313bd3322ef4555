/*
 * Checks the length-prefixed string routines: copying, appending, converting, comparing, changing
 * case and packing four-character codes. In this format the first byte holds the length and the
 * text follows, so a string can hold 255 characters at most. P builds such a value from ordinary
 * text and passes as a pointer to its own storage, and Text turns a result back into a std::string
 * for comparison. Several tests also check that a refused call, marked by -1, leaves its
 * destination as it was.
 */
#include "engine/basic/strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A length-prefixed copy of a C text, for building test inputs.
struct P {
    Str255 s{};
    // The text may have at most 255 characters, the most that the length byte can count and s can
    // store.
    explicit P(const std::string& text) {
        s[0] = uint8_t(text.size());
        std::memcpy(s + 1, text.data(), text.size());
    }
    // Hands out the struct's own storage, so a routine given a P edits s in place. A temporary P
    // lasts until the end of the full expression, long enough to serve as an argument.
    operator StringPtr() { return s; }
};

// Takes the length from the first byte and looks for no terminator.
std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

}  // namespace

TEST(LengthPrefixed, CopyStringRefusesWhatAStr31CannotHold) {
    Str31 dst;
    P fits(std::string(31, 'x'));
    EXPECT_EQ(CopyString(fits, dst), 0);
    EXPECT_EQ(Text(dst), std::string(31, 'x'));

    // One character over the limit. dst must still hold the x text from the copy above, which
    // shows that the refusal wrote nothing.
    P tooLong(std::string(32, 'y'));
    EXPECT_EQ(CopyString(tooLong, dst), -1);
    EXPECT_EQ(Text(dst), std::string(31, 'x'));

    EXPECT_EQ(CopyString(nullptr, dst), -1);
    EXPECT_EQ(CopyString(fits, nullptr), -1);

    Str255 big;
    EXPECT_EQ(CopyString255(tooLong, big), 0);
    EXPECT_EQ(Text(big), std::string(32, 'y'));
    EXPECT_EQ(CopyString255(nullptr, big), -1);
}

TEST(LengthPrefixed, AddStringRefusesPastItsLimitAndLeavesDestination) {
    struct Case {
        int limit;
        size_t have;
        size_t add;
        int16_t result;
    };
    // Each limit is met exactly and then passed by one: 28 + 3 = 31 fits, 29 + 3 = 32 does not.
    const Case cases[] = {{31, 28, 3, 0},   {31, 29, 3, -1},   {31, 0, 0, 0},
                          {255, 252, 3, 0}, {255, 253, 3, -1}, {255, 0, 255, 0}};
    for (const Case& c : cases) {
        P dst(std::string(c.have, 'd'));
        P src(std::string(c.add, 's'));
        // Both destinations have room for 255 characters, so at limit 31 the refusal comes from
        // the routine's own limit and not from a lack of space.
        const int16_t result = c.limit == 31 ? AddString(src, dst) : AddString255(src, dst);
        EXPECT_EQ(result, c.result) << c.limit << " " << c.have << "+" << c.add;
        const std::string expected =
            std::string(c.have, 'd') + (c.result == 0 ? std::string(c.add, 's') : std::string());
        EXPECT_EQ(Text(dst), expected);
    }
    P dst("ab");
    EXPECT_EQ(AddString(nullptr, dst), -1);
    EXPECT_EQ(AddString255(dst, nullptr), -1);
    EXPECT_EQ(Text(dst), "ab");
}

TEST(LengthPrefixed, AddCharAndClear) {
    P name("Hal");
    EXPECT_EQ(AddCharToString('l', name), 0);
    EXPECT_EQ(Text(name), "Hall");
    P full(std::string(31, 'f'));
    EXPECT_EQ(AddCharToString('x', full), -1);
    EXPECT_EQ(Text(full), std::string(31, 'f'));
    EXPECT_EQ(ClearString(name), 0);
    EXPECT_EQ(name.s[0], 0);
    EXPECT_EQ(ClearString(nullptr), -1);
    EXPECT_EQ(AddCharToString('x', nullptr), -1);
}

TEST(LengthPrefixed, ConversionsWithCStrings) {
    Str255 p;
    // 300 characters are cut to the 255 that the length byte can count.
    CToPStr(std::string(300, 'c').c_str(), p);
    EXPECT_EQ(Text(p), std::string(255, 'c'));
    CToPStr(nullptr, p);
    EXPECT_EQ(p[0], 0);

    char c[256];
    PToCStr(P("Great Hall"), c);
    EXPECT_STREQ(c, "Great Hall");

    EXPECT_TRUE(EmptyString(nullptr));
    EXPECT_TRUE(EmptyString(""));
    EXPECT_TRUE(EmptyString(P("")));
    EXPECT_FALSE(EmptyString("x"));
    EXPECT_FALSE(EmptyString(P("x")));
}

TEST(LengthPrefixed, Equality) {
    EXPECT_TRUE(JX_EqualString(P("abc"), P("abc"), true, true));
    EXPECT_FALSE(JX_EqualString(P("abc"), P("ABC"), true, true));
    EXPECT_FALSE(JX_EqualString(P("abc"), P("abcd"), true, true));
    // With false as the third argument case is ignored; with true, as above, abc and ABC differ.
    EXPECT_TRUE(EqualStr(P("Level 3"), P("LEVEL 3"), false, true));
    EXPECT_FALSE(EqualStr(P("Level 3"), P("Level 4"), false, false));

    EXPECT_TRUE(EqualStr("abc", "abc"));
    EXPECT_FALSE(EqualStr("abc", "abd"));
    EXPECT_TRUE(EqualStr("abc", P("abc")));
    EXPECT_TRUE(EqualStr(P("abc"), "abc"));
    EXPECT_FALSE(EqualStr("abcd", P("abc")));  // the C string must end at the length
    EXPECT_FALSE(EqualStr("ab", P("abc")));
}

TEST(LengthPrefixed, CompStringFoldsOnlyAsciiCaseAndSortsPrefixesFirst) {
    struct Case {
        const char* a;
        const char* b;
        int16_t result;
    };
    const Case cases[] = {
        {"Pear", "pear", 0}, {"apple", "Pear", -1}, {"Pear", "apple", 1},    {"", "", 0},
        {"", "a", -1},       {"a", "", 1},          {"hall", "hallway", -1}, {"hallway", "Hall", 1},
        {"\x8A", "\x80", 1},  // accented letters are compared as bytes, not folded
    };
    for (const Case& c : cases) EXPECT_EQ(CompString(P(c.a), P(c.b)), c.result) << c.a << " / " << c.b;
}

TEST(LengthPrefixed, CaseAndSpaceHandling) {
    P title(
        "the GREAT hall\xCA"
        "of\x8A"
        "X");
    // 0xCA counts as a space, so the letter after it starts a word. 0x8A is left alone and does
    // not end a word, so the X after it turns lowercase.
    SmartcaseString(title);
    EXPECT_EQ(Text(title),
              "The Great Hall\xCA"
              "Of\x8A"
              "x");

    P mixed(
        "Ab\x8A"
        "z!");
    LowercaseString(mixed);
    EXPECT_EQ(Text(mixed),
              "ab\x8A"
              "z!");
    UppercaseString(mixed);
    EXPECT_EQ(Text(mixed),
              "AB\x8A"
              "Z!");

    // Spaces at both ends go, and each inner run shrinks to one plain space, with 0xCA treated as
    // a space too.
    const char* stripCases[][2] = {
        {" a\xCA\xCA b ", "a b"}, {"   ", ""}, {"\xCA", ""}, {"", ""}, {"a  b   c", "a b c"}, {"abc", "abc"},
    };
    for (auto& c : stripCases) {
        P s(c[0]);
        StripSpaces(s);
        EXPECT_EQ(Text(s), c[1]) << "[" << c[0] << "]";
    }

    EXPECT_TRUE(CharInPStr('l', P("Hall")));
    EXPECT_FALSE(CharInPStr('x', P("Hall")));
    // Only the counted characters are searched, so the zero length byte is no match.
    EXPECT_FALSE(CharInPStr('\0', P("")));
}

TEST(LengthPrefixed, FourCharacterCodes) {
    // A short text is padded with spaces (0x20), a long one is cut after four characters.
    EXPECT_EQ(GetCodeFromString(P("ab")), 0x61622020u);
    EXPECT_EQ(GetCodeFromString(P("HERO plus")), FourCC("HERO"));
    Str31 s;
    GetStringFromCode(s, 0x48455230u);
    EXPECT_EQ(Text(s), "HER0");
}
