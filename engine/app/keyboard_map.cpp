#include "engine/app/keyboard_map.h"

#include "engine/app/key_state.h"
#include "platform/events.h"
#include "platform/key_codes.h"

uint8_t keyToCode[256];
uint8_t codeToKey[256];

namespace {
// The key map keeps key code k in bit k & 7 (least significant first) of
// byte k >> 3; a bit test counts from the top bit of each byte.
constexpr uint8_t BitOfKeyCode(int keyCode) { return uint8_t(keyCode ^ 7); }

// The key codes that have a key: ranges, both ends included.
constexpr uint8_t kMappedKeyCodes[][2] = {
    {0, 9},    {11, 51},  {53, 53},   {65, 65},   {67, 67},   {69, 69},   {71, 71},   {75, 76},  {78, 78},
    {81, 89},  {91, 92},  {96, 101},  {103, 103}, {105, 105}, {107, 107}, {109, 109}, {111, 111}, {113, 126}};

struct KeyCodeConstructor {
    KeyCodeConstructor() {
        for (uint8_t& entry : keyToCode) entry = 255;
        for (const auto& range : kMappedKeyCodes)
            for (int k = range[0]; k <= range[1]; k++) keyToCode[k] = BitOfKeyCode(k);
        // The modifiers by the bits of their keys; the right-hand ones are
        // reported through the left-hand ones.
        keyToCode[kCommandKey] = BitOfKeyCode(kKeyCommand);
        keyToCode[kShiftKey] = BitOfKeyCode(kKeyShift);
        keyToCode[kCapsLockKey] = BitOfKeyCode(kKeyCapsLock);
        keyToCode[kOptionKey] = BitOfKeyCode(kKeyOption);
        keyToCode[kControlKey] = BitOfKeyCode(kKeyControl);
        keyToCode[192] = BitOfKeyCode(127);
        for (uint8_t& entry : codeToKey) entry = 255;
        for (int key = 0; key < 256; key++) codeToKey[keyToCode[key]] = uint8_t(key);
    }
} keyCodeConstructor;

bool BitTst(const uint8_t keyMap[16], int bit) { return keyMap[bit >> 3] & (0x80 >> (bit & 7)); }
}  // namespace

uint8_t KeyDown(uint8_t key) {
    if (keyToCode[key] == 255) return 0;
    uint8_t keyMap[16];
    PlatformGetKeys(keyMap);
    return BitTst(keyMap, keyToCode[key]);
}

uint8_t AnyKey() {
    uint8_t keyMap[16];
    PlatformGetKeys(keyMap);
    for (uint8_t byte : keyMap)
        if (byte) return 1;
    return 0;
}
