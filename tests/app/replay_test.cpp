/*
 * Drives the global mainREPLAY through recording, playback and stopping, and checks the bytes, the
 * returned values and the hook calls. The read functions take a live value: while recording they
 * store it and hand it back, and while playing they ignore it and return what was stored. A stream
 * is a four-byte seed followed by packed bits, so random draws repeat without being stored. A run
 * goes in this order: open the file, start, read, Stop, and Reset before another start.
 */
#include "engine/app/replay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/random.h"
#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "support/fatal_error.h"

namespace {
using Bytes = std::vector<uint8_t>;

// At namespace scope because the hooks are captureless lambdas, which cannot reach the fixture's
// members.
std::string hookLog;

// Gives each test an idle replay, hooks that log their calls and a file path. mainREPLAY and APPL
// are global, so TearDown has to put them back or one test's files and hooks would reach the next.
class ReplayTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side from writing to the same file.
        path = testing::TempDir() + "replay_test_" + std::to_string(::getpid()) + ".rpl";
        savedHooks = APPL.hooks;
        APPL.hooks.SaveReplayPrefs = [] { hookLog += "save "; };
        APPL.hooks.RestoreReplayPrefs = [] { hookLog += "restore "; };
        hookLog.clear();
        mainREPLAY.Reset();
        mainREPLAY.file = nullptr;
        mainREPLAY.traceFile = nullptr;
    }
    void TearDown() override {
        // Handles are closed before the file is removed. The null checks are needed because fclose
        // requires an open stream.
        if (mainREPLAY.file) std::fclose(mainREPLAY.file);
        if (mainREPLAY.traceFile) std::fclose(mainREPLAY.traceFile);
        mainREPLAY.file = mainREPLAY.traceFile = nullptr;
        mainREPLAY.Reset();
        APPL.hooks = savedHooks;
        std::remove(path.c_str());
    }

    // Records what `reads` reads, from the seed, after `leading` game bytes;
    // returns the engine's part of the file.
    template <class Reads>
    Bytes Record(uint32_t seed, Reads reads, const Bytes& leading = {}) {
        mainREPLAY.file = std::fopen(path.c_str(), "wb");
        if (!leading.empty()) std::fwrite(leading.data(), 1, leading.size(), mainREPLAY.file);
        // Set before Record(), which writes the seed of that moment at the head of the engine's
        // part.
        randomSEED = seed;
        mainREPLAY.Record();
        reads();
        // The file is read back below without an fclose here, so this relies on Stop having
        // written the last, padded byte through to the file.
        mainREPLAY.Stop();
        mainREPLAY.Reset();
        Bytes all = FileBytes();
        return Bytes(all.begin() + long(leading.size()), all.end());
    }

    void StartPlaying(const Bytes& stream) {
        // The file is opened at its first byte and Play reads the seed from there, so a stream
        // passed in must begin with the seed and hold no game bytes.
        WriteFile(stream);
        mainREPLAY.file = std::fopen(path.c_str(), "rb");
        mainREPLAY.Play();
    }

    Bytes FileBytes() const {
        Bytes bytes;
        FILE* f = std::fopen(path.c_str(), "rb");
        // c is an int so that a 0xFF byte, which is 255, stays distinct from EOF.
        for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(uint8_t(c));
        std::fclose(f);
        return bytes;
    }

    void WriteFile(const Bytes& bytes) const {
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    std::string path;
    ApplHooks savedHooks;
};

TEST_F(ReplayTest, RecordingsWriteTheSeedThenTheBitsMostSignificantFirst) {
    // A byte is filled from its top bit down, but a number is sent lowest bit first: 0x1234 is
    // 0001 0010 0011 0100, reversed 0010 1100 0100 1000, hence 0x2C 0x48. At least one bit of
    // padding follows, so a stream that ends on a byte boundary gains a whole 0 byte.
    struct Case {
        const char* what;
        void (*reads)();
        Bytes stream;
    } cases[] = {
        {"nothing", [] {}, {0x12, 0x34, 0x56, 0x78, 0x00}},
        {"bits 1 0 1",
         [] {
             ReplayBit(1);
             ReplayBit(0);
             ReplayBit(1);
         },
         {0x12, 0x34, 0x56, 0x78, 0xA0}},
        {"short 0x1234", [] { ReplayShort(0x1234); }, {0x12, 0x34, 0x56, 0x78, 0x2C, 0x48, 0x00}},
        {"mouse delta (v 3, h -2)",
         [] {
             // h is stored before v: -2 is 0xFFFE, reversed 0x7FFF, and 3 reversed is 0xC000.
             mouseDelta = Point{3, -2};
             skipMouse = 0;
             ReplayMouseDelta();
         },
         {0x12, 0x34, 0x56, 0x78, 0x7F, 0xFF, 0xC0, 0x00, 0x00}},
        {"a bit then a char across bytes",
         [] {
             // One bit and eight ones make nine ones in a row, so the char crosses into a second
             // byte: 0xFF, 0x80.
             ReplayBit(1);
             ReplayChar(-1);
         },
         {0x12, 0x34, 0x56, 0x78, 0xFF, 0x80}},
    };
    for (const Case& c : cases) EXPECT_EQ(Record(0x12345678, c.reads), c.stream) << c.what;
    // One pair for each of the five recordings: starting calls the save hook and stopping calls
    // the restore hook.
    EXPECT_EQ(hookLog, "save restore save restore save restore save restore save restore ");
}

