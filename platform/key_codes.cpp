/*
 * Translates between the X server's hardware codes, Mac key codes and SDL 1.2 key symbols, and
 * gives the character a Mac key types on a US layout. Two constant lists, one of positions and one
 * of characters, are turned into direct lookup arrays on first use and only read after that.
 * Symbols below 128 go through the array built from the unshifted characters; the higher ones are
 * matched by range or by a switch. The order of entries in both lists matters, because the first
 * entry for a key or character wins in the reverse lookups. Unknown input gives kNoKey when a key
 * is asked for, and 0 when a position or character is.
 */
#include "platform/key_codes.h"

#include <array>

namespace {
// One key place. Several hardware codes may share a key code, but each hardware code should appear
// once, since a later entry would replace an earlier one.
struct PositionKey {
    uint8_t hardwareCode;
    uint8_t keyCode;
};

// The X server's key codes of a US PC keyboard and the key at the same place
// on the keyboard the key codes were made for. Print, Scroll Lock and Pause
// sit where F13, F14 and F15 sat; Insert where Help sat.
constexpr PositionKey kPositionKeys[] = {
    {9, kKeyEscape},
    {10, kKey1},
    {11, kKey2},
    {12, kKey3},
    {13, kKey4},
    {14, kKey5},
    {15, kKey6},
    {16, kKey7},
    {17, kKey8},
    {18, kKey9},
    {19, kKey0},
    {20, kKeyMinus},
    {21, kKeyEqual},
    {22, kKeyDelete},
    {23, kKeyTab},
    {24, kKeyQ},
    {25, kKeyW},
    {26, kKeyE},
    {27, kKeyR},
    {28, kKeyT},
    {29, kKeyY},
    {30, kKeyU},
    {31, kKeyI},
    {32, kKeyO},
    {33, kKeyP},
    {34, kKeyLeftBracket},
    {35, kKeyRightBracket},
    {36, kKeyReturn},
    {37, kKeyCommand},
    {38, kKeyA},
    {39, kKeyS},
    {40, kKeyD},
    {41, kKeyF},
    {42, kKeyG},
    {43, kKeyH},
    {44, kKeyJ},
    {45, kKeyK},
    {46, kKeyL},
    {47, kKeySemicolon},
    {48, kKeyQuote},
    {49, kKeyGrave},
    {50, kKeyShift},
    {51, kKeyBackslash},
    {52, kKeyZ},
    {53, kKeyX},
    {54, kKeyC},
    {55, kKeyV},
    {56, kKeyB},
    {57, kKeyN},
    {58, kKeyM},
    {59, kKeyComma},
    {60, kKeyPeriod},
    {61, kKeySlash},
    {62, kKeyShift},
    {63, kKeyKeypadMultiply},
    {64, kKeyOption},
    {65, kKeySpace},
    {66, kKeyCapsLock},
    {67, kKeyF1},
    {68, kKeyF2},
    {69, kKeyF3},
    {70, kKeyF4},
    {71, kKeyF5},
    {72, kKeyF6},
    {73, kKeyF7},
    {74, kKeyF8},
    {75, kKeyF9},
    {76, kKeyF10},
    {78, kKeyF14},
    {79, kKeyKeypad7},
    {80, kKeyKeypad8},
    {81, kKeyKeypad9},
    {82, kKeyKeypadMinus},
    {83, kKeyKeypad4},
    {84, kKeyKeypad5},
    {85, kKeyKeypad6},
    {86, kKeyKeypadPlus},
    {87, kKeyKeypad1},
    {88, kKeyKeypad2},
    {89, kKeyKeypad3},
    {90, kKeyKeypad0},
    {91, kKeyKeypadDecimal},
    {94, kKeyISOSection},
    {95, kKeyF11},
    {96, kKeyF12},
    {104, kKeyKeypadEnter},
    {105, kKeyCommand},
    {106, kKeyKeypadDivide},
    {107, kKeyF13},
    {108, kKeyOption},
    {110, kKeyHome},
    {111, kKeyUpArrow},
    {112, kKeyPageUp},
    {113, kKeyLeftArrow},
    {114, kKeyRightArrow},
    {115, kKeyEnd},
    {116, kKeyDownArrow},
    {117, kKeyPageDown},
    {118, kKeyHelp},
    {119, kKeyForwardDelete},
    {121, kKeyMute},
    {122, kKeyVolumeDown},
    {123, kKeyVolumeUp},
    {125, kKeyKeypadEquals},
    {127, kKeyF15},
    {133, kKeyControl},
    {134, kKeyControl},
};

// SDL 1.2 key symbols beyond ASCII.
enum : uint16_t {
    // Entries without a value count up from the one before, so inserting or reordering names
    // shifts all that follow up to the next explicit number. Here the run from 266 puts kSymUp at
    // 273 and kSymF1 at 282.
    kSymKeypad0 = 256,
    kSymKeypadPeriod = 266,
    kSymKeypadDivide,
    kSymKeypadMultiply,
    kSymKeypadMinus,
    kSymKeypadPlus,
    kSymKeypadEnter,
    kSymKeypadEquals,
    kSymUp,
    kSymDown,
    kSymRight,
    kSymLeft,
    kSymInsert,
    kSymHome,
    kSymEnd,
    kSymPageUp,
    kSymPageDown,
    kSymF1,
    // The function keys are consecutive, so this is 282 + 14 = 296; MacKeyOfSymbol relies on that
    // for its range test.
    kSymF15 = kSymF1 + 14,
    // The numbering starts again here because 297 to 300 are not handled; they end as kNoKey.
    kSymCapsLock = 301,
    kSymScrollLock,
    kSymRightShift,
    kSymLeftShift,
    kSymRightCtrl,
    kSymLeftCtrl,
    kSymRightAlt,
    kSymLeftAlt,
    kSymRightMeta,
    kSymLeftMeta,
    kSymLeftSuper,
    kSymRightSuper,
    // Skips 313 and 314, which have no key here either.
    kSymHelp = 315,
    kSymPrint,
    // Lies in the ASCII range, so MacKeyOfSymbol must test for it before its ASCII lookup.
    kSymPause = 19,
};

// Indexed by the digit itself, so the order must stay 0 to 9.
constexpr uint8_t kKeypadDigits[10] = {kKeyKeypad0, kKeyKeypad1, kKeyKeypad2, kKeyKeypad3, kKeyKeypad4,
                                       kKeyKeypad5, kKeyKeypad6, kKeyKeypad7, kKeyKeypad8, kKeyKeypad9};
// Indexed by the function key's number less one: F1 is at 0, F15 at 14.
constexpr uint8_t kFunctionKeys[15] = {kKeyF1, kKeyF2,  kKeyF3,  kKeyF4,  kKeyF5,  kKeyF6,  kKeyF7, kKeyF8,
                                       kKeyF9, kKeyF10, kKeyF11, kKeyF12, kKeyF13, kKeyF14, kKeyF15};

// What each key types on a US layout, unshifted and shifted.
struct KeyCharacters {
    // Must be below 128, as it indexes the character arrays.
    uint8_t keyCode;
    uint8_t plain;
    uint8_t shifted;
};
// Order decides which key a character leads back to. The period is listed before the keypad's
// decimal point, so '.' finds kKeyPeriod, and Escape comes before kKeyKeypadClear for 0x1B. Only
// unshifted characters count in that search: '*' is shifted on the 8 key, so it finds
// kKeyKeypadMultiply. All function keys type 0x10, so this character cannot tell them apart.
constexpr KeyCharacters kKeyCharacters[] = {
    {kKeyA, 'a', 'A'},
    {kKeyS, 's', 'S'},
    {kKeyD, 'd', 'D'},
    {kKeyF, 'f', 'F'},
    {kKeyH, 'h', 'H'},
    {kKeyG, 'g', 'G'},
    {kKeyZ, 'z', 'Z'},
    {kKeyX, 'x', 'X'},
    {kKeyC, 'c', 'C'},
    {kKeyV, 'v', 'V'},
    {kKeyISOSection, '<', '>'},
    {kKeyB, 'b', 'B'},
    {kKeyQ, 'q', 'Q'},
    {kKeyW, 'w', 'W'},
    {kKeyE, 'e', 'E'},
    {kKeyR, 'r', 'R'},
    {kKeyY, 'y', 'Y'},
    {kKeyT, 't', 'T'},
    {kKey1, '1', '!'},
    {kKey2, '2', '@'},
    {kKey3, '3', '#'},
    {kKey4, '4', '$'},
    {kKey6, '6', '^'},
    {kKey5, '5', '%'},
    {kKeyEqual, '=', '+'},
    {kKey9, '9', '('},
    {kKey7, '7', '&'},
    {kKeyMinus, '-', '_'},
    {kKey8, '8', '*'},
    {kKey0, '0', ')'},
    {kKeyRightBracket, ']', '}'},
    {kKeyO, 'o', 'O'},
    {kKeyU, 'u', 'U'},
    {kKeyLeftBracket, '[', '{'},
    {kKeyI, 'i', 'I'},
    {kKeyP, 'p', 'P'},
    {kKeyReturn, 0x0D, 0x0D},
    {kKeyL, 'l', 'L'},
    {kKeyJ, 'j', 'J'},
    {kKeyQuote, '\'', '"'},
    {kKeyK, 'k', 'K'},
    {kKeySemicolon, ';', ':'},
    {kKeyBackslash, '\\', '|'},
    {kKeyComma, ',', '<'},
    {kKeySlash, '/', '?'},
    {kKeyN, 'n', 'N'},
    {kKeyM, 'm', 'M'},
    {kKeyPeriod, '.', '>'},
    {kKeyTab, 0x09, 0x09},
    {kKeySpace, ' ', ' '},
    {kKeyGrave, '`', '~'},
    {kKeyDelete, 0x08, 0x08},
    {kKeyEscape, 0x1B, 0x1B},
    {kKeyKeypadDecimal, '.', '.'},
    {kKeyKeypadMultiply, '*', '*'},
    {kKeyKeypadPlus, '+', '+'},
    {kKeyKeypadClear, 0x1B, 0x1B},
    {kKeyKeypadDivide, '/', '/'},
    {kKeyKeypadEnter, 0x03, 0x03},
    {kKeyKeypadMinus, '-', '-'},
    {kKeyKeypadEquals, '=', '='},
    {kKeyKeypad0, '0', '0'},
    {kKeyKeypad1, '1', '1'},
    {kKeyKeypad2, '2', '2'},
    {kKeyKeypad3, '3', '3'},
    {kKeyKeypad4, '4', '4'},
    {kKeyKeypad5, '5', '5'},
    {kKeyKeypad6, '6', '6'},
    {kKeyKeypad7, '7', '7'},
    {kKeyKeypad8, '8', '8'},
    {kKeyKeypad9, '9', '9'},
    {kKeyF1, 0x10, 0x10},
    {kKeyF2, 0x10, 0x10},
    {kKeyF3, 0x10, 0x10},
    {kKeyF4, 0x10, 0x10},
    {kKeyF5, 0x10, 0x10},
    {kKeyF6, 0x10, 0x10},
    {kKeyF7, 0x10, 0x10},
    {kKeyF8, 0x10, 0x10},
    {kKeyF9, 0x10, 0x10},
    {kKeyF10, 0x10, 0x10},
    {kKeyF11, 0x10, 0x10},
    {kKeyF12, 0x10, 0x10},
    {kKeyF13, 0x10, 0x10},
    {kKeyF14, 0x10, 0x10},
    {kKeyF15, 0x10, 0x10},
    {kKeyHelp, 0x05, 0x05},
    {kKeyHome, 0x01, 0x01},
    {kKeyPageUp, 0x0B, 0x0B},
    {kKeyForwardDelete, 0x7F, 0x7F},
    {kKeyEnd, 0x04, 0x04},
    {kKeyPageDown, 0x0C, 0x0C},
    {kKeyLeftArrow, 0x1C, 0x1C},
    {kKeyRightArrow, 0x1D, 0x1D},
    {kKeyDownArrow, 0x1F, 0x1F},
    {kKeyUpArrow, 0x1E, 0x1E},
};

// The arrays are sized to their index: any byte for a hardware code, below 128 for key codes and
// ASCII. In the two that yield key codes an empty slot holds kNoKey; in the other three it holds
// 0.
struct Tables {
    std::array<uint8_t, 256> keyOfPosition;
    std::array<uint8_t, 128> positionOfKey;
    std::array<uint8_t, 128> keyOfAscii;
    std::array<uint8_t, 128> plain;
    std::array<uint8_t, 128> shifted;
};

// Starts from all zeros, then marks the two key code arrays with kNoKey, so that slots no entry
// reaches read as no key.
Tables BuildTables() {
    Tables t{};
    t.keyOfPosition.fill(kNoKey);
    t.keyOfAscii.fill(kNoKey);
    // Fills both directions at once. Zero can mean "not set yet" for a position because the listed
    // hardware codes start at 9. Shift is listed at 50 and 62: both lead to kKeyShift, while
    // kKeyShift leads back to 50. Moving the right-hand entry first would change the injected key.
    for (const PositionKey& entry : kPositionKeys) {
        t.keyOfPosition[entry.hardwareCode] = entry.keyCode;
        // The left-hand key of a pair is the one injected for a key code.
        if (!t.positionOfKey[entry.keyCode]) t.positionOfKey[entry.keyCode] = entry.hardwareCode;
    }
    // Keys without an entry, such as Shift and Command, keep the character 0 in both arrays.
    for (const KeyCharacters& entry : kKeyCharacters) {
        t.plain[entry.keyCode] = entry.plain;
        t.shifted[entry.keyCode] = entry.shifted;
        // Main-keyboard keys first: the keypad's characters are typed elsewhere too.
        if (entry.plain < 128 && t.keyOfAscii[entry.plain] == kNoKey)
            t.keyOfAscii[entry.plain] = entry.keyCode;
    }
    t.keyOfAscii[0x7F] = kKeyForwardDelete;  // SDL's Delete symbol is ASCII DEL
    return t;
}

// Built on the first call and shared by all later ones. C++ makes the initialisation of a local
// static run once, even when threads call together.
const Tables& KeyTables() {
    static const Tables tables = BuildTables();
    return tables;
}
}  // namespace

