// Focus navigation for the keyboard and joysticks. Each control maps a
// direction name ("Left", "Right", "Up", "Down") to its neighbour; a step
// moves the focus along the map, skipping hidden controls, and inside a
// focused list first line by line. While a joystick drives the interface
// (input mode 1) the system mouse is moved onto the focused control, so that
// the ordinary mouse handling of the next frame works for joystick users
// too; with the mouse or keyboard only the focus moves.
#pragma once

#include <cstdint>

class ControlGL;
class ListGL;

// Moves the focus one step in the direction: 1 when a control took it.
uint8_t NavigateControl(const char* direction);
// Gives the control the focus, moving the mouse onto it in joystick mode;
// 0 for a nil or hidden control (or a list that never had a focused line).
uint8_t SnapMouseToControl(ControlGL* control);
// Gives the list the focus on a visible line, moving the mouse just right of
// the line's text in joystick mode; 0 for a line out of range or a hidden
// list.
uint8_t SnapMouseToListGL(ListGL* list, int16_t line);
