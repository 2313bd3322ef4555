/*
 * Reads resource forks out of files and turns their maps into a flat list of entries.
 * PlatformReadResourceFork looks for the companion files of a path, takes the fork out of an
 * AppleDouble file when there is one, and hands the bytes to ParseResourceFork. That function
 * moves the bytes into the result and lets MapReader walk header, type list and reference lists
 * over them. Each range is tested with Within before it is read, and a single bad range fails the
 * whole fork.
 */
#include "platform/toolkit/resource_map.h"


#include "platform/apple_double.h"
#include "platform/big_endian.h"
#include "platform/file_forks.h"
#include "platform/files.h"
#include "platform/result_codes.h"

namespace {
constexpr size_t kForkHeaderSize = 16;
constexpr size_t kMapHeaderSize = 28;
constexpr size_t kTypeItemSize = 8;
constexpr size_t kReferenceSize = 12;
constexpr uint16_t kNoName = 0xFFFF;

// A fork addresses its data with 24-bit offsets, so a sound one is little
// more than 16 MiB; anything far larger is not read at all.
constexpr size_t kLargestFork = size_t(1) << 25;


// The range [offset, offset + length) lies within [0, limit).
bool Within(uint64_t offset, uint64_t length, uint64_t limit) {
    // Subtracting from the limit, after the first test has shown that this can't go below zero,
    // avoids an addition that might wrap. Offset 10 and length 5 against limit 12 fail because 5 >
    // 2.
    return offset <= limit && length <= limit - offset;
}

uint32_t ReadBigEndian24(const uint8_t* p) { return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]; }

// Walks one fork once. It keeps only a reference to the bytes, which must outlive it and stay
// unchanged while it reads.
class MapReader {
public:
    explicit MapReader(const std::vector<uint8_t>& fork) : bytes(fork) {}

    // Appends to `out->entries`, so the caller empties them first. After false some entries may
    // already be there, and the caller must discard them.
    bool Read(ResourceFork* out) {
        if (bytes.size() < kForkHeaderSize) return false;
        const uint8_t* header = bytes.data();
        dataStart = ReadBigEndian32(header);
        mapStart = ReadBigEndian32(header + 4);
        dataLength = ReadBigEndian32(header + 8);
        mapLength = ReadBigEndian32(header + 12);
        // Both ranges must hold before the map pointer is formed, and the minimum map length makes
        // the fixed fields at 22 to 27 readable.
        if (!Within(dataStart, dataLength, bytes.size()) || !Within(mapStart, mapLength, bytes.size()) ||
            mapLength < kMapHeaderSize)
            return false;
        const uint8_t* map = bytes.data() + mapStart;
        out->mapAttributes = ReadBigEndian16(map + 22);
        typeListStart = ReadBigEndian16(map + 24);
        nameListStart = ReadBigEndian16(map + 26);
        if (!Within(typeListStart, 2, mapLength)) return false;
        // The stored number is one less than the count. The mask turns 0xFFFF into 0 types, while
        // a stored 0 means one type.
        uint32_t typeCount = (uint32_t(ReadBigEndian16(map + typeListStart)) + 1) & 0xFFFF;
        if (!Within(typeListStart + 2, uint64_t(typeCount) * kTypeItemSize, mapLength)) return false;
        for (uint32_t t = 0; t < typeCount; t++)
            if (!ReadType(map + typeListStart + 2 + t * kTypeItemSize, out)) return false;
        return true;
    }

private:
    bool ReadType(const uint8_t* item, ResourceFork* out) {
        OSType type = ReadBigEndian32(item);
        // Unlike the type count this is not masked: a listed type has at least one resource, and
        // 0xFFFF means 65536 of them.
        uint32_t count = uint32_t(ReadBigEndian16(item + 4)) + 1;
        uint64_t listStart = uint64_t(typeListStart) + ReadBigEndian16(item + 6);
        if (!Within(listStart, uint64_t(count) * kReferenceSize, mapLength)) return false;
        // Reference lists of a sound map never share bytes; hostile lists that
        // point at the same bytes again and again are refused before they
        // multiply the entries.
        if (out->entries.size() + count > mapLength / kReferenceSize) return false;
        for (uint32_t r = 0; r < count; r++) {
            ResourceMapEntry entry{};
            if (!ReadReference(type, bytes.data() + mapStart + listStart + r * kReferenceSize, &entry))
                return false;
            out->entries.push_back(std::move(entry));
        }
        return true;
    }

