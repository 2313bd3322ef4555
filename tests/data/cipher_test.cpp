/*
 * Checks a stream cipher that works in place, against the published RC4 key streams of RFC 6229.
 * Crypt uses the key as given, while CryptData first mixes it with a built-in constant. Keys are
 * Pascal strings, with the length in the first byte. Applying the same key twice restores the
 * data, and data shorter than 32 bytes ends in a fatal error.
 */
#include "engine/data/cipher.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "support/fatal_error.h"

namespace {
// RFC 6229, key 0x0102030405: the first 32 bytes of the key stream.
constexpr std::array<uint8_t, 32> kRfc6229Stream40 = {
    0xb2, 0x39, 0x63, 0x05, 0xf0, 0x3d, 0xc0, 0x27, 0xcc, 0xc3, 0x52, 0x4a, 0x0a, 0x11, 0x18, 0xa8,
    0x69, 0x82, 0x94, 0x4f, 0x18, 0xfc, 0x82, 0xd5, 0x89, 0xc4, 0x03, 0xa4, 0x7a, 0x0d, 0x09, 0x19};
// RFC 6229, key 0x0102030405060708.
constexpr std::array<uint8_t, 32> kRfc6229Stream64 = {
    0x97, 0xab, 0x8a, 0x1b, 0xf0, 0xaf, 0xb9, 0x61, 0x32, 0xf2, 0xf6, 0x72, 0x58, 0xda, 0x15, 0xa8,
    0x82, 0x63, 0xef, 0xdb, 0x45, 0xc4, 0xa1, 0x86, 0x84, 0xef, 0x87, 0xe6, 0xb1, 0x9e, 0x5b, 0x09};

// Puts the byte count in front, as the key format requires.
std::vector<uint8_t> KeyOfBytes(std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> key{uint8_t(bytes.size())};
    key.insert(key.end(), bytes);
    return key;
}
}  // namespace

TEST(Crypt, ZeroDataGivesThePublishedKeyStream) {
    struct Case {
        std::vector<uint8_t> key;
        const std::array<uint8_t, 32>& stream;
    };
    const Case cases[] = {{KeyOfBytes({1, 2, 3, 4, 5}), kRfc6229Stream40},
                          {KeyOfBytes({1, 2, 3, 4, 5, 6, 7, 8}), kRfc6229Stream64}};
    for (const Case& c : cases) {
        // The cipher XORs its stream into the data, so zeros come out as the stream itself.
        std::array<uint8_t, 32> data{};
        Crypt(data.data(), int32_t(data.size()), c.key.data());
        EXPECT_EQ(data, c.stream);
    }
}

TEST(Crypt, CryptDataMixesTheKeyWithTheBuiltInConstant) {
    // A caller key that mixes to 01 02 03 04 05 must give the RFC stream.
    const char* constant = "m2qx7wp4ke9ra3tz8ny5bc6uf1hd0vs";
    std::vector<uint8_t> key{5};
    // XOR with the same value cancels out: mixing turns constant[i] ^ (i + 1) back into i + 1. The
    // string must equal the constant CryptData uses.
    for (int i = 0; i < 5; i++) key.push_back(uint8_t(constant[i] ^ (i + 1)));
    std::array<uint8_t, 32> data{};
    CryptData(data.data(), 32, key.data());
    EXPECT_EQ(data, kRfc6229Stream40);
}

TEST(Crypt, TwiceRestoresAndAnEmptyKeyChangesNothing) {
    std::vector<uint8_t> original(100);
    for (size_t i = 0; i < original.size(); i++) original[i] = uint8_t(i * 7 + 3);
    // The literal is split because a hex escape takes every hex digit that follows, and a to f
    // would be read as part of the length byte.
    const unsigned char gameKey[] = "\x09" "abcdefghi";
    // A key longer than the mixing constant is mixed in its first 31 characters.
    const unsigned char longKey[] = "\x28" "0123456789012345678901234567890123456789";
    const unsigned char emptyKey[] = "\x00";

    for (ConstStringPtr key : {ConstStringPtr(gameKey), ConstStringPtr(longKey)}) {
        std::vector<uint8_t> data = original;
        CryptData(data.data(), int32_t(data.size()), key);
        EXPECT_NE(data, original);
        // This only restores the data if the key stream starts afresh on each call.
        CryptData(data.data(), int32_t(data.size()), key);
        EXPECT_EQ(data, original);
    }
    std::vector<uint8_t> data = original;
    CryptData(data.data(), int32_t(data.size()), emptyKey);
    EXPECT_EQ(data, original);
}

TEST(Crypt, FewerThan32BytesIsFatal) {
    const unsigned char key[] = "\x03" "key";
    std::array<uint8_t, 32> data{};
    std::string text;
    // 31 is the largest refused length; 32 passes at the end of the test.
    EXPECT_TRUE(EndsInFatalError([&] { Crypt(data.data(), 31, key); }, &text));
    EXPECT_EQ(text, "Error:  Can't encrypt less than 32 bytes of data.\nCrypt\n");
    const unsigned char emptyKey[] = "\x00";
    // An empty key leaves data unchanged, yet the length is still checked.
    EXPECT_TRUE(EndsInFatalError([&] { CryptData(data.data(), 31, emptyKey); }));
    EXPECT_FALSE(EndsInFatalError([&] { Crypt(data.data(), 32, key); }));
}
