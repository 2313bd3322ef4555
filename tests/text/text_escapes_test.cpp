#include "engine/text/text_escapes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(TextEscapes, HexDigits) {
    EXPECT_EQ(charToHex(0xAB), ('A' << 8) | 'B');
    EXPECT_EQ(hexToChar(('a' << 8) | 'b'), 0xAB);
    EXPECT_EQ(hexToChar(('0' << 8) | 'F'), 0x0F);
    char hex[16];
    const uint8_t bytes[] = {0x00, 0x7F, 0xFF};
    EXPECT_EQ(stringToHex(bytes, 3, hex), 6);
    EXPECT_STREQ(hex, "007FFF");
    uint8_t back[3] = {};
    EXPECT_EQ(hexToString("007fFf", 6, back), 3);
    EXPECT_EQ(std::memcmp(back, bytes, 3), 0);
}

TEST(TextEscapes, UrlEncodeAndDecode) {
    char out[64];
    EXPECT_EQ(urlencode("a b/c-_", out, -1, -1), 7);
    EXPECT_STREQ(out, "a%20b%2Fc-_");
    // An escape that does not fit whole stops the encoding.
    EXPECT_EQ(urlencode("ab c", out, -1, 4), 2);
    EXPECT_STREQ(out, "ab");

    struct Case {
        const char* in;
        const char* out;
        int32_t consumed;
    };
    const Case cases[] = {
        {"a+b", "a b", 3},        {"%2f%2F", "//", 6}, {"x%7", "x\x07", 3},
        {"x%", "x", 1},           {"plain", "plain", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(urldecode(c.in, out, -1, -1), c.consumed) << c.in;
        EXPECT_STREQ(out, c.out) << c.in;
    }
    EXPECT_EQ(urldecode("abcdef", out, -1, 3), 3);
    EXPECT_STREQ(out, "abc");
}

TEST(TextEscapes, Slashes) {
    char out[32];
    EXPECT_EQ(addslashes("it's", out, 4, 31), 5);
    EXPECT_STREQ(out, "it\\'s");
    char back[32];
    EXPECT_EQ(stripslashes(out, back, 31), 4);
    EXPECT_STREQ(back, "it's");

    // A 0 byte is written as backslash and "0" and comes back as a 0 byte.
    EXPECT_EQ(addslashes("a\0\"", out, 3, 31), 5);
    EXPECT_EQ(std::string(out, 5), "a\\0\\\"");
    EXPECT_EQ(stripslashes(out, back, 31), 3);
    EXPECT_EQ(std::string(back, 3), std::string("a\0\"", 3));

    // No room for both characters of an escape: stop before it.
    EXPECT_EQ(addslashes("ab'", out, 3, 3), 2);
    EXPECT_EQ(stripslashes("ab\\", back, 31), 2);  // a final backslash ends the copy
}
