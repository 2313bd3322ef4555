/*
 * Runs a modal dialog in which the player picks a colour mode and mirroring for the chosen hero,
 * and writes the choice into heroFILE. PREFS decides which controls show, the shader programs
 * decide which of those can be used, and heroFILE gives the starting values. The mode number 0 to
 * 3 ties it together: it is the radio's place in its group, the index into the titles, the case in
 * both switches and the value stored, so a change of order must be made in all of them.
 */
#include "game/screens/video_modes_dialog.h"

#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/nib_windows.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/core/errors.h"
#include "engine/gl/gl_shaders.h"
#include "game/core/custom_gl_draw.h"
#include "game/core/menus.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/screens/hero_list.h"
#include "game/screens/preferences.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/windows.h"

namespace {
constexpr int kModes = 4;
constexpr const char* kModeTitles[kModes] = {"Normal", "Grayscale", "Sepia", "Black & White"};

// Rows are 24 apart and 18 high: row 2 spans 68 to 86, and four rows fill the group's rectangle
// exactly, from 20 to 116.
ControlLayout Radio(int16_t row, const char* title) {
    const auto top = int16_t(20 + 24 * row);
    return ControlLayout{kRadioButtonKind, Rect{top, 30, int16_t(top + 18), 200}, title, 0, FourCC("mode"), row + 1,
                         0, 0, 1, 0};
}

// The hero's unlocks: grayscale, sepia, black and white (modes 1 to 3).
bool ModeUnlocked(int mode) {
    switch (mode) {
        case 0: return true;
        case 1: return PREFS.grayscaleUnlock != 0;
        case 2: return PREFS.sepiaUnlock != 0;
        default: return PREFS.blackWhiteUnlock != 0;
    }
}

// Mode 0 needs no shader and has no case of its own: it would get the black and white one, so
// callers start at mode 1.
GLShader* ShaderOf(int mode) {
    switch (mode) {
        case 1: return &grayscaleShader;
        case 2: return &sepiaShader;
        default: return &bwShader;
    }
}

void PlayAtFullVolume(ALSound* sound) { PlaySound_RU3(sound, NextChanRU3(), nullptr, 255, 60, 0); }
}  // namespace

WindowLayout VideoModesLayout() {
    return WindowLayout{"Video Modes",
                        "Video Modes",
                        240,
                        190,
                        {
                            ControlLayout{kRadioGroupKind, Rect{12, 20, 116, 220}, "", FourCC("mode"), 0, 0, 1, 1,
                                          kModes, -1},
                            Radio(0, "Normal"),
                            Radio(1, "Grayscale"),
                            Radio(2, "Sepia"),
                            Radio(3, "Black & White"),
                            ControlLayout{kCheckBoxKind, Rect{122, 30, 140, 200}, "Mirrored", FourCC("mirr"), 0, 0, 0,
                                          0, 1, -1},
                            ControlLayout{kPushButtonKind, Rect{154, 60, 174, 130}, "Cancel", FourCC("not!"), 0, 0,
                                          0, 0, 1, -1},
                            ControlLayout{kPushButtonKind, Rect{154, 150, 174, 220}, "OK", FourCC("ok  "), 0, 0, 0, 0,
                                          1, -1},
                        }};
}

OSType VideoModesDialog() {
    const bool anyUnlocked =
        PREFS.blackWhiteUnlock || PREFS.sepiaUnlock || PREFS.grayscaleUnlock || PREFS.mirrorUnlock;
    if (!anyUnlocked || heroLIST.selected < 0) {
        PlayAtFullVolume(&barrierSND[0]);
        return FourCC("not!");
    }
    PlayAtFullVolume(&secretSND);
    WindowRef window = GetNibWindow(mainNIB, "Video Modes");
    // A window that can't be had ends like a cancel, with heroFILE untouched.
    if (!window) return FourCC("not!");
    ControlRef group = GetControlByCommand(window, FourCC("mode"));
    ControlRef mirror = GetControlByCommand(window, FourCC("mirr"));
    // The radios are found by their place among the group's children. One that is absent stays
    // null, which is why each later use tests the pointer.
    ControlRef radios[kModes]{};
    for (int i = 0; i < kModes && group && i < int(group->children.size()); i++) {
        radios[i] = group->children[size_t(i)];
        SetControlText(radios[i], kModeTitles[i]);
    }
    if (mirror) SetControlText(mirror, "Mirrored");
    // A stored mode outside 0 to 3 is shown as "Normal": 7, for example, selects radio 0.
    const int current = heroFILE.videoMode >= 0 && heroFILE.videoMode < kModes ? heroFILE.videoMode : 0;
    if (radios[current]) PlatformSetControlValue(radios[current], 1);
    if (mirror) PlatformSetControlValue(mirror, heroFILE.videoFlipH);

    bool disabled = false;
    // An unlocked mode whose shader has no program stays in sight but is disabled. Locked modes
    // are passed over here, so they never bring up the warning.
    for (int mode = 1; mode < kModes; mode++)
        if (ModeUnlocked(mode) && radios[mode] && ShaderOf(mode)->Program() == 0) {
            PlatformSetControlEnabled(radios[mode], false);
            disabled = true;
        }
    if (disabled) AlertDialog("Some video modes may not be available on your computer's graphics card.", "", "OK");
    for (int mode = kModes - 1; mode >= 1; mode--)
        if (!ModeUnlocked(mode) && radios[mode]) PlatformSetControlVisible(radios[mode], false);
    if (mirror && !PREFS.mirrorUnlock) PlatformSetControlVisible(mirror, false);

    const uint32_t result = RunStandardDialog(window, nullptr, 0);
    if (result == FourCC("ok  ")) {
        // With no radio set, the stored mode is kept.
        for (int mode = 0; mode < kModes; mode++)
            if (radios[mode] && radios[mode]->value) heroFILE.videoMode = int8_t(mode);
        if (mirror) heroFILE.videoFlipH = uint8_t(mirror->value != 0);
        heroFILE.SavePrefs(0);
    }
    // The radio and mirror pointers belong to this window, so their values must be read before it
    // goes. Both answers pass through here.
    PlatformDisposeWindow(window);
    return result;
}