TEST_F(ReplayTest, TheEnginesPartFollowsTheGamesBlocks) {
    Bytes stream = Record(
        7, [] { ReplayBit(1); }, Bytes{0xAA, 0xBB, 0xCC});
    EXPECT_EQ(stream, (Bytes{0, 0, 0, 7, 0x80}));
    // Counted from the start of the file: 3 game bytes, 4 of seed and 1 of bits. The count
    // outlives the Reset at the end of the helper.
    EXPECT_EQ(mainREPLAY.bytesWritten, 8u);
    // Whole kilobytes only, so 8 bytes round down to 0.
    EXPECT_EQ(mainREPLAY.KilobytesUsed(), 0u);
}

// Past its end a recording holds nothing: the reads answer 0, never the live
// value, and the replay plays on until its game stops it.
TEST_F(ReplayTest, PlaybackReturnsTheRecordedValuesThenZerosNeverTheLiveOnes) {
    StartPlaying({0, 0, 0, 42, 0xA0});
    EXPECT_EQ(randomSEED, 42u);
    EXPECT_EQ(mainREPLAY.GetState(), kReplayPlaying);
    std::string bits;
    // The live value is 7, so a '7' in the string would show that it leaked through.
    for (int i = 0; i < 8; i++) bits += char('0' + ReplayBit(7));
    EXPECT_EQ(bits, "10100000");  // the recorded bits, then the padding
    EXPECT_EQ(ReplayBit(7), 0);   // the ninth read finds nothing
    EXPECT_EQ(ReplayLong(-9), 0);
    EXPECT_EQ(mainREPLAY.GetState(), kReplayPlaying);
    // Counts the eight bits the recording held; the failed reads after them do not add to it.
    EXPECT_EQ(mainREPLAY.bitCount, 8);
    EXPECT_EQ(hookLog, "save ");
}

TEST_F(ReplayTest, AnItemLongerThanWhatIsLeftAnswersZeroAndLeavesNothingToRead) {
    StartPlaying({0, 0, 0, 1, 0x2C});
    // Sixteen bits are wanted and eight are left. No partial value is built from them: the answer
    // is 0 and the rest of the recording is given up.
    EXPECT_EQ(ReplayShort(-5), 0);
    EXPECT_EQ(mainREPLAY.bitCount, 0);
    EXPECT_TRUE(mainREPLAY.AllRead());
    EXPECT_EQ(ReplayBit(1), 0) << "the byte's bits are not read after it";
}

