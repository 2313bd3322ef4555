/*
 * Runs the audio settings window, which edits the live audioPREFS while it is open.
 * AudioPrefsDialog backs the preferences up, fills the controls, installs the handlers and blocks
 * in the modal loop; afterwards it saves or reverts. The handlers reach the controls through
 * audioVars, and a VolumeControls record tells the shared volume functions whether they serve
 * sound or music. Switching music off records which musics played, and switching it on starts
 * those again from the record.
 */
#include "engine/sound/audio_settings_dialog.h"

#include "engine/app/audio_prefs.h"
#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/core/memory.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/dialogs/control_handlers.h"
#include "engine/dialogs/dialog_controls.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/dialogs/nib_windows.h"
#include "engine/dialogs/standard_dialog.h"
#include "engine/math/number_utils.h"
#include "engine/pixels/port_stack.h"
#include "engine/sound/music.h"
#include "engine/text/string_numbers.h"
#include "platform/result_codes.h"
#include "platform/toolkit/control_events.h"
#include "platform/toolkit/icons.h"
#include "platform/toolkit/modal_loop.h"

namespace {
constexpr int32_t kPercentMax = 100;
constexpr int8_t kChannelChoices[] = {2, 4, 6, 8};  // the pop-up's items 1 to 4

struct AudioVars {
    ControlRef soundCheck, musicCheck, channels, soundField, musicField, soundSlider, musicSlider;
};
AudioVars audioVars;
// One byte per entry of musicLIST, in list order, nonzero where that music was playing; null until
// a stop has made it.
uint8_t* musicWasPlaying = nullptr;
uint32_t musicWasPlayingCount = 0;  // the musics listed when it was filled

// One volume's slider and field, and what the volume is kept in.
struct VolumeControls {
    // Pointers to members, resolved against audioVars and audioPREFS at each use, so the records
    // can be constants made before any window exists.
    ControlRef AudioVars::*slider;
    ControlRef AudioVars::*field;
    int16_t AudioPrefs::*volume;
    bool music;  // playing music follows at once
};
constexpr VolumeControls kSoundVolume{&AudioVars::soundSlider, &AudioVars::soundField, &AudioPrefs::soundVol, false};
constexpr VolumeControls kMusicVolume{&AudioVars::musicSlider, &AudioVars::musicField, &AudioPrefs::musicVol, true};

void SetPercentText(ControlRef field, int32_t percent) {
    Str255 text{};
    JX_NumToString(percent, text);
    SetControlText(field, text);
}

void TakePercent(const VolumeControls& v, int32_t percent) {
    audioPREFS.*v.volume = PercentToVolume(percent);
    if (v.music) UpdateMusicVolume();
}

// The slider's action: its value into the field and the volume.
void VolumeSliderMoved(const VolumeControls& v) {
    const int32_t percent = (audioVars.*v.slider)->value;
    SetPercentText(audioVars.*v.field, percent);
    TakePercent(v, percent);
}

// The field left or entered: its number, kept within 0 to 100, into the
// slider and the volume.
void VolumeFieldFocus(const VolumeControls& v) {
    static NumberParams percentParams = [] {
        NumberParams params;
        params.minimum = 0;
        params.maximum = kPercentMax;
        return params;
    }();
    ControlRef field = audioVars.*v.field;
    ConstrainNumberField(field, &percentParams);
    Str255 text{};
    GetControlText(field, text);
    int32_t percent = 0;
    JX_StringToNum(text, percent);
    // The number is limited again after parsing, so 250 becomes 100 before it reaches the slider
    // and the volume.
    percent = percent < 0 ? 0 : percent > kPercentMax ? kPercentMax : percent;
    PlatformSetControlValue(audioVars.*v.slider, percent);
    TakePercent(v, percent);
}

// Digits and the editing keys reach a percentage field; other keys are
// dropped.
bool VolumeFieldHandler(DialogEvent& event, void* data) {
    const VolumeControls& v = *static_cast<const VolumeControls*>(data);
    if (event.kind == DialogEventKind::FocusLost || event.kind == DialogEventKind::FocusGained) {
        VolumeFieldFocus(v);
        return false;
    }
    const uint8_t c = event.character;
    const bool passes = (c >= '0' && c <= '9') || c == 9 || c == 8 || c == 27 || c == 13 || c == 3 || c == 28 || c == 29;
    // True drops the key. Return (13) and Escape (27) pass, as the window handler turns keys into
    // button presses.
    return !passes;
}

void ActivateVolume(const VolumeControls& v, bool on) {
    PlatformSetControlEnabled(audioVars.*v.slider, on);
    PlatformSetControlEnabled(audioVars.*v.field, on);
}

bool AudioDialogHandler(DialogEvent& event, void* data) {
    // Anything but a control hit is taken for a key below, so a bounds change must leave here.
    if (event.kind == DialogEventKind::BoundsChanged) return false;
    // Return, Enter and Escape press OK and Cancel, as in every engine window.
    if (event.kind != DialogEventKind::ControlHit) return PressButtonForKey(event.window, event.character);
    ControlRef hit = event.control;
    switch (hit->command) {
        case FourCC("schk"):
            audioPREFS.soundOn = uint8_t(hit->value != 0);
            ActivateVolume(kSoundVolume, audioPREFS.soundOn);
            break;
        case FourCC("mchk"):
            audioPREFS.musicOn = uint8_t(hit->value != 0);
            ActivateVolume(kMusicVolume, audioPREFS.musicOn);
            if (audioPREFS.musicOn)
                StartActiveMusic();
            else
                StopActiveMusic();
            break;
        case FourCC("svol"): VolumeSliderMoved(kSoundVolume); break;
        case FourCC("mvol"): VolumeSliderMoved(kMusicVolume); break;
        case FourCC("chan"):
            // Item 3 gives kChannelChoices[2], which is 6; a value outside 1 to 4 keeps the old
            // count.
            if (hit->value >= 1 && hit->value <= 4) audioPREFS.numChans = kChannelChoices[hit->value - 1];
            break;
        case kOKCommand:
        case kCancelCommand:
            *static_cast<uint32_t*>(data) = hit->command;
            // The choice is already stored in AudioPrefsDialog's result, which is read once the
            // loop has ended.
            PlatformQuitModalLoop(event.window);
            break;
        default: break;
    }
    return false;
}

void FillVolume(const VolumeControls& v, ControlRef check, uint8_t on) {
    PlatformSetControlValue(check, on);
    const int32_t percent = VolumeToPercent(audioPREFS.*v.volume);
    PlatformSetControlValue(audioVars.*v.slider, percent);
    SetPercentText(audioVars.*v.field, percent);
    ActivateVolume(v, on);
}
}  // namespace

