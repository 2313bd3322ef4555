// Hero files and the data packages' lists are property lists enciphered as a
// whole. The input is the text before enciphering: deciphered, it must read
// exactly as the text does (both accepted, to the same tree, or both
// refused), and a tree that is read must save enciphered and read back the
// same. The input taken as an enciphered file itself (a damaged file, or one
// of another key) must be refused or read, never more.
#include <cstdlib>
#include <string>

#include "engine/data/cipher.h"
#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "fuzz/memory_file.h"

namespace {
const unsigned char kKey[] = "\x09" "Fuzz Key!";
MemoryFile file("enciphered.plist");

std::string TextOf(const PlistTag& tree) {
    TextBuffer buffer;
    tree.SaveBuffer(&buffer);
    return std::string(reinterpret_cast<const char*>(buffer.Start()), size_t(buffer.DataSize()));
}

// Loads the file as an enciphered list: the tree's text, or nothing when refused.
bool LoadEnciphered(std::string* text) {
    FILE* stream = file.Open("rb");
    PlistTag tree;
    const bool read = tree.LoadEncryptedFile(stream, kKey) == 0;
    std::fclose(stream);
    if (read) *text = TextOf(tree);
    tree.DeleteChildren();
    return read;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    std::string ignored;
    file.Fill(data, size);
    LoadEnciphered(&ignored);

    // Files shorter than the cipher's minimum are refused before deciphering.
    if (size < size_t(kCryptMinimumLength)) return 0;
    TextBuffer plain;
    plain.LoadData(data, int32_t(size));
    PlistTag expected;
    const bool plainRead = expected.LoadBuffer(&plain) == 0;
    std::vector<uint8_t> enciphered(data, data + size);
    CryptData(enciphered.data(), int32_t(size), kKey);
    file.Fill(enciphered.data(), size);
    std::string text;
    const bool read = LoadEnciphered(&text);
    if (read != plainRead || (read && text != TextOf(expected))) std::abort();

    if (read && text.size() >= size_t(kCryptMinimumLength)) {
        FILE* stream = file.Open("w+b");
        if (expected.SaveEncryptedFile(stream, kKey) != 0) std::abort();
        std::fclose(stream);
        std::string again;
        if (!LoadEnciphered(&again) || again != text) std::abort();
    }
    expected.DeleteChildren();
    return 0;
}
