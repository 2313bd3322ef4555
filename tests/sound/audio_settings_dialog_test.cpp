/*
 * Runs the audio settings window without a screen. A test queues clicks, keys and inspection
 * callbacks, then makes the modal call, which works through the queue until a queued command or
 * key closes the window. The queue therefore has to be complete before the call and in the order
 * the windows will take it. Checks inside the callbacks see the controls and audioPREFS while the
 * window is open; checks after the call see what OK or Cancel left behind.
 */
#include "engine/sound/audio_settings_dialog.h"
#include "support/build_folder.h"
#include "support/headless_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/audio_prefs.h"
#include "engine/app/main_prefs.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/sound/al_sources.h"
#include "engine/sound/music.h"
#include "platform/toolkit/control_events.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/dialog_script.h"
#include "platform/toolkit/popup_buttons.h"
#include "platform/toolkit/window_screen.h"

namespace {

ControlRef Find(WindowRef window, const char (&command)[5]) {
    return PlatformFindControlByCommand(PlatformRootControl(window), FourCC(command));
}

std::string Text(WindowRef window, const char (&command)[5]) { return Find(window, command)->text; }

// The window driven by scripted input, reached from the engine preferences
// window's Audio button, on OpenAL's null device.
class AudioSettings : public testing::Test {
protected:
    // Backup comes after Defaults so that the copy Revert returns to holds the defaults and not
    // what an earlier test saved.
    void SetUp() override {
        InitAudio();
        audioPREFS.Defaults();
        audioPREFS.Backup();
        PlatformClearDialogScript();
    }
    void TearDown() override {
        // A step still queued means the window closed before reaching it. That counts as a
        // failure, and the queue is cleared so that the next test does not inherit it.
        EXPECT_EQ(PlatformDialogScriptLength(), 0u);
        PlatformClearDialogScript();
        audioPREFS.Defaults();
        CloseAudio();
    }

private:
    HeadlessDialogs headlessDialogs;
};

TEST(AudioSettingsPercent, VolumesShowAsPercentagesAndBack) {
    struct Case {
        int16_t volume;
        int32_t percent;
    } cases[] = {{192, 75}, {256, 100}, {128, 50}, {3, 1}, {0, 0}};
    // 3 of 256 is 1.17 percent and shows as 1, while 1 percent is 2.56 and must come back as 3, so
    // the way back cannot truncate.
    for (const Case& c : cases) {
        EXPECT_EQ(VolumeToPercent(c.volume), c.percent);
        EXPECT_EQ(PercentToVolume(c.percent), c.volume);
    }
}

TEST_F(AudioSettings, TypedPercentagesAreKeptWithinAHundredAndOkSavesThem) {
    PlatformScriptDialogClick(FourCC("audi"));
    PlatformScriptDialogInspect([](WindowRef window) {
        EXPECT_EQ(Text(window, "sprc"), "75");
        EXPECT_EQ(Find(window, "svol")->value, 75);
        EXPECT_EQ(Find(window, "chan")->value, 4) << "8 channels";
        PlatformSetKeyboardFocus(window, Find(window, "sprc"));
        PlatformSetControlSelection(Find(window, "sprc"), 0, 0xFFFF);
    });
    PlatformScriptDialogText("2x5a0");
    PlatformScriptDialogKey(9);
    PlatformScriptDialogInspect([](WindowRef window) {
        EXPECT_EQ(Text(window, "sprc"), "100") << "letters ignored, 250 kept to 100";
        EXPECT_EQ(Find(window, "svol")->value, 100);
        EXPECT_EQ(audioPREFS.soundVol, 256);
        ControlRef channels = Find(window, "chan");
        PlatformClickControl(channels);  // opens its list: the first item is 2 channels
        const Rect list = PlatformPopupListRect(channels);
        PlatformDialogClick(window, Point{int16_t(list.top + 4), int16_t(list.left + 10)});
    });
    PlatformScriptDialogClick(kOKCommand);
    PlatformScriptDialogKey(0x1B);  // leaves the preferences window
    MainPrefsDialog(0);
    EXPECT_EQ(audioPREFS.soundVol, 256);
    EXPECT_EQ(audioPREFS.numChans, 2);
    // With 1 in the live setting, Revert has to bring 256 from the backup; the default of 192
    // would mean that OK saved nothing.
    audioPREFS.soundVol = 1;
    audioPREFS.Revert();
    EXPECT_EQ(audioPREFS.soundVol, 256) << "OK backed the settings up";
}

TEST_F(AudioSettings, ThePopupShowsTheChannelCountAndKeepsItsOwnItemForOtherCounts) {
    // An even count from 2 to 8 selects item count / 2. 5 and 0 have no item of their own and show
    // item 4, so OK must not write the shown item back, or 5 would become 8.
    struct Case {
        int8_t channels;
        int32_t item;
    } cases[] = {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {5, 4}, {0, 4}};
    for (const Case& c : cases) {
        audioPREFS.numChans = c.channels;
        int32_t shown = -1;
        PlatformScriptDialogInspect([&](WindowRef window) { shown = Find(window, "chan")->value; });
        PlatformScriptDialogClick(kOKCommand);
        EXPECT_EQ(AudioPrefsDialog(nullptr, nullptr), 0x20);
        EXPECT_EQ(shown, c.item) << int(c.channels) << " channels";
        EXPECT_EQ(audioPREFS.numChans, c.channels) << "OK with the pop-up untouched keeps the count";
    }
}

TEST_F(AudioSettings, MusicOffStopsWhatPlayedAndCancelRevertsTheSettingsOnly) {
    // idle is neither loaded nor started; it shows that switching music on again does not start
    // what was not playing.
    Music playing, idle;
    ASSERT_EQ(LoadMusicFile(&playing, (BuildFolder() + "/RU3 Audio.ru3data/Music/Main.ogg").c_str()), 0);
    playing.loop = 1;
    PlayMusic(&playing, 1);
    ASSERT_TRUE(playing.Playing());
    PlatformScriptDialogClick(FourCC("mchk"));
    PlatformScriptDialogInspect([&](WindowRef window) {
        EXPECT_FALSE(playing.Playing());
        EXPECT_EQ(audioPREFS.musicOn, 0);
        EXPECT_FALSE(Find(window, "mvol")->enabled);
        // The slider is disabled here yet still answers the hit: 50 percent is stored as 128 of
        // 256.
        PlatformSetControlValue(Find(window, "mvol"), 50);
        PlatformSendControlHit(Find(window, "mvol"), 1);
        EXPECT_EQ(Text(window, "mprc"), "50");
        EXPECT_EQ(audioPREFS.musicVol, 128);
    });
    PlatformScriptDialogClick(FourCC("mchk"));
    PlatformScriptDialogInspect([&](WindowRef) {
        EXPECT_TRUE(playing.Playing()) << "on again: exactly what played restarts";
        EXPECT_FALSE(idle.Playing());
    });
    PlatformScriptDialogClick(FourCC("mchk"));
    PlatformScriptDialogClick(kCancelCommand);
    EXPECT_EQ(AudioPrefsDialog(nullptr, nullptr), 0x21);
    EXPECT_EQ(audioPREFS.musicOn, 1);
    EXPECT_EQ(audioPREFS.musicVol, 192);
    EXPECT_FALSE(playing.Playing()) << "the stopped music stays stopped";
    PlatformScriptDialogClick(kOKCommand);
    EXPECT_EQ(AudioPrefsDialog(nullptr, nullptr), 0x20);
}

}  // namespace
