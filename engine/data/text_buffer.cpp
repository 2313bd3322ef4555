/*
 * Holds text or raw bytes in one heap block marked by four pointers, start <= read <= end <=
 * limit: the data runs from start to end and the room up to limit is spare. Loading replaces the
 * block and puts read at its beginning; reads and searches go from read towards end, while writes
 * and deletions happen at read itself. Parsing alternates two steps: ReadText stops in front of a
 * skip character, and SkipSpace moves past it to the next word. Growing and loading free the old
 * block, so pointers taken from Start() or Read() earlier no longer hold.
 */
#include "engine/data/text_buffer.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/errors.h"
#include "engine/text/c_strings.h"
#include "engine/data/cipher.h"
#include "engine/core/memory.h"
#include "engine/text/string_numbers.h"
#include "platform/big_endian.h"
#include "platform/file_forks.h"
#include "platform/toolkit/resource_files.h"
#include "platform/result_codes.h"

// One object serves all buffers: the next ReadText uses the option up, whichever buffer it is
// called on.
BufferParams buffPARAMS;

namespace {
// Line ends are not in this set, so SkipSpace halts at them and ReadText has to test for them
// separately.
const uint8_t kDefaultSkipChars[] = {',', ';', ' ', 0xCA, '\t'};

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
// Only ASCII letters count. A Mac Roman accented letter lies above 0x7F and so acts as a word
// boundary in FindText.
bool IsWordChar(uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_';
}
// Folds A-Z alone, whatever the locale; bytes above 0x7F must match exactly.
uint8_t FoldCase(uint8_t c) { return (c >= 'A' && c <= 'Z') ? uint8_t(c - 'A' + 'a') : c; }
}  // namespace

TextBuffer::TextBuffer() {
    Init(kGrowthStep);
    DefaultSkipChars();
}

TextBuffer::~TextBuffer() {
    JX_DisposePtr(start);
    start = limit = read = end = nullptr;
}

TextBuffer& TextBuffer::Init(int32_t capacity) {
    // The old block goes before the new one is requested, so if the allocation fails the old
    // contents are lost and all four pointers stay null.
    JX_DisposePtr(start);
    start = limit = read = end = nullptr;
    auto* block = static_cast<uint8_t*>(JX_NewPtr(size_t(std::max(capacity, 0))));
    if (!block) {
        ErrorDialog("Not enough memory to initialize text buffer.", "", 0, 1);
        return *this;
    }
    start = read = end = block;
    limit = block + std::max(capacity, 0);
    return *this;
}

// Only reports the problem. Callers still test start themselves, so that they do not touch a null
// block if ErrorDialog returns.
void TextBuffer::RequireBlock(const char* caller) const {
    if (!start) ErrorDialog("The text buffer is \"nil.\"", caller, 0, 1);
}

void TextBuffer::SetPos(int32_t offset) {
    if (!start) return;
    read = start + std::clamp<int64_t>(offset, 0, DataSize());
}

void TextBuffer::OffsPos(int32_t delta) {
    if (!start) return;
    // The sum is made in 64 bits, so a large delta ends at the nearest edge of the data and does
    // not wrap round.
    SetPos(int32_t(std::clamp<int64_t>(int64_t(GetPos()) + delta, 0, DataSize())));
}

void TextBuffer::SetRead(uint8_t* pointer) {
    if (start) read = pointer;
}

// Duplicates are kept. A character added twice needs two RemoveSkipChar calls before it stops
// counting as a skip character.
void TextBuffer::AddSkipChar(uint8_t c) {
    skipChar.ResizeComplex(skipChar.Size() + 1, 0);
    skipChar[skipChar.Size() - 1] = c;
}

void TextBuffer::RemoveSkipChar(uint8_t c) {
    for (uint32_t i = 0; i < skipChar.Size(); i++) {
        if (skipChar[i] == c) {
            skipChar.RemoveEntries(i, 1);
            return;
        }
    }
}

Boolean TextBuffer::CheckSkipChar(uint8_t c) {
    for (uint32_t i = 0; i < skipChar.Size(); i++)
        if (skipChar[i] == c) return 1;
    return 0;
}

