/*
 * Fills the globals the game draws and plays with, in one fixed run from LoadResources. The
 * application's resource file is checked first, so that damage is named before the loaders rely on
 * it. Colour tables, sound channels and number tables follow, then the pixel maps, and after them
 * the steps that use those maps, such as the shadow colours and the layouts.
 */
#include "game/core/resources.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/display/brightness.h"
#include "engine/files/failure_words.h"
#include "engine/files/old/open_files_old.h"
#include "engine/pixels/colour_tables.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/sound/al_sources.h"
#include "engine/sprites/layout.h"
#include "game/core/colour_math_tables.h"
#include "game/core/game_fonts.h"
#include "game/core/interface_resources.h"
#include "game/core/lookup_tables.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/core/sound_table.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/shadow_table.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"
#include "platform/toolkit/color_conversions.h"
#include "platform/user_folders.h"

namespace {

constexpr int16_t kMainColourTable = 128;
// The colour table the engine builds its brightness tables from.
constexpr int16_t kBrightnessColourTable = 133;
// The shadow colours, the table made from them, and the masks' colours.
void LoadShadowColours() {
    LoadCLUTVT3(&shadowsCLUT, "Shadows CLUT");
    BuildShadowTable(&shadTABLE, backPMAP, shadowsCLUT);
    (*masksPMAP)->pmTable = shadowsCLUT;
    // The masks share the handle of shadowsCLUT, not a copy, so disposing of that table would
    // leave the pixel map with a dead handle. A null here means the shadow colours did not load.
    if (!(*masksPMAP)->pmTable) AlertDialog("Failed to load the level's mask color table.", "", "OK");
}

// The application's own resource file, damaged or without a whole colour
// table, is reported by name: the game's colours would otherwise go wrong
// without a word. (Without the file, the system's colours stand in.)
void ReportDamagedApplicationResources() {
    const std::string path = ApplicationResourcePath(PlatformGetUserFolders().executableFolder);
    const OSErr opened = ApplicationResourcesOpened();
    std::string damage;
    // An item that is no file was reported by its opener.
    if (opened != noErr && opened != fnfErr && !PlatformRefusalReported(path)) {
        damage = FailureDetail(path, opened);
    } else if (opened == noErr) {
        for (int16_t id : {kMainColourTable, kBrightnessColourTable}) {
            // Starts null so that a load which sets nothing is seen as a failure. The table is
            // only a probe and is disposed of at once; LoadResources loads mainCLUT on its own.
            CTabHandle table = nullptr;
            LoadCTable(&table, id);
            if (!table) damage = path + ": its colour table " + std::to_string(id) + " is missing or cut short";
            DisposeCTable(table);
        }
    }
    if (!damage.empty()) AlertDialog("The application's resource file is damaged:", damage.c_str(), "OK");
}

}  // namespace

void LoadResources() {
    ReportDamagedApplicationResources();
    clutID = kMainColourTable;
    LoadCTable(&mainCLUT, kMainColourTable);
    // Set only after mainCLUT is loaded, and left so: mainCLUT comes from table 128 while clutID
    // names 133.
    clutID = kBrightnessColourTable;

    InitSoundChannels();
    SetupSound2DRect(&mainRECT);
    SwitchResourceFile(&homeFILE_OLD);

    LoadMathTable(&cos360, "COS Table 360");
    LoadMathTable(&sin360, "SIN Table 360");
    BuildLookupTables();
    LoadLookupTables();
    BuildMoreHueTables();
    CreateWorkPixMaps();
    // Writes into masksPMAP and hands backPMAP to the shadow table, so both maps must be made
    // before this.
    LoadShadowColours();
    LoadSounds();

    LoadInterfaceResources();
    LoadCursorGL();
    LoadScreenPictures();
    LoadGameFonts();
    SetControlTitleText();
    GetGameFontNumbers();
    LoadLayouts();
}

void LoadLayouts() {
    struct SheetLayout {
        const char* name;
        // Null where there is no start-up sheet to bind the frames to.
        PixMapHandle sheet;
    };
    // Built anew at the call, since the handles are copied as they stand now; a table at namespace
    // scope would be filled before the pixel maps were made. Two layouts may share a sheet, as
    // "Giant Tree" and "Space" share forePMAP.
    const SheetLayout layouts[] = {
        {"Brewery Henchman", nullptr},
        {"Chopper Pack", nullptr},
        {"Dragon", nullptr},
        {"Drawbridge", nullptr},
        {"Enemies", enemyPMAP},
        {"Hero Animations", heroPMAP},
        {"Hero Animations 2", heroPMAP2},
        {"Hero Animations Main", nullptr},
        {"Hero Shield", nullptr},
        {"Other Stuff", otherPMAP},
        {"Rock Henchman", nullptr},
        {"Shovel Henchman", nullptr},
        {"Skull Jaw", nullptr},
        {"Sky Stuff", skyStuffPMAP},
        {"Special Stuff", specPMAP},
        {"Torches", nullptr},
        {"Giant Tree", forePMAP},
        {"Tentacle", nullptr},
        {"Wizard", nullptr},
        {"Witch", nullptr},
        {"Status Bar", nullptr},
        {"Buttons", nullptr},
        {"Hero Config", nullptr},
        {"Black Knight", bknightPMAP},
        {"Black Knight's Throne", nullptr},
        {"Halvek", halvekPMAP},
        {"End Ship", otherPMAP},
        {"Space", forePMAP},
        {"Fireplace", nullptr},
    };
    for (const SheetLayout& layout : layouts) LoadLayout(layout.name, layout.sheet);
}
