/*
 * Checks conversions between numbers and text in both directions, for integers and doubles. The
 * ordinary readers are lenient: they skip leading blanks, stop at the first character that does
 * not belong and hold integers at the int32_t limits. ParseNum instead rejects such text and
 * reports through a flag. Output variables start with values that a correct call must overwrite.
 */
#include "engine/text/string_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/text/string_classes.h"
#include "support/pstring_text.h"

TEST(StringNumbers, IntegersToText) {
    Str31 s;
    // INT32_MIN has no positive counterpart in int32_t, so a conversion that simply negated it
    // would overflow.
    JX_NumToString(INT32_MIN, s);
    EXPECT_EQ(PText(s), "-2147483648");

    PStr level("Level ");
    EXPECT_EQ(AddNumToString(-12, level), 0);
    EXPECT_EQ(PText(level), "Level -12");

    PStr nearlyFull(std::string(29, 'n').c_str());
    // 29 + 3 = 32 passes the limit of 31, so nothing is added. The 255 version then accepts the
    // same number on the same string.
    EXPECT_EQ(AddNumToString(123, nearlyFull), -1);
    EXPECT_EQ(PText(nearlyFull), std::string(29, 'n'));
    EXPECT_EQ(AddNumToString255(123, nearlyFull), 0);
    EXPECT_EQ(PText(nearlyFull), std::string(29, 'n').append("123"));
    EXPECT_EQ(AddNumToString(1, nullptr), -1);
}

TEST(StringNumbers, TextToIntegersReadsLikeTheCLibrary) {
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {{"42", 42},
                          {"  -17xyz", -17},
                          {"+8", 8},
                          {"abc", 0},
                          {"", 0},
                          {"2147483647", INT32_MAX},
                          {"9999999999", INT32_MAX},
                          {"-9999999999", INT32_MIN}};
    for (const Case& c : cases) {
        // Starting at -1 shows that text without digits really stores a 0.
        int32_t out = -1;
        JX_StringToNum(PStr(c.text), out);
        EXPECT_EQ(out, c.value) << c.text;
        EXPECT_EQ(NumStr(PStr(c.text)), c.value) << c.text;
        EXPECT_EQ(NumStr(c.text), c.value) << c.text;
    }
    // A C string is read only up to its 255th character.
    EXPECT_EQ(NumStr(std::string(254, ' ').append("78").c_str()), 7);
}

TEST(StringNumbers, DoubleToText) {
    struct Case {
        double value;
        int16_t decimals;
        const char* text;
    };
    // Trailing zeros after the point go, and the point with them, but 100 with no decimals keeps
    // its zeros. -1.25 is exact in binary and so a true tie, which goes to the even digit: -1.2.
    // Negative decimals count as 0.
    const Case cases[] = {{3.14159, 2, "3.14"}, {2.5, 2, "2.5"},   {10.0, 2, "10"},    {100.0, 0, "100"},
                          {100.0, 2, "100"},    {0.5, 100, "0.5"}, {-1.25, 1, "-1.2"}, {7.0, -3, "7"},
                          {NAN, 2, ""},         {1e40, 0, ""}};  // 41 digits do not fit a Str31
    for (const Case& c : cases) {
        Str31 s = {3, 'o', 'l', 'd'};
        DoubleToPString(c.value, c.decimals, s);
        EXPECT_EQ(PText(s), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(StringNumbers, TextToDouble) {
    // Empty and null text give NaN, while text that merely holds no number gives 0.
    EXPECT_TRUE(std::isnan(DoubStr(PStr(""))));
    EXPECT_TRUE(std::isnan(DoubStr(static_cast<ConstStringPtr>(nullptr))));
    EXPECT_EQ(DoubStr(PStr(".")), 0.0);
    EXPECT_EQ(DoubStr(PStr("none")), 0.0);
    EXPECT_EQ(DoubStr(PStr(" 2.75 m")), 2.75);
    EXPECT_EQ(DoubStr("-0.5"), -0.5);
    double out = 1;
    PStringToDouble(PStr("1e3"), out);
    EXPECT_EQ(out, 1000.0);
}

TEST(StringNumbers, NumToStringLengthPadsWithZeros) {
    struct Case {
        int32_t value;
        int32_t width;
        const char* text;
    };
    // Zeros go in front of the sign: "-5" has two characters, so width 4 gives "00-5". A width
    // below the natural length cuts nothing.
    const Case cases[] = {{7, 3, "007"}, {1234, 2, "1234"},      {-5, 4, "00-5"},
                          {0, 0, "0"},   {3, 20, "00000000003"},  // padding stops at 11 characters
                          {5, -2, "5"}};
    for (const Case& c : cases) {
        // Eleven characters and the terminator, which is also what INT32_MIN needs.
        char text[12];
        NumToStringLength(c.value, text, c.width);
        EXPECT_STREQ(text, c.text) << c.value << " in " << c.width;
    }
}

TEST(StringNumbers, ParseNumIsStrict) {
    struct Case {
        const char* text;
        Boolean ok;
        int32_t value;
    };
    // Leading white space and one sign are allowed, then digits to the end. Empty text is accepted
    // as 0. The range depends on the sign: 2147483648 fails but -2147483648 passes.
    const Case cases[] = {{"", 1, 0},
                          {"000", 1, 0},
                          {"12", 1, 12},
                          {"  +0042", 1, 42},
                          {"\t\r\n-17", 1, -17},
                          {"12a", 0, 0},
                          {"1 2", 0, 0},
                          {"--3", 0, 0},
                          {"3-", 0, 0},
                          {"2147483647", 1, INT32_MAX},
                          {"2147483648", 0, 0},
                          {"-2147483648", 1, INT32_MIN}};
    for (const Case& c : cases) {
        // 7 is neither answer, so the flag must be written on success as well as on failure.
        Boolean ok = 7;
        EXPECT_EQ(ParseNum(c.text, ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    // Null is a failure, unlike empty text.
    Boolean ok = 1;
    EXPECT_EQ(ParseNum(nullptr, ok), 0);
    EXPECT_EQ(ok, 0);
}