// The division truncates: 128 gives 50, 255 gives 99 and 256 gives 100.
int32_t VolumeToPercent(int16_t volume) { return int32_t(volume) * kPercentMax / 256; }

int16_t PercentToVolume(int32_t percent) { return StretchNum(int16_t(percent), kPercentMax, 256); }

uint8_t AudioPrefsDialog(PlistTag* prefs, WindowRef parent) {
    // Stays OK unless a button stores its command, so a loop that ends otherwise saves the
    // settings.
    uint32_t result = kOKCommand;
    IconRef icon = nullptr;
    LoadIconFile(&icon, "JX Resources/Audio.icns", kNoIconCode, kNoIconCode, nullptr);
    const uint8_t cursorWasShown = cursorVIS;
    // Taken before any control can change audioPREFS, or Revert would have nothing older to return
    // to.
    audioPREFS.Backup();
    SetApplCursor();
    if (!cursorVIS) SetCursorVisible(1);

    if (!JXEngineNIB) LoadJXEngineNib();
    WindowRef window = GetNibWindow(JXEngineNIB, "Audio Settings");
    // Forgets the record of an earlier visit, which may no longer match the music list.
    CheckActiveMusic();
    // The order follows the members of AudioVars. It must be filled before FillVolume and the
    // handlers run, since they look their controls up in it.
    audioVars = AudioVars{GetControlByCommand(window, FourCC("schk")), GetControlByCommand(window, FourCC("mchk")),
                          GetControlByCommand(window, FourCC("chan")), GetControlByCommand(window, FourCC("sprc")),
                          GetControlByCommand(window, FourCC("mprc")), GetControlByCommand(window, FourCC("svol")),
                          GetControlByCommand(window, FourCC("mvol"))};
    const uint32_t fieldEvents = kKeyEventBits | DialogEventBit(DialogEventKind::FocusLost) |
                                 DialogEventBit(DialogEventKind::FocusGained);
    PlatformInstallControlHandler(audioVars.soundField, fieldEvents, VolumeFieldHandler,
                                  const_cast<VolumeControls*>(&kSoundVolume));
    PlatformInstallControlHandler(audioVars.musicField, fieldEvents, VolumeFieldHandler,
                                  const_cast<VolumeControls*>(&kMusicVolume));
    SetControlIconRef(GetControlByCommand(window, FourCC("icon")), icon);

    FillVolume(kSoundVolume, audioVars.soundCheck, audioPREFS.soundOn);
    FillVolume(kMusicVolume, audioVars.musicCheck, audioPREFS.musicOn);
    // A count of 6 selects item 3; a count not in the table leaves the pop-up as it is.
    for (int32_t item = 1; item <= 4; item++)
        if (audioPREFS.numChans == kChannelChoices[item - 1]) PlatformSetControlValue(audioVars.channels, item);

    // The handler is given the address of the local result, so the window has to be disposed
    // before this function returns.
    if (!PlatformInstallWindowHandler(window,
                                      DialogEventBit(DialogEventKind::ControlHit) | kKeyEventBits |
                                          DialogEventBit(DialogEventKind::BoundsChanged),
                                      AudioDialogHandler, &result)) {
        AlertDialog("InstallWindowEventHandler() failed.", int32_t(paramErr), "OK");
        PlatformDisposeWindow(window);
        if (icon) PlatformReleaseIcon(icon);
        return 0;
    }

    PushPort();
    SetPort_(window, nullptr);
    RunModalDialog(window, parent, parent ? 1 : 0);
    // A field losing focus writes its number into audioPREFS, so focus goes before the save or
    // revert; after Revert it would put a cancelled volume back.
    PlatformSetKeyboardFocus(window, nullptr);
    PopPort();

    if (result == kOKCommand) {
        audioPREFS.Save(prefs);
        audioPREFS.Init();
    } else {
        audioPREFS.Revert();
    }
    if (parent) PlatformHideSheet(window);
    PlatformDisposeWindow(window);
    if (icon) PlatformReleaseIcon(icon);
    if (!cursorWasShown) SetCursorVisible(0);
    return uint8_t(result & 0xFF);
}

