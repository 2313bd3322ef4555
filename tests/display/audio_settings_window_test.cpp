// The "Audio Settings" window on a real display (Xvfb), opened from the
// engine preferences window's Audio button and driven by injected clicks
// and keys as a user would drive it: a typed percentage is kept to digits
// and to 100, the channels are chosen from the pop-up's list, OK keeps the
// settings and Cancel puts them back. It leaves screenshots of itself
// beside the tests ("audio_settings_window.png", and
// "audio_settings_channels.png" with the channels list open).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/audio_prefs.h"
#include "engine/app/main_prefs.h"
#include "engine/pixels/png_images.h"
#include "engine/sound/al_sources.h"
#include "game_window_fixture.h"
#include "platform/key_codes.h"
#include "platform/timers.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/popup_buttons.h"
#include "platform/toolkit/window_screen.h"
#include "window_user.h"

namespace {

// The array type takes exactly four characters and their terminator, so a command of the wrong
// length does not compile.
ControlRef Find(WindowRef window, const char (&command)[5]) {
    return PlatformFindControlByCommand(PlatformRootControl(window), FourCC(command));
}

void Click(WindowRef window, const char (&command)[5]) { ClickAt(window, Find(window, command), 6); }

// A click on an item of the pop-up's open list, 20 pixels in.
void ClickItem(WindowRef window, ControlRef popup, int16_t item) {
    // The list's rectangle is relative to the window's surface while the mouse is placed by the
    // surface's origin, so the two are added. The height aims at the middle of the row: item 3
    // lies 1 pixel, two full rows and half a row below the list's top.
    const Point origin = PlatformWindowSurfaceOrigin(window);
    const Rect list = PlatformPopupListRect(popup);
    PlatformWarpMouse(Point{int16_t(origin.v + list.top + 1 + (item - 1) * kPopupRowHeight + kPopupRowHeight / 2),
                            int16_t(origin.h + list.left + 20)});
    PlatformInjectMouseButton(true);
    PlatformInjectMouseButton(false);
}

using Step = WindowStep;
using User = WindowUser;

void SaveScreenshot(const char* name, const std::vector<WindowPixel>& pixels) {
    // A failed size check leaves this helper alone, not the test, and keeps the reads below within
    // the pixels there are.
    ASSERT_EQ(pixels.size(), size_t(640) * 480);
    std::vector<uint8_t> rgba;
    for (const WindowPixel& p : pixels) rgba.insert(rgba.end(), {p.r, p.g, p.b, 255});
    EXPECT_EQ(SavePNG(name, rgba.data(), 640, 480, 0, nullptr, 0), 1);
}

// Names for a step's first value, which tells which of the two windows the step is meant for.
constexpr bool kAudio = true, kPreferences = false;

class AudioSettingsWindowTest : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        // A test skipped by the base fixture still reaches TearDown, so both check for it: nothing
        // is set up here and nothing is undone there.
        if (IsSkipped()) return;
        InitAudio();
        // Gives every test the same start, volumes of 192 and 8 channels, whatever was set before.
        audioPREFS.Defaults();
        OpenWindow(640, 480);
        EnableFlushing();
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) BuildPixel(x, y) = 0x0010;
        FlushToScreen(nullptr);
        // Copied before fullScreen is changed, so that TearDown puts back the settings as they
        // were found.
        savedPrefs = mainPREFS;
        mainPREFS.fullScreen = 0;
    }
    void TearDown() override {
        if (!IsSkipped()) {
            mainPREFS = savedPrefs;
            audioPREFS.Defaults();
            // Taken after the defaults, so that no value of this test stays behind in the backup.
            audioPREFS.Backup();
            CloseAudio();
        }
        GameWindowTest::TearDown();
    }
    // The engine preferences window, worked by the user's steps; its answer.
    uint32_t RunPreferences(User& user) {
        // MainPrefsDialog does not return until it is answered, so the user's steps are taken from
        // a timer that runs meanwhile. It has to be installed before the call and removed before
        // the caller's user goes away.
        const PlatformTimerId timer = PlatformInstallTimer(ActInFrontWindow, &user, 50);
        const uint32_t answer = MainPrefsDialog(0);
        PlatformRemoveTimer(timer);
        // A dialog that closed early would leave steps untaken, and the values they should have
        // recorded would be missing.
        EXPECT_EQ(user.next, user.steps.size()) << "every step was taken";
        return answer;
    }

    MainPrefs savedPrefs{};
};

