// Piece-set files come from levels packages, the built-in one and the
// players' custom sets: the loader must refuse what does not read or does
// not fit, without reading or writing outside its buffers, and a set it
// accepts must have a piece record for every piece. The input is read as a
// set file of the built-in "Piece Sets" folder under the game's key and
// under an empty key, with its picture (one the set's folder holds beside
// it) going into a pool pixel map.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/application.h"
#include "fuzz_files.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/text/strings.h"
#include "game/core/cipher_keys.h"
#include "platform/toolkit/window_screen.h"

namespace {

const unsigned char kSetName[] =
    "\x08"
    "Fuzz Set";

struct FuzzPackage {
    std::string folder;
    Level level;
    PixMapHandle pool = nullptr;

    FuzzPackage() {
        folder = MakeFuzzFolder("piece-set");
        PlatformSetDialogsHeadless(true);
        InitPixMaps();
        APPL.buildDepth = 16;
        FileClass package = FileClassOfPath(folder);
        level.SetupFolders(&package, nullptr);
        pool = level.NewPixMap(640, 480, 1);
        const uint8_t pixel[4] = {0x80, 0x80, 0x80, 0xFF};
        if (!SavePNG((folder + "/Piece Sets/Fuzz Set.png").c_str(), pixel, 1, 1, 0, nullptr, 0)) std::abort();
    }
    // The pool map goes back to the registry at exit, so the leak check
    // at the end of a run sees nothing left behind.
    ~FuzzPackage() { DestroyPixMap(&pool); }
};

void CheckLoad(FuzzPackage& package, const char* key) {
    CToPStr(key, builtInCryptKEY);
    PieceSet set;
    if (set.Load(kSetName, package.pool, &package.level, 1) == 0) {
        if (set.NumPieces() <= 0 || set.piece.Size() < uint32_t(set.NumPieces())) std::abort();
        uint32_t sum = 0;
        for (int16_t i = 0; i < set.NumPieces(); i++) {
            sum += set.GlobalPiece(uint16_t(i)) + uint16_t(set.piece[uint32_t(i)].mask);
            const Rect r = set.PieceRect(i);
            sum += uint32_t(r.right - r.left);
        }
        volatile uint32_t keep = sum;
        (void)keep;
    } else if (set.NumPieces() != 0) {
        std::abort();
    }
    set.Dispose(&package.level);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzPackage package;
    WriteFuzzInput(package.folder + "/Piece Sets/Fuzz Set.plist", data, size);
    CheckLoad(package, kBuiltInCryptKey);
    CheckLoad(package, "");
    return 0;
}
