// Old hero files and their resource forks come from the player's folders:
// the resource-map reader must refuse anything malformed without reading out
// of bounds, and every resource it accepts must lie wholly inside the fork.
// The input is tried both as a fork and as an AppleDouble companion.
#include <cstdlib>

#include "fuzz/read_every_byte.h"
#include "platform/toolkit/resource_map.h"

namespace {
void CheckFork(std::vector<uint8_t> bytes) {
    const size_t size = bytes.size();
    ResourceFork fork;
    if (ParseResourceFork(std::move(bytes), &fork) != 0) {
        if (!fork.entries.empty()) std::abort();
        return;
    }
    for (const ResourceMapEntry& entry : fork.entries) {
        if (entry.dataOffset > size || entry.dataSize > size - entry.dataOffset) std::abort();
        ReadEveryByte(fork.DataOf(entry), entry.dataSize);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    CheckFork(bytes);
    std::vector<uint8_t> fork;
    if (ExtractAppleDoubleFork(bytes, &fork) == 0) CheckFork(std::move(fork));
    return 0;
}
