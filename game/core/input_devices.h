// The player's hands: the keyboard and the mouse fill keyboardINPUT, the
// joysticks' bound actions fill joystickINPUT, and once per game step both
// merge into heroINPUT, whose every flag hero control then reads through
// the replay recorder. The records themselves are globals (globals.h).
#pragma once

#include <cstdint>

#include "engine/input/input_data.h"
#include "engine/input/joysticks.h"

constexpr int kMaxJoysticks = 10;

// The joystick opened for each device index (nil when opening it failed)
// and the number of devices opened.
extern JX_Joystick* joystick[kMaxJoysticks];
extern int32_t numJoysticks;
// Per action: whether its joystick source is held (the merge sets it), and
// whether it has a binding (only the configuration screen uses it).
extern uint8_t joyButtonDown[15];
extern uint8_t joyButtonDraw[15];

// The actions a hero's bindings may hold, with whether each is bound as
// analog, ended by action -1.
struct InputNeed {
    int32_t action;
    uint8_t analog;
};
extern const InputNeed inputNeed[16];

// Reads the hero's nine keys, the mouse button and the vertical mouse
// motion into keyboardINPUT; nothing while the inputs are locked. The
// action key does not count while Command is held.
void ProcessKeyboard();
// Takes every waiting joystick event into joystickINPUT through the action
// map, sets the input mode, and merges both records into heroINPUT; nothing
// while the inputs are locked (the events then wait). While a replay plays,
// only pause and escape are merged: the hero's other flags start clear.
void ProcessInputs();
// Whether heroINPUT has one of its flags set, reading them through the
// replay recorder in a fixed order up to the first one set (the order and
// the stop are part of the replay stream).
uint8_t AnyReplayInput();
// AnyReplayInput, else any input of the keyboard or joystick record; while
// a replay is recorded or played, AnyReplayInput alone.
uint8_t AnyInput();
// Clears the keyboard, joystick and hero records; the held directions only
// when `all` is set.
void ClearInputs(uint8_t all);
// Starts the joystick subsystem anew; fatal when it cannot start.
void InitSDL();
// Closes the joysticks opened before and opens the connected ones (the
// first ten), with default calibrations.
void InitInputDevices();

// Tests: a record that ProcessKeyboard copies into keyboardINPUT in place
// of reading the keys (nil: the keys again), so that scripted input takes
// the player's road from there on.
void SetKeyboardScript(const InputData* script);
