// The application's version is read at start-up from the information list
// beside the executable: whatever that file holds, the version text must
// read as a version and write back as a text of at most 31 characters. The
// input is the whole information list; the "CFBundleVersion" text in it, and
// the input itself taken as a version text, are both read.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/app/versions.h"
#include "fuzz/memory_file.h"
#include "platform/user_folders.h"

namespace {
MemoryFile informationList("Info.plist");

// An application folder whose Contents/Info.plist is the memory file.
struct ApplicationFolder {
    std::filesystem::path root;
    ApplicationFolder() {
        char name[] = "/tmp/fuzz_versions.XXXXXX";
        if (!mkdtemp(name)) std::abort();
        root = name;
        std::filesystem::create_directory(root / "Contents");
        std::filesystem::create_symlink(informationList.Path(), root / "Contents" / "Info.plist");
        PlatformUserFolders folders;
        folders.executableFolder = root.string();
        folders.home = root.string();
        PlatformSetUserFolders(folders);
    }
    ~ApplicationFolder() { std::filesystem::remove_all(root); }
} application;
void CheckTexts(NumVersion version) {
    for (uint8_t longForm : {0, 1}) {
        Str255 text;
        GetVersionString(version, text, longForm);
        if (text[0] > 31) std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    informationList.Fill(data, size);
    NumVersion version{};
    Str255 text;
    GetApplicationVersion(&version, text, 1);
    if (text[0] > 31) std::abort();
    Str255 raw;
    raw[0] = uint8_t(size > 255 ? 255 : size);
    std::copy(data, data + raw[0], raw + 1);
    CheckTexts(ParseVersionText(raw));
    return 0;
}
