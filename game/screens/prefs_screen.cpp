/*
 * Runs the preferences dialog: stored values are copied into the controls, clicks change them
 * frame by frame, and Save copies them back and writes the file. Process reads the input once,
 * offers it to every control and leaves the settings that act at once to SwitchAudio,
 * ChooseGraphicsMode or the code beside the click. SetControlValues and GetControlValues mirror
 * each other, so a setting added to one needs its line in the other. The flag tables tie box
 * numbers to fields of PREFS, so their order must follow the order of the boxes.
 */
#include "game/screens/prefs_screen.h"

#include "engine/app/audio_prefs.h"
#include "engine/app/event_pump.h"
#include "engine/app/main_prefs.h"
#include "engine/app/mouse_input.h"
#include "engine/gui/control_navigation.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/sound/al_sources.h"
#include "engine/sound/music.h"
#include "game/core/game_images.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/screens/dialog_frame.h"
#include "game/screens/focus_navigation.h"
#include "game/screens/game_cursor.h"
#include "game/screens/main_controls.h"
#include "game/screens/preferences.h"
#include "platform/key_codes.h"
#include "platform/toolkit/rects.h"

PrefsScreen prefsSCREEN;

namespace {

constexpr int16_t kLoopSoundH = 320;
// The main screen's button that opens this dialog, by its index in mainButton; the pointer goes
// back to it on closing.
constexpr int kOptionsButton = 4;
constexpr int16_t kTitleShadowOffset = 2;
constexpr float kTitleShadowAlpha = 0.15f;

// The flags whose boxes only take effect with Save, by box. "Enhanced FPS"
// is shown through EnhancedFPS, which reads off while a replay skips.
uint8_t Preferences::* const kFrameRateFlags[3] = {&Preferences::enhancedFPS, &Preferences::skipFrames,
                                                   &Preferences::showFPS};
uint8_t Preferences::* const kScalingFlags[3] = {&Preferences::smoothScaling, &Preferences::spriteShadows,
                                                 &Preferences::skyObjects};
uint8_t Preferences::* const kShowFlags[2] = {&Preferences::showIntros, &Preferences::showReplayInfo};

// A click on the control this frame: the box, button or radio pressed and
// released inside it.
bool Clicked(ControlGL& control, UserInput* input) { return control.HandleInput(input, 0, 0) != nullptr; }

}  // namespace

void PrefsScreen::Open() {
    LoadGameImage(&dialogImage.image, "Interface/Dialog", 1);
    LoadGameImage(&dialogImage.shadow, "Interface/Dialog_Shadow", 1);
    LayOut();
    audioPREFS.Backup();
    LinkNeighbours();
    // The controls are filled before the screen is put up, so its first frame already shows the
    // stored values.
    SetControlValues();
    SnapMouseToControl(&buttons[kSave]);
    // Named in full because this class's own Open hides the base one; a bare call would not reach
    // it.
    ScreenGL::Open(1);
}

void PrefsScreen::SetControlValues() {
    audioBoxes[kSound].value = audioPREFS.soundOn;
    audioBoxes[kMusic].value = audioPREFS.musicOn;
    volumeSliders[kSound].value = audioPREFS.soundVol;
    volumeSliders[kMusic].value = audioPREFS.musicVol;
    for (int i = 0; i < 2; i++) {
        // A volume slider can be moved only while its sound or music is on.
        volumeSliders[i].enabled = audioBoxes[i].value != 0;
        volumeSliders[i].UpdateThumb();
        showBoxes[i].value = PREFS.*kShowFlags[i];
    }
    fullScreenBox.value = mainPREFS.FullScreen();
    // Sets just the radio whose number equals the stored mode: mode 1 gives 0, 1, 0.
    for (int i = 0; i < 3; i++) graphicsRadios[i].value = mainPREFS.Graphics2DMode() == i;
    frameRateBoxes[0].value = PREFS.EnhancedFPS();
    // Starts at 1 because box 0 was filled through EnhancedFPS just above.
    for (int i = 1; i < 3; i++) frameRateBoxes[i].value = PREFS.*kFrameRateFlags[i];
    for (int i = 0; i < 3; i++) scalingBoxes[i].value = PREFS.*kScalingFlags[i];
    hardwareCursorBox.value = PREFS.hardwareCursor;
}

// For the show, frame-rate and scaling boxes this is the only way into PREFS. The audio, display
// and cursor values were mostly stored when they changed and are simply stored again.
void PrefsScreen::GetControlValues() {
    audioPREFS.soundOn = uint8_t(audioBoxes[kSound].value);
    audioPREFS.musicOn = uint8_t(audioBoxes[kMusic].value);
    audioPREFS.soundVol = volumeSliders[kSound].value;
    audioPREFS.musicVol = volumeSliders[kMusic].value;
    for (int i = 0; i < 2; i++) PREFS.*kShowFlags[i] = uint8_t(showBoxes[i].value);
    mainPREFS.SetFullScreenMode(uint8_t(fullScreenBox.value));
    // The last radio that is set wins.
    for (int8_t i = 0; i < 3; i++)
        if (graphicsRadios[i].value) mainPREFS.SetGraphics2DMode(i);
    PREFS.SetEnhancedFPS(uint8_t(frameRateBoxes[0].value));
    for (int i = 1; i < 3; i++) PREFS.*kFrameRateFlags[i] = uint8_t(frameRateBoxes[i].value);
    for (int i = 0; i < 3; i++) PREFS.*kScalingFlags[i] = uint8_t(scalingBoxes[i].value);
    PREFS.hardwareCursor = uint8_t(hardwareCursorBox.value);
}

