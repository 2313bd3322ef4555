// Level files come from levels packages, the built-in one and the players'
// custom sets: the loader must refuse what does not read or does not fit,
// without reading or writing outside its buffers, and a level it accepts
// must hold every cell of every layer. The input is read as a level file of
// the built-in package under the game's key and under an empty key, with
// piece sets and pictures off. A refused file ends in the fatal error road,
// whose end of the process is caught here so that the next input can run.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/application.h"
#include "fuzz_files.h"
#include "engine/core/errors.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/strings.h"
#include "game/core/cipher_keys.h"
#include "platform/toolkit/window_screen.h"

namespace {

struct ProcessEnded {};
void ThrowInsteadOfEnding(int) { throw ProcessEnded{}; }

struct FuzzPackage {
    std::string folder;
    FileClass package;
    Level level;

    FuzzPackage() {
        folder = MakeFuzzFolder("level-file");
        PlatformSetDialogsHeadless(true);
        InitPixMaps();
        APPL.buildDepth = 16;
        SetProcessEndProc(ThrowInsteadOfEnding);
        package = FileClassOfPath(folder);
        level.SetupFolders(&package, nullptr);
        level.loadPictures = 0;
    }
};

void CheckLoad(FuzzPackage& package, const char* key) {
    CToPStr(key, builtInCryptKEY);
    FileClass file = FileClassOfPath(package.folder + "/Fuzz Room.plist");
    try {
        if (package.level.Load(&file, 0, 1) == 0) {
            Level& level = package.level;
            if (level.piece.Size() != uint32_t(level.numLayers)) std::abort();
            uint32_t sum = 0;
            for (int16_t layer = 0; layer < level.numLayers; layer++) {
                if (level.piece[uint32_t(layer)].Size() != uint32_t(level.numCells)) std::abort();
                sum += level.GetPiece(int8_t(layer), level.numCells - 1);
            }
            volatile uint32_t keep = sum;
            (void)keep;
        }
    } catch (const ProcessEnded&) {
        errorShutdown = 0;
    }
    package.level.Dispose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzPackage package;
    WriteFuzzInput(package.folder + "/Fuzz Room.plist", data, size);
    CheckLoad(package, kBuiltInCryptKey);
    CheckLoad(package, "");
    return 0;
}
