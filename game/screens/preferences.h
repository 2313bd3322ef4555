// The game's preferences, kept with the engine's in the one preferences file
// "RU3 Prefs": fourteen on/off flags, the hero last selected and a previous
// level carried from file to file. PREFS is zero in every byte until
// LoadPreferences runs; a file lacking a key leaves that flag as it was.
#pragma once

#include <cstdint>

#include "platform/types.h"

class Preferences {
public:
    // The defaults of every flag but "Hardware Cursor"; the four video-mode
    // rewards are cleared (the next hero roster scan sets them again).
    void Defaults();
    // "Enhanced FPS" for the frame loops: 0 while a replay skips a room.
    uint8_t EnhancedFPS() const;
    void SetEnhancedFPS(uint8_t on) { enhancedFPS = on; }

    uint8_t enhancedFPS;       // "Enhanced FPS": a frame every 33 ms, a step every second frame
    uint8_t skipFrames;        // "Skip Frames": drop drawing while the loop lags
    uint8_t showFPS;           // "Show FPS"
    uint8_t showReplayInfo;    // "Show Replay Info"
    uint8_t smoothScaling;     // "Smooth Scaling": rotated quads and the sky fade smoothed
    uint8_t spriteShadows;     // "Sprite Shadows": the shadow pass and the quads' shadows
    uint8_t skyObjects;        // "Sky Objects": sun, moon and stars
    uint8_t showIntros;        // "Show Intros": the films and the title at start
    uint8_t checkUpdates;      // "Check Updates": kept for the preferences dialog only
    uint8_t hardwareCursor;    // "Hardware Cursor": the system cursor, else the GL cursor
    uint8_t blackWhiteUnlock;  // the video-mode rewards, set by the hero roster scan
    uint8_t sepiaUnlock;
    uint8_t grayscaleUnlock;
    uint8_t mirrorUnlock;
};

extern Preferences PREFS;
// The hero last selected on the main screen (empty: none) and a level name
// carried unchanged from one preferences file to the next.
extern Str31 prevHERO, prevLEVEL;

// Reads the preferences file: without one that reads (missing, damaged, or
// an item that is no file it can read; a damaged or unusable one is kept
// aside and reported in an alert), the defaults and prefsNEW set.
void LoadPreferences();
// Writes the game's keys with the engine's into the preferences file; a file
// that cannot be written is reported on stderr and the old one stays.
void SavePreferences();
