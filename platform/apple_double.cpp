/*
 * Finds a file's type and creator by opening its companion as a fork, checking the magic number,
 * loading the entry list and scanning it for the Finder info. Every offset and length taken from
 * the file is checked against the file's size before it is used. The two outputs are written only
 * on success, and the fork is closed on each path after a successful open.
 */
#include "platform/apple_double.h"

#include <vector>

#include "platform/big_endian.h"
#include "platform/file_forks.h"
#include "platform/files.h"
#include "platform/result_codes.h"

namespace {
// The range [offset, offset + length) lies within [0, limit).
bool Within(uint64_t offset, uint64_t length, uint64_t limit) { return offset <= limit && length <= limit - offset; }
}  // namespace

OSErr PlatformReadFinderTypeAndCreator(const std::string& path, OSType* type, OSType* creator) {
    const std::string appleDouble = PlatformJoinPath(PlatformParentPath(path), "._" + PlatformLastName(path));
    int16_t fork = 0;
    OSErr result = PlatformOpenFork(appleDouble, false, &fork);
    // A paramErr from the open is answered as mapReadErr; other errors pass through unchanged.
    if (result != noErr) return result == paramErr ? OSErr(mapReadErr) : result;
    int64_t fileSize = 0;
    // Reads exactly `count` bytes at `offset`, or fails.
    auto readAt = [fork](void* into, size_t count, uint64_t offset) {
        // A short read counts as a failure, so the callers never parse bytes that were not filled
        // in.
        int32_t actual = 0;
        return PlatformReadFork(fork, int64_t(offset), into, int32_t(count), &actual) == noErr &&
               actual == int32_t(count);
    };
    // The header and entry list, then the first 8 bytes of the Finder info;
    // the rest of the companion (its resource fork above all) is not read.
    std::vector<uint8_t> head(kAppleDoubleHeaderSize);
    if (PlatformGetForkSize(fork, &fileSize) != noErr || !readAt(head.data(), head.size(), 0)) {
        PlatformCloseFork(fork);
        return mapReadErr;
    }
    // This provisional answer stands for a wrong magic number, a list running past the end or a
    // failed read. Once the list is loaded it becomes resFNotFound, which then stands if no entry
    // matches.
    result = mapReadErr;
    if (ReadBigEndian32(head.data()) == kAppleDoubleMagic) {
        // The entry count is the 16-bit number in the header's last two bytes. Three entries make
        // 36 bytes, so the list would fill bytes 26 to 61. The size is checked before the buffer
        // grows.
        const uint64_t listSize = uint64_t(ReadBigEndian16(head.data() + 24)) * kAppleDoubleEntrySize;
        if (Within(kAppleDoubleHeaderSize, listSize, uint64_t(fileSize))) {
            head.resize(kAppleDoubleHeaderSize + size_t(listSize));
            if (readAt(head.data() + kAppleDoubleHeaderSize, size_t(listSize), kAppleDoubleHeaderSize)) {
                result = resFNotFound;
                for (size_t at = kAppleDoubleHeaderSize; at < head.size(); at += kAppleDoubleEntrySize) {
                    if (ReadBigEndian32(head.data() + at) != kFinderInfoEntry) continue;
                    // An entry is three 32-bit numbers: id, offset and length.
                    const uint32_t offset = ReadBigEndian32(head.data() + at + 4);
                    const uint32_t length = ReadBigEndian32(head.data() + at + 8);
                    uint8_t codes[kTypeAndCreatorSize];
                    if (!Within(offset, length, uint64_t(fileSize))) result = mapReadErr;
                    else if (length < kTypeAndCreatorSize) result = resFNotFound;
                    else if (!readAt(codes, sizeof codes, offset)) result = mapReadErr;
                    else {
                        *type = ReadBigEndian32(codes);
                        *creator = ReadBigEndian32(codes + 4);
                        result = noErr;
                    }
                    // The first Finder-info entry decides the result, even when it is unusable.
                    break;
                }
            }
        }
    }
    PlatformCloseFork(fork);
    return result;
}
