/*
 * Fills the keyboard record from polled keys or a script and merges it with the joystick record
 * into the one the hero reads. The records are reached through the pointers given to
 * SetInputRecords and stay owned by the caller, so they must outlive their use here. Within a step
 * ProcessKeyboard has to run before ProcessInputs, or the merge sees the keys of the step before.
 */
#include "engine/input/input_processing.h"

#include <cstdint>

#include "engine/app/key_state.h"
#include "engine/core/call_trace.h"
#include "platform/key_codes.h"

namespace {
InputData* keyboardRecord;
InputData* joystickRecord;
InputData* mergedRecord;
// Kept as a pointer and read at each ProcessKeyboard call, so the owner can lock and unlock by
// changing its flag.
const uint8_t* inputsLocked;
const InputData* keyboardScript;
}  // namespace

void SetInputRecords(InputData* keyboard, InputData* joystick, InputData* merged, const uint8_t* locked) {
    keyboardRecord = keyboard;
    joystickRecord = joystick;
    mergedRecord = merged;
    inputsLocked = locked;
}

void InitInputDevices() {}

void ProcessKeyboard() {
    TraceCall("ProcessKeyboard");
    // While locked the record keeps its last contents; it is not cleared here.
    if (!keyboardRecord || (inputsLocked && *inputsLocked)) return;
    InputData& k = *keyboardRecord;
    if (keyboardScript) {
        // Copies the whole record, including the latches and fields that the keys below do not
        // set.
        k = *keyboardScript;
        return;
    }
    // Every key is polled each step, so that a tap counts in this step only.
    const uint8_t leftArrow = KeyState(kKeyLeftArrow), rightArrow = KeyState(kKeyRightArrow);
    const uint8_t upArrow = KeyState(kKeyUpArrow), downArrow = KeyState(kKeyDownArrow);
    const uint8_t command = KeyState(kCommandKey);
    const uint8_t actionKey = KeyState(kKeyQ);
    k.left = KeyState(kKeyA) | leftArrow;
    k.right = KeyState(kKeyD) | rightArrow;
    k.up = KeyState(kKeyW) | upArrow;
    k.down = KeyState(kKeyS) | downArrow;
    k.action = actionKey && !command;  // Command with a letter is a menu shortcut
    k.duck = KeyState(kKeyE) | downArrow;
    k.jump = KeyState(kKeySpace);
    k.teleport = KeyState(kKeyReturn);
    k.weapon = KeyState(kKeyTab);
    k.shoot = KeyState(kMouseButtonKey);
    k.aimDelta = GetMouseDelta().v;
}

void SetKeyboardScript(const InputData* script) { keyboardScript = script; }

void ProcessInputs() {
    TraceCall("ProcessInputs");
    if (!mergedRecord || !keyboardRecord || !joystickRecord) return;
    const InputData& k = *keyboardRecord;
    const InputData& j = *joystickRecord;
    InputData& m = *mergedRecord;
    m.left = k.left | j.left;
    m.right = k.right | j.right;
    m.up = k.up | j.up;
    m.down = k.down | j.down;
    m.jump = k.jump | j.jump;
    m.shoot = k.shoot | j.shoot;
    m.action = k.action | j.action;
    m.duck = k.duck | j.duck;
    m.aimUp = k.aimUp | j.aimUp;
    m.aimDown = k.aimDown | j.aimDown;
    // Added rather than combined bitwise, since the deltas are signed amounts: 5 and -2 give 3.
    m.aimDelta = int16_t(k.aimDelta + j.aimDelta);
    m.teleport = k.teleport | j.teleport;
    m.weapon = k.weapon | j.weapon;
    m.pause = k.pause | j.pause;
    // The latches and spare fields are left out on purpose of the merge, so whatever the merged
    // record holds in them carries over from step to step.
    m.escape = k.escape | j.escape;
}

bool AnyInput() {
    bool down = KeyState(kMouseButtonKey) != 0;
    // Every key is polled, so that no tap stays queued for a later poll.
    for (int key = 0; key < kModifierKeyBase; key++) down = (KeyState(uint8_t(key)) != 0) || down;
    return down;
}
