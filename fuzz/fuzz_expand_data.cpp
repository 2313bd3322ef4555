// Compressed data items come from files the player may hand us: the expander
// must refuse anything malformed without reading or writing out of bounds,
// and whatever it accepts must survive a round trip through the packer.
#include <cstdlib>
#include <cstring>

#include "engine/data/compression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ExpandFailure failure = ExpandFailure::none;
    ByteBlock expanded = ExpandData(data, size, &failure);
    if (!expanded) {
        if (failure == ExpandFailure::none) std::abort();
        return 0;
    }
    ByteBlock packed = CompressData(expanded.data(), int32_t(expanded.size()));
    ByteBlock again = ExpandData(packed.data(), packed.size());
    if (!again || again.size() != expanded.size() ||
        std::memcmp(again.data(), expanded.data(), expanded.size()) != 0) {
        std::abort();
    }
    return 0;
}
