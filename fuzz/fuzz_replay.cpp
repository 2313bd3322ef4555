// Replay files come from the player (a file named on the command line
// plays): playback must take the seed from the first 4 bytes, hand out no
// more bits than the stream holds, answer 0 once it is read to its end, and
// read the sync trace beside it record by record whatever it holds.
//
// The first input byte is the length of the trace; the trace follows, and
// the rest is the replay stream. The trace is read but its call sites are
// not compared: a difference is reported by an alert, drawn even with no
// display, and its drawing would take nearly all the run.
#include <cstdlib>

#include "engine/app/random.h"
#include "engine/app/replay.h"
#include "fuzz/memory_file.h"
#include "platform/big_endian.h"

namespace {
MemoryFile stream("replay");
MemoryFile trace("trace");

// One frame's reads, of every width the game reads.
void ReadOneFrame() {
    ReplayBit(1);
    ReplayChar(-3);
    ReplayShort(300);
    ReplayLong(-70000);
    ReplayBit(0);
    AdvanceReplay();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t traceLength = size ? data[0] : 0;
    if (size < 1 + traceLength) return 0;
    trace.Fill(data + 1, traceLength);
    const uint8_t* replay = data + 1 + traceLength;
    const size_t replayLength = size - 1 - traceLength;
    stream.Fill(replay, replayLength);

    mainREPLAY.Reset();
    mainREPLAY.file = stream.Open("rb");
    mainREPLAY.traceFile = traceLength ? trace.Open("rb") : nullptr;
    mainREPLAY.Play();
    mainREPLAY.checksOff = 1;
    if (replayLength < 4) {
        if (IsReplayActive()) std::abort();
    } else {
        if (!IsReplayActive() || randomSEED != ReadBigEndian32(replay)) std::abort();
        // Each frame reads at least one bit, so the stream is read to its
        // end in time; past it, nothing of the live values comes back.
        uint32_t frames = 0;
        while (!mainREPLAY.AllRead()) {
            ReadOneFrame();
            if (++frames > 8 * replayLength) std::abort();
        }
        if (ReplayLong(-70000) != 0 || mainREPLAY.GetState() != kReplayPlaying) std::abort();
        if (mainREPLAY.bitCount > int32_t(8 * (replayLength - 4))) std::abort();
    }
    std::fclose(mainREPLAY.file);
    if (mainREPLAY.traceFile) std::fclose(mainREPLAY.traceFile);
    mainREPLAY.file = mainREPLAY.traceFile = nullptr;
    mainREPLAY.Reset();
    return 0;
}
