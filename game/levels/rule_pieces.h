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

// Layer 4: the telescope the hero looks through.
inline constexpr uint16_t kTelescope = 20010;

// Layer 7: the weight-trap markers over a key hook's cell and a switch's.
inline constexpr uint16_t kWeightOverSwitch = 4048, kWeightOverLeftHook = 4303, kWeightOverRightHook = 4305;
// Layer 7: the bucket's handle, which the action key lifts to tip the bucket.
inline constexpr uint16_t kBucketHandle = 2956;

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
}  // namespace rule_piece

// A run of pieces of one layer and the rule the game gives them.
struct RulePieces {
    int8_t layer;
    uint16_t first, last;
    const char* rule;
};

// Every run of pieces named above.
std::span<const RulePieces> PiecesWithRules();
