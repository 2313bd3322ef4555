// The sample data generator: writes the synthetic data set the program and
// the tests read into a folder (the build writes it beside the program),
// then reads every file back through the program's own loaders.
//
//     datagen <folder>           write the data set, then check it
//     datagen --check <folder>   only check the data set there
//
// The data is written in table order, one kind of thing at a time; a kind
// is a row of kSampleKinds.
#include <cstdio>
#include <cstring>
#include <string>

#include "action_rooms.h"
#include "application_resources.h"
#include "castle_rooms.h"
#include "colour_math_tables.h"
#include "colour_wheel_art.h"
#include "config_screen_art.h"
#include "control_skins.h"
#include "custom_levels.h"
#include "default_replay.h"
#include "end_screen_art.h"
#include "engine/levels/level.h"
#include "films.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/strings.h"
#include "game/application_record.h"
#include "game/core/cipher_keys.h"
#include "game_sheets.h"
#include "generated_rooms.h"
#include "handbook_pictures.h"
#include "hazard_room.h"
#include "orb_rooms.h"
#include "hero_fixtures.h"
#include "switch_rooms.h"
#include "hero_sheets.h"
#include "interface_pictures.h"
#include "ledges_room.h"
#include "levels_package.h"
#include "main_screen_scene.h"
#include "piece_masks.h"
#include "piece_sets.h"
#include "platform/audio_device.h"
#include "platform/toolkit/window_screen.h"
#include "room_boss_sheets.h"
#include "scenery_pictures.h"
#include "sounds.h"
#include "title_scene.h"

namespace {

struct SampleKind {
    const char* what;
    void (*write)(const std::string& dataFolder, std::string* problems);
    void (*check)(const std::string& dataFolder, std::string* problems);
};

// The levels package comes first: writing it empties it. The custom set
// copies the piece sets and the sky from the package.
constexpr SampleKind kSampleKinds[] = {
    {"levels package", WriteLevelsPackage, CheckLevelsPackage},
    {"piece sets", WritePieceSets, CheckPieceSets},
    {"piece masks", WritePieceMasks, CheckPieceMasks},
    {"hero sheets", WriteHeroSheets, CheckHeroSheets},
    {"game sheets", WriteGameSheets, CheckGameSheets},
    {"room boss sheets", WriteRoomBossSheets, CheckRoomBossSheets},
    {"interface pictures", WriteInterfacePictures, CheckInterfacePictures},
    {"control skins", WriteControlSkins, CheckControlSkins},
    {"colour wheel", WriteColourWheel, CheckColourWheel},
    {"handbook pictures", WriteHandbookPictures, CheckHandbookPictures},
    {"configuration screen", WriteConfigScreenArt, CheckConfigScreenArt},
    {"application resources", WriteApplicationResources, CheckApplicationResources},
    {"colour and math tables", WriteColourMathTables, CheckColourMathTables},
    {"castle sky", WriteCastleSky, CheckCastleSky},
    {"scenery pictures", WriteSceneryPictures, CheckSceneryPictures},
    {"castle rooms", WriteCastleRooms, CheckCastleRooms},
    {"ledges room", WriteLedgesRoom, CheckLedgesRoom},
    {"hazard room", WriteHazardRoom, CheckHazardRoom},
    {"orb rooms", WriteOrbRooms, CheckOrbRooms},
    {"action room", WriteActionRoom, CheckActionRoom},
    {"switch rooms", WriteSwitchRooms, CheckSwitchRooms},
    {"generated rooms", WriteGeneratedRooms, CheckGeneratedRooms},
    {"custom levels", WriteCustomLevels, CheckCustomLevels},
    {"sounds", WriteSounds, CheckSounds},
    {"end screen art", WriteEndScreenArt, CheckEndScreenArt},
    {"films", WriteFilms, CheckFilms},
    {"title scene", WriteTitleScene, CheckTitleScene},
    {"main screen scene", WriteMainScreenScene, CheckMainScreenScene},
    {"hero fixtures", WriteHeroFixtures, CheckHeroFixtures},
    {"default replay", WriteDefaultReplay, CheckDefaultReplay},
};

}  // namespace

int main(int argc, char** argv) {
    const bool checkOnly = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    // A folder name starting with '-' is a mistyped option, not a place to write into.
    if ((argc != 2 && !checkOnly) || argv[argc - 1][0] == '-') {
        std::fprintf(stderr, "usage: datagen [--check] <folder>\n");
        return 2;
    }
    const std::string dataFolder = argv[argc - 1];

    SetupApplicationRecord();
    PlatformSetDialogsHeadless(true);
    // The generator reads music back without playing it.
    PlatformRefuseAudioDevice(true);
    InitPixMaps();
    CToPStr(kBuiltInCryptKey, builtInCryptKEY);

    std::string problems;
    if (!checkOnly)
        for (const SampleKind& kind : kSampleKinds) kind.write(dataFolder, &problems);
    for (const SampleKind& kind : kSampleKinds) {
        std::string found;
        kind.check(dataFolder, &found);
        if (!found.empty()) problems += std::string(kind.what) + ":\n" + found;
    }
    if (!problems.empty()) {
        std::fprintf(stderr, "datagen: the sample data in %s is not right:\n%s", dataFolder.c_str(),
                     problems.c_str());
        return 1;
    }
    return 0;
}
