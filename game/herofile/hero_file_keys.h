// The hero's key slots as the game names and prints them, and his colour
// lookup table made from his four colours by recolouring four hue bands of
// his pictures.
#pragma once

#include <cstdint>

// The key has a name ("spc", "rtn", ...) rather than a printed character:
// Return, Tab, Space, Delete, Escape, Clear, keypad Enter and the arrows.
uint8_t SpecialKey(uint8_t key);
// The character printed on the key; '_' for keys without one.
char GetCharCode(uint8_t key);
// The input action of key slot 0 to 8 (left, right, up, down, action,
// duck, jump, teleport, weapon) and of joystick slot 0 to 4 (shoot, aim up,
// aim down, pause, escape); -1 for any other slot.
int8_t GetKeyAction(int8_t slot);
int8_t GetJoyAction(int8_t slot);
// Left and right, up and down, aim up and aim down pair; -1 otherwise.
int8_t GetOppositeAction(int8_t action);
// Marks in joyButtonDraw which of the fourteen inputs of the key and
// joystick slots have a joystick binding, and clears joyButtonDown: 1 when
// any has one.
uint8_t CheckJoystickAssignments();
// Gives every colour of the table whose hue lies within 8 degrees of `hue`
// (the plain range, not wrapping at 360) the target colour's hue and
// saturation, its own value moved by how far the target's lies from the
// middle. Entry 0 (black) never changes; each entry starts from the
// unchanged colour, so of two overlapping bands the later call wins.
// Nothing for a table that is not 16 bits deep.
void AdjustLookupHue(uint16_t* table, int16_t hue, uint16_t colour);
