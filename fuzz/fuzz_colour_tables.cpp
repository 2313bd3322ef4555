// Colour tables and lookup tables are read from the application's resource
// files and from pictures in the data packages: a "clut" resource that
// claims more entries than it holds stands aside for the standard table, a
// short "tabl" resource maps the entries past its end to themselves, and a
// lookup picture of any size and kind fills the 32,768 entries or is
// refused, all without reading outside the bytes there are.
//
// The first input byte chooses the reader: even, the rest is both the colour
// table 8 and the lookup table "Fuzz" of a resource file; odd, the rest is
// the picture of a lookup table.
#include <cstdlib>

#include "engine/core/application.h"
#include "engine/pixels/colour_tables.h"
#include "fuzz/memory_file.h"
#include "fuzz/png_checksums.h"
#include "fuzz/read_every_byte.h"
#include "platform/toolkit/color_conversions.h"
#include "platform/toolkit/resource_files.h"
#include "platform/toolkit/resource_fork_writer.h"

namespace {
MemoryFile file("colour_tables");

void CheckEntries(const void* table) {
    if (!table) std::abort();
    ReadEveryByte(table, 32768 * sizeof(uint16_t));
}

void CheckResources(const uint8_t* data, size_t size) {
    const std::string payload(reinterpret_cast<const char*>(data), size);
    const std::vector<uint8_t> fork = BuildResourceFork({{FourCC("clut"), 8, std::nullopt, payload},
                                                         {FourCC("tabl"), 128, "Fuzz", payload}});
    file.Fill(fork.data(), fork.size());
    int16_t refNum = -1;
    if (PlatformOpenResourceFile(file.Path(), &refNum) != 0) std::abort();

    CTabHandle colours = nullptr;
    LoadCTable(&colours, 8);
    if (!colours || !*colours || (*colours)->ctSize < 0 || (*colours)->ctSize > 255) std::abort();
    DisposeCTable(colours);

    void* table = nullptr;
    LoadLookupTable16(&table, reinterpret_cast<ConstStringPtr>("\x04" "Fuzz"));
    CheckEntries(table);
    DisposeLookupTable(&table);
    PlatformCloseResourceFile(refNum);
}

void CheckPicture(const uint8_t* data, size_t size) {
    file.Fill(data, size);
    void* table = nullptr;
    if (LoadLookupTable_PNG(&table, file.Path()) == 0) CheckEntries(table);
    else if (table) std::abort();
    DisposeLookupTable(&table);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    APPL.buildDepth = 16;
    if (data[0] % 2 == 0) CheckResources(data + 1, size - 1);
    else CheckPicture(data + 1, size - 1);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (size > 1 && data[0] % 2) FixPNGChecksums(data + 1, size - 1);
    return size;
}