// Every open overlay's Process runs each frame, this one's whether or not it
// is in front.
void PrefsScreen::Process() {
    UserInput input{};
    GetUserInput(&input);
    ProcessJoystickNavigation();
    // Escape is tested first, so it wins when Return goes down in the same frame.
    if (KeyEvent(kKeyEscape))
        buttons[kCancel].Press(1);
    else if (KeyEvent(kKeyReturn) || KeyEvent(kKeyKeypadEnter))
        buttons[kSave].Press(1);

    if (Clicked(fullScreenBox, &input)) {
        // The box is switched first and its new value is then applied; the other boxes here work
        // the same way.
        fullScreenBox.Toggle();
        FullScreenMode(uint8_t(fullScreenBox.value));
    }
    for (int i = 0; i < 2; i++) {
        if (Clicked(audioBoxes[i], &input)) SwitchAudio(i);
        if (volumeSliders[i].HandleInput(&input)) {
            if (i == kSound) {
                audioPREFS.soundVol = volumeSliders[i].value;
                // Each source is passed a full 1.0 and not the slider's value, which has just gone
                // into audioPREFS.
                for (uint32_t source : mainALSOURCE) SetALSourceVolume(source, 1.0f);
            } else {
                audioPREFS.musicVol = volumeSliders[i].value;
                UpdateMusicVolume();
            }
        }
        if (Clicked(showBoxes[i], &input)) showBoxes[i].Toggle();
    }
    // One loop serves four groups because each has exactly three controls; a group that grows
    // needs a loop of its own.
    for (int i = 0; i < 3; i++) {
        if (Clicked(frameRateBoxes[i], &input)) frameRateBoxes[i].Toggle();
        if (Clicked(scalingBoxes[i], &input)) scalingBoxes[i].Toggle();
        if (Clicked(graphicsRadios[i], &input)) ChooseGraphicsMode(i);
        if (Clicked(buttons[i], &input)) PressButton(i);
    }
    // The display may change by other means (the window button, a key).
    if (fullScreenBox.value != IsFullScreen()) fullScreenBox.value = IsFullScreen();
    if (Clicked(hardwareCursorBox, &input)) {
        hardwareCursorBox.Toggle();
        ToggleHardwareCursor(uint8_t(hardwareCursorBox.value));
    }
    // Save and Cancel close the screen from within the loop above, so this is where the closing is
    // noticed and the pointer returned to the Options button.
    if (!IsOpen()) SnapMouseToControl(&mainButton[kOptionsButton]);
}

void PrefsScreen::SwitchAudio(int index) {
    CheckboxGL& box = audioBoxes[index];
    // Toggled first, since everything below reads the new value.
    box.Toggle();
    volumeSliders[index].enabled = box.value != 0;
    if (index == kSound) {
        audioPREFS.soundOn = uint8_t(box.value);
        if (box.value)
            StartLoopSound(loopSND[0], loopCHAN[0], kLoopSoundH);
        else
            StopLoopChannel(loopCHAN[0]);
    } else {
        audioPREFS.musicOn = uint8_t(box.value);
        if (box.value)
            PlayMusic(&mainMUSIC, 1);
        else
            StopMusic(&mainMUSIC);
    }
}

// The presentation reads the mode every frame: the choice shows at once.
void PrefsScreen::ChooseGraphicsMode(int index) {
    // All three are cleared before one is set, which keeps a single radio on for GetControlValues
    // to find.
    for (RadioGL& radio : graphicsRadios) radio.value = 0;
    graphicsRadios[index].value = 1;
    mainPREFS.SetGraphics2DMode(int8_t(index));
}

void PrefsScreen::PressButton(int index) {
    switch (index) {
        case kSave:
            // Must come before SavePreferences, which writes from the stored preferences and knows
            // nothing of the boxes.
            GetControlValues();
            Close();
            SavePreferences();
            break;
        case kCancel:
            // Everything is read back, the engine's preferences included;
            // only the display is switched back. The sound, the music, the
            // volumes and the cursor stay as the changes left them.
            Close();
            // Read before the display is switched, because FullScreen must answer with the file's
            // choice and not the one just tried out.
            LoadPreferences();
            FullScreenMode(mainPREFS.FullScreen());
            break;
        case kDefaults:
            mainPREFS.Defaults(0);
            audioPREFS.Defaults();
            PREFS.Defaults();
            // The boxes must follow the reset values, or a later Save would copy the old ones back
            // over them. The cursor flag is not among those Preferences::Defaults resets.
            SetControlValues();
            break;
        default:
            break;
    }
}

void PrefsScreen::Draw() {
    // The frame goes first, as everything drawn later lies on top of it.
    DrawShadowedFrame(dialogImage, rect);
    for (const Rect& divider : dividerRects) dividerIMAGE.Draw(divider);

    Rect titleShadow = titleRect;
    OffsetRect(&titleShadow, kTitleShadowOffset, kTitleShadowOffset);
    // One image serves as shadow and title: drawn faintly 2 to the right and 2 down, then at full
    // strength in place. Alpha stays with the image, so it has to be set back to 1 before the
    // second drawing.
    titleImage.alpha = kTitleShadowAlpha;
    titleImage.Draw(titleShadow);
    titleImage.alpha = 1.0f;
    titleImage.Draw(titleRect);

    fullScreenBox.Draw();
    for (int i = 0; i < 2; i++) {
        audioBoxes[i].Draw();
        volumeSliders[i].Draw();
        showBoxes[i].Draw();
    }
    for (int i = 0; i < 3; i++) {
        frameRateBoxes[i].Draw();
        scalingBoxes[i].Draw();
        buttons[i].Draw();
        graphicsRadios[i].Draw();
    }
    hardwareCursorBox.Draw();
}
