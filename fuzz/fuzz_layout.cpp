// The layout loader on any property-list text, against the game's frame
// registry: whatever the file says, it must fill only registered frames
// within their arrays (or fresh frames of its own) and never read or write
// outside them.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/sprites/layout.h"
#include "engine/text/strings.h"
#include "game/core/frame_registry.h"
#include "platform/files.h"
#include "platform/toolkit/window_screen.h"

namespace {
// A folder of its own for the file under test, made once.
const std::string& FuzzFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/fuzz-layout-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        PlatformSetDialogsHeadless(true);
        InitLayouts(frameLIST, &curFrame);
        return std::string(pattern);
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    const std::string& folder = FuzzFolder();
    FILE* file = std::fopen((folder + "/Fuzz").c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    // Each input starts from the registry as start-up leaves it.
    SetupFrames();
    Layout layout;
    CToPStr("Fuzz", layout.name);
    const FSRef ref{folder};
    LoadLayout_PLIST(&layout, nullptr, 0, &ref);
    return 0;
}