void TextBuffer::DefaultSkipChars() {
    // Emptying the set first makes a repeated call restore exactly the default five and drop
    // characters added since.
    skipChar.Resize(0, 0);
    skipChar.SetName("skipChar");
    for (uint8_t c : kDefaultSkipChars) AddSkipChar(c);
}

// With a pointer argument this works as a cursor for the caller: the pointer is clamped into the
// data, moved past the skip characters and written back, and the read position follows it.
uint8_t* TextBuffer::SkipSpace(uint8_t** pointer) {
    if (!start) return nullptr;
    if (pointer) read = std::clamp(*pointer, start, end);
    while (read < end && CheckSkipChar(*read)) read++;
    if (pointer) *pointer = read;
    return read;
}

uint8_t TextBuffer::ReadChar() {
    RequireBlock("TextBuffer::ReadChar()");
    if (!start || read >= end) return 0;
    return *read++;
}

// The stopping character is not consumed. With "ab, c" the first call returns "ab" and leaves read
// on the comma; a second call would return an empty string until SkipSpace has moved on.
void TextBuffer::ReadText(StringPtr out, Boolean throughSkip) {
    RequireBlock("TextBuffer::ReadText()");
    bool through = throughSkip || buffPARAMS.throughSkip;
    // Cleared even when the argument already asked for reading through, so the option cannot leak
    // into a later call.
    buffPARAMS.throughSkip = 0;
    uint8_t count = 0;
    // The limit of 254 plus the length byte means out needs room for 255 bytes; a longer word is
    // continued by the next call.
    while (start && read < end && count < 254) {
        uint8_t c = *read;
        if (c == '\r' || c == '\n' || (!through && CheckSkipChar(c))) break;
        out[++count] = c;
        read++;
    }
    out[0] = count;
}

// Everything before the first digit is passed over, a minus sign included: "x-12;" gives 12 and
// leaves read on the semicolon. Without a digit, read ends up at the end of the data and the
// result is 0.
int32_t TextBuffer::ReadNum() {
    RequireBlock("TextBuffer::ReadNum()");
    if (!start) return 0;
    while (read < end && !IsDigit(*read)) read++;
    Str255 digits;
    uint8_t count = 0;
    while (read < end && IsDigit(*read) && count < 255) digits[++count] = *read++;
    digits[0] = count;
    int32_t value = 0;
    if (count) JX_StringToNum(digits, value);
    return value;
}

int32_t TextBuffer::ReadData(void* dest, int32_t n) {
    RequireBlock("TextBuffer::ReadChar()");
    if (!start || n <= 0) return 0;
    // Clipped to what is left, so a result smaller than n tells the caller that the data ran out.
    int32_t count = int32_t(std::min<int64_t>(n, end - read));
    if (dest) std::memcpy(dest, read, size_t(count));
    read += count;
    return count;
}

int32_t TextBuffer::CheckDataSize() {
    RequireBlock("TextBuffer::CheckDataSize()");
    if (!start) return 0;
    uint8_t* at = read;
    while (at < end && !CheckSkipChar(*at)) at++;
    return int32_t(at - read);
}

// Inserts at the read position and leaves read just after the new bytes, so successive writes come
// out in order.
void TextBuffer::WriteData(const void* src, int32_t n) {
    RequireBlock("TextBuffer::WriteData()");
    if (!start || n <= 0) return;
    int64_t needed = int64_t(DataSize()) + n;
    int32_t position = GetPos();
    if (needed > BuffSize()) {
        // Capacity rises in whole steps from its present size: a block loaded with exactly 10
        // bytes that needs 15 grows to 32,778.
        int64_t capacity = BuffSize();
        while (capacity < needed) capacity += kGrowthStep;
        auto* block = capacity > INT32_MAX ? nullptr : static_cast<uint8_t*>(JX_NewPtr(size_t(capacity)));
        if (!block) {
            ErrorDialog("Not enough memory to expand buffer size.", "TextBuffer::WriteData()", 0, 1);
            return;
        }
        // The two copies leave a gap of n bytes at the read position. Both must be done before the
        // old block is freed, since read and end still point into it.
        std::memcpy(block, start, size_t(position));
        std::memcpy(block + position + n, read, size_t(end - read));
        int32_t size = DataSize();
        JX_DisposePtr(start);
        start = block;
        limit = block + capacity;
        read = block + position;
        // The old size on purpose: the shared tail below adds n for both branches.
        end = block + size;
    } else {
        // Source and destination overlap whenever the tail is longer than n, hence memmove.
        std::memmove(read + n, read, size_t(end - read));
    }
    std::memcpy(read, src, size_t(n));
    read += n;
    end += n;
}

