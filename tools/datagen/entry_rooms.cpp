#include "entry_rooms.h"

namespace {

// Pieces the game knows by their global numbers; each set is based on its
// first piece, so a number n sits in column n - base of the set's one row.
constexpr uint16_t kSlideRight = 6344, kSlideLeft = 6345;
constexpr uint16_t kSignalLamp = 13000;  // dark, then lit one column on
// Of the shared sets: the mark of a door standing open ("Zorozu Basic"), the
// raised-sky stamp ("Hedge Maze"), the random-door markers, the switch
// stamps, the barrier ("Barriers", its top on the switch channel), the
// secret door ("Secret Doors") and the wound rope winch ("Basic Stuff").
constexpr uint16_t kOpenDoor = 2949;
constexpr uint16_t kRaisedSky = 5575;
constexpr uint16_t kFirstRandomDoor = 2058;
constexpr uint16_t kSwitchChannel1 = 1803, kSwitchChannel2 = 1804, kSwitchChannel3 = 1805, kAnySwitch = 1810;
constexpr uint16_t kBarrierTop = 285, kBarrierMiddle = 541, kBarrierBottom = 797;
constexpr uint16_t kSecretDoor = 2632, kSecretDoorBelow = 2888, kWoundWinch = 28;
// The emptied orb holders: a stand and a wide stand's halves (the emptied
// pedestals are the castle's '8').
constexpr uint16_t kEmptyStand = 8355, kEmptyWideStand = 8356, kEmptyWideStandRight = 8357;
constexpr uint32_t kLampHue = 0xE0C040;

SamplePiece Marker(const char* what, int16_t column, uint8_t layer, uint32_t hue, int variant) {
    return SamplePiece{.what = what, .column = column, .row = 0, .art = PieceArt::kMarker, .mask = kNoMask,
                       .prop = 2, .layer = layer, .hue = hue, .variant = variant};
}

}  // namespace

std::vector<SamplePieceSet> EntryPieceSets() {
    using enum PieceArt;
    return {
        {.name = "Slide Markers", .basePiece = kSlideRight, .piecesH = 2, .piecesV = 1, .hidden = 1,
         .pieces = {Marker("slide in, facing right", 0, 7, 0x40E0E0, 1),
                    Marker("slide in, facing left", 1, 7, 0x40E0E0, 2)}},
        // Dark for its delay 3 + 1 steps, then lit for 0 + 1.
        {.name = "Signal Lamp", .basePiece = kSignalLamp, .piecesH = 2, .piecesV = 1, .hidden = 0,
         .pieces = {{"signal lamp, dark", 0, 0, kTorchLow, kNoMask, 2, 4, 1, 0, 3, kLampHue},
                    {"signal lamp, lit", 1, 0, kTorchHigh, kNoMask, 2, 4, 0, 0, 0, kLampHue}}},
    };
}

PieceLegend SlideInMarker() { return {'v', kSlideRight, 7}; }
PieceLegend SlideInLeftMarker() { return {'V', kSlideLeft, 7}; }

RoomPlan Crossroads() {
    return {.name = "Crossroads",
            .columns = 20,
            .rows = 14,
            .back = {"bbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbb", "bbbbbwwwwbbwwwwbbbbb", "bbbbbwwwwbbwwwwbbbbb",
                     "bbbbbwwwwbbwwwwbbbbb", "bbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbb",
                     "bbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbb",
                     "bbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbb"},
            .front = {"ssssssssssssssssssss",
                      "s..................s",
                      "s..................s",
                      "s........L.....O...s",  // the lamp; the mark of the door standing open
                      "..d..........W.d...s",  // the high way out; the rope winch; doorways on the ledge and the landing
                      ".1d.Q.........1d...s",  // the secret door at the left end
                      "(.dYq..........d...s",  // the emptied stand
                      "fffff.........ffffff",  // the ledge; the landing the door stands on
                      "s..................s",
                      "s..................s",
                      "....d..d..d.....T..s",  // three doorways; the barrier
                      "...1d.1d.1d.....M..s",
                      "(...d{}d..d.8.8.B..s",  // the low way out; the emptied wide stand; two emptied pedestals
                      "fffffffffffffffff..f"},  // the gap down into "Dungeon"
            .sideExits = {"Dungeon"},
            .doorExits = 2,
            .skyMap = "",
            .pieceSets = {"Hedge Maze", "Signal Lamp", "Orb Stands", "Barriers", "Doors & Windows", "Zorozu Basic",
                          "Secret Doors", "Open Secret Doors", "Basic Stuff"},
            .doorExitNames = {"", "Dungeon"},
            .stamps = {"....................",
                       ".RF.................",  // raised sky, "Forest"
                       ".D..................",  // a fall leads into "Dungeon"
                       "....................",
                       ".j...........3J.....",  // random doors 3 and 4 over the high links; channel 3 on the winch
                       "...22...............",  // channel 2 over the emptied stand and on the secret door
                       "....................",
                       "....................",
                       "....................",
                       "....................",
                       "...x..y..z......S...",  // random doors 0-2 over the links; the barrier on channel 1
                       "............S.A.....",  // channel 1 and the any-switch over the pedestals
                       "..@...3.............",  // the start; channel 3 on the wide stand's right half
                       "...................."},
            .ownLegend = {{'R', kRaisedSky, 8},
                          {'x', kFirstRandomDoor, 8},
                          {'y', uint16_t(kFirstRandomDoor + 1), 8},
                          {'z', uint16_t(kFirstRandomDoor + 2), 8},
                          {'j', uint16_t(kFirstRandomDoor + 3), 8},
                          {'J', uint16_t(kFirstRandomDoor + 4), 8},
                          {'S', kSwitchChannel1, 8},
                          {'2', kSwitchChannel2, 8},
                          {'3', kSwitchChannel3, 8},
                          {'A', kAnySwitch, 8},
                          {'L', kSignalLamp, 4},
                          {'O', kOpenDoor, 4},
                          {'T', kBarrierTop, 4},
                          {'M', kBarrierMiddle, 4},
                          {'B', kBarrierBottom, 4},
                          {'Y', kEmptyStand, 4},
                          {'{', kEmptyWideStand, 4},
                          {'}', kEmptyWideStandRight, 4},
                          {'Q', kSecretDoor, 3},
                          {'q', kSecretDoorBelow, 3},
                          {'W', kWoundWinch, 4}}};
}
