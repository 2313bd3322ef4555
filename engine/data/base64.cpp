/*
 * Turns bytes into Base64 text and back by gathering 24 bits at a time in an integer and cutting
 * it into 6-bit or 8-bit pieces. Both directions write through a small lambda that checks the
 * limit before each store, so a result that is too long ends in -1.
 */
#include "engine/data/base64.h"

#include <cstring>

namespace {
constexpr int32_t kNoLimit = 134217727;

int32_t LimitOrNone(int32_t max) { return max < 0 ? kNoLimit : max; }

uint32_t ValueOf(unsigned char c) { return uint32_t(base64_chars.find(char(c))); }
}  // namespace

// Rounds up generously: 3 bytes give 4 * 3 / 3 + 5 = 9, where 4 characters and the 0 byte need 5.
uint32_t base64_encodeSizeNeeded(uint32_t n) { return n == 0 ? 0 : 4 * n / 3 + 5; }

uint32_t base64_decodeSizeNeeded(uint32_t n) { return n == 0 ? 0 : (3 * n + 12) / 4; }

bool is_base64(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

int32_t base64_encode(const uint8_t* source, char* dest, int32_t n, int32_t max) {
    if (n < 0) n = int32_t(std::strlen(reinterpret_cast<const char*>(source)));
    max = LimitOrNone(max);
    int32_t written = 0;
    auto put = [&](char c) {
        if (written >= max) return false;
        dest[written++] = c;
        return true;
    };
    for (int32_t i = 0; i < n; i += 3) {
        const int32_t groupBytes = n - i < 3 ? n - i : 3;
        uint32_t group = uint32_t(source[i]) << 16;
        if (groupBytes > 1) group |= uint32_t(source[i + 1]) << 8;
        if (groupBytes > 2) group |= source[i + 2];
        for (int k = 0; k < 4; k++) {
            // A group of b bytes fills b + 1 characters and "=" the rest: the single byte 0x4D
            // gives "TQ==".
            const char c = k <= groupBytes ? base64_chars[(group >> (18 - 6 * k)) & 0x3F] : '=';
            if (!put(c)) {
                dest[0] = 0;
                return -1;
            }
        }
    }
    dest[written] = 0;
    return written;
}

int32_t base64_decode(const char* source, uint8_t* dest, int32_t n, int32_t max) {
    if (n < 0) n = int32_t(std::strlen(source));
    max = LimitOrNone(max);
    int32_t written = 0;
    uint32_t group = 0;
    int groupChars = 0;
    auto putBytes = [&](int count) {
        for (int k = 0; k < count; k++) {
            if (written >= max) return false;
            dest[written++] = uint8_t(group >> (16 - 8 * k));
        }
        return true;
    };
    for (int32_t i = 0; i < n; i++) {
        const unsigned char c = static_cast<unsigned char>(source[i]);
        if (!is_base64(c)) break;
        group = (group << 6) | ValueOf(c);
        if (++groupChars == 4) {
            if (!putBytes(3)) return -1;
            group = 0;
            groupChars = 0;
        }
    }
    // A final group of two or three characters gives one or two bytes.
    if (groupChars >= 2) {
        // Moves the bits up to where a full group would have them: "TQ" gathers 0x4D0, shifted by
        // 12 to 0x4D0000, whose top byte is 0x4D.
        group <<= 6 * (4 - groupChars);
        if (!putBytes(groupChars - 1)) return -1;
    }
    return written;
}
