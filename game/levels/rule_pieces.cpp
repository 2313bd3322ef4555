/*
 * Pairs runs of level pieces with a sentence on the rule the game gives them, and hands the rows
 * out as a read-only span. Nothing here acts on a piece: the rows only describe. Their numbers
 * come from the rule_piece constants, so a piece renumbered in the header carries its row with it.
 * The table sits in an unnamed namespace, which leaves PiecesWithRules() as the way to reach it.
 */
#include "game/levels/rule_pieces.h"

namespace {
using namespace rule_piece;

// Rows are ordered by layer, and both ends of a run belong to it: 2635 to 2637 takes in the wide
// secret door 2636, and a single piece repeats its number. Pieces that are not neighbours need
// rows of their own; one run from 4303 to 4305 for the two hooks' weights would also claim 4304.
constexpr RulePieces kRulePieces[] = {
    {2, kNarrowSecretDoor2, kWideSecretDoor2Right, "a switch's channel slides the secret door open"},
    {2, kLaboratoryPortal, kLaboratoryPortal, "the laboratory's portal gets its start"},
    {2, kPullCordHandleRight, kPullCordHandleLeft, "a reach pulls the cord and works its switch channel"},
    {3, kStairDoor, kStairDoor, "the hero goes up into the stair door"},
    {3, kStairDoorSeat, kStairDoorSeat, "the hero going up into the stair door comes to rest on its seat"},
    {3, kDoorKey, kDoorKey, "the action key opens the door"},
    {3, kWideDoorKey, kWideDoorKey, "the action key opens the wide door"},
    {3, kSquareDoorKey, kSquareDoorKey, "the action key opens the square door"},
    {3, kWideDoorTopLeft, kWideDoorTopLeft, "the wide door swings from its top left"},
    {3, kChopperStandLeft, kChopperStandLeft, "the worn chopper hangs back on its stand"},
    {3, kChopperStandRight, kChopperStandRight, "the worn chopper hangs back on its stand"},
    {3, kBoardedGapLeft, kBoardedGapRight, "a blast smashes the boards, kept smashed in the hero's file"},
    {4, kKeyHookLeft, kKeyHookRight, "the key is taken from its hook"},
    {4, kDoorLock, kDoorLock, "a key from the pocket unlocks the door"},
    {4, kWideDoorLock, kWideDoorLock, "a key from the pocket unlocks the wide door"},
    {4, kKeyBunchLeft, kKeyBunchRight, "the key bunch is taken from its hook"},
    {4, kOverheadChain, kOverheadChain, "the chain is pulled overhead"},
    {4, kTallBlastWall, kTallBlastWall2, "a blast breaks the tall wall"},
    {4, kBoards, kBoards, "a blast breaks the boards"},
    {4, kFireplaceDone, kFireplaceDone, "the fireplace opens into the witch's cave"},
    {4, kStairwayTorch, kStairwayTorch, "the stairway's torch is lit"},
    {4, kTelescope, kTelescope, "the hero looks through the telescope"},
    {7, kWeightOverSwitch, kWeightOverSwitch, "a switch drops the weight"},
    {7, kWeightOverLeftHook, kWeightOverLeftHook, "taking the keys from the left hook drops the weight"},
    {7, kWeightOverRightHook, kWeightOverRightHook, "taking the keys drops the weight"},
    {7, kBucketHandle, kBucketHandle, "the action key lifts the handle and tips the bucket"},
    {8, kOpenWall, kOpenWall + 1, "the builder leaves the wall open"},
    {8, kStandingWall, kStandingWall + 1, "the builder raises the wall"},
    {8, kWallOpenToNovice, kWallOpenToNovice + 1, "the builder opens the wall to a novice"},
    {8, kWallOpenBelowAdvanced, kWallOpenBelowAdvanced + 1, "the builder opens the wall below Advanced"},
    {8, kSecretWall, kSecretWall + 1, "the builder raises the secret wall, open once found"},
    {8, kFirstLadderStamp, kLastLadderStamp, "the builder puts up the ladder"},
    {8, kFirstStairsStamp, kLastStairsStamp, "the builder lays the stairs"},
    {8, kRollThrough, kRollThrough, "boulders roll through the wall"},
    {8, kForestForeground, kForestForeground, "the forest's foreground scrolls"},
};
}  // namespace

// The span views the constant array without copying it, so it stays valid for the whole run, and
// its length follows the table when a row is added.
std::span<const RulePieces> PiecesWithRules() { return kRulePieces; }
