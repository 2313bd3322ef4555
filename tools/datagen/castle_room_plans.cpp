#include "castle_room_plans.h"

#include <string>

#include "action_rooms.h"
#include "activation_rooms.h"
#include "black_knight_rooms.h"
#include "boss_rooms.h"
#include "brewery.h"
#include "catapult_yard.h"
#include "cellar_room.h"
#include "chapel.h"
#include "chopper_loft.h"
#include "cistern.h"
#include "climbing_rooms.h"
#include "conveyor_hall.h"
#include "entry_rooms.h"
#include "ending_rooms.h"
#include "enemy_rooms.h"
#include "furnished_rooms.h"
#include "generated_rooms.h"
#include "hazard_room.h"
#include "laboratory_rooms.h"
#include "lift_hall.h"
#include "masons_yard.h"
#include "long_gallery.h"
#include "moon_court.h"
#include "orb_rooms.h"
#include "eye_rooms.h"
#include "ferry_hall.h"
#include "flyer_rooms.h"
#include "gauntlet.h"
#include "grand_stairway.h"
#include "great_hall.h"
#include "hearth_room.h"
#include "henchmen_rooms.h"
#include "key_landing.h"
#include "lock_hall.h"
#include "pest_rooms.h"
#include "room_boss_rooms.h"
#include "sacristy.h"
#include "sappers_hall.h"
#include "throne_hall.h"
#include "throwing_range.h"
#include "trap_rooms.h"
#include "training_rooms.h"
#include "training_yard.h"
#include "watchtower.h"
#include "weapon_rooms.h"
#include "woodland_run.h"
#include "workshop_room.h"
#include "engine/data/plist_tag.h"

