/*
 * Makes the recolouring tables in three groups: computed ones, ones read by name, and a later set
 * of hue tables. A table is indexed by a colour value and holds the colour to draw instead.
 * BuildLookupTables reads grayRGBINDEX and APPL.buildDepth, so both must be ready before it runs.
 */
#include "game/core/lookup_tables.h"

#include "engine/app/startup.h"
#include "engine/core/application.h"
#include "engine/pixels/colour_tables.h"
#include "game/core/colour_math_tables.h"
#include "game/view/shadow_mode.h"

uint16_t* noheroTABLE;
uint16_t* swampTABLE;
uint16_t* henchTABLE[4];
uint16_t* splatTABLE;
uint16_t* glowTABLE;
uint16_t* eggTable;
uint16_t* poisonTABLE;
uint16_t *fireTABLE, *shieldTABLE, *purpleTABLE, *laserTABLE, *stoneTABLE, *teleportTABLE, *dirtTABLE, *medusaTABLE,
    *bkguardTABLE, *orbTABLE, *bombMutantTABLE;
uint16_t* slimeTABLE[2];
uint16_t* bossEyeTABLE[2];
uint16_t* waterTABLE;

namespace {

// One entry for each 15-bit colour, 0 to 32767.
constexpr int32_t kEntries = 32768;

uint16_t* NewTable() {
    void* table = nullptr;
    NewLookupTable(&table);
    return static_cast<uint16_t*>(table);
}

// Allocates a table and fills it from one hue; the calls below differ only in hue, saturation and
// value scale.
uint16_t* NewHueTable(uint16_t hue, int32_t saturation, int32_t valueScale) {
    uint16_t* table = NewTable();
    MakeHueTable3(table, hue, saturation, valueScale, 100);
    return table;
}

// The henchmen's three dark colours, and what each table makes of them.
constexpr uint16_t kHenchColours[3] = {6, 6348, 12691};

// Read as five bits each of red, green and blue, colour 6 is blue 6, and table 0 turns it into
// 0x1800, which is red 6. Table 1 turns the same colour into 0x0842, a grey with 2 in each part.
void BuildHenchTables() {
    const uint16_t replacements[4][3] = {
        {0x1800, 0x30C6, 0x4D8C},
        {0x0842, 0x18C6, 0x294A},
        {grayRGBINDEX[12], grayRGBINDEX[8], grayRGBINDEX[2]},
        {0x0CC0, 0x2586, 0x426C},
    };
    for (int t = 0; t < 4; t++) {
        henchTABLE[t] = NewTable();
        // Only three entries are written; the others keep what NewLookupTable put there.
        for (int c = 0; c < 3; c++) henchTABLE[t][kHenchColours[c]] = replacements[t][c];
    }
}

void BuildMaskTable() {
    const uint16_t transparent = TransparentValue(APPL.buildDepth);
    // The whole table starts transparent, and the listed values are then set to 0, so the order of
    // these two loops matters.
    for (uint16_t& entry : maskTABLE) entry = transparent;
    for (int value : {255, 140, 141, 142, 1, 2, 32}) maskTABLE[value] = 0;
    // The OR keeps layers that were already in the mask.
    maskLAYERS |= 0x5C;  // layers 2, 3, 4 and 6
}

}  // namespace

uint16_t TransparentValue(int16_t depth) {
    if (depth == 8) return 0;
    return depth == 16 ? 0x7FFF : 0xFFFF;
}

void BuildLookupTables() {
    noheroTABLE = NewTable();
    for (int32_t i = 0; i < kEntries; i++)
        noheroTABLE[i] = i == grayRGBINDEX[15] ? grayRGBINDEX[15] : grayRGBINDEX[14];
    swampTABLE = NewHueTable(12000, 35000, 40000);
    BuildHenchTables();
    BuildMaskTable();
    splatTABLE = NewHueTable(20000, 45000, 50000);
    glowTABLE = NewHueTable(15000, 65535, 65535);
    eggTable = NewHueTable(8000, 65535, 65535);
}

void LoadLookupTables() {
    // Pairs each global with its file name, since the two do not always match: purpleTABLE comes
    // from "Armor Table" and medusaTABLE from "Snakes Table". The loader gets the pointer's
    // address so that it can set the global.
    const struct {
        uint16_t** table;
        const char* name;
    } files[] = {
        {&fireTABLE, "Fire Table"},         {&shieldTABLE, "Shield Table"},      {&purpleTABLE, "Armor Table"},
        {&laserTABLE, "Laser Table"},       {&stoneTABLE, "Stone Table"},        {&teleportTABLE, "Teleport Table"},
        {&dirtTABLE, "Dirt Table"},         {&medusaTABLE, "Snakes Table"},      {&bkguardTABLE, "BK Guards Table"},
        {&orbTABLE, "Orb Table"},           {&bombMutantTABLE, "Bomb Mutant Table"},
    };
    for (const auto& file : files) LoadColorTableRU3(file.table, file.name);
}

void BuildMoreHueTables() {
    // Same hue and saturation as splatTABLE, but with the value scale at 65535 instead of 50000.
    slimeTABLE[0] = NewHueTable(20000, 45000, 65535);
    slimeTABLE[1] = NewHueTable(30000, 25000, 65535);
    bossEyeTABLE[0] = NewHueTable(60000, 45000, 65535);
    bossEyeTABLE[1] = NewHueTable(57000, 25000, 65535);
    waterTABLE = NewHueTable(43690, 25000, 65535);
}
