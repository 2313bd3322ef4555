#include "game/levels/custom_set_options.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/data/plist_tag.h"
#include "engine/files/file_class.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/globals.h"
#include "platform/file_forks.h"
#include "platform/files.h"
#include "platform/result_codes.h"

namespace {
constexpr const char* kOptionsName = "Options.txt";
constexpr size_t kLongestName = 31;

// False when the crypt key or the start level is too long to keep.
bool ReadOptions() {
    FileClass file;
    // The search passes over an item it cannot look into, such as a link
    // loop: that one is opened by its name, so that its opener names it.
    const bool found = FindFile(&file, kOptionsName, &levelsFILE) == 0;
    if (!found) file = FileClassOfPath(PlatformJoinPath(levelsFILE.ref.path, kOptionsName));
    PlistTag root;
    bool fits = false;
    const OSErr opened = OpenFile(&file, 0);
    // Missing, or an item that is no file, reported by its opener: as no
    // options.
    if (opened != noErr && (!found || PlatformRefusalReported(file.ref.path))) return true;
    if (opened == noErr && root.LoadEncryptedFile(&file, optionsCryptKEY) == 0) {
        int8_t version = filePREFS.version;
        std::string cryptKey, startLevel;
        root.GetChar("Version", &version, 0);
        root.GetString("Crypt Key", &cryptKey, 0);
        root.GetString("Start Level", &startLevel, 0);
        fits = cryptKey.size() <= kLongestName && startLevel.size() <= kLongestName;
        if (fits) {
            filePREFS.version = version;
            CToPStr(cryptKey.c_str(), filePREFS.cryptKey);
            CToPStr(startLevel.c_str(), filePREFS.startLevel);
        }
    }
    CloseFile(&file);
    root.DeleteChildren();
    return fits;
}
}  // namespace

bool ReadCustomSetOptions(const char* setName) {
    if (ReadOptions()) return true;
    ErrorDialog("The options of the custom level set can't be read:", setName, 0, 0);
    return false;
}