namespace {

// "Basic Assembly" starts at 0x2800; the start stamp is in "Basic Stamps".
constexpr uint16_t kAssembly = 0x2800;
constexpr uint16_t kStartOnFoot = 3603;
constexpr uint16_t kOffset16Right = 3089;
constexpr uint16_t kDoorLink1 = 1793;
constexpr uint16_t kLeftExit = 2048, kRightExit = 2049;
constexpr uint16_t kPlatformRight = 2305, kLiftDown = 2561, kStopperHalves = 2312, kStopperShifted16 = 2313;
constexpr uint16_t kMusicZorozu = 2316, kMusicUnderground = 2318, kMusicForest = 2319;
// Item markers: rocks, an elixir, a note; the first of the four armour pieces.
constexpr uint8_t kMarkerLayer = 8;
constexpr uint16_t kRocks = 1, kElixir = 2, kNote = 8, kFirstArmour = 8610;

// The room every game starts in, with the orb stands. Over the fireplace a
// walkway at y 320 (columns 6 to 11) runs through the skull: stone above
// its mouth (columns 8 and 9, rows 6 and 7) and its closed teeth below (row
// 9), which the lowered jaw replaces with the open mouth's pieces. A ladder
// at column 3 leads up to a landing at y 352, a jump below the walkway's
// left end; beyond the mouth the walkway drops to a landing at y 352 and
// on to the floor, both drops too short to hurt. (A climb ends on a floor
// only where its cadence meets the floor's top, which y 352 does from this
// floor and y 320 does not.)
RoomPlan AnteRoomII() {
    return {.name = "Ante Room ll",
            .columns = 40,
            .rows = 14,
            .back = {
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbwwwwbbbbbbbbwwwwbbbbbbwwwwbbbbbb",
                "bbbbbbbbwwwwbbbbbbbbwwwwbbbbbbwwwwbbbbbb",
                "bbbbbbbbwwwwbbbbbbbbwwwwbbbbbbwwwwbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
            },
            .front = {
                "ssssssssssssssssssssssssssssssssssssssss",
                "s......................................s",
                "s......................................s",
                "s....................g.................s",
                "s......................................s",
                "s........................ffffff........s",
                "s.......ss.............................s",
                "s.......ss..ffffff.....................s",
                "s....t.............T..............t....s",
                "s.......ss.............................s",
                "(..$..ffffff.................d...d.....)",
                "(..fff>.....ff..............1d..jd.....)",
                "(..|..@...hh..8...8...9!.....d...d.....)",
                "ffffffffffffffffffffffffffffffffffffffff",
            },
            .sideExits = {"Ante Room", "Great Hall"},
            .doorExits = 4,
            .skyMap = "Castle Sky",
            .pieceSets = {"Orb Stands", "Ladders", "Ladder Heads", "Skull Mouth"},
            .doorExitNames = {"", "Flooded Cellar", "Orb Vault"}};
}

// Between "Menagerie" and "Ante Room ll"; a doorway right of the middle
// leads out into "Courtyard".
RoomPlan AnteRoom() {
    return {.name = "Ante Room",
            .columns = 20,
            .rows = 14,
            .back = {
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
            },
            .front = {
                "ssssssssssssssssssss",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s.......ffff.......s",
                "s..t...........t...s",
                "s..................s",
                "(.............d....)",
                "(............qd....)",
                "(.............d....)",
                "ffffffffffffffffffff",
            },
            .sideExits = {"Menagerie", "Ante Room ll"},
            .doorExits = 1,
            .skyMap = "",
            .pieceSets = {},
            .doorExitNames = {"Courtyard"}};
}

// What the black knight's fight asks, told by the note a hero arriving
// from "Ante Room ll" meets first on the hall's floor.
constexpr int16_t kGreatHallColumns = 30;
constexpr int16_t kKnightNoteColumn = 3, kGreatHallFloorRow = 26;

void GreatHallParams(PlistTag* params) {
    const int32_t cell = int32_t(kGreatHallFloorRow) * kGreatHallColumns + kKnightNoteColumn;
    params->FindDictionary(std::to_string(cell).c_str(), 1)
        ->NewString("Note",
                    "The black knight waits through the doorway ahead. His mugs kill a hero without body armour: "
                    "take the armour lying here. His touch kills; stone him with a stoneball, then strike with "
                    "the sword under his chandelier.");
}

// Two screens high: a shaft of platforms for vertical scrolling; stairs up
// from the floor to a landing on the left, a rung ladder up to the lowest
// platform and a plain ladder at the right wall up through the ceiling into
// "Upper Gallery"; two ropes 32 pixels apart under the middle platform, the
// left one ending over a stopper, the right one greased low down, and a
// hang bar over the left platform; a doorway at column 24 down into
// "Laboratory", one at column 15 into "Black Knight's Throne Room", and one
// at column 21, right of the rung ladder, into "Hazard Room". On the floor,
// on the way from "Ante Room ll" to the knight: the note that tells what his
// fight asks, the four pieces of armour before his doorway, and past it
// rocks and elixirs to pay for the stoneballs. By the entrance a recess
// stands on the floor, where the holiday picture shows on Christmas Day; on
// each window ledge three holiday candles, lit on Christmas Day.
RoomPlan GreatHall() {
    RoomPlan hall{.name = "Great Hall", .columns = kGreatHallColumns, .rows = 28, .back = {}, .front = {},
                  .sideExits = {"Ante Room ll", "", "Upper Gallery"}, .doorExits = 3, .skyMap = "Castle Sky",
                  .pieceSets = {"Great Hall Stairs", "Ladders", "Basic Stuff", "Great Hall"},
                  .doorExitNames = {"Hazard Room", "Laboratory", "Black Knight's Throne Room"}};
    hall.back = {
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbwwwwbbbbbbbbbbbbbbwwwwbbbb",
        "bbbbwwwwbbbbbbbbbbbbbbwwwwbbbb", "bbbbwwwwbbbbbbbbbbbbbbwwwwbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbwwwwbbbbbbbbbbbbb", "bbbbbbbbbbbbbwwwwbbbbbbbbbbbbb", "bbbbbbbbbbbbbwwwwbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbwwwwbbbbbbbbbbbbbbwwwwbbbb",
        "bbbbwwwwbbbbbbbbbbbbbbwwwwbbbb", "bbbbwwwwbbbbbbbbbbbbbbwwwwbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "bFGHIbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bJKLMbbbbbbbbbbbbbbbbbbbbbbbbb", "bOPQSbbbbbbbbbbbbbbbbbbbbbbbbb", "bTUVWbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
    };
    hall.front = {
        "ssssssssssssssssssssssssssss|s", "s...........................|s", "s...........................|s",
        "s...........................|s", "s...........................|s", "s....ffffff.........ffffff..|s",
        "s...........................|s", "s..t......................t.|s", "s.........ffffffffff........|s",
        "s...........................|s", "s...........................|s", "s...........................|s",
        "s...ffff..............ffff..|s", "s...........................|s", "s...........................|s",
        "s.........ffffffffff........|s", "s............::.............|s", "s...{aae.....::.............|s",
        "s...XXX......::.......XXX...|s", "s...ffff.....:;.......ffff..|s", "s............::.............|s",
        "s..t.........n............t.|s", "s.........ffffffffff........|s", "s.............d....=.d..d...|s",
        "s.............d....=.d..d...|s", "(......___.....d...=.d..d...|s", "(..../....hh...d...#.d..d...|s",
        "ffffffffffffffffffffffffffffff",
    };
    hall.stamps = {
        "............................^.", "..............................", "..............................",
        "..............................", "..............................", "..............................",
        "..............................", "..............................", "..............................",
        "..............................", "..............................", "..............................",
        "..............................", "..............................", "..............................",
        "..............................", "..............................", "..............................",
        "..............................", "..............................", "..............................",
        "..............................", "..............................", "..............................",
        "..............................", ".......\\......j.....q..1......", "..@N......ABCD..RRE.E.EE.EEE..",
        "..............................",
    };
    hall.ownLegend = {
        {'N', kNote, kMarkerLayer},
        {'A', kFirstArmour + 0, kMarkerLayer},  // helmet
        {'B', kFirstArmour + 1, kMarkerLayer},  // body armour
        {'C', kFirstArmour + 2, kMarkerLayer},  // gauntlets
        {'D', kFirstArmour + 3, kMarkerLayer},  // boots
        {'R', kRocks, kMarkerLayer},
        {'E', kElixir, kMarkerLayer},
    };
    for (const PieceLegend& entry : GreatHallLegend()) hall.ownLegend.push_back(entry);
    hall.pieceParams = GreatHallParams;
    return hall;
}

}  // namespace

