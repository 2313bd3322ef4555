#include "game/screens/preferences.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/app/main_prefs.h"
#include "engine/data/plist_tag.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/text/strings.h"
#include "game/core/replay_skip.h"
#include "platform/file_forks.h"

Preferences PREFS;
Str31 prevHERO, prevLEVEL;

namespace {
struct FlagKey {
    const char* key;
    uint8_t Preferences::*flag;
};
// The booleans before the two strings, in the order of the file.
constexpr FlagKey kFlagKeys[] = {
    {"Enhanced FPS", &Preferences::enhancedFPS},
    {"Skip Frames", &Preferences::skipFrames},
    {"Show FPS", &Preferences::showFPS},
    {"Show Replay Info", &Preferences::showReplayInfo},
    {"Smooth Scaling", &Preferences::smoothScaling},
    {"Sprite Shadows", &Preferences::spriteShadows},
    {"Sky Objects", &Preferences::skyObjects},
    {"Show Intros", &Preferences::showIntros},
    {"Check Updates", &Preferences::checkUpdates},
    {"Grayscale Unlock", &Preferences::grayscaleUnlock},
    {"Sepia Unlock", &Preferences::sepiaUnlock},
    {"BlackWhite Unlock", &Preferences::blackWhiteUnlock},
    {"Mirror Unlock", &Preferences::mirrorUnlock},
};
constexpr FlagKey kHardwareCursorKey{"Hardware Cursor", &Preferences::hardwareCursor};

// A boolean keeps its value when the key is missing or holds no boolean.
void LoadFlag(PlistTag& tree, const FlagKey& k) {
    uint8_t value = PREFS.*k.flag;
    if (tree.GetBoolean(k.key, &value, 0)) PREFS.*k.flag = value ? 1 : 0;
}

// After a load that found the damaged file, or the item that is no file the
// program can read (a FIFO, a folder, a link loop): it has been moved aside,
// so the next start finds none and the next save writes a file in its place.
// Told once, by the load that moved it.
void ReportPreferencesKeptAside(int16_t loaded) {
    if (loaded != MainPrefs::kDamagedFile && loaded != MainPrefs::kUnusableItem) return;
    const std::string& copy = mainPREFS.DamagedCopyPath();
    if (loaded == MainPrefs::kDamagedFile) {
        AlertDialog(
            "The preferences file is damaged, so the settings start from their defaults. The damaged file is kept as:",
            copy.empty() ? ("(it could not be kept: " + mainPREFS.FilePath() + " is replaced at the next save)").c_str()
                         : copy.c_str(),
            "OK");
        return;
    }
    const std::string message = "The preferences file cannot be used: " +
                                PlatformRefusalReason(mainPREFS.FilePath()) +
                                ". The settings start from their defaults, and the item is kept as:";
    AlertDialog(message.c_str(),
                copy.empty() ? ("(it could not be moved aside: " + mainPREFS.FilePath() + ")").c_str() : copy.c_str(),
                "OK");
}

// Reads the file into the preferences; the outcome of the engine's load.
int16_t ReadPreferences() {
    PlistTag tree;
    const int16_t loaded = mainPREFS.Load(&tree);
    if (loaded != 0) {
        // A file that could not be read, a damaged or unusable one too,
        // starts the player afresh: the defaults, and the handbook at the
        // main screen.
        PREFS.Defaults();
        prefsNEW = 1;
        return loaded;
    }
    for (const FlagKey& k : kFlagKeys) LoadFlag(tree, k);
    // A name of 32 characters or more is refused by the short form: empty.
    tree.GetString("Previous Hero", prevHERO, 0);
    tree.GetString("Previous Level", prevLEVEL, 0);
    LoadFlag(tree, kHardwareCursorKey);
    return loaded;
}

void SaveString(PlistTag& tree, const char* key, ConstStringPtr text) {
    char c[32];
    PToCStr(text, c);
    tree.SetString(key, c);
}
}  // namespace

void Preferences::Defaults() {
    enhancedFPS = 1;
    skipFrames = 0;
    showFPS = 0;
    showReplayInfo = 1;
    smoothScaling = 1;
    spriteShadows = 1;
    skyObjects = 1;
    showIntros = 1;
    checkUpdates = 1;
    blackWhiteUnlock = sepiaUnlock = grayscaleUnlock = mirrorUnlock = 0;
}

uint8_t Preferences::EnhancedFPS() const { return replaySKIP.skipping ? 0 : enhancedFPS; }

void LoadPreferences() { ReportPreferencesKeptAside(ReadPreferences()); }

void SavePreferences() {
    PlistTag tree;
    for (const FlagKey& k : kFlagKeys) tree.SetBoolean(k.key, PREFS.*k.flag);
    SaveString(tree, "Previous Hero", prevHERO);
    SaveString(tree, "Previous Level", prevLEVEL);
    tree.SetBoolean(kHardwareCursorKey.key, PREFS.*kHardwareCursorKey.flag);
    static bool failureReported = false;  // each later save would fail the same way
    if (mainPREFS.Save(&tree) != 0 && !std::exchange(failureReported, true))
        std::fprintf(stderr, "The preferences could not be saved to %s.\n", mainPREFS.FilePath().c_str());
}
