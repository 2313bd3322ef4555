/*
 * Writes and reads one block of a replay file: a four-byte big-endian length, then that many bytes
 * of enciphered property list. Both directions run CryptData with the same key. Blocks carry no
 * name in the file, so they must be read in the order they were written. A failed read shows an
 * alert and returns false.
 */
#include "game/core/replay_blocks.h"

#include <cstdint>
#include <string>

#include "engine/app/replay.h"
#include "engine/core/errors.h"
#include "engine/data/cipher.h"
#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "game/core/data_files.h"
#include "platform/big_endian.h"
#include "platform/result_codes.h"

namespace {

// The bytes between the file's position and its end; the position is kept.
int64_t BytesLeft(FILE* file) {
    const long here = std::ftell(file);
    // Failure counts as nothing left, so the caller refuses any block with a length above zero.
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end > here ? int64_t(end - here) : 0;
}

}  // namespace

int32_t WriteReplayBlock(FILE* file, const PlistTag& list) {
    TextBuffer text;
    list.SaveBuffer(&text);
    text.CryptData(optionsCryptKEY);
    // The result leaves out the prefix: for 300 bytes of text the file grows by 304 and 300 is
    // returned.
    const int32_t length = text.DataSize();
    uint8_t lengthBytes[4];
    WriteBigEndian32(lengthBytes, uint32_t(length));
    std::fwrite(lengthBytes, 1, 4, file);
    std::fwrite(text.Start(), 1, size_t(length), file);
    return length;
}

void RefuseDamagedReplay(const char* blockName, const char* fault) {
    // The fault completes a sentence after "block", so it must start with a verb and bring its own
    // full stop.
    std::string detail = mainREPLAY.path + ": the " + blockName + " block " + fault;
    AlertDialog("This replay file is damaged and cannot be played.", detail.c_str(), "OK");
}

bool ReadReplayBlock(FILE* file, PlistTag* list, const char* blockName) {
    // Emptied before any check, so an early refusal leaves no children of a former block.
    list->DeleteChildren();
    uint8_t lengthBytes[4];
    if (std::fread(lengthBytes, 1, 4, file) != 4) {
        RefuseDamagedReplay(blockName, "is missing: the file ends before it.");
        return false;
    }
    const uint32_t length = ReadBigEndian32(lengthBytes);
    // The length is checked before it is used to load: above INT32_MAX it would turn negative in
    // the cast below. A block ending exactly at the file's end passes.
    if (length > uint32_t(INT32_MAX) || int64_t(length) > BytesLeft(file)) {
        RefuseDamagedReplay(blockName, "runs past the end of the file.");
        return false;
    }
    if (int64_t(length) < kCryptMinimumLength) {
        RefuseDamagedReplay(blockName, "is too short to have been enciphered.");
        return false;
    }
    TextBuffer text;
    if (text.LoadFile(file, int32_t(length)) != noErr) {
        RefuseDamagedReplay(blockName, "could not be read.");
        return false;
    }
    text.CryptData(optionsCryptKEY);
    if (list->LoadBuffer(&text) != 0) {
        RefuseDamagedReplay(blockName, "does not decipher into a property list.");
        return false;
    }
    return true;
}