TEST_F(AudioSettingsWindowTest, TypedVolumesAreKeptToAHundredOkKeepsThemAndCancelPutsThemBack) {
    std::string shownSound, typedSound, draggedMusic;
    // The starting values of -1 cannot pass for a result, so a step that never ran shows up in the
    // checks.
    int32_t shownSlider = -1, typedSlider = -1;
    int16_t typedVolume = -1, afterOk = -1, draggedVolume = -1, afterCancel = -1;
    std::vector<WindowPixel> screenshot;
    User user;
    user.steps = {
        Do(kPreferences, [](WindowRef w) { Click(w, "audi"); }),
        Do(kAudio,
           [&](WindowRef w) {
               shownSound = Find(w, "sprc")->text;
               shownSlider = Find(w, "svol")->value;
               ClickAt(w, Find(w, "sprc"), 40);  // the caret at the end of "75"
           }),
        Do(kAudio, [](WindowRef) { PressKey(kKeyDelete); }),
        Do(kAudio, [](WindowRef) { PressKey(kKeyDelete); }),
        Do(kAudio,
           [](WindowRef) {
               for (uint8_t key : {kKey2, kKeyX, kKey5, kKeyA, kKey0}) PressKey(key);
           }),
        Do(kAudio, [](WindowRef) { PressKey(kKeyTab); }),  // leaving the field takes its number
        Do(kAudio,
           [&](WindowRef w) {
               // Read in a step of its own: the injected keys are only queued, and the dialog has
               // to handle them before the field, the slider and the setting agree.
               typedSound = Find(w, "sprc")->text;
               typedSlider = Find(w, "svol")->value;
               // The setting already follows while the dialog is open, which is why Cancel has
               // something to put back.
               typedVolume = audioPREFS.soundVol;
           }),
        Do(kAudio,
           [&](WindowRef w) {  // shown again after the typing: the picture to keep
               screenshot = ReadWindow();
               Click(w, "ok  ");
           }),
        Do(kPreferences, [&](WindowRef) { afterOk = audioPREFS.soundVol; }),
        Do(kPreferences, [](WindowRef w) { Click(w, "audi"); }),
        Do(kAudio,
           [](WindowRef w) {
               // With a slider 112 pixels wide the thumb travels 100, so the click lands at 6 + 25
               // = 31 pixels.
               ControlRef slider = Find(w, "mvol");
               // A quarter of the way along the thumb's travel (6 pixels in from either end).
               ClickAt(w, slider, int16_t(6 + (slider->rect.right - slider->rect.left - 12) / 4));
           }),
        Do(kAudio,
           [&](WindowRef w) {
               draggedMusic = Find(w, "mprc")->text;
               draggedVolume = audioPREFS.musicVol;
               Click(w, "not!");
           }),
        Do(kPreferences,
           [&](WindowRef) {
               // Read once the preferences window is in front again, when Cancel has done its
               // work; Return then answers that window with OK and ends the run.
               afterCancel = audioPREFS.musicVol;
               PressKey(kKeyReturn);
           }),
    };
    EXPECT_EQ(RunPreferences(user), FourCC("ok  "));

    // Volumes run to 256 for 100 percent: 192 shows as 75, the typed 100 gives 256 and the dragged
    // 25 gives 64.
    EXPECT_EQ(shownSound, "75") << "the default volume 192";
    EXPECT_EQ(shownSlider, 75);
    EXPECT_EQ(typedSound, "100") << "2x5a0 typed: the letters ignored, 250 kept to 100";
    EXPECT_EQ(typedSlider, 100);
    EXPECT_EQ(typedVolume, 256);
    EXPECT_EQ(afterOk, 256) << "OK keeps it";
    EXPECT_EQ(draggedMusic, "25");
    EXPECT_EQ(draggedVolume, 64);
    EXPECT_EQ(afterCancel, 192) << "Cancel puts the dragged volume back";
    // The second visit's Cancel goes back to the values at its own opening, so the 256 kept by the
    // first visit's OK remains.
    EXPECT_EQ(audioPREFS.soundVol, 256) << "and keeps what OK kept";
    SaveScreenshot("audio_settings_window.png", screenshot);
}

