#include "laboratory_rooms.h"

#include "entry_rooms.h"

namespace {

// The label of the tube of slot 0, and the tube one row and two columns
// on (three rows under the label in a room).
constexpr uint16_t kTubeLabel = 16073, kTube = 16331;
// The portal a hero comes back through from the set of the tube's slot;
// above it stands that set's trophy once he has won it.
constexpr uint16_t kPortal = 18125;
constexpr uint16_t kFloorHatch = 17815;  // of "Labyrinths"
constexpr uint16_t kEchoCave = 1554;      // the room's sounds echo short, as in a cave
constexpr uint32_t kGlassHue = 0x6AA8B0, kLabelHue = 0xC8B060, kPortalHue = 0x8050C0;
const char* const kBack = "bbbbbbbbbbbbbbbbbbbb";

}  // namespace

std::vector<SamplePieceSet> LaboratoryPieceSets() {
    using enum PieceArt;
    return {{.name = "Laboratory Tubes",
             .basePiece = kTubeLabel,
             .piecesH = 3,
             .piecesV = 2,
             .hidden = 0,
             .isPrivate = 0,
             .pieces = {{.what = "tube label, slot 0",
                         .column = 0,
                         .row = 0,
                         .art = kMarker,
                         .mask = kNoMask,
                         .prop = 2,
                         .layer = 3,
                         .hue = kLabelHue},
                        {.what = "tube",
                         .column = 2,
                         .row = 1,
                         .art = kTinted,
                         .mask = kNoMask,
                         .prop = 1,
                         .layer = 3,
                         .hue = kGlassHue}}},
            {.name = "Laboratory Portal",
             .basePiece = kPortal,
             .piecesH = 1,
             .piecesV = 1,
             .hidden = 0,
             .isPrivate = 0,
             .pieces = {{.what = "portal back from a custom set",
                         .column = 0,
                         .row = 0,
                         .art = kTinted,
                         .mask = kNoMask,
                         .prop = 1,
                         .layer = 2,
                         .hue = kPortalHue}}}};
}

std::vector<PieceLegend> LaboratoryLegend() {
    return {
        {'*', kTube, 3},
        {'+', kTubeLabel, 3},
        {'&', kFloorHatch, 3},
    };
}

// The doorway at column 3 leads up into "Great Hall"; the tube stands at
// column 10 under its label; the portal of the tube's slot, the only one,
// stands at column 7: the hero who wins the slot's set comes back to it,
// and its trophy stands above it. The hatch lies in the floor at column
// 14; the low hole at column 16, one cell high, leads into "Dungeon", as
// does a fall through the gap in the floor at columns 17 and 18. Its
// fourth door exit is the one a maze door's link (1795) names.
RoomPlan Laboratory() {
    return {.name = "Laboratory",
            .columns = 20,
            .rows = 14,
            .back = std::vector<const char*>(14, kBack),
            .front = {
                "ssssssssssssssssssss",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..t...........t...s",
                "s.........+........s",
                "s..................s",
                "s..................s",
                "s..d......*........s",
                "s..d1..............s",
                "s..d...O..@.....d..s",
                "ffffffffffffff&ff..f",
            },
            .sideExits = {},
            .doorExits = 4,
            .skyMap = "Castle Sky",
            .pieceSets = {"Laboratory Tubes", "Labyrinths", "Laboratory Portal"},
            .doorExitNames = {"", "Great Hall", "Dungeon", "Dungeon"},
            .stamps = {
                "..................D.",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                ".................j..",
                "....................",
            },
            .ownLegend = {{'O', kPortal, 2}}};
}

// Below the laboratory: the hero falls in through its floor (and slides in
// from the marker at column 2) or crawls in through its hole; the doorway
// at column 10 leads back up, the one at column 15 and the right edge into
// "Crossroads".
RoomPlan Dungeon() {
    return {.name = "Dungeon",
            .columns = 20,
            .rows = 14,
            .back = std::vector<const char*>(14, kBack),
            .front = {
                "ssssssssssssssssssss",
                "se.................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..t...........t...s",
                "s..................s",
                "s..................s",
                "s.v................s",
                "s.........d....d...)",
                "s........qd...1d...)",
                "s..@......d....d...)",
                "ffffffffffffffffffff",
            },
            .sideExits = {"", "Crossroads"},
            .doorExits = 2,
            .skyMap = "Castle Sky",
            .pieceSets = {"Slide Markers"},
            .doorExitNames = {"Laboratory", "Crossroads"},
            .ownLegend = {SlideInMarker(), {'e', kEchoCave, 8}}};
}
