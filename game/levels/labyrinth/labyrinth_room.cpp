// The labyrinth as a room of the castle: an empty level of the hero's
// skill's size with the labyrinth's piece sets, its sky and its two door
// exits, generated anew on every entry.
#include <cstring>

#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/levels/level.h"
#include "engine/levels/setup_sky_map.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/levels/back_procedures.h"
#include "game/levels/labyrinth/auto_pieces.h"
#include "game/levels/labyrinth/labyrinth.h"
#include "game/levels/level_file_extras.h"
#include "game/view/day_night.h"

namespace {
constexpr int16_t kSunRow = 440;
constexpr uint32_t kExitSlots = 8;

// Where the two doors lead: [west][0] the top door, [west][1] the bottom.
constexpr const char* kDoorExits[2][2] = {{"Black Knight's Brewery", "East Tower Top"},
                                          {"West Tower Top", "West Tower Wall"}};

void NewExitTable(Array<Name31>* table, const char* name) {
    table->Init(kExitSlots);
    table->SetName(name);
}

void LoadLabyrinthSky() {
    CopyString(builtInCryptKEY, mainLEVEL.skyMap.cryptKey);
    mainLEVEL.skyMap.Load("Labyrinth", &mainLEVEL.skyFolder);
    SetupSkyMap(&mainLEVEL, BackProc_Clip, BackProc_NoClip);
    mainLEVEL.skyMap.horizon = kSunRow;
    CalcSkyColors();
    UpdateSkyColors(1);
}
}  // namespace

void SetLabyrinthSize(int8_t skill) {
    constexpr struct {
        int8_t sizeH, roomRand, tunnels;
    } kSizes[] = {{4, 2, 0}, {5, 2, 0}, {6, 2, 75}, {7, 2, 100}};
    const auto& size = kSizes[skill < 0 ? 0 : skill > 3 ? 3 : skill];
    labySizeH = size.sizeH;
    roomRandH = size.roomRand;
    tunnelPerc = size.tunnels;
    labySizeV = int8_t(labySizeH + 2);
    labyWidth = int16_t(21 * labySizeH);
    labyHeight = int16_t(14 * labySizeV);
}

void LoadLabyrinth(uint8_t west) {
    SetLabyrinthSize(heroFILE.SkillLevel());
    InitGeneratedLevel(labyWidth, labyHeight,
                       {"Basic Stamps", "Basic Stuff", "Labyrinths", "Basic Assembly", "Doors & Windows", "Zorozu Basic"});
    LoadLabyrinthSky();
    RU3_CheckPieceSets(&mainLEVEL, &levelEXTRA);

    JX_DisposePtr(labyAccess);
    labyAccess = static_cast<uint8_t*>(JX_NewPtr(size_t(labySizeH) * size_t(labySizeV)));
    if (!labyAccess) {
        ErrorDialog("Sorry, a memory error has occured.", "allocate labyrinth memory", 0, 1);
        return;
    }
    BuildNewLabyrinth(west);

    NewExitTable(&mainLEVEL.doorExit, "mainLEVEL.doorExit");
    NewExitTable(&mainLEVEL.sideExit, "mainLEVEL.sideExit");
    // The top door carries door link 1792 and the bottom door 1793: door
    // exits 0 and 1.
    const int side = west ? 1 : 0;
    CToPStr(kDoorExits[side][0], mainLEVEL.doorExit[0].text);
    CToPStr(kDoorExits[side][1], mainLEVEL.doorExit[1].text);
}

void ExitLabyrinth() {
    JX_DisposePtr(labyAccess);
    labyAccess = nullptr;
    inLABY = 0;
}
