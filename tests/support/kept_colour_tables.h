// The main colour table and the game's lookup tables as a test found them,
// put back when it ends: loading the resources again disposes of the colour
// table in use and reads another (none from a damaged copy), and makes every
// lookup table anew; the suites after the test go on drawing with the
// running program's. Meanwhile the test starts with no colour table, as a
// program does; the tables it made are disposed of.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/display/brightness.h"
#include "engine/pixels/colour_tables.h"
#include "engine/pixels/main_colour_table.h"
#include "game/core/lookup_tables.h"
#include "platform/toolkit/color_conversions.h"

class KeptColourTables {
public:
    KeptColourTables() : colours(std::exchange(mainCLUT, nullptr)), coloursID(clutID) {
        for (uint16_t** table : Tables()) lookups.push_back(*table);
    }
    ~KeptColourTables() {
        size_t index = 0;
        for (uint16_t** table : Tables()) {
            if (*table != lookups[index]) DisposeLookupTable(table);
            *table = lookups[index++];
        }
        DisposeCTable(mainCLUT);
        mainCLUT = colours;
        clutID = coloursID;
    }
    KeptColourTables(const KeptColourTables&) = delete;
    KeptColourTables& operator=(const KeptColourTables&) = delete;

private:
    static std::vector<uint16_t**> Tables() {
        return {&noheroTABLE,   &swampTABLE,    &henchTABLE[0],   &henchTABLE[1],   &henchTABLE[2],   &henchTABLE[3],
                &splatTABLE,    &glowTABLE,     &eggTable,        &fireTABLE,       &shieldTABLE,     &purpleTABLE,
                &laserTABLE,    &stoneTABLE,    &teleportTABLE,   &dirtTABLE,       &medusaTABLE,     &bkguardTABLE,
                &orbTABLE,      &bombMutantTABLE, &slimeTABLE[0], &slimeTABLE[1],   &bossEyeTABLE[0], &bossEyeTABLE[1],
                &waterTABLE};
    }
    CTabHandle colours;
    int16_t coloursID;
    std::vector<uint16_t*> lookups;
};