TEST_F(AudioSettingsWindowTest, ChannelsAreChosenFromThePopupListOkKeepsThemAndCancelPutsThemBack) {
    std::string shownBefore, shownAfter;
    int whileOpen = -1, chosenInDialog = -1, afterOk = -1, chosenThenCancelled = -1, afterCancel = -1;
    std::vector<WindowPixel> screenshot;
    // Gives an answer instead of acting, so as a bare step it holds the script until the list is
    // open; a click on an item before that would miss it.
    auto listShown = [](WindowRef w) { return PlatformOpenPopupOf(w) == Find(w, "chan"); };
    User user;
    user.steps = {
        Do(kPreferences, [](WindowRef w) { Click(w, "audi"); }),
        Do(kAudio,
           [&](WindowRef w) {
               shownBefore = PlatformPopupShownText(Find(w, "chan"));
               Click(w, "chan");
           }),
        Step{kAudio, listShown},
        Do(kAudio,
           [&](WindowRef w) {  // the open list was presented since: the picture to keep
               screenshot = ReadWindow();
               // Read between opening the list and choosing from it, to show that opening alone
               // changes nothing.
               whileOpen = audioPREFS.numChans;
               ClickItem(w, Find(w, "chan"), 3);
           }),
        Do(kAudio,
           [&](WindowRef w) {
               shownAfter = PlatformPopupShownText(Find(w, "chan"));
               // The choice reaches the settings at once, before OK is clicked.
               chosenInDialog = audioPREFS.numChans;
               Click(w, "ok  ");
           }),
        Do(kPreferences,
           [&](WindowRef w) {
               afterOk = audioPREFS.numChans;
               Click(w, "audi");
           }),
        Do(kAudio, [](WindowRef w) { Click(w, "chan"); }),
        Step{kAudio, listShown},
        Do(kAudio, [](WindowRef w) { ClickItem(w, Find(w, "chan"), 1); }),
        Do(kAudio,
           [&](WindowRef w) {
               // The first item gives 2 channels, which differs from both the default 8 and the 6
               // kept earlier, so the value after Cancel shows which one was restored.
               chosenThenCancelled = audioPREFS.numChans;
               Click(w, "not!");
           }),
        Do(kPreferences,
           [&](WindowRef) {
               afterCancel = audioPREFS.numChans;
               PressKey(kKeyReturn);
           }),
    };
    EXPECT_EQ(RunPreferences(user), FourCC("ok  "));

    EXPECT_EQ(shownBefore, "8 (7.1)") << "the default, 8 channels";
    EXPECT_EQ(whileOpen, 8) << "opening the list chooses nothing";
    EXPECT_EQ(shownAfter, "6 (5.1)");
    EXPECT_EQ(chosenInDialog, 6);
    EXPECT_EQ(afterOk, 6) << "OK keeps 6 channels";
    EXPECT_EQ(chosenThenCancelled, 2);
    // The value restored is the 6 kept by the earlier OK, not the default of 8.
    EXPECT_EQ(afterCancel, 6) << "Cancel puts back the 2 channels chosen";
    SaveScreenshot("audio_settings_channels.png", screenshot);
}

}  // namespace
