// Replays: the random generator's state at the start of a game plus every
// player input the game reads through this layer, in the order it reads
// them. Recording writes the state and a stream of bits; playback puts the
// state back and hands the recorded values to the same reads in the same
// order, so the game runs the same way.
//
// The engine's part of a replay file follows the game's own blocks and runs
// to the end of the file: the state as 4 bytes big-endian, then the items
// with no tags (a bit; or a char, short or long, least significant bit
// first), bits filling each byte from its top bit, padded with 0 bits to a
// byte boundary (a whole 0 byte when the last item ended on one).
//
// An optional sync-trace file holds the call site of every traced read and
// draw of a recorded game: per call three texts (file name, function, call
// text), each a length byte and up to 127 characters. During playback each
// call site is compared with it, and the first difference is reported.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/types.h"

enum : int16_t { kReplayIdle = 0, kReplayRecording = 1, kReplayPlaying = 2, kReplayStopped = 3 };

class Replay {
public:
    Replay() = default;
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    int16_t GetState() const { return state; }
    // Back to idle (checks on again); files and buffer untouched.
    void Reset();
    // From idle only: writes the generator's state at the end of the open
    // file and starts recording. Without an open file it is refused.
    void Record();
    // From idle only: reads the state from the open file into the generator
    // and starts playing. No file is fatal; a file that ends before its 4
    // bytes is refused and the replay stops.
    void Play();
    // Ends recording (the last byte written, the files closed) or playback
    // (the file left open for the game).
    void Stop();
    void Load() { Reset(); }
    void Save() { Stop(); }
    uint32_t KilobytesUsed() const { return bytesWritten / 1024; }

    // Moves the complete bytes of the buffer to the file (with flush, also
    // the last partial one); refills the buffer from the file.
    void CheckWrite(bool flush);
    void CheckRead();
    // Writes (recording) or checks (playing) one trace record.
    void Advance(const char* file, int32_t line, const char* function, const char* text);

    // An item of `bits` bits through the recorder: recorded, played back, or
    // (idle, stopped) the live value untouched. A playback whose recording
    // has no more bits for it answers 0, nothing of the live value, and plays
    // on: the game that reads it ends the playback (AtMostAByteLeft).
    uint32_t Item(uint32_t live, uint32_t bits);
    // Whether `bits` more bits fit in the buffer now.
    bool Fits(uint32_t bits) const { return uint32_t(bitPos) + bits <= bufferSize * 8; }
    // While playing: whether at most a byte's bits are left unread. A
    // recording ends with the 1 to 8 bits of 0 that pad its last byte, so a
    // game whose every step reads more than a byte's bits knows from it that
    // the recording holds no further step.
    bool AtMostAByteLeft() { return state == kReplayPlaying && UnreadBits() <= 8; }
    // While playing: whether every bit of the recording has been read.
    bool AllRead() { return state == kReplayPlaying && UnreadBits() == 0; }

    std::string path;
    std::string tracePath;
    Str31 name{};  // the replay's name without its extension; empty for the attract replay
    FILE* file = nullptr;
    FILE* traceFile = nullptr;
    uint32_t bytesWritten = 0;
    int16_t state = kReplayIdle;
    int32_t bitPos = 0;
    int32_t bitCount = 0;
    uint32_t seed = 0;
    uint32_t bufferSize = 0;
    uint32_t blockSize = 1;
    uint8_t* buffer = nullptr;
    uint8_t bitsLoaded = 0;
    uint8_t checksOff = 0;

private:
    void NewBuffer();
    // The bits loaded and not yet read. The buffer is refilled first, and it
    // holds more than a byte's bits ahead until the file's end is loaded.
    uint32_t UnreadBits();
};

extern Replay mainREPLAY;

// All on mainREPLAY. Each returns the value the game goes on with: the live
// value while recording or idle, the recorded one while playing.
bool IsReplayActive();
uint8_t ReplayBit(uint8_t live);  // recorded as 1 for any nonzero byte
int8_t ReplayChar(int8_t live);
int16_t ReplayShort(int16_t live);
int32_t ReplayLong(int32_t live);
Point ReplayMouse(Point* mouse);  // the mouse in window coordinates, h then v
Point ReplayMouseDelta();         // the mouse delta, h then v
uint8_t ReplayMouseState();
// The frame's click and its point (h, v, then the click bit), through the
// recorder only while a replay runs and the 33 bits fit the buffer.
uint8_t ReplayClick(int16_t* h, int16_t* v);
uint8_t ReplayModifier(int16_t modifier);
uint8_t ReplayAuto(int16_t key);
uint8_t ReplayEvent(int16_t key, int16_t modifier);

uint8_t ReplayBit_Trace(uint8_t live, const char* file, int32_t line, const char* function, const char* text);
uint8_t ReplayKey_Trace(uint8_t key, const char* file, int32_t line, const char* function, const char* text);
void AdvanceReplay_Trace(const char* file, int32_t line, const char* function, const char* text);
// Nothing at all without a trace file.
void CheckReplay_Trace(const char* file, int32_t line, const char* function, const char* text);

// The game's reads, with their call sites.
#define ReplayInput(x) ReplayBit_Trace((x), __FILE__, __LINE__, __func__, "ReplayInput( " #x " )")
#define ReplayKey(k) ReplayKey_Trace((k), __FILE__, __LINE__, __func__, "ReplayKey( " #k " )")
#define AdvanceReplay() AdvanceReplay_Trace(__FILE__, __LINE__, __func__, "AdvanceReplay()")
