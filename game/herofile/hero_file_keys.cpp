/*
 * Turns key slots into labels and action numbers through fixed tables, and recolours the hero's
 * 16-bit lookup table. CalculateColors resets the table and then passes over it once for each of
 * the four colours. Each pass picks its entries by the hues of a cached, unchanged table, so the
 * result of one pass never decides what the next one matches.
 */
#include "game/herofile/hero_file_keys.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/application.h"
#include "engine/input/joystick_actions.h"
#include "engine/pixels/colour_tables.h"
#include "engine/text/strings.h"
#include "game/core/input_devices.h"
#include "game/herofile/hero_file.h"
#include "platform/key_codes.h"

namespace {
constexpr uint8_t kNamedKeys[] = {36, 48, 49, 51, 53, 71, 76, 123, 124, 125, 126};

struct KeyName {
    uint8_t key;
    const char* name;
};
constexpr KeyName kKeyNames[] = {{51, "del"},  {71, "clr"},  {48, "tab"},  {36, "rtn"},
                                 {49, "spc"},  {53, "esc"},  {123, "lft"}, {124, "rgt"},
                                 {125, "dwn"}, {126, "up"},  {76, "ent"}};

// The printed characters by key number; 0 for none.
constexpr char kCharCodes[128] = {
    'a', 's', 'd', 'f', 'h', 'g', 'z', 'x', 'c', 'v', 0,   'b', 'q', 'w', 'e', 'r',  // 0
    'y', 't', '1', '2', '3', '4', '6', '5', '+', '9', '7', '-', '8', '0', ']', 'o',  // 16
    'u', '[', 'i', 'p', 0,   'l', 'j', '\'', 'k', ';', '\\', ',', '/', 'n', 'm', '.',  // 32
    0,   0,   '`', 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    // 48
    0,   '.', 0,   '*', 0,   '+', 0,   0,   0,   0,   0,   '/', 0,   0,   '-', 0,    // 64
    0,   '=', '0', '1', '2', '3', '4', '5', '6', '7', 0,   '8', '9', 0,   0,   0,    // 80
};

// Between them the two tables name actions 0 to 9 and 11 to 14 once each; action 10 belongs to no
// slot.
constexpr int8_t kKeyActions[9] = {0, 1, 2, 3, 6, 7, 4, 11, 12};
constexpr int8_t kJoyActions[5] = {5, 8, 9, 13, 14};

// The identity table the bands are recoloured from, and the hue (degrees)
// and value of each of its colours, converted once: the table is rebuilt
// whenever a hero's settings are read.
uint16_t* origTable;
struct OwnColour {
    int16_t degrees;
    uint16_t value;
};
OwnColour origCOLOURS[32768];

HSVColor HSVOf(uint16_t pixel) {
    RGBColor rgb{};
    IndexToRGB_16(pixel, &rgb);
    HSVColor hsv{};
    RGBToHSV(&rgb, &hsv);
    return hsv;
}
}  // namespace

uint8_t SpecialKey(uint8_t key) { return std::find(std::begin(kNamedKeys), std::end(kNamedKeys), key) != std::end(kNamedKeys); }

// The table lists 96 characters and the rest are zero, so the arrows (123 to 126) give '_' like
// numbers from 128 up. GetKeyString takes '_' as the sign to look for a name instead.
char GetCharCode(uint8_t key) { return key < 128 && kCharCodes[key] ? kCharCodes[key] : '_'; }

int8_t GetKeyAction(int8_t slot) { return slot >= 0 && slot < 9 ? kKeyActions[slot] : -1; }

int8_t GetJoyAction(int8_t slot) { return slot >= 0 && slot < 5 ? kJoyActions[slot] : -1; }

int8_t GetOppositeAction(int8_t action) {
    switch (action) {
        case 0: return 1;
        case 1: return 0;
        case 2: return 3;
        case 3: return 2;
        case 8: return 9;
        case 9: return 8;
        default: return -1;
    }
}

