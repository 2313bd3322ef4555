// Replay files come from the player: the head of the file (the replay's
// information and the hero's two blocks) is read and refused whole when it
// is damaged, and only a head that is accepted lets the engine's stream
// play, which must then be read to its end in time.
//
// The input is the whole file, opened by name from the replay folder as the
// choosers and the command line open it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/replay.h"
#include "engine/files/paths.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/cipher_keys.h"
#include "game/core/data_files.h"
#include "game/core/globals.h"
#include "game/core/replay_files.h"

namespace {
// The replay folder: a folder of this process's own, since the file lookups
// resolve links to real files (a link to a file held in memory leads
// nowhere for them).
const std::filesystem::path folder =
    std::filesystem::temp_directory_path() / ("dtv-fuzz-replays-" + std::to_string(getpid()));

void WriteReplayFile(const uint8_t* data, size_t size) {
    std::ofstream out(folder / "Fuzz.ru3replay", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!out) std::abort();
}
}  // namespace

// After every global is built: the replay folder is one of them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::create_directories(folder);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    replayFOLD = FileClassOfPath(folder.string());
    CToPStr(kOptionsCryptKey, optionsCryptKEY);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteReplayFile(data, size);
    mainREPLAY.Reset();
    CopyString(PStr("Fuzz"), mainREPLAY.name);
    if (!OpenReplayFile("Fuzz.ru3replay")) std::abort();
    if (LoadReplayInfo() && LoadReplayHero()) {
        mainREPLAY.Play();
        // Each read takes a bit: the stream is read to its end within the
        // file's bits.
        for (uint32_t reads = 0; IsReplayActive() && !mainREPLAY.AllRead(); reads++) {
            if (reads > 8 * size) std::abort();
            ReplayBit(0);
        }
    }
    std::fclose(mainREPLAY.file);
    mainREPLAY.file = nullptr;
    mainREPLAY.Reset();
    return 0;
}