// Needs no range check, since the array covers every byte value. A code the list leaves out, such
// as 77, gives kNoKey.
uint8_t MacKeyOfPosition(uint8_t hardwareCode) { return KeyTables().keyOfPosition[hardwareCode]; }

// The result 0 means the key has no known position; no listed key uses hardware code 0.
uint8_t PositionOfMacKey(uint8_t keyCode) { return keyCode < 128 ? KeyTables().positionOfKey[keyCode] : 0; }

// Several symbols can give the same key, so the result cannot be turned back into the exact
// symbol.
uint8_t MacKeyOfSymbol(uint16_t symbol) {
    if (symbol == kSymPause) return kKeyF15;  // the one symbol below 128 that types nothing
    if (symbol < 128) {
        uint8_t c = uint8_t(symbol);
        // The lookup knows letters by their unshifted form only, so 'A' (65) is folded to 'a'
        // (97); without this, capitals would find no key.
        if (c >= 'A' && c <= 'Z') c = uint8_t(c - 'A' + 'a');
        return KeyTables().keyOfAscii[c];
    }
    // Symbol 263 is 256 + 7 and so gives kKeyKeypad7.
    if (symbol >= kSymKeypad0 && symbol < kSymKeypad0 + 10) return kKeypadDigits[symbol - kSymKeypad0];
    // Symbol 284 is 282 + 2 and so gives kKeyF3.
    if (symbol >= kSymF1 && symbol <= kSymF15) return kFunctionKeys[symbol - kSymF1];
    // What remains has no regular order to compute from. Symbols from 128 to 255 also come this
    // far and fall to the default.
    switch (symbol) {
        case kSymKeypadPeriod:
            return kKeyKeypadDecimal;
        case kSymKeypadDivide:
            return kKeyKeypadDivide;
        case kSymKeypadMultiply:
            return kKeyKeypadMultiply;
        case kSymKeypadMinus:
            return kKeyKeypadMinus;
        case kSymKeypadPlus:
            return kKeyKeypadPlus;
        case kSymKeypadEnter:
            return kKeyKeypadEnter;
        case kSymKeypadEquals:
            return kKeyKeypadEquals;
        case kSymUp:
            return kKeyUpArrow;
        case kSymDown:
            return kKeyDownArrow;
        case kSymRight:
            return kKeyRightArrow;
        case kSymLeft:
            return kKeyLeftArrow;
        // Insert, Scroll Lock and Print are placed as in kPositionKeys, so a key gives the same
        // code whether looked up by position or by symbol. A change to one mapping needs the same
        // change in the other.
        case kSymInsert:
            return kKeyHelp;
        case kSymHome:
            return kKeyHome;
        case kSymEnd:
            return kKeyEnd;
        case kSymPageUp:
            return kKeyPageUp;
        case kSymPageDown:
            return kKeyPageDown;
        case kSymCapsLock:
            return kKeyCapsLock;
        case kSymScrollLock:
            return kKeyF14;
        case kSymRightShift:
        case kSymLeftShift:
            return kKeyShift;
        // Control acts as Command, and the Meta and Super keys below act as Control, matching
        // hardware codes 37, 105, 133 and 134. Left and right are not told apart.
        case kSymRightCtrl:
        case kSymLeftCtrl:
            return kKeyCommand;
        case kSymRightAlt:
        case kSymLeftAlt:
            return kKeyOption;
        case kSymRightMeta:
        case kSymLeftMeta:
        case kSymLeftSuper:
        case kSymRightSuper:
            return kKeyControl;
        case kSymHelp:
            return kKeyHelp;
        case kSymPrint:
            return kKeyF13;
        default:
            return kNoKey;
    }
}

// For kKey2 this gives '2', or '@' when shifted. Only Shift is considered; Caps Lock is left to
// the caller. Zero means the key types nothing or the code is out of range.
uint8_t CharacterOfMacKey(uint8_t keyCode, bool shifted) {
    if (keyCode >= 128) return 0;
    return shifted ? KeyTables().shifted[keyCode] : KeyTables().plain[keyCode];
}
