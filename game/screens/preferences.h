// The game's preferences, kept with the engine's in the one preferences file
// "RU3 Prefs". Only the keys the game screen and start-up read for now; the
// preferences screen and the remaining keys come with the dialog screens.
#pragma once

#include <cstdint>

class Preferences {
public:
    // "Enhanced FPS"; 0 while a replay skips a room.
    uint8_t EnhancedFPS() const;

    uint8_t enhancedFPS = 1;     // "Enhanced FPS": 30 pictures a second
    uint8_t skipFrames = 0;      // "Skip Frames": drop the in-between pictures when late
    uint8_t showFPS = 0;         // "Show FPS"
    uint8_t showReplayInfo = 1;  // "Show Replay Info"
    uint8_t smoothScaling = 1;   // "Smooth Scaling": rotated quads drawn at double size, then reduced
    uint8_t spriteShadows = 1;   // "Sprite Shadows": the shadow pass and the quads' shadows
    uint8_t skyObjects = 1;      // "Sky Objects": stars, sun, moon and the scenery behind the room
    uint8_t showIntros = 1;      // "Show Intros"
    uint8_t hardwareCursor = 0;  // "Hardware Cursor"
};

extern Preferences PREFS;

// Reads the preferences file; the defaults above for a missing file or key.
void LoadPreferences();
// Writes the game's keys with the engine's into the preferences file.
void SavePreferences();
