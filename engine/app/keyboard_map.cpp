#include "engine/app/keyboard_map.h"

#include "engine/app/key_state.h"
#include "platform/key_codes.h"

uint8_t codeToKey[256];

namespace {
// The key map keeps key code k in bit k & 7 (least significant first) of
// byte k >> 3; a bit test counts from the top bit of each byte. The mapping
// is its own inverse.
constexpr int BitPositionOfKeyCode(int keyCode) { return (keyCode & ~7) | (7 - (keyCode & 7)); }

struct KeyCodeConstructor {
    KeyCodeConstructor() {
        for (uint8_t& entry : codeToKey) entry = 255;
        for (int keyCode = 0; keyCode < 128; keyCode++)
            codeToKey[BitPositionOfKeyCode(keyCode)] = uint8_t(keyCode);
        // The modifier keys stand in the map as their modifier key numbers;
        // the right-hand ones and Fn are reported through the left-hand ones.
        const uint8_t modifierKeys[][2] = {{kKeyCommand, kCommandKey},
                                           {kKeyShift, kShiftKey},
                                           {kKeyCapsLock, kCapsLockKey},
                                           {kKeyOption, kOptionKey},
                                           {kKeyControl, kControlKey}};
        for (const auto& [keyCode, keyNumber] : modifierKeys)
            codeToKey[BitPositionOfKeyCode(keyCode)] = keyNumber;
        for (int keyCode = kKeyControl + 1; keyCode <= 0x3F; keyCode++)
            codeToKey[BitPositionOfKeyCode(keyCode)] = 255;
    }
} keyCodeConstructor;
}  // namespace
