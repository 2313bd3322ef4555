/*
 * Enciphers bytes in place by XOR with a key-driven stream, so a second pass with the same key
 * restores them. CryptData first derives a mixed key and hands it to Crypt.
 */
#include "engine/data/cipher.h"

#include <utility>

#include "engine/core/errors.h"

namespace {
// The constant every caller's key is mixed with, as a length-prefixed string.
constexpr unsigned char kKeyMixConstant[] = "\x1f" "m2qx7wp4ke9ra3tz8ny5bc6uf1hd0vs";
constexpr int kLongestMixedKey = 31;
}  // namespace

void Crypt(uint8_t* data, int32_t length, ConstStringPtr key) {
    if (length < kCryptMinimumLength) {
        ErrorDialog("Can't encrypt less than 32 bytes of data.", "Crypt", 0, 1);
        return;
    }
    const int keyLength = key[0];
    // Must come before the key schedule, which takes a remainder by keyLength.
    if (keyLength == 0) return;

    uint8_t permutation[256];
    for (int i = 0; i < 256; i++) permutation[i] = uint8_t(i);
    uint8_t j = 0;
    for (int i = 0; i < 256; i++) {
        // Key characters start at index 1, after the length byte, and repeat when the key is
        // shorter than 256.
        j = uint8_t(j + permutation[i] + key[1 + i % keyLength]);
        std::swap(permutation[i], permutation[j]);
    }

    uint8_t i = 0;
    j = 0;
    for (int32_t n = 0; n < length; n++) {
        i = uint8_t(i + 1);
        j = uint8_t(j + permutation[i]);
        std::swap(permutation[i], permutation[j]);
        data[n] ^= permutation[uint8_t(permutation[i] + permutation[j])];
    }
}

void CryptData(uint8_t* data, int32_t length, ConstStringPtr key) {
    Str31 mixed{};
    const int keyLength = key[0] < kLongestMixedKey ? key[0] : kLongestMixedKey;
    mixed[0] = uint8_t(keyLength);
    // Starts at 1 because both strings hold their length at index 0.
    for (int i = 1; i <= keyLength; i++) mixed[i] = key[i] ^ kKeyMixConstant[i];
    Crypt(data, length, mixed);
}
