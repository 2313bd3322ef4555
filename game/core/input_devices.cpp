#include "game/core/input_devices.h"

#include <algorithm>
#include <string>

#include "engine/app/key_state.h"
#include "engine/app/mouse_input.h"
#include "engine/app/replay.h"
#include "engine/core/call_trace.h"
#include "engine/core/errors.h"
#include "engine/input/joystick_actions.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/screens/calibration_gui.h"

JX_Joystick* joystick[kMaxJoysticks];
int32_t numJoysticks;
uint8_t joyButtonDown[15];
uint8_t joyButtonDraw[15];

const InputNeed inputNeed[16] = {{0, 0}, {1, 0}, {2, 0},  {3, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 0},
                                 {8, 1}, {9, 1}, {10, 1}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {-1, 0}};

namespace {
const InputData* keyboardScript;

// The site the replay trace names for the reads of AnyReplayInput.
constexpr const char* kInputFile = "InputDevices";
#define AnyReplayRead(field) \
    ReplayBit_Trace(heroINPUT.field, kInputFile, __LINE__, "AnyReplayInput", "ReplayInput( heroINPUT." #field " )")

// An analog magnitude 0..65535 as an aim step of 0..63.
int16_t AimStep(uint16_t magnitude) { return int16_t(magnitude >> 10); }

void ApplyAction(int32_t action, const JoystickEvent& event) {
    InputData& j = joystickINPUT;
    uint8_t* const digital[] = {&j.left, &j.right, &j.up,   &j.down,     &j.jump,   &j.shoot, &j.action, &j.duck,
                                nullptr, nullptr,  nullptr, &j.teleport, &j.weapon, &j.pause, &j.escape};
    if (action == kActionAimUp)
        j.aimDelta = int16_t(-AimStep(event.value));
    else if (action == kActionAimDown)
        j.aimDelta = AimStep(event.value);
    else if (digital[action])
        *digital[action] = event.state;
}

// The hero's steering flags and the aim of heroINPUT: those of either record.
void MergeSteering(const InputData& k, const InputData& j) {
    InputData& h = heroINPUT;
    h.left = k.left || j.left;
    h.right = k.right || j.right;
    h.up = k.up || j.up;
    h.down = k.down || j.down;
    h.action = k.action || j.action;
    h.duck = k.duck || j.duck;
    h.jump = k.jump || j.jump;
    h.teleport = k.teleport || j.teleport;
    h.weapon = k.weapon || j.weapon;
    h.shoot = k.shoot || j.shoot;
    h.aimDelta = int16_t(uint16_t(k.aimDelta) + uint16_t(j.aimDelta));
}
}  // namespace

void SetKeyboardScript(const InputData* script) { keyboardScript = script; }

void ProcessKeyboard() {
    TraceCall("ProcessKeyboard");
    if (inputsLOCK) return;
    InputData& k = keyboardINPUT;
    if (keyboardScript) {
        k = *keyboardScript;
        return;
    }
    const uint8_t* key = heroFILE.keyNum;
    k.left = KeyState(key[0]);
    k.right = KeyState(key[1]);
    k.up = KeyState(key[2]);
    k.down = KeyState(key[3]);
    // Command with a letter is a menu shortcut, not the action.
    k.action = KeyState(key[4]) && !KeyState(kCommandKey);
    k.duck = KeyState(key[5]);
    k.jump = KeyState(key[6]);
    k.teleport = KeyState(key[7]);
    k.weapon = KeyState(key[8]);
    k.shoot = GetMouseState();
    k.aimDelta = GetMouseDelta().v;
}

void ProcessInputs() {
    TraceCall("ProcessInputs");
    if (inputsLOCK) return;
    JoystickEvent event;
    while (GetJoystickEvent(&event)) {
        if (event.type == JoyVirtualAnalog && calibrationGUI.visible) calibrationGUI.Update(&event);
        const int32_t action = GetJoystickAction(&event, 0);
        // A binding to a number beyond the actions drives nothing.
        if (action < 0 || action >= kActionCount) continue;
        joyButtonDown[action] = event.type == JoyVirtualAnalog ? event.value != 0 : event.state;
        ApplyAction(action, event);
    }
    if (keyboardINPUT.AnyInput()) SetInputMode(0);
    if (joystickINPUT.AnyInput()) SetInputMode(1);
    // A played game is steered by its recording alone: the hero's flags
    // start the step clear and take the recorded bits as hero control reads
    // them (PlayerInput). Pause and escape still come from the hands: they
    // pause or end the playback and steer nothing.
    const InputData noHands;
    const bool played = mainREPLAY.GetState() == kReplayPlaying;
    MergeSteering(played ? noHands : keyboardINPUT, played ? noHands : joystickINPUT);
    heroINPUT.pause = keyboardINPUT.pause || joystickINPUT.pause;
    heroINPUT.escape = keyboardINPUT.escape || joystickINPUT.escape;
}

uint8_t AnyReplayInput() {
    // weapon is not read; aimUp and aimDown are, though nothing sets them.
    return AnyReplayRead(up) || AnyReplayRead(down) || AnyReplayRead(left) || AnyReplayRead(right) ||
           AnyReplayRead(jump) || AnyReplayRead(shoot) || AnyReplayRead(action) || AnyReplayRead(duck) ||
           AnyReplayRead(aimUp) || AnyReplayRead(aimDown) || AnyReplayRead(teleport) || AnyReplayRead(pause) ||
           AnyReplayRead(escape);
}

uint8_t AnyInput() {
    // While a replay runs the recorded bits alone decide: a recording would
    // otherwise hold a game its bits do not play again (a key seen in the
    // keyboard record a step before the merge passes it on, the weapon key,
    // which AnyReplayInput does not read), and a playback would take the
    // viewer's hands.
    if (IsReplayActive()) return AnyReplayInput();
    return AnyReplayInput() || keyboardINPUT.AnyInput() || joystickINPUT.AnyInput();
}

void ClearInputs(uint8_t all) {
    keyboardINPUT.Clear(all);
    joystickINPUT.Clear(all);
    heroINPUT.Clear(all);
}

void InitSDL() {
    const int result = PlatformStartJoysticks();
    if (result < 0) ErrorDialog(("InitSDL failed: " + std::to_string(result)).c_str(), "", 0, 1);
}

void InitInputDevices() {
    for (int32_t n = 0; n < std::min<int32_t>(numJoysticks, kMaxJoysticks); n++) {
        CloseJoystick(joystick[n]);
        joystick[n] = nullptr;
    }
    numJoysticks = 0;
    InitSDL();
    const int count = PlatformNumJoysticks();
    if (count < 1) return;
    numJoysticks = std::min(count, kMaxJoysticks);
    for (int32_t n = 0; n < numJoysticks; n++) joystick[n] = OpenJoystick(n);
}
