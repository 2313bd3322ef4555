/*
 * Passes the game's input values through a bit stream, so that a recorded game can be run again
 * from the same random seed. The free functions fetch a live value and hand it to Item on the
 * shared mainREPLAY, which appends it to the buffer while recording, replaces it from the buffer
 * while playing, and otherwise returns it unchanged. CheckWrite and CheckRead move whole blocks
 * between buffer and file. The stream holds no tags, so playback must ask for the same items, of
 * the same widths, in the same order. Record or Play needs an open file and the idle state; Stop
 * ends either, and Reset must follow before the next run.
 */
#include "engine/app/replay.h"

#include <cstring>

#include "engine/app/random.h"
#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/data/bit_fields.h"
#include "engine/text/c_strings.h"
#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/core/memory.h"
#include "engine/app/mouse_input.h"
#include "engine/text/string_transforms.h"
#include "platform/big_endian.h"

Replay mainREPLAY;

namespace {
constexpr uint32_t kMinimumBufferSize = 8;
constexpr size_t kLongestTraceText = 127;

// The name after the last "/" of a compiler's file path.
SubStr FileName(const char* path) { return SubStr(path, strrpos(path, '/', 0) + 1); }

// The length goes out first as one byte, and longer text is cut to fit the cap: 200 characters are
// written as the byte 127 and the first 127 of them.
void WriteTraceText(FILE* trace, const char* text) {
    size_t length = std::strlen(text);
    if (length > kLongestTraceText) length = kLongestTraceText;
    std::fputc(int(length), trace);
    std::fwrite(text, 1, length, trace);
}

// A trace text as it was written; a record cut short reads as what is there.
std::string ReadTraceText(FILE* trace) {
    // fgetc gives 0 to 255 or EOF, so the 256-byte array holds whatever length the byte claims,
    // even one larger than WriteTraceText produces.
    int length = std::fgetc(trace);
    if (length == EOF) return std::string();
    char text[256];
    size_t got = std::fread(text, 1, size_t(length), trace);
    return std::string(text, got);
}

void ReplayErrorDialog(const char* message, const std::string& recorded, const char* file,
                       const char* function, const char* text) {
    // No window: the report goes to the error output and playback goes on,
    // as when the user answers "OK".
    std::string current = std::string(file) + "\r" + function + "()\r" + text;
    std::string detail = "Recorded:\r" + recorded + "\rCurrent:\r" + current;
    // Appended in place: GCC 12 takes the move out of a long concatenated
    // temporary for a copy out of its short-string buffer, and warns.
    std::string full = message;
    full += "\r\r";
    full += current;
    AlertDialog(full.c_str(), detail.c_str(), "OK");
}
}  // namespace

// Releases the buffer alone; a file still open here is not closed, and an unfinished recording is
// not flushed. Stop does both for a recording.
Replay::~Replay() { JX_DisposePtr(buffer); }

void Replay::Reset() {
    state = kReplayIdle;
    checksOff = 0;
}

// Starts an empty stream for Record or Play, dropping the buffer of an earlier run. A block size
// of 0 becomes 1, because the loops in CheckWrite and CheckRead step by blockSize and would never
// end with 0. With 1-byte blocks the buffer is 8 bytes, room for a 32-bit item that starts in the
// middle of a byte.
void Replay::NewBuffer() {
    JX_DisposePtr(buffer);
    if (blockSize == 0) blockSize = 1;
    bufferSize = blockSize < kMinimumBufferSize ? kMinimumBufferSize : blockSize;
    buffer = static_cast<uint8_t*>(JX_NewPtr(bufferSize));
    if (!buffer) ErrorDialog("Out of memory.", "Replay buffer", 0, 1);
    bitPos = 0;
    bitsLoaded = 0;
    bitCount = 0;
}

void Replay::Record() {
    if (state != kReplayIdle) return;
    if (!file) {
        ErrorDialog("Must open a replay file before recording", "", 0, 0);
        return;
    }
    APPL.SaveReplayPrefs();
    state = kReplayRecording;
    // Whatever the game has written before stays in front. bytesWritten starts from that size, so
    // a file of 120 bytes counts 124 once the seed is out; a failed ftell counts as 0.
    std::fseek(file, 0, SEEK_END);
    long end = std::ftell(file);
    bytesWritten = end > 0 ? uint32_t(end) : 0;
    seed = randomSEED;
    uint8_t bytes[4];
    WriteBigEndian32(bytes, seed);
    std::fwrite(bytes, 1, 4, file);
    std::fflush(file);
    bytesWritten += 4;
    NewBuffer();
}

