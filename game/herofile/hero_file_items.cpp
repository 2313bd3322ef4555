/*
 * Moves property lists between bytes and trees at two levels: a file's bytes become the outer
 * tree, and an item of that tree, decoded with the options key, becomes an inner tree through the
 * same parser. Both readers empty their target first, so entries of an earlier load do not linger.
 */
#include "game/herofile/hero_file_items.h"

#include <vector>

#include "engine/data/byte_block.h"
#include "engine/data/text_buffer.h"
#include "game/core/data_files.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"

bool ParseHeroText(const uint8_t* bytes, int32_t length, PlistTag* tree) {
    TextBuffer text;
    text.Init(length + 1);
    text.WriteData(bytes, length);
    return tree->LoadBuffer(&text) == 0;
}

// The key is a Pascal string: byte 0 holds its length and the characters follow from byte 1.
std::string HeroCipherKey() { return std::string(reinterpret_cast<const char*>(optionsCryptKEY + 1), optionsCryptKEY[0]); }

OSErr ReadHeroFileTree(const std::string& path, PlistTag* outer) {
    outer->DeleteChildren();
    std::vector<uint8_t> bytes;
    OSErr result = PlatformReadWholeFile(path, kMaxHeroFileSize, &bytes);
    if (result != noErr) return result;
    if (bytes.empty()) return noErr;
    return ParseHeroText(bytes.data(), int32_t(bytes.size()), outer) ? OSErr(noErr) : OSErr(paramErr);
}

bool GetHeroItem(PlistTag* outer, const char* key, PlistTag* tree) {
    tree->DeleteChildren();
    ByteBlock bytes;
    int32_t length = 0;
    // The temporary key string lives until the whole condition is evaluated, so its pointer stays
    // valid during the call.
    if (outer->GetData(key, &bytes, &length, 1, HeroCipherKey().c_str()) != 0) return false;
    return ParseHeroText(bytes.data(), length, tree);
}

OSErr SetHeroItem(PlistTag* outer, const char* key, const PlistTag& tree) {
    TextBuffer text;
    tree.SaveBuffer(&text);
    return outer->SetData(key, text.Start(), text.DataSize(), 1, HeroCipherKey().c_str()) == 0 ? OSErr(noErr)
                                                                                               : OSErr(paramErr);
}
