#include "engine/input/input_processing.h"

#include <cstdint>

#include "engine/app/key_state.h"

void ProcessKeyboard() {}

void ProcessInputs() {}

bool AnyInput() {
    bool down = KeyState(kMouseButtonKey) != 0;
    // Every key is polled, so that no tap stays queued for a later poll.
    for (int key = 0; key < kModifierKeyBase; key++) down = (KeyState(uint8_t(key)) != 0) || down;
    return down;
}
