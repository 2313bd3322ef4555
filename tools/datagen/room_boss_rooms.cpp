#include "room_boss_rooms.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace {
constexpr int16_t kColumns = 30, kRows = 14;
constexpr int16_t kMarkers = 8, kShelves = 4, kHooks = 7;
constexpr uint16_t kDragonFacingRight = 1289, kDragonFacingLeft = 1290, kBanshee = 1292, kBigBird = 1293;
constexpr uint16_t kSwarmZoneLeft = 2566, kSwarmZoneRight = 2567;  // the zone's edges, the big bird's too
constexpr uint16_t kWizard = 8614, kWitch = 15243, kOrbInRoom = 7840;
constexpr uint16_t kBucketHandle = 2956;  // of "Range Bucket": the handle, then the hook on its right
constexpr uint16_t kSwampPool = 0x2A01, kTree = 0x2A02;  // of "Hazard Pools": mask values 40 and 11
constexpr int16_t kWaterLayer = 6, kTreeLayer = 3;

const char* const kBack = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
const char* const kSky = "wwwwwwwwwwwwwwwwwwwwwwwwwwwwww";
const char* const kEmptyStamps = "..............................";

// A room walled at its top, with exits at both ends of the walk on row 12
// and the floor on row 13; the rows given in place.
std::vector<const char*> Room(std::initializer_list<std::pair<int, const char*>> given) {
    std::vector<const char*> front(std::size_t(kRows), "s............................s");
    front[0] = "ssssssssssssssssssssssssssssss";
    front[10] = front[11] = front[12] = "(............................)";
    front[13] = "ffffffffffffffffffffffffffffff";
    for (const auto& [row, text] : given) front[std::size_t(row)] = text;
    return front;
}

std::vector<const char*> Stamps(std::initializer_list<std::pair<int, const char*>> given) {
    std::vector<const char*> stamps(std::size_t(kRows), kEmptyStamps);
    for (const auto& [row, text] : given) stamps[std::size_t(row)] = text;
    return stamps;
}

RoomPlan BossRoom(const char* name, const char* back, std::vector<const char*> front,
                  std::vector<const char*> stamps, std::vector<const char*> sideExits,
                  std::vector<PieceLegend> legend) {
    return {.name = name,
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(std::size_t(kRows), back),
            .front = std::move(front),
            .sideExits = std::move(sideExits),
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .stamps = std::move(stamps),
            .ownLegend = std::move(legend)};
}

// The room with a doorway whose link (door exit 1) leads to `other`.
RoomPlan WithDoorTo(RoomPlan room, const char* other) {
    room.doorExits = 2;
    room.doorExitNames = {"", other};
    return room;
}
}  // namespace

// The lair is a hollow in the left wall at the height of the walk; the
// dragon comes out of it to the right, over the walk, and breathes its fire
// along it. A walkway of planks runs over the mouth, above the fire, up
// stone steps from the right; on it, over the dragon's snout, hangs the
// bucket with its handle at the hero's reach: its water pours through the
// planks onto a dragon that is out, and while it pours a dragon at home
// stays there. A doorway out of its reach leads up to "Battlements".
RoomPlan DragonsLair() {
    RoomPlan lair = WithDoorTo(BossRoom("Dragon's Lair", kBack,
                                        Room({{9, "ssssUV.......................s"},
                                              {10, "s...fffffffs........d........)"},
                                              {11, "s...........s.......d1.......)"},
                                              {12, "s...........ss......d..@.....)"}}),
                                        Stamps({{12, "....D........................."}}), {"", "Gargoyle Bridge"},
                                        {{'D', kDragonFacingRight, kMarkers},
                                         {'U', kBucketHandle, kHooks},
                                         {'V', uint16_t(kBucketHandle + 1), kHooks}}),
                               "Battlements");
    lair.pieceSets = {"Range Bucket"};
    return lair;
}

// The lair's mirror, walled all round: the hollow is in the right wall and
// the dragon comes out of it to the left, along the walk towards the hero
// who starts by the left wall.
RoomPlan DragonsDen() {
    return BossRoom("Dragon's Den", kBack,
                    Room({{9, "s.........................ssss"},
                          {10, "s............................s"},
                          {11, "s............................s"},
                          {12, "s...@........................s"}}),
                    Stamps({{12, ".........................D...."}}), {}, {{'D', kDragonFacingLeft, kMarkers}});
}

// Open to the sky; the banshee waits for the day. A doorway by the right
// wall leads down to "Dragon's Lair".
RoomPlan Battlements() {
    return WithDoorTo(BossRoom("Battlements", kSky,
                               Room({{10, "(.........................d..s"},
                                     {11, "(.........................d1.s"},
                                     {12, "(.............@...........d..s"}}),
                               Stamps({{2, ".............B................"}}), {"Bird Court", ""},
                               {{'B', kBanshee, kMarkers}}),
                      "Dragon's Lair");
}

// Open to the sky; the big bird waits out of sight for its cries, counting
// down only while the hero is in its zone, columns 6 to 24 (the swarm zone
// stamps): near either door it waits. Under its flight, on stone ledges
// above the walk, a swamp basin and a tree: a burning bird falls into the
// one and through the other.
RoomPlan BirdCourt() {
    RoomPlan court = BossRoom("Bird Court", kSky,
                              Room({{6, "s.....................T......s"},
                                    {7, "s.....sPPPs...........T......s"},
                                    {8, "s.....sssss..........sss.....s"},
                                    {12, "(.............@..............)"}}),
                              Stamps({{2, "......<...Y.............>....."}}), {"Wizard's Study", "Battlements"},
                              {{'Y', kBigBird, kMarkers},
                               {'<', kSwarmZoneLeft, kMarkers},
                               {'>', kSwarmZoneRight, kMarkers},
                               {'P', kSwampPool, kWaterLayer},
                               {'T', kTree, kTreeLayer}});
    court.pieceSets = {"Hazard Pools"};
    return court;
}

// The wizard reads on a high floor that runs in from the left wall; the
// room's orb lies on a shelf above the walk. His chant zone lies on that
// floor to his left.
RoomPlan WizardsStudy() {
    return BossRoom("Wizard's Study", kBack,
                    Room({{8, "sfffffffffffffffffffff.......s"}, {11, "(.........O..................)"}}),
                    Stamps({{7, "..@..............W............"}}), {"Witch's Hut", "Bird Court"},
                    {{'W', kWizard, kMarkers}, {'O', kOrbInRoom, kShelves}});
}

// The witch stirs on the walk; the room's orb lies beside her cauldron. Her
// chant zone lies to her right, and right of it, out of her reach, the
// doorway from "Orb Vault": a hero who comes in there walks left to her.
RoomPlan WitchsHut() {
    return WithDoorTo(BossRoom("Witch's Hut", kBack,
                               Room({{10, "(....................d.......)"},
                                     {11, "(...................1d.......)"},
                                     {12, "s...O................d...@...)"}}),
                               Stamps({{12, "........H....................."}}), {"", "Wizard's Study"},
                               {{'H', kWitch, kMarkers}, {'O', kOrbInRoom, kShelves}}),
                      "Orb Vault");
}