void Replay::Play() {
    if (!file) {
        ErrorDialog("Must load a replay first", "", 0, 1);
        return;
    }
    if (state != kReplayIdle) return;
    // Reads from the file's current position, so the caller must have read or skipped its own
    // blocks up to the seed. The short-read case leaves before SaveReplayPrefs, and its stopped
    // state keeps Stop from restoring preferences that were not saved.
    uint8_t bytes[4];
    if (std::fread(bytes, 1, 4, file) != 4) {
        // Too short to hold its seed: playing it would replay garbage.
        ErrorDialog("The replay ends before its random seed.", "Replay::Play()", 0, 0);
        state = kReplayStopped;
        return;
    }
    APPL.SaveReplayPrefs();
    state = kReplayPlaying;
    seed = ReadBigEndian32(bytes);
    randomSEED = seed;
    NewBuffer();
}

// Does nothing when idle or already stopped, so RestoreReplayPrefs answers one SaveReplayPrefs and
// a second call does no harm.
void Replay::Stop() {
    if (state != kReplayRecording && state != kReplayPlaying) return;
    if (state == kReplayRecording) {
        // The last partial block must be out before the file is closed, and CheckWrite needs the
        // open file.
        CheckWrite(true);
        std::fclose(file);
        file = nullptr;
        if (traceFile) std::fclose(traceFile);
        traceFile = nullptr;
    }
    state = kReplayStopped;
    APPL.RestoreReplayPrefs();
}

void Replay::CheckWrite(bool flush) {
    // Moving bitPos to the end of the block makes the loop below write the partial block as a full
    // one. With 1-byte blocks, 3 bits used become 8, one byte goes out and bitPos returns to 0.
    if (flush && uint32_t(bitPos) / 8 < blockSize) bitPos = int32_t(blockSize * 8);  // its other bits are 0
    bool wrote = false;
    while (uint32_t(bitPos) / 8 >= blockSize) {
        std::fwrite(buffer, 1, blockSize, file);
        // The bits after the written block move to the front. With 1-byte blocks and bitPos 13,
        // one byte is written and the 5 bits of the next one stay, now ending at bitPos 5. The
        // freed tail is zeroed so that old bits do not turn up in later padding.
        std::memmove(buffer, buffer + blockSize, bufferSize - blockSize);
        std::memset(buffer + bufferSize - blockSize, 0, blockSize);
        bytesWritten += blockSize;
        bitPos -= int32_t(blockSize * 8);
        wrote = true;
    }
    if (wrote) std::fflush(file);
}

// Drops the blocks already read, then refills behind what is left. With 1-byte blocks, an 8-byte
// buffer, 56 bits loaded and bitPos 17, two bytes go, leaving 40 bits and bitPos 1, and two more
// are read to reach 56 again. Item keeps bitPos at or below bitsLoaded, so the subtraction cannot
// pass zero.
void Replay::CheckRead() {
    if (state != kReplayPlaying) return;
    while (uint32_t(bitPos) / 8 >= blockSize) {
        std::memmove(buffer, buffer + blockSize, bufferSize - blockSize);
        bitPos -= int32_t(blockSize * 8);
        bitsLoaded = uint8_t(bitsLoaded - blockSize * 8);
    }
    while (uint32_t(bitsLoaded) / 8 + blockSize < bufferSize) {
        size_t got = std::fread(buffer + bitsLoaded / 8, 1, blockSize, file);
        bitsLoaded = uint8_t(bitsLoaded + got * 8);
        // A read that yields nothing must leave the loop, which would otherwise spin. From here on
        // the trace comparison is off, although bits already loaded may still be unread.
        if (std::feof(file) || got == 0) {
            checksOff = 1;
            return;
        }
    }
}

uint32_t Replay::Item(uint32_t live, uint32_t bits) {
    if (state == kReplayRecording) {
        if (!Fits(bits)) {
            ErrorDialog("Replay buffer overrun.", "", 0, 1);
            return live;
        }
        // One bit keeps just zero or nonzero: a live 4 is recorded as 1 and plays back as 1, while
        // the recording game goes on with the 4.
        if (bits == 1)
            live ? SetBit(buffer, bitPos) : ClearBit(buffer, bitPos);
        else
            SetBits(buffer, bitPos, bits, live);
        // bitPos moves before CheckWrite, which judges by it whether a block is full. bitCount is
        // the running total and, unlike bitPos, is not reduced when blocks leave the buffer.
        bitPos += int32_t(bits);
        bitCount += int32_t(bits);
        CheckWrite(false);
        return live;
    }
    if (state == kReplayPlaying) {
        CheckRead();
        // A remainder too small for the item is skipped whole. With 5 bits left, an 8-bit item
        // gets 0, and a 1-bit item after it gets 0 too instead of one of those 5.
        if (uint32_t(bitPos) + bits > bitsLoaded) {
            // Read to its end: the recording holds no input for this, and
            // the viewer's is not the recorded game's.
            bitPos = int32_t(bitsLoaded);
            return 0;
        }
        uint32_t value = bits == 1 ? TestBit(buffer, bitPos) : ReadBits(buffer, bitPos, bits);
        bitPos += int32_t(bits);
        bitCount += int32_t(bits);
        return value;
    }
    return live;
}

