// The GL interface's resources, loaded once at start-up: the controls'
// skins, sounds and title settings in mainGUI, the dialog pictures, the GL
// cursor and the game screen's window button. A missing picture or sound
// leaves its object empty and start-up goes on.
#pragma once

#include "engine/gui/gui_vars.h"

// The controls' sounds and their files in the audio package, in load order.
struct ControlSoundRow {
    ALSound GUIVars::*target;
    const char* file;
};
extern const ControlSoundRow kControlSounds[4];

// Sizes imageBUFF, then loads the controls' pictures and sounds and the
// dialog pictures.
void LoadInterfaceResources();
// The cursor's picture, its hot spot (4, 4) and its scale 0.4.
void LoadCursorGL();
// The joystick button and pixel pictures and the window button, placed at
// the top right corner of mainRECT and invisible to begin with.
void LoadScreenPictures();
// The faces, sizes and offsets of the controls' titles (after the fonts).
void SetControlTitleText();
