// The engine's own preferences (full screen or window, the 2D scaling mode
// of the presentation, the window size, a monitor setting) and the one
// preferences file of the application, which the game shares: the game
// builds a tree of its keys and hands it to Save, which adds the engine's
// keys and the audio settings and writes the whole tree; at start-up Load
// reads the file, takes the engine's keys and the audio settings, and the
// game reads its own keys from the same tree.
//
// The file is "<name>.plist" in the application's folder of the user's
// data folder. It is replaced whole through a temporary file, so a failed
// save never leaves it half written; a missing file or one that cannot be
// read as a property list gives the defaults.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

class PlistTag;

class MainPrefs {
public:
    // Sets the file name (without extension).
    void SetFileName(const char* name);
    // 0; -1 without a file name and -2 for a nil tree (both fatal errors);
    // -3 when there is no file (the defaults are then taken, full screen
    // included, and the tree stays empty); -4 when a file is there but
    // damaged, -5 when the item there is none the program can read (a FIFO,
    // a folder, a symbolic-link loop, a file it may not read; its opener
    // has said what is wrong on standard error): the defaults are taken as
    // well, and the item is kept aside under DamagedCopyPath rather than
    // overwritten, or failed on, at the next save (the caller tells the
    // player).
    int16_t Load(PlistTag* tree);
    static constexpr int16_t kDamagedFile = -4;
    static constexpr int16_t kUnusableItem = -5;
    // 0; -1 and -2 as for Load; -3 when the file cannot be written.
    int16_t Save(PlistTag* tree);
    // Monitor mode 1, 2D mode 1, and full screen 1 when asked.
    MainPrefs& Defaults(uint8_t fullScreenToo);

    uint8_t FullScreen() const { return fullScreen; }
    void SetFullScreenMode(uint8_t flag) { fullScreen = flag; }
    int8_t Graphics2DMode() const { return graphics2DMode; }
    void SetGraphics2DMode(int8_t mode) { graphics2DMode = mode; }

    // The preferences file's path.
    std::string FilePath() const;
    // Where the last Load kept a damaged file or an unusable item:
    // "<name> (damaged).plist" beside it, numbered when that is taken;
    // empty when it could not.
    const std::string& DamagedCopyPath() const { return damagedCopy; }

    uint8_t fullScreen = 0;
    int8_t graphics2DMode = 0;
    std::string fileName;
    int8_t monitorMode = 0;  // kept and saved; nothing else reads it

private:
    std::string KeepDamagedCopy() const;
    std::string damagedCopy;
};

extern MainPrefs mainPREFS;
// Set when the user followed a driver link from the preferences window.
extern uint8_t urlDialogHIT;
// Set by the game when no preferences file was found.
extern uint8_t prefsNEW;

void DefaultPrefs(uint8_t fullScreenToo);

// The "Online Prefs" dictionary of the tree, made empty when missing.
PlistTag* LoadOnlinePrefs(PlistTag* tree);
PlistTag* SaveOnlinePrefs(PlistTag* tree);
void NewOnlinePrefs();
void CheckPrefsLockedVolume();

// The engine preferences window: full screen, the 2D mode, and buttons for
// the audio, game and key settings. Returns the command that ended it
// ("ok  ", "not!" or "quit"), 0 when its handler could not be installed.
// OK applies the two settings (and switches the display when full screen
// changed); "quit" shuts the program down.
uint32_t MainPrefsDialog(int16_t n);
// The online settings window, as a sheet of the parent (alone when nil):
// the low byte of the command that ended it.
uint8_t OnlinePrefsDialog(WindowRef parent);