    bool ReadReference(OSType type, const uint8_t* reference, ResourceMapEntry* entry) {
        entry->type = type;
        entry->id = int16_t(ReadBigEndian16(reference));
        uint16_t nameOffset = ReadBigEndian16(reference + 2);
        entry->attributes = reference[4];
        uint32_t lengthOffset = ReadBigEndian24(reference + 5);
        // The name is checked in two steps, because its length byte must lie in the map before it
        // can tell how far the name reaches.
        if (nameOffset != kNoName) {
            uint64_t nameStart = uint64_t(nameListStart) + nameOffset;
            if (!Within(nameStart, 1, mapLength)) return false;
            const uint8_t* name = bytes.data() + mapStart + nameStart;
            if (!Within(nameStart + 1, name[0], mapLength)) return false;
            entry->hasName = true;
            entry->name.assign(reinterpret_cast<const char*>(name + 1), name[0]);
        }
        // Checked in two steps as well: first the 4-byte length, then the bytes it announces, both
        // against the data section rather than the whole fork.
        if (!Within(lengthOffset, 4, dataLength)) return false;
        uint32_t size = ReadBigEndian32(bytes.data() + dataStart + lengthOffset);
        if (!Within(uint64_t(lengthOffset) + 4, size, dataLength)) return false;
        // Counted from the start of the fork and past the length, as DataOf expects. With the data
        // at 256 and a length offset of 0 the bytes begin at 260.
        entry->dataOffset = dataStart + lengthOffset + 4;
        entry->dataSize = size;
        return true;
    }

    const std::vector<uint8_t>& bytes;
    uint32_t dataStart = 0, mapStart = 0, dataLength = 0, mapLength = 0;
    uint16_t typeListStart = 0, nameListStart = 0;
};

// A failure of any kind to get the item's information counts as the file not being there.
bool Exists(const std::string& path) {
    PlatformItemInfo item{};
    return PlatformGetItemInfo(path, &item) == noErr;
}
}  // namespace

// The bytes are moved into `fork` before the map is read, so the reader works on the copy the
// entries will refer to. Entries hold offsets and not pointers, so they stay right when the fork
// is moved or copied.
OSErr ParseResourceFork(std::vector<uint8_t> bytes, ResourceFork* fork) {
    fork->entries.clear();
    fork->mapAttributes = 0;
    fork->bytes = std::move(bytes);
    if (MapReader(fork->bytes).Read(fork)) return noErr;
    *fork = ResourceFork();
    return mapReadErr;
}

OSErr ExtractAppleDoubleFork(const std::vector<uint8_t>& file, std::vector<uint8_t>* fork) {
    if (file.size() < kAppleDoubleHeaderSize || ReadBigEndian32(file.data()) != kAppleDoubleMagic)
        return mapReadErr;
    uint16_t entryCount = ReadBigEndian16(file.data() + 24);
    if (!Within(kAppleDoubleHeaderSize, uint64_t(entryCount) * kAppleDoubleEntrySize, file.size()))
        return mapReadErr;
    for (uint16_t i = 0; i < entryCount; i++) {
        const uint8_t* entry = file.data() + kAppleDoubleHeaderSize + i * kAppleDoubleEntrySize;
        if (ReadBigEndian32(entry) != kResourceForkEntry) continue;
        uint32_t offset = ReadBigEndian32(entry + 4), length = ReadBigEndian32(entry + 8);
        if (!Within(offset, length, file.size())) return mapReadErr;
        // An empty fork is reported like a missing one, which lets PlatformReadResourceFork go on
        // to the \".rsrc\" file.
        if (length == 0) return resFNotFound;
        fork->assign(file.begin() + offset, file.begin() + offset + length);
        return noErr;
    }
    return resFNotFound;
}

// The AppleDouble companion goes first. Only resFNotFound from it leads on to the \".rsrc\" file;
// a damaged or unreadable companion ends the search with its own error, so that the damage is not
// hidden by the second file.
OSErr PlatformReadResourceFork(const std::string& path, ResourceFork* fork) {
    std::string folder = PlatformParentPath(path), name = PlatformLastName(path);
    std::string appleDouble = PlatformJoinPath(folder, "._" + name);
    if (Exists(appleDouble)) {
        std::vector<uint8_t> file, bytes;
        OSErr result = PlatformReadWholeFile(appleDouble, kLargestFork, &file);
        if (result == noErr) result = ExtractAppleDoubleFork(file, &bytes);
        if (result == noErr) return ParseResourceFork(std::move(bytes), fork);
        if (result != resFNotFound) return result;
    }
    std::string companion = PlatformJoinPath(folder, name + ".rsrc");
    if (Exists(companion)) return PlatformReadResourceFile(companion, fork);
    return resFNotFound;
}

// When the file can't be read, `fork` is left as it was; when it is read but can't be parsed,
// `fork` is emptied.
OSErr PlatformReadResourceFile(const std::string& path, ResourceFork* fork) {
    std::vector<uint8_t> bytes;
    OSErr result = PlatformReadWholeFile(path, kLargestFork, &bytes);
    if (result != noErr) return result;
    return ParseResourceFork(std::move(bytes), fork);
}
