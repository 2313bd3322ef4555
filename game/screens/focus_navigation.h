// Working the main screen and the overlay dialogs without the mouse: the
// joystick's direction bits move the keyboard and joystick focus along the
// controls' neighbour maps, its action bit presses the focused control, and
// each move is heard. The main screen runs it every frame, the dialogs
// inside their own Process.
#pragma once

#include "engine/sound/al_sound.h"

class ControlGL;

// The sound of a focus move; "Floors/Hit Wood" unless changed.
extern ALSound* navSound;

// Nothing without a focused control. Otherwise drains the input devices,
// moves the focus left, right, up and down for each direction bit of
// joystickINPUT (in that order), presses the focused control while the
// action bit is set (a slider is released when it is not), and clears the
// input records; a slider keeps its action bit, so that holding the button
// keeps it held from frame to frame.
void ProcessJoystickNavigation();

// On a held slider, left and right step its value by 10 instead of moving
// the focus. A move, or a step, is heard at the control that had the focus;
// nothing is heard where there is no neighbour.
void NavigateControl_Left();
void NavigateControl_Right();
// Up and down are heard at the control that takes the focus.
void NavigateControl_Up();
void NavigateControl_Down();

// Focus neighbours in a dialog's map: `right` lies to the right of `left`.
void LinkSideBySide(ControlGL* left, ControlGL* right);