uint8_t CheckJoystickAssignments() {
    uint8_t any = 0;
    auto mark = [&any](int8_t action) {
        const bool bound = FindJoystickActionSource(action) != -1;
        // Indexed by action number, not by slot, so the array must reach index 14; entry 10 is
        // left as it was.
        joyButtonDraw[action] = bound ? 1 : 0;
        if (bound) any = 1;
    };
    for (int8_t slot = 0; slot < 9; slot++) mark(GetKeyAction(slot));
    for (int8_t slot = 0; slot < 5; slot++) mark(GetJoyAction(slot));
    std::fill(std::begin(joyButtonDown), std::end(joyButtonDown), 0);
    return any;
}

void AdjustLookupHue(uint16_t* table, int16_t hue, uint16_t colour) {
    // The hero's pictures are drawn through 16-bit tables only.
    if (!table || APPL.buildDepth != 16) return;
    if (!origTable) {
        NewLookupTable(&origTable);
        for (int32_t i = 1; i < 32768; i++) {
            const HSVColor own = HSVOf(origTable[i]);
            // A hue runs from 0 to 65535 for the full circle, so 16384 becomes 90 degrees. The
            // product is taken in 32 bits because it would not fit in 16.
            origCOLOURS[i] = {int16_t(int32_t(own.hue) * 360 / 65536), own.value};
        }
    }
    const HSVColor target = HSVOf(colour);
    // Truncating remainders: the band of hue 0 is -8 to 8, with no wrap.
    const int32_t lo = (hue - 8) % 360, hi = (hue + 8) % 360;
    for (int32_t i = 1; i < 32768; i++) {
        const OwnColour& own = origCOLOURS[i];
        if (own.degrees < lo || own.degrees > hi) continue;
        // A target value of 32768 leaves the brightness alone. A target of 40000 adds 7232, so an
        // own value of 20000 becomes 27232 and one of 60000 stops at 65535.
        const int32_t value = std::clamp(int32_t(own.value) + target.value - 32768, 0, 65535);
        const HSVColor moved{target.hue, target.saturation, uint16_t(value)};
        RGBColor rgb{};
        HSVToRGB(&moved, &rgb);
        // Keeps the top five bits of each channel, red highest: full white is 31, 31, 31 and packs
        // to 32767.
        table[i] = uint16_t((rgb.red >> 11) << 10 | (rgb.green >> 11) << 5 | (rgb.blue >> 11));
    }
}

uint8_t HeroFile::GetKeyString(int8_t slot, StringPtr label, uint8_t brackets) const {
    std::string text;
    const bool inRange = slot >= 0 && slot < 9;
    const bool named = !inRange || keyChar[slot] == '_';
    if (named) {
        text = "???";
        for (const KeyName& key : kKeyNames)
            if (inRange && key.key == keyNum[slot]) text = key.name;
    } else {
        text = char(std::toupper(static_cast<unsigned char>(keyChar[slot])));
    }
    if (brackets) text = "[" + text + "]";
    CToPStr(text.c_str(), label);
    return named ? 1 : 0;
}

void HeroFile::CalculateColors() {
    if (!colorTable) return;
    // Each pass writes only the entries inside its band, so without the reset colours from earlier
    // settings would remain. The order counts too: pants cover 5 to 21 degrees and boots 0 to 8,
    // and the boots, coming later, take 5 to 8.
    ResetLookupTable(&colorTable.table);
    AdjustLookupHue(colorTable, 75, shirt);
    AdjustLookupHue(colorTable, 13, pants);
    AdjustLookupHue(colorTable, 0, boots);
    AdjustLookupHue(colorTable, 48, hair);
}

void HeroFile::DefaultColors() {
    shirt = 13801;
    pants = 12548;
    boots = 14563;
    hair = 15744;
    CalculateColors();
}
