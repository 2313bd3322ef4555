// Replay files come from the player: the head of the file (the replay's
// information and the hero's two blocks) is read and refused whole when it
// is damaged, and only a head that is accepted lets the engine's stream
// play, which must then run out in time.
//
// The input is the whole file, opened by name from the replay folder as the
// choosers and the command line open it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/replay.h"
#include "engine/files/paths.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "fuzz/memory_file.h"
#include "game/core/cipher_keys.h"
#include "game/core/data_files.h"
#include "game/core/globals.h"
#include "game/core/replay_files.h"

namespace {
MemoryFile replayFile("replay file");

// A replay folder holding "Fuzz.ru3replay", a link to the memory file.
std::string MakeReplayFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dtv-fuzz-replays-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "Fuzz.ru3replay");
    std::filesystem::create_symlink(replayFile.Path(), folder / "Fuzz.ru3replay");
    return folder.string();
}

const bool ready = [] {
    replayFOLD = FileClassOfPath(MakeReplayFolder());
    CToPStr(kOptionsCryptKey, optionsCryptKEY);
    return true;
}();
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    replayFile.Fill(data, size);
    mainREPLAY.Reset();
    CopyString(PStr("Fuzz"), mainREPLAY.name);
    if (!ready || !OpenReplayFile("Fuzz.ru3replay")) std::abort();
    if (LoadReplayInfo() && LoadReplayHero()) {
        mainREPLAY.Play();
        // Each read takes a bit: the stream runs out within the file's bits.
        for (uint32_t reads = 0; IsReplayActive(); reads++) {
            if (reads > 8 * size) std::abort();
            ReplayBit(0);
        }
    }
    std::fclose(mainREPLAY.file);
    mainREPLAY.file = nullptr;
    mainREPLAY.Reset();
    return 0;
}
