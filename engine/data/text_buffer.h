// A growable byte buffer with a read position: property-list text is built
// and parsed in it, whole files are read, enciphered and written through it.
// It holds bytes (Mac OS Roman text is never converted) and a set of skip
// characters that end a word for the reading operations.
//
// Writes insert at the read position. The block grows in steps of 32,768
// bytes; loads size it exactly.
#pragma once

#include <cstdint>
#include <cstdio>

#include "engine/core/array.h"
#include "engine/files/file_class.h"
#include "platform/types.h"

// One-shot option of the next ReadText: read through skip characters.
class BufferParams {
public:
    BufferParams() { Reset(); }
    void Reset() { throughSkip = 0; }
    uint8_t throughSkip;
};
extern BufferParams buffPARAMS;

class TextBuffer {
public:
    static constexpr int32_t kGrowthStep = 32768;

    // A 32,768-byte block and the default skip characters.
    TextBuffer();
    ~TextBuffer();
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    // A new zero-filled block of that capacity, empty, read position at its start.
    TextBuffer& Init(int32_t capacity);

    uint8_t* Start() const { return start; }
    uint8_t* Read() const { return read; }
    uint8_t* DataEnd() const { return end; }
    int32_t BuffSize() const { return start ? int32_t(limit - start) : 0; }
    int32_t DataSize() const { return start ? int32_t(end - start) : 0; }

    // The read position, kept within the data.
    void SetPos(int32_t offset);
    void OffsPos(int32_t delta);
    int32_t GetPos() const { return start ? int32_t(read - start) : -1; }
    void EndPos() { SetPos(DataSize()); }
    void SetRead(uint8_t* pointer);

    void AddSkipChar(uint8_t c);
    void RemoveSkipChar(uint8_t c);  // its first occurrence
    Boolean CheckSkipChar(uint8_t c);
    // ',' ';' space, the non-breaking space and tab.
    void DefaultSkipChars();
    // Moves to `pointer` first when given, then past skip characters.
    uint8_t* SkipSpace(uint8_t** pointer = nullptr);

    // The byte at the read position, which moves on; 0 at the end.
    uint8_t ReadChar();
    // A word: up to a line end, a skip character (unless reading through
    // them), 254 characters or the end. The stopping character stays unread.
    void ReadText(StringPtr out, Boolean throughSkip = 0);
    // The first run of digits from the read position, as a number (0 for none).
    int32_t ReadNum();
    // Copies (or, with a nil dest, passes) up to n bytes; the count.
    int32_t ReadData(void* dest, int32_t n);
    // Bytes from the read position to the next skip character or the end.
    int32_t CheckDataSize();

    void WriteData(const void* src, int32_t n);
    void WriteText(ConstStringPtr text);
    void WriteText(const char* text);
    void WriteChar(uint8_t c);
    void WriteNum(int32_t value);

    // The offset just past the first match of the text (at most 31
    // characters) at or after the read position, or -1. A whole word has no
    // letter, digit or "_" on either side; without case sensitivity A-Z
    // match a-z. With skipPast the read position moves past the match.
    int32_t FindText(ConstStringPtr text, Boolean wholeWord, Boolean skipPast, Boolean caseSensitive);
    int32_t FindChar(uint8_t c, Boolean skipPast);
    void DeleteChars(int32_t n);
    // Removes the first run of digits at or after the read position.
    void DeleteNum();

    // The buffer becomes a copy of the bytes.
    OSErr LoadData(const void* src, int32_t n);
    // The buffer becomes a copy of the resource of that type and name (or
    // ID) in the current resource file: 0, or resNotFound (buffer untouched).
    OSErr LoadData_Name(OSType type, ConstStringPtr name);
    OSErr LoadData_ID(OSType type, int16_t id);
    // Reads the whole stream (length 0), a 4-byte big-endian length and
    // that many bytes (-1), or that many bytes. eofErr when the stream holds
    // fewer bytes than that: the buffer then holds those there were.
    OSErr LoadFile(FILE* stream, int32_t length);
    // Writes the data from the start of the stream; a stream on a file is
    // then cut to the data's length, so nothing of an older, longer text
    // stays after it.
    OSErr SaveFile(FILE* stream);
    // The whole data of an open file.
    OSErr LoadFile(FileClass* file);
    // Replaces the whole data of an open file: written to a temporary file
    // and renamed into place, so a failure leaves the old contents whole.
    OSErr SaveFile(FileClass* file);

    // Enciphers or deciphers the whole data in place (fatal below 32 bytes).
    void CryptData(ConstStringPtr key);

private:
    void RequireBlock(const char* caller) const;
    void RequireFile(FileClass* file, const char* caller) const;

    uint8_t* start = nullptr;
    uint8_t* limit = nullptr;
    uint8_t* read = nullptr;
    uint8_t* end = nullptr;
    Array<unsigned char> skipChar;
};
