/*
 * Builds resource forks and AppleDouble files as byte vectors in memory and writes finished bytes
 * to disk. BuildResourceFork collects data, names and references in separate buffers while it
 * fills a type list of known size, then joins them into a map and a fork. The two AppleDouble
 * builders put a header and entry table in front of fork bytes that are already complete, so a
 * fork is built first, wrapped second and written last. The functions share no state.
 */
#include "platform/toolkit/resource_fork_writer.h"

#include <algorithm>
#include <fstream>

#include "platform/big_endian.h"

// The format's narrow fields bind the caller: a name may have at most 255 bytes and each
// resource's data must start below 2^24. Equal type and ID pairs are not merged; both are written.
std::vector<uint8_t> BuildResourceFork(const std::vector<ResourceToWrite>& resources) {
    std::vector<OSType> types;
    for (const ResourceToWrite& r : resources)
        if (std::find(types.begin(), types.end(), r.type) == types.end()) types.push_back(r.type);

    std::vector<uint8_t> data, names, references;
    std::vector<uint8_t> typeList(2 + 8 * types.size());
    // With no resources the subtraction wraps to 0xFFFF, which is the format's count for no types.
    WriteBigEndian16(typeList.data(), uint16_t(types.size() - 1));
    // The reference lists follow the type list directly, and their offsets count from its start.
    // With two types the first list is at 2 + 8 * 2 = 18.
    size_t referenceListStart = typeList.size();
    for (size_t t = 0; t < types.size(); t++) {
        uint16_t count = 0;
        size_t firstReference = references.size();
        for (const ResourceToWrite& r : resources) {
            if (r.type != types[t]) continue;
            uint8_t reference[12] = {};
            WriteBigEndian16(reference, uint16_t(r.id));
            // The offset is taken before the name is appended below, so it points at the name's
            // length byte.
            WriteBigEndian16(reference + 2, r.name ? uint16_t(names.size()) : 0xFFFF);
            // This too is the offset before appending, and it points at the 4-byte length, not at
            // the resource's first byte.
            uint32_t dataOffset = uint32_t(data.size());
            reference[5] = uint8_t(dataOffset >> 16);
            reference[6] = uint8_t(dataOffset >> 8);
            reference[7] = uint8_t(dataOffset);
            references.insert(references.end(), reference, reference + 12);
            if (r.name) {
                names.push_back(uint8_t(r.name->size()));
                names.insert(names.end(), r.name->begin(), r.name->end());
            }
            uint8_t length[4];
            WriteBigEndian32(length, uint32_t(r.data.size()));
            data.insert(data.end(), length, length + 4);
            data.insert(data.end(), r.data.begin(), r.data.end());
            count++;
        }
        uint8_t* item = typeList.data() + 2 + 8 * t;
        WriteBigEndian32(item, types[t]);
        WriteBigEndian16(item + 4, uint16_t(count - 1));
        // If the first of two types has three resources, its list is at 18 and the second type's
        // at 18 + 3 * 12 = 54.
        WriteBigEndian16(item + 6, uint16_t(referenceListStart + firstReference));
    }

    std::vector<uint8_t> map(28);
    WriteBigEndian16(map.data() + 24, 28);
    WriteBigEndian16(map.data() + 26, uint16_t(28 + typeList.size() + references.size()));
    map.insert(map.end(), typeList.begin(), typeList.end());
    map.insert(map.end(), references.begin(), references.end());
    map.insert(map.end(), names.begin(), names.end());

    // The header, then the space the format reserves, the data and the map.
    const uint32_t dataStart = 256, mapStart = dataStart + uint32_t(data.size());
    std::vector<uint8_t> fork(mapStart + map.size());
    WriteBigEndian32(fork.data(), dataStart);
    WriteBigEndian32(fork.data() + 4, mapStart);
    WriteBigEndian32(fork.data() + 8, uint32_t(data.size()));
    WriteBigEndian32(fork.data() + 12, uint32_t(map.size()));
    // The map's reserved space starts with a copy of the fork header. The copy must come before
    // the map itself is copied into the fork.
    std::copy(fork.begin(), fork.begin() + 16, map.begin());
    std::copy(data.begin(), data.end(), fork.begin() + dataStart);
    std::copy(map.begin(), map.end(), fork.begin() + mapStart);
    return fork;
}

std::vector<uint8_t> BuildAppleDouble(const std::vector<uint8_t>& fork) {
    // A fixed part of 26 bytes and one 12-byte entry, so the fork starts at byte 38.
    const size_t headerSize = 26 + 12;
    std::vector<uint8_t> file(headerSize + fork.size());
    WriteBigEndian32(file.data(), 0x00051607);
    WriteBigEndian32(file.data() + 4, 0x00020000);
    WriteBigEndian16(file.data() + 24, 1);
    WriteBigEndian32(file.data() + 26, 2);
    WriteBigEndian32(file.data() + 30, uint32_t(headerSize));
    WriteBigEndian32(file.data() + 34, uint32_t(fork.size()));
    std::copy(fork.begin(), fork.end(), file.begin() + headerSize);
    return file;
}

std::vector<uint8_t> BuildAppleDoubleWithFinderInfo(OSType type, OSType creator,
                                                    const std::vector<uint8_t>& fork) {
    // An empty fork gets no entry at all. The Finder info then starts at byte 38; with a fork it
    // starts at 50 and the fork at 50 + 32 = 82.
    const uint16_t entries = fork.empty() ? 1 : 2;
    const size_t headerSize = 26 + 12 * size_t(entries), finderInfoSize = 32;
    std::vector<uint8_t> file(headerSize + finderInfoSize + fork.size());
    WriteBigEndian32(file.data(), 0x00051607);
    WriteBigEndian32(file.data() + 4, 0x00020000);
    WriteBigEndian16(file.data() + 24, entries);
    WriteBigEndian32(file.data() + 26, 9);
    WriteBigEndian32(file.data() + 30, uint32_t(headerSize));
    WriteBigEndian32(file.data() + 34, uint32_t(finderInfoSize));
    if (!fork.empty()) {
        WriteBigEndian32(file.data() + 38, 2);
        WriteBigEndian32(file.data() + 42, uint32_t(headerSize + finderInfoSize));
        WriteBigEndian32(file.data() + 46, uint32_t(fork.size()));
        std::copy(fork.begin(), fork.end(), file.begin() + ptrdiff_t(headerSize + finderInfoSize));
    }
    WriteBigEndian32(file.data() + headerSize, type);
    WriteBigEndian32(file.data() + headerSize + 4, creator);
    return file;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers opening,
    // writing and flushing.
    return bool(file.flush());
}
