/*
 * Checks Base64 encoding and decoding through two helpers that supply the buffers and turn a
 * negative result into the string "-1". The last argument of both functions limits the output,
 * with -1 meaning no limit, and a negative source length means the source is a C string.
 */
#include "engine/data/base64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
std::string Encode(const std::string& bytes, int32_t max = -1) {
    // Twice the input plus 8 leaves room for the 4 characters per 3 bytes and the terminator. The
    // 'x' filling makes a missing terminator show up in the length check.
    std::string text(bytes.size() * 2 + 8, 'x');
    const int32_t length = base64_encode(reinterpret_cast<const uint8_t*>(bytes.data()), text.data(),
                                         int32_t(bytes.size()), max);
    // After a failure the text must be empty, not partly written.
    EXPECT_EQ(length < 0 ? 0u : size_t(length), std::strlen(text.c_str()));
    return length < 0 ? "-1" : text.substr(0, size_t(length));
}

std::string Decode(const std::string& text, int32_t max = -1) {
    std::string bytes(text.size() + 8, 0);
    const int32_t length =
        base64_decode(text.c_str(), reinterpret_cast<uint8_t*>(bytes.data()), int32_t(text.size()), max);
    return length < 0 ? "-1" : bytes.substr(0, size_t(length));
}
}  // namespace

TEST(Base64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Encode(bytes), text);
        EXPECT_EQ(Decode(text), bytes);
    }
    // Every byte value, through the whole alphabet.
    std::string all;
    for (int i = 0; i < 256; i++) all += char(i);
    EXPECT_EQ(Decode(Encode(all)), all);
    // The 24 bits split into 62, 63, 62, 63, the two alphabet entries that are not letters or
    // digits.
    EXPECT_EQ(Encode("\xfb\xff\xbf").substr(0, 4), "+/+/");
}

TEST(Base64, EncodeLimitsAndSizes) {
    // Three bytes need 4 characters. The limit leaves out the terminator, since 4 is enough on the
    // next line.
    EXPECT_EQ(Encode("foo", 3), "-1");  // emptied, -1
    EXPECT_EQ(Encode("foo", 4), "Zm9v");
    EXPECT_EQ(Encode("f", 3), "-1");    // the padding counts too
    // A C-string source when n is negative.
    char text[16];
    EXPECT_EQ(base64_encode(reinterpret_cast<const uint8_t*>("fo"), text, -1, -1), 4);
    EXPECT_STREQ(text, "Zm8=");

    EXPECT_EQ(base64_encodeSizeNeeded(0), 0u);
    // An ample size, not the exact one: 4 characters and a terminator would fit in 5.
    EXPECT_EQ(base64_encodeSizeNeeded(3), 9u);
    EXPECT_EQ(base64_decodeSizeNeeded(0), 0u);
    EXPECT_EQ(base64_decodeSizeNeeded(4), 6u);
}

TEST(Base64, DecodeStopsAtPaddingOrForeignCharacters) {
    EXPECT_EQ(Decode("Zm9v"), "foo");
    EXPECT_EQ(Decode("Zg==Zm9v"), "f");        // nothing after the first "="
    EXPECT_EQ(Decode("Zg\nZm9v"), "f");        // a line feed ends the text
    EXPECT_EQ(Decode("Zm9vYmFy", 4), "-1");    // the fifth byte would pass max
    // One character carries 6 bits, too few for a byte.
    EXPECT_EQ(Decode("Z"), "");                // one lone character gives nothing
    uint8_t bytes[8] = {};
    // Four bytes fit and the fifth does not, so the call fails after writing "foob".
    EXPECT_EQ(base64_decode("Zm9vYmFy", bytes, -1, 4), -1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), "foob");  // written bytes stay
    EXPECT_TRUE(is_base64('+'));
    EXPECT_FALSE(is_base64('='));
    EXPECT_FALSE(is_base64(0xE9));
}
