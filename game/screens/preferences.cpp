#include "game/screens/preferences.h"

#include "engine/app/main_prefs.h"
#include "engine/data/plist_tag.h"
#include "game/core/replay_skip.h"

Preferences PREFS;

namespace {
// The game's keys and where each is kept.
struct PrefsKey {
    const char* key;
    uint8_t Preferences::*field;
};
constexpr PrefsKey kKeys[] = {
    {"Enhanced FPS", &Preferences::enhancedFPS}, {"Skip Frames", &Preferences::skipFrames},
    {"Show FPS", &Preferences::showFPS},         {"Show Replay Info", &Preferences::showReplayInfo},
    {"Smooth Scaling", &Preferences::smoothScaling}, {"Sprite Shadows", &Preferences::spriteShadows},
    {"Sky Objects", &Preferences::skyObjects},
    {"Show Intros", &Preferences::showIntros},   {"Hardware Cursor", &Preferences::hardwareCursor},
};
}  // namespace

uint8_t Preferences::EnhancedFPS() const { return replaySKIP.skipping ? 0 : enhancedFPS; }

void LoadPreferences() {
    PREFS = Preferences();
    PlistTag tree;
    if (mainPREFS.Load(&tree) != 0) {
        prefsNEW = 1;
        return;
    }
    for (const PrefsKey& k : kKeys) {
        uint8_t value = PREFS.*k.field;
        if (tree.GetBoolean(k.key, &value, 0)) PREFS.*k.field = value ? 1 : 0;
    }
}

void SavePreferences() {
    PlistTag tree;
    for (const PrefsKey& k : kKeys) tree.SetBoolean(k.key, PREFS.*k.field);
    mainPREFS.Save(&tree);
}
