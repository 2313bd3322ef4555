// Sky-map files come from levels packages, the built-in one and the players'
// custom sets: the reader must take what it can from any text without
// reading or writing outside its buffers. The input is read as a sky map of
// the built-in "Sky Maps" folder under the game's key and under an empty
// key, with its pictures (none are there) going into the four pixel maps the
// application makes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/application.h"
#include "fuzz_files.h"
#include "engine/files/paths.h"
#include "engine/levels/sky_map.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/strings.h"
#include "game/core/cipher_keys.h"
#include "platform/toolkit/window_screen.h"

namespace {

struct FuzzFolder {
    std::string path;
    FileClass folder;
    PixMapHandle pictures[kSkyPictures]{};

    FuzzFolder() {
        path = MakeFuzzFolder("sky-map");
        PlatformSetDialogsHeadless(true);
        InitPixMaps();
        APPL.buildDepth = 16;
        folder = FileClassOfPath(path);
        for (PixMapHandle& map : pictures) CreatePixMap2(16, &map, QuickRect(0, 0, 64, 48), 1, 0, 1);
    }
    // The pictures go back to the registry at exit, so the leak check at the
    // end of a run sees nothing left behind.
    ~FuzzFolder() {
        for (PixMapHandle& map : pictures) DestroyPixMap(&map);
    }
};

void CheckLoad(FuzzFolder& folder, const char* key) {
    SkyMap sky;
    for (int i = 0; i < kSkyPictures; i++) sky.pictMap[i] = folder.pictures[i];
    CToPStr(key, sky.cryptKey);
    if (sky.Load("Fuzz Sky", &folder.folder) == 0 && (sky.skyObjects != sky.transitions || sky.skyName[0] != 8))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder;
    WriteFuzzInput(folder.path + "/Fuzz Sky.plist", data, size);
    CheckLoad(folder, kBuiltInCryptKey);
    CheckLoad(folder, "");
    return 0;
}
