// The pieces and stamps that the hero, the doors, the walls and the level
// builder give a rule of their own, beside the pieces the placement tables
// turn into objects (stamp_placement.h, marker_table.h, place_objects.h).
// Each is named once here: the code that acts on it reads the name, and the
// sample castle's coverage test reads PiecesWithRules(), so a room of the
// castle has to show every one of them. A new rule for a piece names the
// piece here and adds its row to the table.
#pragma once

#include <cstdint>
#include <span>

namespace rule_piece {
// Layer 2: the secret doors that a switch's channel slides open from the
// second layer (narrow top, wide top, wide top's right half).
inline constexpr uint16_t kNarrowSecretDoor2 = 2635, kWideSecretDoor2 = 2636, kWideSecretDoor2Right = 2637;
// Layer 2: the laboratory's portal; the builder puts a start beside it.
inline constexpr uint16_t kLaboratoryPortal = 18125;
// Layer 2: the pull cords, their handles 5 pixels right (the first) or left
// (the second) of the cell's centre: a reach pulls the cord and works the
// switch channel of its cell.
inline constexpr uint16_t kPullCordHandleRight = 1816, kPullCordHandleLeft = 1817;
// Layer 2: the throne's cracked wall stone, which a switch's channel breaks
// (the throne above starts to topple) and which breaks when it falls.
inline constexpr uint16_t kThroneWallStone = 13877;

// Layer 3: the door the hero goes up into and through to the linked room.
inline constexpr uint16_t kStairDoor = 9594;
// Layer 3: the stair door's seat, the piece over it, where the hero going up
// into the door comes to rest.
inline constexpr uint16_t kStairDoorSeat = kStairDoor - 256;
// Layer 3: the key cell of the door the action key opens, its middle right.
inline constexpr uint16_t kDoorKey = 3399;
// Layer 3: the key cells of the doors that the action key opens: the wide
// door's middle right and the square door's bottom right; the wide door's
// top left, where it swings from and its picture is drawn.
inline constexpr uint16_t kWideDoorKey = 3403, kSquareDoorKey = 11096, kWideDoorTopLeft = 3145;
// Layer 3: the chopper stands the chopper is hung back on.
inline constexpr uint16_t kChopperStandLeft = 5774, kChopperStandRight = 5779;
// Layer 3: the boards nailed over a gap (the left and right cell of their
// bottom row), which a blast smashes open; a room is built with them smashed
// once the hero's file keeps them so.
inline constexpr uint16_t kBoardedGapLeft = 1867, kBoardedGapRight = 1868;
// Layer 3: the hedge maze's doors the hero goes up into: the hedge's own door
// out of the maze and the door on into the maze's next room.
inline constexpr uint16_t kHedgeDoor = 4545, kMazeDoor = 4541;
// Layer 3: the throne's cracked floor stone, the wall stone's partner.
inline constexpr uint16_t kThroneFloorStone = 13875;
// Layer 3: the jump puzzle's candidate spots (left and right half), which the
// builder turns into platforms (left and right half) on the puzzle's route; a
// running jump may land short on a spot, and a switch's channel tied to any
// of them shows the route.
inline constexpr uint16_t kJumpSpot = 2344, kJumpSpotRight = 2345;
inline constexpr uint16_t kJumpPlatform = 2600, kJumpPlatformRight = 2601;

// Layer 4: the key hooks with one key each, taken from them with the action
// key (left and right half).
inline constexpr uint16_t kKeyHookLeft = 1304, kKeyHookRight = 1305;
// Layer 4: the locks over a door's key cell and over a wide door's, drawn
// back with a key from the hero's pocket.
inline constexpr uint16_t kDoorLock = 2954, kWideDoorLock = 3467;
// Layer 4: the key bunches, taken from their hooks with the action key (left
// and right half).
inline constexpr uint16_t kKeyBunchLeft = 1560, kKeyBunchRight = 1561;
// Layer 4: the chain the hero pulls overhead.
inline constexpr uint16_t kOverheadChain = 10028;
// Layer 4: the tall walls a blast breaks (one and two cells wide) and the
// boards over an opening.
inline constexpr uint16_t kTallBlastWall = 2176, kTallBlastWall2 = 2177, kBoards = 8237;
// Layer 4: the finished fireplace, open into the witch's cave once she is
// beaten; the stairway's torch.
inline constexpr uint16_t kFireplaceDone = 8038, kStairwayTorch = 19430;
// Layer 4: the fireplace's top, which a fireball heats, as it does the
// bottom, until the fire burns.
inline constexpr uint16_t kFireplaceTop = 7782;
// Layer 4: the barrier a switch's channel lowers or raises: its top, middle
// and bottom while closed, and its top over two empty cells while open.
inline constexpr uint16_t kBarrierTop = 285, kBarrierMiddle = 541, kBarrierBottom = 797, kBarrierOpenTop = 284;
// Layer 4: the emptied holders: a pedestal, a wide pedestal (left and right
// half), a stand, a wide stand (left and right half). On a switch stamp, or
// under one, an empty holder fires its switch again as the room is built.
inline constexpr uint16_t kEmptyPedestal = 8352, kEmptyWidePedestal = 8353, kEmptyWidePedestalRight = 8354,
                          kEmptyStand = 8355, kEmptyWideStand = 8356, kEmptyWideStandRight = 8357;

// Layer 4: the telescope the hero looks through.
inline constexpr uint16_t kTelescope = 20010;

// Layer 7: the weight-trap markers over a key hook's cell and a switch's.
inline constexpr uint16_t kWeightOverSwitch = 4048, kWeightOverLeftHook = 4303, kWeightOverRightHook = 4305;
// Layer 7: the bucket's handle, which the action key lifts to tip the bucket.
inline constexpr uint16_t kBucketHandle = 2956;
// Layer 7: the slides a hero arrives on, running right and running left.
inline constexpr uint16_t kSlideRight = 6344, kSlideLeft = 6345;

// Layer 8: the wall stamps the level builder raises a wall from, one cell
// wide and two (the next number): always open, standing, open to a novice
// only, open below Advanced, and secret (open once found, kept in the hero's
// file).
inline constexpr uint16_t kOpenWall = 18, kStandingWall = 274, kWallOpenToNovice = 530,
                          kWallOpenBelowAdvanced = 786, kSecretWall = 1042;
inline constexpr uint16_t kFirstLadderStamp = 2816, kLastLadderStamp = 2819;
inline constexpr uint16_t kFirstStairsStamp = 3072, kLastStairsStamp = 3079;
// Layer 8: boulders roll through walls over this stamp; the forest's
// foreground scrolls in a room with this stamp.
inline constexpr uint16_t kRollThrough = 3599, kForestForeground = 3335;
// Layer 8: where the hero starts a level, on foot or wearing the chopper; the
// marker an arriving hero is centred on; the exits up and down a ladder; the
// chopper's exits left and right; the random-door stamps, over a door link
// that counts only while it is the level's random choice.
inline constexpr uint16_t kFootStart = 3603, kChopperStart = 3602, kCentringMarker = 3086;
inline constexpr uint16_t kExitUp = 2050, kExitDown = 2051, kChopperExitLeft = 2056, kChopperExitRight = 2057;
inline constexpr uint16_t kFirstRandomDoor = 2058, kLastRandomDoor = 2062;
// Layer 8: the lift stoppers: both halves, the left or the right half only,
// and the stoppers whose line is shifted left of the cell's right edge by 4
// to 28 pixels (in that order).
inline constexpr uint16_t kStopperHalves = 2312, kStopperLeftOnly = 2568, kStopperRightOnly = 2569;
inline constexpr uint16_t kStopperShifts[] = {2824, 3080, 3336, 2313, 3337, 3081, 2825};
// Layer 8: the stamps that choose a room's music, one a tune.
inline constexpr uint16_t kFirstMusicStamp = 2314, kLastMusicStamp = 2323;
// Layer 8: no stair step is laid over this stamp.
inline constexpr uint16_t kNoStairStamp = 3343;
// Layer 8: the jump puzzle's start and end.
inline constexpr uint16_t kJumpPuzzleStart = 3339, kJumpPuzzleEnd = 3340;
}  // namespace rule_piece

// A run of pieces of one layer and the rule the game gives them.
struct RulePieces {
    int8_t layer;
    uint16_t first, last;
    const char* rule;
};

// Every run of pieces named above.
std::span<const RulePieces> PiecesWithRules();
