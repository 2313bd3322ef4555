// The preferences screen: the overlay dialog that the main screen's
// "Options" opens over the castle, with sound and music and their volumes,
// the display (full screen, the 2D scaling mode, the cursor kind) and the
// drawing and frame-rate flags.
//
// Full screen, sound and music on, both volumes, the scaling mode and the
// cursor kind act the moment they change and are stored at once; the other
// boxes only live in their controls until Save copies them into the
// preferences and writes the file. Cancel throws the controls away and
// reads the file again (what acted at once stays as it is, except the
// display, which is switched back to the stored choice). Defaults resets
// the stored preferences, the video-mode rewards included, and keeps the
// screen open. Escape presses Cancel; Return and the keypad Enter press
// Save, wherever the focus is.
#pragma once

#include <cstdint>

#include "engine/gui/button_gl.h"
#include "engine/gui/checkbox_gl.h"
#include "engine/gui/overlay_screens.h"
#include "engine/gui/slider_gl.h"
#include "game/core/globals.h"

class PrefsScreen : public ScreenGL {
public:
    enum : uint8_t { kSave = 0, kCancel = 1, kDefaults = 2 };
    enum : uint8_t { kSound = 0, kMusic = 1 };

    // Lays the dialog out, shows the stored values, puts the mouse (or the
    // focus) on Save and opens in front of the other overlays.
    void Open();
    void Process() override;
    void Draw() override;
    // The stored preferences into the controls, and back.
    void SetControlValues();
    void GetControlValues();

    ShadowImage dialogImage;  // "Interface/Dialog" and its shadow
    ImageGL titleImage;
    Rect titleRect{};
    Rect dividerRects[3]{};
    ButtonGL buttons[3];          // Save, Cancel, Defaults
    CheckboxGL audioBoxes[2];     // "Sound", "Music"
    SliderGL volumeSliders[2];    // sound volume, music volume
    CheckboxGL showBoxes[2];      // "Show Intro Screens", "Show Replay Info"
    CheckboxGL fullScreenBox;     // "Use Full Screen"
    RadioGL graphicsRadios[3];    // "Sharp Graphics", "Blended Graphics", "Smooth Graphics"
    CheckboxGL frameRateBoxes[3]; // "Enhanced 30 FPS", "Frame Skipping", "Show Current FPS"
    CheckboxGL scalingBoxes[3];   // "Smooth Scaling", "Sprite Shadows", "Show Sky Objects"
    CheckboxGL hardwareCursorBox; // "Hardware Cursor"

private:
    // Open's layout: the dialog, the dividers, the title and every control
    // with its rendered title; then the focus links between the controls.
    void LayOut();
    void RenderTitle();
    void LinkNeighbours();

    // A control's click this frame, acted on.
    void SwitchAudio(int index);
    void ChooseGraphicsMode(int index);
    void PressButton(int index);
};

extern PrefsScreen prefsSCREEN;