uint32_t Replay::UnreadBits() {
    CheckRead();
    return bitsLoaded - uint32_t(bitPos);
}

// The line number takes no part: it is neither written nor compared. A record is file name,
// function and call text, in that order for both writing and reading.
void Replay::Advance(const char* fileName, int32_t line, const char* function, const char* text) {
    if (!traceFile) return;
    if (state == kReplayRecording) {
        WriteTraceText(traceFile, fileName);
        WriteTraceText(traceFile, function);
        WriteTraceText(traceFile, text);
        std::fflush(traceFile);
    } else if (state == kReplayPlaying) {
        // The three texts are read even when checks are off, so the trace file moves on by one
        // record per call.
        std::string recordedFile = ReadTraceText(traceFile);
        std::string recordedFunction = ReadTraceText(traceFile);
        std::string recordedText = ReadTraceText(traceFile);
        if (checksOff) return;
        if (recordedFile == fileName && recordedFunction == function && recordedText == text) return;
        std::string recorded = recordedFile + "\r" + recordedFunction + "()\r" + recordedText;
        ReplayErrorDialog("Replay is out of sync!", recorded, fileName, function, text);
        checksOff = 1;  // only the first difference is reported
    }
}

bool IsReplayActive() {
    return mainREPLAY.GetState() == kReplayRecording || mainREPLAY.GetState() == kReplayPlaying;
}

uint8_t ReplayBit(uint8_t live) { return uint8_t(mainREPLAY.Item(live, 1)); }

// The unsigned cast stops sign extension from filling bits above the item: -1 goes in as 0xFF, and
// the cast back makes it -1 again. The short and long forms work the same way.
int8_t ReplayChar(int8_t live) { return int8_t(mainREPLAY.Item(uint8_t(live), 8)); }

int16_t ReplayShort(int16_t live) { return int16_t(mainREPLAY.Item(uint16_t(live), 16)); }

int32_t ReplayLong(int32_t live) { return int32_t(mainREPLAY.Item(uint32_t(live), 32)); }

Point ReplayMouse(Point* mouse) {
    *mouse = GetGlobalMouse();
    mouse->h = ReplayShort(mouse->h);
    mouse->v = ReplayShort(mouse->v);
    return *mouse;
}

Point ReplayMouseDelta() {
    Point delta = GetMouseDelta();
    delta.h = ReplayShort(delta.h);
    delta.v = ReplayShort(delta.v);
    return delta;
}

uint8_t ReplayMouseState() { return ReplayBit(GetMouseState()); }

uint8_t ReplayClick(int16_t* h, int16_t* v) {
    // Locals take the results, so a caller that passes null for h or v still records and consumes
    // the same bits as one that asks for both.
    int16_t clickH = 0, clickV = 0;
    uint8_t click = ClickEvent(&clickH, &clickV);
    if (IsReplayActive() && mainREPLAY.Fits(33)) {
        clickH = ReplayShort(clickH);
        clickV = ReplayShort(clickV);
        click = ReplayBit(click);
    }
    if (h) *h = clickH;
    if (v) *v = clickV;
    return click;
}

uint8_t ReplayModifier(int16_t modifier) { return ReplayBit(ModifierEvent(modifier)); }

uint8_t ReplayAuto(int16_t key) { return ReplayBit(AutoKeyEvent(key)); }

uint8_t ReplayEvent(int16_t key, int16_t modifier) { return ReplayBit(KeyEvent(key, modifier)); }

uint8_t ReplayBit_Trace(uint8_t live, const char* file, int32_t line, const char* function,
                        const char* text) {
    // The bit goes first, so if reading it loads the end of the recording, checksOff is already
    // set when the trace record is compared.
    uint8_t value = ReplayBit(live);
    CheckReplay_Trace(file, line, function, text);
    return value;
}

uint8_t ReplayKey_Trace(uint8_t key, const char* file, int32_t line, const char* function, const char* text) {
    // The live key is polled during playback too; ReplayBit then drops that answer for the
    // recorded one.
    uint8_t value = ReplayBit(KeyState(key));
    CheckReplay_Trace(file, line, function, text);
    return value;
}

void AdvanceReplay_Trace(const char* file, int32_t line, const char* function, const char* text) {
    mainREPLAY.Advance(FileName(file), line, function, text);
}

void CheckReplay_Trace(const char* file, int32_t line, const char* function, const char* text) {
    // Advance makes the same test; making it here first spares the path search on each traced read
    // when there is no trace.
    if (!mainREPLAY.traceFile) return;
    mainREPLAY.Advance(FileName(file), line, function, text);
}