const std::vector<PieceLegend>& RoomLegend() {
    static const std::vector<PieceLegend> legend = {
        {'b', kAssembly + 2, 0},  // back wall
        {'w', kAssembly + 3, 1},  // window onto the sky
        {'s', kAssembly + 0, 3},  // stone
        {'f', kAssembly + 1, 3},  // floor and platforms
        {'t', kAssembly + 6, 4},  // torch, low flame
        {'T', kAssembly + 7, 4},  // torch, high flame
        {'h', kAssembly + 4, 5},  // shadow
        {'g', kAssembly + 5, 6},  // glass (alpha)
        {'@', kStartOnFoot, 8},
        {'k', kAssembly + 8, 3},  // a step ten pixels high
        {'c', kAssembly + 9, 3},  // low ceiling
        {'>', kOffset16Right, 8},
        {'1', kDoorLink1, 8},
        {'(', kLeftExit, 8},
        {')', kRightExit, 8},
        {'d', kAssembly + 0x103, 2},  // doorway: an exit area
        {'p', kAssembly + 0x100, 6},  // pale glass (alpha, nowhere opaque)
        {'K', kAssembly + 0x101, 6},  // keyed glass (alpha with an opaque white edge)
        {'H', kAssembly + 0x102, 5},  // shadow block
        {'z', kStoneSteps, 3},
        {'Z', kStoneSteps + 1, 3},  // the paired step
        {'~', kWaterPiece, 6},
        {'r', kRootsPiece, 4},
        {'[', kPlatformRight, 8},
        {'V', kLiftDown, 8},
        {'x', kStopperHalves, 8},  // its left rectangle the cell's right half, its right one the left half
        {'X', kStopperShifted16, 8},
        {'m', kMusicZorozu, 8},
        {'u', kMusicUnderground, 8},
        {'F', kMusicForest, 8},
    };
    static const std::vector<PieceLegend> withHazards = [] {
        std::vector<PieceLegend> all = legend;
        for (const PieceLegend& entry : HazardLegend()) all.push_back(entry);
        for (const PieceLegend& entry : ActionLegend()) all.push_back(entry);
        for (const PieceLegend& entry : GeneratedRoomsLegend()) all.push_back(entry);
        for (const PieceLegend& entry : FurnishedRoomsLegend()) all.push_back(entry);
        for (const PieceLegend& entry : ClimbingLegend()) all.push_back(entry);
        for (const PieceLegend& entry : LaboratoryLegend()) all.push_back(entry);
        for (const PieceLegend& entry : OrbLegend()) all.push_back(entry);
        return all;
    }();
    return withHazards;
}

const std::vector<RoomPlan>& CastleRoomPlans() {
    static const std::vector<RoomPlan> plans = {AnteRoomII(),    AnteRoom(), GreatHall(),   UpperGallery(),
                                                FloodedCellar(), Workshop(), MachineHall(), Belfry(),
                                                WrapCourt(),     Laboratory(), Dungeon(),     Menagerie(),
                                                Armoury(),       Crypt(),      Barracks(),    WaterRoom(),
                                                TangledRoots(),  Airborne(),   TrapHall(),
                                                PestRun(),       WatchHall(),  BossPool(),    Arsenal(),
                                                Quarry(),        Kitchen(),    Aviary(),      Invaders(),
                                                GuardPost(),     ThrowingRange(), ComputerRoom(), HogRun(),
                                                GargoyleBridge(), Moat(), BlackKnightsThroneRoom(), DragonsLair(), DragonsDen(),
                                                Battlements(), BirdCourt(), WizardsStudy(), WitchsHut(),
                                                TheEnd(), TheEnd2(), SlavePit(), ChopperLoft(), Crossroads(),
                                                CorvinsHouse(), InsideCorvinsHouse(), TrainingYard(), MoonCourt(), RopeLoft(),
                                                ConveyorHall(), LiftHall(), FerryHall(), CatapultYard(), ThroneHall(), LongGallery(), Gauntlet(), Brewery(), Chapel(),
                                                Sacristy(), GrandStairway(), MasonsYard(), SappersHall(), WoodlandRun(), HearthRoom(), Cistern(),
                                                KeyLanding(), LockHall(), Strongroom(), Watchtower()};
    return plans;
}