void TextBuffer::WriteText(ConstStringPtr text) { WriteData(text + 1, text[0]); }

void TextBuffer::WriteText(const char* text) { WriteData(text, int32_t(std::strlen(text))); }

void TextBuffer::WriteChar(uint8_t c) { WriteData(&c, 1); }

void TextBuffer::WriteNum(int32_t value) { WriteText(std::to_string(value).c_str()); }

// Searching for "cat" in "a cat" from offset 0 returns 5, the offset after the match. Without
// skipPast the read position stays, so the same call finds the same match again.
int32_t TextBuffer::FindText(ConstStringPtr text, Boolean wholeWord, Boolean skipPast, Boolean caseSensitive) {
    RequireBlock("TextBuffer::FindText()");
    int32_t length = std::min<int32_t>(text[0], 31);
    if (!start || length == 0) return -1;
    const uint8_t* pattern = text + 1;
    for (uint8_t* at = read; end - at >= length; at++) {
        bool same = true;
        for (int32_t i = 0; i < length && same; i++)
            same = caseSensitive ? at[i] == pattern[i] : FoldCase(at[i]) == FoldCase(pattern[i]);
        if (!same) continue;
        // The byte before the match is checked back to start, not just to read, so a search begun
        // inside a word does not mistake its remainder for a whole word.
        if (wholeWord && ((at > start && IsWordChar(at[-1])) || (at + length < end && IsWordChar(at[length]))))
            continue;
        if (skipPast) read = at + length;
        return int32_t(at + length - start);
    }
    return -1;
}

int32_t TextBuffer::FindChar(uint8_t c, Boolean skipPast) {
    RequireBlock("TextBuffer::FindChar()");
    if (!start) return -1;
    auto* found = static_cast<uint8_t*>(std::memchr(read, c, size_t(end - read)));
    if (!found) return -1;
    if (skipPast) read = found + 1;
    return int32_t(found + 1 - start);
}

void TextBuffer::DeleteChars(int32_t n) {
    RequireBlock("TextBuffer::DeleteChars()");
    if (!start || n <= 0) return;
    // Clipped to the bytes after read. The block keeps its capacity, and read now stands on what
    // followed the deleted bytes.
    n = int32_t(std::min<int64_t>(n, end - read));
    std::memmove(read, read + n, size_t(end - read - n));
    end -= n;
}

// Leaves read where the number stood, so a WriteNum straight after replaces it: "w=12;" becomes
// "w=;" with read at offset 2. With no digit found, read is left at the end and nothing is
// removed.
void TextBuffer::DeleteNum() {
    RequireBlock("TextBuffer::DeleteNum()");
    if (!start) return;
    while (read < end && !IsDigit(*read)) read++;
    uint8_t* run = read;
    while (run < end && IsDigit(*run)) run++;
    DeleteChars(int32_t(run - read));
}

OSErr TextBuffer::LoadData(const void* src, int32_t n) {
    Init(n);
    if (start && n > 0) {
        std::memcpy(start, src, size_t(n));
        end = start + n;
    }
    return noErr;
}

OSErr TextBuffer::LoadData_Name(OSType type, ConstStringPtr name) {
    PlatformResource found{};
    OSErr result =
        PlatformGetNamedResource(type, std::string(reinterpret_cast<const char*>(name + 1), name[0]), false, &found);
    if (result != noErr) return result;
    return LoadData(found.data, int32_t(found.entry->dataSize));
}

OSErr TextBuffer::LoadData_ID(OSType type, int16_t id) {
    PlatformResource found{};
    OSErr result = PlatformGetResource(type, id, false, &found);
    if (result != noErr) return result;
    return LoadData(found.data, int32_t(found.entry->dataSize));
}

