// The engine's key numbers on this platform. Keys keep the virtual key codes
// 0-127 of the desktop the game was first made for, numbered by the key's
// position on a US keyboard: preferences, hero files and game code store and
// compare them. Modifier keys are reported through the modifier bits
// (platform/events.h), never as key events of their own.
#pragma once

#include <cstdint>

// Virtual key codes by key position (US layout names).
enum MacKeyCode : uint8_t {
    kKeyA = 0x00,
    kKeyS = 0x01,
    kKeyD = 0x02,
    kKeyF = 0x03,
    kKeyH = 0x04,
    kKeyG = 0x05,
    kKeyZ = 0x06,
    kKeyX = 0x07,
    kKeyC = 0x08,
    kKeyV = 0x09,
    kKeyISOSection = 0x0A,
    kKeyB = 0x0B,
    kKeyQ = 0x0C,
    kKeyW = 0x0D,
    kKeyE = 0x0E,
    kKeyR = 0x0F,
    kKeyY = 0x10,
    kKeyT = 0x11,
    kKey1 = 0x12,
    kKey2 = 0x13,
    kKey3 = 0x14,
    kKey4 = 0x15,
    kKey6 = 0x16,
    kKey5 = 0x17,
    kKeyEqual = 0x18,
    kKey9 = 0x19,
    kKey7 = 0x1A,
    kKeyMinus = 0x1B,
    kKey8 = 0x1C,
    kKey0 = 0x1D,
    kKeyRightBracket = 0x1E,
    kKeyO = 0x1F,
    kKeyU = 0x20,
    kKeyLeftBracket = 0x21,
    kKeyI = 0x22,
    kKeyP = 0x23,
    kKeyReturn = 0x24,
    kKeyL = 0x25,
    kKeyJ = 0x26,
    kKeyQuote = 0x27,
    kKeyK = 0x28,
    kKeySemicolon = 0x29,
    kKeyBackslash = 0x2A,
    kKeyComma = 0x2B,
    kKeySlash = 0x2C,
    kKeyN = 0x2D,
    kKeyM = 0x2E,
    kKeyPeriod = 0x2F,
    kKeyTab = 0x30,
    kKeySpace = 0x31,
    kKeyGrave = 0x32,
    kKeyDelete = 0x33,
    kKeyEscape = 0x35,
    kKeyCommand = 0x37,
    kKeyShift = 0x38,
    kKeyCapsLock = 0x39,
    kKeyOption = 0x3A,
    kKeyControl = 0x3B,
    kKeyKeypadDecimal = 0x41,
    kKeyKeypadMultiply = 0x43,
    kKeyKeypadPlus = 0x45,
    kKeyKeypadClear = 0x47,
    kKeyVolumeUp = 0x48,
    kKeyVolumeDown = 0x49,
    kKeyMute = 0x4A,
    kKeyKeypadDivide = 0x4B,
    kKeyKeypadEnter = 0x4C,
    kKeyKeypadMinus = 0x4E,
    kKeyKeypadEquals = 0x51,
    kKeyKeypad0 = 0x52,
    kKeyKeypad1 = 0x53,
    kKeyKeypad2 = 0x54,
    kKeyKeypad3 = 0x55,
    kKeyKeypad4 = 0x56,
    kKeyKeypad5 = 0x57,
    kKeyKeypad6 = 0x58,
    kKeyKeypad7 = 0x59,
    kKeyKeypad8 = 0x5B,
    kKeyKeypad9 = 0x5C,
    kKeyF5 = 0x60,
    kKeyF6 = 0x61,
    kKeyF7 = 0x62,
    kKeyF3 = 0x63,
    kKeyF8 = 0x64,
    kKeyF9 = 0x65,
    kKeyF11 = 0x67,
    kKeyF13 = 0x69,
    kKeyF14 = 0x6B,
    kKeyF10 = 0x6D,
    kKeyF12 = 0x6F,
    kKeyF15 = 0x71,
    kKeyHelp = 0x72,
    kKeyHome = 0x73,
    kKeyPageUp = 0x74,
    kKeyForwardDelete = 0x75,
    kKeyF4 = 0x76,
    kKeyEnd = 0x77,
    kKeyF2 = 0x78,
    kKeyPageDown = 0x79,
    kKeyF1 = 0x7A,
    kKeyLeftArrow = 0x7B,
    kKeyRightArrow = 0x7C,
    kKeyDownArrow = 0x7D,
    kKeyUpArrow = 0x7E,
};

// No key: the answer of the lookups below for a key this platform does not map.
constexpr uint8_t kNoKey = 0xFF;

// The key code of a key by its position: the hardware code SDL reports (on
// Linux the X server's key code, the kernel's code + 8). Either Ctrl gives
// kKeyCommand, either Alt kKeyOption, either Super kKeyControl, either Shift
// kKeyShift. kNoKey when unknown.
uint8_t MacKeyOfPosition(uint8_t hardwareCode);

// The fallback by key symbol (SDL 1.2 symbol numbers: ASCII for printable
// keys), for keys whose position SDL does not report. kNoKey when unknown.
uint8_t MacKeyOfSymbol(uint16_t symbol);

// The hardware code of a key code's position (the inverse of
// MacKeyOfPosition), 0 for a key without one.
uint8_t PositionOfMacKey(uint8_t keyCode);

// The Mac OS Roman character the key types on a US layout, shifted or not;
// control keys give their control characters (Return 0x0D, Escape 0x1B,
// arrows 0x1C-0x1F, ...); 0 when the key types nothing.
uint8_t CharacterOfMacKey(uint8_t keyCode, bool shifted);
