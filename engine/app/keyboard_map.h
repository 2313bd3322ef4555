// The keyboard map: the translation between the engine's key numbers
// (key_state.h) and the bits of the platform's key map, and the two direct
// tests of the keys held at this moment.
//
// The key map's bits are numbered as a bit test numbers them: bit 0 is the
// high bit of the first byte. Only the keys of the desktop's keyboard that
// the game knows have a bit: the letters, digits and punctuation, Return,
// Tab, Space, Delete, Escape, the keypad, F1 to F15, Help, Home, End, Page
// Up, Page Down, Forward Delete, the arrows, and the five modifiers.
#pragma once

#include <cstdint>

// By key number: the key's bit, 255 for a key number without a key.
extern uint8_t keyToCode[256];
// By bit: the key number, 255 for none. Both are filled before main runs.
extern uint8_t codeToKey[256];

// Whether the key is held at this moment (Caps Lock: while it is locked),
// whatever the engine's key tables hold; a key number without a key reads up.
uint8_t KeyDown(uint8_t key);
// Whether any key of the key map is held (or Caps Lock locked).
uint8_t AnyKey();