OSErr TextBuffer::LoadFile(FILE* stream, int32_t length) {
    if (!stream) {
        ErrorDialog("The import text file is \"nil.\"", "TextBuffer::LoadFile()", 0, 1);
        return paramErr;
    }
    bool whole = length == 0;
    int64_t wanted = length;
    if (whole) {
        std::rewind(stream);
        // Here a ceiling, not an expected length; that is why a whole-stream read is excluded from
        // the eofErr test at the end.
        wanted = INT32_MAX;
    } else if (length == -1) {
        uint8_t prefix[4];
        // An incomplete prefix gives -1, which skips the loop, empties the buffer and returns
        // eofErr. A complete prefix of 00 00 01 00 asks for 256 bytes.
        wanted = std::fread(prefix, 1, 4, stream) == 4 ? int64_t(ReadBigEndian32(prefix)) : -1;
    }
    // Read in pieces, so that a length taken from a damaged file asks for no
    // more memory than the stream really holds.
    std::string bytes;
    char piece[65536];
    while (wanted > 0 && int64_t(bytes.size()) < std::min<int64_t>(wanted, INT32_MAX)) {
        size_t ask = size_t(std::min<int64_t>(sizeof piece, wanted - int64_t(bytes.size())));
        size_t got = std::fread(piece, 1, ask, stream);
        bytes.append(piece, got);
        // A short read means end of stream or an error; the bytes received so far are still
        // loaded.
        if (got < ask) break;
    }
    LoadData(bytes.data(), int32_t(bytes.size()));
    return !whole && int64_t(bytes.size()) != wanted ? OSErr(eofErr) : OSErr(noErr);
}

OSErr TextBuffer::SaveFile(FILE* stream) {
    if (!stream) {
        ErrorDialog("The import text file is \"nil.\"", "TextBuffer::SaveFile()", 0, 1);
        return paramErr;
    }
    std::rewind(stream);
    size_t size = size_t(DataSize());
    if (size && std::fwrite(start, 1, size, stream) != size) return ioErr;
    // Flushing passes stdio's buffered bytes to the descriptor before ftruncate works on it
    // directly, and brings out write errors that fwrite did not see.
    if (std::fflush(stream) != 0) return ioErr;
    // A file ends where the text does: a shorter text than the one there
    // before leaves no old tail behind. (Other streams have no length to cut.)
    if (PlatformStreamIsRegularFile(stream) && ftruncate(fileno(stream), off_t(size)) != 0) return ioErr;
    return noErr;
}

// Reports a nil or closed file and does nothing for an open one. The callers repeat the test to
// choose their result code.
void TextBuffer::RequireFile(FileClass* file, const char* caller) const {
    std::string name;
    if (file) {
        Str255 itemName;
        if (file->GetName(itemName) == noErr) name.assign(reinterpret_cast<const char*>(itemName + 1), itemName[0]);
    }
    std::string message;
    if (!file)
        message = "The import text file \"^0\" is nil.";
    else if (!file->isOpen)
        message = "The import text file \"^0\" is closed.";
    if (message.empty()) return;
    ParamText_Str(&message, name.c_str(), nullptr, nullptr, nullptr);
    ErrorDialog(message.c_str(), caller, 0, 1);
}

OSErr TextBuffer::LoadFile(FileClass* file) {
    RequireFile(file, "TextBuffer::LoadFile()");
    RequireBlock("TextBuffer::LoadFile()");
    if (!file || !file->isOpen) return fnOpnErr;
    int64_t size = 0;
    // The size is checked before Init, so a failure up to this point leaves the old contents in
    // place; after Init they are gone.
    OSErr result = PlatformGetForkSize(file->forkRef, &size);
    if (result != noErr) return result;
    if (size > INT32_MAX) return memFullErr;
    Init(int32_t(size));
    if (!start) return memFullErr;
    int32_t actual = 0;
    result = PlatformReadFork(file->forkRef, 0, start, int32_t(size), &actual);
    // Set from the count really read, so a partial read keeps its bytes and exposes none beyond
    // them.
    end = start + actual;
    return result;
}

OSErr TextBuffer::SaveFile(FileClass* file) {
    RequireFile(file, "TextBuffer::SaveFile()");
    RequireBlock("SaveTextBuffer()");
    if (!file || !file->isOpen || !start) return OSErr(fnOpnErr);
    return PlatformReplaceForkContents(file->forkRef, file->ref.path, start, size_t(DataSize()));
}

void TextBuffer::CryptData(ConstStringPtr key) {
    // The :: picks the free function; inside the class the plain name would find this member.
    if (!start) return;
    ::CryptData(start, DataSize(), key);
}
