// The shadow colour table's reader on any property-list text: a table it
// accepts has a size within the 256 entries a colour table holds, and a
// refused one leaves that size alone; nothing is read or written outside
// the table.
#include <cstdint>
#include <cstdlib>

#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "fuzz/read_every_byte.h"
#include "game/core/colour_math_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    TextBuffer buffer;
    buffer.LoadData(data, int32_t(size));
    PlistTag tree;
    if (tree.LoadBuffer(&buffer) == 0) {
        ColorTable table{};
        if (ReadCLUTTree(&tree, &table)) {
            if (table.ctSize < 0 || table.ctSize > 255) std::abort();
        } else if (table.ctSize != 0) {
            std::abort();
        }
        ReadEveryByte(&table, sizeof table);
    }
    tree.DeleteChildren();
    return 0;
}
