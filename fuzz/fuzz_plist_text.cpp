// The property-list reader on any bytes: it must refuse or accept without
// reading or writing outside its buffers, a tree it accepts must write back
// as a text it reads again to the same text, and the data items in it must
// decode or be refused under every option.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"

namespace {
std::string TextOf(const PlistTag& tree) {
    TextBuffer buffer;
    tree.SaveBuffer(&buffer);
    return std::string(reinterpret_cast<const char*>(buffer.Start()), size_t(buffer.DataSize()));
}

void DecodeDataItems(PlistTag* tag) {
    for (uint16_t i = 0; i < tag->NumChildren(); i++) {
        PlistTag* child = tag->GetChild(i);
        if (child->IsType(kPlistData)) {
            Str31 key;
            child->GetName(key);
            std::string name(reinterpret_cast<const char*>(key + 1), key[0]);
            for (uint8_t expand : {0, 1}) {
                for (const char* cipherKey : {"", "Fuzz Key!"}) {
                    ByteBlock bytes;
                    tag->GetData(name.c_str(), &bytes, nullptr, expand, cipherKey);
                }
            }
        }
        DecodeDataItems(child);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    TextBuffer buffer;
    buffer.LoadData(data, int32_t(size));
    PlistTag tree;
    if (tree.LoadBuffer(&buffer) == 0) {
        DecodeDataItems(&tree);
        std::string written = TextOf(tree);
        PlistTag reread;
        buffer.LoadData(written.data(), int32_t(written.size()));
        if (reread.LoadBuffer(&buffer) != 0 || TextOf(reread) != written) std::abort();
        reread.DeleteChildren();
    }
    tree.DeleteChildren();
    return 0;
}
