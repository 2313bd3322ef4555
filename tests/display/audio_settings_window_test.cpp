// The "Audio Settings" window on a real display (Xvfb), opened from the
// engine preferences window's Audio button and driven by injected clicks
// and keys as a user would drive it: a typed percentage is kept to digits
// and to 100, OK keeps the settings and Cancel puts them back. It leaves a
// screenshot of itself beside the tests ("audio_settings_window.png").
#include <gtest/gtest.h>

#include <string>

#include "engine/app/audio_prefs.h"
#include "engine/app/main_prefs.h"
#include "engine/pixels/png_images.h"
#include "engine/sound/al_sources.h"
#include "game_window_fixture.h"
#include "platform/key_codes.h"
#include "platform/timers.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/window_screen.h"
#include "window_user.h"

namespace {

// What the window showed and held at the moments the user looked.
struct User {
    int step = 0;
    int calls = 0;
    WindowRef preferences = nullptr;
    std::string shownSound, typedSound, draggedMusic;
    int32_t shownSlider = -1, typedSlider = -1;
    int16_t typedVolume = -1, afterOk = -1, draggedVolume = -1, afterCancel = -1;
    std::vector<WindowPixel> screenshot;
};

ControlRef Find(WindowRef window, const char (&command)[5]) {
    return PlatformFindControlByCommand(PlatformRootControl(window), FourCC(command));
}

void Click(WindowRef window, const char (&command)[5]) { ClickAt(window, Find(window, command), 6); }

// One step per timer call once a window is up: open the audio window, type
// into the sound field, OK; open it again, drag the music slider, Cancel;
// OK in the preferences window.
void Act(void* data) {
    User* user = static_cast<User*>(data);
    if (++user->calls > 600) {  // something is stuck: let the windows go
        PressKey(kKeyEscape);
        return;
    }
    WindowRef window = PlatformFrontDialog();
    if (!window) return;
    // The steps in the audio window wait for it to open, the others for it
    // to close.
    const bool inAudio = user->step != 0 && user->step != 8 && user->step != 9 && user->step != 12;
    if (user->preferences && inAudio == (window == user->preferences)) return;
    switch (user->step++) {
        case 0:
        case 9:
            user->preferences = window;
            Click(window, "audi");
            break;
        case 1:
            user->shownSound = Find(window, "sprc")->text;
            user->shownSlider = Find(window, "svol")->value;
            ClickAt(window, Find(window, "sprc"), 40);  // the caret at the end of "75"
            break;
        case 2:
        case 3:
            PressKey(kKeyDelete);
            break;
        case 4:
            for (uint8_t key : {kKey2, kKeyX, kKey5, kKeyA, kKey0}) PressKey(key);
            break;
        case 5:
            PressKey(kKeyTab);  // leaving the field takes its number
            break;
        case 6:
            user->typedSound = Find(window, "sprc")->text;
            user->typedSlider = Find(window, "svol")->value;
            user->typedVolume = audioPREFS.soundVol;
            break;
        case 7:  // shown again after the typing: the picture to keep
            user->screenshot = ReadWindow();
            Click(window, "ok  ");
            break;
        case 8:
            user->afterOk = audioPREFS.soundVol;
            break;
        case 10: {
            ControlRef slider = Find(window, "mvol");
            // A quarter of the way along the thumb's travel (6 pixels in from either end).
            ClickAt(window, slider, int16_t(6 + (slider->rect.right - slider->rect.left - 12) / 4));
            break;
        }
        case 11:
            user->draggedMusic = Find(window, "mprc")->text;
            user->draggedVolume = audioPREFS.musicVol;
            Click(window, "not!");
            break;
        case 12:
            user->afterCancel = audioPREFS.musicVol;
            PressKey(kKeyReturn);
            break;
        default:
            break;
    }
}

using AudioSettingsWindowTest = GameWindowTest;

TEST_F(AudioSettingsWindowTest, TypedVolumesAreKeptToAHundredOkKeepsThemAndCancelPutsThemBack) {
    InitAudio();
    audioPREFS.Defaults();
    OpenWindow(640, 480);
    EnableFlushing();
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) BuildPixel(x, y) = 0x0010;
    FlushToScreen(nullptr);
    const MainPrefs savedPrefs = mainPREFS;
    mainPREFS.fullScreen = 0;

    User user;
    const PlatformTimerId timer = PlatformInstallTimer(Act, &user, 50);
    const uint32_t answer = MainPrefsDialog(0);
    PlatformRemoveTimer(timer);
    mainPREFS = savedPrefs;

    EXPECT_EQ(answer, FourCC("ok  "));
    EXPECT_EQ(user.shownSound, "75") << "the default volume 192";
    EXPECT_EQ(user.shownSlider, 75);
    EXPECT_EQ(user.typedSound, "100") << "2x5a0 typed: the letters ignored, 250 kept to 100";
    EXPECT_EQ(user.typedSlider, 100);
    EXPECT_EQ(user.typedVolume, 256);
    EXPECT_EQ(user.afterOk, 256) << "OK keeps it";
    EXPECT_EQ(user.draggedMusic, "25");
    EXPECT_EQ(user.draggedVolume, 64);
    EXPECT_EQ(user.afterCancel, 192) << "Cancel puts the dragged volume back";
    EXPECT_EQ(audioPREFS.soundVol, 256) << "and keeps what OK kept";

    ASSERT_EQ(user.screenshot.size(), size_t(640) * 480);
    std::vector<uint8_t> rgba;
    for (const WindowPixel& p : user.screenshot) rgba.insert(rgba.end(), {p.r, p.g, p.b, 255});
    EXPECT_EQ(SavePNG("audio_settings_window.png", rgba.data(), 640, 480, 0, nullptr, 0), 1);
    audioPREFS.Defaults();
    audioPREFS.Backup();
    CloseAudio();
}

}  // namespace