// With the pointer null, StartActiveMusic does nothing until the next StopActiveMusic has made a
// new record.
void CheckActiveMusic() {
    JX_DisposePtr(musicWasPlaying);
    musicWasPlaying = nullptr;
}

void StopActiveMusic() {
    if (!musicLIST) return;
    // The block is kept until CheckActiveMusic and refilled by later stops. Its count bounds the
    // walk below, even if the list has grown since.
    if (!musicWasPlaying) {
        musicWasPlaying = static_cast<uint8_t*>(JX_NewPtr(musicLIST->Size()));
        musicWasPlayingCount = musicWasPlaying ? musicLIST->Size() : 0;
    }
    if (!musicWasPlaying) return;
    uint32_t index = 0;
    for (auto* link = musicLIST->First(); link && index < musicWasPlayingCount; link = musicLIST->Next(link), index++) {
        // Asked before the stop, or the record would show nothing playing.
        musicWasPlaying[index] = link->item->Playing();
        StopMusic(link->item);
    }
}

void StartActiveMusic() {
    if (!musicWasPlaying || !musicLIST) return;
    // Musics are matched by position: a record of 1, 0, 1 starts the first and third again. The
    // list must keep its order between stop and start.
    uint32_t index = 0;
    for (auto* link = musicLIST->First(); link && index < musicWasPlayingCount; link = musicLIST->Next(link), index++)
        if (musicWasPlaying[index]) PlayMusic(link->item, 1);
}
