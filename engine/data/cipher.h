// The stream cipher that protects data items and enciphered property-list
// files. Enciphering and deciphering are the same call with the same key.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Fewer bytes than this are refused with a fatal error: callers that decipher
// outside data must check the length first and refuse the item themselves.
constexpr int32_t kCryptMinimumLength = 32;

// RC4 over the data in place, keyed by the key's characters (1 to 255 bytes);
// an empty key leaves the data unchanged. Fatal below kCryptMinimumLength.
void Crypt(uint8_t* data, int32_t length, ConstStringPtr key);

// Mixes the key with the engine's built-in constant, then Crypt. Keys of up to
// 31 characters are mixed in full; a longer key is mixed in its first 31.
void CryptData(uint8_t* data, int32_t length, ConstStringPtr key);