// Before a read, a playback tells whether its recording holds no more than
// a byte unread (its last byte ends in 1 to 8 bits of padding), and whether
// it holds nothing at all.
TEST_F(ReplayTest, APlaybackTellsWhenAtMostAByteOfItsRecordingIsLeft) {
    EXPECT_FALSE(mainREPLAY.AtMostAByteLeft()) << "idle";
    // After the seed, n bits take n / 8 + 1 bytes, rounded down, because of the padding. Eight
    // longs are 256 bits and so 33 bytes: with seven read, 5 bytes are left, and with all eight
    // read only the padding byte.
    struct Case {
        const char* what;
        void (*recorded)();
        void (*played)();
        bool atMostAByte, allRead;
    } cases[] = {
        {"nothing recorded: a whole 0 byte", [] {}, [] {}, true, false},
        {"nothing recorded, its byte read", [] {}, [] { ReplayChar(0); }, true, true},
        {"a short recorded", [] { ReplayShort(7); }, [] {}, false, false},
        {"a short recorded and read: a whole 0 byte left", [] { ReplayShort(7); }, [] { ReplayShort(0); }, true,
         false},
        {"a short and a bit recorded, the short read: the bit and its padding",
         [] {
             ReplayShort(7);
             ReplayBit(1);
         },
         [] { ReplayShort(0); }, true, false},
        {"two shorts recorded, one read",
         [] {
             ReplayShort(7);
             ReplayShort(-7);
         },
         [] { ReplayShort(0); }, false, false},
        {"eight longs recorded, seven read: beyond the first refill",
         [] {
             for (int i = 0; i < 8; i++) ReplayLong(i);
         },
         [] {
             for (int i = 0; i < 7; i++) ReplayLong(0);
         },
         false, false},
        {"eight longs recorded and read",
         [] {
             for (int i = 0; i < 8; i++) ReplayLong(i);
         },
         [] {
             for (int i = 0; i < 8; i++) ReplayLong(0);
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartPlaying(Record(5, c.recorded));
        c.played();
        EXPECT_EQ(mainREPLAY.AtMostAByteLeft(), c.atMostAByte);
        EXPECT_EQ(mainREPLAY.AllRead(), c.allRead);
        EXPECT_EQ(mainREPLAY.GetState(), kReplayPlaying) << "telling reads nothing";
        mainREPLAY.Stop();
        EXPECT_FALSE(mainREPLAY.AtMostAByteLeft()) << "stopped";
        // Stopping a playback leaves its file open, so the test closes it and clears the pointer,
        // or TearDown would close it a second time.
        std::fclose(mainREPLAY.file);
        mainREPLAY.file = nullptr;
        // Returns the replay to idle, the state a start needs, before the next case records over
        // the same file.
        mainREPLAY.Reset();
    }
}

TEST_F(ReplayTest, ARoundTripPlaysBackEveryReadAndEveryDraw) {
    struct Values {
        uint8_t bit;
        int8_t c;
        int16_t s;
        int32_t l;
        uint32_t draw;
    };
    std::vector<Values> recorded, played;
    auto reads = [](std::vector<Values>* out, int salt) {
        for (int i = 0; i < 20; i++) {
            // A braced list is evaluated left to right, which fixes the order of the reads. The
            // stream has no item markers, so reading in another order would cut the bits up
            // wrongly. One round stores 1 + 8 + 16 + 32 = 57 bits, so items start at changing
            // positions within a byte.
            Values v{ReplayBit(uint8_t((i + salt) % 3)), ReplayChar(int8_t(-i * 7 + salt)),
                     ReplayShort(int16_t(i * 1000 - 9999 + salt)),
                     ReplayLong(int32_t(uint32_t(i) * 123456789u + uint32_t(salt))), RandomOf(100)};
            out->push_back(v);
        }
    };
    Bytes stream = Record(0xCAFEBABE, [&] { reads(&recorded, 0); });
    randomSEED = 1;  // playback must put the seed back itself
    StartPlaying(stream);
    reads(&played, 1);  // live values differ: playback must ignore them
    ASSERT_EQ(played.size(), recorded.size());
    for (size_t i = 0; i < played.size(); i++) {
        // Recording returns the live byte, which can be 2 here, while playback gives 1 for any
        // nonzero value.
        EXPECT_EQ(played[i].bit, recorded[i].bit ? 1 : 0) << i;
        EXPECT_EQ(played[i].c, recorded[i].c) << i;
        EXPECT_EQ(played[i].s, recorded[i].s) << i;
        EXPECT_EQ(played[i].l, recorded[i].l) << i;
        // The draws are not in the stream; they agree because the seed is restored and both runs
        // draw equally often.
        EXPECT_EQ(played[i].draw, recorded[i].draw) << i;
    }
    EXPECT_EQ(mainREPLAY.GetState(), kReplayPlaying);
}

TEST_F(ReplayTest, BitsRecordAnyNonzeroByteAsOneAndReturnWhatTheGameGave) {
    uint8_t returned = 0;
    Bytes stream = Record(0, [&] { returned = ReplayBit(5); });
    EXPECT_EQ(returned, 5);
    StartPlaying(stream);
    EXPECT_EQ(ReplayBit(0), 1);
}

TEST_F(ReplayTest, OnlyAnIdleReplayStartsAndOnlyARunningOneStops) {
    mainREPLAY.Stop();  // idle: nothing, no hook
    EXPECT_EQ(hookLog, "");
    StartPlaying({0, 0, 0, 1, 0});
    // Both starts are ignored while playing, so the log below holds a single "save".
    mainREPLAY.Record();  // playing already
    mainREPLAY.Play();
    EXPECT_EQ(mainREPLAY.GetState(), kReplayPlaying);
    mainREPLAY.Stop();
    // A second Stop finds nothing running and must not call the restore hook again.
    mainREPLAY.Stop();
    EXPECT_EQ(hookLog, "save restore ");
    std::fclose(mainREPLAY.file);
    mainREPLAY.file = nullptr;
    std::string text;
    // Without a file Play is a fatal error, whereas Record without one prints a message and stays
    // idle.
    EXPECT_TRUE(EndsInFatalError([] { mainREPLAY.Play(); }, &text));
    EXPECT_EQ(text, "Error:  Must load a replay first\n");
}

TEST_F(ReplayTest, BadStartsAreRefusedWithAMessage) {
    testing::internal::CaptureStderr();
    mainREPLAY.Record();  // no file: refused, not a crash
    EXPECT_EQ(mainREPLAY.GetState(), kReplayIdle);
    randomSEED = 99;
    // Three bytes cannot fill the four-byte seed, so Play ends up stopped before it changes
    // randomSEED or calls the save hook.
    StartPlaying({0, 0, 1});  // shorter than its seed
    std::string text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(randomSEED, 99u);
    EXPECT_EQ(mainREPLAY.GetState(), kReplayStopped);
    EXPECT_EQ(hookLog, "");
    EXPECT_NE(text.find("Error:  Must open a replay file before recording"), std::string::npos);
    EXPECT_NE(text.find("Error:  The replay ends before its random seed."), std::string::npos);
}

TEST_F(ReplayTest, ClicksPassThroughOnlyWhileAReplayRuns) {
    theEVENT = EventRecord{kMouseDownEvent, 0, 0, Point{20, 30}, 0};
    int16_t h = 0, v = 0;
    EXPECT_EQ(ReplayClick(&h, &v), 1);  // idle: the live click
    EXPECT_EQ(h, 30);
    Bytes stream = Record(0, [] { ReplayClick(nullptr, nullptr); });
    EXPECT_EQ(stream.size(), 4u + 5u);  // 33 bits, padded
    // With the live event gone, a reported click can only come from the recording.
    theEVENT.what = kNullEvent;
    StartPlaying(stream);
    EXPECT_EQ(ReplayClick(&h, &v), 1);
    EXPECT_EQ(v, 20);
    ClearEventRecord(&theEVENT);
}

// One call site for the draw at recording and at playback.
void DrawFour() { RandomOf(4); }

TEST_F(ReplayTest, TheTraceReportsOnlyTheFirstDifference) {
    CheckReplay_Trace("a/b.cpp", 1, "F", "X");  // no trace file: nothing
    AdvanceReplay_Trace("a/b.cpp", 1, "F", "X");
    std::string tracePath = path + ".trace";
    Bytes stream = Record(3, [&] {
        mainREPLAY.traceFile = std::fopen(tracePath.c_str(), "wb");
        AdvanceReplay_Trace("/src/game/frame.cpp", 10, "Step", "AdvanceReplay()");
        DrawFour();
        AdvanceReplay_Trace("/src/game/frame.cpp", 10, "Step", "AdvanceReplay()");
        AdvanceReplay_Trace("/src/game/frame.cpp", 10, "Step", "AdvanceReplay()");
    });
    EXPECT_EQ(mainREPLAY.traceFile, nullptr);  // closed with the replay
    StartPlaying(stream);
    mainREPLAY.traceFile = std::fopen(tracePath.c_str(), "rb");
    testing::internal::CaptureStderr();
    // The directory differs and the line is 99 instead of 10, yet the record still matches, so a
    // trace survives moved sources and shifted lines.
    AdvanceReplay_Trace("/elsewhere/frame.cpp", 99, "Step", "AdvanceReplay()");  // same record
    DrawFour();
    // The recording has Step here, so this is the first mismatch. The next call differs too and
    // must stay silent.
    AdvanceReplay_Trace("/src/game/frame.cpp", 10, "Other", "AdvanceReplay()");
    AdvanceReplay_Trace("/src/game/frame.cpp", 10, "Other", "AdvanceReplay()");
    std::string text = testing::internal::GetCapturedStderr();
    std::remove(tracePath.c_str());
    EXPECT_EQ(text.find("Replay is out of sync!"), 0u);
    // The report starts at position 0, so a search from 1 would find a second one.
    EXPECT_EQ(text.find("Replay is out of sync!", 1), std::string::npos);
    EXPECT_NE(text.find("Step()"), std::string::npos) << text;
    EXPECT_NE(text.find("Other()"), std::string::npos);
}
}  // namespace
